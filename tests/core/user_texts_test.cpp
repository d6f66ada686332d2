/*
 * Checks the table of English texts and the functions that fill it in. Some tests walk all of
 * kUserTexts and hold each entry to the table's rules: well-formed unique ids, placeholders
 * without gaps, a form for one in counts, keys that parse. The others compare finished texts, key
 * chords, plural forms and numbers with written-out examples. No translation is set here, so the
 * texts expected are the English ones.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "user_texts.h"

namespace {

// Empty words are ruled out by refusing a dot at either end or two in a row. The last check wants
// a letter at the very start, so "9lives" fails, while a later word may begin with a digit, as in
// number.4.
bool WellFormedId(std::string_view id)
{
    // Lower-case words of letters, digits and '_', joined by dots.
    if (id.empty() || id.front() == '.' || id.back() == '.' || id.find("..") != id.npos)
        return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    return id.front() >= 'a' && id.front() <= 'z';
}

// The %k of a text, and whether it holds %n.
std::set<int> PlaceholdersOf(std::string_view text)
{
    std::set<int> found;
    // Writing i + 1 < size() keeps an empty text out of the loop, where size() - 1 would wrap
    // round. One digit is read after the %, so %12 counts as 1, and a placeholder used twice is
    // held once.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(text[i + 1] - '0');
    return found;
}

bool HoldsCount(std::string_view text)
{
    return text.find("%n") != text.npos;
}

TEST(UserTexts, IdentifiersAreUniqueAndWellFormed)
{
    std::set<std::string_view> seen;
    for (const UserText &entry : kUserTexts) {
        EXPECT_TRUE(WellFormedId(entry.Id())) << entry.Id();
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(entry.Id()).second) << "twice: " << entry.Id();
        // The lookup must return the address of the table's own entry, not an equal one elsewhere.
        EXPECT_EQ(FindUserText(entry.Id()), &entry);
    }
    EXPECT_EQ(FindUserText("no.such.text"), nullptr);
    for (const char *bad : {"", "Panel.caption", "panel..caption", "panel.", ".panel", "panel caption", "9lives"})
        EXPECT_FALSE(WellFormedId(bad)) << bad;
}

TEST(UserTexts, EachEntryNumbersItsPlaceholdersFromOneWithoutGaps)
{
    for (const UserText &entry : kUserTexts) {
        SCOPED_TRACE(std::string(entry.Id()));
        const std::set<int> used = PlaceholdersOf(entry.English());
        // Designed values take the first numbers and given ones follow, so two designed and one
        // given use %1, %2 and %3.
        const int expected = entry.designedCount + entry.given;
        EXPECT_EQ(HighestPlaceholder(entry.English()), expected);
        // Together with the highest number this rules out gaps: a text with only %1 and %3 has the
        // highest number 3 but two distinct placeholders.
        EXPECT_EQ(used.size(), static_cast<std::size_t>(expected)) << "a placeholder is missing";
        EXPECT_EQ(HoldsCount(entry.English()), entry.kind == UserText::Kind::Count);
        // A key's text is parsed as a chord, so it has no room for placeholders.
        if (entry.kind == UserText::Kind::Key) {
            EXPECT_TRUE(used.empty());
        }
    }
}

TEST(UserTexts, CountsHaveTheFormForOneWithTheSamePlaceholders)
{
    // Counted so that the test cannot pass by finding no entry of this kind.
    int counts = 0;
    for (const UserText &entry : kUserTexts) {
        SCOPED_TRACE(std::string(entry.Id()));
        if (entry.kind != UserText::Kind::Count) {
            EXPECT_EQ(entry.one, nullptr);
            continue;
        }
        ++counts;
        // ASSERT leaves the test here, because building a string_view from a null pointer below
        // would be undefined.
        ASSERT_NE(entry.one, nullptr);
        EXPECT_NE(std::string_view(entry.one), entry.English());
        EXPECT_TRUE(HoldsCount(entry.one));
        // Both forms are filled with the same values, so a placeholder in only one of them would
        // lose a value or stay unfilled for some counts.
        EXPECT_EQ(PlaceholdersOf(entry.one), PlaceholdersOf(entry.English()));
    }
    EXPECT_GT(counts, 0);
}

TEST(UserTexts, DesignedArgumentsNameEntriesThatExist)
{
    for (const UserText &entry : kUserTexts) {
        SCOPED_TRACE(std::string(entry.Id()));
        for (int i = 0; i < entry.designedCount; ++i) {
            const DesignedArgument &argument = entry.designed[static_cast<std::size_t>(i)];
            if (argument.kind != DesignedArgument::Kind::Entry)
                continue;
            const UserText *named = FindUserText(argument.entry);
            // named is dereferenced below, so a missing entry has to end the test.
            ASSERT_NE(named, nullptr) << argument.entry;
            // A negative alternative names none in particular. From 0 on it is an index into the
            // key's alternatives, so the named entry must be a key with more alternatives than
            // that number.
            if (argument.alternative >= 0) {
                EXPECT_EQ(named->kind, UserText::Kind::Key);
                EXPECT_LT(static_cast<std::size_t>(argument.alternative), KeyAlternatives(*named).size());
            }
        }
        // Every designed value fills in: no placeholder of the designed ones is left.
        const std::set<int> left = PlaceholdersOf(DesignedText(entry));
        // DesignedText leaves the given placeholders as they are, so exactly those must remain.
        EXPECT_EQ(left.size(), static_cast<std::size_t>(entry.given));
    }
}

TEST(UserTexts, EveryKeyIsAChordOfKnownKeys)
{
    int keys = 0;
    for (const UserText &entry : kUserTexts) {
        if (entry.kind != UserText::Kind::Key)
            continue;
        ++keys;
        // One entry may list several chords, such as Ctrl++ and Ctrl+= for menu.larger.key, and
        // each must parse by itself.
        for (std::string_view alternative : KeyAlternatives(entry)) {
            KeyChord chord;
            EXPECT_TRUE(ParseKeyChord(alternative, chord)) << entry.Id() << ": " << alternative;
        }
    }
    EXPECT_GT(keys, 0);
}

TEST(UserTexts, KeyChordsReadAsThePortableTextWritesThem)
{
    // The first three flags of a chord are ctrl, shift and alt. Modifiers and letters are
    // case-sensitive, a modifier may appear once, and "Ctrl++" is Ctrl with the plus key while
    // "Ctrl+" lacks a key. F0 and F36 fall outside the function keys accepted.
    const struct {
        const char *text;
        bool parsed;
        KeyChord chord;
    } cases[] = {
        {"T", true, {false, false, false, false, "T"}},
        {"Ctrl+S", true, {true, false, false, false, "S"}},
        {"Ctrl+Shift+S", true, {true, true, false, false, "S"}},
        {"Ctrl++", true, {true, false, false, false, "+"}},
        {"Ctrl+-", true, {true, false, false, false, "-"}},
        {"Shift+Space", true, {false, true, false, false, "Space"}},
        {"Alt+C", true, {false, false, true, false, "C"}},
        {"F11", true, {false, false, false, false, "F11"}},
        {"Shift+F10", true, {false, true, false, false, "F10"}},
        {"ctrl+s", false, {}},
        {"Ctrl+s", false, {}},
        {"Ctrl+", false, {}},
        {"Ctrl+Ctrl+S", false, {}},
        {"Hyper+S", false, {}},
        {"F0", false, {}},
        {"F36", false, {}},
        {"Spacebar", false, {}},
        {"", false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        KeyChord chord;
        EXPECT_EQ(ParseKeyChord(c.text, chord), c.parsed);
        // After a failed parse the content of chord is not looked at, so nothing may rely on it.
        if (c.parsed) {
            EXPECT_EQ(chord.ctrl, c.chord.ctrl);
            EXPECT_EQ(chord.shift, c.chord.shift);
            EXPECT_EQ(chord.alt, c.chord.alt);
            EXPECT_EQ(chord.key, c.chord.key);
        }
    }
}

// The numbers are spelled out here rather than taken from the designed values, so changing one of
// those fails this test until the wording has been looked at again.
TEST(UserTexts, DesignedValuesFillTheTextsThatNameThem)
{
    // The English as the program has always worded it.
    const struct {
        const char *id, *text;
    } cases[] = {
        {"panel.speed.tip", "Speed: 20 ms a frame at the top (max) to 200 ms at the bottom (min), in 10 steps."},
        {"menu.larger.tip", "Shows each picture pixel as a larger block, up to four times"},
        {"menu.designed_size.tip", "Shows the picture at its own 500 x 500 pixels"},
        {"menu.traced_point.tip", "Sets how far from the wheel's centre the traced point is, from 0 to 2 radii"},
        {"panel.x1.tip", "x1: left edge of the picture. In world units, '.' as the decimal point."},
        {"panel.side.tip", "Click to switch the wheel between rolling inside and outside the fixed circle (Alt+C)."},
        {"page.menu.button.tip", "Picture functions (the Menu key or Shift+F10 on the picture)"},
        {"dialog.traced_point.label", "Distance from the wheel's centre, in wheel radii\n(1: the rim point; below 1 inside the wheel, above 1 outside it):"},
        {"page.ended.title", "Rollwheel has ended"},
    };
    for (const auto &c : cases) {
        const UserText *entry = FindUserText(c.id);
        ASSERT_NE(entry, nullptr) << c.id;
        EXPECT_EQ(DesignedText(*entry), c.text) << c.id;
    }
}

TEST(UserTexts, GivenPlaceholdersFollowTheDesignedOnes)
{
    EXPECT_EQ(FormatText(UserTextFor("fault.write"), {"/tmp/a.png", "disk full"}),
              "Cannot write /tmp/a.png: disk full");
    // Five arguments fill six places: the fourth, "2", appears twice in "2 x 2" because its
    // placeholder is repeated.
    EXPECT_EQ(FormatText(UserTextFor("file_type.whole_blocks"), {"PNG image", "1000", "1000", "2", "png"}),
              "PNG image, 1000 x 1000, each pixel 2 x 2 (*.png)");
    // A placeholder without an argument stays as written, and so does a lone %.
    EXPECT_EQ(FillPlaceholders("%1 of %2, 100%", {"a"}), "a of %2, 100%");
}

// English uses the form for one with 1 alone, so 0 and 21 take the plural, unlike in some
// languages with more forms.
TEST(UserTexts, CountsTakeTheLanguagesForm)
{
    const struct {
        unsigned long long count;
        const char *text;
    } cases[] = {
        {0, "Rolled 0 frames and back where it was."},
        {1, "Rolled 1 frame and back where it was."},
        {2, "Rolled 2 frames and back where it was."},
        {21, "Rolled 21 frames and back where it was."},
        {100000, "Rolled 100000 frames and back where it was."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatCount(UserTextFor("describe.rolled"), c.count), c.text);
    EXPECT_EQ(EnglishPlural(1), 0);
    EXPECT_EQ(EnglishPlural(11), 1);
}

// A language of three forms, as Qt orders them for Polish: one, few (2-4,
// not 12-14), many.
int ThreeFormPlural(unsigned long long n)
{
    if (n == 1)
        return 0;
    // The conditional binds more loosely than the && chain, so the whole chain decides between 1
    // and 2. With 12 the last digit fits but 12 lies within 12 to 14, which gives 2.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
}

TEST(UserTexts, ATranslationsRuleChoosesAmongItsOwnForms)
{
    const std::string_view forms[] = {"one", "few", "many"};
    const struct {
        unsigned long long count;
        const char *form;
    } cases[] = {{1, "one"}, {2, "few"}, {4, "few"}, {5, "many"}, {12, "many"}, {22, "few"}, {0, "many"}};
    for (const auto &c : cases)
        EXPECT_EQ(PluralForm(forms, ThreeFormPlural, c.count), c.form) << c.count;
    // A rule naming a form the text lacks gets its last.
    const std::string_view two[] = {"one", "other"};
    // 5 gives form 2, past the end of a list of two, so the last form stands in.
    EXPECT_EQ(PluralForm(two, ThreeFormPlural, 5), "other");
}

TEST(UserTexts, NumbersAreWrittenAsTheProgramReadsThem)
{
    EXPECT_EQ(ShortestDecimal(0.05), "0.05");
    EXPECT_EQ(ShortestDecimal(200), "200");
    EXPECT_EQ(ShortestDecimal(-6), "-6");
    EXPECT_EQ(NumberWord(4), "four");
    // A number without a word is an error and not written in digits, so a designed value spelled
    // as a word must be one NumberWord knows.
    EXPECT_THROW(NumberWord(11), std::logic_error);
}

TEST(DesignedValues, NamesAreUniqueAndWellFormed)
{
    std::set<std::string_view> seen;
    for (const DesignedValue &value : kDesignedValues) {
        EXPECT_TRUE(WellFormedId(value.id)) << value.id;
        EXPECT_TRUE(seen.insert(value.id).second) << value.id;
    }
}

}  // namespace
