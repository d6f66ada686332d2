/*
 * Turns entries of the user text table into the strings shown, and parses the key chords some
 * entries hold. A text comes from the current translation or, failing that, the entry's English;
 * its designed values and then the caller's are gathered in one list, and a single pass puts them
 * in place of the placeholders. Designed values can name other entries, so filling one text may
 * look up and fill further ones. Count texts first choose a plural form. Chord parsing works on
 * the text it is given, without consulting the translation.
 */
#include "user_texts.h"

#include "libcxx_compat.h"
#include "text_translation.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// A key text's alternatives, separated by "; ".
std::vector<std::string_view> Alternatives(std::string_view keys)
{
    // The results are views into keys, so its characters must outlive them. The separator needs
    // its space: "Ctrl+;; Ctrl+A" splits into "Ctrl+;" and "Ctrl+A". An empty text gives one empty
    // alternative.
    std::vector<std::string_view> alternatives;
    for (;;) {
        const std::size_t separator = keys.find("; ");
        alternatives.push_back(keys.substr(0, separator));
        if (separator == std::string_view::npos)
            return alternatives;
        keys.remove_prefix(separator + 2);
    }
}

// The text a designed argument fills its placeholder with.
std::string DesignedArgumentText(const DesignedArgument &argument)
{
    switch (argument.kind) {
    case DesignedArgument::Kind::Number:
        return ShortestDecimal(argument.number);
    case DesignedArgument::Kind::Word:
        return NumberWord(static_cast<int>(argument.number));
    case DesignedArgument::Kind::Entry:
        break;
    }
    const UserText *entry = FindUserText(argument.entry);
    if (!entry)
        throw std::logic_error(std::string("no user text ") + argument.entry);
    // DesignedText comes back here for the named entry's own designed values, so entries must not
    // refer to each other in a circle.
    if (argument.alternative < 0)
        return DesignedText(*entry);
    // Held in a local because the alternatives are views into it; the chosen one is copied out
    // before it goes. A translation with fewer alternatives than the index needs makes at() throw
    // std::out_of_range.
    const std::string keys = TranslatedText(*entry);
    return std::string(Alternatives(keys).at(static_cast<std::size_t>(argument.alternative)));
}

// The designed values' texts, then the given ones.
template <class Given>
std::vector<std::string> Arguments(const UserText &entry, const Given &given)
{
    // The order sets the numbering: after two designed values, the caller's first text is %3.
    std::vector<std::string> arguments;
    for (int i = 0; i < entry.designedCount; ++i)
        arguments.push_back(DesignedArgumentText(entry.designed[static_cast<std::size_t>(i)]));
    for (std::string_view text : given)
        arguments.emplace_back(text);
    return arguments;
}

bool IsPlaceholderDigit(char c)
{
    return c >= '1' && c <= '9';
}

}  // namespace

