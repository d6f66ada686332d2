// Which of the toolkit's window-system plugins the program asks for.
//
// On a Wayland session a program cannot place its own windows: the
// compositor does.  The panel and the drawing window stand side by side at
// their designed places, so on such a session the program runs as an X11
// client through XWayland, where it can place them.  A platform the user
// chose is left alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reads an environment variable: its value, or nothing when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(std::string_view name)>;

// The toolkit's environment variable that names the platform plugin.
inline constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

// The plugin to ask for: "xcb" on a Wayland session (WAYLAND_DISPLAY set, or
// XDG_SESSION_TYPE "wayland") that offers an X display (DISPLAY, as
// XWayland provides) when the user has set no platform (an empty value sets
// none); otherwise nothing, and the toolkit chooses as it always does.
std::optional<std::string> PlatformForSession(const EnvironmentReader &environment);

// The process's own environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);
