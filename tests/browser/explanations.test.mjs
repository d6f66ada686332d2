// Explaining the motion in the page: the angles drawn on a layer over the
// picture, never into it, following the roll to its whole turns, and each
// roll's curve in its own colour with a legend line; both said in the
// picture's description, and both in a recorded roll's GIF.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
import { eachGifFrame } from './lib/gif.mjs';
import { digest } from './lib/pictures.mjs';
import pngjs from 'pngjs';

const MINUS = '\u2212';

function pageListen() {
  window.__rollsEnded = [];
  window.__explained = [];
  document.addEventListener('rollwheel-roll-ended', (event) => window.__rollsEnded.push(event.detail));
  document.addEventListener('rollwheel-explained', (event) => window.__explained.push(event.detail));
}

// Each file the page offers is kept, by name, instead of being downloaded.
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
  const base64 = await poll(() => panel.evaluate((file) => window.__offered[file], name), SHOWN_WITHIN,
    `the page to offer ${name}`);
  await panel.evaluate((file) => { delete window.__offered[file]; }, name);
  return Buffer.from(base64, 'base64');
}

async function savedPng(panel) {
  await panel.fromMenu('SavePngItem');
  const png = pngjs.PNG.sync.read(await offered(panel, 'rollwheel.png'));
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0, j = 0; i < png.data.length; i += 4, j += 3) png.data.copy(rgb, j, i, i + 3);
  return { width: png.width, height: png.height, data: rgb };
}

const lastExplained = (panel) => panel.evaluate(() => window.__explained.at(-1) ?? null);

function rollEnded(panel, count) {
  return poll(() => panel.evaluate((n) => window.__rollsEnded.length >= n && window.__rollsEnded[n - 1], count),
    240, `roll ${count} to end`);
}

// The layer's colour at a picture pixel's centre, as "r,g,b,a".
function pageLayerColour(x, y) {
  const layer = document.getElementById('Explanations');
  const scale = layer.width / document.getElementById('Image1').width;
  const data = layer.getContext('2d').getImageData(Math.floor((x + 0.5) * scale), Math.floor((y + 0.5) * scale), 1, 1).data;
  return [...data].join(',');
}

const checked = (panel, id) => panel.evaluate((item) => document.getElementById(item).getAttribute('aria-checked'), id);

eachEngine(test, engineNames(), 'the angles lie over the picture and end at the roll\'s whole turns', async (panel) => {
  await panel.evaluate(pageListen);
  await panel.evaluate(pageCatchDownloads);
  await panel.fromMenu('SettingItem');
  await poll(async () => (await panel.text('Description')).startsWith('Fixed circle'), SHOWN_WITHIN, 'the Setting');
  const setting = digest((await panel.picture()).data, 3);

  await panel.fromMenu('AnglesItem');
  await poll(async () => (await checked(panel, 'AnglesItem')) === 'true', SHOWN_WITHIN, 'the item checked');
  const first = await poll(async () => (await lastExplained(panel))?.angles, SHOWN_WITHIN, 'the angles drawn');
  assert.equal(first.readout, `centre 0°, wheel 0°: not yet a whole turn (ratio ${MINUS}2)`);
  assert.deepEqual(first.contact.map(Math.round), [375, 250], 'the contact point at (R, 0)');
  assert.equal(digest((await panel.picture()).data, 3), setting, 'the angles were drawn into the picture');
  assert.equal(await panel.evaluate(pageLayerColour, 375, 250), '110,50,140,255', 'the contact point\'s dot');
  await poll(async () => (await panel.text('Description')).includes('Angles: centre 0°, wheel 0°'),
    SHOWN_WITHIN, 'the description to say the angles');
  const withAngles = await savedPng(panel);
  const at = 3 * (250 * withAngles.width + 375);
  assert.equal([...withAngles.data.subarray(at, at + 3)].join(','), '110,50,140', 'the PNG\'s contact point');
  await panel.fromMenu('SaveSvgItem');
  const svg = (await offered(panel, 'rollwheel.svg')).toString('utf8');
  assert.match(svg, /<g class="angles">/);
  assert.match(svg, />centre 0°, wheel 0°: not yet a whole turn/);

  // R = 3, r = 1 inside: 300 frames, the centre 1.2° a frame.
  await panel.fromMenu('StartItem');
  assert.equal((await rollEnded(panel, 1)).frames, 300);
  const end = `centre 360°, wheel ${MINUS}720°: it turned twice (ratio ${MINUS}2)`;
  await poll(async () => (await lastExplained(panel))?.angles?.readout === end, SHOWN_WITHIN, 'the end readout');
  await poll(async () => (await panel.text('Description')).includes(`Angles: ${end}.`), SHOWN_WITHIN,
    'the description to end with the whole turns');
  assert.equal(digest((await panel.picture()).data, 3), setting, 'the roll left the picture as it was');

  await panel.fromMenu('AnglesItem');
  await poll(async () => (await lastExplained(panel))?.angles === null, SHOWN_WITHIN, 'the angles gone');
  assert.equal(await panel.evaluate(() => document.getElementById('Explanations').hidden), true);
  assert.ok(!(await panel.text('Description')).includes('Angles:'));
  const plain = await savedPng(panel);
  assert.ok(plain.data.equals((await panel.picture()).data), 'the PNG without the angles is the picture');
}, { timeout: 300000 });

