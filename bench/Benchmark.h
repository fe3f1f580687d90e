#pragma once

#include "Phase.h"

#include <cstdint>
#include <string>

namespace Bench
{
// The six measurements of one archive, side by side on the same file.
struct ArchiveRun
{
  std::string label;
  unsigned int topics = 0;
  uint64_t xmlBytes = 0;
  Measurement loadFloor;  // libzip inflating to disk, TinyXML parsing
  Measurement load;       // loadProject
  Measurement writeFloor; // libzip packing the extracted tree
  Measurement save;       // saveProject to a new path
  Measurement copyFloor;  // the two floors in one, the extracted tree removed at the end
  Measurement copy;       // loadProject, saveProject to a new path, the session released

  bool ran() const { return loadFloor.ok && load.ok && writeFloor.ok && save.ok && copyFloor.ok && copy.ok; }
};

// Measures loading and saving of the archive at zipPath, each phase the
// given number of times (the fastest run counts, and the highest peak).
// work is an empty folder for extractions and written files.
ArchiveRun benchArchive(const std::string& label, unsigned int topics, const std::string& zipPath,
                        const std::string& work, unsigned int repeat);
} // namespace Bench
