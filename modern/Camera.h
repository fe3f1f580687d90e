#pragma once

#include <array>

namespace bcf
{
// Where a viewpoint's camera stands, where it looks, which way is up, and
// its field of view (perspective, in degrees) or its view-to-world scale
// (orthogonal).
struct Camera
{
  enum class Kind
  {
    perspective,
    orthogonal
  };
  using Vector = std::array<double, 3>;

  Kind kind = Kind::perspective;
  Vector position{};
  Vector direction{0, 0, -1};
  Vector up{0, 0, 1};
  double fieldOfView = 60;     // perspective
  double viewToWorldScale = 1; // orthogonal
};
} // namespace bcf
