#pragma once

#include "storage/BcfArchive.h"
#include "storage/BcfTopicFolder.h"

#include <string>
#include <vector>

// The topic of a folder, or null when the folder, its markup or its topic is missing.
const KyBcf::KyBcfTopic* topicOf(const KySmartPtr<KyBcf::KyBcfTopicFolder>& folder);

// Why a topic folder does not validate, one line per failing element, such
// as "Topic has no CreationAuthor"; empty when it validates.
std::vector<std::string> topicProblems(const KyBcf::KyBcfTopicFolder& folder);

// The same for a whole archive; topic lines start with "topic <guid>: ".
std::vector<std::string> archiveProblems(const KyBcf::KyBcfArchive& archive);
