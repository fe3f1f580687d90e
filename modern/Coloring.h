#pragma once

#include <string>
#include <vector>

namespace bcf
{
// Components shown in one colour: 6 (RGB) or 8 (ARGB) hexadecimal digits.
struct Coloring
{
  std::string color;
  std::vector<std::string> ifcGuids;
};
} // namespace bcf
