/*
 * Checks that a translation read from JSON gives the right texts, plural forms, tag and direction,
 * and that malformed JSON is refused with an exception. The plural rules are checked against a
 * table of counts that one test walks language by language. The other tests parse small literals
 * with TranslationFromJson and query the result through table entries found by Entry. They build
 * what they need locally and keep no state between them.
 */
#include <stdexcept>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "text_catalogue.h"

namespace {

// Qt's numerus rules: for each language, the form each count takes (the
// order of the .ts file's numerus forms), as lupdate and the CLDR name them.
struct PluralCase {
    const char *language;
    // The rule may name forms 0 to forms - 1, so a form listed in counts has to be below this
    // number.
    int forms;
    std::vector<std::pair<unsigned long long, int>> counts;  // count, form
};

// The counts sit where a rule changes. Polish 2 takes form 1 but 112 takes form 2, because its
// last two digits are 12. The region matters as well: 0 takes form 0 in pt_BR and form 1 in pt-PT,
// and a tag may use either '_' or '-'.
const PluralCase kPluralCases[] = {
    {"en", 2, {{0, 1}, {1, 0}, {2, 1}, {11, 1}, {101, 1}}},
    {"de", 2, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
    {"fr", 2, {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},
    {"pt_BR", 2, {{0, 0}, {1, 0}, {2, 1}}},
    {"pt-BR", 2, {{0, 0}, {1, 0}, {2, 1}}},
    {"pt-PT", 2, {{0, 1}, {1, 0}, {2, 1}}},
    {"pl", 3, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {14, 2}, {21, 2}, {22, 1}, {112, 2}, {124, 1}, {0, 2}}},
    {"uk", 3, {{1, 0}, {11, 2}, {21, 0}, {111, 2}, {2, 1}, {12, 2}, {23, 1}, {5, 2}, {0, 2}}},
    {"ar", 6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {103, 3}, {11, 4}, {99, 4}, {111, 4},
               {100, 5}, {101, 5}, {102, 5}, {200, 5}}},
    {"tr", 1, {{0, 0}, {1, 0}, {7, 0}}},
    {"ja", 1, {{1, 0}, {2, 0}}},
    {"zh_CN", 1, {{1, 0}, {2, 0}}},
    {"zh-Hans-CN", 1, {{1, 0}, {2, 0}}},
    {"xx", 2, {{1, 0}, {2, 1}}},  // unknown: English's
};

TEST(TextCatalogue, PluralRulesAreQtsNumerusRules)
{
    for (const PluralCase &language : kPluralCases) {
        SCOPED_TRACE(language.language);
        const PluralRuleOfLanguage plural = PluralRuleOf(language.language);
        EXPECT_EQ(plural.forms, language.forms);
        for (const auto &[count, form] : language.counts) {
            EXPECT_EQ(plural.rule(count), form) << "count " << count;
            EXPECT_LT(plural.rule(count), plural.forms) << "count " << count;
        }
    }
}

// Throws instead of returning null, so a mistyped id fails its test with the id in the message
// rather than through a null dereference.
const UserText &Entry(std::string_view id)
{
    const UserText *entry = FindUserText(id);
    if (!entry)
        throw std::logic_error("no user text " + std::string(id));
    return *entry;
}

TEST(TextCatalogue, ReadsTextsAndFormsFromJson)
{
    const TableTranslation translation = TranslationFromJson(
        R"( {"language": "pl", "panel.start": "Start \"teraz\"\n", "panel.exit": "Wyj\u015bcie \ud83d\ude00",
             "describe.rolled": ["%n klatka", "%n klatki", "%n klatek"]} )");
    EXPECT_EQ(translation.Tag(), "pl");
    EXPECT_EQ(translation.Direction(), TextDirection::LeftToRight);
    EXPECT_EQ(translation.Text(Entry("panel.start")), "Start \"teraz\"\n");
    // The literal is split after \x9b because the 'c' of "cie" is a hex digit and would otherwise
    // be read as part of the escape.
    EXPECT_EQ(translation.Text(Entry("panel.exit")), "Wyj\xc5\x9b" "cie \xf0\x9f\x98\x80");
    // An id that the JSON lacks gives nullopt, not an empty string, so a caller can tell it from a
    // text and use the English.
    EXPECT_EQ(translation.Text(Entry("panel.setting")), std::nullopt);
    EXPECT_EQ(translation.CountText(Entry("describe.rolled"), 1), "%n klatka");
    EXPECT_EQ(translation.CountText(Entry("describe.rolled"), 3), "%n klatki");
    EXPECT_EQ(translation.CountText(Entry("describe.rolled"), 300), "%n klatek");
    EXPECT_EQ(translation.CountText(Entry("describe.not_closed"), 3), std::nullopt);
}

TEST(TextCatalogue, IsEnglishWithoutALanguageAndRightToLeftInArabic)
{
    const TableTranslation english = TranslationFromJson(R"({"describe.rolled": ["a", "b"]})");
    EXPECT_EQ(english.Tag(), "en");
    EXPECT_EQ(english.CountText(Entry("describe.rolled"), 1), "a");
    EXPECT_EQ(english.CountText(Entry("describe.rolled"), 2), "b");
    EXPECT_EQ(TranslationFromJson("{}").Tag(), "en");
    const TableTranslation arabic = TranslationFromJson(R"({"language": "ar"})");
    EXPECT_EQ(arabic.Direction(), TextDirection::RightToLeft);
    EXPECT_EQ(DirectionOf("he-IL"), TextDirection::RightToLeft);
    EXPECT_EQ(DirectionOf("hi"), TextDirection::LeftToRight);
}

TEST(TextCatalogue, RefusesWhatIsNotACatalogue)
{
    // Among these are a number as a value, a trailing comma, text after the closing brace, a high
    // surrogate without its partner and a missing colon.
    for (const char *bad : {"", "[]", "{", R"({"a": 1})", R"({"a": "b",})", R"({"a": "b"} x)",
                            R"({"a": "\ud800"})", R"({"a": "\u00zz"})", R"({"a" "b"})"})
        EXPECT_THROW(TranslationFromJson(bad), std::invalid_argument) << bad;
}

}  // namespace