const UserText *FindUserText(std::string_view id)
{
    for (const UserText &entry : kUserTexts)
        if (entry.Id() == id)
            return &entry;
    return nullptr;
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string> &arguments,
                             const std::string *count)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The '\0' stands for "nothing follows", so a final '%' is copied as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && IsPlaceholderDigit(next)
            && static_cast<std::size_t>(next - '1') < arguments.size()) {
            // Inserted text is not scanned again, so a "%1" inside an argument stays literal. One
            // digit is read: "%12" is argument 1 followed by "2".
            filled += arguments[static_cast<std::size_t>(next - '1')];
            ++i;
        } else if (text[i] == '%' && next == 'n' && count) {
            filled += *count;
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string TranslatedText(const UserText &entry)
{
    return CurrentTranslation().Text(entry).value_or(std::string(entry.English()));
}

bool LanguageWritesDecimalComma()
{
    return TranslatedText(UserTextFor("language.decimal_comma")) == "yes";
}

std::string DesignedText(const UserText &entry)
{
    // With no given texts, the caller's numbers lie past the end of the list, which is why
    // FillPlaceholders leaves them standing.
    return FillPlaceholders(TranslatedText(entry), Arguments(entry, std::vector<std::string>()));
}

std::string FormatText(const UserText &entry, std::initializer_list<std::string_view> given)
{
    return FillPlaceholders(TranslatedText(entry), Arguments(entry, given));
}

std::string FormatText(const UserText &entry, const std::vector<std::string> &given)
{
    return FillPlaceholders(TranslatedText(entry), Arguments(entry, given));
}

int EnglishPlural(unsigned long long count)
{
    return count == 1 ? 0 : 1;
}

std::string_view PluralForm(std::span<const std::string_view> forms, PluralRule rule,
                            unsigned long long count)
{
    const int form = rule(count);
    // The sign is tested before the cast, which would turn a negative form into a huge index. The
    // forms must not be empty, as back() is the fallback.
    return form >= 0 && static_cast<std::size_t>(form) < forms.size() ? forms[static_cast<std::size_t>(form)]
                                                                       : forms.back();
}

std::string EnglishCountText(const UserText &entry, unsigned long long count)
{
    // An entry without a form for one uses its marked text for both.
    const std::string_view forms[] = {entry.one ? entry.one : entry.marked.text, entry.English()};
    return std::string(PluralForm(forms, EnglishPlural, count));
}

std::string FormatCount(const UserText &entry, unsigned long long count,
                        std::initializer_list<std::string_view> given)
{
    const std::string form =
        CurrentTranslation().CountText(entry, count).value_or(EnglishCountText(entry, count));
    const std::string number = std::to_string(count);
    return FillPlaceholders(form, Arguments(entry, given), &number);
}

std::string ShortestDecimal(double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
    // writes no terminator; result.ptr marks the end.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string NumberWord(int value)
{
    const std::string id = "number." + std::to_string(value);
    const UserText *entry = FindUserText(id);
    if (!entry)
        throw std::logic_error("no number word for " + std::to_string(value));
    return DesignedText(*entry);
}

std::vector<std::string_view> KeyAlternatives(const UserText &entry)
{
    return Alternatives(entry.English());
}

namespace {

bool IsNamedKey(std::string_view key)
{
    static constexpr std::string_view named[] = {"Space", "Esc", "Menu", "Tab", "Return",
                                                 "Enter", "Del", "Ins", "Home", "End",
                                                 "PgUp", "PgDown", "Left", "Right", "Up",
                                                 "Down", "Backspace", "Pause"};
    for (std::string_view name : named)
        if (key == name)
            return true;
    // Function keys F1 to F35. Comparing end with the key's end rejects "F1x", and the test for
    // '0' rejects "F05", which would otherwise parse as 5.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int number = 0;
        const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
        return error == std::errc() && end == key.data() + key.size() && number >= 1
               && number <= 35 && key[1] != '0';
    }
    return false;
}

bool IsSingleKey(std::string_view key)
{
    if (key.size() != 1)
        return false;
    const char c = key[0];
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || std::string_view("+-=,./;'[]\\`").find(c) != std::string_view::npos;
}

}  // namespace

bool ParseKeyChord(std::string_view text, KeyChord &chord)
{
    // Clears what an earlier parse left. On a false return the chord may be partly filled, so use
    // it only after true.
    chord = {};
    // Each modifier, then the key; "Ctrl++" ends in the key "+".
    for (;;) {
        const std::size_t plus = text.find('+');
        // A plus in last place belongs to the key. "Ctrl++" first yields the modifier "Ctrl", then
        // stops at the remaining "+"; "Ctrl+" stops at once and fails the key check below.
        if (plus == std::string_view::npos || plus + 1 == text.size())
            break;
        const std::string_view modifier = text.substr(0, plus);
        bool *flag = modifier == "Ctrl"    ? &chord.ctrl
                     : modifier == "Shift" ? &chord.shift
                     : modifier == "Alt"   ? &chord.alt
                     : modifier == "Meta"  ? &chord.meta
                                           : nullptr;
        // A repeated modifier, as in "Ctrl+Ctrl+S", is refused like an unknown one.
        if (!flag || *flag)
            return false;
        *flag = true;
        text.remove_prefix(plus + 1);
    }
    chord.key = std::string(text);
    return IsSingleKey(text) || IsNamedKey(text);
}

int HighestPlaceholder(std::string_view text)
{
    int highest = 0;
    // Writing i + 1 < size, not i < size - 1, keeps an empty text from wrapping round. Gaps are
    // not noticed: "%1 %3" gives 3.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && IsPlaceholderDigit(text[i + 1]))
            highest = std::max(highest, text[i + 1] - '0');
    return highest;
}
