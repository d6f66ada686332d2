/*
 * Keeps the translation in force behind a pointer that starts at the built-in English object and
 * is never null, so CurrentTranslation dereferences it unchecked. The pointer does not own its
 * target.
 */
#include "text_translation.h"

#include "user_texts.h"

namespace {

// The table as it is: every lookup misses, so the English shows.
class English final : public TextTranslation {
public:
    std::optional<std::string> Text(const UserText &) const override { return std::nullopt; }
    std::optional<std::string> CountText(const UserText &, unsigned long long) const override
    {
        return std::nullopt;
    }
    std::string Tag() const override { return std::string(UserTextFor("language").English()); }
    TextDirection Direction() const override { return TextDirection::LeftToRight; }
};

const English kEnglish;

const TextTranslation *current = &kEnglish;

}  // namespace

const TextTranslation &EnglishTranslation()
{
    return kEnglish;
}

const TextTranslation &CurrentTranslation()
{
    return *current;
}

void SetTranslation(const TextTranslation *translation)
{
    // The one place that assigns the pointer, so replacing null here is enough.
    current = translation ? translation : &kEnglish;
}
