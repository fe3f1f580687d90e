/*
 * Loads and saves one whole XML file with the help of a table that ties a root element name to a
 * schema and a class. Reading goes from the name to the class, creates an object and lets it read
 * the tree; writing goes from the held object's class back to the name. The names follow the form
 * of this thread, so a kind that has none in that form is passed over on reading and refused on
 * writing.
 */
#include "BcfRoot.h"

#include "BcfDocumentInfo.h"
#include "BcfExtensions.h"
#include "BcfFieldReader.h"
#include "BcfMarkup.h"
#include "BcfReading.h"
#include "BcfProjectExtension.h"
#include "BcfVersion.h"
#include "BcfVisualizationInfo.h"
#include "BcfWellFormed.h"
#include "BcfXmlFile.h"

#include <tinyxml.h>

namespace KyBcf
{
namespace
{
// A file kind: the name of its root element, its schema and the class that
// stands for it.
struct FileKind
{
  Place rootName;
  const char* schema;
  // Called only at lookup, so building the table needs no class descriptor yet.
  KyRxClass* (*desc)();
  KySmartPtr<KyBcfElement> (*create)();
};

template <class T>
FileKind fileKind(const Place& rootName, const char* schema)
{
  return FileKind{rootName, schema, &T::desc, [] { return KySmartPtr<KyBcfElement>(T::createObject()); }};
}

const FileKind kFileKinds[] = {
    fileKind<KyBcfMarkup>("Markup", "markup.xsd"),
    fileKind<KyBcfVisualizationInfo>("VisualizationInfo", "visinfo.xsd"),
    fileKind<KyBcfProjectExtension>(Place("ProjectExtension").as30("ProjectInfo"), "project.xsd"),
    fileKind<KyBcfVersion>("Version", "version.xsd"),
    fileKind<KyBcfExtensions>(Place("Extensions").only30(), "extensions.xsd"),
    fileKind<KyBcfDocumentInfo>(Place("DocumentInfo").only30(), "documents.xsd"),
};

// Strict importers look for the schema that a root element names.
void nameSchema(TiXmlElement& top, const FileKind& kind)
{
  top.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  top.SetAttribute("xsi:noNamespaceSchemaLocation", kind.schema);
}

const FileKind* kindOf(const KyBcfElement& element)
{
  for (const FileKind& kind : kFileKinds)
    if (element.isKindOf(kind.desc()))
      return &kind;
  return nullptr;
}

// The document that the caller handed through the element parameter; null
// for a null pointer or an element that is not a document.
TiXmlDocument* asDocument(TiXmlElement* element)
{
  return element ? reinterpret_cast<TiXmlNode*>(element)->ToDocument() : nullptr;
}
} // namespace

KY_RX_DEFINE_MEMBERS(KyBcfRoot, KyBcfElement)

KySmartPtr<KyBcfRoot> KyBcfRoot::createObject(const KySmartPtr<KyBcfElement>& element)
{
  KySmartPtr<KyBcfRoot> root = createObject();
  root->m_root = element;
  return root;
}

KyResult KyBcfRoot::inFields(TiXmlElement* element)
{
  TiXmlDocument* document = asDocument(element);
  if (!document)
    return eNullPtr;
  KyResult result = XmlFile::load(*document);
  if (result != eOk)
    return result;
  document->SetUserData(this);
  for (TiXmlElement* top = document->FirstChildElement(); top; top = top->NextSiblingElement())
  {
    FieldReader f(top->Value(), "", top);
    for (const FileKind& kind : kFileKinds)
    {
      // Under 2.1, Extensions and DocumentInfo have a null name, which must not reach the
      // comparison.
      if (!kind.rootName.name() || !f.take(kind.rootName.name()))
        continue;
      KyBcfReading::Element open(top->Value());
      // Held before it is read, so a failure leaves a partly read element here. If several top
      // elements match, the last one stays.
      m_root = kind.create();
      result = m_root->inFields(top);
      if (result != eOk)
        return result;
    }
  }
  return eOk;
}

KyResult KyBcfRoot::outFields(TiXmlElement* element) const
{
  TiXmlDocument* document = asDocument(element);
  if (!document)
    return eNullPtr;
  const FileKind* kind = m_root.isNull() ? nullptr : kindOf(*m_root);
  if (!kind || !kind->rootName.name())
    return eXmlError;
  // Checked before any node is linked, so a refused element leaves both the document and the file
  // on disk untouched.
  if (!m_root->validate())
    return eInvalidInput;
  // The document owns the nodes linked to it. The declaration goes in first because it must stand
  // ahead of the root element.
  document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlNode* top = document->LinkEndChild(new TiXmlElement(kind->rootName.name()));
  if (!top)
    return eXmlError;
  nameSchema(*top->ToElement(), *kind);
  KyBcfReading::Element open(kind->rootName.name());
  KyResult result = m_root->outFields(top->ToElement());
  if (result != eOk)
    return result;
  // Runs once the element has added all its nodes and before they go to disk.
  makeTextWellFormed(*document);
  return XmlFile::save(*document);
}

bool KyBcfRoot::validate() const { return !m_root.isNull() && m_root->validate(); }
} // namespace KyBcf
