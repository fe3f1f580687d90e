/*
 * Reads BCF archives, saves them as 2.1 or 3.0, reads the copies back and compares the content.
 * Some tests run over sample archives and are skipped when there are none; others write small zip
 * files from the XML snippets here. The usual path is load, setArchiveVersion, saveProject, then a
 * second load of the copy, which trip bundles. What a conversion changes or drops is expected in
 * the session's findings, and these have to be fetched before the archive is removed from the
 * session. Written files are also put through a schema checker.
 */
#include "ArchiveText.h"
#include "SessionFixture.h"

#include <set>

using namespace KyBcf;
using namespace BcfTest;

namespace
{
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string otherVersion(const std::string& version) { return version == "3.0" ? "2.1" : "3.0"; }

// Drops the directory and the last four characters, taken to be an extension such as ".bcf". For
// "a/wall.bcf" the slash is at 1 and the size is 10, so 10 - 1 - 5 = 4 characters remain: "wall".
// Without a slash, npos + 1 wraps to 0 and the same sum still gives size - 4.
std::string baseName(const std::string& path)
{
  const size_t slash = path.rfind('/');
  return path.substr(slash + 1, path.size() - slash - 5);
}

// The schema checker's complaints about a written archive, but for the
// FieldOfView range that 2.1 sets and real cameras leave.
std::string schemaComplaints(const std::string& path)
{
  std::string report;
  // The quotes keep a path with spaces in one piece, and 2>&1 brings the checker's error output
  // into the report. An exit code of 0 ends the check at once.
  if (runCommand(sharedDir() + "/tools/bcf-schema-check '" + path + "' 2>&1", &report) == 0)
    return "";
  std::string complaints;
  for (size_t start = 0; start < report.size();)
  {
    // On a last line without a newline, end is npos: substr then takes the rest, and start jumps
    // to the size of the report, which ends the loop.
    size_t end = report.find('\n', start);
    const std::string line = report.substr(start, end - start);
    if (line.find("validity error") != std::string::npos && line.find("FieldOfView") == std::string::npos)
      complaints += line + "\n";
    start = end == std::string::npos ? report.size() : end + 1;
  }
  return complaints;
}

// The last part of where a finding points: its element's or its file's.
std::string leafOf(const KyBcfFinding& finding)
{
  const std::string& where = finding.m_element.isEmpty() ? finding.m_file.utf8() : finding.m_element.utf8();
  // "a/b/@TopicType" gives "@TopicType". Without a slash, npos + 1 is 0 and the whole text is
  // returned.
  return where.substr(where.rfind('/') + 1);
}

// As a set, the same element reported for several topics counts once, which lets the result be
// compared with only30Leaves.
std::set<std::string> leavesOfKind(const KyBcfFindings& findings, KyBcfFinding::eKind kind)
{
  std::set<std::string> leaves;
  for (const KyBcfFinding& finding : findings)
    if (finding.m_kind == kind)
      leaves.insert(leafOf(finding));
  return leaves;
}

// Kind, leaf and words must all match in one and the same finding; matches spread over several
// findings do not count.
bool hasFinding(const KyBcfFindings& findings, KyBcfFinding::eKind kind, const std::string& leaf,
                const std::string& words = "")
{
  for (const KyBcfFinding& finding : findings)
    if (finding.m_kind == kind && leafOf(finding) == leaf && finding.m_message.utf8().find(words) != std::string::npos)
      return true;
  return false;
}

// What 3.0 holds and 2.1 has no place for, as the leaves its findings name
// (2.1 holds the extensions in a schema of their own).
std::set<std::string> only30Leaves(const KyBcfArchive& archive)
{
  std::set<std::string> leaves;
  for (const auto& entry : archive.getTopics())
  {
    // Each folder must have a markup with a topic, as nothing is checked for null here. The sample
    // archives are expected to meet that.
    if (!entry.second->getMarkup()->getTopic()->isServerAssignedIdUnset())
      leaves.insert("@ServerAssignedId");
    // Either kind of camera counts, since the aspect ratio belongs to both in 3.0. A viewpoint
    // without a camera adds nothing.
    for (const KySmartPtr<KyBcfVisualizationInfo>& info : entry.second->getVisualizationInfo())
      if (!info->getPerspectiveCamera().isNull() || !info->getOrthogonalCamera().isNull())
        leaves.insert("AspectRatio");
  }
  // A document list that is present but empty loses nothing in 2.1, so it is not expected among
  // the findings.
  if (!archive.getDocumentInfo().isNull() && !archive.getDocumentInfo()->getDocument().isEmpty())
    leaves.insert("documents.xml");
  return leaves;
}

// 3.0 requires a type and a status, which a 2.1 topic may lack.
std::string withRequiredWords(std::string content)
{
  // The dash marks a missing value in the text of sharedContent, so "  type - " becomes "  type
  // Unknown ". The last two characters are cut off and replaced.
  for (const std::string& missing : {std::string("  type - "), std::string(" status - ")})
    for (size_t at = content.find(missing); at != std::string::npos; at = content.find(missing, at))
      content.replace(at, missing.size(), missing.substr(0, missing.size() - 2) + "Unknown ");
  return content;
}

class VersionsTest : public SessionTest
{
protected:
  std::string out(const std::string& name) const { return m_temp.path() + name; }

