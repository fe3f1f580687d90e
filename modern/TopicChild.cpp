/*
 * Holds a share of the archive's state and two GUIDs that identify a topic's child, not the
 * element itself.
 */
#include "modern/TopicChild.h"

#include "modern/Text.h"

namespace bcf
{
namespace detail
{
TopicChild::TopicChild(std::shared_ptr<ArchiveState> state, const KyGUID& topic, const KyGUID& guid)
    : m_state(std::move(state)), m_topic(topic), m_guid(guid)
{
}

std::string TopicChild::guid() const { return guidText(m_guid); }
} // namespace detail
} // namespace bcf
