// The page on every screen a school has, from a phone up: no scrolling
// across, every control inside the screen and clear of the others, the
// picture as wide as the screen allows (drawn smooth where narrower than
// designed, the exact bitmap kept), the menu's words unwrapped, a tablet
// without scrolling at all, and on a touch screen every target at least
// 24 x 24 CSS px with no shortcut names shown.

import test from 'node:test';
import assert from 'node:assert/strict';
import { cannot, engineNames } from './lib/engines.mjs';
import { IDS, eachEngine, poll, SHOWN_WITHIN } from './lib/panel.mjs';

// [name, width, height, touch, whole]: whole, the page shows without
// scrolling down either.
const SCREENS = [
  ['a small phone', 360, 640, true, false],
  ['a phone', 390, 844, true, false],
  ['an iPad upright', 768, 1024, true, true],
  ['an iPad Air upright', 810, 1080, true, true],
  ['an iPad lying', 1024, 768, true, true],
  ['a projector', 1024, 768, false, true],
  ['a Chromebook', 1366, 768, false, true],
  ['a full HD screen', 1920, 1080, false, true],
];
// The designed picture's side, and the smallest target a finger needs
// (WCAG 2.5.8).
const DESIGNED_SIDE = 500;
const SMALLEST_TARGET = 24;
// Narrower than this, not every engine's window goes.
const NARROWEST_EVERYWHERE = 447;

// What the test reads of the page: the controls' boxes, the picture's,
// whether the smooth drawing shows, the menu's items as laid out.
function pageLayout(ids) {
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  const root = document.documentElement;
  const shown = (element) => element.getClientRects().length > 0
    && getComputedStyle(element).visibility !== 'hidden';
  const targets = [...document.querySelectorAll('button, input, .clickable, canvas[tabindex]')]
    .filter(shown)
    // The trackbar's range turns inside its channel, the target a finger meets.
    .map((element) => [element.id || element.textContent.trim(),
      box(element.id === 'TrackBar1' ? element.parentElement : element)]);
  const smooth = document.getElementById('SmoothImage');
  return {
    scrollWidth: root.scrollWidth, clientWidth: root.clientWidth,
    scrollHeight: root.scrollHeight, clientHeight: root.clientHeight,
    controls: Object.fromEntries(ids.map((id) => [id, box(document.getElementById(id))])),
    targets,
    picture: box(document.getElementById('Image1')),
    smoothShown: shown(smooth),
    smoothWidth: smooth.width,
    exact: [document.getElementById('Image1').width, document.getElementById('Image1').height],
    panelFrame: box(document.getElementById('Control_Panel')),
    drawingFrame: box(document.getElementById('Draw2D')),
    padding: ['paddingLeft', 'paddingRight']
      .map((side) => parseFloat(getComputedStyle(document.getElementById('Program'))[side])),
  };
}

function pageMenu() {
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  const items = [...document.querySelectorAll('#PictureMenu button')].filter((b) => !b.hidden);
  return items.map((item) => {
    const kbd = item.querySelector('kbd');
    const words = document.createRange();
    words.selectNodeContents(item.firstChild);
    return {
      id: item.id, box: box(item),
      // One line of words: the text's own rectangles all on one line.
      lines: new Set([...words.getClientRects()].map((r) => Math.round(r.top))).size,
      hasKbd: Boolean(kbd),
      kbdShown: Boolean(kbd && kbd.getClientRects().length),
    };
  });
}

const CONTROLS = [...Object.values(IDS).filter((id) => ['Button2', 'Start_Button', 'Button1', 'EditX1',
  'EditX2', 'EditY1', 'EditY2', 'EditR0', 'EditR', 'StaticText3'].includes(id)),
'TrackBar1_Channel', 'PictureMenuButton'];

const inside = (box, width, height) => box.left >= 0 && box.top >= 0 && box.right <= width + 0.5
  && (height === null || box.bottom <= height + 0.5);
const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5
  && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// An engine without touch meets a touch screen's size with its mouse.
for (const [name, width, height, touchScreen, whole] of SCREENS) for (const engine of engineNames()) {
  const touch = touchScreen && !cannot(engine, 'touch');
  const needs = width < NARROWEST_EVERYWHERE ? 'narrow' : undefined;
  eachEngine(test, [engine], `${name}, ${width} x ${height}${touch ? ' by touch' : ''}: the page fits`, async (panel) => {
    await panel.device({ width, height, touch });
    await panel.click('Setting');
    const layout = await poll(async () => {
      const seen = await panel.evaluate(pageLayout, CONTROLS);
      return seen.scrollWidth <= seen.clientWidth && seen;
    }, SHOWN_WITHIN, 'the page no wider than the screen').catch(() => null)
      ?? await panel.evaluate(pageLayout, CONTROLS);
    assert.ok(layout.scrollWidth <= layout.clientWidth,
      `the page ${layout.scrollWidth} px wide on a ${layout.clientWidth} px screen`);
    if (whole)
      assert.ok(layout.scrollHeight <= layout.clientHeight,
        `the page ${layout.scrollHeight} px high on a ${layout.clientHeight} px screen`);
    for (const [id, box] of Object.entries(layout.controls))
      assert.ok(inside(box, layout.clientWidth, null), `${id} outside the screen: ${JSON.stringify(box)}`);
    const ids = Object.keys(layout.controls);
    for (let i = 0; i < ids.length; ++i)
      for (let j = i + 1; j < ids.length; ++j)
        assert.ok(!overlap(layout.controls[ids[i]], layout.controls[ids[j]]),
          `${ids[i]} overlaps ${ids[j]}`);
    // The panel above the picture where they are not side by side.
    if (layout.drawingFrame.left < layout.panelFrame.right)
      assert.ok(layout.drawingFrame.top >= layout.panelFrame.bottom, 'the panel above the picture');
    // As wide as the screen allows, up to the designed side; drawn smooth
    // where narrower, the bitmap still the designed one.
    const room = layout.clientWidth - layout.padding[0] - layout.padding[1]
      - (layout.drawingFrame.width - layout.picture.width);
    assert.deepEqual(layout.exact, [DESIGNED_SIDE, DESIGNED_SIDE], 'the exact bitmap');
    assert.ok(layout.picture.width >= Math.min(DESIGNED_SIDE, room) - 1,
      `the picture ${layout.picture.width} px wide with ${room} px of room`);
    assert.equal(layout.picture.height, layout.picture.width, 'the picture square');
    assert.equal(layout.smoothShown, layout.picture.width < DESIGNED_SIDE,
      `drawn smooth only where narrower than designed (${layout.picture.width} px)`);
    if (touch)
      for (const [id, box] of layout.targets)
        assert.ok(box.width >= SMALLEST_TARGET - 0.01 && box.height >= SMALLEST_TARGET - 0.01,
          `${id} is ${box.width} x ${box.height} on a touch screen`);

    // The menu: inside the screen, each item on one line, its shortcut
    // names only where there is a keyboard.
    await (touch ? panel.tap('PictureMenuButton') : panel.click('PictureMenuButton'));
    const items = await panel.evaluate(pageMenu);
    for (const item of items) {
      assert.ok(inside(item.box, layout.clientWidth, null), `${item.id} outside the screen`);
      assert.equal(item.lines, 1, `${item.id}'s words wrapped`);
      if (item.hasKbd)
        assert.equal(item.kbdShown, !touch, `${item.id}'s shortcut name ${touch ? 'shown' : 'hidden'}`);
      if (touch)
        assert.ok(item.box.height >= SMALLEST_TARGET, `${item.id} ${item.box.height} px high`);
    }
  }, { needs });
}
