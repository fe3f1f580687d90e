#pragma once

#include "platform/KyRxMembers.h"
#include "platform/KyString.h"
#include "storage/SourceArchive.h"

#include <memory>

namespace KyBcf
{
// The work folder on disk into which an archive was extracted. The folder
// lives as long as the objects that stand for it: the last one to go
// deletes it with everything in it, but only a folder that one of them
// made; a folder that was there before is left as it is.
class KyBcfArchiveFolder : public KyRxObject
{
  KY_RX_DECLARE_MEMBERS(KyBcfArchiveFolder);

  // Stands for formatDir(path) and creates that folder (one level; an
  // existing folder, or one that cannot be made, still gives the object).
  static KySmartPtr<KyBcfArchiveFolder> createObject(const KyString& path);
  // As createObject, but only when this call makes the folder anew; null
  // when anything exists at the path or the folder cannot be made. Making a
  // folder is atomic, so no other claim, in this process or another, ever
  // gets the same folder.
  static KySmartPtr<KyBcfArchiveFolder> claim(const KyString& path);

  const KyString& getFolder() const { return m_folder; }
  bool isFolderUnset() const;

  // The zip file that the folder was extracted from, and what each file of
  // it was; null for a folder of new files.
  const std::shared_ptr<const ZipUtils::SourceArchive>& getSource() const { return m_source; }
  void setSource(const std::shared_ptr<const ZipUtils::SourceArchive>& source) { m_source = source; }

  ~KyBcfArchiveFolder() override;

protected:
  KyBcfArchiveFolder();

private:
  static KySmartPtr<KyBcfArchiveFolder> make(const KyString& path, bool onlyIfNew);
  bool isOnDisk() const;

  KyString m_folder;
  std::shared_ptr<const ZipUtils::SourceArchive> m_source;
};
} // namespace KyBcf
