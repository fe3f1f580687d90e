/*
 * Tests the findings gathered while elements are read. A KyBcfReading collects for as long as it
 * is in scope, and the element readers report to the active one without being handed it, so each
 * test opens a reading, reads XML, closes it and looks at the list. The findings tell what was
 * left out, mapped or defaulted, and where it stood.
 */
#include "RootFiles.h"
#include "XmlSnippet.h"

#include "elements/BcfReading.h"
#include "elements/BcfTopic.h"

#include <gtest/gtest.h>

using namespace KyBcf;
using BcfTest::readFrom;

namespace
{
// Joins a finding into one line of the form "kind file element: message". With no element the line
// has a blank before the colon, as in "mapped f : text".
std::string describe(const KyBcfFinding& finding)
{
  return std::string(KyBcfFinding::kindName(finding.m_kind)) + " " + finding.m_file.utf8() + " " +
         finding.m_element.utf8() + ": " + finding.m_message.utf8();
}
} // namespace

TEST(ReadingFindings, WhatTheModelHasNoFieldForIsLeftOutWithItsPlace)
{
  // Declared outside the block so that the list outlives the reading that fills it.
  KyBcfFindings findings;
  {
    KyBcfReading reading(findings, "a/markup.bcf");
    // Supplies the first step of the path. The read starts at the topic itself, so without this
    // entry nothing in the test would name Topic as the parent of Colour.
    KyBcfReading::Element topic("Topic");
    KySmartPtr<KyBcfTopic> read = readFrom<KyBcfTopic>(
        "<Topic Guid='7ab3bd19-d4b7-4d0e-a4ac-a7a6c6bd8b29' Extra='1' xmlns:xsi='x' xsi:type='t'>"
        "<Title>T</Title><Colour>red</Colour><BimSnippet><Odd/></BimSnippet></Topic>");
    EXPECT_STREQ("T", read->getTitle());
  }
  // The xmlns:xsi and xsi:type attributes give no finding, which leaves two elements and one
  // attribute.
  ASSERT_EQ(3u, findings.size());
  EXPECT_EQ("left out a/markup.bcf Topic/Colour: unknown element 'Colour' is left out", describe(findings[0]));
  EXPECT_EQ("left out a/markup.bcf Topic/BimSnippet/Odd: unknown element 'Odd' is left out", describe(findings[1]));
  EXPECT_EQ("left out a/markup.bcf Topic/@Extra: unknown attribute 'Extra' is left out", describe(findings[2]));
}

TEST(ReadingFindings, WithoutAReadingNothingIsCollectedAndReadingsNest)
{
  EXPECT_FALSE(KyBcfReading::active());
  // With no reading active the report has nowhere to go and is dropped, not kept for the next
  // reading.
  KyBcfReading::report(KyBcfFinding::eMapped, "dropped");
  KyBcfFindings outer, inner;
  {
    KyBcfReading first(outer, "one");
    {
      KyBcfReading second(inner, "two");
      KyBcfReading::report(KyBcfFinding::eWarning, "inner");
    }
    // Once the inner reading ends, reports go to the outer one again.
    KyBcfReading::report(KyBcfFinding::eWarning, "outer");
  }
  EXPECT_FALSE(KyBcfReading::active());
  ASSERT_EQ(1u, outer.size());
  ASSERT_EQ(1u, inner.size());
  EXPECT_STREQ("two", inner[0].m_file);
  EXPECT_STREQ("one", outer[0].m_file);
}

TEST(ReadingFindings, ValuesThatAreNotOfTheirTypeStayUnsetWithAFinding)
{
  KyBcfFindings findings;
  KySmartPtr<KyBcfTopic> read;
  {
    KyBcfReading reading(findings, "a/markup.bcf");
    KyBcfReading::Element topic("Topic");
    read = readFrom<KyBcfTopic>("<Topic Guid='not-a-guid'><Title>T</Title><CreationDate>yesterday at noon"
                                "</CreationDate><ModifiedDate>2024-01-01T10:00:00+99:99</ModifiedDate>"
                                "<Index>99999999999999999999</Index><DueDate>2024-06-30T17:00:00Z</DueDate></Topic>");
  }
  EXPECT_TRUE(read->isGuidUnset());
  EXPECT_TRUE(read->getCreationDate().isNull());
  EXPECT_TRUE(read->getModifiedDate().isNull());
  EXPECT_TRUE(read->isIndexUnset());
  // A bad value costs only its own field: the due date, which follows three refused values, is
  // still read.
  ASSERT_FALSE(read->getDueDate().isNull());
  EXPECT_FALSE(read->validate());
  ASSERT_EQ(4u, findings.size());
  EXPECT_EQ("defaulted a/markup.bcf Topic/CreationDate: 'yesterday at noon' is not a date-time: the field is left unset",
            describe(findings[0]));
  EXPECT_EQ("defaulted a/markup.bcf Topic/ModifiedDate: '2024-01-01T10:00:00+99:99' is not a date-time: the field is "
            "left unset",
            describe(findings[1]));
  EXPECT_EQ("defaulted a/markup.bcf Topic/Index: '99999999999999999999' is not an integer from -2147483648 to "
            "2147483646: the field is left unset",
            describe(findings[2]));
  // Attributes come after the children.
  EXPECT_EQ("defaulted a/markup.bcf Topic/@Guid: 'not-a-guid' is not a GUID: the field is left unset",
            describe(findings[3]));
}

TEST(ReadingFindings, AnEightBitEncodingIsReportedAsDecodedOrNot)
{
  const struct
  {
    const char* encoding;
    const char* finding;
  } cases[] = {
      {"ISO-8859-1", "mapped f : text in ISO-8859-1 is read as UTF-8"},
      {"KOI8-R", "defaulted f : the encoding 'KOI8-R' is not known: characters beyond ASCII are written as U+FFFD"},
  };
  for (const auto& c : cases)
  {
    KyBcfFindings findings;
    {
      KyBcfReading reading(findings, "f");
      // The first text has a byte beyond ASCII, the second has none, and only the first may add to
      // the list. The escape \xE9 ends because '<' is not a hex digit; a letter from a to f placed
      // there would become part of it.
      ASSERT_EQ(eOk, BcfTest::readText(std::string("<?xml version='1.0' encoding='") + c.encoding +
                                       "'?><Version VersionId='2.1'><DetailedVersion>\xE9</DetailedVersion></Version>"));
      ASSERT_EQ(eOk, BcfTest::readText(std::string("<?xml version='1.0' encoding='") + c.encoding +
                                       "'?><Version VersionId='2.1'><DetailedVersion>ascii</DetailedVersion></Version>"));
    }
    ASSERT_EQ(1u, findings.size()) << c.encoding << ": text of ASCII alone needs no finding";
    EXPECT_EQ(c.finding, describe(findings[0]));
  }
}
