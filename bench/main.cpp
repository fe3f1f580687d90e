// Measures loading and saving of synthetic archives against what libzip
// and TinyXML alone take for the same files. Ratios to those floors are the
// result: absolute times vary with the machine and its load.
#include "Benchmark.h"
#include "Report.h"
#include "SyntheticArchive.h"

#include "Bcf.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct Options
{
  std::vector<unsigned int> topicCounts{1000, 10000};
  unsigned int bigViewpointComponents = 300000;
  unsigned int repeat = 3;
  std::string folder; // where the folder for archives and extractions goes; the system's when empty
};

const char kUsage[] = "usage: bcf-bench [--quick] [--topics N,...] [--repeat N] [--dir FOLDER]\n"
                      "  --quick       100 topics and a viewpoint of 10,000 components, each phase once\n"
                      "  --topics N,.. the sizes of the topic archives (default 1000,10000)\n"
                      "  --repeat N    run each phase N times and keep the fastest (default 3)\n"
                      "  --dir FOLDER  where to put the archives and extractions (default $TMPDIR or /tmp)\n";

// A comma-separated list of positive numbers; empty when it is not one.
std::vector<unsigned int> numberList(const char* text)
{
  std::vector<unsigned int> numbers;
  for (const char* at = text;; ++at)
  {
    char* end = nullptr;
    const unsigned long number = std::strtoul(at, &end, 10);
    if (end == at || number == 0 || number > 1000000 || (*end != ',' && *end != '\0'))
      return {};
    numbers.push_back(static_cast<unsigned int>(number));
    if (*end == '\0')
      return numbers;
    at = end;
  }
}

bool parseOptions(int argc, char** argv, Options& options)
{
  for (int i = 1; i < argc; ++i)
  {
    if (std::strcmp(argv[i], "--quick") == 0)
    {
      options.topicCounts = {100};
      options.bigViewpointComponents = 10000;
      options.repeat = 1;
    }
    else if (std::strcmp(argv[i], "--topics") == 0 && i + 1 < argc)
    {
      options.topicCounts = numberList(argv[++i]);
      if (options.topicCounts.empty())
        return false;
    }
    else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
      options.repeat = static_cast<unsigned int>(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc)
      options.folder = argv[++i];
    else
      return false;
  }
  return options.repeat > 0;
}

std::string withThousands(unsigned int value)
{
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

// Writes the archive in a child process of its own, as every phase runs.
bool writeArchive(const std::string& path, const std::string& scratch, unsigned int topics,
                  unsigned int components, const std::string& version)
{
  return Bench::runInChild([=] {
    if (kyBcfInitialize() != eOk || !fs::create_directory(scratch))
      return false;
    const KyResult result = topics ? Bench::writeTopicsArchive(path, topics, scratch + "/", version)
                                   : Bench::writeBigViewpointArchive(path, components, scratch + "/");
    const bool released = kyBcfUninitialize() == eOk;
    fs::remove_all(scratch);
    return result == eOk && released;
  });
}

// Writes one archive, measures it and removes it again.
Bench::ArchiveRun benchOne(const std::string& folder, const std::string& label, unsigned int topics,
                           unsigned int components, unsigned int repeat, const std::string& version = "2.1")
{
  std::fprintf(stderr, "bcf-bench: %s\n", label.c_str());
  const std::string path = folder + "/archive.bcf";
  Bench::ArchiveRun run;
  run.label = label;
  if (writeArchive(path, folder + "/new", topics, components, version) && fs::create_directory(folder + "/work"))
    run = Bench::benchArchive(label, topics ? topics : 1, path, folder + "/work", repeat);
  fs::remove_all(folder + "/work");
  fs::remove(path);
  return run;
}

// A new folder of the benchmark's own in base, or else in the system's
// temporary folder; empty when none can be made.
std::string temporaryFolder(std::string base)
{
  if (base.empty())
  {
    const char* system = std::getenv("TMPDIR");
    base = system && *system ? system : "/tmp";
  }
  std::string pattern = base + "/bcf-bench-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}
} // namespace

int main(int argc, char** argv)
{
  Options options;
  if (!parseOptions(argc, argv, options))
  {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string folder = temporaryFolder(options.folder);
  if (folder.empty())
  {
    std::fprintf(stderr, "bcf-bench: cannot make a folder for the archives\n");
    return 2;
  }
  // The floors read XML as the module does, white space kept.
  TiXmlBase::SetCondenseWhiteSpace(false);

  std::vector<Bench::ArchiveRun> topicRuns;
  for (unsigned int topics : options.topicCounts)
    topicRuns.push_back(benchOne(folder, withThousands(topics) + " topics", topics, 0, options.repeat));
  // The same topics in the 3.0 form, at the first size.
  std::vector<Bench::ArchiveRun> versionRuns;
  if (!options.topicCounts.empty())
  {
    const unsigned int topics30 = options.topicCounts.front();
    versionRuns.push_back(
        benchOne(folder, withThousands(topics30) + " topics, 3.0", topics30, 0, options.repeat, "3.0"));
  }
  const Bench::ArchiveRun bigViewpoint =
      benchOne(folder, "1 viewpoint, " + withThousands(options.bigViewpointComponents) + " components", 0,
               options.bigViewpointComponents, options.repeat);
  fs::remove_all(folder);

  std::vector<Bench::ArchiveRun> all = topicRuns;
  all.insert(all.end(), versionRuns.begin(), versionRuns.end());
  all.push_back(bigViewpoint);
  Bench::printTable(all);
  std::printf("\n");
  Bench::printTargets(topicRuns, versionRuns, bigViewpoint);
  for (const Bench::ArchiveRun& run : all)
    if (!run.ran())
    {
      std::fprintf(stderr, "bcf-bench: a phase of %s failed\n", run.label.c_str());
      return 1;
    }
  return 0;
}
