/*
 * Settles the name and format of a file to write from the typed name: an ending in it picks the
 * format if writable, and without one the chosen ending is appended.
 */
#include "file_name_rule.h"

#include <algorithm>

namespace {

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // Only A to Z change, whatever the locale; bytes of UTF-8 letters pass through.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return lower;
}

// Without the trailing dots, which Windows drops from a name.
std::string_view WithoutTrailingDots(std::string_view typed)
{
    while (!typed.empty() && typed.back() == '.')
        typed.remove_suffix(1);
    return typed;
}

}  // namespace

std::string_view TypedEnding(std::string_view typed)
{
    typed = WithoutTrailingDots(typed);
    // The last part of the path: either separator, as a Windows name may have.
    const std::size_t nameStart = typed.find_last_of("/\\") + 1;
    const std::size_t dot = typed.rfind('.');
    // A dot in a folder name or opening the file name starts no ending: "a.b/c" and ".png" have
    // none. Without a separator, npos + 1 wraps to 0.
    if (dot == std::string_view::npos || dot <= nameStart)
        return {};
    return typed.substr(dot + 1);
}

std::optional<NamedFile> FileToWrite(std::string_view typed, std::string_view chosenEnding,
                                     const std::vector<std::string> &writableEndings)
{
    const std::string_view name = WithoutTrailingDots(typed);
    const std::string_view ending = TypedEnding(name);
    if (ending.empty())
        return NamedFile{std::string(name) + '.' + std::string(chosenEnding), std::string(chosenEnding)};
    std::string format = LowerCase(ending);
    // The endings must be listed in lower case without a dot; "Wheel.PNG" matches "png" and keeps
    // its typed case.
    if (std::find(writableEndings.begin(), writableEndings.end(), format) == writableEndings.end())
        return std::nullopt;
    return NamedFile{std::string(name), std::move(format)};
}
