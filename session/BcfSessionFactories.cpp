#include "BcfSession.h"

#include "elements/BcfExceptions.h"
#include "core/BcfUtils.h"
#include "platform/KySystemServices.h"

namespace KyBcf
{
namespace
{
const char kOriginatingSystem[] = "Veltra BCF SDK";
const char kExtensionSchema[] = "TODO";
const char kVersion[] = "2.1";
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
  KySmartPtr<KyBcfProject> project = KyBcfProject::createObject();
  *project = *data;
  project->setProjectId(newGuid().toString(1));
  return project;
}

KySmartPtr<KyBcfProjectExtension> KyBcfSession::createProjectExtension(const KyBcfProjectExtensionData* data,
                                                                       KyResult* pResult) const
{
  report(pResult, data ? eOk : eNotInitialized);
  if (!data)
    return nullptr;
  KySmartPtr<KyBcfProjectExtension> extension = KyBcfProjectExtension::createObject();
  *extension = *data;
  extension->setExtensionSchema(kExtensionSchema);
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
  KySmartPtr<KyBcfTopic> topic = KyBcfTopic::createObject();
  *topic = *data;
  topic->setCreationDate(Utils::getCurrentTime());
  topic->setCreationAuthor(m_author);
  // A new topic counts as modified when it was created, by the same author.
  topic->setModifiedDate(topic->getCreationDate());
  topic->setModifiedAuthor(topic->getCreationAuthor());
  topic->setGuid(newGuid());
  return topic;
}

KySmartPtr<KyBcfBitmap> KyBcfSession::createBitmap(const KyBcfBitmapData* data, KyResult* pResult) const
{
  report(pResult, data ? eOk : eNotInitialized);
  if (!data)
    return nullptr;
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = *data;
  bitmap->setGuid(newGuid());
  return bitmap;
}

KySmartPtr<KyBcfComponent> KyBcfSession::createComponent(const KyString& ifcGuid) const
{
  KyBcfComponentData data;
  data.m_ifcGuid = ifcGuid;
  data.m_originatingSystem = kOriginatingSystem;
  data.m_authoringToolId = m_authoringToolId;
  KySmartPtr<KyBcfComponent> component = KyBcfComponent::createObject();
  *component = data;
  return component;
}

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
  KyBcfComponentVisibilityData data;
  if (!exceptionIfcGuids.isEmpty())
    data.m_exceptions = KyBcfExceptions::createObject(createComponents(exceptionIfcGuids));
  data.m_defaultVisibility = defaultVisibility;
  KySmartPtr<KyBcfComponentVisibility> visibility = KyBcfComponentVisibility::createObject();
  *visibility = data;
  return visibility;
}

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
  // Counted before anything is built: a refused coloring makes nothing.
  unsigned long total = 0;
  for (const Coloring& coloring : colorings)
    total += coloring.first.size();
  report(pResult, total > kMaxIfcGuids ? eInvalidInput : eOk);
  if (total > kMaxIfcGuids)
    return nullptr;
  KyArray<KySmartPtr<KyBcfColor>> colors;
  for (const Coloring& coloring : colorings)
    colors.push_back(createColor(coloring.first, coloring.second));
  return KyBcfComponentColoring::createObject(colors);
}

KySmartPtr<KyBcfViewSetupHints> KyBcfSession::createViewSetupHints(KyResult* pResult) const
{
  report(pResult, eOk);
  return KyBcfViewSetupHints::createObject();
}
} // namespace KyBcf
