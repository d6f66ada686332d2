// The page in another language: chosen by ?lang=, by the browser's
// languages or from the Language menu during a roll.  Every text the page
// names an entry for is the embedded catalogue's, the description and a
// fault's box come from the module in it, lang and dir follow, nothing of
// the panel is cut or overlaps, Arabic mirrors the panel but never the
// picture, and each catalogue's plural forms are as many as the module's
// rule for it has.

import test from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { engineNames, launch, missing } from './lib/engines.mjs';
import { PAGE, Panel, poll } from './lib/panel.mjs';

const PSEUDO = 'en_XA';
// The languages shown whole: [key, written right to left].
const LANGUAGES = [['de', false], ['ar', true], ['ja', false], [PSEUDO, false]];

const pageUrl = (query = '') => pathToFileURL(PAGE).href + query;

// The catalogues the page embeds, and its languages.
function pageCatalogues() {
  return JSON.parse(document.getElementById('Catalogues').textContent);
}

// Each element's text that names an entry: [id, what, shown].
function pageNamedTexts() {
  const shown = [];
  for (const element of document.querySelectorAll('*')) {
    for (const { name, value } of [...element.attributes]) {
      if (name === 'data-text') {
        const own = [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE)
          .map((node) => node.nodeValue);
        shown.push([value, `${element.id || element.tagName} text`,
          element.querySelector('br') ? own.join('\n') : own.join('').trim()]);
      } else if (name.startsWith('data-text-')) {
        const attribute = name.slice('data-text-'.length);
        shown.push([value, `${element.id || element.tagName} ${attribute}`, element.getAttribute(attribute)]);
      }
    }
  }
  return shown;
}

// The panel's controls and caption: their boxes, and whether a text is cut.
function pagePanelBoxes() {
  const client = document.getElementById('Panel_Client');
  const box = (element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return { left, top, right, bottom };
  };
  const controls = [...client.children].filter((element) => element.id).map((element) => ({
    id: element.id, ...box(element),
    cut: element.scrollWidth > element.clientWidth + 1 && element.tagName !== 'INPUT',
  }));
  const caption = document.getElementById('Control_Panel_Caption');
  return { client: box(client), controls, captionCut: caption.scrollWidth > caption.clientWidth + 1 };
}

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5
  && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// The pairs of controls whose boxes the design overlaps (the trackbar's
// channel and the labels beside it), from the English page.
const designedOverlaps = new Map();
async function overlapsInEnglish(name) {
  if (!designedOverlaps.has(name)) {
    const english = await Panel.open(name);
    try {
      const { controls } = await english.evaluate(pagePanelBoxes);
      designedOverlaps.set(name, new Set(controls.flatMap((a) => controls
        .filter((b) => a !== b && overlap(a, b)).map((b) => `${a.id} ${b.id}`))));
    } finally {
      await english.close();
    }
  }
  return designedOverlaps.get(name);
}

function checkPanelFits({ client, controls, captionCut }, what, designedTogether) {
  assert.ok(!captionCut, `${what}: the panel's caption is cut`);
  const inside = (a) => a.left >= client.left - 0.5 && a.right <= client.right + 0.5
    && a.top >= client.top - 0.5 && a.bottom <= client.bottom + 0.5;
  for (const control of controls) {
    assert.ok(!control.cut, `${what}: ${control.id}'s text is cut`);
    assert.ok(inside(control), `${what}: ${control.id} outside the panel ${JSON.stringify(control)}`);
    for (const other of controls) {
      if (other === control || designedTogether.has(`${control.id} ${other.id}`)) continue;
      assert.ok(!overlap(control, other), `${what}: ${control.id} overlaps ${other.id}`);
    }
  }
}

// A catalogue's text as shown: its designed placeholders are filled by the
// module, so only those without any are compared whole.
const comparable = (text) => typeof text === 'string' && !/%[1-9n]/.test(text);

async function languageShown(panel) {
  return poll(() => panel.evaluate(() => document.documentElement.dataset.language), 30, 'the language shown');
}

