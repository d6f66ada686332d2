// The page's screenshots for the docs: after Setting, in Chromium and in
// WebKit, written to docs/browser-ENGINE.png.
//   ROLLWHEEL_PAGE=build/web/web/rollwheel.html node scripts/browser_screenshots.mjs
// (after tests/browser/run-tests.sh has installed the test tooling)
import fs from 'node:fs';
import path from 'node:path';
import { Panel } from '../tests/browser/lib/panel.mjs';

const DOCS = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', 'docs');

for (const name of ['chromium', 'webkit']) {
  const panel = await Panel.open(name);
  try {
    await panel.recordDrawing();
    await panel.click('Setting');
    await panel.settled(30, 0.5);
    const file = path.join(DOCS, `browser-${name}.png`);
    fs.writeFileSync(file, await panel.engine.screenshot());
    console.log(`written: ${path.relative(process.cwd(), file)}`);
  } finally {
    await panel.close();
  }
}
