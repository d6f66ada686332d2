// The drawing window's functions, as on the desktop's picture menu: the rim
// point's trace, the picture saved as PNG or SVG and copied to the clipboard where
// the browser lets a page do so, a roll recorded as an animated GIF, the
// larger view and full screen, and for a lesson given from the picture
// alone Setting, Start, the roll until the curve closes and the traced
// point.  Each has its key while the picture has the focus; the menu opens
// from its button, the Menu key or Shift+F10.
import { post } from "./event_queue.js";
import { openLanguageMenu } from "./language_menu.js";
import { walkMenu } from "./menu_keys.js";
import * as picture from "./picture.js";
import { openTracedPointBox } from "./traced_point_box.js";
import { keyChords, text } from "./user_texts.js";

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
  offerDownload(text("dialog.save.file"), "image/png", await picture.pictureBlob());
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
  LanguageItem: openLanguageMenu,
};

function run(id) {
  closeMenu(false);
  actions[id]();
}

// The items' keys, as on the desktop's menu.
const itemKeys = {
  TraceItem: keyChords("menu.trace.key"),
  SavePngItem: keyChords("menu.save.key"),
  SaveSvgItem: keyChords("page.menu.save_svg.key"),
  CopyItem: keyChords("menu.copy.key"),
  RecordItem: keyChords("menu.record.key"),
  LargerItem: keyChords("menu.larger.key"),
  SmallerItem: keyChords("menu.smaller.key"),
  DesignedSizeItem: keyChords("menu.designed_size.key"),
  FullScreenItem: keyChords("menu.full_screen.key"),
  SettingItem: keyChords("menu.setting.key"),
  StartItem: keyChords("menu.start.key"),
  ClosingRollItem: keyChords("menu.closing_roll.key"),
  LanguageItem: keyChords("menu.language.key"),
};
const allItemKeys = Object.values(itemKeys).flat();
const menuKeys = keyChords("menu.open.key");

// A chord without Shift takes a key pressed with Shift too, unless Shift
// makes another key of it: a letter typed alone (a capital), or a key bound
// with Shift as well (Space and Shift+Space).
function shiftMakesAnother(chord) {
  return (!chord.ctrl && chord.code !== null && chord.code.startsWith("Key"))
    || allItemKeys.some((other) => other.shift && other.key === chord.key && other.ctrl === chord.ctrl);
}

// The key as the table's chords name it, in lower case.
function pressedKey(event) {
  return (event.key || "").toLowerCase();
}

// Ctrl or, on a Mac, Cmd; never with Alt.
function pressed(event, chord) {
  return !event.altKey && (event.ctrlKey || event.metaKey) === chord.ctrl
    && pressedKey(event) === chord.key
    && (chord.shift ? event.shiftKey : !event.shiftKey || !shiftMakesAnother(chord));
}

// The item whose key the event presses; the copy's only where the browser
// lets the page copy.
function keyFor(event) {
  for (const [id, chords] of Object.entries(itemKeys))
    if (chords.some((chord) => pressed(event, chord)))
      return id === "CopyItem" && !copyPossible() ? null : id;
  return null;
}

// The menu's keys open it whatever other modifiers are held; Shift+F10
// needs its Shift.
function opensMenu(event) {
  return menuKeys.some((chord) => pressedKey(event) === chord.key && (!chord.shift || event.shiftKey));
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
  if (opensMenu(event)) {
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
menu.addEventListener("keydown", (event) => walkMenu(event, menu, () => closeMenu(true)));
menu.addEventListener("focusout", (event) => {
  if (!menu.contains(event.relatedTarget) && event.relatedTarget !== menuButton)
    closeMenu(false);
});
document.addEventListener("fullscreenchange", () =>
  item("FullScreenItem").setAttribute("aria-checked", String(picture.isFullScreen())));

item("CopyItem").hidden = !copyPossible();
item("FullScreenItem").hidden = !picture.fullScreenPossible();
window2d.dataset.functions = "ready";
