#pragma once

#include "platform/KyArray.h"
#include "platform/KyString.h"

namespace KyBcf
{
// One thing a host should know about an archive beyond its content: what the
// reader mapped onto the model, filled in or left out, and what keeps the
// archive from being saved.
struct KyBcfFinding
{
  enum eKind : int
  {
    eMapped = 0,    // read in another form and held in the model's form
    eDefaulted = 1, // missing or unusable, and filled in or left unset
    eLeftOut = 2,   // the model has no place for it: not written back
    eWarning = 3,   // kept and written, but other tools may refuse it
    eProblem = 4    // blocks saving until a host mends it
  };

  eKind m_kind = eProblem;
  KyString m_file;    // the entry path inside the archive, "" for the archive
  KyString m_element; // the element path inside the file, "Markup/Topic/Title"
  KyString m_message; // one sentence, for people

  // "mapped", "defaulted", "left out", "warning", "problem".
  static const char* kindName(eKind kind);
};

using KyBcfFindings = KyArray<KyBcfFinding>;
} // namespace KyBcf
