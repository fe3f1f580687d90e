#pragma once

#include "KyResult.h"

#include <exception>

class KyRxClass;

// The exception that the kernel's run-time machinery throws; failures of
// ordinary operations are results, not exceptions.
class KyError : public std::exception
{
public:
  explicit KyError(KyResult code);
  KyResult code() const { return m_code; }
  const char* what() const noexcept override;

private:
  KyResult m_code;
};

// An object does not answer to the class it was asked for.
class KyError_NotThatKindOfClass : public KyError
{
public:
  KyError_NotThatKindOfClass(const KyRxClass* objectClass, const KyRxClass* wantedClass);
  const KyRxClass* objectClass() const { return m_objectClass; }
  const KyRxClass* wantedClass() const { return m_wantedClass; }

private:
  const KyRxClass* m_objectClass;
  const KyRxClass* m_wantedClass;
};

// An array was indexed outside its bounds.
class KyError_InvalidIndex : public KyError
{
public:
  KyError_InvalidIndex();
};
