// The web build's figures, measured in Debian's Chromium (headless) with
// playwright-core: node web_figures.mjs SITE_DIR SEED_PREFS_DB
// Prints one JSON object: gzipped sizes, load to first drawn frame, the
// frame work on level 907 while its birds fly in after restarts (and at rest),
// and the JS heap plus the wasm memory. bench/web/run prints it beside the
// desktop's figures.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';

const [site, seedFile] = process.argv.slice(2);
if (!site || !seedFile) throw new Error('usage: node web_figures.mjs SITE_DIR SEED_PREFS_DB');
process.env.PLUMORA_SITE = site;
const here = path.dirname(new URL(import.meta.url).pathname);
const support = await import(pathToFileURL(path.join(here, '../../tests/web/support.mjs')).href);
const { serve, launch, waitForDump, onBoard, dump } = support;

function gz(file) { return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length; }
function median(xs) { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : null; }
function pct(xs, p) { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.min(s.length - 1, Math.floor(s.length * p))] : null; }

const figures = { sizes: {}, firstFrameMs: [], flight: {}, rest: {}, memory: {} };
let total = 0;
for (const name of fs.readdirSync(site, { recursive: true })) {
  const file = path.join(site, name);
  if (!fs.statSync(file).isFile()) continue;
  const size = gz(file);
  total += size;
  if (['plumora.wasm', 'plumora.data', 'plumora.js'].includes(name)) {
    figures.sizes[name] = { bytes: fs.statSync(file).size, gzipped: size };
  }
}
figures.sizes.site = { gzipped: total };

const server = await serve();
const browser = await launch();
try {
  // A first visit each time: a fresh profile, nothing cached.
  for (let i = 0; i < 3; i++) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.plumoraFirstFrameMs !== undefined, null, { timeout: 60000 });
    figures.firstFrameMs.push(await page.evaluate(() => window.plumoraFirstFrameMs));
    await context.close();
  }

  const seed = [...fs.readFileSync(seedFile)];
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  await context.addInitScript((bytes) => {
    window.plumoraSetup = {
      plumoraSeed(FS, dir) { FS.writeFile(dir + '/prefs.db', new Uint8Array(bytes)); },
    };
  }, seed);
  const page = await context.newPage();
  await page.goto(server.url);
  const board = await waitForDump(page, (d) => onBoard(d) && d.level === 907, 'level 907');
  figures.level = board.level;
  figures.birds = board.map.flat().filter((c) => c >= 0).length;
  const run = () => page.evaluate(() => Module._plumora_frames_run());
  const framesNow = () => page.evaluate(() => window.plumoraFrameTimes());
  // Every bird of the board flies in as the level starts: the frames of the
  // first second on the board, over several starts (the page reloaded).
  const flying = [];
  for (let round = 0; round < 5; round++) {
    if (round > 0) {
      await page.reload();
      await waitForDump(page, (d) => onBoard(d) && d.level === 907, 'level 907 again');
    }
    const before = await run();
    await page.waitForTimeout(1000);
    const after = await run();
    flying.push(...(await framesNow()).slice(-(after - before)));
  }
  await page.waitForTimeout(4000);  // landed: the board breathes
  const restBefore = await run();
  await page.waitForTimeout(2000);
  const rest = (await framesNow()).slice(-((await run()) - restBefore));
  figures.flight = { frames: flying.length, medianMs: median(flying), p99Ms: pct(flying, 0.99) };
  figures.rest = { frames: rest.length, medianMs: median(rest) };
  figures.steps = (await dump(page)).steps.length;
  const cdp = await context.newCDPSession(page);
  await cdp.send('HeapProfiler.collectGarbage');
  figures.memory = await page.evaluate(() => window.plumoraMemory());
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
console.log(JSON.stringify(figures));