  // Adds the archive to the session and returns its key. A failed load is recorded with its path
  // but does not stop the test, so callers that need the archive check it themselves.
  KyString load(const std::string& path)
  {
    KyResult result = eOk;
    KyString key = m_session->loadProject(KyString(path), nullptr, &result);
    EXPECT_EQ(eOk, result) << path;
    return key;
  }

  // Takes the archive out of the session again, so the caller holds it alone and later loads start
  // without it.
  KySmartPtr<KyBcfArchive> read(const std::string& path) { return m_session->removeArchive(load(path)); }

  // Loads, saves in the version (the one read when empty) and reads the
  // copy back; findings: what choosing the version and saving found.
  KySmartPtr<KyBcfArchive> trip(const std::string& in, const std::string& version, const std::string& copy,
                                KyBcfFindings* findings = nullptr)
  {
    KyString key = load(in);
    // Loading may already have produced findings. Their number is noted here, so that only those
    // added after it are handed out; this relies on new findings being appended at the end.
    const size_t known = m_session->getFindings(key).size();
    KyResult result = eOk;
    if (!version.empty())
      m_session->setArchiveVersion(key, KyString(version), &result);
    // Checked before saving, because saveProject writes to the same variable and would hide an
    // earlier error.
    EXPECT_EQ(eOk, result);
    m_session->saveProject(key, KyString(copy), nullptr, &result);
    EXPECT_EQ(eOk, result) << in << " as " << version;
    if (findings)
    {
      const KyBcfFindings all = m_session->getFindings(key);
      findings->clear();
      for (size_t i = known; i < all.size(); ++i)
        findings->push_back(all[i]);
    }
    // Removed only after the findings were copied, as they are looked up by this key.
    m_session->removeArchive(key);
    return read(copy);
  }

