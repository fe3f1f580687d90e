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

// The deflate level of the write floor: the one the SDK saves with unless
// told otherwise, so that the two compress alike.
const int kDeflateLevel = 6;

// Packs every file below folder into a new zip file: images stored, the
// rest deflated at kDeflateLevel.
bool packFolder(const std::string& folder, const std::string& zipPath);

// The whole round trip: extracts the zip file into folder (which must not
// exist), parses its XML, packs the tree into target and removes the tree.
bool roundTrip(const std::string& zipPath, const std::string& folder, const std::string& target);

// The uncompressed size of the XML documents in the zip file.
uint64_t xmlBytes(const std::string& zipPath);
} // namespace Bench
