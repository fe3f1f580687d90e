/*
 * Pins down how the two string classes treat text: KyString stores UTF-8 but counts and cuts by
 * character, and must carry invalid bytes through its wide form and back unchanged. KyAnsiString
 * is tested for searching, cutting and removing on plain ASCII text. Each test builds its own
 * strings, so none depends on another.
 */
#include "platform/KyAnsiString.h"
#include "platform/KyString.h"

#include <gtest/gtest.h>

namespace
{
// The byte FF occurs nowhere in valid UTF-8, so no proper text can equal this marker.
const char kUnset[] = "\xFF";

TEST(KyString, Utf8TextComesBackAsTheSameBytes)
{
  for (const char* text : {"plain", "Grüße aus Köln", "中文文本", "emoji \xF0\x9F\x98\x80 end", ""})
  {
    KyString s(text);
    EXPECT_STREQ(text, static_cast<const char*>(s));
    EXPECT_STREQ(text, static_cast<const char*>(KyString(s.c_str()))) << "through the wide form";
  }
}

TEST(KyString, LengthsAndPositionsCountCharacters)
{
  // In UTF-8 these five characters take 1, 2, 1, 3 and 4 bytes, 11 together, so a byte count would
  // fail here.
  KyString s("aüb中😀");
  EXPECT_EQ(5, s.getLength());
  EXPECT_STREQ("aü", s.left(2));
  EXPECT_STREQ("b中", s.mid(2, 2));
  EXPECT_STREQ("中😀", s.right(2));
  EXPECT_EQ(3, s.reverseFind(L'中'));
  EXPECT_EQ(-1, s.reverseFind(L'x'));
  EXPECT_EQ(std::wstring(L"aüb中😀"), s.c_str());
}

TEST(KyString, UnsetTextIsOneCharacterThatNoValidUtf8Produces)
{
  KyString unset(kUnset, CP_SYSTEM);
  EXPECT_EQ(1, unset.getLength());
  EXPECT_EQ(0, unset.compare(kUnset));
  // U+00FF and U+FFFD are real characters and must stay distinct from it.
  for (const char* text : {"\xC3\xBF", "\xEF\xBF\xBD", "\xFF\xFF"})
    EXPECT_NE(0, KyString(text).compare(kUnset)) << text;
}

TEST(KyString, InvalidBytesSurviveTheWideFormWithoutCrashing)
{
  // A lone lead byte at the end, an overlong form, an encoded surrogate, a stray continuation.
  for (const char* bytes : {"abc\xE4", "\xC0\xAF", "\xED\xA0\x80", "\x80x", "\xF4\x90\x80\x80"})
  {
    KyString s(bytes);
    KyString back(s.c_str());
    EXPECT_STREQ(bytes, static_cast<const char*>(back));
    // Invalid bytes also count as one character for each wide character they turn into.
    EXPECT_EQ(static_cast<int>(std::wstring(s.c_str()).size()), s.getLength());
  }
}

TEST(KyString, EditingOperations)
{
  KyString path("a\\b\\c");
  EXPECT_EQ(2, path.replace(L'\\', L'/'));
  EXPECT_STREQ("a/b/c", path);
  // The pattern occurs once, in "a/b/c", and the longer replacement makes the string grow.
  EXPECT_EQ(1, path.replace(KyString("b/"), KyString("xyz/")));
  EXPECT_STREQ("a/xyz/c", path);
  path += "/d";
  EXPECT_STREQ("a/xyz/c/d", path + KyString::kEmpty);
  EXPECT_STREQ("1.500000 07", KyString().format("%f %02d", 1.5, 7));
  EXPECT_EQ(0, KyString("abc").compare("abc"));
  EXPECT_LT(KyString("abc").compare("abd"), 0);
  EXPECT_TRUE(KyString::kEmpty.isEmpty());
}

TEST(KyString, StricmpIgnoresCaseOnly)
{
  EXPECT_EQ(0, Ky_stricmp("Topic", "tOPIC"));
  EXPECT_NE(0, Ky_stricmp("Topic", "Topics"));
  EXPECT_NE(0, Ky_stricmp("Topic ", "Topic"));
}

TEST(KyAnsiString, FindsAndEdits)
{
  KyAnsiString text("2017-03-01T10:15:30");
  EXPECT_EQ(4, text.find('-'));
  EXPECT_EQ(7, text.reverseFind('-'));
  EXPECT_EQ(-1, text.find('Z'));
  EXPECT_STREQ("2017", text.left(4));
  EXPECT_STREQ("03", text.mid(5, 2));
  // remove() takes out every match and returns how many there were, here the two colons.
  EXPECT_EQ(2, text.remove(':'));
  EXPECT_STREQ("2017-03-01T101530", text);
  EXPECT_EQ(CP_UTF_8, KyAnsiString("x", CP_UTF_8).codePage());
}
} // namespace
