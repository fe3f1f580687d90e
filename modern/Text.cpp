/*
 * Converts between the SDK's values and plain C++ ones, mapping the SDK's unset form to
 * std::nullopt and back. kyDate and kyGuid parse text from callers and throw an Error with
 * eInvalidInput when it cannot be read.
 */
#include "modern/Text.h"

#include "modern/Error.h"

#include "core/BcfUtils.h"
#include "platform/KyResult.h"

namespace bcf
{
namespace detail
{
std::optional<std::string> optionalText(const KyString& text)
{
  if (KyBcf::Utils::isUnset(text))
    return std::nullopt;
  return text.utf8();
}

KyString kyText(const std::optional<std::string>& text)
{
  return text ? KyString(*text) : KyBcf::Utils::getUnset<KyString>();
}

std::optional<std::string> optionalDate(const KySmartPtr<KyBcf::KyBcfTimeStamp>& date)
{
  if (date.isNull())
    return std::nullopt;
  return date->toString().utf8();
}

KySmartPtr<KyBcf::KyBcfTimeStamp> kyDate(const std::optional<std::string>& date)
{
  // Only nullopt gives the null stamp that clears a date. A present text, even an empty one, goes
  // to the parser, and one it rejects throws instead of clearing the date.
  if (!date)
    return nullptr;
  KySmartPtr<KyBcf::KyBcfTimeStamp> stamp = KyBcf::KyBcfTimeStamp::createObject(KyString(*date));
  if (stamp.isNull())
    throw Error(eInvalidInput, "'" + *date + "' is not a date-time");
  return stamp;
}

std::optional<int> optionalInt(int value)
{
  if (KyBcf::Utils::isUnset(value))
    return std::nullopt;
  return value;
}

int kyInt(const std::optional<int>& value) { return value ? *value : KyBcf::Consts::KyIntUnset; }

// Unset entries are dropped, so the result can be shorter than the list and positions need not
// match.
std::vector<std::string> texts(const KyArray<KyString>& list)
{
  std::vector<std::string> result;
  for (const KyString& entry : list)
    if (!KyBcf::Utils::isUnset(entry))
      result.push_back(entry.utf8());
  return result;
}

KyArray<KyString> kyTexts(const std::vector<std::string>& list)
{
  KyArray<KyString> result;
  for (const std::string& entry : list)
    result.push_back(KyString(entry));
  return result;
}

std::string guidText(const KyGUID& guid) { return guid.toString(1).utf8(); }

KyGUID kyGuid(const std::string& guid)
{
  KyGUID parsed;
  parsed = guid.c_str();
  // The assignment reports no error, so failure is read off the value: a GUID that is still unset
  // means the text was not one.
  if (KyBcf::Utils::isUnset(parsed))
    throw Error(eInvalidInput, "'" + guid + "' is not a GUID");
  return parsed;
}

std::vector<Finding> findingsOf(const KyBcf::KyBcfFindings& findings)
{
  std::vector<Finding> result;
  for (const KyBcf::KyBcfFinding& finding : findings)
    result.push_back(Finding{KyBcf::KyBcfFinding::kindName(finding.m_kind), finding.m_file.utf8(),
                             finding.m_element.utf8(), finding.m_message.utf8()});
  return result;
}
} // namespace detail
} // namespace bcf
