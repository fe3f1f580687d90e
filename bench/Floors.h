#pragma once

#include <cstdint>
#include <string>

// The least that loading and saving an archive can cost: what libzip and
// TinyXML take on their own, with nothing of the SDK in between.
namespace Bench
{
// Inflates every entry of the zip file into folder (which must not exist).
bool extractArchive(const std::string& zipPath, const std::string& folder);

// Parses every XML document below folder with TinyXML.
bool parseXmlFiles(const std::string& folder);

// Packs every file below folder into a new zip file: images stored, the
// rest deflated.
bool packFolder(const std::string& folder, const std::string& zipPath);

// The uncompressed size of the XML documents in the zip file.
uint64_t xmlBytes(const std::string& zipPath);
} // namespace Bench
