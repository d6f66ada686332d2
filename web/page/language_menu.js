// The Language menu, from the picture's menu or its key: the languages the
// page offers, each by its own name and marked as written in it (so that a
// screen reader says it in that language), the chosen one checked.
import { chooseLanguage, chosenLanguage, offeredLanguages } from "./language.js";
import { walkMenu } from "./menu_keys.js";

const menu = document.getElementById("LanguageMenu");
const canvas = document.getElementById("Image1");

for (const language of offeredLanguages()) {
  const item = document.createElement("button");
  item.type = "button";
  item.setAttribute("role", "menuitemradio");
  item.lang = language.tag;
  item.dir = "auto";
  item.dataset.language = language.key;
  item.setAttribute("aria-checked", String(language.key === chosenLanguage()));
  item.textContent = language.name;
  menu.append(item);
}

function closeLanguageMenu(refocus) {
  if (menu.hidden)
    return;
  menu.hidden = true;
  if (refocus)
    canvas.focus();
}

export function openLanguageMenu() {
  menu.hidden = false;
  (menu.querySelector('[aria-checked="true"]') ?? menu.querySelector("button")).focus();
}

menu.addEventListener("click", (event) => {
  const item = event.target.closest("button");
  if (!item)
    return;
  closeLanguageMenu(true);
  chooseLanguage(item.dataset.language);
});
menu.addEventListener("keydown", (event) => walkMenu(event, menu, () => closeLanguageMenu(true)));
menu.addEventListener("focusout", (event) => {
  if (!menu.contains(event.relatedTarget))
    closeLanguageMenu(false);
});
