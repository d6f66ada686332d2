// The page's texts, keys and designed values are the table of user texts'
// (platform/user_text_table.h, as user_texts_dump wrote it beside the
// page): each control's text, tooltip, accessible name, start-up value and
// shown key, as the desktop's windows take them from the same entries.

import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { PAGE, eachEngine } from './lib/panel.mjs';

const TABLE_FILE = path.join(path.dirname(PAGE), 'user_texts.json');
const table = fs.existsSync(TABLE_FILE) ? JSON.parse(fs.readFileSync(TABLE_FILE, 'utf8')) : null;

// Where the page shows an entry: [selector, what (the element's own text,
// or an attribute), entry].
const TEXTS = [
  ['html', 'lang', 'language'],
  ['title', 'text', 'page.title'],
  ['meta[name=description]', 'content', 'page.description'],
  ['#Program h1', 'text', 'page.title'],
  ['#Control_Panel_Caption', 'text', 'window.panel.caption'],
  ['#Draw2D_Caption', 'text', 'window.drawing.caption'],
  ['#StaticText5', 'text', 'panel.scale'],
  ['#StaticText2', 'text', 'panel.x'],
  ['#StaticText7', 'text', 'panel.y'],
  ['#StaticText1', 'text', 'panel.course'],
  ['#StaticText3', 'text', 'panel.side.inside'],
  ['#StaticText3', 'title', 'panel.side.tip'],
  ['#StaticText4', 'text', 'panel.fixed_radius'],
  ['#StaticText6', 'text', 'panel.wheel_radius'],
  ['#StaticText9', 'text', 'panel.speed'],
  ['#StaticText10', 'text', 'panel.speed.max'],
  ['#StaticText13', 'text', 'panel.speed.min'],
  ['#TrackBar1', 'aria-label', 'panel.speed.name'],
  ['#TrackBar1', 'title', 'panel.speed.tip'],
  ['#Image1', 'aria-label', 'picture.name'],
  ['#PictureMenuButton', 'title', 'page.menu.button.tip'],
  ['#PictureMenuButton .visually-hidden', 'text', 'menu.name'],
  ['#PictureMenu', 'aria-label', 'menu.name'],
  ['#TracedPointItem', 'text', 'menu.traced_point'],
  ['#TracedPointItem', 'title', 'menu.traced_point.tip'],
  ['#Ended_Title', 'text', 'page.ended.title'],
  ['#Ended p', 'text', 'page.ended.text'],
  ['#ErrorBoxOK', 'text', 'page.ok'],
  ['#TracedPointBoxTitle', 'text', 'dialog.traced_point.title'],
  ['label[for=TracedPointDistance]', 'lines', 'dialog.traced_point.label'],
  ['#TracedPointOK', 'text', 'page.ok'],
  ['#TracedPointCancel', 'text', 'page.cancel'],
  ['#StartAgain', 'text', 'page.ended.start_again'],
  ['#StartAgain', 'title', 'page.ended.start_again.tip'],
  ['#UpdateBanner', 'text', 'page.update.ready'],
  ['#UpdateReload', 'text', 'page.update.reload'],
  ['#UpdateReload', 'title', 'page.update.reload.tip'],
  ['#LessonLinkItem', 'text', 'page.menu.lesson_link'],
  ['#LessonLinkItem', 'title', 'page.menu.lesson_link.tip'],
  ['#LessonLinkBoxTitle', 'text', 'page.lesson_link.title'],
  ['label[for=LessonLinkText]', 'lines', 'page.lesson_link.label'],
  ['#LessonLinkClose', 'text', 'page.lesson_link.close'],
];
// The buttons, by the desktop's names: [id, text, tooltip].
const BUTTONS = [['Button2', 'panel.setting'], ['Start_Button', 'panel.start'], ['Button1', 'panel.exit']];
// The fields: [id, start-up text, accessible name, tooltip].
const FIELDS = ['x1', 'x2', 'y1', 'y2', 'fixed_radius', 'wheel_radius'];
const FIELD_IDS = { x1: 'EditX1', x2: 'EditX2', y1: 'EditY1', y2: 'EditY2', fixed_radius: 'EditR0', wheel_radius: 'EditR' };
// The picture's menu: [item, text, tip, key].
const ITEMS = [
  ['TraceItem', 'menu.trace', 'menu.trace.key'],
  ['SavePngItem', 'page.menu.save_png', 'menu.save.key'],
  ['SaveSvgItem', 'page.menu.save_svg', 'page.menu.save_svg.key'],
  ['CopyItem', 'menu.copy', 'menu.copy.key'],
  ['RecordItem', 'page.menu.record', 'menu.record.key'],
  ['LargerItem', 'menu.larger', 'menu.larger.key'],
  ['SmallerItem', 'menu.smaller', 'menu.smaller.key'],
  ['DesignedSizeItem', 'menu.designed_size', 'menu.designed_size.key'],
  ['FullScreenItem', 'menu.full_screen', 'menu.full_screen.key'],
  ['ProjectorItem', 'menu.projector', 'menu.projector.key'],
  ['SettingItem', 'menu.setting', 'menu.setting.key'],
  ['StartItem', 'menu.start', 'menu.start.key'],
  ['ClosingRollItem', 'menu.closing_roll', 'menu.closing_roll.key'],
  ['StopItem', 'menu.stop', 'menu.stop.key'],
  ['StepForwardItem', 'menu.step_forward', 'menu.step_forward.key'],
  ['StepBackItem', 'menu.step_back', 'menu.step_back.key'],
];
// Designed values: [selector, attribute, value].
const VALUES = [
  ['#TrackBar1', 'min', 'speed.first'],
  ['#TrackBar1', 'max', 'speed.last'],
  ['#TrackBar1', 'value', 'speed.first'],
  ['#Image1', 'width', 'image.width'],
  ['#Image1', 'height', 'image.height'],
  ['#TracedPointDistance', 'min', 'traced_point.min'],
  ['#TracedPointDistance', 'step', 'traced_point.step'],
];

