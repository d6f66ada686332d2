// What the page offers as files, caught as it offers them: the PNG is the
// picture byte for byte (the desktop's Setting picture), the SVG holds the
// figures and the trace, and the GIF of a recorded roll has every frame at
// the roll's pace and then the finished picture held for 3 s.

import test from 'node:test';
import assert from 'node:assert/strict';
import pngjs from 'pngjs';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll } from './lib/panel.mjs';
import { desktopReference, differences } from './lib/pictures.mjs';

const ROLL_FRAMES = 300;        // 100 R / r with the start-up values
const FRAME_CS = 2;             // the trackbar's fastest pace, 20 ms
const FINISHED_PICTURE_CS = 300;

// Each file the page offers (a link to a blob, clicked) is kept, by name,
// instead of being downloaded.
function pageCatchDownloads() {
  const blobs = new Map();
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = createObjectURL.call(URL, blob);
    blobs.set(url, blob);
    return url;
  };
  window.__offered = {};
  HTMLAnchorElement.prototype.click = function catchDownload() {
    const name = this.download;
    blobs.get(this.href).arrayBuffer().then((bytes) => {
      let text = '';
      for (const byte of new Uint8Array(bytes)) text += String.fromCharCode(byte);
      window.__offered[name] = btoa(text);
    });
  };
}

async function offered(panel, name) {
  // The GIF comes when the roll has ended.
  const base64 = await poll(() => panel.evaluate((file) => window.__offered[file], name), 240,
    `the page to offer ${name}`);
  await panel.evaluate((file) => { delete window.__offered[file]; }, name);
  return Buffer.from(base64, 'base64');
}

// A GIF's size, and each image's delay (centiseconds) from its graphic
// control extension.
function gifFrames(bytes) {
  assert.equal(bytes.subarray(0, 6).toString('latin1'), 'GIF89a');
  const width = bytes.readUInt16LE(6);
  const height = bytes.readUInt16LE(8);
  const table = (packed) => (packed & 0x80 ? 3 * 2 ** ((packed & 7) + 1) : 0);
  let at = 13 + table(bytes[10]);
  const skipSubBlocks = () => { while (bytes[at] !== 0) at += bytes[at] + 1; at++; };
  const delays = [];
  let delay = null;
  for (;;) {
    const introducer = bytes[at++];
    if (introducer === 0x3b) break;
    if (introducer === 0x21) {
      const label = bytes[at++];
      if (label === 0xf9) delay = bytes.readUInt16LE(at + 2);
      skipSubBlocks();
    } else if (introducer === 0x2c) {
      const packed = bytes[at + 8];
      at += 9 + table(packed) + 1;  // the descriptor, its colours, LZW's code size
      skipSubBlocks();
      delays.push(delay);
      delay = null;
    } else {
      throw new Error(`no GIF block at byte ${at - 1} (0x${introducer.toString(16)})`);
    }
  }
  return { width, height, delays };
}

const count = (text, pattern) => (text.match(pattern) ?? []).length;

eachEngine(test, engineNames(), 'PNG, SVG and the recorded roll\'s GIF as the page offers them', async (panel) => {
  await panel.evaluate(pageCatchDownloads);
  await panel.recordDrawing();
  await panel.click('Setting');
  await panel.settled(30, 0.5);

  await panel.fromMenu('SavePngItem');
  const png = pngjs.PNG.sync.read(await offered(panel, 'rollwheel.png'));
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0, j = 0; i < png.data.length; i += 4, j += 3) png.data.copy(rgb, j, i, i + 3);
  const saved = { width: png.width, height: png.height, data: rgb };
  const { setting } = desktopReference();
  assert.deepEqual([saved.width, saved.height], [setting.width, setting.height]);
  assert.ok(saved.data.equals(setting.data), `the PNG is not the Setting picture: ${differences(saved, setting)}`);

  await panel.fromMenu('SaveSvgItem');
  const figures = (await offered(panel, 'rollwheel.svg')).toString('utf8');
  assert.match(figures, /^<\?xml [^>]*\?>\n<svg [^>]*width="500" height="500"/);
  assert.match(figures, /<desc>World window: x from -6 \(left edge\) to 6 \(right edge\)/);
  assert.equal(count(figures, /<ellipse /g), 2, 'the fixed circle and the wheel');
  assert.equal(count(figures, /<line /g), 2, 'the wheel\'s diameters');
  assert.equal(count(figures, /<path /g), 0, 'a trace before any roll');

  await panel.fromMenu('TraceItem');
  await panel.fromMenu('RecordItem');
  await panel.click('Start');
  const gif = gifFrames(await offered(panel, 'rollwheel.gif'));
  assert.deepEqual([gif.width, gif.height], [500, 500]);
  assert.equal(gif.delays.length, ROLL_FRAMES + 1, 'every frame, then the finished picture');
  assert.deepEqual([...new Set(gif.delays.slice(0, -1))], [FRAME_CS], 'the frames\' delays');
  assert.equal(gif.delays.at(-1), FINISHED_PICTURE_CS, 'the finished picture\'s delay');

  await panel.fromMenu('SaveSvgItem');
  const traced = (await offered(panel, 'rollwheel.svg')).toString('utf8');
  assert.match(traced, /<path d="M[^"]+" fill="none" stroke="#000000"/, 'the trace in the SVG');
}, { timeout: 300000 });