async function checkLanguage(panel, key, rightToLeft) {
  const { languages, catalogues } = await panel.evaluate(pageCatalogues);
  const language = languages.find((offered) => offered.key === key);
  const catalogue = catalogues[key];
  const root = await panel.evaluate(() => ({ lang: document.documentElement.lang,
    dir: document.documentElement.dir, picture: getComputedStyle(document.getElementById('Image1')).direction }));
  assert.equal(root.lang, language.tag, 'the page\'s lang');
  assert.equal(root.dir, rightToLeft ? 'rtl' : '', 'the page\'s direction');
  assert.equal(root.picture, 'ltr', 'the picture stays left to right');

  let compared = 0;
  for (const [id, what, shown] of await panel.evaluate(pageNamedTexts)) {
    if (id === 'language' || !comparable(catalogue[id])) continue;
    const fieldTip = what.endsWith(' title') && catalogue['language.decimal_comma'] === 'yes'
      && /^Edit(X1|X2|Y1|R|R0) /.test(what);
    if (fieldTip) assert.ok(shown.startsWith(catalogue[id]), `${what} (${id})`);
    else assert.equal(shown, catalogue[id], `${what} (${id})`);
    compared++;
  }
  if (key === PSEUDO) assert.ok(compared > 40, `only ${compared} texts compared`);
  if (comparable(catalogue['describe.blank'])) {
    assert.equal(await panel.text('Description'), catalogue['describe.blank'], 'the description');
  }
  checkPanelFits(await panel.evaluate(pagePanelBoxes), key, await overlapsInEnglish(panel.engine.name));
  return catalogue;
}

for (const [key, rightToLeft] of LANGUAGES) {
  for (const name of engineNames()) {
    test(`?lang=${key}: the texts from its catalogue, lang and dir, nothing cut (${name})`,
      { timeout: 240000, skip: missing(name) }, async () => {
        const panel = await Panel.open(name, { url: pageUrl(`?lang=${key}`) });
        try {
          assert.equal(await languageShown(panel), key);
          await checkLanguage(panel, key, rightToLeft);
        } finally {
          await panel.close();
        }
      });
  }
}

// The panel's controls mirrored: each as far from the right as it is from
// the left in English, in the reverse order.
function mirrored(english, arabic) {
  const within = (boxes, id) => {
    const box = boxes.controls.find((control) => control.id === id);
    return { fromLeft: box.left - boxes.client.left, fromRight: boxes.client.right - box.right };
  };
  return ['Button2', 'Start_Button', 'Button1', 'EditX1', 'EditX2', 'TrackBar1_Channel']
    .map((id) => [id, within(english, id).fromLeft, within(arabic, id).fromRight]);
}

for (const name of engineNames()) {
  test(`Arabic mirrors the panel, never the picture (${name})`, { timeout: 240000, skip: missing(name) }, async () => {
    const english = await Panel.open(name);
    let englishBoxes, englishPicture;
    try {
      await english.click('Setting');
      englishPicture = await english.picture();
      englishBoxes = await english.evaluate(pagePanelBoxes);
    } finally {
      await english.close();
    }
    const arabic = await Panel.open(name, { url: pageUrl('?lang=ar') });
    try {
      await languageShown(arabic);
      await arabic.click('Setting');
      const picture = await arabic.picture();
      assert.ok(picture.data.equals(englishPicture.data), 'the Setting picture as in English, pixel for pixel');
      const { catalogues } = await arabic.evaluate(pageCatalogues);
      const untranslated = !catalogues.ar['panel.setting'];
      for (const [id, fromLeft, fromRight] of mirrored(englishBoxes, await arabic.evaluate(pagePanelBoxes))) {
        if (untranslated) assert.ok(Math.abs(fromLeft - fromRight) < 1, `${id}: ${fromLeft} from the left in English, ${fromRight} from the right`);
        else assert.ok(fromRight >= fromLeft - 1, `${id}: ${fromRight} from the right, at least the English ${fromLeft}`);
      }
      const order = await arabic.evaluate(() => ['Button2', 'Start_Button', 'Button1']
        .map((id) => document.getElementById(id).getBoundingClientRect().left));
      assert.ok(order[0] > order[1] && order[1] > order[2], `the buttons right to left: ${order}`);
    } finally {
      await arabic.close();
    }
  });
}

// A field's text and the box it gives in the pseudo-language, which writes
// a decimal comma: [typed, entry, its placeholders].
const FAULTS = [
  ['x', 'fault.not_a_number', ['x']],
  ['2,5', 'fault.decimal_comma', ['2,5', '2.5']],
];

