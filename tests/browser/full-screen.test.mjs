// Full screen, however it is entered (its menu item by touch or by mouse,
// its key, the browser's own request): the menu button stays in reach with
// everything the menu offers, the picture has the focus so that its keys
// work at once, the picture fills the screen's shorter side (in whole blocks
// only where a whole scale fills it exactly), and leaving gives the page's
// layout back.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll, SHOWN_WITHIN } from './lib/panel.mjs';

const SMALLEST_TARGET = 24;
const DESIGNED_SIDE = 500;

// Ways in: [name, what the engine needs, how].
const WAYS = [
  ['its menu item by touch', 'touch', async (panel) => {
    await panel.tap('PictureMenuButton');
    await panel.tap('FullScreenItem');
  }],
  ['its menu item by mouse', 'focus', (panel) => panel.fromMenu('FullScreenItem')],
  ['its key on the picture', 'focus', async (panel) => {
    await panel.click('Image1');
    await panel.key('F11');
  }],
  ['the browser\'s own request', 'focus', (panel) => panel.evaluate(
    () => document.getElementById('Draw2D').requestFullscreen())],
];

function pageState() {
  const box = (id) => {
    const { left, top, right, bottom, width, height } = document.getElementById(id).getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  const menu = document.getElementById('PictureMenu');
  return {
    fullScreen: (document.fullscreenElement || document.webkitFullscreenElement)?.id ?? null,
    focused: document.activeElement?.id ?? null,
    view: [window.innerWidth, window.innerHeight],
    picture: box('Image1'),
    drawing: box('Draw2D'),
    button: box('PictureMenuButton'),
    menuShown: !menu.hidden,
    items: [...menu.querySelectorAll('button')].filter((b) => !b.hidden).map((b) => [b.id, box(b.id)]),
    smooth: document.getElementById('SmoothImage').getClientRects().length > 0,
    frames: window.__frames ?? 0,
  };
}

const inside = (box, [width, height]) => box.left >= 0 && box.top >= 0
  && box.right <= width + 0.5 && box.bottom <= height + 0.5;

async function state(panel) {
  return panel.evaluate(pageState);
}

for (const [way, needs, enter] of WAYS) {
  eachEngine(test, engineNames(), `full screen by ${way}: the menu in reach, the keys on the picture, the layout back after`, async (panel) => {
    const touch = needs === 'touch';
    const press = (id) => (touch ? panel.tap(id) : panel.click(id));
    if (touch) await panel.device({ width: 1024, height: 768, touch });
    await panel.click('Setting');
    await panel.evaluate(() => {
      window.__frames = 0;
      document.addEventListener('rollwheel-frame', () => ++window.__frames);
    });
    const before = await state(panel);
    await enter(panel);
    const entered = await poll(async () => {
      const seen = await state(panel);
      return seen.fullScreen === 'Draw2D' && seen.focused === 'Image1'
        && Math.round(seen.picture.height) === Math.min(...seen.view) && seen;
    }, SHOWN_WITHIN, 'full screen with the focus on the picture').catch(() => null) ?? await state(panel);
    assert.equal(entered.fullScreen, 'Draw2D', 'the drawing window in full screen');
    assert.equal(entered.focused, 'Image1', 'the focus on the picture');
    assert.ok(inside(entered.button, entered.view), `the menu button off the screen: ${JSON.stringify(entered.button)}`);
    assert.ok(entered.button.width >= SMALLEST_TARGET && entered.button.height >= SMALLEST_TARGET,
      `the menu button ${entered.button.width} x ${entered.button.height}`);
    // The picture fills the shorter side.
    assert.equal(Math.round(entered.picture.height), Math.min(...entered.view), 'the picture as high as the shorter side');

    // The menu opens and offers everything, inside the screen.
    await press('PictureMenuButton');
    const open = await poll(async () => {
      const seen = await state(panel);
      return seen.menuShown && seen;
    }, SHOWN_WITHIN, 'the menu open in full screen');
    assert.deepEqual(open.items.map(([id]) => id), before.items.map(([id]) => id), 'the same items');
    // A menu taller than the screen scrolls within it: each item inside the
    // screen once scrolled to.
    for (const [id] of open.items) {
      const box = await panel.evaluate((item) => {
        const button = document.getElementById(item);
        button.scrollIntoView({ block: 'nearest' });
        const { left, top, right, bottom, width, height } = button.getBoundingClientRect();
        return { left, top, right, bottom, width, height };
      }, id);
      assert.ok(inside(box, open.view) && box.width > 0, `${id} off the screen: ${JSON.stringify(box)}`);
    }
    // Closed by its button (Escape would leave full screen too in WebKit).
    await press('PictureMenuButton');
    await poll(async () => (await state(panel)).focused === 'Image1', SHOWN_WITHIN, 'the focus back on the picture');

    // The picture's keys at once: Setting, then Start.
    await panel.key('n');
    await panel.key('Space');
    await poll(async () => (await state(panel)).frames > 0, SHOWN_WITHIN, 'a roll started by Space');

    // Leaving by the menu's item gives the page's layout back.
    await press('PictureMenuButton');
    await press('FullScreenItem');
    const left = await poll(async () => {
      const seen = await state(panel);
      return seen.fullScreen === null && seen.picture.width === DESIGNED_SIDE && seen;
    }, SHOWN_WITHIN, 'full screen left, the designed size back');
    assert.deepEqual(left.drawing, before.drawing, 'the drawing window where it was');
    assert.equal(left.smooth, false, 'the exact picture shown again');
  }, { needs });
}

// The full screen's picture on screens of each kind: [width, height, side,
// drawn smooth].  A whole scale is kept only where it fills the side exactly.
const SCREENS = [
  [1024, 768, 768, true],
  [1366, 768, 768, true],
  [1600, 1000, 1000, false],
  [1920, 1080, 1080, true],
  [768, 1024, 768, true],
];

eachEngine(test, ['chromium'], 'full screen fills the shorter side, in whole blocks only where they fill it', async (panel) => {
  for (const [width, height, side, smooth] of SCREENS) {
    await panel.device({ width, height });
    await panel.fromMenu('FullScreenItem');
    const seen = await poll(async () => {
      const now = await state(panel);
      return now.fullScreen === 'Draw2D' && Math.round(now.picture.width) === side && now;
    }, SHOWN_WITHIN, `a ${side} px picture on a ${width} x ${height} screen`).catch(() => null)
      ?? await state(panel);
    assert.equal(Math.round(seen.picture.width), side, `${width} x ${height}: the picture's side`);
    assert.equal(seen.smooth, smooth, `${width} x ${height}: drawn smooth`);
    assert.ok(Math.abs(seen.picture.left + seen.picture.width / 2 - width / 2) <= 1, 'centred across');
    assert.ok(Math.abs(seen.picture.top + seen.picture.height / 2 - height / 2) <= 1, 'centred down');
    await panel.fromMenu('FullScreenItem');
    await poll(async () => (await state(panel)).fullScreen === null, SHOWN_WITHIN, 'full screen left');
  }
});
