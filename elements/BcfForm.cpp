#include "BcfForm.h"

#include "core/BcfUtils.h"

#include <cstring>

namespace KyBcf
{
namespace
{
thread_local KyBcfForm t_form = eForm21;
}

KyBcfFormScope::KyBcfFormScope(KyBcfForm form) : m_outer(t_form) { t_form = form; }

KyBcfFormScope::~KyBcfFormScope() { t_form = m_outer; }

KyBcfForm KyBcfFormScope::current() { return t_form; }

KyBcfForm formOfVersionId(const KyString& versionId)
{
  return !Utils::isUnset(versionId) && versionId == KyString("3.0") ? eForm30 : eForm21;
}

const char* versionIdOf(KyBcfForm form) { return form == eForm30 ? "3.0" : "2.1"; }

// Control characters and U+FFFE/U+FFFF count as blank: writing leaves them
// out, as XML cannot hold them, and what is left must not be blank.
bool isBlank(const KyString& text)
{
  const char* bytes = text;
  if (!bytes)
    return true;
  while (*bytes)
  {
    if (std::strncmp(bytes, "\xEF\xBF\xBE", 3) == 0 || std::strncmp(bytes, "\xEF\xBF\xBF", 3) == 0)
      bytes += 3;
    else if (static_cast<unsigned char>(*bytes) <= 0x20)
      ++bytes;
    else
      return false;
  }
  return true;
}

bool isRequiredTextSet(const KyString& text)
{
  return !Utils::isUnset(text) && (KyBcfFormScope::current() == eForm21 || !isBlank(text));
}
} // namespace KyBcf
