// Explaining the motion in the page: the angles drawn on a layer over the
// picture, never into it, following the roll to its whole turns, and each
// roll's curve in its own colour with a legend line; both said in the
// picture's description.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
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
