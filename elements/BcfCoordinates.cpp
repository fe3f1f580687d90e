/*
 * Reads, writes and checks the X, Y and Z children for the classes that derive from it. All three
 * start as NaN, so that a coordinate never given can be told from one given as 0.
 */
#include "BcfCoordinates.h"

#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KyBcfCoordinates::KyBcfCoordinates() : m_x(Consts::KyNan), m_y(Consts::KyNan), m_z(Consts::KyNan) {}

bool KyBcfCoordinates::isXUnset() const { return Utils::isUnset(m_x); }
bool KyBcfCoordinates::isYUnset() const { return Utils::isUnset(m_y); }
bool KyBcfCoordinates::isZUnset() const { return Utils::isUnset(m_z); }

void KyBcfCoordinates::setCoordinates(double x, double y, double z)
{
  m_x = x;
  m_y = y;
  m_z = z;
}

KyResult KyBcfCoordinates::readCoordinates(TiXmlElement* element)
{
  return readChildren(element, [this](FieldReader& f) {
    f.number("X", m_x);
    f.number("Y", m_y);
    f.number("Z", m_z);
  });
}

KyResult KyBcfCoordinates::writeCoordinates(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.number("X", m_x);
  out.number("Y", m_y);
  out.number("Z", m_z);
  return out.result();
}

// The point (0, 0, 0) counts as set, while one NaN among the three is enough to fail.
bool KyBcfCoordinates::areCoordinatesSet() const { return !isXUnset() && !isYUnset() && !isZUnset(); }
} // namespace KyBcf
