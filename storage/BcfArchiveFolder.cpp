#include "BcfArchiveFolder.h"

#include "core/BcfUtils.h"
#include "storage/ZipUtils.h"

#include <map>
#include <mutex>
#include <string>

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfArchiveFolder, KyRxObject)

namespace
{
// How many live folder objects stand for each folder, and whether one of
// them made it. Sessions on other threads make and drop folders too, hence
// the lock, which also covers making and deleting, so that no folder is
// joined while it is being deleted.
class FolderUsers
{
public:
  // Makes the folder when it is missing and counts one more user; false,
  // counting nothing, when onlyIfNew is set and the folder was not made.
  bool join(const KyString& folder, bool onlyIfNew)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool made = Utils::createDir(folder) == 0;
    if (onlyIfNew && !made)
      return false;
    Users& users = m_folders[folder.utf8()];
    ++users.count;
    users.made |= made;
    return true;
  }

  // Counts one user less; the last one deletes a folder that was made.
  void leave(const KyString& folder)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_folders.find(folder.utf8());
    if (found == m_folders.end() || --found->second.count > 0)
      return;
    if (found->second.made)
      ZipUtils::removeDir(folder);
    m_folders.erase(found);
  }

private:
  struct Users
  {
    int count = 0;
    bool made = false;
  };

  std::mutex m_mutex;
  std::map<std::string, Users> m_folders;
};

FolderUsers& folderUsers()
{
  static FolderUsers users;
  return users;
}
} // namespace

KyBcfArchiveFolder::KyBcfArchiveFolder() : m_folder(Utils::getUnset<KyString>()) {}

KyBcfArchiveFolder::~KyBcfArchiveFolder()
{
  if (isOnDisk())
    folderUsers().leave(m_folder);
}

bool KyBcfArchiveFolder::isFolderUnset() const { return Utils::isUnset(m_folder); }

bool KyBcfArchiveFolder::isOnDisk() const { return !isFolderUnset() && !m_folder.isEmpty(); }

KySmartPtr<KyBcfArchiveFolder> KyBcfArchiveFolder::createObject(const KyString& path)
{
  return make(path, false);
}

KySmartPtr<KyBcfArchiveFolder> KyBcfArchiveFolder::claim(const KyString& path) { return make(path, true); }

KySmartPtr<KyBcfArchiveFolder> KyBcfArchiveFolder::make(const KyString& path, bool onlyIfNew)
{
  KySmartPtr<KyBcfArchiveFolder> object = createObject();
  if (Utils::isUnset(path))
    return object;
  KyString folder = Utils::formatDir(path);
  if (!folder.isEmpty())
  {
    if (!folderUsers().join(folder, onlyIfNew))
      return KySmartPtr<KyBcfArchiveFolder>();
  }
  object->m_folder = folder;
  return object;
}
} // namespace KyBcf
