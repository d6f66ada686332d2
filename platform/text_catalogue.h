// A translation of the table of user texts as data: each entry's text, or a
// count entry's forms, by the entry's identifier, read from a JSON object
// ({"panel.start": "Starten", "describe.rolled": ["...", "..."]}) as the
// page embeds one per language.  The plural forms are ordered as Qt's
// numerus forms are for the language, which the entry "language" names as a
// BCP 47 tag; the rule for that order is Qt's too (PluralRuleOf).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "user_texts.h"

// The rule that orders a language's plural forms as Qt's numerus rules do,
// and how many forms it has; English's for a language it does not know.
// The language as a BCP 47 tag or Qt's name ("pt-BR", "pt_BR", "zh-Hans-CN").
struct PluralRuleOfLanguage {
    PluralRule rule;
    int forms;
};
PluralRuleOfLanguage PluralRuleOf(std::string_view language);

class TextCatalogue {
public:
    // An empty catalogue: English.
    TextCatalogue() = default;
    // The catalogue a JSON object holds; std::invalid_argument for text that
    // is not such an object.
    static TextCatalogue FromJson(std::string_view json);

    // The language as the entry "language" names it; "en" without one.
    const std::string &Language() const { return language_; }
    // The entry's text, or nothing where the catalogue has none.
    std::optional<std::string_view> Text(std::string_view id) const;
    // A count entry's forms, or nothing.
    const std::vector<std::string> *Forms(std::string_view id) const;
    // The form for count among the entry's forms by the language's rule.
    std::optional<std::string_view> CountForm(std::string_view id, unsigned long long count) const;
    // How many entries it holds.
    std::size_t Size() const { return texts_.size() + forms_.size(); }

private:
    std::string language_ = "en";
    PluralRuleOfLanguage plural_{EnglishPlural, 2};
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::vector<std::string>, std::less<>> forms_;
};
