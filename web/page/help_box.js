// The help: what the program shows and every item of the picture's menu
// with its key and what it does, read from the menu's own items when the box
// opens, so that a new item or another language shows there by itself.
// F1 opens it anywhere in the page; Esc or Close closes it and the focus goes
// back where it was.
import { keyChords } from "./user_texts.js";

const box = document.getElementById("HelpBox");
const rows = document.getElementById("HelpFunctions");
const menu = document.getElementById("PictureMenu");
const helpKeys = keyChords("menu.help.key");
let returnTo = null;

// An item's name: its text without the key shown beside it.
function nameOf(item) {
  const copy = item.cloneNode(true);
  copy.querySelectorAll("kbd").forEach((key) => key.remove());
  return copy.textContent.trim();
}

function row(item) {
  const tr = document.createElement("tr");
  for (const text of [nameOf(item), item.querySelector("kbd")?.textContent ?? "", item.title]) {
    const cell = document.createElement("td");
    cell.textContent = text;
    tr.append(cell);
  }
  return tr;
}

// The items a user can choose here (those the browser cannot run are hidden).
function listFunctions() {
  rows.replaceChildren(...[...menu.querySelectorAll("button")].filter((item) => !item.hidden).map(row));
}

// returnFocus: where the focus goes when the box closes.
export function openHelpBox(returnFocus) {
  if (box.open)
    return;
  returnTo = returnFocus;
  listFunctions();
  box.showModal();
  document.getElementById("HelpClose").focus();
}

document.getElementById("HelpClose").addEventListener("click", () => box.close());
box.addEventListener("close", () => {
  returnTo?.focus();
  returnTo = null;
});
document.addEventListener("keydown", (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey
      || !helpKeys.some((chord) => (event.key || "").toLowerCase() === chord.key))
    return;
  // Not the browser's own help.
  event.preventDefault();
  openHelpBox(document.activeElement);
});
