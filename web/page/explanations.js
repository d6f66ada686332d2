// What explains the motion, drawn over the picture on a canvas of its own
// and never into the picture: the angles' figure and readout, and the legend
// of the curves in colours, as the module tells them (explanations_json.h).
// The saved and copied PNG is the picture with them over it.
import * as picture from "./picture.js";
import { tell } from "./hooks.js";

const image = document.getElementById("Image1");
const layer = document.getElementById("Explanations");
const context = layer.getContext("2d");
let state = null;  // as the module last told it
// The labels' white ground, through which the picture shows a little.
const GROUND_OPACITY = 0.84;
const GROUND = `rgba(255, 255, 255, ${GROUND_OPACITY})`;

function anythingToDraw() {
  return Boolean(state && (state.angles || state.legend.length));
}

// A position before rounding lands on its pixel's centre, as the trace's.
const onPixel = ([x, y]) => [x + 0.5, y + 0.5];

function label(ctx, layout, x, top, width, height, baselineY, text) {
  ctx.fillStyle = GROUND;
  ctx.fillRect(x, top, width, height);
  ctx.fillStyle = "#000";
  ctx.fillText(text, x + 2, baselineY);
}

// The angles' lines and the contact's dot, under the labels.
function paintLines(ctx, { layout, angles }, { width, scale }) {
  if (!angles)
    return;
  ctx.strokeStyle = layout.anglesColor;
  ctx.lineWidth = width / scale;
  ctx.lineCap = "round";
  ctx.beginPath();
  for (const [from, to] of [[angles.fixed, angles.wheel], [angles.wheel, angles.traced]]) {
    ctx.moveTo(...onPixel(from));
    ctx.lineTo(...onPixel(to));
  }
  ctx.stroke();
  if (angles.contact) {
    ctx.fillStyle = layout.anglesColor;
    ctx.beginPath();
    ctx.arc(...onPixel(angles.contact), layout.contactRadius + 0.5, 0, 2 * Math.PI);
    ctx.fill();
  }
}

// The readout and the legend, each on its ground.
function paintLabels(ctx, { layout, angles, legend }, { height }) {
  if (angles) {
    const textWidth = ctx.measureText(angles.readout).width;
    label(ctx, layout, layout.margin, layout.margin, textWidth + 4, layout.readoutHeight - 2,
          layout.margin + 2 + layout.textSize * 0.8, angles.readout);
  }
  legend.forEach((curve, i) => {
    const top = height - layout.margin - (legend.length - i) * layout.legendLineHeight;
    const textWidth = ctx.measureText(curve.label).width;
    ctx.fillStyle = GROUND;
    ctx.fillRect(layout.margin, top, layout.swatch + 8 + textWidth, layout.legendLineHeight);
    ctx.fillStyle = curve.color;
    ctx.fillRect(layout.margin + 2, top + (layout.legendLineHeight - layout.swatch) / 2,
                 layout.swatch, layout.swatch);
    ctx.fillStyle = "#000";
    ctx.fillText(curve.label, layout.margin + layout.swatch + 6,
                 top + (layout.legendLineHeight + layout.textSize * 0.7) / 2);
  });
}

// Paints what told says onto ctx in picture pixels, over a picture height
// pixels high, lines width device pixels wide at scale: the lines, the
// labels, or (by default) both.
function paint(ctx, told, height, scale, width, parts = [paintLines, paintLabels]) {
  ctx.save();
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  ctx.font = `${told.layout.textSize}px sans-serif`;
  ctx.textBaseline = "alphabetic";
  for (const part of parts)
    part(ctx, told, { height, scale, width });
  ctx.restore();
}

// The projector view's width: 2 device pixels up to 800 across, then a 400th.
const lineWidth = (side) => Math.max(2, side / 400);

// The layer as large as the picture shows, in device pixels.
function redraw() {
  const ratio = window.devicePixelRatio || 1;
  const shown = image.getBoundingClientRect();
  const width = Math.max(1, Math.round(shown.width * ratio));
  const height = Math.max(1, Math.round(shown.height * ratio));
  if (layer.width !== width || layer.height !== height) {
    layer.width = width;
    layer.height = height;
  }
  Object.assign(layer.style, { left: `${image.offsetLeft}px`, top: `${image.offsetTop}px`,
                               width: `${shown.width}px`, height: `${shown.height}px` });
  context.clearRect(0, 0, layer.width, layer.height);
  layer.hidden = !anythingToDraw();
  if (anythingToDraw())
    paint(context, state, image.height, layer.width / image.width, lineWidth(layer.width));
}

export function showExplanations(told) {
  state = told;
  redraw();
  tell("rollwheel-explained", { angles: state.angles, legend: state.legend });
}

// The picture as shown, with what explains the motion over it; the picture
// alone, byte for byte, while nothing does.
export function shownPictureBlob() {
  if (!anythingToDraw())
    return picture.pictureBlob();
  const composed = document.createElement("canvas");
  composed.width = image.width;
  composed.height = image.height;
  const ctx = composed.getContext("2d");
  ctx.drawImage(image, 0, 0);
  paint(ctx, state, image.height, 1, lineWidth(image.width));
  return new Promise((resolve) => composed.toBlob(resolve, "image/png"));
}

