// What the user reads and presses, for both front-ends: each text of the
// windows, the page, the boxes and the picture's description is an entry of
// one table (user_text_table.h) with a stable identifier, found by it at
// compile time (UserTextFor), and its English text.  Every text is looked
// up in the current translation (text_translation.h, English by default)
// and its placeholders filled here.
//
// The entries are marked as Qt's lupdate reads them, so that a translation
// can be extracted from the table as it stands: QT_TRANSLATE_NOOP3 in the
// context kUserTextContext, the English as the source text and the
// identifier as the disambiguation; QT_TRANSLATE_N_NOOP3 for a text with a
// count (%n), whose English form for one is the entry's own; a "//:" comment
// above an entry is its note for translators.
//
// Placeholders, as QString::arg and Qt's plural forms write them: %1 to %9,
// first the designed values the entry names (its `designed`, filled by
// DesignedText), then those the caller gives; %n the count.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Qt's own markers, defined as Qt defines them: a file that includes Qt's
// headers as well sees the same definition twice, which C++ allows.
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif
#ifndef QT_TRANSLATE_N_NOOP3
#define QT_TRANSLATE_N_NOOP3(scope, x, comment) {x, comment}
#endif

// The context every entry is marked in, for lupdate and for Qt's translate().
inline constexpr const char *kUserTextContext = "Rollwheel";

// A text as the markers give it: the English and the identifier.
struct MarkedText {
    const char *text;
    const char *id;
};

// What fills one of an entry's placeholders with a designed value.
struct DesignedArgument {
    enum class Kind { Number, Word, Entry };
    Kind kind = Kind::Number;
    double number = 0;          // Number, or Word's whole number
    const char *entry = nullptr;  // Entry: another entry's text...
    int alternative = -1;         // ...or, for a key, one of its alternatives (from 0)
};

// How the table writes its entries (user_text_table.h).
namespace user_text_entries {

// A number, the shortest decimal that reads back as it ('.' as the point).
constexpr DesignedArgument Number(double value)
{
    return {DesignedArgument::Kind::Number, value};
}

// A whole number written as a word ("four"), from the number words' entries.
constexpr DesignedArgument Word(int value)
{
    return {DesignedArgument::Kind::Word, static_cast<double>(value)};
}

// Another entry's text; for a key, its alternative-th (from 0) when given.
constexpr DesignedArgument EntryText(const char *id, int alternative = -1)
{
    return {DesignedArgument::Kind::Entry, 0, id, alternative};
}

}  // namespace user_text_entries

struct UserText {
    enum class Kind { Text, Count, Key };
    MarkedText marked;
    Kind kind = Kind::Text;
    // Count: the English form for a count of one; `marked` is the form for
    // every other count.
    const char *one = nullptr;
    std::array<DesignedArgument, 3> designed{};
    int designedCount = 0;
    int given = 0;  // placeholders the caller fills, numbered after the designed ones

    constexpr std::string_view Id() const { return marked.id; }
    constexpr std::string_view English() const { return marked.text; }
};

namespace user_text_entries {

// A text; its designed values fill its first placeholders in order.
template <class... Designed>
constexpr UserText Text(MarkedText marked, Designed... designed)
{
    return {marked, UserText::Kind::Text, nullptr, {designed...}, sizeof...(designed), 0};
}

// A text with placeholders for the caller, after the designed ones.
template <class... Designed>
constexpr UserText Given(int given, MarkedText marked, Designed... designed)
{
    return {marked, UserText::Kind::Text, nullptr, {designed...}, sizeof...(designed), given};
}

// A text with a count, %n; `given` placeholders %1... besides.
constexpr UserText Count(MarkedText other, const char *one, int given = 0)
{
    return {other, UserText::Kind::Count, one, {}, 0, given};
}

// A key or keys, in QKeySequence's portable text ("Ctrl+S"), alternatives
// separated by "; " ("Ctrl++; Ctrl+=").
constexpr UserText Key(MarkedText marked)
{
    return {marked, UserText::Kind::Key};
}

}  // namespace user_text_entries

