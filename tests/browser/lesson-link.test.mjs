// A lesson as a link: the page opened with a fragment is set up from it,
// its Setting picture byte for byte the desktop's with the same fields
// typed; a text the program cannot read shows the box that field shows on
// the desktop (the fault table's rows a lesson can give), once; the
// picture's menu copies the link of the page as it is, and that link opens
// the page set up so again, the clipboard taking it or, refused, the box
// holding it.

import test from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';
import { engineNames } from './lib/engines.mjs';
import { PAGE, Panel, SHOWN_WITHIN, eachEngine, poll } from './lib/panel.mjs';
import { desktopReference, desktopSetting, differences } from './lib/pictures.mjs';
import { tables } from './lib/tables.mjs';

const SELF = pathToFileURL(PAGE).href;
const size = desktopReference().setting;
// The fragment's names of the panel's fields.
const FIELDS = { x1: 'EditX1', x2: 'EditX2', y1: 'EditY1', R: 'EditR0', r: 'EditR' };
const SIDE_TEXT = { in: 'Circle in', out: 'Circle out' };

// Lessons and what the page then shows: the fields, the side, the speed.
const LESSONS = [
  { name: 'a wider world window, the wheel outside', lesson: { x1: '-10', x2: '10', y1: '-10', R: '4', r: '1.5', side: 'out' } },
  { name: 'the radii alone, a small wheel inside', lesson: { R: '5', r: '0.5', side: 'in' } },
  { name: 'the world window moved, the speed and the trace', lesson: { x1: '-2', x2: '14', y1: '-5', speed: '7', trace: 'on' } },
];

const fragment = (lesson) => '#' + new URLSearchParams(lesson).toString();

function desktopSteps(lesson) {
  const steps = Object.entries(FIELDS).filter(([name]) => name in lesson)
    .map(([name, id]) => `${id}=${lesson[name]}`);
  return lesson.side === 'out' ? [...steps, 'outside'] : steps;
}

function pageShown(fields) {
  const value = (id) => document.getElementById(id).value;
  return {
    fields: Object.fromEntries(fields.map((id) => [id, value(id)])),
    side: document.getElementById('StaticText3').textContent,
    speed: value('TrackBar1'),
    trace: document.getElementById('TraceItem').getAttribute('aria-checked'),
  };
}

async function settledOn(panel, wanted, what) {
  let picture = null;
  await poll(async () => {
    picture = await panel.picture();
    return picture.data.equals(wanted.data);
  }, SHOWN_WITHIN, what).catch(() => {});
  assert.ok(picture.data.equals(wanted.data), `${what}: ${differences(picture, wanted)}`);
}

for (const { name: title, lesson } of LESSONS) {
  const wanted = desktopSetting(desktopSteps(lesson), size);
  eachEngine(test, engineNames(), `a lesson's link opens the page set up: ${title}`, async (panel) => {
    await settledOn(panel, wanted, 'the lesson\'s Setting against the desktop\'s');
    const shown = await panel.evaluate(pageShown, Object.values(FIELDS));
    for (const [name, id] of Object.entries(FIELDS)) {
      assert.equal(shown.fields[id], lesson[name] ?? tables.startup_texts[id], `the field ${name}`);
    }
    assert.equal(shown.side, SIDE_TEXT[lesson.side ?? 'in'], 'the side');
    assert.equal(shown.speed, lesson.speed ?? '1', 'the trackbar');
    assert.equal(shown.trace, String(lesson.trace === 'on'), 'the trace');
    assert.equal(await panel.box(), null, 'a box');
  }, { url: SELF + fragment(lesson) });
}

// The fault table's rows whose texts a lesson can give: typed fields, then
// leaving them or Setting.
const LESSON_FAULTS = tables.faults.filter((row) => row.mode === 'copy'
  && row.steps.every(([kind, what]) => kind === 'type' || (kind === 'key' && what === 'Tab')));
const NAME_OF = Object.fromEntries(Object.entries(FIELDS).map(([name, id]) => [id, name]));

// A page of that engine opened anew at the address (a fragment alone
// changed would not open it again).
async function reopen(panel, url) {
  await panel.engine.open('about:blank');
  await panel.engine.open(url);
  await poll(() => panel.evaluate(() => document.documentElement.dataset.rollwheel === 'ready'),
    SHOWN_WITHIN, 'the page to be ready');
}

