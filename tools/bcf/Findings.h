#pragma once

#include "elements/BcfFinding.h"
#include "storage/BcfTopicFolder.h"

#include <nlohmann/json.hpp>

#include <string>

// The topic of a folder, or null when the folder, its markup or its topic is missing.
const KyBcf::KyBcfTopic* topicOf(const KySmartPtr<KyBcf::KyBcfTopicFolder>& folder);

// "problem: 1b0f.../markup.bcf Markup/Topic: Topic has no CreationAuthor".
std::string describeFinding(const KyBcf::KyBcfFinding& finding);
// {"kind", "file", "element", "message"}.
nlohmann::json findingJson(const KyBcf::KyBcfFinding& finding);

// The findings of one kind or of every other kind.
KyBcf::KyBcfFindings problemsOf(const KyBcf::KyBcfFindings& findings);
KyBcf::KyBcfFindings notesOf(const KyBcf::KyBcfFindings& findings);
