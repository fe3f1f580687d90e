#pragma once

#include "platform/KyResult.h"

class TiXmlDocument;

namespace KyBcf
{
// Moves whole XML files between disk and the TiXmlDocument that the caller
// constructed on the file's path.
namespace XmlFile
{
// Reads the file into document, replacing what it held. The text passes
// scanXml first, with line ends normalised to line feeds as XML requires.
// eXmlLoadError when the file cannot be read, is refused or does not parse.
KyResult load(TiXmlDocument& document);

// Writes document to its file, which must lie in a folder that no other
// process writes in (a work folder): the file there is removed and the
// document written as a new one. A failed save leaves no file rather than
// a partial one. A regular file that holds the same text already is left
// as it is. eFileAccessError on failure.
KyResult save(const TiXmlDocument& document);
} // namespace XmlFile
} // namespace KyBcf
