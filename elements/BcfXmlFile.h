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

// Writes document to its file through a temporary file beside it, which
// replaces the file only once it is complete: a failed save leaves no
// partial file and keeps what was there. A regular file that holds the
// same text already is left as it is. eFileAccessError on failure.
KyResult save(const TiXmlDocument& document);
} // namespace XmlFile
} // namespace KyBcf