  // The name is relative to the temporary directory. The archive goes through a real zip file, so
  // the test covers reading as well as converting.
  KyString archiveOf(const std::string& name, const Entries& entries)
  {
    writeZip(out(name), entries);
    return load(out(name));
  }
};

// The topic's GUID also names its folder in the zip files that the tests write.
const char kTopic[] = "5b8d6c2e-0a3f-4e71-9d42-6f1c2b3a4d5e";
// Used by both markup21 and visualization21, so that the viewpoint listed in the markup and the
// one in the .bcfv file carry the same GUID.
const char kView[] = "9e2d7c41-3b5a-4f68-8c19-0d2e3f4a5b6c";

// topicExtras lands behind the creation author, where 2.1 expects elements such as
// DocumentReference. topicAttributes follows the Guid directly and must start with a space. Unless
// they are passed in, the topic has neither type nor status, which a conversion to 3.0 then has to
// fill.
std::string markup21(const std::string& topicExtras, const std::string& topicAttributes = "")
{
  return std::string("<?xml version=\"1.0\"?><Markup><Topic Guid=\"") + kTopic + "\"" + topicAttributes +
         "><Title>Wall</Title><Index>3</Index><CreationDate>2024-01-02T03:04:05Z</CreationDate>"
         "<CreationAuthor>Ann</CreationAuthor>" +
         topicExtras + "</Topic><Viewpoints Guid=\"" + kView +
         "\"><Viewpoint>viewpoint.bcfv</Viewpoint></Viewpoints></Markup>";
}

std::string visualization21(const std::string& camera)
{
  return std::string("<?xml version=\"1.0\"?><VisualizationInfo Guid=\"") + kView + "\">" + camera +
         "</VisualizationInfo>";
}

// Has no aspect ratio, which 2.1 does not know, so a conversion to 3.0 has to supply one.
const char kPerspective[] =
    "<PerspectiveCamera><CameraViewPoint><X>1</X><Y>2</Y><Z>3</Z></CameraViewPoint>"
    "<CameraDirection><X>0</X><Y>1</Y><Z>0</Z></CameraDirection><CameraUpVector><X>0</X><Y>0</Y><Z>1</Z>"
    "</CameraUpVector><FieldOfView>50</FieldOfView></PerspectiveCamera>";

// The DetailedVersion is there on purpose: 3.0 has no place for it, and a finding has to say so.
const char kVersion21[] = "<?xml version=\"1.0\"?><Version VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion>"
                          "</Version>";
} // namespace

TEST_F(VersionsTest, EveryArchiveOf30SavesAs30WithEveryField)
{
  std::vector<std::string> cases = sampleArchives("3.0");
  if (cases.empty())
    GTEST_SKIP() << "no 3.0 sample archives";
  for (const std::string& path : cases)
  {
    KySmartPtr<KyBcfArchive> original = read(path);
    ASSERT_FALSE(original.isNull()) << path;
    EXPECT_EQ(eForm30, original->getForm()) << path;
    // The copy goes to the temporary directory under the sample's own name, so the sample itself
    // is not overwritten.
    const std::string copy = out(baseName(path) + ".bcf");
    // An empty version leaves out setArchiveVersion, so the archive is saved in the form it was
    // read in.
    KySmartPtr<KyBcfArchive> copied = trip(path, "", copy);
    ASSERT_FALSE(copied.isNull()) << path;
    // Two comparisons are needed: one for the fields both versions hold, one for those that 3.0
    // alone has. A loss in the second group would not show in the first.
    EXPECT_EQ(sharedContent(*original), sharedContent(*copied)) << path;
    EXPECT_EQ(only30Content(*original), only30Content(*copied)) << path;
    EXPECT_EQ(eForm30, copied->getForm()) << path;
    EXPECT_EQ("", schemaComplaints(copy)) << path;
  }
}

