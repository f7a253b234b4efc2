// The door-only page: one terminal of 80 columns by 24 rows (xterm.js) that talks to the door
// over a WebSocket. websocketd starts the door for each connection; what the door sends (UTF-8
// and ANSI codes) goes to the terminal as bytes, and what the caller types goes back as UTF-8.
'use strict';

(function () {
  // The sixteen colours of the PC's text screen, which the door's ANSI colours stand for.
  const pcColours = {
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
    brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
    brightCyan: '#55ffff', brightWhite: '#ffffff',
    background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
  };
  const status = document.getElementById('status');
  const terminal = new Terminal({
    cols: 80,
    rows: 24,
    fontSize: 16,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    theme: pcColours,
    scrollback: 0,
    cursorBlink: false,
  });
  terminal.open(document.getElementById('terminal'));

  // The socket beside the page: /hoardy/ connects to /hoardy/socket.
  const address = new URL('socket', window.location.href);
  address.protocol = address.protocol === 'https:' ? 'wss:' : 'ws:';
  const socket = new WebSocket(address);
  socket.binaryType = 'arraybuffer';
  const encoder = new TextEncoder();

  socket.addEventListener('open', () => {
    status.textContent = 'Connected.';
    terminal.focus();
  });
  socket.addEventListener('message', (event) => {
    terminal.write(typeof event.data === 'string' ? event.data : new Uint8Array(event.data));
  });
  socket.addEventListener('close', () => {
    status.textContent = 'The door has ended. Reload the page to play again.';
  });
  // Enter comes as CR, which the door takes as Enter.
  terminal.onData((data) => {
    if (socket.readyState === WebSocket.OPEN) socket.send(encoder.encode(data));
  });
})();
