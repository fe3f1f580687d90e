#pragma once

#include "elements/BcfRoot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace BcfTest
{
// The document as KyBcfRoot takes it, through the element parameter.
inline TiXmlElement* asElement(TiXmlDocument& document) { return reinterpret_cast<TiXmlElement*>(&document); }

// Reads the file at path through a fresh root; result gets its code.
inline KySmartPtr<KyBcf::KyBcfRoot> readRoot(const std::string& path, KyResult& result)
{
  KySmartPtr<KyBcf::KyBcfRoot> root = KyBcf::KyBcfRoot::createObject();
  TiXmlDocument document(path.c_str());
  result = root->inFields(asElement(document));
  return root;
}

// The element read from path, expecting eOk; null when the file has no known root.
inline KySmartPtr<KyBcf::KyBcfElement> readElement(const std::string& path)
{
  KyResult result;
  KySmartPtr<KyBcf::KyBcfRoot> root = readRoot(path, result);
  EXPECT_EQ(eOk, result) << path;
  return root->getRoot();
}

// Reads a file holding text and returns the code.
inline KyResult readText(const std::string& text, KySmartPtr<KyBcf::KyBcfElement>* element = nullptr)
{
  TempDir folder;
  writeFile(folder.path() + "file.xml", text);
  KyResult result;
  KySmartPtr<KyBcf::KyBcfRoot> root = readRoot(folder.path() + "file.xml", result);
  if (element)
    *element = root->getRoot();
  return result;
}

// Writes element as a whole file at path.
inline KyResult writeRoot(const KySmartPtr<KyBcf::KyBcfElement>& element, const std::string& path)
{
  TiXmlDocument document(path.c_str());
  return KyBcf::KyBcfRoot::createObject(element)->outFields(asElement(document));
}

// Whether xmllint reads the file as well-formed XML.
inline bool isWellFormed(const std::string& path, std::string* report = nullptr)
{
  return runCommand("xmllint --noout '" + path + "' 2>&1", report) == 0;
}
} // namespace BcfTest
