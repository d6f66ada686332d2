/*
 * Turns a catalogue's JSON into a TableTranslation in one forward pass, and picks a language's
 * plural rule and writing direction from its tag. JsonReader keeps a single position that its
 * calls move on, so TranslationFromJson has to call it in the order of the grammar; the first
 * mismatch throws std::invalid_argument and no translation is returned. The "language" entry is
 * looked up only after the whole object is read, so it may stand anywhere in it. Tags are brought
 * to lower case with hyphens before they are compared with the tables, whose entries are written
 * that way.
 */
#include "text_catalogue.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Qt's numerus rules (its linguist tools' rule table) for the languages the
// page offers: which form a count takes, in the order of the .ts file's
// numerus forms.
int OneFormPlural(unsigned long long)
{
    return 0;
}

bool Between(unsigned long long n, unsigned long long low, unsigned long long high)
{
    return n >= low && n <= high;
}

// One for 0 and 1.
int FrenchPlural(unsigned long long n)
{
    return n <= 1 ? 0 : 1;
}

int PolishPlural(unsigned long long n)
{
    if (n == 1)
        return 0;
    // 22 takes form 1 and 12 takes form 2, since the last two digits rule out the teens. 21 takes
    // form 2 as well: only 1 itself is singular here.
    return Between(n % 10, 2, 4) && !Between(n % 100, 10, 19) ? 1 : 2;
}

// Russian's, which Qt gives Ukrainian too.
int UkrainianPlural(unsigned long long n)
{
    // 21 and 101 take form 0; 11 and 111 do not, as their last two digits are 11.
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    return Between(n % 10, 2, 4) && !Between(n % 100, 10, 19) ? 1 : 2;
}

int ArabicPlural(unsigned long long n)
{
    // 0, 1 and 2 are their own form numbers.
    if (n <= 2)
        return static_cast<int>(n);
    if (Between(n % 100, 3, 10))
        return 3;
    // The last two digits are now 0 to 2 or 11 to 99: 111 takes form 4, while 100 and 102 take
    // form 5.
    return n % 100 >= 11 ? 4 : 5;
}

struct LanguageRule {
    std::string_view language;  // a BCP 47 tag's first subtags, lower case
    PluralRuleOfLanguage rule;
};

// The longest match wins: "pt-br" before "pt".
constexpr LanguageRule kRules[] = {
    {"ar", {ArabicPlural, 6}},   {"de", {EnglishPlural, 2}}, {"en", {EnglishPlural, 2}},
    {"es", {EnglishPlural, 2}},  {"fr", {FrenchPlural, 2}},  {"hi", {EnglishPlural, 2}},
    {"id", {OneFormPlural, 1}},  {"it", {EnglishPlural, 2}}, {"ja", {OneFormPlural, 1}},
    {"ko", {OneFormPlural, 1}},  {"nl", {EnglishPlural, 2}}, {"pl", {PolishPlural, 3}},
    {"pt", {EnglishPlural, 2}},  {"pt-br", {FrenchPlural, 2}}, {"tr", {OneFormPlural, 1}},
    {"uk", {UkrainianPlural, 3}}, {"vi", {OneFormPlural, 1}}, {"zh", {OneFormPlural, 1}},
};

// "pt_BR" as "pt-br".
std::string NormalTag(std::string_view language)
{
    std::string tag(language);
    // std::tolower is undefined for negative values other than EOF, which a byte of UTF-8 can be
    // where char is signed; hence the cast to unsigned char.
    for (char &c : tag)
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

// Whether rule names the tag's first subtags ("pt-br" of "pt-br", "pt" of
// "pt-pt"); "zh" of "zh-hans-cn".
bool Names(std::string_view rule, std::string_view tag)
{
    // The hyphen test keeps "pt" from matching a longer subtag such as "ptx". The size test comes
    // first, so the index stays inside the tag.
    return tag.starts_with(rule) && (tag.size() == rule.size() || tag[rule.size()] == '-');
}

// A small reader of the one shape of JSON a catalogue has.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    void Expect(char c)
    {
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] != c)
            Fail(std::string("expected '") + c + "'");
        ++at_;
    }
    // Takes c when it comes next.
    bool Take(char c)
    {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Space is skipped before the opening quote but kept inside the string. The loop also stops at
    // the end of the text, where the closing Expect then fails for an unterminated string.
    std::string String()
    {
        Expect('"');
        std::string value;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char c = text_[at_++];
            if (c != '\\') {
                value += c;
                continue;
            }
            if (at_ >= text_.size())
                break;
            const char escaped = text_[at_++];
            switch (escaped) {
            case 'n': value += '\n'; break;
            case 't': value += '\t'; break;
            case 'r': value += '\r'; break;
            case 'b': value += '\b'; break;
            case 'f': value += '\f'; break;
            case 'u': AppendUtf8(value, CodePoint()); break;
            // A quote, a backslash and a slash stand for themselves, as does any other character
            // without a case above.
            default: value += escaped; break;
            }
        }
        Expect('"');
        return value;
    }
    void End()
    {
        SkipSpace();
        if (at_ != text_.size())
            Fail("text after the object");
    }

