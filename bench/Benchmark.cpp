/*
 * Times loading, saving and copying one archive through the SDK, next to the same work done by
 * libzip and TinyXML alone. Each builder below returns a Phase whose steps share paths or a
 * SessionRun, and benchArchive hands it to measure, which runs all its steps in one forked child.
 * What start and load store in the SessionRun therefore lives in that child, and the parent's
 * object stays as constructed from round to round. keepBest folds each round into the result.
 */
#include "Benchmark.h"

#include "Floors.h"

#include "Bcf.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace fs = std::filesystem;
using namespace KyBcf;

namespace Bench
{
namespace
{
// A session of the initialised module that extracts into a folder of its own.
struct SessionRun
{
  explicit SessionRun(const std::string& extractFolder) : extractFolder(extractFolder) {}

  // Fails when extractFolder already exists, because create_directory then returns false; end has
  // to remove the folder before the next start.
  bool start()
  {
    if (kyBcfInitialize() != eOk || !fs::create_directory(extractFolder))
      return false;
    session = KyBcfSession::createObject("bcf-bench", "bcf-bench",
                                         KyBcfDataAccessorXml::createObject(extractFolder.c_str()));
    return true;
  }

  bool load(const std::string& path)
  {
    KyResult result = eOk;
    // The key stays in the struct because save names the project by it, so load must come first.
    key = session->loadProject(path.c_str(), nullptr, &result);
    return result == eOk;
  }

  bool save(const std::string& path)
  {
    KyResult result = eOk;
    session->saveProject(key, path.c_str(), nullptr, &result);
    return result == eOk;
  }

  // Releasing the session deletes its work folders.
  bool release()
  {
    session = nullptr;
    return true;
  }

  bool end()
  {
    // The session goes before the module is uninitialised. The folder is removed even when
    // uninitialising failed, as that outcome is only combined afterwards.
    release();
    const bool released = kyBcfUninitialize() == eOk;
    return fs::remove_all(extractFolder) > 0 && released;
  }

  std::string extractFolder;
  KySmartPtr<KyBcfSession> session;
  KyString key;
};

// remove_all returns how many files and folders it deleted, so an output that was never written
// counts as a failure.
bool removed(const std::string& path) { return fs::remove_all(path) > 0; }

Phase loadFloor(const std::string& zipPath, const std::string& folder)
{
  Phase phase;
  // Captured by value, because the lambdas outlive the strings passed to this call.
  phase.run = [=] { return extractArchive(zipPath, folder) && parseXmlFiles(folder); };
  phase.finish = [=] { return removed(folder); };
  return phase;
}

Phase writeFloor(const std::string& zipPath, const std::string& folder, const std::string& target)
{
  Phase phase;
  phase.prepare = [=] { return extractArchive(zipPath, folder); };
  phase.run = [=] { return packFolder(folder, target); };
  // extractArchive refuses an existing folder and packFolder an existing target, so both must be
  // gone before the next round.
  phase.finish = [=] { return removed(folder) && removed(target); };
  return phase;
}

Phase loadProject(const std::string& zipPath, SessionRun& run)
{
  Phase phase;
  // Captured by reference, so that the three steps work on the same session; run must outlive the
  // phase.
  phase.prepare = [&run] { return run.start(); };
  phase.run = [&run, zipPath] { return run.load(zipPath); };
  phase.finish = [&run] { return run.end(); };
  return phase;
}

Phase saveProject(const std::string& zipPath, SessionRun& run, const std::string& target)
{
  Phase phase;
  // Loading belongs to the set-up here, so that the time covers the save alone.
  phase.prepare = [&run, zipPath] { return run.start() && run.load(zipPath); };
  phase.run = [&run, target] { return run.save(target); };
  phase.finish = [&run, target] { return run.end() && removed(target); };
  return phase;
}

Phase copyFloor(const std::string& zipPath, const std::string& folder, const std::string& target)
{
  Phase phase;
  phase.run = [=] { return roundTrip(zipPath, folder, target); };
  phase.finish = [=] { return removed(target); };
  return phase;
}

// What `bcf copy` does: load, save elsewhere, and let the work folder go.
Phase copyProject(const std::string& zipPath, SessionRun& run, const std::string& target)
{
  Phase phase;
  phase.prepare = [&run] { return run.start(); };
  // The release is timed because roundTrip, the matching floor, also deletes its tree within the
  // timed step.
  phase.run = [&run, zipPath, target] { return run.load(zipPath) && run.save(target) && run.release(); };
  phase.finish = [&run, target] { return run.end() && removed(target); };
  return phase;
}

// Keeps the fastest run, with the highest peak of them all; a failed run
// stays failed.
void keepBest(Measurement& best, const Measurement& run, bool first)
{
  if (!first && !best.ok)
    return;
  // Taken before best is overwritten: 1.2 s with 900 KiB, then 1.0 s with 850 KiB, gives 1.0 s
  // with 900 KiB.
  const long highestPeak = std::max(best.peakKiB, run.peakKiB);
  if (first || !run.ok || run.seconds < best.seconds)
    best = run;
  best.peakKiB = highestPeak;
}
} // namespace

ArchiveRun benchArchive(const std::string& label, unsigned int topics, const std::string& zipPath,
                        const std::string& work, unsigned int repeat)
{
  ArchiveRun result;
  result.label = label;
  result.topics = topics;
  result.xmlBytes = xmlBytes(zipPath);
  SessionRun session(work + "/session/");
  const Phase phases[] = {loadFloor(zipPath, work + "/floor"), loadProject(zipPath, session),
                          writeFloor(zipPath, work + "/tree", work + "/packed.bcf"),
                          saveProject(zipPath, session, work + "/saved.bcf"),
                          copyFloor(zipPath, work + "/copied", work + "/repacked.bcf"),
                          copyProject(zipPath, session, work + "/copy.bcf")};
  // In the same order as phases, since the loop pairs the two arrays by index.
  Measurement* results[] = {&result.loadFloor, &result.load,      &result.writeFloor,
                            &result.save,      &result.copyFloor, &result.copy};
  // Round by round, so that a slow spell of the machine meets every phase alike.
  for (unsigned int round = 0; round < repeat; ++round)
    for (size_t i = 0; i < std::size(phases); ++i)
      keepBest(*results[i], measure(phases[i]), round == 0);
  return result;
}
} // namespace Bench
