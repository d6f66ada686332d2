// The three browser engines behind one small interface: open a page, run a
// function in it, press keys, click, take a screenshot (PNG), resize, set
// the density where the driver can.  Chromium and
// Firefox through puppeteer-core (DevTools protocol and WebDriver BiDi),
// WebKit through selenium-webdriver and Debian's WebKitWebDriver under Xvfb.
// Every browser gets a fresh profile.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import http from 'node:http';
import net from 'node:net';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';

export const VIEWPORT = { width: 1024, height: 768 };

const CHROMIUM = '/usr/bin/chromium';
const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// What each engine's browser is and how to reach it: a missing one is
// skipped by the tests with the reason.
export const ENGINES = {
  chromium: { needs: [CHROMIUM] },
  webkit: { needs: [WEBKIT_DRIVER, MINIBROWSER, '/usr/bin/Xvfb'] },
  firefox: { needs: [FIREFOX] },
};

export function engineNames() {
  const asked = process.env.ROLLWHEEL_ENGINES;
  return asked ? asked.split(',') : Object.keys(ENGINES);
}

// What an engine cannot be driven to do here, with the reason; a test that
// needs it is skipped on that engine.
const CANNOT = {
  firefox: {
    focus: 'Firefox driven here never has the window focus, so its page gets no focus '
      + 'events (document.hasFocus() stays false, with focusmanager.testmode too): '
      + 'leaving a field and a box taking Return cannot be seen',
    serviceWorker: 'Firefox driven here through WebDriver BiDi installs no service worker '
      + '(none was active within 60 s)',
    touch: 'puppeteer drives Firefox without touch emulation',
  },
  webkit: {
    density: 'WebKitWebDriver cannot set the density of the screen',
    touch: 'WebKitGTK here takes mouse and keys only: no touch events, no coarse pointer',
    narrow: 'MiniBrowser\'s window is never narrower than its toolbar, 447 px',
  },
};

// The narrowest viewport MiniBrowser's window gives (CANNOT.webkit.narrow).
const WEBKIT_NARROWEST = 447;

export function cannot(name, what) {
  return (what && CANNOT[name]?.[what]) || false;
}

export function missing(name) {
  const absent = ENGINES[name].needs.filter((file) => !fs.existsSync(file));
  return absent.length ? `not installed: ${absent.join(', ')}` : false;
}

// Key names as puppeteer spells them; WebDriver's from selenium's Key.
const WEBDRIVER_KEYS = {
  Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE, Escape: Key.ESCAPE,
  ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  Home: Key.HOME, End: Key.END, Shift: Key.SHIFT, Alt: Key.ALT, Control: Key.CONTROL,
  Backspace: Key.BACK_SPACE, F1: Key.F1, F11: Key.F11,
};
const PUPPETEER_KEYS = { Space: ' ' };

class PuppeteerEngine {
  constructor(name, browser, page) {
    this.name = name;
    this.browser = browser;
    this.page = page;
    this.requests = null;
    page.on('request', (request) => this.requests?.push(request.url()));
  }

  static async launch(name, { offline }) {
    const args = [];
    if (name === 'chromium') {
      // Debian's Chromium refuses to run as root with its sandbox.
      if (process.getuid() === 0) args.push('--no-sandbox');
      args.push('--force-device-scale-factor=1');
    }
    const browser = await puppeteer.launch({
      browser: name === 'chromium' ? 'chrome' : 'firefox',
      executablePath: name === 'chromium' ? CHROMIUM : FIREFOX,
      headless: true,
      args,
      defaultViewport: { ...VIEWPORT, deviceScaleFactor: 1 },
    });
    const [page] = await browser.pages();
    const engine = new PuppeteerEngine(name, browser, page ?? await browser.newPage());
    if (offline) await engine.refuseNetwork();
    return engine;
  }

  async open(url) {
    await this.page.goto(url, { waitUntil: 'load' });
  }

  // Every request of the page is let through only when it stays on this
  // machine's files; any other is refused (and stays in this.requests).
  async refuseNetwork() {
    this.requests = [];
    await this.page.setRequestInterception(true);
    this.page.on('request', (request) => {
      if (/^(file|data|blob|about):/.test(request.url())) request.continue();
      else request.abort();
    });
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async press(key, modifiers = []) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(PUPPETEER_KEYS[key] ?? key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async click(id) {
    await this.page.click(`#${id}`);
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }

  // The viewport's size in CSS pixels.
  async resize(width, height) {
    await this.page.setViewport({ ...this.page.viewport(), width, height });
  }

  // Device pixels per CSS pixel, as on a high-density screen.
  async setDensity(ratio) {
    await this.page.setViewport({ ...this.page.viewport(), deviceScaleFactor: ratio });
  }

  async cdp() {
    return this.name === 'chromium' ? this.page.createCDPSession() : null;
  }

  // A device's screen: the viewport's size in CSS pixels and, with touch, a
  // phone's or tablet's touch screen (a coarse pointer, no hover; the page
  // is loaded again).
  async device({ width, height, touch = false }) {
    await this.page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: touch,
      isMobile: touch });
  }

  async tap(id) {
    await this.page.tap(`#${id}`);
  }

  async close() {
    await this.browser.close();
  }
}

