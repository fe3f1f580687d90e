#pragma once

#include "modern/Finding.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bcf
{
// A failed operation: the SDK's result code and its name, a message that
// names the file or object and, where there is one, what the archive's
// findings say.
class Error : public std::runtime_error
{
public:
  Error(int code, const std::string& message, std::vector<Finding> findings = {});

  // The result code (KyResult) and its name, such as 435 and "eXmlLoadError".
  int code() const { return m_code; }
  const std::string& codeName() const { return m_codeName; }
  const std::vector<Finding>& findings() const { return m_findings; }

private:
  int m_code;
  std::string m_codeName;
  std::vector<Finding> m_findings;
};
} // namespace bcf
