// The page as a user meets it: its controls by their ids (the page's
// DOM contract), typing, clicking, the error box, and the picture read
// from the canvas.  Works on any engine of engines.mjs.

import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import pngjs from 'pngjs';
import { cannot, launch, missing } from './engines.mjs';
import { digest } from './pictures.mjs';

const HERE = path.dirname(new URL(import.meta.url).pathname);
export const PAGE = path.resolve(process.env.ROLLWHEEL_PAGE
  ?? path.join(HERE, '..', 'fixtures', 'stand-in.html'));

// The page's DOM ids (web/, as its contract gives them): the controls
// are named as on the desktop.
export const IDS = {
  Setting: 'Button2', Start: 'Start_Button', Exit: 'Button1',
  EditX1: 'EditX1', EditX2: 'EditX2', EditY1: 'EditY1', EditY2: 'EditY2',
  EditR0: 'EditR0', EditR: 'EditR', TrackBar1: 'TrackBar1', Direction: 'StaticText3',
  Picture: 'Image1', ErrorBox: 'ErrorBox', Description: 'PictureDescription', Ended: 'Ended',
};

// Seconds a change the page makes at once may take to show on a busy
// machine; polls return as soon as it shows.
export const SHOWN_WITHIN = 60;

export async function poll(check, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(50);
  }
}

// The page's side of the picture: a record of what each paint left on the
// canvas (the page's rollwheel-painted event, sent after every
// putImageData): the digest of the whole picture, a new entry only when it
// changed.
function pageInstallRecorder(canvasId, digestSource) {
  const canvas = document.getElementById(canvasId);
  const context = canvas.getContext('2d');
  const pictureDigest = (0, eval)(`(${digestSource})`);
  const record = { digests: [] };
  window.__rollwheelRecord = record;
  const note = () => {
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const value = pictureDigest(data, 4);
    if (record.digests[record.digests.length - 1] !== value) record.digests.push(value);
  };
  document.addEventListener('rollwheel-painted', note);
  note();
}

function pageDigests(from) {
  return window.__rollwheelRecord.digests.slice(from);
}

function pagePicture(canvasId) {
  const canvas = document.getElementById(canvasId);
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let text = '';
  for (let i = 0; i < data.length; i += 4) {
    text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
  }
  return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
}

// An element's box and the viewport's size without its scrollbars (CSS
// pixels), and the density.
function pageBoxOf(id) {
  const box = document.getElementById(id).getBoundingClientRect();
  const { clientWidth, clientHeight } = document.documentElement;
  return { left: box.left, top: box.top, width: box.width, height: box.height,
    viewWidth: clientWidth, viewHeight: clientHeight, ratio: window.devicePixelRatio };
}

// The page is ready once its module runs (rollwheel-ready).
function pageReady() {
  return document.documentElement.dataset.rollwheel === 'ready';
}

function pageBox(boxId) {
  const box = document.getElementById(boxId);
  if (!box || !box.open) return null;
  return {
    title: document.getElementById(`${boxId}Title`).textContent,
    message: document.getElementById(`${boxId}Text`).textContent,
    buttons: Array.from(box.querySelectorAll('button')).map((button) => button.textContent.trim()),
    focused: box.contains(document.activeElement),
  };
}

export class Panel {
  constructor(engine) {
    this.engine = engine;
  }

  static async open(engineName, { offline = false, url = pathToFileURL(PAGE).href } = {}) {
    const engine = await launch(engineName, { offline });
    try {
      await engine.open(url);
      const panel = new Panel(engine);
      await poll(() => engine.evaluate(pageReady), 60, 'the page to be ready');
      return panel;
    } catch (error) {
      await engine.close();
      throw error;
    }
  }

  close() {
    return this.engine.close();
  }

  // The page on a device's screen (engines.mjs), ready again.
  async device(screen) {
    await this.engine.device(screen);
    await poll(() => this.engine.evaluate(pageReady), 60, 'the page to be ready');
  }

