#pragma once

#include "modern/Finding.h"

#include "core/BcfTimeStamp.h"
#include "elements/BcfFinding.h"
#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KyString.h"

#include <optional>
#include <string>
#include <vector>

namespace bcf
{
namespace detail
{
// Between the SDK's values, with their unset forms, and plain C++ values
// with std::optional for unset.
std::optional<std::string> optionalText(const KyString& text);
KyString kyText(const std::optional<std::string>& text);
std::optional<std::string> optionalDate(const KySmartPtr<KyBcf::KyBcfTimeStamp>& date);
KySmartPtr<KyBcf::KyBcfTimeStamp> kyDate(const std::optional<std::string>& date);
std::optional<int> optionalInt(int value);
int kyInt(const std::optional<int>& value);
std::vector<std::string> texts(const KyArray<KyString>& list);
KyArray<KyString> kyTexts(const std::vector<std::string>& list);
std::string guidText(const KyGUID& guid);
// Throws Error (eInvalidInput) for a text that is no GUID.
KyGUID kyGuid(const std::string& guid);
std::vector<Finding> findingsOf(const KyBcf::KyBcfFindings& findings);
} // namespace detail
} // namespace bcf
