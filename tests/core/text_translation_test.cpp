// The table's texts looked up in a translation set at run time: the forms it
// gives, the designed and given values filled in after the lookup, the
// English where the translation lacks an entry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "designed_values.h"
#include "table_translation.h"
#include "text_translation.h"
#include "user_texts.h"

namespace {

// Three plural forms as Polish has them: one; 2-4 except 12-14; the rest.
int ThreeFormPlural(unsigned long long count)
{
    if (count == 1)
        return 0;
    const unsigned long long tens = count % 100, units = count % 10;
    // For 22, units is 2 and tens is 22, outside 12 to 14, so the form is 1. For 12 or 112, units
    // is also 2 but tens is 12, so the form is 2.
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
}

// Makes a translation current for one test and English again after it.
class CurrentFor {
public:
    // The address is what becomes current, so the translation has to outlive this object.
    // Declaring it first is enough, since locals are destroyed in reverse order.
    explicit CurrentFor(const TextTranslation &translation) { SetTranslation(&translation); }
    // Null brings back English, not the translation that was current before. After an inner
    // CurrentFor ends, an outer one is therefore no longer in effect.
    ~CurrentFor() { SetTranslation(nullptr); }
    // A copy would reset the translation when it was destroyed, while the first object still
    // counted on it.
    CurrentFor(const CurrentFor &) = delete;
    CurrentFor &operator=(const CurrentFor &) = delete;
};

// A translation that marks each text it gives, to tell it from the English.
class Marking final : public TextTranslation {
public:
    std::optional<std::string> Text(const UserText &entry) const override
    {
        return "<" + std::string(entry.English()) + ">";
    }
    std::optional<std::string> CountText(const UserText &entry, unsigned long long count) const override
    {
        // The English form is already chosen for the count here, but its %n is still in place;
        // FormatCount fills it in after the lookup.
        return "<" + EnglishCountText(entry, count) + ">";
    }
    std::string Tag() const override { return "x-marking"; }
    TextDirection Direction() const override { return TextDirection::RightToLeft; }
};

std::string Replaced(std::string text, const std::string &placeholder, const std::string &value)
{
    // The search goes on behind the inserted value, so a value that holds the placeholder itself
    // is not replaced again. The placeholder must not be empty, as an empty string is found at
    // every position.
    for (std::size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// The order matters: ThreeFormPlural returns an index into this list, 0 for one, 1 for few and 2
// for the rest.
const std::vector<std::string> kFrameForms = {"%n klatka", "%n klatki", "%n klatek"};

// Deliberately partial: AnEntryTheTranslationLacksShowsItsEnglish needs panel.exit,
// window.panel.caption and describe.not_closed to be absent here. An entry that takes no count has
// a list of a single text.
TableTranslation ThreeForms()
{
    return TableTranslation("pl", TextDirection::LeftToRight, ThreeFormPlural,
                            {{"describe.rolled", kFrameForms},
                             {"panel.start.tip", {"Toczy koło: %1 R / r klatek."}},
                             {"panel.side.key", {"Alt+K"}},
                             {"panel.side.tip", {"Przełącza stronę (%1)."}},
                             {"menu.larger.tip", {"Do %1 razy"}},
                             {"number.4", {"cztery"}},
                             {"fault.decimal_comma", {"%2, nie '%1'"}}});
}

TEST(TextTranslation, EnglishIsCurrentUntilOneIsSetAndAgainAfterNone)
{
    const UserText &exit = UserTextFor("panel.exit");
    // Addresses are compared, so the current translation must be the English object itself and not
    // merely one that gives the same texts.
    EXPECT_EQ(&CurrentTranslation(), &EnglishTranslation());
    EXPECT_EQ(DesignedText(exit), exit.English());
    EXPECT_EQ(EnglishTranslation().Tag(), UserTextFor("language").English());
    EXPECT_EQ(EnglishTranslation().Direction(), TextDirection::LeftToRight);
    {
        // The inner block ends the life of current before the last check, which then sees English
        // again.
        const Marking marking;
        const CurrentFor current(marking);
        EXPECT_EQ(&CurrentTranslation(), &marking);
        EXPECT_EQ(DesignedText(exit), "<" + std::string(exit.English()) + ">");
    }
    EXPECT_EQ(DesignedText(exit), exit.English());
}

TEST(TextTranslation, EveryEntryOfTheTableIsLookedUp)
{
    const Marking marking;
    const CurrentFor current(marking);
    for (const UserText &entry : kUserTexts) {
        SCOPED_TRACE(std::string(entry.Id()));
        // A count entry goes through FormatCount and the others through DesignedText. Both fill
        // placeholders inside the looked-up text, so the marks at its two ends survive, and a text
        // without them did not come from the translation.
        const std::string text = entry.kind == UserText::Kind::Count ? FormatCount(entry, 3) : DesignedText(entry);
        EXPECT_TRUE(text.starts_with("<") && text.ends_with(">")) << text;
    }
}

TEST(TextTranslation, ACountTakesTheFormTheLanguagesRulePicks)
{
    const TableTranslation polish = ThreeForms();
    const CurrentFor current(polish);
    for (unsigned long long count : {1ULL, 2ULL, 4ULL, 5ULL, 12ULL, 14ULL, 22ULL, 25ULL, 101ULL, 0ULL}) {
        // The expected form comes from the same rule the translation uses, so this checks that the
        // rule's answer selects the text and that %n is filled. With 101 the units are 1, which
        // gives form 2 and "101 klatek". An index outside the list would make at() throw.
        const std::string &form = kFrameForms.at(static_cast<std::size_t>(ThreeFormPlural(count)));
        EXPECT_EQ(FormatCount(UserTextFor("describe.rolled"), count),
                  Replaced(form, "%n", std::to_string(count)))
            << count;
    }
}

TEST(TextTranslation, ARuleNamingAFormTheTextLacksTakesItsLast)
{
    const TableTranslation twoForms("xx", TextDirection::LeftToRight, ThreeFormPlural,
                                    {{"describe.rolled", {"%n a", "%n b"}}});
    const CurrentFor current(twoForms);
    // The rule gives form 2 for 7, but the entry has only forms 0 and 1, so the last one, "%n b",
    // is used.
    EXPECT_EQ(FormatCount(UserTextFor("describe.rolled"), 7), "7 b");
}

TEST(TextTranslation, DesignedAndGivenValuesFillTheTranslatedPlaceholders)
{
    const TableTranslation polish = ThreeForms();
    const CurrentFor current(polish);
    // The translation holds only %1; the number is put in after the lookup, so a changed
    // kStepsPerUnitRadius reaches every language without editing its texts.
    EXPECT_EQ(DesignedText(UserTextFor("panel.start.tip")),
              "Toczy koło: " + ShortestDecimal(kStepsPerUnitRadius) + " R / r klatek.");
    // A key written into a text is the translated key; a number word too.
    EXPECT_EQ(DesignedText(UserTextFor("panel.side.tip")), "Przełącza stronę (Alt+K).");
    // The English word for this number is itself an entry, number.4, and is translated before it
    // is filled in.
    EXPECT_EQ(DesignedText(UserTextFor("menu.larger.tip")), "Do cztery razy");
    // The translation may order the given values as its language needs.
    EXPECT_EQ(FormatText(UserTextFor("fault.decimal_comma"), {"2,5", "2.5"}), "2.5, nie '2,5'");
}

TEST(TextTranslation, KeysAreMatchedByTheirEnglishInEveryLanguage)
{
    const TableTranslation polish = ThreeForms();
    const CurrentFor current(polish);
    const UserText &key = UserTextFor("panel.side.key");
    EXPECT_EQ(TranslatedText(key), "Alt+K");
    // What is shown and what is matched differ on purpose: the text reads "Alt+K", while the key
    // to press is still taken from the English entry.
    ASSERT_EQ(KeyAlternatives(key).size(), 1u);
    EXPECT_EQ(KeyAlternatives(key).front(), key.English());
}

TEST(TextTranslation, AnEntryTheTranslationLacksShowsItsEnglish)
{
    const TableTranslation polish = ThreeForms();
    const CurrentFor current(polish);
    // The count is used only for entries of kind Count; the other cases carry 0 as a filler.
    struct Case {
        const char *id;
        unsigned long long count;
    };
    for (const Case &c : {Case{"panel.exit", 0}, Case{"window.panel.caption", 0},
                          Case{"describe.not_closed", 1}, Case{"describe.not_closed", 9}}) {
        const UserText &entry = *FindUserText(c.id);
        SCOPED_TRACE(c.id);
        if (entry.kind == UserText::Kind::Count) {
            EXPECT_EQ(FormatCount(entry, c.count),
                      Replaced(EnglishCountText(entry, c.count), "%n", std::to_string(c.count)));
            // Makes sure that 1 and 9 select different English texts; if they were equal, the
            // check above could not tell whether the right form was taken.
            EXPECT_NE(EnglishCountText(entry, 1), EnglishCountText(entry, 9));
        } else {
            EXPECT_EQ(DesignedText(entry), entry.English());
        }
    }
    // A designed value's entry the translation lacks fills in its English.
    const TableTranslation onlyTip("xx", TextDirection::LeftToRight, EnglishPlural,
                                   {{"panel.side.tip", {"[%1]"}}});
    // This replaces the Polish translation, which does have panel.side.key. The key filled in must
    // therefore be the English one and not "Alt+K".
    const CurrentFor tipOnly(onlyTip);
    EXPECT_EQ(DesignedText(UserTextFor("panel.side.tip")),
              "[" + std::string(UserTextFor("panel.side.key").English()) + "]");
}

TEST(TextTranslation, ATableTranslationGivesItsTagAndDirection)
{
    const TableTranslation arabic("ar", TextDirection::RightToLeft, EnglishPlural, {});
    EXPECT_EQ(arabic.Tag(), "ar");
    EXPECT_EQ(arabic.Direction(), TextDirection::RightToLeft);
    // With an empty table both lookups give nullopt, even though the tag and direction are known.
    EXPECT_FALSE(arabic.Text(UserTextFor("panel.exit")).has_value());
    EXPECT_FALSE(arabic.CountText(UserTextFor("describe.rolled"), 2).has_value());
}

}  // namespace
