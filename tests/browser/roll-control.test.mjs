// The roll's control in the page, by the picture's keys and by its menu
// (tapped where the engine takes touch, else clicked):
//  - Stop ends a roll of a hundred million frames at once, the picture
//    then the one Setting drew, as a normal end leaves it.
//  - Pause holds the frame for 3 s with no timer set; Space resumes.
//  - Ten steps back and ten forward give the same picture, trace included.

import test from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { engineNames } from './lib/engines.mjs';
import { eachEngine, poll } from './lib/panel.mjs';

const HUGE_WORLD = [['EditX1', '999994'], ['EditX2', '1000004'], ['EditY1', '-5']];
const LONG_RADII = [['EditR0', '3'], ['EditR', '0.5']];
const PAUSED_MS = 3000;
const STEPS = 10;

// Counts the pacing alarms the page sets from now on: the timers that ring
// as the module's Timer1Timer (a driver may set timers of its own).
function pageCountTimers() {
  window.__timersSet = 0;
  const set = window.setTimeout;
  window.setTimeout = (...args) => {
    if (String(args[0]).includes('Timer1Timer')) window.__timersSet++;
    return set(...args);
  };
}

function rollState() {
  return document.getElementById('Draw2D').dataset.roll;
}

// A tap on an element where the engine takes touch (Chromium's), else a click.
async function tap(panel, id) {
  const session = await panel.engine.cdp();
  if (!session) return panel.click(id);
  // Touch first: a coarse pointer lays the page out larger.
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true });
  const { x, y } = await panel.evaluate((element) => {
    const target = document.getElementById(element);
    target.scrollIntoView({ block: 'nearest' });  // as a finger scrolls to it
    const box = target.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, id);
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  return undefined;
}

async function fromMenu(panel, item) {
  await tap(panel, 'PictureMenuButton');
  await poll(() => panel.evaluate(() => !document.getElementById('PictureMenu').hidden), 10, 'the menu');
  await tap(panel, item);
}

async function setting(panel, fields) {
  await panel.recordDrawing();
  for (const [field, text] of fields) await panel.typeInto(field, text);
  await panel.click('Setting');
  await panel.settled();
  return panel.picture();
}

async function started(panel) {
  const before = (await panel.digests()).length;
  await panel.click('Start');
  await poll(async () => (await panel.digests(before)).length >= 3, 60, 'the roll to show frames');
  await poll(async () => (await panel.evaluate(rollState)) === 'rolling', 10, 'the roll to run');
}

// The picture once it has held for a while.
async function held(panel) {
  await poll(async () => (await panel.evaluate(rollState)) === 'paused', 30, 'the pause');
  await panel.settled(30, 0.5);
  return panel.picture();
}

async function stopped(panel, how) {
  if (how === 'key') {
    await panel.click('Picture');
    await panel.key('s');
  } else {
    await fromMenu(panel, 'StopItem');
  }
  await poll(async () => (await panel.evaluate(rollState)) === 'none', 30, 'the roll to end');
  await panel.settled(30, 0.5);
}

for (const how of ['key', 'menu']) {
  eachEngine(test, engineNames(), `Stop by ${how} ends a roll of 10^8 frames as its end would`, async (panel) => {
    const before = await setting(panel, [...HUGE_WORLD, ['EditR0', '1000000'], ['EditR', '1']]);
    await started(panel);
    await stopped(panel, how);
    assert.ok((await panel.picture()).data.equals(before.data), 'the picture after Stop is not Setting\'s');
    assert.equal(await panel.box(), null, 'an error box after Stop');
  });

  eachEngine(test, engineNames(), `Pause by ${how} holds the frame with no timer set`, async (panel) => {
    await setting(panel, LONG_RADII);
    await started(panel);
    if (how === 'key') {
      await panel.click('Picture');
      await panel.key('k');
    } else {
      await fromMenu(panel, 'PauseItem');
    }
    const paused = await held(panel);
    assert.equal(await panel.text('PauseItemText'), 'Resume');
    await panel.evaluate(pageCountTimers);
    const frames = (await panel.digests()).length;
    await sleep(PAUSED_MS);
    assert.equal(await panel.evaluate(() => window.__timersSet), 0, 'the alarm was set while paused');
    assert.equal((await panel.digests()).length, frames, 'the picture changed while paused');
    assert.ok((await panel.picture()).data.equals(paused.data));
    // Space resumes while a roll runs.
    await panel.click('Picture');
    await panel.key('Space');
    await poll(async () => (await panel.digests()).length > frames + 2, 30, 'the roll to go on');
    assert.equal(await panel.text('PauseItemText'), 'Pause');
    assert.ok(await panel.evaluate(() => window.__timersSet) > 0, 'the rolling page sets no alarm');
    await stopped(panel, 'key');
  });

  eachEngine(test, engineNames(), `ten steps back and forward by ${how} give the same picture`, async (panel) => {
    await setting(panel, LONG_RADII);
    await panel.click('Picture');
    await panel.key('t');  // the trace, which the steps take back and give again
    await started(panel);
    await sleep(1000);
    const step = async (forward) => {
      if (how === 'key') await panel.key(forward ? 'ArrowRight' : 'ArrowLeft');
      else await fromMenu(panel, forward ? 'StepForwardItem' : 'StepBackItem');
    };
    await panel.click('Picture');
    await panel.key('k');
    const paused = await held(panel);
    for (let i = 0; i < STEPS; i++) await step(false);
    await panel.settled(30, 0.5);
    const back = await panel.picture();
    assert.ok(!back.data.equals(paused.data), 'ten steps back changed nothing');
    if (how === 'key') await panel.click('Picture');
    for (let i = 0; i < STEPS; i++) await step(true);
    await panel.settled(30, 0.5);
    assert.ok((await panel.picture()).data.equals(paused.data),
      'ten steps back and ten forward do not give the picture back');
    await stopped(panel, 'key');
  });
}