const rgbOf = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
const underGround = (c) => c.map((v) => Math.round(v + (255 - v) * GROUND_OPACITY));

// The text's black, which a glyph's thin smoothed strokes take from a
// third of the way to it on (its distance counts a quarter), so that the
// letters keep their strokes in every engine.
const TEXT_BLACK = [0, 0, 0, 0.25];

// Each part of the explanations in a recorded frame, with the colours a
// pixel it paints may take over what is there (under): the lines theirs,
// the labels their ground over it, the text's black and the swatches.
const FRAME_PARTS = [
  [paintLines, (under, told) => [under, rgbOf(told.layout.anglesColor)]],
  [paintLabels, (under, told) => [under, underGround(under), TEXT_BLACK,
                                  ...told.legend.map((curve) => rgbOf(curve.color))]],
];

// The colour nearest to r, g, b, each colour's distance times its weight
// (its fourth number, 1 without).
function nearest(colours, r, g, b) {
  let best = colours[0], bestDistance = Infinity;
  for (const c of colours) {
    const distance = ((c[0] - r) ** 2 + (c[1] - g) ** 2 + (c[2] - b) ** 2) * (c[3] ?? 1);
    if (distance < bestDistance) [best, bestDistance] = [c, distance];
  }
  return best;
}

let frameCanvas = null;

const areaOf = ([left, top, right, bottom]) => (right - left) * (bottom - top);
const unionOf = (a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]),
                           Math.max(a[3], b[3])];

// The boxes gathered into a few regions to read back: two boxes (the
// pieces along a line) are one region when it adds little, but the
// readout's band, the legend and the lines far from each other stay apart.
function regionsOf(boxes) {
  const regions = [];
  for (let i = 0; i < boxes.length; i += 4) {
    let region = boxes.slice(i, i + 4);
    for (let j = 0; j < regions.length;) {
      const union = unionOf(region, regions[j]);
      if (areaOf(union) <= areaOf(region) + areaOf(regions[j]) + 64 * 64) {
        region = union;
        regions.splice(j, 1);
        j = 0;
      } else {
        ++j;
      }
    }
    regions.push(region);
  }
  return regions;
}

// Paints what told says over a recorded frame's pixels (rows of red, green,
// blue, 255), within the boxes ([left, top, right, bottom] each four
// numbers) only.  The canvas smooths every line and glyph, which would give
// a GIF's frame more colours than it holds: each part is painted alone, and
// each pixel it painted becomes the nearest of the colours that part gives
// it unsmoothed (FRAME_PARTS), so that a frame holds few colours and the
// text and lines their pure ones.
export function paintExplanationsOver(told, pixels, width, height, boxes) {
  const regions = regionsOf(boxes);
  frameCanvas ??= document.createElement("canvas");
  if (frameCanvas.width !== width || frameCanvas.height !== height)
    Object.assign(frameCanvas, { width, height });
  const ctx = frameCanvas.getContext("2d", { willReadFrequently: true });
  for (const [part, coloursOver] of FRAME_PARTS) {
    // What each region holds before the part, all read before any is written.
    const unders = regions.map(([left, top, right, bottom]) => {
      const under = new ImageData(right - left, bottom - top);
      for (let y = top; y < bottom; ++y)
        under.data.set(pixels.subarray(4 * (y * width + left), 4 * (y * width + right)),
                       4 * (y - top) * (right - left));
      ctx.putImageData(under, left, top);
      return under;
    });
    ctx.save();
    ctx.beginPath();
    for (let i = 0; i < boxes.length; i += 4)
      ctx.rect(boxes[i], boxes[i + 1], boxes[i + 2] - boxes[i], boxes[i + 3] - boxes[i + 1]);
    ctx.clip();
    paint(ctx, told, height, 1, lineWidth(width), [part]);
    ctx.restore();
    const coloursUnder = new Map();  // by the colour under them: a frame has few
    regions.forEach(([left, top, right, bottom], r) => {
      const across = right - left;
      const under = unders[r].data;
      const painted = ctx.getImageData(left, top, across, bottom - top).data;
      for (let at = 0; at < painted.length; at += 4) {
        const [red, green, blue] = under.subarray(at, at + 3);
        if (painted[at] === red && painted[at + 1] === green && painted[at + 2] === blue)
          continue;
        const key = red + 256 * green + 65536 * blue;
        if (!coloursUnder.has(key))
          coloursUnder.set(key, coloursOver([red, green, blue], told));
        const colour = nearest(coloursUnder.get(key), painted[at], painted[at + 1], painted[at + 2]);
        const x = left + (at / 4) % across, y = top + Math.floor(at / 4 / across);
        pixels.set(colour.slice(0, 3), 4 * (y * width + x));
      }
    });
  }
}

new ResizeObserver(redraw).observe(image);
