/*
 * Checks how a session keeps its archives: which key each gets, which result each call reports,
 * what the findings list holds, and how load and save pass their work to an accessor. Many tests
 * build archives in memory and need no accessor at all; others put in a fake one that records what
 * it is given and answers with fixed results. The rest write real files to a temporary folder. A
 * result is often preset to something other than the expected value, so that a match shows the
 * call wrote it.
 */
#include "SessionFixture.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Records what the session hands it; reads and writes give fixed results.
class FakeAccessor : public KyBcfDataAccessorXml
{
public:
  KyResult setProgressMeter(KyDbHostAppProgressMeter* meter) override
  {
    m_meter = meter;
    return eFileIoError;
  }
  // Each successful read gives a new archive without a project id, so repeated loads get different
  // keys. A failing read gives null along with its result.
  KySmartPtr<KyBcfArchive> getArchive(const KyString&, KyResult* pResult) override
  {
    ++m_reads;
    if (pResult)
      *pResult = m_readResult;
    return m_readResult == eOk ? makeArchive() : nullptr;
  }
  // Notes the path and writes nothing; the fixed error shows a test that this accessor was asked.
  KyResult putArchive(const KyString& path, const KySmartPtr<KyBcfArchive>&) override
  {
    m_writtenTo = path;
    return eFileWriteError;
  }

  KyDbHostAppProgressMeter* m_meter = nullptr;
  KyResult m_readResult = eOk;
  int m_reads = 0;
  KyString m_writtenTo;
};

KySmartPtr<FakeAccessor> makeFake() { return KySmartPtr<FakeAccessor>(new KyRxObjectImpl<FakeAccessor>(), kAttach); }

class NullMeter : public KyDbHostAppProgressMeter
{
public:
  void start(const KyString&) override {}
  void stop() override {}
  void meterProgress() override {}
  void setLimit(int) override {}
};

TEST(Session, CreateStoresAuthorToolAndAccessor)
{
  KySmartPtr<KyBcfDataAccessorXml> accessor = KyBcfDataAccessorXml::createObject("/tmp");
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", accessor);
  ASSERT_FALSE(session.isNull());
  EXPECT_EQ(KyBcfSession::desc(), session->isA());
  // The session's author and tool are read from what it creates: the topic carries the one, the
  // component the other.
  KyBcfTopicData data;
  data.m_title = "t";
  EXPECT_EQ(KyString("Ann"), session->createTopic(&data)->getCreationAuthor());
  EXPECT_EQ(KyString("ToolX"), session->createComponent("x")->getOriginatingSystem());
}

TEST(Session, WithoutAccessorLoadAndSaveReportNotInitialized)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  KyResult result = eOk;
  EXPECT_EQ(KyString(), session->loadProject("/nowhere/a.bcf", nullptr, &result));
  EXPECT_EQ(eNotInitialized, result);
  // The key is unknown as well, yet the lack of an accessor is reported, so that is checked before
  // the key.
  session->saveProject("no such key", "/nowhere/b.bcf", nullptr, &result);
  EXPECT_EQ(eNotInitialized, result);
  NullMeter meter;
  EXPECT_EQ(eOk, session->setProgressMeter(&meter));
}

TEST(Session, NullResultPointersAreAllowed)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  // These calls fail without a place to write the result to; they must still return an empty key,
  // null or false.
  EXPECT_EQ(KyString(), session->loadProject("/nowhere/a.bcf"));
  EXPECT_TRUE(session->getArchive("k").isNull());
  EXPECT_FALSE(session->validateArchive("k"));
}

struct KeyCase
{
  const char* name;
  bool withExtension;
  bool withProject;
  const char* projectId; // nullptr: unset
  KyResult result;
};

TEST(Session, ArchiveKeyComesFromProjectIdOrArchiveGuid)
{
  const KeyCase cases[] = {
      {"no project extension", false, false, nullptr, eOk},
      {"extension without project", true, false, nullptr, eOk},
      {"project with id", true, true, "P-1", eOk},
      // An empty or absent id is no key.
      {"project without id", true, true, nullptr, eOk},
      {"project with an empty id", true, true, "", eOk},
  };
  for (const KeyCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
    KySmartPtr<KyBcfArchive> archive = makeArchive();
    if (c.withExtension)
    {
      KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
      if (c.withProject)
      {
        extension->setProject(KyBcfProject::createObject());
        if (c.projectId)
          extension->getProject()->setProjectId(c.projectId);
      }
      archive->setProjectExtension(extension);
    }
    KyResult result = eOk;
    KyString key = session->addArchive(archive, &result);
    EXPECT_EQ(c.result, result);
    if (c.result != eOk)
    {
      EXPECT_EQ(KyString(), key);
      EXPECT_TRUE(session->getArchive(Utils::getUnset<KyString>()).isNull());
      continue;
    }
    // Only "P-1" is used as the key; the other four rows fall back on the archive's GUID. The
    // pointer is tested before its first character, so a null id is never read.
    EXPECT_EQ(c.projectId && *c.projectId ? KyString(c.projectId) : archive->getArchiveGUID().toString(1), key);
    EXPECT_EQ(archive.get(), session->getArchive(key, &result).get());
    EXPECT_EQ(eOk, result);
  }
}

