#include "BcfArchiveFolder.h"

#include "core/BcfUtils.h"
#include "storage/ZipUtils.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfArchiveFolder, KyRxObject)

namespace
{
// How many live folder objects stand for each folder. Sessions on other
// threads make and drop folders too, hence the lock. Folders are grouped
// by their name without letter case: file systems that ignore case (the
// default on macOS) make Issues/ and issues/ one folder, so a folder counts
// as taken when any spelling of it is.
class FolderUsers
{
public:
  // Counts one more user, unless onlyIfFree is set and the folder is taken.
  bool add(const KyString& folder, bool onlyIfFree)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    Spellings& spellings = m_folders[caseless(folder)];
    if (onlyIfFree && !spellings.empty())
      return false;
    int& users = spellings[folder.utf8()];
    users = std::max(users, 0) + 1;
    return true;
  }

  // Counts one user less; true when that was the last one. The folder then
  // stays taken until forget(), so that nobody claims it while it is deleted.
  bool drop(const KyString& folder)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    int& users = m_folders[caseless(folder)][folder.utf8()];
    if (--users != 0)
      return false;
    users = kBeingDeleted;
    return true;
  }

  void forget(const KyString& folder)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto group = m_folders.find(caseless(folder));
    if (group == m_folders.end())
      return;
    auto found = group->second.find(folder.utf8());
    if (found != group->second.end() && found->second == kBeingDeleted)
      group->second.erase(found);
    if (group->second.empty())
      m_folders.erase(group);
  }

private:
  using Spellings = std::map<std::string, int>;

  static std::string caseless(const KyString& folder)
  {
    std::string text = folder.utf8();
    for (char& c : text)
      if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    return text;
  }

  static const int kBeingDeleted = -1;

  std::mutex m_mutex;
  std::map<std::string, Spellings> m_folders;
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
  if (!isOnDisk() || !folderUsers().drop(m_folder))
    return;
  ZipUtils::removeDir(m_folder);
  folderUsers().forget(m_folder);
}

bool KyBcfArchiveFolder::isFolderUnset() const { return Utils::isUnset(m_folder); }

bool KyBcfArchiveFolder::isOnDisk() const { return !isFolderUnset() && !m_folder.isEmpty(); }

KySmartPtr<KyBcfArchiveFolder> KyBcfArchiveFolder::createObject(const KyString& path)
{
  return make(path, false);
}

KySmartPtr<KyBcfArchiveFolder> KyBcfArchiveFolder::createUnshared(const KyString& path)
{
  return make(path, true);
}

KySmartPtr<KyBcfArchiveFolder> KyBcfArchiveFolder::make(const KyString& path, bool onlyIfFree)
{
  KySmartPtr<KyBcfArchiveFolder> object = createObject();
  if (Utils::isUnset(path))
    return object;
  KyString folder = Utils::formatDir(path);
  if (!folder.isEmpty())
  {
    if (!folderUsers().add(folder, onlyIfFree))
      return KySmartPtr<KyBcfArchiveFolder>();
    Utils::createDir(folder);
  }
  object->m_folder = folder;
  return object;
}
} // namespace KyBcf