// A free TCP port on the loopback interface.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitFor(check, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// An Xvfb of its own, room for a 1920 x 1080 viewport and the window's
// toolbar: -displayfd writes the display's number once it
// accepts clients.
async function startXvfb() {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'rollwheel-xvfb-')), 'display');
  const fd = fs.openSync(file, 'w');
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp',
    '-noreset'], { stdio: ['ignore', 'ignore', 'ignore', fd] });
  fs.closeSync(fd);
  const display = await waitFor(() => fs.readFileSync(file, 'utf8').trim(), 30, 'Xvfb');
  return { xvfb, display: `:${display}` };
}

// WebKit's network off: its only way out is a proxy on the loopback
// interface that answers every request with a refusal and lists it (file:
// addresses do not go through it).
async function refusingProxy() {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    response.writeHead(502).end();
  });
  server.on('connect', (request, socket) => {
    requests.push(`https://${request.url}`);
    socket.destroy();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, requests, address: `http://127.0.0.1:${server.address().port}` };
}

const SCRIPT_ATTEMPTS = 3;
const LOST_RESULT = /Could not parse script result/;

class WebDriverEngine {
  constructor(name, driver, processes, proxy) {
    this.name = name;
    this.driver = driver;
    this.processes = processes;
    this.proxy = proxy;
    this.requests = proxy ? proxy.requests : null;
  }

  static async launch(name, { offline }) {
    const { xvfb, display } = await startXvfb();
    const proxy = offline ? await refusingProxy() : null;
    const port = await freePort();
    const driverProcess = spawn(WEBKIT_DRIVER, [`--port=${port}`], {
      stdio: 'ignore', env: { ...process.env, DISPLAY: display },
    });
    const processes = [driverProcess, xvfb];
    try {
      const server = `http://127.0.0.1:${port}`;
      await waitFor(() => fetch(`${server}/status`).then((r) => r.ok, () => false), 30,
        'WebKitWebDriver');
      const driver = await new Builder().usingServer(server).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: MINIBROWSER,
          args: ['--automation', ...(proxy ? [`--proxy=${proxy.address}`] : [])],
        },
      }).build();
      await driver.manage().window().setRect({ x: 0, y: 0, ...VIEWPORT });
      const engine = new WebDriverEngine(name, driver, processes, proxy);
      return engine;
    } catch (error) {
      processes.forEach((child) => child.kill());
      proxy?.server.close();
      throw error;
    }
  }

  async open(url) {
    await this.driver.get(url);
  }

  // A script whose answer WebKitWebDriver lost is run again: now and then,
  // on a busy machine, the script runs but the driver reports "Could not
  // parse script result".  The tests' scripts read the page or do what may
  // be done twice; a click sent this way that lands twice shows in its test.
  async evaluate(fn, ...args) {
    for (let attempt = 1; ; attempt++) {
      try {
        return await this.runScript(fn, ...args);
      } catch (error) {
        if (attempt >= SCRIPT_ATTEMPTS || !LOST_RESULT.test(error.message)) throw error;
      }
    }
  }

  runScript(fn, ...args) {
    return this.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
         .then(done, (error) => done({ __error: String(error && error.stack || error) }));`,
      ...args,
    ).then((value) => {
      if (value && value.__error) throw new Error(value.__error);
      return value;
    });
  }

  async press(key, modifiers = []) {
    let actions = this.driver.actions();
    for (const modifier of modifiers) actions = actions.keyDown(WEBDRIVER_KEYS[modifier]);
    const sent = WEBDRIVER_KEYS[key] ?? key;
    actions = actions.keyDown(sent).keyUp(sent);
    for (const modifier of modifiers.reverse()) actions = actions.keyUp(WEBDRIVER_KEYS[modifier]);
    await actions.perform();
  }

  async type(text) {
    await this.driver.actions().sendKeys(text).perform();
  }

  async click(id) {
    const element = await this.driver.findElement({ id });
    await this.driver.actions().move({ origin: element }).press().release().perform();
  }

  async screenshot() {
    return Buffer.from(await this.driver.takeScreenshot(), 'base64');
  }

  // The browser window's size (its viewport is smaller by the toolbar).
  async resize(width, height) {
    await this.driver.manage().window().setRect({ x: 0, y: 0, width, height });
  }

  async cdp() {
    return null;
  }

  // The viewport itself of that size: the window larger by its toolbar.
  async device({ width, height, touch = false }) {
    if (touch) throw new Error(CANNOT.webkit.touch);
    if (width < WEBKIT_NARROWEST) throw new Error(CANNOT.webkit.narrow);
    // The toolbar's room read with the viewport at one moment, the window
    // asked again whenever that gives another size: a resize lands late on
    // a busy machine.
    let asked = null;
    await waitFor(async () => {
      const [innerWidth, innerHeight, outerWidth, outerHeight] = await this.evaluate(
        () => [window.innerWidth, window.innerHeight, window.outerWidth, window.outerHeight]);
      if (innerWidth === width && innerHeight === height) return true;
      const wanted = [width + outerWidth - innerWidth, height + outerHeight - innerHeight];
      if (!asked || wanted[0] !== asked[0] || wanted[1] !== asked[1]) {
        asked = wanted;
        await this.resize(...wanted);
      }
      return false;
    }, 60, `a ${width} x ${height} viewport`);
  }

  async close() {
    try {
      await this.driver.quit();
    } finally {
      this.processes.forEach((child) => child.kill());
      this.proxy?.server.close();
    }
  }
}

// A browser of that engine; with offline, no request of its pages leaves
// the machine, and engine.requests lists each one that tried.
export function launch(name, { offline = false } = {}) {
  return (name === 'webkit' ? WebDriverEngine : PuppeteerEngine).launch(name, { offline });
}
