/*
 * Builds new BCF elements from the host's records and GUID lists and returns them without adding
 * them to an archive. The record-based methods work on a copy, fill chosen fields that were left
 * unset and assign the result to a fresh object; a null record gives eNotInitialized and a null
 * pointer. Selection, visibility and coloring all get their components from createComponents,
 * which has no size limit of its own. Each of these three therefore checks kMaxIfcGuids before it
 * builds anything.
 */
#include "BcfSession.h"

#include "elements/BcfExceptions.h"
#include "core/BcfUtils.h"
#include "platform/KySystemServices.h"

namespace KyBcf
{
namespace
{
const char kVersion[] = "2.1";

// What the host left unset takes the factory's value; what it gave stays.
template <class T>
void fillUnset(T& field, const T& value)
{
  // The argument is evaluated before this test, so newGuid or getCurrentTime runs at the call even
  // when the field keeps its value.
  if (Utils::isUnset(field))
    field = value;
}
} // namespace

KyGUID KyBcfSession::newGuid()
{
  KyGUID guid;
  kyrxSystemServices()->createGuid(guid);
  return guid;
}

KySmartPtr<KyBcfProject> KyBcfSession::createProject(const KyBcfProjectData* data, KyResult* pResult) const
{
  report(pResult, data ? eOk : eNotInitialized);
  if (!data)
    return nullptr;
  // The copy keeps the host's record unchanged; a generated id shows up only in the returned
  // project.
  KyBcfProjectData record = *data;
  fillUnset(record.m_projectId, newGuid().toString(1));
  KySmartPtr<KyBcfProject> project = KyBcfProject::createObject();
  *project = record;
  return project;
}

KySmartPtr<KyBcfProjectExtension> KyBcfSession::createProjectExtension(const KyBcfProjectExtensionData* data,
                                                                       KyResult* pResult) const
{
  report(pResult, data ? eOk : eNotInitialized);
  if (!data)
    return nullptr;
  KyBcfProjectExtensionData record = *data;
  // The element is required; empty says the archive names no schema.
  fillUnset(record.m_extensionSchema, KyString());
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  *extension = record;
  return extension;
}

KySmartPtr<KyBcfVersion> KyBcfSession::createVersion(KyResult* pResult) const
{
  report(pResult, eOk);
  KySmartPtr<KyBcfVersion> version = KyBcfVersion::createObject();
  version->setDetailedVersion(kVersion);
  version->setVersionId(kVersion);
  return version;
}

KySmartPtr<KyBcfTopic> KyBcfSession::createTopic(const KyBcfTopicData* data, KyResult* pResult) const
{
  report(pResult, data ? eOk : eNotInitialized);
  if (!data)
    return nullptr;
  // The modification fields stay as the record has them: a new topic has
  // not been modified yet.
  KyBcfTopicData record = *data;
  fillUnset(record.m_creationDate, Utils::getCurrentTime());
  fillUnset(record.m_creationAuthor, m_author);
  // addTopicFolder uses this GUID as the map key, so a topic needs its own before its folder is
  // added.
  fillUnset(record.m_guid, newGuid());
  KySmartPtr<KyBcfTopic> topic = KyBcfTopic::createObject();
  *topic = record;
  return topic;
}

KySmartPtr<KyBcfBitmap> KyBcfSession::createBitmap(const KyBcfBitmapData* data, KyResult* pResult) const
{
  report(pResult, data ? eOk : eNotInitialized);
  if (!data)
    return nullptr;
  KyBcfBitmapData record = *data;
  fillUnset(record.m_guid, newGuid());
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = record;
  return bitmap;
}

KySmartPtr<KyBcfComponent> KyBcfSession::createComponent(const KyString& ifcGuid) const
{
  // The unset marker is passed on, not an empty string, so the tool id counts as not given.
  return createComponent(ifcGuid, Utils::getUnset<KyString>());
}

// Two similar ids go to different fields: the session's m_authoringToolId becomes the originating
// system, while the parameter becomes the component's own authoring tool id. When the session's id
// is empty, the originating system keeps the record's initial value.
KySmartPtr<KyBcfComponent> KyBcfSession::createComponent(const KyString& ifcGuid,
                                                         const KyString& authoringToolId) const
{
  KyBcfComponentData data;
  data.m_ifcGuid = ifcGuid;
  // The application the component comes from: the host's tool, when it names one.
  if (!m_authoringToolId.isEmpty())
    data.m_originatingSystem = m_authoringToolId;
  data.m_authoringToolId = authoringToolId;
  KySmartPtr<KyBcfComponent> component = KyBcfComponent::createObject();
  *component = data;
  return component;
}

// Gives one component per GUID in the same order; duplicates and empty strings are not filtered
// out. Callers that need a limit must check the size first.
KyArray<KySmartPtr<KyBcfComponent>> KyBcfSession::createComponents(const KyArray<KyString>& ifcGuids) const
{
  KyArray<KySmartPtr<KyBcfComponent>> components;
  components.reserve(ifcGuids.size());
  for (const KyString& ifcGuid : ifcGuids)
    components.push_back(createComponent(ifcGuid));
  return components;
}

KySmartPtr<KyBcfComponentSelection> KyBcfSession::createComponentSelection(const KyArray<KyString>& ifcGuids,
                                                                           KyResult* pResult) const
{
  // The limit is inclusive: a list of exactly kMaxIfcGuids entries passes and one more is refused.
  report(pResult, ifcGuids.size() > kMaxIfcGuids ? eInvalidInput : eOk);
  if (ifcGuids.size() > kMaxIfcGuids)
    return nullptr;
  return KyBcfComponentSelection::createObject(createComponents(ifcGuids));
}

KySmartPtr<KyBcfComponentVisibility> KyBcfSession::createComponentVisibility(
    const KyArray<KyString>& exceptionIfcGuids, bool defaultVisibility, KyResult* pResult) const
{
  report(pResult, exceptionIfcGuids.size() > kMaxIfcGuids ? eInvalidInput : eOk);
  if (exceptionIfcGuids.size() > kMaxIfcGuids)
    return nullptr;
  // With an empty list m_exceptions keeps its initial value, so no empty exceptions object is made
  // and the default visibility stands alone.
  KyBcfComponentVisibilityData data;
  if (!exceptionIfcGuids.isEmpty())
    data.m_exceptions = KyBcfExceptions::createObject(createComponents(exceptionIfcGuids));
  data.m_defaultVisibility = defaultVisibility;
  KySmartPtr<KyBcfComponentVisibility> visibility = KyBcfComponentVisibility::createObject();
  *visibility = data;
  return visibility;
}

// Neither the color text nor the number of GUIDs is checked here; createComponentColoring does
// both for the whole set before it calls this.
KySmartPtr<KyBcfColor> KyBcfSession::createColor(const KyArray<KyString>& ifcGuids, const KyString& color) const
{
  KyBcfColorData data;
  data.m_component = createComponents(ifcGuids);
  data.m_color = color;
  KySmartPtr<KyBcfColor> element = KyBcfColor::createObject();
  *element = data;
  return element;
}

KySmartPtr<KyBcfComponentColoring> KyBcfSession::createComponentColoring(const KyArray<Coloring>& colorings,
                                                                         KyResult* pResult) const
{
  // Checked before anything is built: a refused coloring makes nothing.
  unsigned long total = 0;
  bool colorsValid = true;
  for (const Coloring& coloring : colorings)
  {
    // The limit applies to the sum over all colorings, so two lists that would each pass alone can
    // be refused together.
    total += coloring.first.size();
    // Once a color has failed, the flag stays false and later colors are no longer tested, though
    // the counting goes on.
    colorsValid = colorsValid && KyBcfColor::isValidColor(coloring.second);
  }
  if (!succeeded(pResult, total > kMaxIfcGuids || !colorsValid ? eInvalidInput : eOk))
    return nullptr;
  KyArray<KySmartPtr<KyBcfColor>> colors;
  for (const Coloring& coloring : colorings)
    colors.push_back(createColor(coloring.first, coloring.second));
  // An empty list of colorings passes both checks and gives a coloring without colors.
  return KyBcfComponentColoring::createObject(colors);
}

KySmartPtr<KyBcfViewSetupHints> KyBcfSession::createViewSetupHints(KyResult* pResult) const
{
  report(pResult, eOk);
  return KyBcfViewSetupHints::createObject(false, false, false);
}
} // namespace KyBcf
