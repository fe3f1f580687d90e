#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The installed bcf tool run as a user runs it: a process with arguments,
// its output and its exit status.
namespace ToolRun
{
struct Outcome
{
  int status;
  std::string out;
};

std::string shellQuoted(const std::string& text);

// Runs "bcf ARGS"; standard error goes to the file given.
Outcome bcf(const std::string& arguments, const std::string& errorFile = "/dev/null");

// The JSON that "bcf ARGS" prints; expects success.
nlohmann::json bcfJson(const std::string& arguments);

// The bundled example archive.
std::string example();
} // namespace ToolRun
