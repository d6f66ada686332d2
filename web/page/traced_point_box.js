// The traced point's box: how far from the wheel's centre the traced point
// is, in wheel radii from 0 to the module's largest with two decimals, as
// the desktop asks.
// OK hands the distance to the module; Cancel or Esc keeps it.  The focus
// then goes back to the picture.
import { post } from "./event_queue.js";
import { text, value } from "./user_texts.js";

const box = document.getElementById("TracedPointBox");
const field = document.getElementById("TracedPointDistance");
let returnTo = null;

export function openTracedPointBox(distance, largest, picture) {
  returnTo = picture;
  field.max = largest;
  field.value = distance.toFixed(2);
  field.setCustomValidity("");
  box.returnValue = "";
  box.showModal();
  field.select();
}

field.addEventListener("input", () => field.setCustomValidity(""));

box.querySelector("form").addEventListener("submit", (event) => {
  const distance = field.valueAsNumber;
  const largest = Number(field.max);
  if (!(distance >= value("traced_point.min") && distance <= largest)) {
    event.preventDefault();
    field.setCustomValidity(text("page.traced_point.out_of_range"));
    field.reportValidity();
  }
});

document.getElementById("TracedPointCancel").addEventListener("click", () => box.close());

box.addEventListener("close", () => {
  if (box.returnValue === "ok")
    post("TracedPointBoxOK", field.valueAsNumber);
  returnTo?.focus();
  returnTo = null;
});
