#pragma once

#include "platform/KyString.h"

namespace KyBcf
{
// The two layouts in which an archive holds the one model.
enum KyBcfForm : int
{
  eForm21 = 0,
  eForm30 = 1
};

// The form that the documents read or written on this thread follow; 2.1
// outside any scope. Whoever reads or writes an archive opens one for it,
// and the field helpers consult it.
class KyBcfFormScope
{
public:
  explicit KyBcfFormScope(KyBcfForm form);
  ~KyBcfFormScope();
  KyBcfFormScope(const KyBcfFormScope&) = delete;
  KyBcfFormScope& operator=(const KyBcfFormScope&) = delete;

  static KyBcfForm current();

private:
  KyBcfForm m_outer;
};

// "3.0" is the 3.0 form; every other VersionId (2.0, 2.1, none) reads and
// writes as 2.1.
KyBcfForm formOfVersionId(const KyString& versionId);
// "2.1" or "3.0".
const char* versionIdOf(KyBcfForm form);

// Text of white space and control characters alone, or none: 3.0 writes
// no such value.
bool isBlank(const KyString& text);
// A text that the current form accepts where a value is required: set,
// and in 3.0 not blank.
bool isRequiredTextSet(const KyString& text);
} // namespace KyBcf
