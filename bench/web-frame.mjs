// The web build's frame in headless Chromium (software drawing, as on a machine without a
// GPU): page load to the menu, then a level played for a while, giving the game frames shown
// a second and the main thread's busy time for each frame.
//   node bench/web-frame.mjs [SCENE] [SECONDS]   (after ./scripts/build-web; default Level30, 10)
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gameState, launch, startBoard, stopBoard } from '../tests/web/browser.mjs';

const scene = process.argv[2] || 'Level30';
const seconds = Number(process.argv[3] || 10);
const dir = mkdtempSync(join(tmpdir(), 'plinkora-web-bench-'));
const { board, url } = await startBoard('build/server/plinkora-board', 'build-web/site', dir);

async function until(page, name) {
  while ((await gameState(page)).scene?.name !== name) await page.waitForTimeout(20);
}

for (const [width, height, density] of [[640, 360, 2], [1280, 720, 1]]) {
  const profile = mkdtempSync(join(tmpdir(), 'plinkora-chromium-'));
  const context = await launch(profile, width, height, density);
  const page = context.pages()[0] || await context.newPage();
  const started = Date.now();
  await page.goto(`${url}/play/index.html`);
  await until(page, 'MainMenu');
  const toMenu = Date.now() - started;
  await page.goto(`${url}/play/index.html?scene=${scene}&seed=1`);
  await until(page, scene);
  await page.waitForTimeout(2000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const frame0 = (await gameState(page)).frame, busy0 = await busy(), t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const frame1 = (await gameState(page)).frame, busy1 = await busy(), t1 = Date.now();
  const frames = frame1 - frame0;
  console.log(`${width}x${height} at ${density}x (${width * density}x${height * density} drawn): load to menu ` +
    `${toMenu} ms; ${scene}: ${(frames / ((t1 - t0) / 1000)).toFixed(1)} frames/s, ` +
    `${((busy1 - busy0) * 1000 / frames).toFixed(2)} ms of main-thread work a frame`);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
stopBoard(board);
rmSync(dir, { recursive: true, force: true });
