/*
 * Turns a result code into the spelling of its enumerator, as string literals that stay valid for
 * the whole run and are not to be freed.
 */
#include "KyResult.h"

const char* kyResultName(KyResult result)
{
  // There is no default label, so compilers that check enum switches can warn when an enumerator
  // has no case here; other values drop to the return below.
  switch (result)
  {
  case eOk: return "eOk";
  case eInvalidInput: return "eInvalidInput";
  case eInvalidIndex: return "eInvalidIndex";
  case eNotThatKindOfClass: return "eNotThatKindOfClass";
  case eDuplicateKey: return "eDuplicateKey";
  case eNullPtr: return "eNullPtr";
  case eKeyUnset: return "eKeyUnset";
  case eKeyNotFound: return "eKeyNotFound";
  case eObjectNotFound: return "eObjectNotFound";
  case eAlreadyOpened: return "eAlreadyOpened";
  case eInvalidSortParameter: return "eInvalidSortParameter";
  case eXmlError: return "eXmlError";
  case eFileAccessError: return "eFileAccessError";
  case eFileWriteError: return "eFileWriteError";
  case eFileIoError: return "eFileIoError";
  case eMarkupMissing: return "eMarkupMissing";
  case eDirectoryError: return "eDirectoryError";
  case eClassNotRegistered: return "eClassNotRegistered";
  case eClassAlreadyRegistered: return "eClassAlreadyRegistered";
  case eNotInitialized: return "eNotInitialized";
  case eXmlLoadError: return "eXmlLoadError";
  }
  return "eUnknown";
}