// Each frame the page shows, told with the angles over it as it is shown
// and where the readout's text ends on the screen: the last column, in
// picture pixels, of its dark pixels on the layer over the picture.
function pageWatchFrames(readoutBottom) {
  window.__frames = [];
  let angles = null;
  const layer = document.getElementById('Explanations');
  const image = document.getElementById('Image1');
  const readoutEnd = () => {
    const scale = layer.width / image.width;
    const rows = Math.round(readoutBottom * scale);
    const data = layer.getContext('2d').getImageData(0, 0, layer.width, rows).data;
    let end = -1;
    for (let y = 0; y < rows; ++y)
      for (let x = 0; x < layer.width; ++x) {
        const at = 4 * (y * layer.width + x);
        if (data[at + 3] > 128 && data[at] < 100) end = Math.max(end, x + 1);
      }
    return end / scale;
  };
  document.addEventListener('rollwheel-explained', (event) => { angles = event.detail.angles; });
  document.addEventListener('rollwheel-frame',
    (event) => window.__frames.push({ ...event.detail, angles, readoutEnd: readoutEnd() }));
}

const ANGLES_RGB = [110, 50, 140];
const READOUT_BOTTOM = 4 + 20;  // the readout's band

// The distance from a pixel to the segment from a to b, through pixels' centres.
function toSegment([x, y], a, b) {
  const [dx, dy] = [b[0] - a[0], b[1] - a[1]];
  const t = Math.max(0, Math.min(1, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy || 1)));
  return Math.hypot(x - (a[0] + t * dx), y - (a[1] + t * dy));
}

// Whether a pixel lies on the angles' figure: its two lines or the contact's dot.
function onFigure(point, angles) {
  return toSegment(point, angles.fixed, angles.wheel) <= 3
    || toSegment(point, angles.wheel, angles.traced) <= 3
    || (angles.contact && toSegment(point, angles.contact, angles.contact) <= 4.5);
}

// What a frame of the GIF shows of the angles: the pixels below the
// readout's band in the angles' colour, the others' colours, and where the
// readout's black text ends.
function anglesInFrame(rgb, width, height) {
  const lines = [];
  const colours = new Set();
  let textEnd = -1;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const at = 3 * (y * width + x);
      const [r, g, b] = rgb.subarray(at, at + 3);
      if (y < READOUT_BOTTOM) {
        if (r === 0 && g === 0 && b === 0) textEnd = Math.max(textEnd, x + 1);
        continue;
      }
      colours.add(r + 256 * g + 65536 * b);
      if (r === ANGLES_RGB[0] && g === ANGLES_RGB[1] && b === ANGLES_RGB[2]) lines.push([x, y]);
    }
  return { lines, colours: colours.size, textEnd };
}

