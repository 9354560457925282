// The text around the cursor as a client reports it, and how to read it.
// IBus and fcitx5 count the cursor in characters, but some clients count it
// (and the deletions they are asked for) in UTF-16 units: Qt 5's IBus module,
// KDE's editors. Outside the BMP the two counts differ, and a deletion counted
// the wrong way leaves half a character; a client shows which way it counts by
// what it reports.
#pragma once

#include <string>

namespace talvorn::desktop {

// One report, as the client sent it: its text (often the current line) and
// the cursor and selection anchor as the client counts them.
struct SurroundingText {
    std::u16string text;
    int cursor = 0;
    int anchor = 0;
    bool operator==(const SurroundingText&) const = default;
};

enum class Counting {
    Unknown,     // nothing reported yet tells: characters and units agree so far
    Characters,  // the cursor stood at the text's end in characters, which units would not
    Units,       // the cursor stood beyond the text's characters: it counts UTF-16 units
};

// What this report shows, given what earlier reports showed. Units, once
// shown, stay: no client counting characters can report such a cursor.
Counting countingShownBy(const SurroundingText& report, Counting known);

// The text before the cursor, read as the client counts (Unknown reads characters).
std::u16string textBeforeCursor(const SurroundingText& report, Counting counting);

}  // namespace talvorn::desktop
