// The control panel fitted to texts longer than the English: a control
// whose text needs more room than its designed width grows, the controls
// after it on its band move on as far as it reaches into them, and the
// panel grows just enough;
// order and alignment stay as designed.  Right to left, the fitted places are
// mirrored.  In English the panel keeps its designed geometry untouched.
const client = document.getElementById("Panel_Client");
const caption = document.getElementById("Control_Panel_Caption");
const controls = [...client.children].filter((element) => element.id);

// The places and sizes as the style sheet designs them, with the English
// texts, read once before any language is shown.
function designedBox(element) {
  const style = getComputedStyle(element);
  return { left: parseFloat(style.left), top: parseFloat(style.top),
           width: element.offsetWidth, height: element.offsetHeight };
}
const designed = new Map(controls.map((element) => [element, designedBox(element)]));
const designedWidth = client.offsetWidth;
const designedMargin = designedWidth - Math.max(...[...designed.values()].map((box) => box.left + box.width));

let fitting = false;

// The width the element's text takes, in CSS pixels.
function textWidth(element) {
  const range = document.createRange();
  range.selectNodeContents(element);
  return range.getBoundingClientRect().width;
}

// The width the control needs: a button or a label its text's (a button
// with its padding and frame), a field or the trackbar its designed one.
function neededWidth(element) {
  const box = designed.get(element);
  if (element instanceof HTMLButtonElement) {
    const style = getComputedStyle(element);
    const frame = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight)
      + parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
    return Math.max(box.width, Math.ceil(textWidth(element) + frame + 4));
  }
  if (element.classList.contains("static"))
    return Math.ceil(textWidth(element));
  return box.width;
}

// The most room left between a control and one that grew into it.
const kRoom = 4;
const overlapping = (a, b) => a.top < b.top + b.height && b.top < a.top + a.height;

function clear() {
  for (const element of [...controls, client]) {
    element.style.removeProperty("left");
    element.style.removeProperty("width");
  }
}

function layOut() {
  clear();
  if (!fitting)
    return;
  const placed = controls.map((element) => {
    const box = designed.get(element);
    const need = neededWidth(element);
    // A label is as wide as its text; a button at least as designed.
    const width = element.classList.contains("static") ? need : Math.max(box.width, need);
    return { element, ...box, width };
  }).sort((a, b) => a.left - b.left);
  // Each control as designed, or just after a control before it on its
  // band that grew into it, as near as designed and at most kRoom away.
  for (const control of placed) {
    control.at = control.left;
    for (const before of placed) {
      if (before === control)
        break;
      if (before.left < control.left && overlapping(before, control)) {
        const gap = Math.min(kRoom, control.left - (before.left + designed.get(before.element).width));
        control.at = Math.max(control.at, before.at + before.width + gap);
      }
    }
  }
  const ends = placed.map((control) => control.at + control.width + designedMargin);
  const captionNeeds = Math.ceil(textWidth(caption)) + 2 * parseFloat(getComputedStyle(caption).paddingLeft);
  const width = Math.max(designedWidth, captionNeeds, ...ends.map(Math.ceil));
  const mirrored = getComputedStyle(client).direction === "rtl";
  client.style.width = width + "px";
  for (const control of placed) {
    const left = control.at;
    control.element.style.left = (mirrored ? width - left - control.width : left) + "px";
    if (control.element instanceof HTMLButtonElement && control.width !== designed.get(control.element).width)
      control.element.style.width = control.width + "px";
  }
}

// Fitting on (a language other than English) or off (the designed places).
export function fitPanel(on) {
  fitting = on;
  layOut();
}

// A control's text changed (the side's caption): fitted again.
export function refitPanel() {
  if (fitting)
    layOut();
}
