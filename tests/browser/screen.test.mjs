// What the screen shows: the picture pixel for pixel, each picture pixel a
// whole block of device pixels, at the designed size, in the larger view
// (only where it fits in the page) and on a high-density screen,
// in each engine.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
import { shownDifferences } from './lib/pictures.mjs';

async function settingPicture(panel) {
  await panel.recordDrawing();
  await panel.click('Setting');
  await panel.settled(30, 0.5);
  return panel.picture();
}

// The screen shows the picture in blocks of block device pixels, within
// SHOWN_WITHIN: on a busy machine a browser paints a new layout late.
async function assertShown(panel, picture, block, what) {
  let difference = null;
  await poll(async () => {
    const shown = await panel.shownPicture();
    difference = shownDifferences(picture, shown, block);
    return difference === null;
  }, SHOWN_WITHIN, `${what}: the picture shown`).catch(() => {});
  assert.equal(difference, null, `${what}: the screen is not the picture`);
  const { scrollWidth, clientWidth } = await panel.evaluate(() => {
    const { scrollWidth, clientWidth } = document.documentElement;
    return { scrollWidth, clientWidth };
  });
  assert.ok(scrollWidth <= clientWidth, `${what}: the page is ${scrollWidth} px wide in a `
    + `${clientWidth} px window`);
}

eachEngine(test, engineNames(), 'the screen shows the picture, larger where it fits, in whole blocks', async (panel) => {
  await panel.engine.resize(1024, 768);
  const picture = await settingPicture(panel);
  await assertShown(panel, picture, 1, 'the designed size');
  // Twice the designed size and the window's frame are wider than 1024.
  await panel.fromMenu('LargerItem');
  await panel.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  await assertShown(panel, picture, 1, 'larger in a 1024 px window');
  // Twice the designed size under the page's top and the window's caption
  // fits a full HD screen, and the larger view never makes the page scroll.
  await panel.device({ width: 1920, height: 1080 });
  await panel.fromMenu('LargerItem');
  await assertShown(panel, picture, 2, 'the larger view');
});

eachEngine(test, engineNames(), 'on a screen of density 2 each picture pixel is a 2 × 2 block', async (panel) => {
  await panel.engine.setDensity(2);
  const picture = await settingPicture(panel);
  await assertShown(panel, picture, 2, 'density 2');
}, { needs: 'density' });
