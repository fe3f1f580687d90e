// Writes the seed corpora of the fuzz targets from the documents that the
// tests build, one folder per target under the folder given as argument.
#include "FuzzSupport.h"

#include "storage/BcfArchive.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/BcfTopicFolder.h"
#include "tests/elements/CompleteDocuments.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>

using namespace KyBcf;

namespace
{
// Stops the run through BcfFuzz::fail when the folder cannot be had.
void makeFolder(const std::string& folder)
{
  // A path that exists already counts as success, so the maker can run again over the same output.
  // mkdir makes one level only, so a parent has to be made before its children.
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
    BcfFuzz::fail("cannot create a seed folder");
}

// Files are named by position from 0, so three texts give the files 0, 1 and 2. The length is
// counted up to the first zero byte, so a seed text cannot hold one.
void writeSeeds(const std::string& folder, std::initializer_list<const char*> texts)
{
  makeFolder(folder);
  int n = 0;
  for (const char* text : texts)
    BcfFuzz::writeFile(folder + "/" + std::to_string(n++), reinterpret_cast<const uint8_t*>(text),
                       std::char_traits<char>::length(text));
}

// The file name "complete" cannot meet the numbered names of writeSeeds, so both can fill one
// folder, as they do for version.
void writeDocumentSeed(const std::string& folder, const KySmartPtr<KyBcfElement>& element)
{
  makeFolder(folder);
  if (BcfFuzz::writeDocument(folder + "/complete", element) != eOk)
    BcfFuzz::fail("a complete document cannot be written");
}

void writeArchiveSeed(const std::string& folder)
{
  makeFolder(folder);
  KyBcfTopicFolder::VisualizationInfos infos;
  infos.push_back(BcfTest::completeVisualizationInfo());
  KyBcfArchive::TopicMap topics;
  topics[BcfTest::guidFrom(BcfTest::kTopicGuid)] = KyBcfTopicFolder::createObject(BcfTest::completeMarkup(), infos);
  KySmartPtr<KyBcfArchive> archive = KyBcfArchive::createObject(nullptr, BcfTest::completeVersion(),
                                                                BcfTest::completeProjectExtension(), topics, false);
  // The accessor gets a folder in the scratch area, apart from the corpus, so that its work files
  // do not become seeds.
  const std::string extract = BcfFuzz::scratchFolder() + "extract";
  makeFolder(extract);
  if (KyBcfDataAccessorXml::createObject(KyString(extract))->putArchive(KyString(folder + "/complete.bcf"), archive) !=
      eOk)
    BcfFuzz::fail("a complete archive cannot be written");
}
} // namespace

int main(int argc, char** argv)
{
  // argv[0] is the program itself, so 2 means exactly one argument.
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  BcfFuzz::initialize();
  const std::string out = argv[1];
  // Has to come first: the target folders below are made inside it, one level at a time.
  makeFolder(out);
  writeDocumentSeed(out + "/markup", BcfTest::completeMarkup());
  writeDocumentSeed(out + "/visualization", BcfTest::completeVisualizationInfo());
  writeDocumentSeed(out + "/project", BcfTest::completeProjectExtension());
  writeDocumentSeed(out + "/version", BcfTest::completeVersion());
  // Found by fuzzing: a text of a byte-order mark alone read back empty.
  writeSeeds(out + "/version",
             {"<?xml fersion=\"1.7\" encoding=\"UTF-7CreationAuthor\" ?>\n<Version VersionId=\"2.-d\x02\x02\x02\x02\x02"
              "\x02\x02\x02\x02\xF6\xCE\">\x1A    <DetailedVersion>\xEF\xBB\xBF</DetailedVersion>\n</Version>\n"});
  writeSeeds(out + "/extensions", {"<Extensions><TopicTypes><TopicType>Issue</TopicType></TopicTypes><Users>"
                                   "<User>ann@example.com</User></Users><Stages/></Extensions>"});
  writeSeeds(out + "/documents", {"<DocumentInfo><Documents><Document Guid=\"b1d1b7f0-60b9-457d-ad12-16e0fb997bc5\">"
                                  "<Filename>a.txt</Filename><Description>A</Description></Document></Documents>"
                                  "</DocumentInfo>"});
  writeArchiveSeed(out + "/archive");
  // The texts vary the parts of a stamp: offsets ahead of and behind UTC, Z, no zone, a date
  // alone, three and seven fraction digits, and hour 24.
  writeSeeds(out + "/timestamp", {"2017-03-01T10:15:30+01:00", "2017-03-01T10:15:30.250+01:00", "2017-03-01T10:15:30Z",
                                  "2017-03-01T10:15:30-05:30", "2017-03-01T10:15:30", "2017-03-01",
                                  "2017-03-01T10:15:30.0429879Z", "2017-12-31T24:00:00+14:00"});
  // A GUID in braces and a text that is none give both the round trip and the early return for
  // kNull a starting point.
  writeSeeds(out + "/guid", {BcfTest::kTopicGuid, "{8DC86298-9737-40B4-A448-98A9E953293A}", "not a guid"});
  return 0;
}
