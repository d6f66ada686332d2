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

function anythingToDraw() {
  return Boolean(state && (state.angles || state.legend.length));
}

// A position before rounding lands on its pixel's centre, as the trace's.
const onPixel = ([x, y]) => [x + 0.5, y + 0.5];

function label(ctx, layout, x, top, width, height, baselineY, text) {
  ctx.fillStyle = "rgba(255, 255, 255, 0.84)";
  ctx.fillRect(x, top, width, height);
  ctx.fillStyle = "#000";
  ctx.fillText(text, x + 2, baselineY);
}

// Paints onto ctx in picture pixels, lines width device pixels wide at scale.
function paint(ctx, scale, width) {
  const { layout, angles, legend } = state;
  ctx.save();
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  ctx.font = `${layout.textSize}px sans-serif`;
  ctx.textBaseline = "alphabetic";
  if (angles) {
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
    const textWidth = ctx.measureText(angles.readout).width;
    label(ctx, layout, layout.margin, layout.margin, textWidth + 4, layout.readoutHeight - 2,
          layout.margin + 2 + layout.textSize * 0.8, angles.readout);
  }
  const height = image.height;
  legend.forEach((curve, i) => {
    const top = height - layout.margin - (legend.length - i) * layout.legendLineHeight;
    const textWidth = ctx.measureText(curve.label).width;
    ctx.fillStyle = "rgba(255, 255, 255, 0.84)";
    ctx.fillRect(layout.margin, top, layout.swatch + 8 + textWidth, layout.legendLineHeight);
    ctx.fillStyle = curve.color;
    ctx.fillRect(layout.margin + 2, top + (layout.legendLineHeight - layout.swatch) / 2,
                 layout.swatch, layout.swatch);
    ctx.fillStyle = "#000";
    ctx.fillText(curve.label, layout.margin + layout.swatch + 6,
                 top + (layout.legendLineHeight + layout.textSize * 0.7) / 2);
  });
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
    paint(context, layer.width / image.width, lineWidth(layer.width));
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
  paint(ctx, 1, lineWidth(image.width));
  return new Promise((resolve) => composed.toBlob(resolve, "image/png"));
}

new ResizeObserver(redraw).observe(image);