TEST(Session, DuplicateKeysAreRefusedAndKeysAreCaseSensitive)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  KySmartPtr<KyBcfArchive> first = makeArchive("Project");
  KySmartPtr<KyBcfArchive> second = makeArchive("Project");
  KySmartPtr<KyBcfArchive> lower = makeArchive("project");
  KyResult result = eOk;
  EXPECT_EQ(KyString("Project"), session->addArchive(first, &result));
  // The refused archive gets an empty key and the one registered first stays in place. An archive
  // whose id differs only in case is accepted next to it.
  EXPECT_EQ(KyString(), session->addArchive(second, &result));
  EXPECT_EQ(eDuplicateKey, result);
  EXPECT_EQ(first.get(), session->getArchive("Project").get());
  EXPECT_EQ(KyString("project"), session->addArchive(lower, &result));
  EXPECT_EQ(eOk, result);
  EXPECT_EQ(lower.get(), session->getArchive("project").get());
  EXPECT_TRUE(session->getArchive("PROJECT", &result).isNull());
  EXPECT_EQ(eKeyNotFound, result);

  EXPECT_EQ(KyString(), session->addArchive(nullptr, &result));
  EXPECT_EQ(eNotInitialized, result);
}

TEST(Session, ValidateArchiveTellsValidityByItsReturnValueOnly)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  KySmartPtr<KyBcfArchive> invalid = makeArchive("invalid");
  // An archive without a version does not validate. The result only tells whether the key was
  // found, so it is eOk for this archive and an error just for the unknown key.
  invalid->setVersion(nullptr);
  session->addArchive(makeArchive("valid"));
  session->addArchive(invalid);
  KyResult result = eNullPtr;
  EXPECT_TRUE(session->validateArchive("valid", &result));
  EXPECT_EQ(eOk, result);
  EXPECT_FALSE(session->validateArchive("invalid", &result));
  EXPECT_EQ(eOk, result);
  EXPECT_FALSE(session->validateArchive("unknown", &result));
  EXPECT_EQ(eKeyNotFound, result);
}

// One list: what reading found, then what blocks saving now, so that it
// follows the archive as the host mends it.
TEST(Session, FindingsHoldWhatReadingFoundThenTheProblemsOfNow)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  KySmartPtr<KyBcfArchive> archive = makeArchive("P");
  KyBcfFinding mapped{KyBcfFinding::eMapped, "bcf.version", "Version/@VersionId", "read as 2.1"};
  archive->setFindings({mapped});
  // An unset schema blocks saving, while the empty one set further down does not. The list goes
  // from two findings to one: the mapped one from reading stays, and it does not make the archive
  // invalid.
  archive->getProjectExtension()->setExtensionSchema(Utils::getUnset<KyString>());
  session->addArchive(archive);

  KyResult result = eNullPtr;
  KyBcfFindings findings = session->getFindings("P", &result);
  EXPECT_EQ(eOk, result);
  ASSERT_EQ(2u, findings.size());
  EXPECT_STREQ("read as 2.1", findings[0].m_message);
  EXPECT_EQ(KyBcfFinding::eProblem, findings[1].m_kind);
  EXPECT_STREQ("project.bcfp", findings[1].m_file);
  EXPECT_STREQ("ProjectExtension", findings[1].m_element);
  EXPECT_STREQ("ProjectExtension has no ExtensionSchema", findings[1].m_message);
  EXPECT_FALSE(session->validateArchive("P"));

  archive->getProjectExtension()->setExtensionSchema("");
  EXPECT_EQ(1u, session->getFindings("P").size());
  EXPECT_TRUE(session->validateArchive("P"));
  EXPECT_TRUE(session->getFindings("unknown", &result).isEmpty());
  EXPECT_EQ(eKeyNotFound, result);
}

TEST(Session, RemoveArchiveHandsItBack)
{
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", nullptr);
  KySmartPtr<KyBcfArchive> archive = makeArchive("P");
  session->addArchive(archive);
  KyResult result = eNullPtr;
  KySmartPtr<KyBcfArchive> removed = session->removeArchive("P", &result);
  EXPECT_EQ(eOk, result);
  EXPECT_EQ(archive.get(), removed.get());
  EXPECT_TRUE(session->getArchive("P", &result).isNull());
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_TRUE(session->removeArchive("P", &result).isNull());
  EXPECT_EQ(eKeyNotFound, result);
  // The caller holds the archive after its removal and can use it or register it again under the
  // same key.
  EXPECT_TRUE(removed->validate());
  // The key is free again.
  EXPECT_EQ(KyString("P"), session->addArchive(removed, &result));
}

