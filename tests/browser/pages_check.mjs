// A standings page in a real browser: the DOM as Chromium builds it (--dump-dom, kept in the
// out folder), then the page under playwright-core: its table rows' text, the scripts and
// dialogs it has (none may run), and whether it scrolls sideways at a phone's width and a
// desktop's, with a screenshot of each kept in the out folder. Results go to standard output
// as lines: "dom FILE", "row TAB-SEPARATED CELLS" (each data row of the standings, in order),
// "champion CELLS", "scripts N", "dialogs N", "width W SCROLL CLIENT".
//
// node pages_check.mjs --door-folder=DIR --page=FILE --out=DIR --name=NAME
import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromiumSwitches, findChromium, launch, newProfile } from './Browser.mjs';

const options = Object.fromEntries(process.argv.slice(2).map((a) => {
  const [key, ...value] = a.replace(/^--/, '').split('=');
  return [key, value.join('=')];
}));
const url = pathToFileURL(options.page).href;
const say = (line) => process.stdout.write(`${line}\n`);

const profile = newProfile();
const dumped = spawnSync(findChromium(), [...chromiumSwitches(profile.folder), '--dump-dom', url],
                         { encoding: 'utf8', timeout: 60000 });
profile.remove();
if (dumped.status !== 0) {
  say(`failed dump-dom ${dumped.status} ${dumped.stderr}`);
  process.exit(1);
}
const domFile = path.join(options.out, `${options.name}.dom.html`);
writeFileSync(domFile, dumped.stdout);
say(`dom ${domFile}`);

const browser = await launch(options['door-folder']);
const page = await browser.context.newPage();
let dialogs = 0;
page.on('dialog', async (dialog) => { dialogs += 1; await dialog.dismiss(); });
await page.goto(url);
const found = await page.evaluate(() => {
  const cells = (row) => [...row.cells].map((c) => c.textContent).join('\t');
  return {
    rows: [...document.querySelectorAll('table.six tbody tr:not(.group)')].map(cells),
    champions: [...document.querySelectorAll('table.champions tbody tr')].map(cells),
    scripts: document.scripts.length,
  };
});
for (const row of found.rows) say(`row\t${row}`);
for (const row of found.champions) say(`champion\t${row}`);
say(`scripts ${found.scripts}`);
for (const width of [360, 1280]) {
  await page.setViewportSize({ width, height: 800 });
  const { scroll, client } = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth,
  }));
  say(`width ${width} ${scroll} ${client}`);
  await page.screenshot({ path: path.join(options.out, `${options.name}-${width}.png`),
                          fullPage: true });
}
say(`dialogs ${dialogs}`);
await browser.close();
