/*
 * Gives the fuzz targets their common start-up, file access and failure report.
 * LLVMFuzzerInitialize, which libFuzzer calls once before the first input, loads the module and
 * makes the scratch folder; the targets then exchange files with the library through that folder.
 */
#include "FuzzSupport.h"

#include "elements/BcfRoot.h"
#include "module/BcfModule.h"
#include "storage/ZipUtils.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace BcfFuzz
{
namespace
{
std::string makeScratchFolder()
{
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp then writes the final name into the string itself.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/bcf-fuzz-XXXXXX";
  if (!mkdtemp(&pattern[0]))
    fail("cannot create a scratch folder");
  return pattern + "/";
}

void removeScratchFolder() { ZipUtils::removeDir(KyString(scratchFolder())); }

TiXmlElement* asElement(TiXmlDocument& document) { return reinterpret_cast<TiXmlElement*>(&document); }
} // namespace

const std::string& scratchFolder()
{
  static const std::string folder = makeScratchFolder();
  return folder;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A failed open or write leaves the stream in a failed state, so this one check covers both as
  // well as the flush.
  if (!file.flush())
    fail("cannot write the input to the scratch folder");
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

KyResult readDocument(const std::string& path, KySmartPtr<KyBcf::KyBcfElement>& element)
{
  TiXmlDocument document(path.c_str());
  KySmartPtr<KyBcf::KyBcfRoot> root = KyBcf::KyBcfRoot::createObject();
  KyResult result = root->inFields(asElement(document));
  // Assigned whatever the result, so callers must check the result before they use the element.
  element = root->getRoot();
  return result;
}

KyResult writeDocument(const std::string& path, const KySmartPtr<KyBcf::KyBcfElement>& element)
{
  TiXmlDocument document(path.c_str());
  return KyBcf::KyBcfRoot::createObject(element)->outFields(asElement(document));
}

void initialize()
{
  if (kyBcfInitialize() != eOk)
    fail("the module does not load");
  // Must run before atexit: the static string is then destroyed after removeScratchFolder has used
  // it, as exit works in reverse order.
  scratchFolder();
  std::atexit(removeScratchFolder);
}

void fail(const char* what)
{
  std::fprintf(stderr, "finding: %s\n", what);
  // abort makes the fuzzer record the current input as a crash. It skips the atexit handlers, so
  // the scratch folder stays on disk.
  std::abort();
}
} // namespace BcfFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  BcfFuzz::initialize();
  return 0;
}
