/*
 * Changes an archive's model and its work folder when the form to save in is chosen. Towards 3.0,
 * it reads the extension schema into lists and turns files named by document references into
 * listed documents; towards 2.1, it writes the lists out as a schema file and makes sure that an
 * existing project has a schema entry. The steps work directly on the extracted files, so those
 * that need files do nothing without a work folder. What they change, and a schema they cannot
 * read, is recorded as a finding on the archive.
 */
#include "BcfConversion.h"

#include "BcfArchive.h"
#include "ZipUtils.h"

#include "elements/BcfMarkup.h"
#include "elements/BcfWellFormed.h"
#include "elements/BcfXmlFile.h"
#include "platform/KySystemServices.h"

#include <tinyxml.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace KyBcf
{
namespace Conversion
{
namespace
{
const char kProjectFile[] = "project.bcfp";
const char kDocumentsFolder[] = "Documents";
const char kSchemaFile[] = "extensions.xsd";

void addFinding(KyBcfArchive& archive, KyBcfFinding::eKind kind, const KyString& file, const char* element,
                const KyString& message)
{
  KyBcfFinding finding;
  finding.m_kind = kind;
  finding.m_file = file;
  finding.m_element = element;
  finding.m_message = message;
  archive.addFindings(KyBcfFindings{finding});
}

KyGUID newGuid()
{
  KyGUID guid;
  kyrxSystemServices()->createGuid(guid);
  return guid;
}

// The name of an XML element without its namespace prefix.
const char* localName(const TiXmlElement& element)
{
  // "xs:enumeration" and "xsd:enumeration" both give "enumeration", so a schema may use whichever
  // prefix it likes. The result points into the element's own name and lives no longer than that.
  const char* colon = std::strrchr(element.Value(), ':');
  return colon ? colon + 1 : element.Value();
}

// Each list of the extensions with the 2.1 schema type whose enumerations
// hold it.
using TypeLists = std::vector<std::pair<const char*, KyArray<KyString>*>>;

// This one table serves both directions: reading looks a list up by type name, writing walks it in
// this order. The pointers lead into the given extensions object, which must outlive the table.
TypeLists typeLists(KyBcfExtensions& extensions)
{
  return {{"TopicType", &extensions.getTopicTypes()},   {"TopicStatus", &extensions.getTopicStatuses()},
          {"Priority", &extensions.getPriorities()},    {"TopicLabel", &extensions.getTopicLabels()},
          {"UserIdType", &extensions.getUsers()},       {"SnippetType", &extensions.getSnippetTypes()},
          {"Stage", &extensions.getStages()}};
}

KyArray<KyString>* listOfType(KyBcfExtensions& extensions, const char* type)
{
  // A simpleType without a name attribute arrives here as a null type and matches no list.
  for (const auto& list : typeLists(extensions))
    if (type && std::strcmp(type, list.first) == 0)
      return list.second;
  return nullptr;
}

// Goes down through all levels, because the enumerations sit below a restriction inside the type
// and not directly under it. Values are appended in document order, and repeated ones are kept.
void collectEnumerations(const TiXmlElement& element, KyArray<KyString>& values)
{
  for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
  {
    const char* value = child->Attribute("value");
    if (std::strcmp(localName(*child), "enumeration") == 0 && value)
      values.push_back(KyString(value));
    collectEnumerations(*child, values);
  }
}

// Fills the lists from the simple types of the schema; false when it has none.
bool readEnumerations(const TiXmlElement& element, KyBcfExtensions& extensions)
{
  // Finding a known type is enough, even one without enumerations: such a schema counts as read
  // and gives empty lists.
  bool found = false;
  for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
  {
    KyArray<KyString>* list =
        std::strcmp(localName(*child), "simpleType") == 0 ? listOfType(extensions, child->Attribute("name")) : nullptr;
    if (list)
      collectEnumerations(*child, *list);
    // The recursive call stands first because || stops at the first true operand: placed after
    // found, it would be skipped once one type had been read, and types nested in later elements
    // would be lost.
    found = readEnumerations(*child, extensions) || list || found;
  }
  return found;
}

void mapExtensionSchema(KyBcfArchive& archive)
{
  const KySmartPtr<KyBcfProjectExtension>& project = archive.getProjectExtension();
  const KySmartPtr<KyBcfExtensions>& held = archive.getExtensions();
  // Extensions that already hold values win over the schema, so choosing 3.0 again does not
  // replace them.
  if (project.isNull() || project->isExtensionSchemaUnset() || isBlank(project->getExtensionSchema()) ||
      (!held.isNull() && !held->isEmpty()) || archive.getRootDir().isNull())
    return;
  const KyString& schema = project->getExtensionSchema();
  KySmartPtr<KyBcfExtensions> extensions = KyBcfExtensions::createObject();
  // A schema path that leads out of the work folder never reaches the file system: the document
  // gets an empty name here, and the same test below stops before the load.
  TiXmlDocument document(ZipUtils::staysInside(schema) ? archive.getRootDir()->getFolder() + schema : KyString());
  KyString message;
  if (ZipUtils::staysInside(schema) && XmlFile::load(document) == eOk && document.RootElement() &&
      readEnumerations(*document.RootElement(), *extensions))
  {
    // The lists are attached only after a successful read; on failure the archive keeps the
    // extensions it had.
    archive.setExtensions(extensions);
    message.format("the enumerations of the extension schema '%s' are written as extensions.xml",
                   static_cast<const char*>(schema));
    return addFinding(archive, KyBcfFinding::eMapped, kProjectFile, "ProjectExtension/ExtensionSchema", message);
  }
  message.format("the extension schema '%s' cannot be read as enumerations: its values are left out",
                 static_cast<const char*>(schema));
  addFinding(archive, KyBcfFinding::eLeftOut, kProjectFile, "ProjectExtension/ExtensionSchema", message);
}

// The archive path of a file that a reference in the topic folder names, or
// "" when it leaves the archive or is no file of it.
KyString archivePathOf(const KyBcfArchive& archive, const KyString& topicFolder, const KyString& reference)
{
  // A reference is relative to its topic folder, so one leading "../" means the archive's root. In
  // topic folder T, "../plan.pdf" gives "plan.pdf" and "plan.pdf" gives "T/plan.pdf". Only one
  // such step is taken off; the rest must pass staysInside.
  const std::string text = ZipUtils::formatPath(reference).utf8();
  const bool fromRoot = text.compare(0, 3, "../") == 0;
  const KyString inside = fromRoot ? KyString(text.substr(3)) : KyString(text);
  if (!ZipUtils::staysInside(inside))
    return KyString();
  const KyString path = fromRoot ? inside : topicFolder + "/" + inside;
  const KyString root = archive.getRootDir()->getFolder();
  const KyString dir = ZipUtils::getDir(path);
  bool isFile = false;
  for (const KyString& name : ZipUtils::getFileList(root + dir))
    isFile = isFile || name == ZipUtils::getFile(path);
  return isFile ? path : KyString();
}

// Moves the file into Documents/ under a new GUID, once per file.
KyGUID documentFor(KyBcfArchive& archive, const KyString& path, std::map<KyString, KyGUID>& moved)
{
  auto known = moved.find(path);
  if (known != moved.end())
    return known->second;
  const KyString root = archive.getRootDir()->getFolder();
  const KyGUID guid = newGuid();
  // The result is not checked, since the folder may be there already; if it could not be made, the
  // rename below fails.
  ZipUtils::createDir(root + kDocumentsFolder);
  // A failed move returns before the document list is touched, so no document is listed without
  // its file. The null GUID tells the caller to leave the reference as it is.
  if (ZipUtils::renameEntry(root + path, root + kDocumentsFolder + "/" + guid.toString(1)) != 0)
    return KyGUID::kNull;
  if (archive.getDocumentInfo().isNull())
    archive.setDocumentInfo(KyBcfDocumentInfo::createObject());
  // On disk the file is now named by its GUID alone, so this entry is what keeps its former name.
  archive.getDocumentInfo()->getDocument().push_back(KyBcfDocument::createObject(guid, ZipUtils::getFile(path)));
  moved[path] = guid;
  return guid;
}

void mapDocumentReference(KyBcfArchive& archive, const KyString& topic, KyBcfDocumentReference& reference,
                          std::map<KyString, KyGUID>& moved)
{
  const KyString file = topic + "/markup.bcf";
  const char* element = "Markup/Topic/DocumentReference";
  KyString message;
  // Comes before the checks below because external references need a Guid as well.
  if (reference.getGuid() == KyGUID::kNull)
  {
    reference.setGuid(newGuid());
    message.format("3.0 requires a Guid for each document reference: %s is drawn",
                   static_cast<const char*>(reference.getGuid().toString(1)));
    addFinding(archive, KyBcfFinding::eDefaulted, file, element, message);
  }
  // A copy, because the reference's own value is unset below while the message still has to name
  // the file.
  const KyString document = reference.getReferencedDocument();
  if (reference.getIsExternal() || Utils::isUnset(document) || reference.getDocumentGuid() != KyGUID::kNull)
    return;
  const KyString path = archivePathOf(archive, topic, document);
  const KyGUID guid = path.isEmpty() ? KyGUID::kNull : documentFor(archive, path, moved);
  // The reference keeps its path when the file is not in the archive or could not be moved.
  if (guid == KyGUID::kNull)
    return;
  reference.setDocumentGuid(guid);
  reference.setReferencedDocument(Utils::getUnset<KyString>());
  message.format("the file '%s' becomes document %s, moved to %s/", static_cast<const char*>(document),
                 static_cast<const char*>(guid.toString(1)), kDocumentsFolder);
  addFinding(archive, KyBcfFinding::eMapped, file, element, message);
}

void mapDocumentReferences(KyBcfArchive& archive)
{
  if (archive.getRootDir().isNull())
    return;
  std::map<KyString, KyGUID> moved;
  for (const auto& entry : archive.getTopics())
  {
    const KyBcfTopicFolder* folder = entry.second.get();
    if (!folder || folder->getMarkup().isNull() || folder->getMarkup()->getTopic().isNull())
      continue;
    for (const KySmartPtr<KyBcfDocumentReference>& reference : folder->getMarkup()->getTopic()->getDocumentReference())
      if (!reference.isNull())
        mapDocumentReference(archive, entry.first.toString(1), *reference, moved);
  }
}

TiXmlElement* addChild(TiXmlNode& parent, const char* name)
{
  // The parent takes ownership of the new element and deletes it with the tree; callers only
  // borrow the pointer.
  return parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

// The extensions as a 2.1 extension schema: each list as the enumeration
// of its type.
KyResult writeExtensionSchema(const KyString& path, KyBcfExtensions& extensions)
{
  TiXmlDocument document(path);
  document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* schema = addChild(document, "xs:schema");
  schema->SetAttribute("xmlns:xs", "http://www.w3.org/2001/XMLSchema");
  TiXmlElement* redefine = addChild(*schema, "xs:redefine");
  redefine->SetAttribute("schemaLocation", "markup.xsd");
  for (const auto& list : typeLists(extensions))
  {
    // A type without values is left out, so that no restriction without enumerations is written
    // for it.
    if (list.second->isEmpty())
      continue;
    TiXmlElement* type = addChild(*redefine, "xs:simpleType");
    type->SetAttribute("name", list.first);
    TiXmlElement* restriction = addChild(*type, "xs:restriction");
    // Inside xs:redefine, XML Schema requires a type to restrict itself, hence the same name as
    // base.
    restriction->SetAttribute("base", list.first);
    for (const KyString& value : *list.second)
      addChild(*restriction, "xs:enumeration")->SetAttribute("value", value);
  }
  makeTextWellFormed(document);
  return XmlFile::save(document);
}

// A name beside the archive's files that none of them has.
KyString freeSchemaName(const KyString& root)
{
  // The directory is listed once and the names are tried against that list. With extensions.xsd
  // and extensions_2.xsd present, the loop tries both and returns extensions_3.xsd.
  const KyArray<KyString> files = ZipUtils::getFileList(root);
  KyString name = kSchemaFile;
  for (unsigned int n = 2;; ++n)
  {
    bool taken = false;
    for (const KyString& file : files)
      taken = taken || file == name;
    if (!taken)
      return name;
    name.format("extensions_%u.xsd", n);
  }
}

// 2.1 holds the extensions as the enumerations of an extension schema,
// which the project names.
void mapExtensions(KyBcfArchive& archive)
{
  const KySmartPtr<KyBcfExtensions> extensions = archive.getExtensions();
  KySmartPtr<KyBcfProjectExtension> project = archive.getProjectExtension();
  // A schema the project already names is not replaced. The extensions then stay in the model, and
  // a 2.1 save reports them as left out.
  if (extensions.isNull() || extensions->isEmpty() || archive.getRootDir().isNull() ||
      (!project.isNull() && !project->isExtensionSchemaUnset()))
    return;
  const KyString root = archive.getRootDir()->getFolder();
  const KyString name = freeSchemaName(root);
  // The file is written before the model changes: if that fails, the extensions are still held and
  // the project names no missing file.
  if (writeExtensionSchema(root + name, *extensions) != eOk)
    return;
  if (project.isNull())
  {
    project = KyBcfProjectExtension::createObject();
    archive.setProjectExtension(project);
  }
  project->setExtensionSchema(name);
  // Held empty, so that the save removes extensions.xml.
  archive.setExtensions(KyBcfExtensions::createObject());
  KyString message;
  message.format("the extensions are written as the extension schema '%s'", static_cast<const char*>(name));
  addFinding(archive, KyBcfFinding::eMapped, "extensions.xml", "", message);
}

void giveExtensionSchema(KyBcfArchive& archive)
{
  // An archive without a project gets none here; only mapExtensions makes one, when it has a
  // schema to name.
  const KySmartPtr<KyBcfProjectExtension>& project = archive.getProjectExtension();
  if (project.isNull() || !project->isExtensionSchemaUnset())
    return;
  project->setExtensionSchema(KyString::kEmpty);
  addFinding(archive, KyBcfFinding::eDefaulted, kProjectFile, "ProjectExtension/ExtensionSchema",
             "2.1 requires an ExtensionSchema and the archive has none: an empty one is written");
}
} // namespace

void prepare(KyBcfArchive& archive, KyBcfForm form)
{
  // The archive's earlier form is not looked at. Each step checks for itself what is still to be
  // done, so a reference that already names a document is passed over when 3.0 is chosen again.
  if (form == eForm30)
  {
    mapExtensionSchema(archive);
    mapDocumentReferences(archive);
  }
  else
  {
    // Goes first, since it writes the extensions only while the project names no schema;
    // giveExtensionSchema then covers just the projects still without one.
    mapExtensions(archive);
    giveExtensionSchema(archive);
  }
}
} // namespace Conversion
} // namespace KyBcf
