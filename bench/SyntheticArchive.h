#pragma once

#include "platform/KyResult.h"

#include <string>

namespace Bench
{
// Writes an archive of the given number of topics, each as full as a real
// one: a header file entry, a topic with every field, 3 comments and one
// viewpoint (40 components each in selection, exceptions and colouring, a
// camera, a clipping plane, 2 lines, a bitmap) with a 30 KB snapshot that
// does not compress, in that version ("2.1" or "3.0"). scratch is a folder
// for the work folder of the new archive. The module must be initialised.
KyResult writeTopicsArchive(const std::string& path, unsigned int topics, const std::string& scratch,
                            const std::string& version = "2.1");

// Writes an archive of one topic whose viewpoint selects the given number
// of components.
KyResult writeBigViewpointArchive(const std::string& path, unsigned int components, const std::string& scratch);
} // namespace Bench
