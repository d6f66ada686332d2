/*
 * Checks which Qt platform PlatformForSession picks from the environment. The table test hands it
 * variables from a map through Reading, so the real session has no influence, and the last test
 * reads the real process environment through ProcessEnvironment. Both keep an unset variable
 * (nullopt) apart from one set to an empty string.
 */
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "session_platform.h"

namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

// The reader holds a reference to the map, so the map must outlive it.
EnvironmentReader Reading(const Variables &variables)
{
    return [&variables](std::string_view name) -> std::optional<std::string> {
        // std::less<> in the map's type lets find take the string_view without building a string.
        const auto found = variables.find(name);
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

TEST(SessionPlatform, XWaylandOnAWaylandSessionUnlessTheUserChose)
{
    const std::optional<std::string> none;
    // "xcb" is expected only when DISPLAY is not empty, WAYLAND_DISPLAY or the session type names
    // Wayland, and QT_QPA_PLATFORM is unset or empty. Otherwise the result is nullopt, which
    // differs from an empty name.
    const struct {
        const char *name;
        Variables variables;
        std::optional<std::string> platform;
    } cases[] = {
        {"X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, none},
        {"Wayland session with XWayland",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}}, "xcb"},
        {"Wayland display alone names the session",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "xcb"},
        {"session type alone names the session",
         {{"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "wayland"}}, "xcb"},
        {"user chose Wayland",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}}, none},
        {"user chose X11 themselves",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}, none},
        {"an empty choice is none",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", ""}}, "xcb"},
        {"Wayland without XWayland stays Wayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}}, none},
        {"empty X display is none", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, none},
        {"empty Wayland display is no session", {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", ""}}, none},
        {"no display at all", {}, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlatformForSession(Reading(c.variables)), c.platform);
    }
}

TEST(SessionPlatform, ProcessEnvironmentTellsUnsetFromEmpty)
{
    // The last argument, 1, overwrites a value the test program may have inherited; unsetenv
    // removes one in the same way.
    ASSERT_EQ(setenv("ROLLWHEEL_TEST_EMPTY", "", 1), 0);
    ASSERT_EQ(setenv("ROLLWHEEL_TEST_VALUE", "wayland-0", 1), 0);
    ASSERT_EQ(unsetenv("ROLLWHEEL_TEST_UNSET"), 0);
    EXPECT_EQ(ProcessEnvironment("ROLLWHEEL_TEST_EMPTY"), std::optional<std::string>(""));
    EXPECT_EQ(ProcessEnvironment("ROLLWHEEL_TEST_VALUE"), std::optional<std::string>("wayland-0"));
    EXPECT_EQ(ProcessEnvironment("ROLLWHEEL_TEST_UNSET"), std::nullopt);
}

}  // namespace