  // A finger's tap on a control, where the engine has touch.
  tap(control) {
    return this.engine.tap(IDS[control] ?? control);
  }

  evaluate(fn, ...args) {
    return this.engine.evaluate(fn, ...args);
  }

  click(control) {
    return this.engine.click(IDS[control] ?? control);
  }

  // An item of the picture's menu, opened from its button.
  async fromMenu(item) {
    await this.click('PictureMenuButton');
    await this.click(item);
  }

  key(key, modifiers = []) {
    return this.engine.press(key, modifiers);
  }

  async keys(...keys) {
    for (const key of keys) await this.engine.press(key);
  }

  // Clicks a field, selects all its text and types text, as a user does.
  async typeInto(field, text) {
    await this.click(field);
    await this.evaluate((id) => document.getElementById(id).select(), IDS[field]);
    if (text) await this.engine.type(text);
    else await this.engine.press('Backspace');
  }

  async typeHere(text) {
    await this.evaluate(() => document.activeElement.select && document.activeElement.select());
    await this.engine.type(text);
  }

  focused() {
    return this.evaluate(() => document.activeElement && document.activeElement.id);
  }

  value(control) {
    return this.evaluate((id) => document.getElementById(id).value, IDS[control] ?? control);
  }

  text(control) {
    return this.evaluate((id) => document.getElementById(id).textContent.trim(),
      IDS[control] ?? control);
  }

  // The error box as shown (title, message, buttons), or null.
  box() {
    return this.evaluate(pageBox, IDS.ErrorBox);
  }

  async picture() {
    const { width, height, rgb } = await this.evaluate(pagePicture, IDS.Picture);
    return { width, height, data: Buffer.from(rgb, 'base64') };
  }

  // What the screen shows of the picture: the canvas's box in device
  // pixels and the viewport's screenshot (RGBA) that holds it, its
  // scrollbars left out.
  async shownPicture() {
    const box = await this.evaluate(pageBoxOf, IDS.Picture);
    const screen = pngjs.PNG.sync.read(await this.engine.screenshot());
    const device = (css) => Math.round(css * box.ratio);
    return {
      left: device(box.left), top: device(box.top), width: device(box.width), height: device(box.height),
      screen: {
        width: screen.width, height: screen.height, data: screen.data,
        shownWidth: Math.min(screen.width, device(box.viewWidth)),
        shownHeight: Math.min(screen.height, device(box.viewHeight)),
      },
    };
  }

  recordDrawing() {
    return this.evaluate(pageInstallRecorder, IDS.Picture, digest.toString());
  }

  digests(from = 0) {
    return this.evaluate(pageDigests, from);
  }

  // Waits until the picture has not changed for a while (no frame in
  // flight), then returns the digests recorded.
  async settled(seconds = 60, quiet = 1.0) {
    let last = -1;
    let since = Date.now();
    return poll(async () => {
      const digests = await this.digests();
      if (digests.length !== last) {
        last = digests.length;
        since = Date.now();
        return false;
      }
      return Date.now() - since > quiet * 1000 && digests;
    }, seconds, 'the picture to settle');
  }

  // Moves the trackbar to position (1 fastest at the top, 10 slowest)
  // with its keys: Home, then Down.
  async speed(position) {
    await this.click('TrackBar1');
    await this.key('Home');
    for (let i = 1; i < position; i++) await this.key('ArrowDown');
    await poll(async () => Number(await this.value('TrackBar1')) === position, 10,
      `the trackbar at ${position}`);
  }
}

// A test per engine: runs body(panel) on a fresh page of each engine that
// is installed, and skips one that is not or that cannot be driven to do
// what options.needs names (engines.mjs).
export function eachEngine(test, names, title, body, options = {}) {
  for (const name of names) {
    const skip = missing(name) || cannot(name, options.needs);
    test(`${title} (${name})`, { timeout: options.timeout ?? 240000, skip }, async (t) => {
      const panel = await Panel.open(name, options);
      try {
        await body(panel, t, name);
      } finally {
        await panel.close();
      }
    });
  }
}
