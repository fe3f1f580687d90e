#pragma once

#include "elements/BcfElement.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace BcfTest
{
// A small XML document parsed from text; root() is its root element.
class XmlSnippet
{
public:
  explicit XmlSnippet(const std::string& xml) { m_document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8); }
  TiXmlElement* root() { return m_document.RootElement(); }

private:
  TiXmlDocument m_document;
};

// What outFields writes into a fresh element of that name, printed without
// indentation, such as "<P><X>1.000000</X></P>".
inline std::string written(const KyBcf::KyBcfElement& element, const char* name)
{
  TiXmlElement out(name);
  EXPECT_EQ(eOk, element.outFields(&out));
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  out.Accept(&printer);
  return printer.Str();
}

// Reads an object of class T from the root of xml.
template <class T>
KySmartPtr<T> readFrom(const std::string& xml)
{
  XmlSnippet snippet(xml);
  KySmartPtr<T> object = T::createObject();
  EXPECT_EQ(eOk, object->inFields(snippet.root())) << xml;
  return object;
}
} // namespace BcfTest
