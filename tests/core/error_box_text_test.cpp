/*
 * Checks the texts of an error box: the message with its closing period, the title made from the
 * program's path, and an error that carries its message whole.
 */
#include <string>

#include <gtest/gtest.h>

#include "error_box_text.h"

namespace {

TEST(ErrorBoxText, PeriodFollowsALetterOrDigitOnly)
{
    // The last character decides by its code: one above '.' gets a period, as '?' does, while '!'
    // and ')' lie below it. An empty message stays empty.
    const struct {
        const char *message, *shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Error 7", "Error 7."},
        {"Done.", "Done."},
        {"Really?", "Really?."},  // '?' lies above '.'
        {"Stop!", "Stop!"},
        {"(x)", "(x)"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(WithPeriod(c.message), c.shown);
    }
}

TEST(ErrorBoxText, TitleComesFromTheProgramFileName)
{
    // The directory goes, then everything from the first dot on; letters after the first become
    // lower case, and the first keeps its case.
    const struct {
        const char *path, *title;
    } cases[] = {
        {"/usr/bin/rollwheel", "rollwheel"},
        {"/opt/RollWheel.Demo.exe", "Rollwheel"},
        {"ROLLWHEEL", "Rollwheel"},
        {"build/my.prog", "my"},
        {"/tmp/.hidden", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ApplicationTitle(c.path), c.title);
    }
}

TEST(ErrorBoxText, AMessageErrorKeepsItsWholeMessage)
{
    // The literal is split because "\02" would be read as a single octal escape. The explicit
    // length of 21 carries the text past the NUL.
    const std::string message("'1\0" "2' is not a number", 21);
    const MessageError error(message);
    EXPECT_EQ(error.Message(), message);
    EXPECT_STREQ(error.what(), "'1");  // a C string ends at the NUL
}

}  // namespace