TEST(Session, AnAccessorArgumentServesOneCallAndGetsNoMeter)
{
  KySmartPtr<FakeAccessor> own = makeFake();
  KySmartPtr<FakeAccessor> lent = makeFake();
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", own);
  NullMeter meter;
  EXPECT_EQ(eFileIoError, session->setProgressMeter(&meter)); // the accessor's own result
  // Cleared so that the later checks see whether a load hands the meter over again.
  own->m_meter = nullptr;

  KyResult result = eOk;
  // The accessor passed in replaces the session's own for this call: only it reads, and neither
  // gets the meter.
  KyString key = session->loadProject("a.bcf", lent, &result);
  EXPECT_EQ(eOk, result);
  EXPECT_FALSE(key.isEmpty());
  EXPECT_EQ(1, lent->m_reads);
  EXPECT_EQ(0, own->m_reads);
  EXPECT_EQ(nullptr, lent->m_meter);
  EXPECT_EQ(nullptr, own->m_meter);

  // With null the session's own accessor reads again and is given the meter. The session kept the
  // meter although the accessor had answered with an error.
  session->loadProject("b.bcf", nullptr, &result);
  EXPECT_EQ(1, own->m_reads);
  EXPECT_EQ(&meter, own->m_meter);

  session->saveProject(key, "out.bcf", lent, &result);
  EXPECT_EQ(eFileWriteError, result);
  EXPECT_EQ(KyString("out.bcf"), lent->m_writtenTo);
  EXPECT_TRUE(own->m_writtenTo.isEmpty());
}

TEST(Session, ReadFailuresPassThroughAndRegisterNothing)
{
  KySmartPtr<FakeAccessor> fake = makeFake();
  // The fake gives no archive with this result, so the session has nothing to register and returns
  // an empty key.
  fake->m_readResult = eXmlLoadError;
  KySmartPtr<KyBcfSession> session = KyBcfSession::createObject("Ann", "ToolX", fake);
  KyResult result = eOk;
  EXPECT_EQ(KyString(), session->loadProject("a.bcf", nullptr, &result));
  EXPECT_EQ(eXmlLoadError, result);
}

// The key of an archive with a project is a text from inside it.
TEST(Session, SaveProjectRefusesAnEmptyPath)
{
  TempDir temp;
  KySmartPtr<KyBcfSession> session =
      KyBcfSession::createObject("Ann", "ToolX", KyBcfDataAccessorXml::createObject(KyString(temp.path().c_str())));
  // The project id, and with it the key, is itself a usable path. Were the key taken in place of
  // an empty path, the file would appear there.
  std::string target = temp.path() + "by-key.bcf";
  KyString key = session->addArchive(makeArchive(target.c_str()));
  KyResult result = eNullPtr;
  session->saveProject(key, "", nullptr, &result);
  EXPECT_EQ(eInvalidInput, result);
  EXPECT_FALSE(fileExists(target));

  session->saveProject("unknown", (temp.path() + "never.bcf").c_str(), nullptr, &result);
  EXPECT_EQ(eKeyNotFound, result);
  EXPECT_FALSE(fileExists(temp.path() + "never.bcf"));
}

TEST_F(SessionTest, LoadingOneFileTwiceDependsOnItsProjectId)
{
  std::string withProject = m_temp.path() + "with.bcf";
  std::string withoutProject = m_temp.path() + "without.bcf";
  KyResult result = eNullPtr;
  m_session->saveProject(m_session->addArchive(makeArchive("P-load")), withProject.c_str(), nullptr, &result);
  ASSERT_EQ(eOk, result);
  m_session->saveProject(m_session->addArchive(makeArchive()), withoutProject.c_str(), nullptr, &result);
  ASSERT_EQ(eOk, result);

  // A new session, since m_session still holds both archives and would refuse "P-load". It can
  // share the accessor.
  KySmartPtr<KyBcfSession> reader = KyBcfSession::createObject("Bob", "", m_accessor);
  EXPECT_EQ(KyString("P-load"), reader->loadProject(withProject.c_str(), nullptr, &result));
  EXPECT_EQ(eOk, result);
  KySmartPtr<KyBcfArchive> first = reader->getArchive("P-load");
  // The file's project id gives the same key again, so the second load is refused and the archive
  // loaded first stays.
  EXPECT_EQ(KyString(), reader->loadProject(withProject.c_str(), nullptr, &result));
  EXPECT_EQ(eDuplicateKey, result);
  EXPECT_EQ(first.get(), reader->getArchive("P-load").get());

  KyString one = reader->loadProject(withoutProject.c_str(), nullptr, &result);
  EXPECT_EQ(eOk, result);
  // Without a project id, each load gets a key from the GUID of its own archive object, so one
  // file can be open twice.
  KyString two = reader->loadProject(withoutProject.c_str(), nullptr, &result);
  EXPECT_EQ(eOk, result);
  EXPECT_NE(one, two);
  EXPECT_EQ(reader->getArchive(one)->getArchiveGUID().toString(1), one);
}

TEST_F(SessionTest, LoadingAMissingFileFails)
{
  KyResult result = eOk;
  EXPECT_EQ(KyString(), m_session->loadProject((m_temp.path() + "missing.bcf").c_str(), nullptr, &result));
  // Only failure is required here, not a certain code. The result starts as eOk, so the call must
  // have changed it.
  EXPECT_NE(eOk, result);
}
} // namespace
