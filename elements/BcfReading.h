#pragma once

#include "BcfFinding.h"

#include <vector>

namespace KyBcf
{
// The document being read (or written) on this thread: where its findings
// go, its path in the archive and the elements open at the moment. The element classes read
// through fixed signatures, so whoever reads a document opens a reading for
// it, and the field helpers report into it; outside a reading, reports are
// dropped.
class KyBcfReading
{
public:
  KyBcfReading(KyBcfFindings& findings, const KyString& file);
  ~KyBcfReading();
  KyBcfReading(const KyBcfReading&) = delete;
  KyBcfReading& operator=(const KyBcfReading&) = delete;

  // Adds a finding at the element open now (and, when given, a child or
  // attribute name below it).
  static void report(KyBcfFinding::eKind kind, const KyString& message, const char* below = nullptr);
  // Whether a reading is open on this thread.
  static bool active();

  // Keeps an element open while its content is read.
  class Element
  {
  public:
    explicit Element(const char* name);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
  };

private:
  KyString path(const char* below) const;

  KyBcfFindings& m_findings;
  KyString m_file;
  std::vector<const char*> m_open;
  KyBcfReading* m_outer;
};
} // namespace KyBcf
