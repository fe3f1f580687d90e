/*
 * Turns finished measurements into a Markdown table and a list of targets marked as met or not.
 * printTable writes six rows for each archive, while printTargets groups the runs, lets a small
 * function compute one figure for each and compares it with a limit. Nothing is measured or stored
 * here; the functions only read the runs they are given and write to standard output.
 */
#include "Report.h"

#include <cstdio>
#include <string>

namespace Bench
{
namespace
{
const double kMiB = 1024.0 * 1024.0;

double ratio(const Measurement& phase, const Measurement& floor)
{
  // Gives 0 instead of dividing by zero when the floor has no time, as in a default Measurement.
  return floor.seconds > 0 ? phase.seconds / floor.seconds : 0;
}

double msPerTopic(const Measurement& phase, unsigned int topics)
{
  // 2 s for 1000 topics give 1000.0 * 2 / 1000 = 2 ms.
  return topics ? 1000.0 * phase.seconds / topics : 0;
}

// What the load added to the process, against the XML it read.
double growthPerXml(const Measurement& load, uint64_t xmlBytes)
{
  // The resident sizes are in KiB and xmlBytes in bytes, hence the factor 1024: growing from 10240
  // to 30720 KiB over 10485760 bytes of XML gives 2.0.
  return xmlBytes ? 1024.0 * (load.peakKiB - load.startKiB) / static_cast<double>(xmlBytes) : 0;
}

std::string text(const char* format, double value)
{
  // format must take exactly one double. snprintf cuts the text at 63 characters rather than
  // overrun the buffer.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// One row of the table. label and size are empty on the later rows of an archive.
void printRow(const std::string& label, const std::string& size, const char* name, const Measurement& phase,
              const std::string& ratioText, const std::string& perTopic, const std::string& growth)
{
  // Both formats fill the eight columns of the header in printTable; a change to one has to be
  // made in all three places.
  if (!phase.ok)
    std::printf("| %s | %s | %s | failed | | | | |\n", label.c_str(), size.c_str(), name);
  else
    std::printf("| %s | %s | %s | %.3f s | %s | %s | %.0f MiB | %s |\n", label.c_str(), size.c_str(), name,
                phase.seconds, ratioText.c_str(), perTopic.c_str(), phase.peakKiB / 1024.0, growth.c_str());
}

std::string perTopicText(const ArchiveRun& run, const Measurement& phase)
{
  // An archive with a single topic leaves the column blank, as its time per topic would only
  // repeat the total.
  return run.topics > 1 ? text("%.3f ms", msPerTopic(phase, run.topics)) : std::string();
}

void printRun(const ArchiveRun& run)
{
  const std::string size = text("%.1f MiB", run.xmlBytes / kMiB);
  // The floors leave the ratio column empty, being what the row after each of them is divided by.
  // Only the two load rows show growth against the XML.
  printRow(run.label, size, "load floor", run.loadFloor, "", perTopicText(run, run.loadFloor),
           text("%.2f", growthPerXml(run.loadFloor, run.xmlBytes)));
  printRow("", "", "loadProject", run.load, text("%.2f", ratio(run.load, run.loadFloor)),
           perTopicText(run, run.load), text("%.2f", growthPerXml(run.load, run.xmlBytes)));
  printRow("", "", "write floor", run.writeFloor, "", perTopicText(run, run.writeFloor), "");
  printRow("", "", "saveProject", run.save, text("%.2f", ratio(run.save, run.writeFloor)),
           perTopicText(run, run.save), "");
  printRow("", "", "round-trip floor", run.copyFloor, "", perTopicText(run, run.copyFloor), "");
  printRow("", "", "load + save", run.copy, text("%.2f", ratio(run.copy, run.copyFloor)),
           perTopicText(run, run.copy), "");
}

const ArchiveRun* withTopics(const std::vector<ArchiveRun>& runs, unsigned int topics)
{
  // Returns the first match, as a pointer into runs that is valid only while the vector is neither
  // changed nor destroyed.
  for (const ArchiveRun& run : runs)
    if (run.topics == topics)
      return &run;
  return nullptr;
}

// Prints one target line; the values are filled in by the caller.
void printVerdict(const char* target, const std::string& values, bool met)
{
  std::printf("- %s: %s: %s\n", target, values.c_str(), met ? "met" : "NOT met");
}

void printRatioTarget(const char* target, const std::vector<ArchiveRun>& runs, double limit,
                      double (*value)(const ArchiveRun&))
{
  std::string values;
  bool met = true;
  for (const ArchiveRun& run : runs)
  {
    const double v = value(run);
    values += (values.empty() ? "" : ", ") + run.label + " " + (run.ran() ? text("%.2f", v) : "failed");
    // The unrounded value decides: 1.254 prints as 1.25 and still misses a limit of 1.25. ran()
    // wants all six phases, so a failed save also fails a target about loading.
    met = met && run.ran() && v <= limit;
  }
  printVerdict(target, values, met);
}

double loadRatio(const ArchiveRun& run) { return ratio(run.load, run.loadFloor); }
double saveRatio(const ArchiveRun& run) { return ratio(run.save, run.writeFloor); }
double copyRatio(const ArchiveRun& run) { return ratio(run.copy, run.copyFloor); }
double loadGrowth(const ArchiveRun& run) { return growthPerXml(run.load, run.xmlBytes); }
// What a load adds to the process against what the floor's own parse adds.
double loadGrowthToFloor(const ArchiveRun& run)
{
  const long floorGrowth = run.loadFloor.peakKiB - run.loadFloor.startKiB;
  return floorGrowth > 0 ? static_cast<double>(run.load.peakKiB - run.load.startKiB) / floorGrowth : 0;
}

// How much more a topic costs in the large run than in the small one.
double growth(const Measurement ArchiveRun::*phase, const ArchiveRun& small, const ArchiveRun& large)
{
  // 0.5 s for 1000 topics is 0.5 ms each and 6 s for 10000 is 0.6 ms, which gives 1.2. The member
  // pointer lets one function serve the SDK phases and their floors.
  return msPerTopic(large.*phase, large.topics) / msPerTopic(small.*phase, small.topics);
}

// The floors' own growth goes beside it: where the disk does not keep pace
// with the larger run, the floors grow too.
void printLinearTarget(const std::vector<ArchiveRun>& runs)
{
  // The sizes must match exactly; without a run of each, the target is reported as not measured.
  const ArchiveRun* small = withTopics(runs, 1000);
  const ArchiveRun* large = withTopics(runs, 10000);
  const char* target = "time per topic at 10,000 topics within 1.2x of 1,000 topics";
  if (!small || !large)
  {
    std::printf("- %s: not measured (needs both sizes)\n", target);
    return;
  }
  const double load = growth(&ArchiveRun::load, *small, *large);
  const double save = growth(&ArchiveRun::save, *small, *large);
  // Only the two SDK figures and ran() decide the verdict; the floors' growth is printed for
  // comparison. After a failed run a quotient can be infinite or not a number, but ran() already
  // makes the target not met.
  printVerdict(target,
               "loadProject " + text("%.2f", load) + " (load floor " +
                   text("%.2f", growth(&ArchiveRun::loadFloor, *small, *large)) + "), saveProject " +
                   text("%.2f", save) + " (write floor " + text("%.2f", growth(&ArchiveRun::writeFloor, *small, *large)) +
                   ")",
               small->ran() && large->ran() && load <= 1.2 && save <= 1.2);
}
} // namespace

void printTable(const std::vector<ArchiveRun>& runs)
{
  std::printf("| archive | XML | phase | time | x floor | per topic | peak RSS | load growth / XML |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const ArchiveRun& run : runs)
    printRun(run);
}

void printTargets(const std::vector<ArchiveRun>& topicRuns, const std::vector<ArchiveRun>& versionRuns,
                  const ArchiveRun& bigViewpoint)
{
  std::vector<ArchiveRun> bothVersions = topicRuns;
  bothVersions.insert(bothVersions.end(), versionRuns.begin(), versionRuns.end());
  // The load and save limits of 1.25 leave out the big viewpoint, whose load has its own limit of
  // 2.0 below.
  printRatioTarget("loadProject within 1.25x of the load floor", bothVersions, 1.25, loadRatio);
  printRatioTarget("saveProject within 1.25x of the write floor", bothVersions, 1.25, saveRatio);
  std::vector<ArchiveRun> all = bothVersions;
  all.push_back(bigViewpoint);
  // From here the big viewpoint counts as well: its round trip is held to the same 1.25 as the
  // others.
  printRatioTarget("load + save within 1.25x of the round-trip floor", all, 1.25, copyRatio);
  printLinearTarget(topicRuns);
  printRatioTarget("big viewpoint loads and saves, its load within 2x of the floor", {bigViewpoint}, 2.0,
                   loadRatio);
  printRatioTarget("big viewpoint: memory its load adds at most what the floor's parse adds", {bigViewpoint}, 1.0,
                   loadGrowthToFloor);
  printRatioTarget("peak memory a load adds at most 3x the uncompressed XML", all, 3.0, loadGrowth);
}
} // namespace Bench
