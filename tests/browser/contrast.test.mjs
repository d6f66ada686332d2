// The windows' and boxes' captions readable: their text against every
// colour of their background's gradient at least 4.5 : 1 (WCAG 1.4.3), as
// the browser computes the styles.

import test from 'node:test';
import assert from 'node:assert/strict';
import { engineNames } from './lib/engines.mjs';
import { eachEngine } from './lib/panel.mjs';

const LEAST_CONTRAST = 4.5;

// Each caption's text colour and the colours of its background (the
// gradient's stops, or its plain colour), as computed.
function pageCaptions() {
  const colours = (text) => [...text.matchAll(/rgba?\([^)]*\)/g)].map((match) => match[0]);
  return [...document.querySelectorAll('.caption')].map((caption) => {
    const style = getComputedStyle(caption);
    const stops = colours(style.backgroundImage);
    return { id: caption.id, text: style.color,
      background: stops.length ? stops : [style.backgroundColor] };
  });
}

// sRGB's relative luminance of "rgb(r, g, b)".
function luminance(css) {
  const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map(Number).map((channel) => {
    const c = channel / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The formula itself, on pairs whose ratios are known.
test('the contrast of known pairs', () => {
  for (const [a, b, ratio] of [['rgb(255, 255, 255)', 'rgb(0, 0, 0)', 21],
    ['rgb(255, 255, 255)', 'rgb(255, 255, 255)', 1], ['rgb(255, 255, 255)', 'rgb(118, 118, 118)', 4.54]])
    assert.ok(Math.abs(contrast(a, b) - ratio) < 0.01, `${a} on ${b}: ${contrast(a, b)}`);
});

eachEngine(test, engineNames(), 'every caption\'s text at least 4.5 : 1 against its background', async (panel) => {
  const captions = await panel.evaluate(pageCaptions);
  assert.ok(captions.length >= 4, 'the panel\'s, the drawing window\'s and the boxes\' captions');
  for (const { id, text, background } of captions)
    for (const colour of background)
      assert.ok(contrast(text, colour) >= LEAST_CONTRAST,
        `${id}: ${text} on ${colour} is ${contrast(text, colour).toFixed(2)} : 1`);
});