// The cases named alike in both versions hold other topics (other GUIDs,
// people and cameras), so each is converted and compared with itself.
TEST_F(VersionsTest, ConvertingKeepsWhatBothVersionsHoldAndFindingsNameTheRest)
{
  std::vector<std::string> cases = sampleArchives("3.0");
  for (const std::string& path : sampleArchives("2.1"))
    if (baseName(path) != "markup-maximum-information") // lacks a creation author, which only a host supplies
      cases.push_back(path);
  if (cases.empty())
    GTEST_SKIP() << "no sample archives";
  for (const std::string& path : cases)
  {
    // The version is taken from the sample's directory, not from the file.
    const std::string from = path.find("bcf-xml-3.0") != std::string::npos ? "3.0" : "2.1";
    const std::string to = otherVersion(from);
    KySmartPtr<KyBcfArchive> original = read(path);
    ASSERT_FALSE(original.isNull()) << path;
    // Towards 3.0, topics without type or status gain the word Unknown, so the expected text is
    // adjusted. Towards 2.1 the shared content must stay exactly as it was.
    const std::string expected = to == "3.0" ? withRequiredWords(sharedContent(*original)) : sharedContent(*original);

    const std::string converted = out(baseName(path) + "-" + to + ".bcf");
    KyBcfFindings findings;
    KySmartPtr<KyBcfArchive> other = trip(path, to, converted, &findings);
    ASSERT_FALSE(other.isNull()) << path;
    EXPECT_EQ(expected, sharedContent(*other)) << path << " as " << to;
    EXPECT_EQ("", schemaComplaints(converted)) << path << " as " << to;
    if (to == "2.1")
    {
      // The two sets must be equal: a loss without a finding fails, and so does a finding for
      // something the archive did not hold.
      EXPECT_EQ(only30Leaves(*original), leavesOfKind(findings, KyBcfFinding::eLeftOut)) << path;
      // The finding for the extensions must appear exactly when there are extensions; one for an
      // archive without any would fail too.
      EXPECT_EQ(!extensionsContent(*original).empty(), hasFinding(findings, KyBcfFinding::eMapped, "extensions.xml"))
          << path;
    }
    else
      EXPECT_EQ(expected != sharedContent(*original), hasFinding(findings, KyBcfFinding::eDefaulted, "@TopicType"))
          << path;

    // The converted file is the input here, so the way back starts from what was really written
    // and not from the archive in memory.
    KySmartPtr<KyBcfArchive> back = trip(converted, from, out(baseName(path) + "-back.bcf"));
    ASSERT_FALSE(back.isNull()) << path;
    // Compared with expected and not with the original, because an Unknown filled in for 3.0
    // stays: a 2.1 topic without a type comes back with the type Unknown.
    EXPECT_EQ(expected, sharedContent(*back)) << path << " back to " << from;
    EXPECT_EQ(extensionsContent(*original), extensionsContent(*back)) << path << " back to " << from;
  }
}

