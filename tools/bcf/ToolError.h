#pragma once

#include <stdexcept>
#include <string>

// Exit statuses of the tool.
enum ExitStatus
{
  kSuccess = 0,
  kInvalid = 1,  // an archive does not validate, or a topic is not found
  kFailure = 2   // a usage error, or an archive that cannot be read or written
};

// A failure that ends the command with a message and an exit status.
class ToolError : public std::runtime_error
{
public:
  ToolError(ExitStatus status, const std::string& message) : std::runtime_error(message), m_status(status) {}
  ExitStatus status() const { return m_status; }

private:
  ExitStatus m_status;
};
