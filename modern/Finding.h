#pragma once

#include <string>

namespace bcf
{
// One thing reading or checking an archive found: what the reader mapped,
// filled in or left out, or what keeps the archive from being saved.
struct Finding
{
  std::string kind;    // "mapped", "defaulted", "left out", "warning" or "problem"
  std::string file;    // the entry inside the archive; empty for the archive
  std::string element; // the element path inside the file, such as "Markup/Topic/Title"
  std::string message; // one sentence, for people
};
} // namespace bcf
