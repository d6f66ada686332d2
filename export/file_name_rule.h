// What a save dialog's answer means, whatever the dialog did with it: the
// typed name's ending chooses the format when the program writes it, a name
// without an ending takes the chosen file type's, and any other ending is
// refused.  Toolkit-free, so every front-end and dialog follows one rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NamedFile {
    std::string path;    // the file to write
    std::string ending;  // its format's ending, lower case, without the dot
};

// The file the typed path names for a file type of chosenEnding, when the
// program writes one of writableEndings (lower case, without the dot);
// nothing when the typed ending is none of them.  A name's trailing dots
// are dropped; a leading dot (".png") starts a name, not an ending.
std::optional<NamedFile> FileToWrite(std::string_view typed, std::string_view chosenEnding,
                                     const std::vector<std::string> &writableEndings);

// The typed name's ending as written (without the dot), empty when none.
std::string_view TypedEnding(std::string_view typed);
