/*
 * Tracks, for each thread, which document is being handled, so that a finding gets the right file
 * and element path. Opening a reading makes it current and closing it brings back the outer one,
 * so readings must close in reverse order on their own thread.
 */
#include "BcfReading.h"

#include <string>

namespace KyBcf
{
namespace
{
thread_local KyBcfReading* t_reading = nullptr;
}

KyBcfReading::KyBcfReading(KyBcfFindings& findings, const KyString& file)
    : m_findings(findings), m_file(file), m_outer(t_reading)
{
  t_reading = this;
}

KyBcfReading::~KyBcfReading() { t_reading = m_outer; }

bool KyBcfReading::active() { return t_reading != nullptr; }

void KyBcfReading::report(KyBcfFinding::eKind kind, const KyString& message, const char* below)
{
  if (!t_reading)
    return;
  KyBcfFinding finding;
  finding.m_kind = kind;
  finding.m_file = t_reading->m_file;
  finding.m_element = t_reading->path(below);
  finding.m_message = message;
  t_reading->m_findings.push_back(finding);
}

KyString KyBcfReading::path(const char* below) const
{
  std::string text;
  // Markup and Topic open, with @Guid below, give Markup/Topic/@Guid.
  for (const char* name : m_open)
    text.append(text.empty() ? "" : "/").append(name);
  if (below)
    text.append(text.empty() ? "" : "/").append(below);
  return KyString(text);
}

KyBcfReading::Element::Element(const char* name)
{
  // Only the pointer is kept, so the name must outlive this object.
  if (t_reading)
    t_reading->m_open.push_back(name);
}

KyBcfReading::Element::~Element()
{
  if (t_reading)
    t_reading->m_open.pop_back();
}
} // namespace KyBcf
