// The picture drawn smooth from its figures, as the desktop's projector view
// draws it (graph2d/smooth_picture.cpp): the lines and circles over white
// in their pen colours, the trace over them with round caps and joins, the
// traced point's dot, every line as wide as the module says for the side.
// It lies over the exact canvas, which stays the picture that is saved,
// copied and focused.

const smooth = document.getElementById("SmoothImage");
const context = smooth.getContext("2d", { alpha: false });
let figures = null;  // as the module last handed them over

// A colour as the module writes it: red + 256 green + 65536 blue.
function cssColor(rgb) {
  return `rgb(${rgb & 0xFF}, ${(rgb >> 8) & 0xFF}, ${(rgb >> 16) & 0xFF})`;
}

// The numbers as page_bridge.h lists them, read one after another.
function reader(numbers) {
  let at = 0;
  return () => numbers[at++];
}

function drawFigure(next, place, line) {
  const [shape, fromX, fromY, toX, toY, color, mode] = Array.from({ length: 7 }, next);
  const [x0, y0] = place(fromX, fromY), [x1, y1] = place(toX, toY);
  context.strokeStyle = cssColor(color);
  context.lineWidth = line;
  context.lineCap = "butt";
  context.lineJoin = "round";
  context.beginPath();
  if (shape === 0) {
    context.moveTo(x0, y0);
    context.lineTo(x1, y1);
    context.stroke();
    return;
  }
  context.ellipse((x0 + x1) / 2, (y0 + y1) / 2, Math.abs(x1 - x0) / 2, Math.abs(y1 - y0) / 2,
                  0, 0, 2 * Math.PI);
  // Filled white through the pen mode: copy covers what is under it,
  // not-xor leaves it.
  if (mode === 0) {
    context.fillStyle = "#fff";
    context.fill();
  }
  context.stroke();
}

function drawTrace(next, place, line, scale) {
  const strokes = next();
  const color = cssColor(next());
  context.strokeStyle = color;
  context.lineWidth = line;
  context.lineCap = "round";
  context.lineJoin = "round";
  context.beginPath();
  for (let i = 0; i < strokes; ++i) {
    const points = next();
    for (let p = 0; p < points; ++p) {
      const [x, y] = place(next(), next());
      if (p === 0)
        context.moveTo(x, y);
      // A stroke of one position still marks its place, as a dot.
      if (p > 0 || points === 1)
        context.lineTo(x, y);
    }
  }
  context.stroke();
  const [hasDot, dotX, dotY, radius] = Array.from({ length: 4 }, next);
  if (hasDot) {
    const [x, y] = place(dotX, dotY);
    context.fillStyle = color;
    context.beginPath();
    context.arc(x, y, radius * scale, 0, 2 * Math.PI);
    context.fill();
  }
}

function draw() {
  if (!figures || smooth.hidden || smooth.width === 0)
    return;
  const { numbers, pictureWidth, lineWidth } = figures;
  const scale = smooth.width / pictureWidth;
  // Pixel (i, j) covers [i, i + 1]: a position lands on its pixel's centre.
  const place = (x, y) => [(x + 0.5) * scale, (y + 0.5) * scale];
  const line = lineWidth * (window.devicePixelRatio || 1);
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = "#fff";
  context.fillRect(0, 0, smooth.width, smooth.height);
  const next = reader(numbers);
  const count = next();
  for (let i = 0; i < count; ++i)
    drawFigure(next, place, line);
  drawTrace(next, place, line, scale);
}

// numbers views the module's memory, valid during the call: it is copied.
export function showFigures(numbers, pictureWidth, pictureHeight, lineWidth) {
  figures = { numbers: Float64Array.from(numbers), pictureWidth, pictureHeight, lineWidth };
  draw();
}

// Shown at that side in device pixels, or hidden at 0.
export function showSmooth(deviceSide) {
  smooth.hidden = deviceSide === 0;
  if (deviceSide && smooth.width !== deviceSide) {
    smooth.width = deviceSide;
    smooth.height = deviceSide;
  }
  draw();
}
