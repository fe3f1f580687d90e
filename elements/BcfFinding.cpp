/*
 * Turns a kind of finding into its fixed English name; a value outside the enumeration gives
 * "problem".
 */
#include "BcfFinding.h"

namespace KyBcf
{
const char* KyBcfFinding::kindName(eKind kind)
{
  switch (kind)
  {
  case eMapped:
    return "mapped";
  case eDefaulted:
    return "defaulted";
  case eLeftOut:
    return "left out";
  case eWarning:
    return "warning";
  case eProblem:
    break;
  }
  return "problem";
}
} // namespace KyBcf
