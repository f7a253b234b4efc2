// The door-only page in a real browser: websocketd on 127.0.0.1 runs the door for each
// WebSocket connection, behind a web server that authenticates the caller; Chromium opens the
// page, the door's title and menu appear in the xterm.js terminal, real key events start a
// game with its first roll, at the caller's turn Alt+M switches xterm.js's mouse reports on and
// a real click on "[Q]uit" asks the forfeit's question, and closing the tab ends the door. What it saw goes to standard output as
// lines "NAME VALUE" and screens "screen NAME" followed by the terminal's rows; it exits 1 at
// the first step that does not come.
//
// node door_page_check.mjs --door-folder=DIR --game=DIR --script=FILE --trace=FILE --out=DIR
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { launch } from './Browser.mjs';
import { startWebServer } from './WebServer.mjs';

const options = Object.fromEntries(process.argv.slice(2).map((a) => {
  const [key, ...value] = a.replace(/^--/, '').split('=');
  return [key, value.join('=')];
}));
const user = 'webtester';
const password = 'felt-and-dice';
const cleanUps = [];

function say(name, value) {
  process.stdout.write(`${name} ${value}\n`);
}

async function fail(step, detail = '') {
  say('failed', step);
  if (detail) process.stdout.write(`${detail}\n`);
  await cleanUp();
  process.exit(1);
}

async function cleanUp() {
  while (cleanUps.length) {
    try { await cleanUps.pop()(); } catch { /* going anyway */ }
  }
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function listening(port, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (open) return true;
  }
  return false;
}

// The terminal's rows as the page shows them.
async function screenText(page) {
  return page.evaluate(() => {
    const rows = document.querySelector('.xterm-rows');
    return rows ? [...rows.children].map((row) => row.textContent.replace(/\u00a0/g, ' ')).join('\n') : '';
  });
}

async function waitForScreen(page, name, test, ms = 15000) {
  let text = '';
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) {
    text = await screenText(page);
    if (test(text)) {
      process.stdout.write(`screen ${name}\n${text}\nend screen\n`);
      return text;
    }
  }
  return fail(name, text);
}

// A digit key as the keyboard gives it: its key down (with the character it types) and key up,
// through the DevTools protocol.
async function pressDigit(cdp, digit) {
  const k = { key: digit, code: `Digit${digit}`, windowsVirtualKeyCode: 48 + Number(digit),
              text: digit };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...k, unmodifiedText: k.text });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: k.key, code: k.code,
                                             windowsVirtualKeyCode: k.windowsVirtualKeyCode });
}

// Alt and a letter as the keyboard gives it, which xterm.js sends as ESC and the letter.
async function pressAlt(cdp, letter) {
  const k = { key: letter, code: `Key${letter.toUpperCase()}`, modifiers: 1,
              windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...k });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...k });
}

// A click of the real mouse in the middle of a cell of the terminal (row and column from 1).
async function clickCell(page, row, column) {
  const box = await page.locator('.xterm-screen').boundingBox();
  await page.mouse.click(box.x + (column - 0.5) * (box.width / 80),
                         box.y + (row - 0.5) * (box.height / 24));
}

function traceLines() {
  return existsSync(options.trace) ? readFileSync(options.trace, 'latin1').split('\n') : [];
}

const websocketPort = await freePort();
const websocketd = spawn(options.websocketd || 'websocketd', [
  '--address=127.0.0.1', `--port=${websocketPort}`, '--binary', '--closems=2000',
  '--loglevel=error', '--passenv=PATH,HOARDY_GAME,EHOARDY_TRACE', options.script,
], { env: { PATH: process.env.PATH, HOARDY_GAME: options.game, EHOARDY_TRACE: options.trace },
     stdio: ['ignore', 'ignore', 'inherit'] });
cleanUps.push(async () => { websocketd.kill('SIGTERM'); await sleep(100); });
if (!(await listening(websocketPort, 10000))) await fail('websocketd');
say('websocketd', `127.0.0.1:${websocketPort}`);

const web = await startWebServer({ pageFolder: options['door-folder'], users: { [user]: password },
                                   websocketPort });
cleanUps.push(() => web.close());
const browser = await launch(options['door-folder'], {
  httpCredentials: { username: user, password },
  viewport: { width: 1024, height: 720 },
});
cleanUps.push(() => browser.close());
const { context } = browser;

// Straight to websocketd, as a visitor who got past no web server: the door is refused.
const probe = await context.newPage();
await probe.goto(`http://127.0.0.1:${web.port}/door/door.css`);
const refusal = await probe.evaluate((address) => new Promise((resolve) => {
  const socket = new WebSocket(address);
  socket.binaryType = 'arraybuffer';
  let text = '';
  socket.onmessage = (event) => { text += new TextDecoder().decode(event.data); };
  socket.onclose = () => resolve(text);
  socket.onerror = () => resolve(text);
}), `ws://127.0.0.1:${websocketPort}/`);
say('unauthenticated', JSON.stringify(refusal.trim()));
await probe.close();

const page = await context.newPage();
const errors = [];
page.on('pageerror', (error) => errors.push(String(error)));
await page.goto(`http://127.0.0.1:${web.port}/door/`);
await waitForScreen(page, 'title', (t) => t.includes('H O A R D Y') && t.includes('Select:'));
say('upgrades', web.state.upgrades);

const cdp = await context.newCDPSession(page);
await page.locator('.xterm').click();
await pressDigit(cdp, '1');
// The game starts with a roll, the computer's or the caller's, whichever the coin chose.
await waitForScreen(page, 'dice', (t) => /My turn|Your Turn/.test(t) && t.includes('Bank') &&
                                         (t.match(/\u25a0/g) || []).length >= 3);
await page.screenshot({ path: path.join(options.out, 'door-page.png') });

// The caller's own turn, then Alt+M: xterm.js reports its mouse to the door, and a click on
// "[Q]uit" of the key help (row 15, column 20) asks the forfeit's question.
await waitForScreen(page, 'selection', (t) => t.includes('Make your selection(s)'), 60000);
await pressAlt(cdp, 'm');
for (const end = Date.now() + 5000; Date.now() < end; await sleep(50)) {
  if (traceLines().includes('key <0><50>')) break;
}
await clickCell(page, 15, 20);
await waitForScreen(page, 'forfeit', (t) => t.includes('Quit and forfeit game? (y/N)'));
say('page-errors', errors.length);

const linesBefore = traceLines().length;
const closedAt = Date.now();
await page.close();
let endedMs = -1;
for (const end = Date.now() + 5000; Date.now() < end; await sleep(10)) {
  if (traceLines().slice(linesBefore).some((l) => l.startsWith('exit '))) {
    endedMs = Date.now() - closedAt;
    break;
  }
}
say('door-ended-ms', endedMs);
await cleanUp();
process.exit(0);
