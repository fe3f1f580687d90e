/*
 * Tests small helpers for elements: parsing and printing booleans, marking values as unset, and
 * adding children to a TinyXML parent. The unset checks pin down which values are reserved, so
 * that an absent field can be told from an empty or zero one.
 */
#include "elements/BcfElement.h"
#include "module/BcfUtils.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>

using namespace KyBcf;

namespace
{
TEST(Utils, ParseBool)
{
  for (const char* text : {"true", "TRUE", "True", "tRuE", "1"})
    EXPECT_TRUE(Utils::parseBool(KyString(text))) << text;
  // Other texts give false without an error, and surrounding spaces are not trimmed.
  for (const char* text : {"false", "0", "", " true", "true ", "01", "yes", "\xFF"})
    EXPECT_FALSE(Utils::parseBool(KyString(text))) << text;
}

TEST(Utils, BoolToStringGivesTheSameTwoTexts)
{
  EXPECT_STREQ("true", Utils::boolToString(true));
  EXPECT_STREQ("false", Utils::boolToString(false));
  EXPECT_EQ(&Utils::boolToString(true), &Utils::boolToString(true));
  EXPECT_EQ(&Utils::boolToString(false), &Utils::boolToString(false));
}

TEST(Utils, UnsetValues)
{
  EXPECT_TRUE(Utils::isUnset(Utils::getUnset<KyString>()));
  // The unset string has a length of one, so an empty string remains a real value.
  EXPECT_EQ(1, Utils::getUnset<KyString>().getLength());
  EXPECT_FALSE(Utils::isUnset(KyString("")));
  EXPECT_FALSE(Utils::isUnset(KyString("\xFF\xFF")));
  EXPECT_FALSE(Utils::isUnset(KyString("\xFFx")));
  EXPECT_TRUE(Utils::isUnset(Consts::KyNan));
  EXPECT_TRUE(Utils::isUnset(std::nan("")));
  EXPECT_FALSE(Utils::isUnset(0.0));
  // The largest 32-bit int is reserved as the unset mark and cannot serve as a real number.
  EXPECT_TRUE(Utils::isUnset(2147483647));
  EXPECT_FALSE(Utils::isUnset(0));
}

TEST(Utils, CreateTextChildKeepsTextForEscapingOnSave)
{
  TiXmlElement parent("Parent");
  ASSERT_EQ(eOk, Utils::createTextChild(&parent, "Title", "a < b & c"));
  TiXmlElement* child = parent.FirstChildElement("Title");
  ASSERT_NE(nullptr, child);
  EXPECT_EQ(nullptr, child->NextSiblingElement());
  EXPECT_STREQ("a < b & c", child->GetText());
  TiXmlPrinter printer;
  parent.Accept(&printer);
  EXPECT_NE(std::string::npos, std::string(printer.CStr()).find("a &lt; b &amp; c"));
}

TEST(Utils, CreateTextChildLeavesOutCharactersXmlForbids)
{
  TiXmlElement parent("Parent");
  // The literal is split because the hex escape would otherwise take in the b as another digit.
  // Tab, line feed and carriage return stay, while 01 and 1F are dropped.
  ASSERT_EQ(eOk, Utils::createTextChild(&parent, "T", "a\x01" "b\tc\nd\re\x1F"));
  EXPECT_STREQ("ab\tc\nd\re", parent.FirstChildElement()->GetText());
}

// An element whose writing fails, to see the result passed on.
class FailingElement : public KyBcfElement
{
public:
  KyResult inFields(TiXmlElement*) override { return eOk; }
  KyResult outFields(TiXmlElement*) const override { return eXmlError; }
  bool validate() const override { return true; }
};

TEST(Utils, CreateConstructedChildPassesOnTheChildResult)
{
  TiXmlElement parent("Parent");
  KySmartPtr<FailingElement> element(new KyRxObjectImpl<FailingElement>(), kAttach);
  EXPECT_EQ(eXmlError, Utils::createConstructedChild(&parent, "Child", element.get()));
  // The child stays in the parent after outFields fails, so an error does not mean that the parent
  // is unchanged.
  ASSERT_NE(nullptr, parent.FirstChildElement("Child")) << "linked before it is filled";
}
} // namespace
