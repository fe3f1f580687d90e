/*
 * Each exception carries a KyResult, and what() returns that code's name as a string literal, so
 * it allocates nothing and can be noexcept.
 */
#include "KyError.h"

KyError::KyError(KyResult code) : m_code(code) {}

const char* KyError::what() const noexcept { return kyResultName(m_code); }

KyError_NotThatKindOfClass::KyError_NotThatKindOfClass(const KyRxClass* objectClass,
                                                       const KyRxClass* wantedClass)
    : KyError(eNotThatKindOfClass), m_objectClass(objectClass), m_wantedClass(wantedClass)
{
}

KyError_InvalidIndex::KyError_InvalidIndex() : KyError(eInvalidIndex) {}