private:
    void SkipSpace()
    {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }
    [[noreturn]] void Fail(const std::string &what) const
    {
        throw std::invalid_argument("catalogue at " + std::to_string(at_) + ": " + what);
    }
    unsigned Hex4()
    {
        // Checked once for all four digits, so the loop can read without a bounds test.
        if (at_ + 4 > text_.size())
            Fail("a short \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            // Each digit moves the earlier ones up four bits: "00e9" ends as 0xE9.
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("a \\u escape that is not hexadecimal");
        }
        return value;
    }
    // After "\u": one code point, a surrogate pair joined.
    unsigned CodePoint()
    {
        const unsigned first = Hex4();
        if (first < 0xD800 || first > 0xDBFF)
            return first;
        if (text_.substr(at_, 2) != "\\u")
            Fail("a lone surrogate");
        at_ += 2;
        const unsigned second = Hex4();
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }
    // The first byte tells the length and the following ones carry six bits each: 0xE9 becomes C3
    // A9.
    static void AppendUtf8(std::string &out, unsigned point)
    {
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | (point >> 6));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | (point >> 12));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (point >> 18));
            out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    // A view, not a copy: the text has to outlive the reader.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

PluralRuleOfLanguage PluralRuleOf(std::string_view language)
{
    const std::string tag = NormalTag(language);
    const LanguageRule *best = nullptr;
    // For "pt_BR" both "pt" and "pt-br" match, and the longer is kept whatever the order of the
    // table.
    for (const LanguageRule &entry : kRules)
        if (Names(entry.language, tag) && (!best || entry.language.size() > best->language.size()))
            best = &entry;
    return best ? best->rule : PluralRuleOfLanguage{EnglishPlural, 2};
}

TextDirection DirectionOf(std::string_view language)
{
    const std::string tag = NormalTag(language);
    for (std::string_view rightToLeft : {"ar", "fa", "he", "ur"})
        if (Names(rightToLeft, tag))
            return TextDirection::RightToLeft;
    return TextDirection::LeftToRight;
}

TableTranslation TranslationFromJson(std::string_view json)
{
    TableTranslation::Forms forms;
    JsonReader reader(json);
    reader.Expect('{');
    // An empty object ends here, because the loop below needs at least one entry. For the same
    // reason a comma before the closing brace fails in String.
    if (!reader.Take('}')) {
        do {
            std::string id = reader.String();
            reader.Expect(':');
            std::vector<std::string> entryForms;
            if (reader.Take('[')) {
                if (!reader.Take(']')) {
                    do
                        entryForms.push_back(reader.String());
                    while (reader.Take(','));
                    reader.Expect(']');
                }
            } else {
                entryForms.push_back(reader.String());
            }
            // A repeated identifier replaces the forms read earlier.
            forms[std::move(id)] = std::move(entryForms);
        } while (reader.Take(','));
        reader.Expect('}');
    }
    reader.End();
    const auto language = forms.find("language");
    // The tag is a copy, because the iterator points into forms, which the next statement moves
    // away. An absent entry or an empty list gives "en".
    const std::string tag = language == forms.end() || language->second.empty() ? "en" : language->second.front();
    return TableTranslation(tag, DirectionOf(tag), PluralRuleOf(tag).rule, std::move(forms));
}