TEST_F(VersionsTest, ArchiveLevelMappingsTo30AndBack)
{
  // One topic type and one user, enough to follow both lists from the 2.1 schema into the
  // extensions.xml of 3.0.
  const std::string schema =
      "<schema xmlns=\"http://www.w3.org/2001/XMLSchema\"><redefine schemaLocation=\"markup.xsd\">"
      "<simpleType name=\"TopicType\"><restriction base=\"TopicType\"><enumeration value=\"Issue\"/>"
      "</restriction></simpleType><simpleType name=\"UserIdType\"><restriction base=\"UserIdType\">"
      "<enumeration value=\"ann@example.com\"/></restriction></simpleType></redefine></schema>";
  const std::string topic = std::string(kTopic);
  // One archive holds a case for each mapping: an extension schema, a file inside the archive that
  // a topic refers to, an external address, and a topic without type, status or aspect ratio.
  KyString key = archiveOf(
      "mappings.bcf",
      {{"bcf.version", kVersion21},
       {"project.bcfp", "<?xml version=\"1.0\"?><ProjectExtension><Project ProjectId=\"\"><Name>Site</Name></Project>"
                        "<ExtensionSchema>extensions.xsd</ExtensionSchema></ProjectExtension>"},
       {"extensions.xsd", schema},
       {"requirements.txt", "the requirements"},
       {topic + "/markup.bcf",
        markup21("<DocumentReference><ReferencedDocument>../requirements.txt</ReferencedDocument></DocumentReference>"
                 "<DocumentReference isExternal=\"true\"><ReferencedDocument>https://example.com/a</ReferencedDocument>"
                 "</DocumentReference>")},
       {topic + "/viewpoint.bcfv", visualization21(kPerspective)}});
  KyResult result = eOk;
  m_session->setArchiveVersion(key, "3.0", &result);
  ASSERT_EQ(eOk, result);
  EXPECT_EQ(KyString("3.0"), m_session->getArchiveVersion(key));
  m_session->saveProject(key, KyString(out("mappings-30.bcf")), nullptr, &result);
  ASSERT_EQ(eOk, result);
  // Fetched now, because the archive is removed from the session before the way back begins.
  const KyBcfFindings findings = m_session->getFindings(key);
  EXPECT_EQ("", schemaComplaints(out("mappings-30.bcf")));

  const KySmartPtr<KyBcfArchive> archive = m_session->getArchive(key);
  ASSERT_FALSE(archive->getDocumentInfo().isNull());
  ASSERT_EQ(1u, archive->getDocumentInfo()->getDocument().size());
  // The 2.1 reference has no GUID for its document, so one is made during the conversion. It has
  // to be read from the archive before the written files can be checked for it.
  const std::string document = archive->getDocumentInfo()->getDocument()[0]->getGuid().toString(1).utf8();
  std::map<std::string, std::string> written = readZip(out("mappings-30.bcf"));
  EXPECT_EQ("the requirements", written["Documents/" + document]);
  // The file is moved and not copied: its content is found under Documents by GUID, and its old
  // name lives on in documents.xml.
  EXPECT_EQ(0u, written.count("requirements.txt"));
  EXPECT_EQ(0u, written.count("project.bcfp")); // no place for a project without id
  EXPECT_NE(std::string::npos, written["documents.xml"].find("<Filename>requirements.txt</Filename>"));
  EXPECT_NE(std::string::npos, written["extensions.xml"].find("<TopicType>Issue</TopicType>"));
  EXPECT_NE(std::string::npos, written["extensions.xml"].find("<User>ann@example.com</User>"));
  // A reference into the map. It must not be used after written is assigned anew further down.
  const std::string& markup = written[topic + "/markup.bcf"];
  EXPECT_NE(std::string::npos, markup.find("<DocumentGuid>" + document + "</DocumentGuid>"));
  EXPECT_NE(std::string::npos, markup.find("<Url>https://example.com/a</Url>"));
  EXPECT_NE(std::string::npos, markup.find("TopicType=\"Unknown\""));
  EXPECT_NE(std::string::npos, written[topic + "/viewpoint.bcfv"].find("<AspectRatio>1.000000</AspectRatio>"));

  // Leaf and words are matched by hasFinding. DocumentReference appears three times, as the file,
  // the address and the new GUID are reported one by one, and the words tell them apart.
  const struct
  {
    KyBcfFinding::eKind kind;
    const char* leaf;
    const char* words;
  } expected[] = {
      {KyBcfFinding::eMapped, "ExtensionSchema", "extensions.xml"},
      {KyBcfFinding::eMapped, "DocumentReference", "requirements.txt"},
      {KyBcfFinding::eMapped, "DocumentReference", "Url"},
      {KyBcfFinding::eDefaulted, "DocumentReference", "Guid"},
      {KyBcfFinding::eLeftOut, "project.bcfp", "without id"},
      {KyBcfFinding::eLeftOut, "DetailedVersion", "3.0"},
      {KyBcfFinding::eWarning, "Index", "deprecated"},
      {KyBcfFinding::eDefaulted, "@TopicType", "Unknown"},
      {KyBcfFinding::eDefaulted, "@TopicStatus", "Unknown"},
      {KyBcfFinding::eDefaulted, "AspectRatio", "1.0"},
  };
  for (const auto& e : expected)
    EXPECT_TRUE(hasFinding(findings, e.kind, e.leaf, e.words)) << e.leaf << ": " << e.words;

  // Back to 2.1: the document is named by its file, the URL is external,
  // and the lists of 3.0 are left out.
  m_session->removeArchive(key);
  KyString converted = load(out("mappings-30.bcf"));
  m_session->setArchiveVersion(converted, "2.1", &result);
  m_session->saveProject(converted, KyString(out("mappings-21.bcf")), nullptr, &result);
  ASSERT_EQ(eOk, result);
  EXPECT_EQ("", schemaComplaints(out("mappings-21.bcf")));
  // The map is replaced as a whole. Names from the 3.0 file, such as extensions.xml, would
  // otherwise still be there and spoil the counts below.
  written = readZip(out("mappings-21.bcf"));
  const std::string& back = written[topic + "/markup.bcf"];
  // The path starts with ../ because it is seen from the topic's folder. The file keeps its GUID
  // name from 3.0 and does not get its old one back.
  EXPECT_NE(std::string::npos, back.find("<ReferencedDocument>../Documents/" + document + "</ReferencedDocument>"));
  EXPECT_NE(std::string::npos, back.find("<ReferencedDocument>https://example.com/a</ReferencedDocument>"));
  EXPECT_EQ(0u, written.count("extensions.xml") + written.count("documents.xml"));
  EXPECT_EQ("the requirements", written["Documents/" + document]);
  // The extensions become a schema of their own, beside the one that came along.
  EXPECT_NE(std::string::npos, written["project.bcfp"].find("<ExtensionSchema>extensions_2.xsd</ExtensionSchema>"));
  EXPECT_NE(std::string::npos, written["extensions_2.xsd"].find("<xs:enumeration value=\"Issue\" />"));
  const KyBcfFindings backFindings = m_session->getFindings(converted);
  EXPECT_TRUE(hasFinding(backFindings, KyBcfFinding::eMapped, "extensions.xml", "extensions_2.xsd"));
  // 2.1 has no field for a document's file name, so the finding has to mention requirements.txt;
  // otherwise the name would be lost without a word.
  EXPECT_TRUE(hasFinding(backFindings, KyBcfFinding::eLeftOut, "documents.xml", "requirements.txt"));
  EXPECT_TRUE(hasFinding(backFindings, KyBcfFinding::eMapped, "DocumentReference", "Documents/"));
}

