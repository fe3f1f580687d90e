/*
 * Starts the tool that BCF_TOOL names through the shell; that variable and BCF_EXAMPLE must be
 * set. Arguments are passed on unquoted, so callers quote paths themselves.
 */
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ToolRun
{
// A single quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text)
{
  std::string result = "'";
  for (char c : text)
    result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

Outcome bcf(const std::string& arguments, const std::string& errorFile)
{
  Outcome run;
  run.status = BcfTest::runCommand(std::string(std::getenv("BCF_TOOL")) + " " + arguments + " 2>" + errorFile, &run.out);
  return run;
}

nlohmann::json bcfJson(const std::string& arguments)
{
  Outcome run = bcf(arguments);
  EXPECT_EQ(0, run.status) << arguments;
  return nlohmann::json::parse(run.out);
}

std::string example() { return std::getenv("BCF_EXAMPLE"); }
} // namespace ToolRun
