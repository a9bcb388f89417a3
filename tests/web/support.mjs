// What the browser tests share: a static server for the built site, Debian's
// Chromium driven by playwright-core, the game's dump, and a PNG reader for
// screenshots (a WebGL canvas reads back black, so the page is photographed).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

export const site = process.env.PLUMORA_SITE && path.resolve(process.env.PLUMORA_SITE);
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  throw new Error('PLUMORA_SITE must name the built site (./scripts/web --build prints it)');
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.json': 'application/json', '.txt': 'text/plain',
};

// Serves the site on 127.0.0.1 at a free port; close() cuts it off.
export async function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    let file = path.join(site, decodeURIComponent(url.pathname));
    if (!file.startsWith(site)) { res.writeHead(403).end(); return; }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    });
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(done); }),
  };
}

export function launch() {
  return chromium.launch({
    executablePath: process.env.PLUMORA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-quic',
           '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
}

// Each dump empties its lists of what happened (sounds, events…): the sounds
// of every dump a page gave are kept for heard().
const sounds = new WeakMap();

export async function dump(page) {
  const d = JSON.parse(await page.evaluate(() => window.plumoraDump()));
  if (d && Array.isArray(d.sounds)) sounds.set(page, [...(sounds.get(page) || []), ...d.sounds]);
  return d;
}

export function heard(page) { return sounds.get(page) || []; }

// Waits (generously: CI machines are busy) until the dump passes `check`.
export async function waitForDump(page, check, what, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    try {
      last = await dump(page);
      if (last && check(last)) return last;
    } catch (e) { /* the game is still loading */ }
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; last dump: ${JSON.stringify(last)?.slice(0, 600)}`);
}

export function onBoard(d) {
  return d.scene === 'GamePlay' && d.boughRects && Object.keys(d.boughRects).length > 0 &&
         d.numBirdFlying === 0 && !d.popupShowing;
}

// The top bird's colour and how many free perches a bough has (-1 is empty).
function top(row) { const seated = row.filter((c) => c >= 0); return seated[seated.length - 1]; }
function free(row) { return row.filter((c) => c < 0).length; }

// A legal move on the board the dump shows, one that completes a bough where
// there is one; the tutorial's hand, when it points at a bough, goes first.
export function pickMove(d) {
  const ids = Object.keys(d.boughRects).map(Number);
  const moves = [];
  for (const src of ids) {
    const s = d.map[src];
    if (top(s) === undefined) continue;
    for (const des of ids) {
      if (des === src || free(d.map[des]) === 0) continue;
      const t = top(d.map[des]);
      if (t !== undefined && t !== top(s)) continue;
      const sameColour = s.filter((c) => c === top(s)).length === s.filter((c) => c >= 0).length;
      if (sameColour && t === undefined) continue;  // moving a whole bough to an empty one gains nothing
      moves.push({ src, des, score: t === top(s) ? 1 : 0 });
    }
  }
  if (typeof d.hand === 'string' && d.hand.startsWith('bough:')) {
    const hinted = Number(d.hand.slice(6));
    moves.sort((a, b) => (b.src === hinted) - (a.src === hinted) || b.score - a.score);
  } else {
    moves.sort((a, b) => b.score - a.score);
  }
  return moves[0];
}

export function centre(rect) {
  return { x: rect.x + rect.w / 2, y: rect.y + rect.h / 2 };
}

// Decodes an 8-bit RGB or RGBA PNG (what Chromium's screenshots are).
export function readPng(buffer) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6)) throw new Error('unexpected PNG type');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') data.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let p = 0;
      if (filter === 1) p = a; else if (filter === 2) p = b; else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = (v + p) & 255;
    }
  }
  return { width, height, channels, pixels };
}

// How many distinct colours (to 4 bits a channel) a picture has.
export function colourCount(png) {
  const seen = new Set();
  for (let i = 0; i < png.pixels.length; i += png.channels) {
    seen.add(((png.pixels[i] >> 4) << 8) | ((png.pixels[i + 1] >> 4) << 4) | (png.pixels[i + 2] >> 4));
  }
  return seen.size;
}
