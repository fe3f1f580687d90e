#include "BcfColor.h"

#include "BcfChildChecks.h"
#include "BcfFieldReader.h"
#include "BcfFieldWriter.h"

namespace KyBcf
{
KY_RX_DEFINE_MEMBERS(KyBcfColor, KyBcfElement)

KyBcfColor::KyBcfColor() { m_color = Utils::getUnset<KyString>(); }

KyBcfColor& KyBcfColor::operator=(const KyBcfColorData& data)
{
  if (&data != static_cast<const KyBcfColorData*>(this))
    KyBcfColorData::operator=(data);
  return *this;
}

bool KyBcfColor::isColorUnset() const { return Utils::isUnset(m_color); }

KyResult KyBcfColor::inFields(TiXmlElement* element)
{
  KyResult result = readChildren(element, [this](FieldReader& f) { f.append("Component", m_component); });
  if (result != eOk)
    return result;
  return readAttributes(element, [this](FieldReader& f) { f.text("Color", m_color); });
}

KyResult KyBcfColor::outFields(TiXmlElement* element) const
{
  FieldWriter out(element);
  out.children("Component", m_component);
  out.attribute("Color", m_color);
  return out.result();
}

bool KyBcfColor::validate() const { return !isComponentUnset() && areEntriesValid(m_component); }
} // namespace KyBcf
