/*
 * Decides from variables read through the caller's function, for which ProcessEnvironment fits, so
 * the decision itself never touches the real environment.
 */
#include "session_platform.h"

#include <cstdlib>

namespace {

bool IsSetAndNotEmpty(const std::optional<std::string> &value)
{
    return value && !value->empty();
}

}  // namespace

std::optional<std::string> PlatformForSession(const EnvironmentReader &environment)
{
    if (IsSetAndNotEmpty(environment(kPlatformVariable)))
        return std::nullopt;
    // An unset variable compares unequal to the literal, so it needs no check.
    const bool wayland = IsSetAndNotEmpty(environment("WAYLAND_DISPLAY")) ||
                         environment("XDG_SESSION_TYPE") == "wayland";
    if (!wayland || !IsSetAndNotEmpty(environment("DISPLAY")))
        return std::nullopt;
    return "xcb";
}

std::optional<std::string> ProcessEnvironment(std::string_view name)
{
    // A string_view may lack the terminating null getenv needs, hence the temporary string.
    const char *value = std::getenv(std::string(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return value;
}
