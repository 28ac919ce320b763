// What the browser tests and the web benchmark share: Chromium as the machine has it, the
// leaderboard service serving the site from its own origin, and the running game's state.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

// CHROMIUM names one, else the first on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const file = join(dir, 'chromium');
    if (existsSync(file)) return file;
  }
  throw new Error('no chromium on PATH (CHROMIUM names another)');
}

// A fresh profile in `profile`, headless, touch on, at `density` drawn pixels a page pixel.
export function launch(profile, width, height, density = 2) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args,
    viewport: { width, height }, deviceScaleFactor: density, hasTouch: true, isMobile: true,
  });
}

// The service on a free port with its board in `dir`, serving `site` under /play/.
export function startBoard(program, site, dir) {
  return new Promise((resolve, reject) => {
    const board = spawn(program, ['--port', '0', '--db', join(dir, 'board.db'), '--site', site, '--rate-limit', '0'],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    board.on('error', reject);
    board.on('exit', (code) => reject(new Error(`the board stopped (${code})`)));
    board.stdout.on('data', (text) => {
      const found = /listening on (http:\/\/\S+)/.exec(String(text));
      if (found) resolve({ board, url: found[1] });
    });
  });
}

export function stopBoard(board) {
  board.removeAllListeners('exit');
  board.kill();
}

// The game's state dump, with where it draws on the canvas; {error} before it runs.
export const gameState = (page) => page.evaluate(() => {
  try { return JSON.parse(Module.ccall('plinkora_state', 'string', [], [])); } catch (e) { return { error: e.message }; }
});
