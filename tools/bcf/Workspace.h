#pragma once

#include <string>

// A private folder for the work folders of one run of the tool. It is removed
// on every way out: normal return, exit() and the usual terminating signals,
// which also remove the file of a save under way.
class Workspace
{
public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // Ends with "/".
  const std::string& path() const { return m_path; }

private:
  std::string m_path;
};
