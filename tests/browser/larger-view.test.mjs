// The larger view never makes the page scroll: its largest scale is what
// the viewport holds, across and down, and a window made smaller takes the
// view back a step at a time until the page fits.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll, SHOWN_WITHIN } from './lib/panel.mjs';

// [width, height, the picture's side after each of three Largers]: twice
// the designed side needs 1000 px under the page's top and the window's
// caption, which only the full HD screen has.
const SCREENS = [
  [1024, 768, [500, 500, 500]],
  [1366, 768, [500, 500, 500]],
  [1280, 1024, [500, 500, 500]],
  [1920, 1080, [1000, 1000, 1000]],
];

function pageView() {
  const root = document.documentElement;
  return {
    side: document.getElementById('Image1').getBoundingClientRect().width,
    scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
  };
}

async function settledView(panel, side, what) {
  return poll(async () => {
    const seen = await panel.evaluate(pageView);
    return seen.side === side && seen;
  }, SHOWN_WITHIN, what).catch(() => null) ?? panel.evaluate(pageView);
}

for (const [width, height, sides] of SCREENS) {
  eachEngine(test, engineNames(), `the larger view on a ${width} x ${height} screen never scrolls`, async (panel) => {
    await panel.device({ width, height });
    for (const [step, side] of sides.entries()) {
      await panel.fromMenu('LargerItem');
      const seen = await settledView(panel, side, `the picture ${side} px`);
      assert.equal(seen.side, side, `after ${step + 1} Larger: the picture's side`);
      assert.equal(seen.scrolls, false, `after ${step + 1} Larger: the page scrolls`);
    }
  });
}

eachEngine(test, engineNames(), 'a window made smaller takes the larger view back until the page fits', async (panel) => {
  await panel.device({ width: 1920, height: 1080 });
  await panel.fromMenu('LargerItem');
  assert.equal((await settledView(panel, 1000, 'twice the designed size')).side, 1000);
  await panel.device({ width: 1366, height: 768 });
  const seen = await settledView(panel, 500, 'the designed size again');
  assert.equal(seen.side, 500, 'the designed size again');
  assert.equal(seen.scrolls, false, 'the page scrolls');
});
