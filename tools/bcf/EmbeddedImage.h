#pragma once

#include <string>

// A snapshot made ready for a self-contained page: a data: URI, or why there
// is none.
struct EmbeddedImage
{
  std::string dataUri;
  std::string problem;
};

// Reads the image file at path. Its type comes from its first bytes (PNG or
// JPEG), never from its name.
EmbeddedImage embedImage(const std::string& path);

// "image/png", "image/jpeg", or null for anything else.
const char* imageType(const std::string& bytes);

std::string base64(const std::string& bytes);
