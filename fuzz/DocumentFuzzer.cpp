// Reads one kind of document through KyBcfRoot, as the data accessor does,
// in each form. A document of that kind that validates is written back in
// that form: what was written must read again, validate, and write the
// very same bytes.
#include "FuzzSupport.h"

#include "elements/BcfDocumentInfo.h"
#include "elements/BcfExtensions.h"
#include "elements/BcfForm.h"
#include "elements/BcfMarkup.h"
#include "elements/BcfProjectExtension.h"
#include "elements/BcfVersion.h"
#include "elements/BcfVisualizationInfo.h"

#ifndef BCF_FUZZ_DOCUMENT
#error "BCF_FUZZ_DOCUMENT names the element class of the document kind"
#endif

using namespace KyBcf;
using Document = BCF_FUZZ_DOCUMENT;

namespace
{
bool isDocument(const KySmartPtr<KyBcfElement>& element) { return !kyRxCast<Document>(element.get()).isNull(); }


// Whether the input is a document of the kind in the form of this thread.
bool checkRoundTrip(const std::string& scratch)
{
  KySmartPtr<KyBcfElement> element;
  if (BcfFuzz::readDocument(scratch + "input", element) != eOk || !isDocument(element))
    return false;
  if (!element->validate())
    return true;
  if (BcfFuzz::writeDocument(scratch + "first", element) != eOk)
    BcfFuzz::fail("a document that validates cannot be written");
  KySmartPtr<KyBcfElement> reread;
  if (BcfFuzz::readDocument(scratch + "first", reread) != eOk || !isDocument(reread) || !reread->validate())
    BcfFuzz::fail("a written document does not read back");
  if (BcfFuzz::writeDocument(scratch + "second", reread) != eOk ||
      BcfFuzz::readFile(scratch + "first") != BcfFuzz::readFile(scratch + "second"))
    BcfFuzz::fail("a document read back writes other bytes");
  return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string& scratch = BcfFuzz::scratchFolder();
  BcfFuzz::writeFile(scratch + "input", data, size);
  bool ofKind = false;
  for (KyBcfForm form : {eForm21, eForm30})
  {
    KyBcfFormScope scope(form);
    ofKind = checkRoundTrip(scratch) || ofKind;
  }
  // Documents of the other kinds belong to the other targets.
  return ofKind ? 0 : -1;
}
