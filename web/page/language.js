// The page's language: the first of the browser's languages the page
// offers, English otherwise; ?lang=xx in the address overrides (a link a
// teacher hands out); the Language menu switches during the run.  The
// module shows its texts from the chosen catalogue (web/page_language.cpp)
// and gives the page its own texts back, which are put where the page's
// elements name their entries (data-text, data-text-ATTRIBUTE: bundle.py).
import { post } from "./event_queue.js";
import { tell } from "./hooks.js";
import { fitPanel } from "./panel_fit.js";
import { retext } from "./user_texts.js";

const { languages, catalogues } = JSON.parse(document.getElementById("Catalogues").textContent);

// "pt_BR" and "pt-BR" as "pt-br".
const normal = (tag) => String(tag).replace(/_/g, "-").toLowerCase();

// The offered language for a tag, or null: the same tag; for Chinese the
// simplified script (Hans, or a region that writes it); else the same first
// subtag.
function offeredFor(tag) {
  const wanted = normal(tag);
  const exact = languages.find((language) => normal(language.key) === wanted || normal(language.tag) === wanted);
  if (exact)
    return exact;
  const [primary, ...rest] = wanted.split("-");
  const sameFirst = languages.filter((language) => normal(language.key).split("-")[0] === primary);
  if (primary === "zh") {
    const script = rest.find((part) => part.length === 4);
    const region = rest.find((part) => part.length === 2);
    const simplified = script ? script === "hans" : !region || ["cn", "sg"].includes(region);
    return simplified ? sameFirst.find((language) => /-(cn|sg|hans)/.test(normal(language.tag)) || normal(language.key) === "zh-cn") ?? null : null;
  }
  return sameFirst[0] ?? null;
}

function chooseAtStart() {
  const asked = new URLSearchParams(location.search).get("lang");
  if (asked && offeredFor(asked))
    return offeredFor(asked);
  for (const tag of navigator.languages ?? [navigator.language])
    if (tag && offeredFor(tag))
      return offeredFor(tag);
  return languages[0];
}

let chosen = chooseAtStart();

// The languages the menu lists, each by its own name.
export function offeredLanguages() {
  return languages.filter((language) => !language.hidden);
}

export function chosenLanguage() {
  return chosen.key;
}

// The chosen language's catalogue as the module reads it; "" for English.
export function chosenCatalogue() {
  return chosen.key === "en" ? "" : JSON.stringify(catalogues[chosen.key]);
}

// Switches during the run: the module shows its texts again, then the page.
export function chooseLanguage(key) {
  const language = languages.find((offered) => offered.key === key);
  if (!language || language === chosen)
    return;
  chosen = language;
  post("LanguageChosen");
}

// The element's own text as text, the spaces around it kept; lines broken
// where the element holds only its text.
function setOwnText(element, text) {
  const first = [...element.childNodes].find((node) => node.nodeType === Node.TEXT_NODE && node.nodeValue.trim());
  if (!first)
    return;
  const [lead] = first.nodeValue.match(/^\s*/);
  const [trail] = first.nodeValue.match(/\s*$/);
  if ([...element.children].some((child) => child.nodeName !== "BR")) {
    first.nodeValue = lead + text + trail;
    return;
  }
  const lines = text.split("\n");
  element.replaceChildren(...lines.flatMap((line, i) => (i ? [document.createElement("br"), line] : [lead + line])));
}

// The fields' tooltips in a language that writes a decimal comma: the
// point stays '.', and the tooltip says so.
function fieldTip(textOf, tip) {
  if (textOf("language.decimal_comma") !== "yes")
    return tip;
  return textOf("sentences").replace("%1", tip).replace("%2", textOf("field.decimal_point.tip"));
}

// Every text the page shows, from textOf(id).
function showTexts(textOf) {
  for (const element of document.querySelectorAll("*")) {
    for (const { name, value } of [...element.attributes]) {
      if (name === "data-text")
        setOwnText(element, textOf(value));
      else if (name.startsWith("data-text-")) {
        const attribute = name.slice("data-text-".length);
        const text = textOf(value);
        element.setAttribute(attribute, attribute === "title" && element.getAttribute("inputmode") === "decimal"
          ? fieldTip(textOf, text) : text);
      }
    }
  }
  retext(textOf);
}

// The module has shown its texts in the language: the page's follow, its
// lang and direction (the picture stays left to right), and the panel fits
// them.
let shownBefore = false;  // a language other than English

export function languageShown(tag, rightToLeft, pluralForms, textOf) {
  const root = document.documentElement;
  // English at the start: the page as built.
  if (chosen.key === "en" && !shownBefore) {
    told(tag, pluralForms);
    return;
  }
  shownBefore = true;
  showTexts(textOf);
  root.lang = tag;
  if (rightToLeft)
    root.dir = "rtl";
  else
    root.removeAttribute("dir");
  for (const item of document.querySelectorAll("#LanguageMenu [role=menuitemradio]"))
    item.setAttribute("aria-checked", String(item.dataset.language === chosen.key));
  fitPanel(chosen.key !== "en");
  told(tag, pluralForms);
}

// Tells a test, or anyone listening, which language shows and how many
// plural forms the module's rule for it has.
function told(tag, pluralForms) {
  const root = document.documentElement;
  root.dataset.language = chosen.key;
  root.dataset.pluralForms = String(pluralForms);
  tell("rollwheel-language", { key: chosen.key, tag, pluralForms });
}
