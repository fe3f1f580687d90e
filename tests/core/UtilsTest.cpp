#include "elements/BcfElement.h"
#include "core/BcfUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace KyBcf;

namespace
{
TEST(Utils, ParseBool)
{
  for (const char* text : {"true", "TRUE", "True", "tRuE", "1"})
    EXPECT_TRUE(Utils::parseBool(KyString(text))) << text;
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
  EXPECT_EQ(1, Utils::getUnset<KyString>().getLength());
  EXPECT_FALSE(Utils::isUnset(KyString("")));
  EXPECT_FALSE(Utils::isUnset(KyString("\xFF\xFF")));
  EXPECT_FALSE(Utils::isUnset(KyString("\xFFx")));
  EXPECT_TRUE(Utils::isUnset(Consts::KyNan));
  EXPECT_TRUE(Utils::isUnset(std::nan("")));
  EXPECT_FALSE(Utils::isUnset(0.0));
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
  ASSERT_NE(nullptr, parent.FirstChildElement("Child")) << "linked before it is filled";
}
} // namespace

namespace
{
TEST(Utils, NumbersAreWrittenInFixedNotationAndReadBack)
{
  struct Case
  {
    double value;
    const char* text;
  };
  const Case cases[] = {{1.5, "1.500000"}, {-0.25, "-0.250000"}, {0.0, "0.000000"}, {1234567.0, "1234567.000000"},
                        {1.0 / 0.0, "INF"}, {-1.0 / 0.0, "-INF"}};
  for (const Case& c : cases)
  {
    EXPECT_STREQ(c.text, Utils::numberToString(c.value)) << c.value;
    EXPECT_EQ(c.value, Utils::parseNumber(c.text)) << c.text;
  }
  EXPECT_EQ(0.0, Utils::parseNumber(""));
  EXPECT_EQ(0.0, Utils::parseNumber("abc"));
}

TEST(Utils, NumbersIgnoreTheHostsLocale)
{
  std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  BcfTest::TempDir locales;
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
  {
    // Machines without a comma locale get one of their own for the test.
    BcfTest::runCommand("localedef -i de_DE -f UTF-8 " + locales.path() + "de_DE.UTF-8 >/dev/null 2>&1");
    setenv("LOCPATH", locales.path().c_str(), 1);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
      GTEST_SKIP() << "no locale with a decimal comma can be made here";
  }
  EXPECT_STREQ("1,500000", KyString().format("%f", 1.5)) << "the locale is in force";
  EXPECT_STREQ("1.500000", Utils::numberToString(1.5));
  EXPECT_EQ(1.5, Utils::parseNumber("1.5"));
  std::setlocale(LC_NUMERIC, saved.c_str());
  unsetenv("LOCPATH");
}
} // namespace
