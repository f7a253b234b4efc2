// The browser of the browser tests: Debian's Chromium (or the one a setting names), started
// headless by playwright-core with a new empty profile, and nothing of it reaching outside.
import { createRequire } from 'node:module';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

// The door-only page's folder holds the npm packages (its node_modules, made by npm ci).
export function requireFromDoorPage(doorFolder, name) {
  return createRequire(path.join(doorFolder, 'package.json'))(name);
}

// HOARDY_CHROMIUM when it is set, else the first of Chromium's names found on PATH.
export function findChromium() {
  if (process.env.HOARDY_CHROMIUM) return process.env.HOARDY_CHROMIUM;
  const names = ['chromium', 'chromium-browser', 'chromium-headless-shell', 'google-chrome'];
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of names) {
      const candidate = path.join(folder || '.', name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set HOARDY_CHROMIUM');
}

// The switches every start uses: no GPU, no QUIC, and none of the background connections a
// first start makes; no sandbox only for root, who cannot start it with one.
export function chromiumSwitches(profileFolder) {
  const switches = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profileFolder}`,
  ];
  if (process.getuid?.() === 0) switches.push('--no-sandbox');
  return switches;
}

// A new empty profile folder, removed by the returned function.
export function newProfile() {
  const folder = mkdtempSync(path.join(tmpdir(), 'hoardy-chromium-'));
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// Chromium under playwright-core, with a profile of its own; `close()` ends both.
export async function launch(doorFolder, contextOptions = {}) {
  const { chromium } = requireFromDoorPage(doorFolder, 'playwright-core');
  const profile = newProfile();
  const context = await chromium.launchPersistentContext(profile.folder, {
    executablePath: findChromium(),
    headless: true,
    args: chromiumSwitches(profile.folder).filter((s) => !s.startsWith('--user-data-dir') &&
                                                        s !== '--headless'),
    ...contextOptions,
  });
  return {
    context,
    close: async () => {
      await context.close();
      profile.remove();
    },
  };
}
