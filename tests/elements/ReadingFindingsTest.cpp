#include "XmlSnippet.h"

#include "elements/BcfReading.h"
#include "elements/BcfTopic.h"

#include <gtest/gtest.h>

using namespace KyBcf;
using BcfTest::readFrom;

namespace
{
std::string describe(const KyBcfFinding& finding)
{
  return std::string(KyBcfFinding::kindName(finding.m_kind)) + " " + finding.m_file.utf8() + " " +
         finding.m_element.utf8() + ": " + finding.m_message.utf8();
}
} // namespace

TEST(ReadingFindings, WhatTheModelHasNoFieldForIsLeftOutWithItsPlace)
{
  KyBcfFindings findings;
  {
    KyBcfReading reading(findings, "a/markup.bcf");
    KyBcfReading::Element topic("Topic");
    KySmartPtr<KyBcfTopic> read = readFrom<KyBcfTopic>(
        "<Topic Guid='7ab3bd19-d4b7-4d0e-a4ac-a7a6c6bd8b29' Extra='1' xmlns:xsi='x' xsi:type='t'>"
        "<Title>T</Title><Colour>red</Colour><BimSnippet><Odd/></BimSnippet></Topic>");
    EXPECT_STREQ("T", read->getTitle());
  }
  ASSERT_EQ(3u, findings.size());
  EXPECT_EQ("left out a/markup.bcf Topic/Colour: unknown element 'Colour' is left out", describe(findings[0]));
  EXPECT_EQ("left out a/markup.bcf Topic/BimSnippet/Odd: unknown element 'Odd' is left out", describe(findings[1]));
  EXPECT_EQ("left out a/markup.bcf Topic/@Extra: unknown attribute 'Extra' is left out", describe(findings[2]));
}

TEST(ReadingFindings, WithoutAReadingNothingIsCollectedAndReadingsNest)
{
  EXPECT_FALSE(KyBcfReading::active());
  KyBcfReading::report(KyBcfFinding::eMapped, "dropped");
  KyBcfFindings outer, inner;
  {
    KyBcfReading first(outer, "one");
    {
      KyBcfReading second(inner, "two");
      KyBcfReading::report(KyBcfFinding::eWarning, "inner");
    }
    KyBcfReading::report(KyBcfFinding::eWarning, "outer");
  }
  EXPECT_FALSE(KyBcfReading::active());
  ASSERT_EQ(1u, outer.size());
  ASSERT_EQ(1u, inner.size());
  EXPECT_STREQ("two", inner[0].m_file);
  EXPECT_STREQ("one", outer[0].m_file);
}
