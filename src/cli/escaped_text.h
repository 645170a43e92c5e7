#pragma once

// Texts written into the checker's output with some of their characters as escapes: one walk over
// the code points of a UTF-8 text, for the people's listing and for JSON alike. Characters that
// stay as they are go out in runs, so a long batch spends its time on the few that do not.

#include <QByteArray>

#include <string_view>

namespace flange {

enum class Escaping {
    // For people (cli/shown_text.h): a backslash as "\\", C0 controls and DEL as "\xHH", C1
    // controls, format characters (Unicode category Cf: direction marks, zero-width characters,
    // the byte-order mark, the soft hyphen, ...) and the line and paragraph separators as
    // "\uHHHH" ("\UHHHHHHHH" past U+FFFF).
    Shown,
    // For a JSON string (cli/json_text.h): the quote and the backslash, "\n", "\r", "\t", and the
    // other C0 controls, DEL and the C1 controls as "\u00HH".
    Json,
};

// Appends the UTF-8 text to `out` with the escapes of `escaping`. A byte that is not part of
// valid UTF-8 is written "\xHH" for people and left as it is in JSON.
void appendEscaped(QByteArray& out, std::string_view utf8, Escaping escaping);

} // namespace flange
