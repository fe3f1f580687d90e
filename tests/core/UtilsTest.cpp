/*
 * Checks the helpers that turn booleans and numbers into text and back, and those that build XML
 * children. The reading helpers report a bad text in two ways: parseBool() returns false and
 * leaves its output alone, while parseNumber() and parseInteger() return the unset value of their
 * type. For that reason the tests also fix which values count as unset. The last test switches the
 * numeric locale of the whole process for its checks.
 */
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
  for (const char* text : {"true", "TRUE", "True", "tRuE", "1", " true", "true\n"})
  {
    // Starts as the opposite of the expected result, so a call that returned true without storing
    // anything would fail.
    bool value = false;
    EXPECT_TRUE(Utils::parseBool(text, value) && value) << text;
  }
  for (const char* text : {"false", "FALSE", "0", " 0 "})
  {
    bool value = true;
    EXPECT_TRUE(Utils::parseBool(text, value) && !value) << text;
  }
  // Anything else is no boolean and leaves the value alone.
  for (const char* text : {"", "01", "yes", "t", "\xFF", "true false"})
    for (bool value : {false, true})
    {
      // Both start values are tried, as a single one could match a wrongly stored result by
      // chance.
      bool held = value;
      EXPECT_FALSE(Utils::parseBool(text, held)) << text;
      EXPECT_EQ(value, held) << text;
    }
}

TEST(Utils, BoolToStringGivesTheSameTwoTexts)
{
  EXPECT_STREQ("true", Utils::boolToString(true));
  EXPECT_STREQ("false", Utils::boolToString(false));
  // Addresses are compared, not texts: the function returns a reference to a lasting string and
  // builds no new one for each call.
  EXPECT_EQ(&Utils::boolToString(true), &Utils::boolToString(true));
  EXPECT_EQ(&Utils::boolToString(false), &Utils::boolToString(false));
}

TEST(Utils, UnsetValues)
{
  EXPECT_TRUE(Utils::isUnset(Utils::getUnset<KyString>()));
  // The unset text is one character long and not empty, so an empty text read from a file remains
  // a set value.
  EXPECT_EQ(1, Utils::getUnset<KyString>().getLength());
  EXPECT_FALSE(Utils::isUnset(KyString("")));
  EXPECT_FALSE(Utils::isUnset(KyString("\xFF\xFF")));
  EXPECT_FALSE(Utils::isUnset(KyString("\xFFx")));
  EXPECT_TRUE(Utils::isUnset(Consts::KyNan));
  // A NaN is unequal even to itself, so isUnset() has to test for NaN as such and not compare with
  // the constant.
  EXPECT_TRUE(Utils::isUnset(std::nan("")));
  EXPECT_FALSE(Utils::isUnset(0.0));
  EXPECT_TRUE(Utils::isUnset(2147483647));
  EXPECT_FALSE(Utils::isUnset(0));
}

TEST(Utils, CreateTextChildKeepsTextForEscapingOnSave)
{
  TiXmlElement parent("Parent");
  // Callers pass raw text. Text they had escaped themselves would be escaped once more on saving,
  // and a lone ampersand would come back as its entity name.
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
  // Reports a valid element, so that the error seen by the test stems from outFields().
  bool validate() const override { return true; }
};

TEST(Utils, CreateConstructedChildPassesOnTheChildResult)
{
  TiXmlElement parent("Parent");
  KySmartPtr<FailingElement> element(new KyRxObjectImpl<FailingElement>(), kAttach);
  EXPECT_EQ(eXmlError, Utils::createConstructedChild(&parent, "Child", element.get()));
  // The child stays in the parent after the failure, so a caller that gets an error must not take
  // the parent as unchanged.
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
  // These values are exact in six decimals, which is why reading back can be compared for
  // equality. A value with more decimals would return rounded.
  const Case cases[] = {{1.5, "1.500000"}, {-0.25, "-0.250000"}, {0.0, "0.000000"}, {1234567.0, "1234567.000000"},
                        {1.0 / 0.0, "INF"}, {-1.0 / 0.0, "-INF"}};
  for (const Case& c : cases)
  {
    EXPECT_STREQ(c.text, Utils::numberToString(c.value)) << c.value;
    EXPECT_EQ(c.value, Utils::parseNumber(c.text)) << c.text;
  }
}

TEST(Utils, TextsThatAreNotOneNumberReadAsUnset)
{
  // The two ends of the range differ: 1e-400 is too small for a double and becomes 0, while 1e999
  // is too large and reads as unset. An infinity has to be spelled INF. With a comma the whole
  // text is refused, not read as 2.
  const struct
  {
    const char* text;
    double value; // NaN: unset
  } cases[] = {{" 2.75\n", 2.75}, {"-1e3", -1000.0}, {"1e-400", 0.0}, {"+INF", 1.0 / 0.0},
               {"2,75", Consts::KyNan}, {"abc", Consts::KyNan}, {"", Consts::KyNan}, {"  ", Consts::KyNan},
               {"1.5 2", Consts::KyNan}, {"1e999", Consts::KyNan}, {"-1e999", Consts::KyNan},
               {"NaN", Consts::KyNan}};
  for (const auto& c : cases)
  {
    double read = Utils::parseNumber(c.text);
    // EXPECT_EQ would fail here even for the right result, since no NaN equals another.
    if (Utils::isUnset(c.value))
      EXPECT_TRUE(Utils::isUnset(read)) << c.text;
    else
      EXPECT_EQ(c.value, read) << c.text;
  }
}

TEST(Utils, IntegersOutsideWhatAnIntHoldsReadAsUnset)
{
  // 2147483647 fits an int but is itself the unset marker, so 2147483646 is the largest number
  // that can be read. At the lower end -2147483648 is still read, and one less is unset.
  const struct
  {
    const char* text;
    int value;
  } cases[] = {{"42", 42}, {" -7 ", -7}, {"2147483646", 2147483646}, {"-2147483648", -2147483647 - 1},
               {"2147483647", Consts::KyIntUnset}, {"99999999999999999999", Consts::KyIntUnset},
               {"-2147483649", Consts::KyIntUnset}, {"1.5", Consts::KyIntUnset}, {"12abc", Consts::KyIntUnset},
               {"", Consts::KyIntUnset}, {"x", Consts::KyIntUnset}};
  for (const auto& c : cases)
    EXPECT_EQ(c.value, Utils::parseInteger(c.text)) << c.text;
}

TEST(Utils, NumbersIgnoreTheHostsLocale)
{
  // With a null pointer setlocale() only asks. The answer is copied because a later call may
  // overwrite the text it points to.
  std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  BcfTest::TempDir locales;
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
  {
    // Machines without a comma locale get one of their own for the test.
    BcfTest::runCommand("localedef -i de_DE -f UTF-8 " + locales.path() + "de_DE.UTF-8 >/dev/null 2>&1");
    // glibc looks for compiled locales in this folder, so the variable has to be set before the
    // second attempt.
    setenv("LOCPATH", locales.path().c_str(), 1);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
      GTEST_SKIP() << "no locale with a decimal comma can be made here";
  }
  // Without this check the two below could pass under a locale with a decimal point and prove
  // nothing.
  EXPECT_STREQ("1,500000", KyString().format("%f", 1.5)) << "the locale is in force";
  EXPECT_STREQ("1.500000", Utils::numberToString(1.5));
  EXPECT_EQ(1.5, Utils::parseNumber("1.5"));
  // The locale belongs to the process, so later tests would otherwise format their numbers with a
  // comma.
  std::setlocale(LC_NUMERIC, saved.c_str());
  unsetenv("LOCPATH");
}
} // namespace
