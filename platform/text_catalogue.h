// A translation of the table of user texts as the page embeds one per
// language: a JSON object of each entry's text, or a count entry's forms, by
// the entry's identifier ({"panel.start": "Starten", "describe.rolled":
// ["...", "..."]}).  The entry "language" names the language as a BCP 47
// tag; its plural forms are ordered, and picked, as Qt's numerus rules do.
#pragma once

#include <string_view>

#include "table_translation.h"
#include "text_translation.h"
#include "user_texts.h"

// The rule that orders a language's plural forms as Qt's numerus rules do,
// and how many forms it has; English's for a language it does not know.
// The language as a BCP 47 tag or Qt's name ("pt-BR", "pt_BR", "zh-Hans-CN").
struct PluralRuleOfLanguage {
    PluralRule rule;
    int forms;
};
PluralRuleOfLanguage PluralRuleOf(std::string_view language);

// The direction the language is written in.
TextDirection DirectionOf(std::string_view language);

// The translation a catalogue's JSON holds, "en" where it names no
// language; std::invalid_argument for text that is not such an object.
TableTranslation TranslationFromJson(std::string_view json);
