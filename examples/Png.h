#pragma once

#include <string>

namespace Example
{
// A width x height PNG image (8-bit RGB) of a soft diagonal gradient in the
// given colour, for snapshots. Uncompressed, so it needs no zlib.
std::string makePng(unsigned int width, unsigned int height, unsigned char red, unsigned char green,
                    unsigned char blue);

// A width x height PNG image of the given pixels: rows from the top, three
// bytes (red, green, blue) per pixel.
std::string encodePng(unsigned int width, unsigned int height, const std::string& rgb);
} // namespace Example
