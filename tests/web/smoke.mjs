// The web build in headless Chromium, as a phone held both ways (360x640 and 640x360, at
// twice the pixel density): the menu loads, a tap on Play brings up the name entry and the
// phone's keyboard types into it, Level2 plays from its stored line to the win panel, and
// after a reload its three stars are still there. The page is served by the leaderboard
// service itself, from one origin.
//   node smoke.mjs --board build/server/plinkora-board --site build-web/site --shots DIR
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

// Chromium as the machine has it: CHROMIUM names one, else the first on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const file = join(dir, 'chromium');
    if (existsSync(file)) return file;
  }
  throw new Error('no chromium on PATH (CHROMIUM names another)');
}

function options(argv) {
  const o = { chromium: findChromium() };
  for (let i = 2; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const needed of ['board', 'site', 'shots']) if (!o[needed]) throw new Error(`missing --${needed}`);
  return o;
}

function startBoard(o, dir) {
  return new Promise((resolve, reject) => {
    const board = spawn(o.board, ['--port', '0', '--db', join(dir, 'board.db'), '--site', o.site, '--rate-limit', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    board.on('error', reject);
    board.on('exit', (code) => reject(new Error(`the board stopped (${code})`)));
    board.stdout.on('data', (text) => {
      const found = /listening on (http:\/\/\S+)/.exec(String(text));
      if (found) resolve({ board, url: found[1] });
    });
  });
}

const state = (page) => page.evaluate(() => {
  try { return JSON.parse(Module.ccall('plinkora_state', 'string', [], [])); } catch (e) { return { error: e.message }; }
});

async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (s.scene && test(s)) return s;
    if (Date.now() > until) throw new Error(`${what}: not seen within ${seconds} s (scene ${JSON.stringify(s.scene)}${s.error ? ", " + s.error : ""})`);
    await page.waitForTimeout(100);
  }
}

const object = (s, path) => (s.objects || []).find((o) => o.path === path);
const shown = (s, path) => !!(object(s, path) || {}).activeInHierarchy;

// The centre of an element, in the page's own pixels.
async function centreOf(page, s, path) {
  const [rx, ry, rw, rh] = object(s, path).rect;
  const [ax, ay, , ah] = s.area;
  const [dw, dh] = s.drawn;
  const css = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
  return { x: (ax + rx + rw / 2) * css[0] / dw, y: (ay + ah - (ry + rh / 2)) * css[1] / dh };
}

async function tap(page, s, path) {
  const at = await centreOf(page, s, path);
  await page.touchscreen.tap(at.x, at.y);
}

let checks = 0, failures = 0;
function check(ok, what) {
  checks++;
  if (!ok) failures++;
  console.log(`${ok ? 'ok' : 'NOT OK'}: ${what}`);
}

async function playThrough(o, url, width, height) {
  const profile = mkdtempSync(join(tmpdir(), 'plinkora-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: o.chromium, headless: true, args,
    viewport: { width, height }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const size = `${width}x${height}`;
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    page.on('console', (m) => { if (m.type() !== 'log') console.log(`page ${m.type()}: ${m.text()}`); });
    const loadStart = Date.now();
    await page.goto(`${url}/play/index.html`);
    let s = await waitFor(page, 'the menu', (x) => x.scene.name === 'MainMenu' && shown(x, 'Canvas/Menu/PlayButton'), 60);
    console.log(`${size}: page load to the menu in ${Date.now() - loadStart} ms`);
    check(s.drawn[0] === width * 2, `${size}: the canvas draws at the screen's density (${s.drawn})`);
    await page.screenshot({ path: join(o.shots, `menu-${size}.png`) });

    await tap(page, s, 'Canvas/Menu/PlayButton');
    s = await waitFor(page, 'the name entry', (x) => shown(x, 'Canvas/NamePopUp/input'), 20);
    check(true, `${size}: a tap on Play brings up the name entry`);
    await tap(page, s, 'Canvas/NamePopUp/input');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing', null, { timeout: 5000 })
      .catch(() => {});
    await page.keyboard.type('Goo');
    s = await waitFor(page, 'the typed name', (x) => (object(x, 'Canvas/NamePopUp/input') || {}).text === 'Goo', 5)
      .catch(() => state(page));
    check((object(s, 'Canvas/NamePopUp/input') || {}).text === 'Goo', `${size}: the keyboard types into the name entry`);
    await page.screenshot({ path: join(o.shots, `name-entry-${size}.png`) });

    await page.goto(`${url}/play/index.html?scene=Level2&seed=1&input=solutions/Level2.1.json`);
    s = await waitFor(page, 'the win panel', (x) => x.scene.name === 'Level2' && shown(x, 'Canvas/GameWinPanel'), 90);
    const stars = Object.keys(s.store).filter((k) => /^startsCount/.test(k) && s.store[k] === 3);
    check(stars.length === 1, `${size}: Level2 played from its stored line to the win panel with three stars`);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(o.shots, `win-${size}.png`) });

    await page.goto(`${url}/play/index.html`);
    s = await waitFor(page, 'the menu after a reload', (x) => x.scene.name === 'MainMenu', 60);
    check(stars.length === 1 && s.store[stars[0]] === 3, `${size}: after a reload the three stars are kept (${stars[0]})`);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const o = options(process.argv);
mkdirSync(o.shots, { recursive: true });
const dir = mkdtempSync(join(tmpdir(), 'plinkora-web-smoke-'));
const { board, url } = await startBoard(o, dir);
try {
  for (const [w, h] of [[360, 640], [640, 360]]) {
    try { await playThrough(o, url, w, h); } catch (e) { check(false, `${w}x${h}: ${e.message}`); }
  }
} finally {
  board.removeAllListeners('exit');
  board.kill();
  rmSync(dir, { recursive: true, force: true });
}
console.log(`${checks - failures} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
