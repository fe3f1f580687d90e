#pragma once

#include "TopicFilter.h"

namespace CLI
{
class App;
}

// The options that narrow the topics of list and report.
void addTopicFilters(CLI::App& command, TopicCriteria& criteria);
