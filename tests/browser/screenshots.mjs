// The page's pictures for docs/, taken in headless Chromium after a traced
// roll: on a phone, on an iPad upright with its menu open, in full screen on
// a 1024 x 768 projector, and in the projector view filling the page.
//   node tests/browser/screenshots.mjs PAGE_HTML FOLDER
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Panel, poll } from './lib/panel.mjs';

const [page, folder] = process.argv.slice(2);
if (!page || !folder) {
  console.error('usage: node tests/browser/screenshots.mjs PAGE_HTML FOLDER');
  process.exit(2);
}

// [file, screen, what is done after the roll].
const SHOTS = [
  ['page-phone.png', { width: 390, height: 844, touch: true }, async () => {}],
  ['page-ipad-portrait.png', { width: 768, height: 1024, touch: true },
    (panel) => panel.tap('PictureMenuButton')],
  ['page-projector-fullscreen.png', { width: 1024, height: 768 },
    (panel) => panel.key('F11')],
  ['page-projector-view.png', { width: 1024, height: 768 }, async (panel) => {
    await panel.key('p');
    await panel.fromMenu('LargerItem');
  }],
];

async function tracedRoll(panel) {
  await panel.click('Setting');
  await panel.click('Image1');
  await panel.key('t');
  await panel.evaluate(() => {
    window.__ended = false;
    document.addEventListener('rollwheel-roll-ended', () => { window.__ended = true; });
  });
  await panel.click('Start');
  await poll(() => panel.evaluate(() => window.__ended), 120, 'the roll\'s end');
  await panel.click('Image1');
}

for (const [file, screen, after] of SHOTS) {
  const panel = await Panel.open('chromium', { url: pathToFileURL(path.resolve(page)).href });
  try {
    await panel.device(screen);
    await tracedRoll(panel);
    await after(panel);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    fs.writeFileSync(path.join(folder, file), await panel.engine.screenshot());
  } finally {
    await panel.close();
  }
}
