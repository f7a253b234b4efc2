// The board's web server as the door-only page's guide sets it up, in small: every request
// needs the user's password (HTTP Basic), the page's folder is served under /door/, and the
// WebSocket of /door/socket goes on to websocketd on 127.0.0.1 with the header X-Hoardy-User
// set to the user authenticated (any such header of the browser's dropped).
import http from 'node:http';
import net from 'node:net';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.css': 'text/css; charset=utf-8' };

function userOf(request, users) {
  const [scheme, encoded] = (request.headers.authorization || '').split(' ');
  if (scheme !== 'Basic' || !encoded) return null;
  const text = Buffer.from(encoded, 'base64').toString('utf8');
  const colon = text.indexOf(':');
  if (colon < 0) return null;
  const user = text.slice(0, colon);
  return users[user] !== undefined && users[user] === text.slice(colon + 1) ? user : null;
}

// Starts the server on 127.0.0.1 (a free port); `users` maps names to passwords. Resolves to
// { port, upgrades, close() }, `upgrades` counting the WebSocket connections passed on.
export function startWebServer({ pageFolder, users, websocketPort }) {
  const state = { upgrades: 0, refused: 0 };
  const server = http.createServer(async (request, response) => {
    if (!userOf(request, users)) {
      response.writeHead(401, { 'WWW-Authenticate': 'Basic realm="Hoardy"' });
      response.end('Log on first.');
      return;
    }
    const url = new URL(request.url, 'http://127.0.0.1');
    if (!url.pathname.startsWith('/door/')) {
      response.writeHead(404);
      response.end();
      return;
    }
    const relative = path.normalize(decodeURIComponent(url.pathname.slice('/door/'.length)) ||
                                    'index.html');
    if (relative.startsWith('..') || path.isAbsolute(relative)) {
      response.writeHead(403);
      response.end();
      return;
    }
    try {
      const bytes = await readFile(path.join(pageFolder, relative));
      response.writeHead(200, { 'Content-Type': types[path.extname(relative)] || 'application/octet-stream' });
      response.end(bytes);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.on('upgrade', (request, socket, head) => {
    const user = userOf(request, users);
    if (!user || new URL(request.url, 'http://127.0.0.1').pathname !== '/door/socket') {
      state.refused += 1;
      socket.end('HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm="Hoardy"\r\n\r\n');
      return;
    }
    state.upgrades += 1;
    const upstream = net.connect(websocketPort, '127.0.0.1', () => {
      let lines = `${request.method} /socket HTTP/1.1\r\n`;
      for (let i = 0; i < request.rawHeaders.length; i += 2) {
        const name = request.rawHeaders[i];
        if (/^(x-hoardy-user|authorization)$/i.test(name)) continue;
        lines += `${name}: ${request.rawHeaders[i + 1]}\r\n`;
      }
      lines += `X-Hoardy-User: ${user}\r\n\r\n`;
      upstream.write(lines);
      upstream.write(head);
      socket.pipe(upstream).pipe(socket);
    });
    const end = () => { socket.destroy(); upstream.destroy(); };
    upstream.on('error', end);
    socket.on('error', end);
    upstream.on('close', end);
    socket.on('close', end);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ port: server.address().port, state,
                close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }) });
    });
  });
}
