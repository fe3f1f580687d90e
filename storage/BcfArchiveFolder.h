#pragma once

#include "platform/KyRxMembers.h"
#include "platform/KyString.h"
#include "storage/SourceArchive.h"

#include <memory>

namespace KyBcf
{
// The work folder on disk into which an archive was extracted. The folder
// lives as long as the objects that stand for it: the last one to go
// deletes it with everything in it.
class KyBcfArchiveFolder : public KyRxObject
{
  KY_RX_DECLARE_MEMBERS(KyBcfArchiveFolder);

  // Stands for formatDir(path) and creates that folder (one level; an
  // existing folder, or one that cannot be made, still gives the object).
  static KySmartPtr<KyBcfArchiveFolder> createObject(const KyString& path);
  // As createObject, or null when a live folder object already stands for
  // that folder, so that no two users ever share one.
  static KySmartPtr<KyBcfArchiveFolder> createUnshared(const KyString& path);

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
  static KySmartPtr<KyBcfArchiveFolder> make(const KyString& path, bool onlyIfFree);
  bool isOnDisk() const;

  KyString m_folder;
  std::shared_ptr<const ZipUtils::SourceArchive> m_source;
};
} // namespace KyBcf
