/*
 * Builds PNG files in memory without a compression library. makePng computes gradient pixels and
 * hands them to encodePng, which puts a filter byte before each row, wraps the rows in a zlib
 * stream of stored blocks and frames that as chunks. No state is kept between calls.
 */
#include "Png.h"

#include <cstdint>

namespace Example
{
namespace
{
uint32_t crc32(const std::string& bytes)
{
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes)
  {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

uint32_t adler32(const std::string& bytes)
{
  uint32_t a = 1, b = 0;
  for (unsigned char byte : bytes)
  {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

void putBigEndian(std::string& out, uint32_t value)
{
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
  // The length counts the data alone, while the checksum covers type and data: the empty IEND
  // chunk has length 0 and CRC 0xAE426082.
  putBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type) + data;
  out += typed;
  putBigEndian(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string storedZlib(const std::string& raw)
{
  std::string out = "\x78\x01";
  const size_t kBlock = 65535;
  size_t offset = 0;
  // The body runs at least once, so empty input still gets its final block. A 160 x 120 image has
  // 120 * 481 = 57720 bytes and fits one block, with length bytes 78 E1 and complement 87 1E.
  do
  {
    size_t length = raw.size() - offset < kBlock ? raw.size() - offset : kBlock;
    bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out.append(raw, offset, length);
    offset += length;
  } while (offset < raw.size());
  putBigEndian(out, adler32(raw));
  return out;
}

// Runs from half the value at step 0 to about the full value at the last step: 200 goes from 100
// to 100 + 100. A 1 x 1 image has steps 0, hence the divisor of 1.
unsigned char shade(unsigned char value, unsigned int step, unsigned int steps)
{
  return static_cast<unsigned char>(value / 2 + value / 2 * step / (steps ? steps : 1));
}
} // namespace

std::string encodePng(unsigned int width, unsigned int height, const std::string& rgb)
{
  std::string header;
  putBigEndian(header, width);
  putBigEndian(header, height);
  // The explicit length keeps the three zero bytes, at which a plain literal would end.
  header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace

  std::string rows;
  const size_t rowBytes = 3 * static_cast<size_t>(width);
  for (unsigned int y = 0; y < height; ++y)
  {
    rows.push_back(0); // no filter
    rows.append(rgb, y * rowBytes, rowBytes);
  }

  std::string png = "\x89PNG\r\n\x1a\n";
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", storedZlib(rows));
  putChunk(png, "IEND", std::string());
  return png;
}

std::string makePng(unsigned int width, unsigned int height, unsigned char red, unsigned char green,
                    unsigned char blue)
{
  std::string pixels;
  for (unsigned int y = 0; y < height; ++y)
  {
    for (unsigned int x = 0; x < width; ++x)
    {
      unsigned int step = x + y, steps = width + height - 2;
      pixels.push_back(static_cast<char>(shade(red, step, steps)));
      pixels.push_back(static_cast<char>(shade(green, step, steps)));
      pixels.push_back(static_cast<char>(shade(blue, step, steps)));
    }
  }
  return encodePng(width, height, pixels);
}
} // namespace Example
