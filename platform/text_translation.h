// The language every text of the table is shown in: one translation, set by
// the front-end at start and whenever the user picks another language, read
// by every formatting function of user_texts.h.  English, the table's own
// texts, until one is set.
#pragma once

#include <optional>
#include <string>

struct UserText;

enum class TextDirection { LeftToRight, RightToLeft };

// One language's texts of the table's entries.  Placeholders stay as the
// entry writes them (%1..., %n): the formatting fills them after the lookup.
class TextTranslation {
public:
    virtual ~TextTranslation() = default;

    // The entry's text in this language; nullopt where the language lacks
    // it (the English shows then).
    virtual std::optional<std::string> Text(const UserText &entry) const = 0;

    // A Count entry's form for the count, as the language's plural rule
    // picks it (%n may be left for the formatting to fill); nullopt where
    // the language lacks it.
    virtual std::optional<std::string> CountText(const UserText &entry,
                                                 unsigned long long count) const = 0;

    // The language as a BCP 47 tag ("en", "pt-BR").
    virtual std::string Tag() const = 0;

    virtual TextDirection Direction() const = 0;
};

// The table's own English.
const TextTranslation &EnglishTranslation();

// The translation the texts are formatted in now.
const TextTranslation &CurrentTranslation();

// Makes `translation` the current one (nullptr: English again).  It has to
// live until another is set; the front-end then retranslates its windows.
void SetTranslation(const TextTranslation *translation);
