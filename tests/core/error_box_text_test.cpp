/*
 * Checks the wording of an error box: the closing period, the title taken from the program's path,
 * and the text chosen for a caught fault. The first two and the last run through tables of input
 * and expected text; messages with a NUL inside check that nothing is cut there.
 */
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "error_box_text.h"

namespace {

TEST(ErrorBoxText, PeriodFollowsALetterOrDigitOnly)
{
    // The cases fit a comparison of the last character with '.' (46): '!' (33) and ')' (41) gain
    // nothing, while '?' (63) does.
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
    // The name is cut at its first dot, so ".hidden" leaves nothing. Later letters become small,
    // but a small first letter stays.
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
    // The explicit length, 21, keeps the text after the NUL. The literal is split because "\02"
    // would be read as one octal escape.
    const std::string message("'1\0" "2' is not a number", 21);
    const MessageError error(message);
    EXPECT_EQ(error.Message(), message);
    EXPECT_STREQ(error.what(), "'1");  // a C string ends at the NUL
}

// What each kind of fault shows in the box; Exit's unwinding shows none.
TEST(ErrorBoxText, AFaultIsWordedByItsKind)
{
    const std::string withNul("'1\0" "2' is not a number", 21);
    const struct {
        const char *what;
        std::exception_ptr thrown;
        std::optional<std::string> shown;
    } cases[] = {
        {"a message error", std::make_exception_ptr(MessageError(withNul)), withNul},
        {"a standard error", std::make_exception_ptr(std::runtime_error("Division by zero")),
         "Division by zero"},
        {"anything else", std::make_exception_ptr(42), "Unknown error"},
        {"Exit's unwinding", std::make_exception_ptr(ExitUnwind{}), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FaultOf(c.thrown), c.shown);
    }
}

}  // namespace