TEST_F(VersionsTest, WhatTheOtherVersionRequiresAndTheArchiveLacks)
{
  const std::string topic = std::string(kTopic);
  // 3.0 requires a camera: a viewpoint without one cannot be saved there.
  KyString key = archiveOf("nocamera.bcf", {{"bcf.version", kVersion21},
                                            {topic + "/markup.bcf", markup21("", " TopicType=\"Issue\"")},
                                            {topic + "/viewpoint.bcfv", visualization21("")}});
  // Valid as 2.1 first, so that the failure below can come only from the change of version.
  EXPECT_TRUE(m_session->validateArchive(key));
  m_session->setArchiveVersion(key, "3.0");
  EXPECT_FALSE(m_session->validateArchive(key));
  KyResult result = eOk;
  m_session->saveProject(key, KyString(out("nocamera-30.bcf")), nullptr, &result);
  EXPECT_NE(eOk, result);
  // A refused save must not leave a file behind, not even a partial one.
  EXPECT_FALSE(fileExists(out("nocamera-30.bcf")));

  // An extension schema that cannot be read leaves its values out.
  KyString unread = archiveOf("noschema.bcf", {{"bcf.version", kVersion21},
                                               {"project.bcfp", "<ProjectExtension><Project ProjectId=\"p-8\"/>"
                                                                "<ExtensionSchema>gone.xsd</ExtensionSchema></ProjectExtension>"},
                                               {topic + "/markup.bcf", markup21("", " TopicType=\"Issue\"")},
                                               {topic + "/viewpoint.bcfv", visualization21(kPerspective)}});
  m_session->setArchiveVersion(unread, "3.0");
  // No entry named gone.xsd is in the zip, so the schema can't be read. The finding names it, and
  // the archive ends up with no extensions object instead of an empty one.
  EXPECT_TRUE(hasFinding(m_session->getFindings(unread), KyBcfFinding::eLeftOut, "ExtensionSchema", "gone.xsd"));
  EXPECT_TRUE(m_session->getArchive(unread)->getExtensions().isNull());

  // 2.1 requires an extension schema where there is a project; a 3.0
  // archive without extensions has none to give.
  writeZip(out("project-30.bcf"),
           {{"bcf.version", "<Version VersionId=\"3.0\"/>"},
            {"project.bcfp", "<ProjectInfo><Project ProjectId=\"p-7\"><Name>Site</Name></Project></ProjectInfo>"},
            {topic + "/markup.bcf", "<Markup><Topic Guid=\"" + topic + "\" TopicType=\"Issue\" TopicStatus=\"Open\">"
                                    "<Title>Wall</Title><CreationDate>2024-01-02T03:04:05Z</CreationDate>"
                                    "<CreationAuthor>Ann</CreationAuthor></Topic></Markup>"}});
  KyBcfFindings findings;
  trip(out("project-30.bcf"), "2.1", out("project-21.bcf"), &findings);
  EXPECT_TRUE(hasFinding(findings, KyBcfFinding::eDefaulted, "ExtensionSchema", "empty"));
  // Searched without the closing bracket, so that both <ExtensionSchema/> and a pair of tags
  // match.
  EXPECT_NE(std::string::npos, readZip(out("project-21.bcf"))["project.bcfp"].find("<ExtensionSchema"));
  EXPECT_EQ("", schemaComplaints(out("project-21.bcf")));
}

