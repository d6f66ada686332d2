// A translation held as data: each entry's forms by identifier (one form for
// a text, the language's plural forms for a count) and the language's plural
// rule.  What a front-end that reads a catalogue itself fills.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "text_translation.h"
#include "user_texts.h"

class TableTranslation : public TextTranslation {
public:
    using Forms = std::map<std::string, std::vector<std::string>, std::less<>>;

    TableTranslation(std::string tag, TextDirection direction, PluralRule rule, Forms forms);

    std::optional<std::string> Text(const UserText &entry) const override;
    std::optional<std::string> CountText(const UserText &entry, unsigned long long count) const override;
    std::string Tag() const override { return tag_; }
    TextDirection Direction() const override { return direction_; }

private:
    const std::vector<std::string> *FormsOf(const UserText &entry) const;

    std::string tag_;
    TextDirection direction_;
    PluralRule rule_;
    Forms forms_;
};
