/*
 * Builds the XML documents and zip archives that the storage tests feed in, and lists zip files
 * and folders so that results can be compared. The XML builders only join strings, and their
 * output goes either into an archive's entries or through parseMarkup and parseVisualization into
 * element objects. Sandbox ties these together on disk: its constructor makes the extract folder
 * and the accessor on it, and archives are written beside that folder.
 */
#include "StorageFixtures.h"

#include "support/TestSupport.h"

#include <tinyxml.h>
#include <zip.h>

#include <dirent.h>
#include <sys/stat.h>

#include <stdexcept>

namespace StorageTest
{
std::vector<std::string> zipEntryNames(const std::string& path)
{
  std::vector<std::string> names;
  // An archive that cannot be opened gives an empty list, the same as one without entries.
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  if (!archive)
    return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    names.push_back(zip_get_name(archive, i, 0));
  zip_discard(archive);
  return names;
}

namespace
{
// Walks the tree depth first. The relative path is empty or ends in "/", so it serves both as the
// prefix of the keys and as the part to open under root.
void collectFiles(const std::string& root, const std::string& relative, std::map<std::string, std::string>& files)
{
  DIR* dir = opendir((root + relative).c_str());
  if (!dir)
    return;
  while (dirent* entry = readdir(dir))
  {
    std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    struct stat info;
    std::string path = relative + name;
    // lstat does not follow links, so a link to a folder is not descended into and cannot lead the
    // walk in circles.
    if (lstat((root + path).c_str(), &info) != 0)
      continue;
    if (S_ISDIR(info.st_mode))
      collectFiles(root, path + "/", files);
    else
      files[path] = BcfTest::readFile(root + path);
  }
  closedir(dir);
}
} // namespace

std::map<std::string, std::string> filesUnder(const std::string& folder)
{
  std::map<std::string, std::string> files;
  // The folder must not be empty, as back() needs a character.
  collectFiles(folder.back() == '/' ? folder : folder + "/", "", files);
  return files;
}

std::string versionXml()
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<Version VersionId=\"2.1\"><DetailedVersion>2.1</DetailedVersion></Version>\n";
}

std::string projectXml(const std::string& projectId)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<ProjectExtension><Project ProjectId=\"" +
         projectId + "\"><Name>Site</Name></Project><ExtensionSchema>extensions.xsd</ExtensionSchema>"
                     "</ProjectExtension>\n";
}

// The arguments go into the XML unescaped, so a title with "&" or "<" would break the document.
std::string markupXml(const std::string& topicGuid, const std::vector<ViewpointRef>& viewpoints,
                      const std::string& title)
{
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Markup>"
                    "<Topic Guid=\"" +
                    topicGuid +
                    "\"><Title>" + title + "</Title>"
                    "<CreationDate>2020-03-01T10:00:00Z</CreationDate>"
                    "<CreationAuthor>ann@example.com</CreationAuthor></Topic>";
  for (const ViewpointRef& viewpoint : viewpoints)
  {
    xml += "<Viewpoints Guid=\"" + viewpoint.guid + "\">";
    // An empty name leaves its element out altogether, which gives an entry with only a Guid when
    // both are empty.
    if (!viewpoint.file.empty())
      xml += "<Viewpoint>" + viewpoint.file + "</Viewpoint>";
    if (!viewpoint.snapshot.empty())
      xml += "<Snapshot>" + viewpoint.snapshot + "</Snapshot>";
    xml += "</Viewpoints>";
  }
  return xml + "</Markup>\n";
}

std::string visualizationXml(const std::string& guid)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VisualizationInfo Guid=\"" + guid +
         "\"><PerspectiveCamera>"
         "<CameraViewPoint><X>1</X><Y>2</Y><Z>3</Z></CameraViewPoint>"
         "<CameraDirection><X>0</X><Y>0</Y><Z>-1</Z></CameraDirection>"
         "<CameraUpVector><X>0</X><Y>1</Y><Z>0</Z></CameraUpVector>"
         "<FieldOfView>60</FieldOfView></PerspectiveCamera></VisualizationInfo>\n";
}

KyGUID guidOf(const char* text)
{
  KyGUID guid;
  guid = text;
  return guid;
}

namespace
{
template <class T>
KySmartPtr<T> parseElement(const std::string& xml)
{
  TiXmlDocument document;
  document.Parse(xml.c_str());
  KySmartPtr<T> element = T::createObject();
  // Throws instead of returning a half-read element, so a mistyped document ends the test with its
  // text in the message.
  if (!document.RootElement() || element->inFields(document.RootElement()) != eOk)
    throw std::runtime_error("cannot parse " + xml);
  return element;
}
} // namespace

KySmartPtr<KyBcf::KyBcfMarkup> parseMarkup(const std::string& xml)
{
  return parseElement<KyBcf::KyBcfMarkup>(xml);
}

KySmartPtr<KyBcf::KyBcfVisualizationInfo> parseVisualization(const std::string& xml)
{
  return parseElement<KyBcf::KyBcfVisualizationInfo>(xml);
}

Sandbox::Sandbox()
{
  BcfTest::runCommand("mkdir '" + extractFolder() + "'");
  // Set in the body because accessor is declared before m_temp, and the path needs m_temp to
  // exist.
  accessor = KyBcf::KyBcfDataAccessorXml::createObject(KyString(extractFolder()));
}

KyString Sandbox::archive(const std::string& name, const Entries& entries) const
{
  writeZip(path(name), entries);
  return KyString(path(name));
}

std::map<std::string, std::string> Sandbox::filesOutsideExtract() const
{
  std::map<std::string, std::string> files = filesUnder(path(""));
  // The 8 is the length of "extract/"; with the slash included, a file named "extract.txt" stays.
  // erase gives the next position, so the loop advances only once either way.
  for (auto it = files.begin(); it != files.end();)
    it = it->first.compare(0, 8, "extract/") == 0 ? files.erase(it) : std::next(it);
  return files;
}

void RecordingMeter::start(const KyString& displayString)
{
  // An empty display string is recorded as plain "start", without a trailing space.
  calls.push_back("start" + std::string(displayString.isEmpty() ? "" : " ") + displayString.utf8());
}
} // namespace StorageTest
