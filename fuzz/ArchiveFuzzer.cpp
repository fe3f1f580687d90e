// Reads bytes as an archive file through the data accessor, as loadProject
// does. An archive that reads is saved, and the saved file must read back
// with the same topics. Once the objects are gone, so are their work folders.
#include "FuzzSupport.h"

#include "storage/BcfArchive.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/ZipUtils.h"

#include <cstdio>
#include <sys/stat.h>
#include <vector>

using namespace KyBcf;

namespace
{
std::vector<KyGUID> topicsOf(const KyBcfArchive& archive)
{
  std::vector<KyGUID> guids;
  for (const auto& topic : archive.getTopics())
    guids.push_back(topic.first);
  return guids;
}

void saveAndReadBack(const std::string& extract, KyBcfDataAccessorXml& accessor, const KySmartPtr<KyBcfArchive>& archive)
{
  const KyString saved(BcfFuzz::scratchFolder() + "saved.bcf");
  if (accessor.putArchive(saved, archive) != eOk)
    return;
  KyResult result = eOk;
  KySmartPtr<KyBcfArchive> reread = KyBcfDataAccessorXml::createObject(KyString(extract))->getArchive(saved, &result);
  if (result != eOk || reread.isNull())
    BcfFuzz::fail("a saved archive does not read back");
  if (topicsOf(*reread) != topicsOf(*archive))
    BcfFuzz::fail("a saved archive reads back with other topics");
  std::remove(saved);
}

bool isEmptyFolder(const std::string& folder)
{
  return ZipUtils::getDirList(KyString(folder)).isEmpty() && ZipUtils::getFileList(KyString(folder)).isEmpty();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string& scratch = BcfFuzz::scratchFolder();
  const std::string extract = scratch + "extract/";
  mkdir(extract.c_str(), 0777);
  BcfFuzz::writeFile(scratch + "input.bcf", data, size);
  {
    KySmartPtr<KyBcfDataAccessorXml> accessor = KyBcfDataAccessorXml::createObject(KyString(extract));
    KyResult result = eOk;
    KySmartPtr<KyBcfArchive> archive = accessor->getArchive(KyString(scratch + "input.bcf"), &result);
    if (result == eOk && archive.isNull())
      BcfFuzz::fail("an archive reads with eOk and gives nothing");
    if (result == eOk)
    {
      archive->validate();
      saveAndReadBack(extract, *accessor, archive);
    }
  }
  if (!isEmptyFolder(extract))
    BcfFuzz::fail("extracted files stay behind once their objects are gone");
  return 0;
}
