// The drawing window's picture on the canvas: the module hands over only the
// area that changed, and the canvas is sized in device pixels so that each
// picture pixel is a whole block of them, also on high-density screens, in
// the larger view and in full screen.
import { tell } from "./hooks.js";
import { value } from "./user_texts.js";

const window2d = document.getElementById("Draw2D");
const canvas = document.getElementById("Image1");
// Desynchronized: a change reaches the screen without a new frame of the
// whole page (in Chromium a third of the browser's CPU a frame less).
const context = canvas.getContext("2d", { alpha: false, desynchronized: true });
// White, as the module's start-up picture, while the module is on its way
// (an opaque canvas starts black).
context.fillStyle = "#fff";
context.fillRect(0, 0, canvas.width, canvas.height);
const kLargestViewScale = value("view_scale.largest");
let viewScale = 1;  // picture pixels as blocks of 1 to kLargestViewScale device-pixel blocks

// rgba views the module's memory, valid during the call: putImageData copies.
export function showPixels(left, top, width, height, rgba) {
  context.putImageData(new ImageData(rgba, width, height), left, top);
  tell("rollwheel-painted", { left, top, right: left + width, bottom: top + height });
}

// Device pixels per picture pixel at scale 1: whole, at least 1.
function blockSize() {
  return Math.max(1, Math.floor(window.devicePixelRatio || 1));
}

// The largest scale at which the picture fits in the given CSS size.
function largestFitting(width, height) {
  const ratio = window.devicePixelRatio || 1;
  let scale = kLargestViewScale;
  while (scale > 1 && (canvas.width * blockSize() * scale / ratio > width
                       || canvas.height * blockSize() * scale / ratio > height))
    --scale;
  return scale;
}

function fullScreen() {
  return document.fullscreenElement === window2d || document.webkitFullscreenElement === window2d;
}

function layOut() {
  const ratio = window.devicePixelRatio || 1;
  const scale = fullScreen() ? largestFitting(screen.width, screen.height) : viewScale;
  canvas.style.width = canvas.width * blockSize() * scale / ratio + "px";
  canvas.style.height = canvas.height * blockSize() * scale / ratio + "px";
}

// The CSS width the picture can take in the page: the page's width less
// its padding and the drawing window's frame.
function widthForPicture() {
  const program = getComputedStyle(document.getElementById("Program"));
  const frame = window2d.getBoundingClientRect().width - canvas.getBoundingClientRect().width;
  return document.documentElement.clientWidth - parseFloat(program.paddingLeft)
         - parseFloat(program.paddingRight) - frame;
}

// The view's scale, one step larger (1) or smaller (-1), up to what fits
// in the page's width.
export function stepViewScale(step) {
  const largest = largestFitting(widthForPicture(), Infinity);
  setViewScale(Math.min(largest, Math.max(1, viewScale + step)));
}

export function setViewScale(scale) {
  viewScale = scale;
  layOut();
}

export function setFullScreen(on) {
  if (on === fullScreen())
    return;
  if (on) {
    const request = window2d.requestFullscreen || window2d.webkitRequestFullscreen;
    if (request)
      Promise.resolve(request.call(window2d)).catch(() => {});
  } else {
    const exit = document.exitFullscreen || document.webkitExitFullscreen;
    if (exit)
      Promise.resolve(exit.call(document)).catch(() => {});
  }
}

export function fullScreenPossible() {
  return Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
}

export function isFullScreen() {
  return fullScreen();
}

export function pictureBlob() {
  return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
}

// The density changes with the browser's zoom and between screens.
function followDensity() {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  query.addEventListener("change", () => {
    layOut();
    followDensity();
  }, { once: true });
}

document.addEventListener("fullscreenchange", layOut);
document.addEventListener("webkitfullscreenchange", layOut);
followDensity();
layOut();
