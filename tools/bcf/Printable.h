#pragma once

#include <string>

// Text from an archive made safe for a terminal: control characters (C0,
// DEL and C1) and bytes that are not UTF-8 are shown as "\x1b" or "\u009b",
// so that no text can move the cursor, clear the screen or set the window
// title. The characters in kept pass as they are.
std::string printable(const std::string& text, const char* kept = "");
