#pragma once

// Result codes of the kernel and of every library built on it.
enum KyResult
{
  eOk = 0,
  eInvalidInput = 5,
  eInvalidIndex = 6,
  eNotThatKindOfClass = 11,
  eDuplicateKey = 15,
  eNullPtr = 20,
  eKeyUnset = 21,
  eKeyNotFound = 26,
  eObjectNotFound = 28,
  eAlreadyOpened = 31,
  eInvalidSortParameter = 38,
  eXmlError = 39,
  eFileAccessError = 48,
  eFileWriteError = 50,
  eFileIoError = 53,
  eMarkupMissing = 187,
  eDirectoryError = 226,
  eClassNotRegistered = 255,
  eClassAlreadyRegistered = 313,
  eNotInitialized = 417,
  eXmlLoadError = 435
};

// The enumerator's name ("eXmlLoadError"), or "eUnknown" for a value without one.
const char* kyResultName(KyResult result);