TEST_F(VersionsTest, TheVersionOfAnArchiveIsReadAndChosen)
{
  KyString key = m_session->addArchive(makeArchive("p-1"));
  // An archive built in memory, with no file behind it, counts as 2.1 until another version is
  // chosen.
  EXPECT_EQ(KyString("2.1"), m_session->getArchiveVersion(key));
  KyResult result = eOk;
  // The match is exact: "3" is not completed and the trailing space in "3.0 " is not trimmed. The
  // check after the loop shows that a refused value leaves the version as it was.
  for (const char* refused : {"3", "2.0", "", "3.0 "})
  {
    m_session->setArchiveVersion(key, KyString(refused), &result);
    EXPECT_EQ(eInvalidInput, result) << refused;
  }
  EXPECT_EQ(KyString("2.1"), m_session->getArchiveVersion(key));
  m_session->setArchiveVersion(key, "3.0", &result);
  EXPECT_EQ(eOk, result);
  EXPECT_EQ(KyString("3.0"), m_session->getArchiveVersion(key, &result));
  m_session->getArchiveVersion("no such key", &result);
  EXPECT_EQ(eKeyNotFound, result);
  m_session->setArchiveVersion("no such key", "3.0", &result);
  EXPECT_EQ(eKeyNotFound, result);
}

TEST_F(VersionsTest, A21ArchiveKeepsAttachmentsNamedLike30Documents)
{
  const std::string topic = std::string(kTopic);
  // The two names have a meaning in 3.0, but in a 2.1 archive they are ordinary attachments. Their
  // content would not parse as extensions or documents, so it must be passed through untouched.
  KyString key = archiveOf("attachments.bcf", {{"bcf.version", kVersion21},
                                               {"extensions.xml", "<notes/>"},
                                               {"documents.xml", "<list/>"},
                                               {topic + "/markup.bcf", markup21("", " TopicType=\"Issue\"")},
                                               {topic + "/viewpoint.bcfv", visualization21(kPerspective)}});
  KyResult result = eOk;
  m_session->saveProject(key, KyString(out("attachments-21.bcf")), nullptr, &result);
  ASSERT_EQ(eOk, result);
  std::map<std::string, std::string> written = readZip(out("attachments-21.bcf"));
  EXPECT_EQ("<notes/>", written["extensions.xml"]);
  EXPECT_EQ("<list/>", written["documents.xml"]);
}

TEST_F(VersionsTest, SingleDocumentsReadInTheFormOfTheArchiveAndDocumentsIsNoTopic)
{
  const std::string path = sharedDir() + "/bcf-xml-3.0/cases/markup-document-reference-internal.bcf";
  if (sharedDir().empty())
    GTEST_SKIP() << "no 3.0 sample archives";
  KyResult result = eOk;
  // Goes through the accessor with a path, so no archive is loaded into the session first.
  KyArray<KySmartPtr<KyBcfTopic>> topics = m_accessor->getTopics(KyString(path), &result);
  EXPECT_EQ(eOk, result);
  // A Documents folder taken for a topic would raise this count above one.
  ASSERT_EQ(1u, topics.size());
  EXPECT_EQ(KyString("Document Reference Internal"), topics[0]->getTitle());
  // Read in the form of the archive's version, as a whole archive is.
  ASSERT_EQ(1u, topics[0]->getDocumentReference().size());
  // The DocumentGuid element belongs to the 3.0 form. Read in the 2.1 form, the reference would
  // not yield this GUID.
  EXPECT_EQ(guidOf("b1d1b7f0-60b9-457d-ad12-16e0fb997bc5"), topics[0]->getDocumentReference()[0]->getDocumentGuid());
}
