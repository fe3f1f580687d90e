#pragma once

// The modern C++ layer of the BCF SDK: archives, topics, comments and
// viewpoints as plain C++ values (UTF-8 std::string, std::optional for what
// is unset), builders for new content, and errors as bcf::Error.
#include "modern/Archive.h"
#include "modern/Camera.h"
#include "modern/Coloring.h"
#include "modern/Comment.h"
#include "modern/Error.h"
#include "modern/Finding.h"
#include "modern/Topic.h"
#include "modern/TopicBuilder.h"
#include "modern/Viewpoint.h"
#include "modern/ViewpointBuilder.h"