// The box ends a message with a period where it ends in a letter, a digit
// or a bracket (error_box_text.h).
const withPeriod = (message) => (message > '' && message.at(-1) > '.' ? `${message}.` : message);

test('a fault\'s box and the description in the language (chromium)', { timeout: 240000, skip: missing('chromium') }, async () => {
  const panel = await Panel.open('chromium', { url: pageUrl(`?lang=${PSEUDO}`) });
  try {
    await languageShown(panel);
    const { catalogues } = await panel.evaluate(pageCatalogues);
    const catalogue = catalogues[PSEUDO];
    assert.equal(catalogue['language.decimal_comma'], 'yes', 'the pseudo-language writes a decimal comma');
    for (const [typed, id, fills] of FAULTS) {
      await panel.typeInto('EditR', typed);
      await panel.click('Setting');
      const box = await poll(() => panel.box(), 10, `the box for ${typed}`);
      const message = fills.reduce((text, fill, i) => text.replace(`%${i + 1}`, fill), catalogue[id]);
      assert.equal(box.message, withPeriod(message), `the box's text for ${typed}`);
      assert.deepEqual(box.buttons, [catalogue['page.ok']], 'its button');
      await panel.key('Enter');
      await poll(async () => (await panel.box()) === null, 10, 'the box to close');
    }
    await panel.typeInto('EditR', '1');
    await panel.click('Setting');
    const said = await panel.text('Description');
    const [before] = catalogue['describe.setting.inside'].split('%1');
    assert.ok(said.startsWith(before), `the description "${said}" in the language`);
    const tip = await panel.evaluate(() => document.getElementById('EditR').title);
    assert.ok(tip.includes(catalogue['field.decimal_point.tip']), `the field's tooltip tells the point: ${tip}`);
  } finally {
    await panel.close();
  }
});

// The browser's languages, the first the page offers; English otherwise.
const BROWSER_LANGUAGES = [
  [['pt-BR', 'en'], 'pt_BR'],
  [['zh-Hans-CN'], 'zh_CN'],
  [['zh-CN'], 'zh_CN'],
  [['zh-TW', 'fr-CA'], 'fr'],
  [['sv-SE', 'de-AT', 'fr'], 'de'],
  [['sv'], 'en'],
];

test('the browser\'s languages choose the first offered (chromium)', { timeout: 240000, skip: missing('chromium') }, async () => {
  const engine = await launch('chromium');
  try {
    for (const [browserLanguages, expected] of BROWSER_LANGUAGES) {
      const injected = await engine.page.evaluateOnNewDocument((tags) => {
        Object.defineProperty(navigator, 'languages', { get: () => tags });
      }, browserLanguages);
      await engine.open(pageUrl());
      await poll(() => engine.evaluate(() => document.documentElement.dataset.rollwheel === 'ready'), 60, 'the page');
      const shown = await poll(() => engine.evaluate(() => document.documentElement.dataset.language), 30, 'the language');
      assert.equal(shown, expected, `navigator.languages ${browserLanguages}`);
      await engine.page.removeScriptToEvaluateOnNewDocument(injected.identifier);
    }
    // ?lang= overrides them.
    await engine.open(pageUrl('?lang=de'));
    await poll(() => engine.evaluate(() => document.documentElement.dataset.rollwheel === 'ready'), 60, 'the page');
    assert.equal(await poll(() => engine.evaluate(() => document.documentElement.dataset.language), 30, 'the language'), 'de');
  } finally {
    await engine.close();
  }
});

