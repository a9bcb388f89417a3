// The web build played in Debian's Chromium, headless, the way a player
// plays it: real pointer and touch events aimed through the dump's
// boughRects, the page reloaded, the network cut off.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  serve, launch, dump, waitForDump, onBoard, pickMove, centre, readPng, colourCount, heard,
} from './support.mjs';

let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function open(context, url = server.url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  const board = await waitForDump(page, onBoard, 'a level on the board');
  return { page, board, errors };
}

// Taps the move's two boughs (`tap` is a mouse click or a touch) and waits
// for the move to show in the history. The first tap is repeated while the
// birds are still arriving and the bough takes no selection.
async function play(page, move, tap) {
  const before = await dump(page);
  for (let tries = 0; ; tries++) {
    const c = centre((await dump(page)).boughRects[move.src]);
    await tap(c);
    const d = await waitForDump(page, (x) => x.selected !== null || x.steps.length > before.steps.length,
      'a selection', 2).catch(() => null);
    if (d) break;
    assert.ok(tries < 20, `bough ${move.src} never took a tap`);
  }
  const c = centre((await dump(page)).boughRects[move.des]);
  await tap(c);
  // Settled, or (the move won the level) the victory panel, whose birds fly on.
  return waitForDump(page, (x) => x.steps.length > before.steps.length &&
    (x.numBirdFlying === 0 || won(x)), `the move ${move.src} -> ${move.des}`);
}

function won(d) { return (d.panels || []).includes('victory'); }

// The last move in a history (completion markers follow the moves they end).
function lastMove(steps) { return steps.filter((s) => 'src' in s).at(-1); }

const click = (page) => (c) => page.mouse.click(c.x, c.y);
const touch = (page) => (c) => page.touchscreen.tap(c.x, c.y);

test('the page loads and level 1 draws', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const { page, board, errors } = await open(context);
  assert.equal(board.level, 1);
  assert.equal(Object.keys(board.boughRects).length, 3, JSON.stringify(board.boughRects));
  await page.waitForTimeout(1500);  // the birds fly in
  const shot = readPng(await page.screenshot());
  // A blank or single-colour page has a handful of colours; the board has hundreds.
  assert.ok(colourCount(shot) > 200, `only ${colourCount(shot)} colours on screen`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('taps on two boughs make the move the dump reports, with sound', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const { page, board } = await open(context);
  const move = pickMove(board);
  const after = await play(page, move, click(page));
  assert.equal(after.steps[0].src, move.src);
  assert.equal(after.steps[0].des, move.des);
  assert.deepEqual(after.map[move.src].filter((c) => c >= 0).length,
    board.map[move.src].filter((c) => c >= 0).length - after.steps[0].n);
  const sounds = heard(page);
  assert.ok(sounds.some((s) => s.startsWith('fly')), JSON.stringify(sounds));
  const audio = await page.evaluate(() => Module.SDL2?.audioContext?.state);
  assert.equal(audio, 'running');
  await context.close();
});

test('a won level and the wallet survive closing the tab', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const { page } = await open(context);
  let d = await dump(page);
  for (let moves = 0; d.level === 1 && !won(d); moves++) {
    assert.ok(moves < 30, 'level 1 not won in 30 moves');
    const move = pickMove(d);
    assert.ok(move, `no move on ${JSON.stringify(d.map)}`);
    d = await play(page, move, click(page));
  }
  const paid = await waitForDump(page, (x) => x.wallet > 0, 'the win paid');
  // The tab goes at once, as a player closes it right after the win.
  await page.close({ runBeforeUnload: true });
  const again = await open(context);
  const back = await waitForDump(again.page, (x) => x.scene === 'GamePlay' && x.level !== null,
    'the game after reopening');
  assert.equal(back.level, 2, 'the next level after the won one');
  assert.equal(back.wallet, paid.wallet);
  await context.close();
});

test('a saved store that cannot be read is set aside, and the game starts afresh', async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  // The saved data, before the game opens it: not an SQLite file at all.
  await context.addInitScript(() => {
    window.plumoraSetup = {
      plumoraSeed(FS, dir) {
        window.plumoraFiles = () => FS.readdir(dir);
        FS.writeFile(dir + '/prefs.db', 'this is not a preference store, it is broken');
      },
    };
  });
  const { page, board, errors } = await open(context);
  assert.equal(board.level, 1);
  assert.equal(board.wallet, 0);
  const files = await page.evaluate(() => window.plumoraFiles());
  assert.ok(files.some((f) => f.startsWith('prefs.db.broken-')), `not set aside: ${files}`);
  assert.ok(files.includes('prefs.db'), `no fresh store: ${files}`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the site opens again with the network cut off', async () => {
  const own = await serve();
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const { page } = await open(context, own.url);
  await page.evaluate(() => window.plumoraOffline);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
    { timeout: 30000 });
  await own.close();
  await context.setOffline(true);
  await page.reload();
  const board = await waitForDump(page, onBoard, 'the board offline');
  assert.equal(board.level, 1);
  await context.close();
});

test('a phone-sized touch screen plays a move and follows rotation', async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2,
  });
  const { page, board } = await open(context);
  const canvas = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { w: box.width, h: box.height, pixels: document.getElementById('canvas').width };
  });
  assert.deepEqual({ w: canvas.w, h: canvas.h }, { w: 390, h: 844 }, 'the canvas fills the screen');
  assert.equal(canvas.pixels, 780, 'drawn at the screen\'s pixel density');
  for (const r of Object.values(board.boughRects)) {
    assert.ok(r.x >= 0 && r.x + r.w <= 390 && r.y >= 0 && r.y + r.h <= 844, JSON.stringify(r));
  }
  const move = pickMove(board);
  const after = await play(page, move, touch(page));
  assert.equal(after.steps[0].src, move.src);
  assert.equal(after.steps[0].des, move.des);

  // Turned sideways: the game keeps its portrait shape between bars, and takes touches there.
  await page.setViewportSize({ width: 844, height: 390 });
  const xs = (d) => Object.values(d.boughRects || {}).flatMap((r) => [r.x, r.x + r.w]);
  const turned = await waitForDump(page, (x) => xs(x).length > 0 && Math.min(...xs(x)) > 100,
    'the board laid out between bars on the turned screen');
  assert.ok(Math.max(...xs(turned)) < 744, `not letterboxed: ${xs(turned)}`);
  const second = pickMove(turned);
  const played = await play(page, second, touch(page));
  assert.deepEqual(lastMove(played.steps).des, second.des);
  await context.close();
});
