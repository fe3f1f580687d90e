#pragma once

#include "HtmlWriter.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

// The anchor of a topic's section.
std::string topicAnchor(const nlohmann::json& topic);
// The title, or words that say it has none.
std::string topicTitle(const nlohmann::json& topic);
// A value of the JSON documents as page text; empty for null.
std::string textOf(const nlohmann::json& value);

// What a section needs to know beyond its topic.
struct SectionContext
{
  // Titles of the topics on the page, by GUID, to link related topics.
  std::map<std::string, std::string> titles;
  std::function<std::string(const std::string&, const std::string&)> snapshotPath;
};

// One topic: its fields, description, comments and viewpoints with their
// snapshots, numbered as the given position on the page.
void writeTopicSection(HtmlWriter& html, const nlohmann::json& topic, size_t number, const SectionContext& context);
