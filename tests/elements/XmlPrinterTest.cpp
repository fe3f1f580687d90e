/*
 * Checks that XmlPrinter gives the same text as TinyXML's own TiXmlPrinter. Both run as visitors
 * over the same document through Accept, and the results are compared as whole strings, so
 * indentation and escaping count as well as content.
 */
#include "elements/BcfXmlPrinter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

using namespace KyBcf;

namespace
{
std::string tinyXmlPrint(const TiXmlDocument& document)
{
  TiXmlPrinter printer;
  document.Accept(&printer);
  return printer.Str();
}

std::string ourPrint(const TiXmlDocument& document)
{
  XmlPrinter printer;
  document.Accept(&printer);
  return printer.text();
}

// A document whose one element holds the text and an attribute of the value.
TiXmlDocument withTextAndValue(const std::string& text, const std::string& value)
{
  TiXmlDocument document;
  document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("Markup");
  document.LinkEndChild(root);
  TiXmlElement* element = new TiXmlElement("Comment");
  element->SetAttribute("Guid", value);
  element->SetAttribute("Plain", "x");
  element->LinkEndChild(new TiXmlText(text));
  root->LinkEndChild(element);
  root->LinkEndChild(new TiXmlElement("Empty"));
  return document;
}
} // namespace

TEST(XmlPrinter, PrintsWhatTinyXmlPrints)
{
  const char* const texts[] = {
      "plain text",        "a & b < c > d",       "\"double\" and 'single'", "tab\there, line\nfeed, cr\r",
      "&#x41; passes",     "&#x without an end",  "ends with &#",             "caf\xc3\xa9 \xe2\x82\xac",
      "",                  "\x01\x1f control",
  };
  // Each text is paired with each value, ten by ten, which gives 100 documents. Escaping is thus
  // compared both in element text and inside attribute quotes.
  for (const char* text : texts)
    for (const char* value : texts)
    {
      const TiXmlDocument document = withTextAndValue(text, value);
      EXPECT_EQ(tinyXmlPrint(document), ourPrint(document)) << "text [" << text << "] value [" << value << "]";
    }
}

TEST(XmlPrinter, PrintsMixedContentCdataCommentsAndUnknownsAsTinyXml)
{
  TiXmlDocument document;
  document.Parse("<?xml version=\"1.0\" standalone=\"yes\"?><!-- note --><A><B>text<C/>more</B>"
                 "<D><![CDATA[<raw> & ]]></D><E><F><G a=\"1\"/></F></E><!DOCTYPE x></A>");
  // After a failed parse both printers could agree on the same partial tree, so the comparison
  // means something only once this check has passed.
  ASSERT_FALSE(document.Error());
  EXPECT_EQ(tinyXmlPrint(document), ourPrint(document));
}
