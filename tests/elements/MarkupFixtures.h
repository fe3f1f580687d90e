#pragma once

#include "XmlSnippet.h"

#include "platform/KyGUID.h"

#include <tinyxml.h>

#include <string>

namespace BcfTest
{
const char kGuidA[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
const char kGuidB[] = "a1b2c3d4-0000-4000-8000-00000000000b";
const char kGuidC[] = "c0ffee00-1234-4567-89ab-cdef01234567";

inline KyGUID guidOf(const char* text)
{
  KyGUID guid;
  guid = text;
  return guid;
}

// Reads xml into a fresh T and writes it back under name.
template <class T>
std::string rewritten(const std::string& xml, const char* name)
{
  return written(*readFrom<T>(xml), name);
}

// Writes element under name into a document, prints it indented as a saved
// file is, and reads it back into a fresh T: the whole way through the disk.
template <class T>
KySmartPtr<T> savedAndLoaded(const KyBcf::KyBcfElement& element, const char* name)
{
  TiXmlElement out(name);
  EXPECT_EQ(eOk, element.outFields(&out));
  TiXmlPrinter printer;
  out.Accept(&printer);
  return readFrom<T>(printer.Str());
}
} // namespace BcfTest
