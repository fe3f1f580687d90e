/*
 * Sets up and takes down what one open archive works with: the module, a private work folder and
 * the session that writes into it. Failed results from the handles end in check, which throws an
 * Error with the findings of the archive under the current key.
 */
#include "modern/ArchiveState.h"

#include "modern/Error.h"
#include "modern/Text.h"
#include "module/BcfModule.h"
#include "storage/BcfDataAccessorXml.h"
#include "storage/ZipUtils.h"

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace bcf
{
namespace detail
{
namespace
{
// The module stays loaded while any archive state uses it. A module the
// host loaded itself is the host's to unload.
std::shared_ptr<void> useModule()
{
  static std::mutex mutex;
  static std::weak_ptr<void> current;
  std::lock_guard<std::mutex> lock(mutex);
  if (std::shared_ptr<void> module = current.lock())
    return module;
  if (g_pBcfModule)
    return std::shared_ptr<void>(nullptr, [](void*) {});
  KyResult result = kyBcfInitialize();
  if (result != eOk)
    throw Error(result, "the BCF module cannot be loaded");
  std::shared_ptr<void> module(nullptr, [](void*) { kyBcfUninitialize(); });
  current = module;
  return module;
}

std::string makeExtractFolder()
{
  // A TMPDIR that is set but empty counts as not set.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bcf-XXXXXX";
  // mkdtemp overwrites the six X in place and wants them at the end, so the slash is added only
  // afterwards. On failure the 11 characters of "/bcf-XXXXXX" are cut off again: "/tmp/bcf-XXXXXX"
  // becomes "/tmp".
  if (!mkdtemp(&pattern[0]))
    throw Error(eDirectoryError, "cannot make a work folder under '" + pattern.substr(0, pattern.size() - 11) + "'");
  return pattern + "/";
}
} // namespace

ArchiveState::ArchiveState(const std::string& author, const std::string& tool)
    : m_module(useModule()), m_extractFolder(makeExtractFolder())
{
  m_session = KyBcf::KyBcfSession::createObject(KyString(author), KyString(tool),
                                                KyBcf::KyBcfDataAccessorXml::createObject(KyString(m_extractFolder)));
}

// Members are destroyed only after this body, so the session is cleared by hand to be gone before
// its folder is removed.
ArchiveState::~ArchiveState()
{
  // The archive's work folders go with the session, before the module does.
  m_session = nullptr;
  ZipUtils::removeDir(KyString(m_extractFolder));
}

KySmartPtr<KyBcf::KyBcfTopicFolder> ArchiveState::folder(const KyGUID& topic) const
{
  KyResult result = eOk;
  KySmartPtr<KyBcf::KyBcfTopicFolder> found = m_session->getTopicFolder(m_key, topic, &result);
  // A null folder reported as success becomes a failure, so callers can use the returned pointer
  // without a null test.
  if (result == eOk && found.isNull())
    result = eNullPtr;
  check(result, "no topic " + guidText(topic));
  return found;
}

void ArchiveState::check(KyResult result, const std::string& message) const
{
  if (result == eOk)
    return;
  throw Error(result, message, findingsOf(m_session->getFindings(m_key)));
}
} // namespace detail
} // namespace bcf
