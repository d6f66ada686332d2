/*
 * Builds the JSON text by plain string appending. UserTextsJson goes once through each of the two
 * tables, gathers the members of four objects in four strings and joins them at the end. Strings
 * reach the output through Quoted, the designed numbers through ShortestDecimal.
 */
#include "user_texts_json.h"

#include <cstdio>

#include "designed_values.h"
#include "user_texts.h"

namespace {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Six characters and the terminating null fit in the eight.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Boolean(bool value)
{
    return value ? "true" : "false";
}

std::string ChordJson(std::string_view text)
{
    KeyChord chord;
    ParseKeyChord(text, chord);
    return "{\"text\": " + Quoted(text) + ", \"ctrl\": " + Boolean(chord.ctrl)
           + ", \"shift\": " + Boolean(chord.shift) + ", \"alt\": " + Boolean(chord.alt)
           + ", \"meta\": " + Boolean(chord.meta) + ", \"key\": " + Quoted(chord.key) + "}";
}

// One member of an object, after a comma unless it is the first.
void AddMember(std::string &object, std::string_view name, const std::string &value)
{
    object += object.empty() ? "\n    " : ",\n    ";
    object += Quoted(name) + ": " + value;
}

}  // namespace

std::string UserTextsJson()
{
    // These hold members without their braces; AddMember takes an empty one as the sign to leave
    // out the comma.
    std::string texts, counts, keys, values;
    for (const UserText &entry : kUserTexts) {
        AddMember(texts, entry.Id(), Quoted(DesignedText(entry)));
        // Count and key entries are already in texts; here the same id gets its further forms.
        if (entry.kind == UserText::Kind::Count)
            AddMember(counts, entry.Id(), "[" + Quoted(entry.one) + ", " + Quoted(entry.English()) + "]");
        if (entry.kind == UserText::Kind::Key) {
            std::string chords;
            for (std::string_view alternative : KeyAlternatives(entry))
                chords += (chords.empty() ? "" : ", ") + ChordJson(alternative);
            AddMember(keys, entry.Id(), "[" + chords + "]");
        }
    }
    for (const DesignedValue &value : kDesignedValues)
        AddMember(values, value.id, ShortestDecimal(value.value));
    return "{\n  \"texts\": {" + texts + "\n  },\n  \"counts\": {" + counts + "\n  },\n  \"keys\": {"
           + keys + "\n  },\n  \"values\": {" + values + "\n  }\n}\n";
}
