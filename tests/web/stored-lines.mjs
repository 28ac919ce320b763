// Every stored line of the level bot, replayed on its seed by the desktop program and by the
// web build under Node.js, must end the same way: the same panel, on the same frame, with
// the same progress stored. Outcomes are computed here, each run, from the desktop program.
//   node stored-lines.mjs --native build/plinkora --web build-web/obj/plinkora-node.js \
//        --web-assets build-web/data/assets --lines assets/solutions [--jobs 4]
import { execFile } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

function options(argv) {
  const o = { jobs: 4 };
  for (let i = 2; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const needed of ['native', 'web', 'web-assets', 'lines'])
    if (!o[needed]) throw new Error(`missing --${needed}`);
  return o;
}

// What a run ends with: which outcome panel shows, the last frame, and the progress kept.
function outcome(dumpFile) {
  const dump = JSON.parse(readFileSync(dumpFile, 'utf8'));
  const shown = (path) => dump.objects.some((o) => o.path === path && o.activeSelf);
  return { won: shown('Canvas/GameWinPanel'), lost: shown('Canvas/GameOverPanel'), frame: dump.frame, store: dump.store };
}

async function replay(o, dir, line) {
  const [, scene, seed] = /^(.+)\.(\d+)\.json$/.exec(line);
  const args = ['--headless', '--scene', scene, '--seed', seed, '--input', join(o.lines, line)];
  const nativeDump = join(dir, `${line}.native.json`);
  const webDump = join(dir, `${line}.web.json`);
  await run(o.native, [...args, '--dump', nativeDump]);
  await run(process.execPath, ['--no-experimental-fetch', o.web, ...args, '--assets', o['web-assets'], '--dump', webDump],
    { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
  return { line, native: outcome(nativeDump), web: outcome(webDump) };
}

const o = options(process.argv);
const lines = readdirSync(o.lines).filter((f) => /\.\d+\.json$/.test(f)).sort();
const dir = mkdtempSync(join(tmpdir(), 'plinkora-web-lines-'));
let next = 0, passed = 0, failed = 0;
async function worker() {
  while (next < lines.length) {
    const line = lines[next++];
    try {
      const r = await replay(o, dir, line);
      if (JSON.stringify(r.native) === JSON.stringify(r.web)) passed++;
      else {
        failed++;
        console.log(`DIFFERS ${line}\n  desktop: ${JSON.stringify(r.native)}\n  web:     ${JSON.stringify(r.web)}`);
      }
    } catch (e) {
      failed++;
      console.log(`FAILED ${line}: ${e.message.split('\n')[0]}`);
    }
  }
}
const started = Date.now();
await Promise.all(Array.from({ length: Number(o.jobs) }, worker));
rmSync(dir, { recursive: true, force: true });
if (lines.length === 0) { console.log('no stored lines found in ' + o.lines); failed++; }
console.log(`stored lines in the web build: ${lines.length} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
