// The drawing window's picture on the canvas: the module hands over only the
// area that changed, and the canvas is sized in device pixels so that each
// picture pixel is a whole block of them, also on high-density screens, in
// the larger view and in full screen where a whole scale fits.  Where none
// does (a full screen's side, a page narrower than the picture) and in the
// projector view it is drawn smooth from its figures (smooth_view.js).
import { post } from "./event_queue.js";
import { tell } from "./hooks.js";
import { showSmooth } from "./smooth_view.js";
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

// image views the module's memory, valid during the call: putImageData copies.
export function showPixels(left, top, image) {
  context.putImageData(image, left, top);
  tell("rollwheel-painted", { left, top, right: left + image.width, bottom: top + image.height });
}

// Device pixels per picture pixel at scale 1: whole, at least 1.
function blockSize() {
  return Math.max(1, Math.floor(window.devicePixelRatio || 1));
}

function fullScreen() {
  return document.fullscreenElement === window2d || document.webkitFullscreenElement === window2d;
}

let projector = false;  // the projector view: drawn smooth from the figures
let filling = false;    // the projector view's step beyond the whole blocks
let toldSide = 0;       // the smooth side the module was last told of

// The picture's CSS side at a whole scale.
function wholeSide(scale) {
  return canvas.width * blockSize() * scale / (window.devicePixelRatio || 1);
}

// The page scrolls neither across nor down.
function pageFits() {
  const { scrollWidth, clientWidth, scrollHeight, clientHeight } = document.documentElement;
  return scrollWidth <= clientWidth && scrollHeight <= clientHeight;
}

// The CSS room the picture has in the page as it is laid out: the page's
// width and height less what else they hold.
function roomForPicture() {
  const page = document.getElementById("Program").getBoundingClientRect();
  const shown = canvas.getBoundingClientRect();
  return {
    width: widthForPicture(),
    height: document.documentElement.clientHeight - (page.height - shown.height),
  };
}

// The full screen's side: the screen's shorter one, in whole blocks where a
// whole scale fills it exactly, else drawn smooth.
function fullScreenView() {
  const ratio = window.devicePixelRatio || 1;
  const side = Math.min(window.innerWidth, window.innerHeight);
  const scale = Math.round(side / wholeSide(1));
  const exact = !projector && scale >= 1 && scale <= kLargestViewScale
                && Math.round(wholeSide(scale) * ratio) === Math.round(side * ratio);
  return exact ? { side: wholeSide(scale), smooth: false } : { side, smooth: true };
}

// In the page: the view's scale, or the room it leaves when filling; drawn
// smooth in the projector view and where the page is narrower than the
// picture.
function pageView() {
  const room = roomForPicture();
  if (filling)
    return { side: Math.floor(Math.min(room.width, room.height)), smooth: true };
  const side = wholeSide(viewScale);
  if (side > room.width)
    return { side: Math.floor(room.width), smooth: true };
  return { side, smooth: projector };
}

function showView({ side, smooth }) {
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = side + "px";
  canvas.style.height = side * canvas.height / canvas.width + "px";
  showSmooth(smooth ? Math.round(side * ratio) : 0);
  const told = smooth ? Math.floor(side) : 0;
  if (told !== toldSide) {
    toldSide = told;
    post("SmoothSideChanged", told);
  }
}

let laidOutIn = [0, 0];  // the viewport's size the layout was made for

function layOut() {
  const { clientWidth, clientHeight } = document.documentElement;
  laidOutIn = [clientWidth, clientHeight];
  if (fullScreen()) {
    showView(fullScreenView());
    return;
  }
  showView(pageView());
  // Larger than the page holds (a smaller window now): one step back at a
  // time, down to the designed size.
  while (!pageFits() && (filling || viewScale > 1)) {
    if (filling)
      filling = false;
    else
      --viewScale;
    showView(pageView());
  }
}

// The CSS width the picture can take in the page: the page's width less
// its padding and the drawing window's frame.
function widthForPicture() {
  const program = getComputedStyle(document.getElementById("Program"));
  const frame = window2d.getBoundingClientRect().width - canvas.getBoundingClientRect().width;
  return document.documentElement.clientWidth - parseFloat(program.paddingLeft)
         - parseFloat(program.paddingRight) - frame;
}

// The side a view would take fits in the room the page leaves.
function fitsInPage(side) {
  const room = roomForPicture();
  return side <= room.width && side <= room.height;
}

// The view's scale, one step larger (1) or smaller (-1), never larger than
// the page holds without scrolling; in the projector view one step beyond
// the whole blocks fills the room.
export function stepViewScale(step) {
  if (fullScreen())
    return;
  if (step < 0 && filling)
    filling = false;
  else if (step < 0)
    viewScale = Math.max(1, viewScale - 1);
  else if (!filling && viewScale < kLargestViewScale && fitsInPage(wholeSide(viewScale + 1)))
    ++viewScale;
  else if (!filling && projector) {
    const room = roomForPicture();
    filling = Math.min(room.width, room.height) > wholeSide(viewScale);
  }
  layOut();
}

export function setViewScale(scale) {
  viewScale = scale;
  filling = false;
  layOut();
}

export function setProjectorView(on) {
  projector = on;
  filling = false;
  post("ProjectorViewChanged", on ? 1 : 0);
  layOut();
}

export function isProjectorView() {
  return projector;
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
window.addEventListener("resize", layOut);
// A scrollbar that comes or goes changes the room as well, with no resize.
new ResizeObserver(() => {
  const { clientWidth, clientHeight } = document.documentElement;
  if (clientWidth !== laidOutIn[0] || clientHeight !== laidOutIn[1])
    layOut();
}).observe(document.documentElement);
followDensity();
layOut();