// A chord of QKeySequence's portable text as aria-keyshortcuts writes it.
function ariaKeys(chord) {
  const modifiers = [['Control', chord.ctrl], ['Alt', chord.alt], ['Shift', chord.shift], ['Meta', chord.meta]]
    .filter(([, held]) => held).map(([name]) => name);
  const key = { Esc: 'Escape', Menu: 'ContextMenu', Left: 'ArrowLeft', Right: 'ArrowRight' }[chord.key]
    ?? chord.key;
  return [...modifiers, key].join('+');
}

function expectedShown() {
  const shown = TEXTS.map(([selector, what, id]) => [selector, what, table.texts[id], id]);
  for (const [id, entry] of BUTTONS)
    shown.push([`#${id}`, 'text', table.texts[entry], entry], [`#${id}`, 'title', table.texts[`${entry}.tip`], `${entry}.tip`]);
  for (const field of FIELDS) {
    const selector = `#${FIELD_IDS[field]}`;
    shown.push([selector, 'value', table.texts[`panel.${field}.startup`], `panel.${field}.startup`]);
    shown.push([selector, 'aria-label', table.texts[`panel.${field}.name`], `panel.${field}.name`]);
    shown.push([selector, 'title', table.texts[`panel.${field}.tip`], `panel.${field}.tip`]);
  }
  for (const [item, entry, key] of ITEMS) {
    const [chord] = table.keys[key];
    shown.push([`#${item}`, 'text', table.texts[entry], entry], [`#${item}`, 'title', table.texts[`${entry}.tip`], `${entry}.tip`]);
    shown.push([`#${item} kbd`, 'text', chord.text, key], [`#${item}`, 'aria-keyshortcuts', ariaKeys(chord), key]);
  }
  shown.push(['#StaticText3', 'aria-keyshortcuts', ariaKeys(table.keys['panel.side.key'][0]), 'panel.side.key']);
  for (const [selector, attribute, id] of VALUES)
    shown.push([selector, attribute, String(table.values[id]), id]);
  return shown;
}

// What the page shows at each place: an element's own text (its child
// text nodes, trimmed), its lines (text nodes between <br>s), or an
// attribute as written.
function shownAt(places) {
  return places.map(([selector, what]) => {
    const element = document.querySelector(selector);
    if (!element) return null;
    const own = () => Array.from(element.childNodes).filter((node) => node.nodeType === Node.TEXT_NODE)
      .map((node) => node.nodeValue);
    if (what === 'text') return own().join('').trim();
    if (what === 'lines') return own().join('\n');
    return element.getAttribute(what);
  });
}

eachEngine(test, ['chromium'], 'the page shows the table\'s texts, keys and values', async (panel) => {
  assert.ok(table, `the table of user texts beside the page, ${TABLE_FILE}`);
  const expected = expectedShown();
  const shown = await panel.evaluate(shownAt, expected.map(([selector, what]) => [selector, what]));
  expected.forEach(([selector, what, text, id], i) => {
    assert.equal(typeof text, 'string', `the table has ${id}`);
    assert.equal(shown[i], text, `${selector} ${what} (${id})`);
  });
});
