#pragma once

#include "platform/KyResult.h"

class TiXmlElement;

namespace KyBcf
{
// The X, Y and Z children that points and directions share. A coordinate
// that is a NaN is unset: it is not written and fails validation.
class KyBcfCoordinates
{
public:
  const double& getX() const { return m_x; }
  bool isXUnset() const;
  const double& getY() const { return m_y; }
  bool isYUnset() const;
  const double& getZ() const { return m_z; }
  bool isZUnset() const;

protected:
  KyBcfCoordinates();
  ~KyBcfCoordinates() = default;

  void setCoordinates(double x, double y, double z);
  KyResult readCoordinates(TiXmlElement* element);
  KyResult writeCoordinates(TiXmlElement* element) const;
  bool areCoordinatesSet() const;

  double m_x;
  double m_y;
  double m_z;
};
} // namespace KyBcf
