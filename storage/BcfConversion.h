#pragma once

#include "elements/BcfForm.h"

namespace KyBcf
{
class KyBcfArchive;

// The mappings between the forms that concern more than one element: they
// change the model once, when a host chooses the other form, and each is a
// finding of the archive. Everything else maps as each field is written.
namespace Conversion
{
// To 3.0: a 2.1 extension schema becomes the extensions where its
// enumerations can be read; each internal document reference's file moves
// to Documents/ under a new GUID and the reference names that document; a
// reference without GUID gets one. To 2.1: the extensions become an
// extension schema beside the archive's files, which the project (made
// where there is none) names; else a project without extension schema gets
// an empty one, which 2.1 requires.
void prepare(KyBcfArchive& archive, KyBcfForm form);
} // namespace Conversion
} // namespace KyBcf
