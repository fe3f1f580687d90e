/*
 * Builds the text of a thrown Error, so that code 435 with the message "cannot open 'a.bcf'" reads
 * "cannot open 'a.bcf': eXmlLoadError (435)".
 */
#include "modern/Error.h"

#include "platform/KyResult.h"

namespace bcf
{
namespace
{
std::string describe(int code, const std::string& message)
{
  return message + ": " + kyResultName(static_cast<KyResult>(code)) + " (" + std::to_string(code) + ")";
}
} // namespace

Error::Error(int code, const std::string& message, std::vector<Finding> findings)
    : std::runtime_error(describe(code, message)), m_code(code),
      m_codeName(kyResultName(static_cast<KyResult>(code))), m_findings(std::move(findings))
{
}
} // namespace bcf