eachEngine(test, engineNames(), 'a recorded roll\'s GIF holds the angles as each frame showed them', async (panel) => {
  await panel.evaluate(pageListen);
  await panel.evaluate(pageCatchDownloads);
  await panel.evaluate(pageWatchFrames, READOUT_BOTTOM);
  await panel.typeInto('EditR', '1.5');  // 200 frames
  await panel.fromMenu('SettingItem');
  await panel.fromMenu('AnglesItem');
  await poll(async () => (await lastExplained(panel))?.angles, SHOWN_WITHIN, 'the angles drawn');
  await panel.fromMenu('RecordItem');
  await panel.fromMenu('StartItem');
  const { frames: count } = await rollEnded(panel, 1);
  assert.equal(count, 200);
  const gif = await offered(panel, 'rollwheel.gif');
  const frames = await panel.evaluate(() => window.__frames);
  assert.deepEqual(frames.map((frame) => frame.frame), Array.from({ length: count }, (_, i) => i + 1));
  const finished = await lastExplained(panel);
  const picture = await panel.picture();

  const problems = [];
  const { images } = eachGifFrame(gif, (index, rgb) => {
    const { width, height } = picture;
    const angles = index < count ? frames[index].angles : finished.angles;
    const shown = anglesInFrame(rgb, width, height);
    const wheel = angles.wheel.map(Math.round);
    const at = 3 * (wheel[1] * width + wheel[0]);
    if (rgb.subarray(at, at + 3).join(',') !== ANGLES_RGB.join(','))
      problems.push(`frame ${index + 1}: no line at the wheel's centre ${wheel}`);
    const astray = shown.lines.filter((point) => !onFigure(point, angles));
    if (astray.length) problems.push(`frame ${index + 1}: the angles' colour off the figure at ${astray[0]}`);
    if (shown.lines.length < 50) problems.push(`frame ${index + 1}: ${shown.lines.length} pixels of the lines`);
    if (shown.colours > 12) problems.push(`frame ${index + 1}: ${shown.colours} colours`);
    if (index < count && Math.abs(shown.textEnd - frames[index].readoutEnd) > 3)
      problems.push(`frame ${index + 1}: the readout ends at ${shown.textEnd}, on the screen at ${frames[index].readoutEnd}`);
    if (index === count) {
      // The finished picture is the page's picture where the angles are not.
      for (let y = READOUT_BOTTOM; y < height; ++y)
        for (let x = 0; x < width; ++x) {
          const i = 3 * (y * width + x);
          if (!onFigure([x, y], angles) && !rgb.subarray(i, i + 3).equals(picture.data.subarray(i, i + 3))) {
            problems.push(`the finished picture differs from the page's at ${x}, ${y}`);
            return;
          }
        }
    }
  });
  assert.equal(images, count + 1, 'every frame, then the finished picture');
  assert.deepEqual(problems.slice(0, 5), []);
}, { timeout: 300000 });

eachEngine(test, engineNames(), 'each roll\'s curve shows its own colour with a legend line', async (panel) => {
  await panel.evaluate(pageListen);
  await panel.fromMenu('TraceItem');
  await panel.fromMenu('CurvesItem');
  await poll(async () => (await checked(panel, 'CurvesItem')) === 'true', SHOWN_WITHIN, 'the item checked');
  await panel.fromMenu('SettingItem');
  const radii = ['10', '5'];
  for (const [i, r] of radii.entries()) {
    await panel.typeInto('EditR', r);
    await panel.fromMenu('StartItem');
    await rollEnded(panel, i + 1);
  }
  const legend = await poll(async () => {
    const told = await lastExplained(panel);
    return told && told.legend.length === 2 && told.legend;
  }, SHOWN_WITHIN, 'the legend of two curves');
  assert.deepEqual(legend, [{ color: '#000000', label: 'R 3, r 10, inside, point 1' },
                            { color: '#005ac8', label: 'R 3, r 5, inside, point 1' }]);
  const picture = await panel.picture();
  let blue = 0;
  for (let i = 0; i < picture.data.length; i += 3)
    blue += picture.data[i] === 0 && picture.data[i + 1] === 90 && picture.data[i + 2] === 200;
  assert.ok(blue > 20, `the second curve in blue (${blue} pixels)`);
  await poll(async () => (await panel.text('Description')).includes(
    'Each roll\'s curve is in its own colour: black, R 3, r 10, inside, point 1; blue, R 3, r 5, inside, point 1.'),
  SHOWN_WITHIN, 'the description to name the curves');

  await panel.fromMenu('SettingItem');
  await poll(async () => (await lastExplained(panel))?.legend.length === 0, SHOWN_WITHIN, 'Setting to forget the curves');
}, { timeout: 300000 });
