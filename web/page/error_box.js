// The modal error box: titled with the application's title, the message as
// the program words it, one OK.  While it is open the rest of the page is
// inert, as the desktop's windows take no input under their box.
import { post } from "./event_queue.js";
import { tell } from "./hooks.js";

const box = document.getElementById("ErrorBox");
const title = document.getElementById("ErrorBoxTitle");
const text = document.getElementById("ErrorBoxText");
const ok = document.getElementById("ErrorBoxOK");
// Boxes opened while one is open (a failing tick under it) wait their turn.
const waiting = [];
let before = null;

function show(message) {
  title.textContent = message.title;
  text.textContent = message.text;
  if (!box.open) {
    before = document.activeElement;
    box.showModal();
  }
  ok.focus();
  tell("rollwheel-error", { title: message.title, message: message.text });
}

export function openErrorBox(boxTitle, message) {
  const next = { title: boxTitle, text: message };
  if (box.open)
    waiting.push(next);
  else
    show(next);
}

// OK, Return or Space on it, or Esc: the box closes.
ok.addEventListener("click", (event) => {
  event.preventDefault();
  closeOne();
});
box.addEventListener("cancel", (event) => {
  event.preventDefault();
  closeOne();
});

function closeOne() {
  if (!box.open)
    return;
  post("ErrorBoxOK");
  if (waiting.length) {
    show(waiting.shift());
    return;
  }
  box.close();
  if (before && before.isConnected)
    before.focus();
  before = null;
}