#include "user_text_table.h"

// Where the table holds the identifier id + suffix ("menu.save", ".tip"), or
// kNoUserText, at compile time.  (An index, not a pointer: GCC's
// UndefinedBehaviorSanitizer cannot compare a pointer to the table with
// null in a constant expression.)
inline constexpr std::size_t kNoUserText = static_cast<std::size_t>(-1);
consteval std::size_t UserTextIndex(std::string_view id, std::string_view suffix = {})
{
    for (std::size_t i = 0; i < std::size(kUserTexts); ++i) {
        const std::string_view entry = kUserTexts[i].Id();
        if (entry.size() == id.size() + suffix.size() && entry.starts_with(id) && entry.ends_with(suffix))
            return i;
    }
    return kNoUserText;
}

// The entry of the identifier id + suffix; one the table lacks does not build.
consteval const UserText &UserTextFor(std::string_view id, std::string_view suffix = {})
{
    const std::size_t index = UserTextIndex(id, suffix);
    if (index == kNoUserText)
        throw "no user text has this identifier";
    return kUserTexts[index];
}

// The entry of the identifier id + suffix, or nullptr.
consteval const UserText *UserTextOrNone(std::string_view id, std::string_view suffix = {})
{
    const std::size_t index = UserTextIndex(id, suffix);
    return index == kNoUserText ? nullptr : &kUserTexts[index];
}

// The entry of an identifier, at run time; nullptr when none has it.
const UserText *FindUserText(std::string_view id);

// The entry's text in the current translation, its English where that
// lacks it; placeholders as written.
std::string TranslatedText(const UserText &entry);

// The current language writes 2,5 for two and a half (its
// language.decimal_comma is "yes"); the fields still take '.' only.
bool LanguageWritesDecimalComma();

// The text with its designed values filled in; the caller's placeholders
// are left as they are.
std::string DesignedText(const UserText &entry);

// The text with its designed values and then the caller's (%k for k after
// the designed ones) filled in.
std::string FormatText(const UserText &entry, std::initializer_list<std::string_view> given);
std::string FormatText(const UserText &entry, const std::vector<std::string> &given);

// Which of a language's plural forms a count takes, in the order Qt's
// numerus forms have for the language (English: 0 one, 1 other).  A
// translation brings its forms of each Count entry and its language's rule.
using PluralRule = int (*)(unsigned long long count);
int EnglishPlural(unsigned long long count);

// The form the rule gives count; the last one where the rule names a form
// the text lacks.
std::string_view PluralForm(std::span<const std::string_view> forms, PluralRule rule,
                            unsigned long long count);

// A Count entry's English form for count, placeholders as written.
std::string EnglishCountText(const UserText &entry, unsigned long long count);

// A Count entry's form for count in the current translation, %n the count,
// then the given placeholders filled in.
std::string FormatCount(const UserText &entry, unsigned long long count,
                        std::initializer_list<std::string_view> given = {});

// Fills %k with the k-th argument and, when a count is given, %n with it;
// a placeholder without its argument, and any other %, stay as written.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string> &arguments,
                             const std::string *count = nullptr);

// The shortest decimal that reads back as the same double, '.' as the point.
std::string ShortestDecimal(double value);

// A whole number written as a word, from the number words' entries.
std::string NumberWord(int value);

// A key entry's English alternatives ("Ctrl++; Ctrl+=": "Ctrl++",
// "Ctrl+="): the portable texts the keys are matched by in every language.
std::vector<std::string_view> KeyAlternatives(const UserText &entry);

// One key with its modifiers, as the portable text writes it.
struct KeyChord {
    bool ctrl = false, shift = false, alt = false, meta = false;
    std::string key;  // "S", "F11", "Space", "Esc", "Menu", "+", "0" ...
};

// The chord a portable text names; false for one this table may not hold
// (an unknown modifier or key name, a lower-case letter, modifiers only).
bool ParseKeyChord(std::string_view text, KeyChord &chord);

// The number of placeholders a text uses: its highest %k, 0 for none.
int HighestPlaceholder(std::string_view text);
