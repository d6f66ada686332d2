// The page's pictures on a school's screens for the docs, taken in headless
// Chromium after a traced roll: on a phone, on an iPad upright with its menu
// open, in full screen on a 1024 x 768 projector, and in the projector view
// filling the page, written to docs/page-*.png.
//   ROLLWHEEL_PAGE=build/web/web/rollwheel.html node scripts/page_screenshots.mjs
// (after tests/browser/run-tests.sh has installed the test tooling)
import fs from 'node:fs';
import path from 'node:path';
import { Panel, poll } from '../tests/browser/lib/panel.mjs';

const DOCS = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', 'docs');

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
  const panel = await Panel.open('chromium');
  try {
    await panel.device(screen);
    await tracedRoll(panel);
    await after(panel);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    fs.writeFileSync(path.join(DOCS, file), await panel.engine.screenshot());
    console.log(`written: docs/${file}`);
  } finally {
    await panel.close();
  }
}
