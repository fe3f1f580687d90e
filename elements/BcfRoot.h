#pragma once

#include "BcfElement.h"

namespace KyBcf
{
// One whole XML file of an archive: a markup, a visualization info, a
// project extension, a version or, in 3.0, the extensions or the document
// list, read from and written to disk in the form of this thread.
//
// inFields and outFields take the TiXmlDocument constructed on the file's
// path, handed through the element parameter:
//   TiXmlDocument document(path);
//   root->inFields(reinterpret_cast<TiXmlElement*>(&document));
class KyBcfRoot : public KyBcfElement
{
  KY_RX_DECLARE_MEMBERS(KyBcfRoot);

  // A root holding element (shared; null allowed).
  static KySmartPtr<KyBcfRoot> createObject(const KySmartPtr<KyBcfElement>& element);

  // The element of the file's root element; null when none of a known name was read.
  KySmartPtr<KyBcfElement> getRoot() const { return m_root; }

  // Loads the file and reads the element tree of its root element.
  // eXmlLoadError when the file cannot be read or parsed; a file whose root
  // element has another name reads with eOk and leaves the root as it was.
  KyResult inFields(TiXmlElement* document) override;
  // Writes the declaration and the held element, then saves the file.
  // eXmlError without element or for an element of no file kind,
  // eInvalidInput when it does not validate (nothing is written),
  // eFileAccessError when the file cannot be saved.
  KyResult outFields(TiXmlElement* document) const override;
  bool validate() const override;

protected:
  KyBcfRoot() = default;

private:
  KySmartPtr<KyBcfElement> m_root;
};
} // namespace KyBcf
