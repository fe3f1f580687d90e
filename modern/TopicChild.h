#pragma once

#include "platform/KyArray.h"
#include "platform/KyGUID.h"
#include "platform/KySmartPtr.h"

#include <memory>
#include <string>

namespace bcf
{
namespace detail
{
class ArchiveState;

// What a handle on one comment or viewpoint of a topic holds: the archive,
// the topic's GUID and its own.
class TopicChild
{
public:
  std::string guid() const;

protected:
  TopicChild(std::shared_ptr<ArchiveState> state, const KyGUID& topic, const KyGUID& guid);

  std::shared_ptr<ArchiveState> m_state;
  KyGUID m_topic;
  KyGUID m_guid;
};

// The first entry of the list with the GUID, or null.
template <class T>
KySmartPtr<T> withGuid(const KyArray<KySmartPtr<T>>& list, const KyGUID& guid)
{
  for (const KySmartPtr<T>& entry : list)
    if (!entry.isNull() && entry->getGuid() == guid)
      return entry;
  return nullptr;
}
} // namespace detail
} // namespace bcf
