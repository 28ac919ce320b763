// The web build in headless Chromium, as a phone held both ways (360x640 and 640x360, at
// twice the pixel density): the menu loads, a tap on Play brings up the name entry and the
// phone's keyboard types into it, Level2 plays from its stored line to the win panel, and
// after a reload its three stars are still there. The page is served by the leaderboard
// service itself, from one origin.
//   node smoke.mjs --board build/server/plinkora-board --site build-web/site --shots DIR
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gameState as state, launch, startBoard, stopBoard } from './browser.mjs';

function options(argv) {
  const o = {};
  for (let i = 2; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const needed of ['board', 'site', 'shots']) if (!o[needed]) throw new Error(`missing --${needed}`);
  return o;
}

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

// Taps an element once it stands still (a pop-up may still be growing into place).
async function tap(page, path) {
  let s = await state(page), before = '';
  for (let i = 0; i < 100 && JSON.stringify(object(s, path).rect) !== before; i++) {
    before = JSON.stringify(object(s, path).rect);
    await page.waitForTimeout(250);
    s = await state(page);
  }
  const at = await centreOf(page, s, path);
  // A finger rests on the glass for a frame or two, as a person's does, however slowly the
  // software-drawn frames come here.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
  const pressed = (await state(page)).frame;
  for (let i = 0; i < 100 && (await state(page)).frame < pressed + 2; i++) await page.waitForTimeout(20);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

let checks = 0, failures = 0;
function check(ok, what) {
  checks++;
  if (!ok) failures++;
  console.log(`${ok ? 'ok' : 'NOT OK'}: ${what}`);
}

async function playThrough(o, url, width, height) {
  const profile = mkdtempSync(join(tmpdir(), 'plinkora-chromium-'));
  const context = await launch(profile, width, height);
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

    await tap(page, 'Canvas/Menu/PlayButton');
    s = await waitFor(page, 'the name entry', (x) => shown(x, 'Canvas/NamePopUp/input'), 20);
    check(true, `${size}: a tap on Play brings up the name entry`);
    await tap(page, 'Canvas/NamePopUp/input');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing', null,
      { timeout: 20000 });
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
const { board, url } = await startBoard(o.board, o.site, dir);
try {
  for (const [w, h] of [[360, 640], [640, 360]]) {
    try { await playThrough(o, url, w, h); } catch (e) { check(false, `${w}x${h}: ${e.message}`); }
  }
} finally {
  stopBoard(board);
  rmSync(dir, { recursive: true, force: true });
}
console.log(`${checks - failures} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
