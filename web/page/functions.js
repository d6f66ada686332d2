// The drawing window's functions, as on the desktop's picture menu: the rim
// point's trace, the picture saved as PNG or SVG and copied to the clipboard where
// the browser lets a page do so, a roll recorded as an animated GIF, the
// larger view and full screen, and for a lesson given from the picture
// alone Setting, Start, the roll until the curve closes and the traced
// point.  Each has its key while the picture has the focus; the menu opens
// from its button, the Menu key or Shift+F10.
import { post } from "./event_queue.js";
import * as picture from "./picture.js";
import { openTracedPointBox } from "./traced_point_box.js";

const window2d = document.getElementById("Draw2D");
const canvas = document.getElementById("Image1");
const menuButton = document.getElementById("PictureMenuButton");
const menu = document.getElementById("PictureMenu");
const item = (id) => document.getElementById(id);

export function offerDownload(name, type, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

async function savePicture() {
  offerDownload("rollwheel.png", "image/png", await picture.pictureBlob());
}

function copyPossible() {
  return Boolean(window.isSecureContext && navigator.clipboard && navigator.clipboard.write
                 && window.ClipboardItem);
}

function copyPicture() {
  // The promise goes to the clipboard at once: Safari takes it only while
  // the click that asked is being handled.
  navigator.clipboard.write([new ClipboardItem({ "image/png": picture.pictureBlob() })])
    .catch(() => {});
}

let functions = null;  // as the module last told them

export function functionState(state) {
  item("TraceItem").setAttribute("aria-checked", String(state.traceShown));
  item("RecordItem").setAttribute("aria-checked", String(state.recordingAsked));
  functions = state;
}

const actions = {
  TraceItem: () => post("TraceItemClick"),
  SavePngItem: savePicture,
  SaveSvgItem: () => post("SaveSvgItemClick"),
  CopyItem: copyPicture,
  RecordItem: () => post("RecordItemClick"),
  LargerItem: () => picture.stepViewScale(1),
  SmallerItem: () => picture.stepViewScale(-1),
  DesignedSizeItem: () => picture.setViewScale(1),
  FullScreenItem: () => picture.setFullScreen(!picture.isFullScreen()),
  // As the panel's buttons.
  SettingItem: () => post("Button2Click"),
  StartItem: () => post("Start_ButtonClick"),
  ClosingRollItem: () => post("ClosingRollItemClick"),
  TracedPointItem: () => openTracedPointBox(functions.tracedPointDistance,
                                            functions.tracedPointDistanceMax, canvas),
};

function run(id) {
  closeMenu(false);
  actions[id]();
}

// The keys, as on the desktop (Ctrl or, on a Mac, Cmd).
function keyFor(event) {
  const command = event.ctrlKey || event.metaKey;
  if (event.altKey)
    return null;
  if (!command && !event.shiftKey && (event.key === "t" || event.key === "T"))
    return "TraceItem";
  if (!command && !event.shiftKey && (event.key === "n" || event.key === "N"))
    return "SettingItem";
  if (!command && event.key === " ")
    return event.shiftKey ? "ClosingRollItem" : "StartItem";
  if (!command && event.key === "F11")
    return "FullScreenItem";
  if (!command)
    return null;
  switch (event.key) {
    case "s": case "S": return event.shiftKey ? "SaveSvgItem" : "SavePngItem";
    case "c": case "C": return copyPossible() ? "CopyItem" : null;
    case "r": case "R": return "RecordItem";
    case "+": case "=": return "LargerItem";
    case "-": return "SmallerItem";
    case "0": return "DesignedSizeItem";
  }
  return null;
}

function openMenu() {
  menu.hidden = false;
  menuButton.setAttribute("aria-expanded", "true");
  menu.querySelector("button:not([hidden])").focus();
}

function closeMenu(refocus) {
  if (menu.hidden)
    return;
  menu.hidden = true;
  menuButton.setAttribute("aria-expanded", "false");
  if (refocus)
    canvas.focus();
}

canvas.addEventListener("keydown", (event) => {
  if (event.key === "ContextMenu" || (event.shiftKey && event.key === "F10")) {
    event.preventDefault();
    openMenu();
    return;
  }
  const id = keyFor(event);
  if (id) {
    event.preventDefault();
    run(id);
  }
});
canvas.addEventListener("contextmenu", (event) => {
  event.preventDefault();
  openMenu();
});
menuButton.addEventListener("click", () => (menu.hidden ? openMenu() : closeMenu(true)));
menu.addEventListener("click", (event) => {
  const chosen = event.target.closest("button");
  if (chosen)
    run(chosen.id);
});
menu.addEventListener("keydown", (event) => {
  const items = [...menu.querySelectorAll("button:not([hidden])")];
  const at = items.indexOf(document.activeElement);
  const moves = { ArrowDown: 1, ArrowUp: -1 };
  if (event.key in moves) {
    event.preventDefault();
    items[(at + moves[event.key] + items.length) % items.length].focus();
  } else if (event.key === "Escape") {
    event.preventDefault();
    closeMenu(true);
  } else if (event.key === "Home" || event.key === "End") {
    event.preventDefault();
    items[event.key === "Home" ? 0 : items.length - 1].focus();
  }
});
menu.addEventListener("focusout", (event) => {
  if (!menu.contains(event.relatedTarget) && event.relatedTarget !== menuButton)
    closeMenu(false);
});
document.addEventListener("fullscreenchange", () =>
  item("FullScreenItem").setAttribute("aria-checked", String(picture.isFullScreen())));

item("CopyItem").hidden = !copyPossible();
item("FullScreenItem").hidden = !picture.fullScreenPossible();
window2d.dataset.functions = "ready";
