#pragma once

#include "Benchmark.h"

#include <vector>

namespace Bench
{
// Prints the runs as one Markdown table: each phase's time, its ratio to
// its floor, the time per topic and the peak resident memory.
void printTable(const std::vector<ArchiveRun>& runs);

// Prints each target with the ratios that decide it, and whether it is met.
void printTargets(const std::vector<ArchiveRun>& topicRuns, const std::vector<ArchiveRun>& versionRuns,
                  const ArchiveRun& bigViewpoint);
} // namespace Bench
