#pragma once

#include "Tool.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <vector>

// What info, list and show print: one JSON document each, which the text
// forms render.
nlohmann::json archiveInfo(Tool& tool, const KyString& key, const std::string& path);
// One row per folder that has a topic.
nlohmann::json topicList(const std::vector<KySmartPtr<KyBcf::KyBcfTopicFolder>>& folders);
nlohmann::json topicDetails(const KySmartPtr<KyBcf::KyBcfTopicFolder>& folder);

void printInfo(std::ostream& out, const nlohmann::json& info);
void printList(std::ostream& out, const nlohmann::json& topics);
void printListCsv(std::ostream& out, const nlohmann::json& topics);
void printDetails(std::ostream& out, const nlohmann::json& topic);