async function checkFault(panel, row) {
  const lesson = Object.fromEntries(row.steps.filter(([kind]) => kind === 'type')
    .map(([, field, text]) => [NAME_OF[field], text]));
  await reopen(panel, SELF + fragment(lesson));
  const box = await poll(() => panel.box(), SHOWN_WITHIN, 'the box');
  assert.deepEqual(box, { title: 'rollwheel', message: row.message, buttons: ['OK'], focused: true },
    'the box: its title, its exact text, one OK, the focus in it');
  await panel.click('ErrorBoxOK');
  await poll(async () => (await panel.box()) === null, 10, 'OK to close the box');
  await sleep(1000);
  assert.equal(await panel.box(), null, 'a second box for the same text');
}

eachEngine(test, engineNames(), 'a lesson\'s text the program cannot read shows the desktop\'s box', async (panel, t) => {
  for (const row of LESSON_FAULTS) await t.test(row.name, () => checkFault(panel, row));
}, { needs: 'focus', timeout: 400000 });

// The clipboard as the test hands it to the page: taking the text, or
// refusing it as a frame without the permission does.
function pageClipboard(accepts) {
  window.__copied = [];
  const clipboard = {
    writeText(text) {
      window.__copied.push(text);
      return accepts ? Promise.resolve() : Promise.reject(new DOMException('refused', 'NotAllowedError'));
    },
  };
  Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
}

function pageLinkShown() {
  const box = document.getElementById('LessonLinkBox');
  return {
    copied: window.__copied,
    box: box.open ? document.getElementById('LessonLinkText').value : null,
    told: document.getElementById('LessonLinkCopied').textContent,
  };
}

const ROUND_TRIPS = [
  { clipboard: 'takes the link', accepts: true },
  { clipboard: 'refuses it, the box holds it', accepts: false },
];
const TYPED = { EditX1: '-9', EditX2: '7', EditY1: '-7.5', EditR0: '3.5', EditR: '1.25' };

for (const { clipboard, accepts } of ROUND_TRIPS) {
  eachEngine(test, engineNames(), `the menu copies the lesson's link, which opens it again; the clipboard ${clipboard}`, async (panel) => {
    for (const [field, text] of Object.entries(TYPED)) await panel.typeInto(field, text);
    await panel.click('Direction');
    await panel.speed(6);
    await panel.fromMenu('TraceItem');
    await panel.fromMenu('TracedPointItem');
    await panel.typeHere('1.5');
    await panel.key('Enter');
    await panel.click('Setting');
    await poll(async () => (await panel.text('Direction')) === SIDE_TEXT.out, 10, 'the side');
    const before = await panel.picture();
    await panel.evaluate(pageClipboard, accepts);
    await panel.fromMenu('LessonLinkItem');
    const shown = await poll(async () => {
      const now = await panel.evaluate(pageLinkShown);
      return (accepts ? now.told : now.box) && now;
    }, 10, 'the link copied or shown');
    assert.equal(shown.copied.length, 1, 'one link handed to the clipboard');
    const [link] = shown.copied;
    if (!accepts) assert.equal(shown.box, link, 'the box shows the link refused');
    assert.ok(link.startsWith(SELF + '#'), `the link is this page's: ${link}`);
    assert.deepEqual(Object.fromEntries(new URL(link).hash.slice(1).split('&').map((part) => part.split('='))),
      { x1: '-9', x2: '7', y1: '-7.5', R: '3.5', r: '1.25', side: 'out', speed: '6', trace: 'on', point: '1.5' },
      'the lesson in the link');

    const again = await Panel.open(panel.engine.name, { url: link });
    try {
      await settledOn(again, before, 'the link\'s Setting against the one copied');
      const shownAgain = await again.evaluate(pageShown, Object.keys(TYPED));
      assert.deepEqual(shownAgain, { fields: TYPED, side: SIDE_TEXT.out, speed: '6', trace: 'true' },
        'the page opened from the link');
      await again.evaluate(pageClipboard, true);
      await again.fromMenu('LessonLinkItem');
      await poll(() => again.evaluate(() => window.__copied.length === 1), 10, 'the link copied again');
      assert.equal((await again.evaluate(pageLinkShown)).copied[0], link, 'the link of the page it opened');
    } finally {
      await again.close();
    }
  }, { needs: 'focus' });
}
