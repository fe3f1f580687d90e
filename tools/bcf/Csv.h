#pragma once

#include <ostream>
#include <string>
#include <vector>

// Writes one record of RFC 4180 CSV: fields that hold a comma, a quote or a
// line break are quoted, quotes doubled; records end with CRLF.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);
