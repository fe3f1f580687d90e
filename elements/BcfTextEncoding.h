#pragma once

#include <string>

namespace KyBcf
{
// Turns text in a declared 8-bit encoding into UTF-8: ISO-8859-1,
// ISO-8859-15 and Windows-1252, under their usual names in any letter case.
// False, with the text as it was, for any other encoding.
bool decodeToUtf8(const std::string& encoding, std::string& text);
} // namespace KyBcf
