#pragma once

#include "storage/BcfArchive.h"

#include <string>

namespace BcfTest
{
// The content of an archive as lines of text, in a fixed order, for
// comparing archives field by field; numbers to six decimals, GUIDs in
// their canonical text. shared: what both 2.1 and 3.0 hold. only30: what
// 3.0 holds besides (server ids, aspect ratios, extensions, documents).
std::string sharedContent(const KyBcf::KyBcfArchive& archive);
std::string only30Content(const KyBcf::KyBcfArchive& archive);
// The extensions alone, which 2.1 holds as an extension schema.
std::string extensionsContent(const KyBcf::KyBcfArchive& archive);
} // namespace BcfTest