test('the Language menu switches every text during a roll (chromium)', { timeout: 240000, skip: missing('chromium') }, async () => {
  const panel = await Panel.open('chromium');
  try {
    const { languages, catalogues } = await panel.evaluate(pageCatalogues);
    const listed = await panel.evaluate(() => [...document.querySelectorAll('#LanguageMenu button')]
      .map((item) => [item.dataset.language, item.textContent, item.lang]));
    assert.deepEqual(listed, languages.filter((language) => !language.hidden)
      .map((language) => [language.key, language.name, language.tag]), 'the languages by their own names');
    const german = catalogues.de;
    await panel.speed(10);
    await panel.click('Setting');
    await panel.evaluate(() => {
      window.__rolling = false;
      document.addEventListener('rollwheel-frame', () => { window.__rolling = true; }, { once: true });
    });
    await panel.click('Start');
    await poll(() => panel.evaluate(() => window.__rolling), 30, 'the roll');
    await panel.fromMenu('LanguageItem');
    await panel.evaluate(() => document.querySelector('#LanguageMenu [data-language="de"]').click());
    assert.equal(await languageShown(panel), 'de');
    assert.equal(await panel.text('Setting'), german['panel.setting'], 'the panel at once');
    checkPanelFits(await panel.evaluate(pagePanelBoxes), 'de during the roll', await overlapsInEnglish('chromium'));
    const ended = await panel.evaluate(() => new Promise((resolve) => document.addEventListener(
      'rollwheel-roll-ended', (event) => resolve({ frames: event.detail.frames,
        said: document.getElementById('PictureDescription').textContent }), { once: true })));
    const rolled = german['describe.rolled'][ended.frames === 1 ? 0 : 1].replace('%n', String(ended.frames));
    assert.ok(ended.said.startsWith(rolled), `the end of the roll said in German: ${ended.said}`);
    // Back to English: the page as built.
    await panel.fromMenu('LanguageItem');
    await panel.evaluate(() => document.querySelector('#LanguageMenu [data-language="en"]').click());
    assert.equal(await poll(async () => (await panel.evaluate(() => document.documentElement.dataset.language)) === 'en', 30, 'English'), true);
    assert.equal(await panel.evaluate(() => document.documentElement.hasAttribute('dir')), false);
    assert.deepEqual(await panel.evaluate(() => [document.getElementById('Panel_Client'),
      ...document.getElementById('Panel_Client').children].map((element) => element.style.cssText).filter(Boolean)), [],
      'the panel at its designed places and size again');
  } finally {
    await panel.close();
  }
});

// The language chosen from the menu, or by ?lang= for one it does not
// list; the plural forms the module's rule has for it.
async function pluralFormsOf(panel, language) {
  if (language.hidden) {
    const alone = await Panel.open('chromium', { url: pageUrl(`?lang=${language.key}`) });
    try {
      await languageShown(alone);
      return Number(await alone.evaluate(() => document.documentElement.dataset.pluralForms));
    } finally {
      await alone.close();
    }
  }
  await panel.fromMenu('LanguageItem');
  await panel.evaluate((key) => document.querySelector(`#LanguageMenu [data-language="${key}"]`).click(), language.key);
  await poll(async () => (await languageShown(panel)) === language.key, 30, `${language.key} shown`);
  return Number(await panel.evaluate(() => document.documentElement.dataset.pluralForms));
}

test('each catalogue has as many plural forms as the module\'s rule for it (chromium)', { timeout: 400000, skip: missing('chromium') }, async () => {
  const panel = await Panel.open('chromium');
  try {
    const { languages, catalogues } = await panel.evaluate(pageCatalogues);
    assert.ok(languages.length >= 17, 'English and the sixteen languages at least');
    for (const language of languages.filter((offered) => offered.key !== 'en')) {
      const forms = await pluralFormsOf(panel, language);
      assert.equal(forms, language.pluralForms, `${language.key}: the rule's forms against the file's`);
      for (const [id, translated] of Object.entries(catalogues[language.key]).filter(([, text]) => Array.isArray(text)))
        assert.equal(translated.length, forms, `${language.key} ${id}`);
    }
  } finally {
    await panel.close();
  }
});

test('the Language menu by its key, walked with the arrows (chromium)', { timeout: 240000, skip: missing('chromium') }, async () => {
  const panel = await Panel.open('chromium');
  try {
    const { languages } = await panel.evaluate(pageCatalogues);
    const [, second] = languages.filter((language) => !language.hidden);
    await panel.click('Picture');
    await panel.key('l');
    const opened = await panel.evaluate(() => ({ hidden: document.getElementById('LanguageMenu').hidden,
      focused: document.activeElement.dataset.language }));
    assert.deepEqual(opened, { hidden: false, focused: 'en' }, 'the menu open on the language shown');
    await panel.key('ArrowDown');
    await panel.key('Enter');
    assert.equal(await poll(async () => (await languageShown(panel)) === second.key && second.key, 30, 'the language'),
      second.key);
    assert.equal(await panel.focused(), 'Image1', 'the focus back on the picture');
    await panel.key('l');
    await panel.key('Escape');
    assert.equal(await panel.evaluate(() => document.getElementById('LanguageMenu').hidden), true, 'Esc closes it');
  } finally {
    await panel.close();
  }
});
