// The page's language: the catalogue the page chose (page/language.js), read
// as the translation every text of the module is formatted in, and the
// page's own texts given back in it.
#pragma once

#include <string>
#include <string_view>

// Takes the page's chosen catalogue as the current translation (English
// when it chose none) and tells the page, which then shows its own texts
// from PageLanguageText.
void ShowPageLanguage();

// An entry's text in the current language, its designed values filled in;
// empty for an identifier the table lacks.
std::string PageLanguageText(std::string_view id);
