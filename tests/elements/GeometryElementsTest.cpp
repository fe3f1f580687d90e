/*
 * Tests the geometry elements of a viewpoint (points, directions, cameras, lines, clipping planes
 * and bitmaps) in two ways. The first passes null XML elements to the field methods and compares
 * each object's text and validity before and after. The second builds complete objects, joins
 * their written text into one viewpoint document and has xmllint check it against the 2.1 schema.
 * That second test is skipped where the schemas are not available.
 */
#include "XmlSnippet.h"

#include "elements/BcfBitmap.h"
#include "elements/BcfClippingPlanes.h"
#include "elements/BcfLines.h"
#include "elements/BcfOrthogonalCamera.h"
#include "elements/BcfPerspCamera.h"
#include "support/TestSupport.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// Every geometry element refuses a null XML element and stays unchanged.
TEST(GeometryElements, NullElementGivesNullPtr)
{
  // Held through the base class, so one loop covers them all. Some are filled and some, like the
  // bitmap and the clipping planes, are created empty, which is why the loop cannot presume a text
  // or a validity.
  const KySmartPtr<KyBcfElement> elements[] = {
      KyBcfPoint::createObject(1, 2, 3),
      KyBcfDirection::createObject(1, 2, 3),
      KyBcfOrthogonalCamera::createObject(KyBcfPoint::createObject(1, 2, 3), KyBcfDirection::createObject(0, 0, 1),
                                          KyBcfDirection::createObject(0, 1, 0), 1),
      KyBcfPerspectiveCamera::createObject(KyBcfPoint::createObject(1, 2, 3), KyBcfDirection::createObject(0, 0, 1),
                                           KyBcfDirection::createObject(0, 1, 0), 45),
      KyBcfLines::createObject(
          {KyBcfLine::createObject(KyBcfPoint::createObject(0, 0, 0), KyBcfPoint::createObject(1, 1, 1))}),
      KyBcfLine::createObject(KyBcfPoint::createObject(0, 0, 0), KyBcfPoint::createObject(1, 1, 1)),
      KyBcfClippingPlanes::createObject(),
      KyBcfClippingPlane::createObject(KyBcfPoint::createObject(0, 0, 0), KyBcfDirection::createObject(1, 0, 0)),
      KyBcfBitmap::createObject(),
  };
  for (const KySmartPtr<KyBcfElement>& element : elements)
  {
    // Names the class in failure messages, since the array itself carries no labels.
    const std::string name = static_cast<const char*>(element->isA()->name());
    const std::string before = written(*element, "E");
    // Recorded instead of expected to be true: the point is that the failed calls do not change
    // the answer, whatever it was.
    const bool wasValid = element->validate();
    EXPECT_EQ(eNullPtr, element->inFields(nullptr)) << name;
    EXPECT_EQ(eNullPtr, element->outFields(nullptr)) << name;
    EXPECT_EQ(before, written(*element, "E")) << name;
    EXPECT_EQ(wasValid, element->validate()) << name;
  }
}

// Fills in type, reference, location, normal, up vector, height and GUID, so the schema check sees
// a bitmap with all of these present.
KySmartPtr<KyBcfBitmap> completeBitmap()
{
  KyBcfBitmapData data;
  data.m_bitmap = "PNG";
  data.m_reference = "snapshot.png";
  data.m_location = KyBcfPoint::createObject(1, 2, 3);
  data.m_normal = KyBcfDirection::createObject(0, 0, 1);
  data.m_up = KyBcfDirection::createObject(0, 1, 0);
  data.m_height = 2.5;
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = data;
  KyGUID guid;
  // Differs in its last digit from the GUID of the surrounding VisualizationInfo, so the two can
  // be told apart in the output.
  guid = "3f2504e0-4f89-11d3-9a0c-0305e82c3302";
  bitmap->setGuid(guid);
  return bitmap;
}

// What the geometry elements write fits the official schema of a viewpoint
// file, the bitmap's GUID included.
TEST(GeometryElements, WrittenElementsValidateAgainstTheSchema)
{
  if (sharedDir().empty())
    GTEST_SKIP() << "the official schemas are not beside the project";

  KySmartPtr<KyBcfPoint> origin = KyBcfPoint::createObject(0, 0, 0);
  KySmartPtr<KyBcfDirection> up = KyBcfDirection::createObject(0, 0, 1);
  // The components cover a negative fraction, a value too small to show in six decimals and a
  // larger negative number, so the schema also judges how such numbers are written.
  KySmartPtr<KyBcfDirection> ahead = KyBcfDirection::createObject(-0.5, 1e-7, -12345.678);
  KySmartPtr<KyBcfOrthogonalCamera> orthogonal = KyBcfOrthogonalCamera::createObject(origin, ahead, up, 1.25);
  KySmartPtr<KyBcfPerspectiveCamera> perspective = KyBcfPerspectiveCamera::createObject(origin, ahead, up, 60);
  KySmartPtr<KyBcfLines> lines =
      KyBcfLines::createObject({KyBcfLine::createObject(origin, KyBcfPoint::createObject(1, -1, 2))});
  KySmartPtr<KyBcfClippingPlanes> planes =
      KyBcfClippingPlanes::createObject({KyBcfClippingPlane::createObject(origin, up)});
  KySmartPtr<KyBcfBitmap> bitmap = completeBitmap();
  // Borrows raw pointers, which stay valid because the smart pointers above live to the end of the
  // test. An invalid element stops the test here, before its text could blur the schema result.
  for (const KyBcfElement* element : std::initializer_list<const KyBcfElement*>{
           orthogonal.get(), perspective.get(), lines.get(), planes.get(), bitmap.get()})
    ASSERT_TRUE(element->validate());

  // The written elements are fragments without a common root, so they are wrapped in a
  // VisualizationInfo. No form scope is opened; the text written without one is what has to fit
  // the 2.1 schema. The bitmap appears twice to cover a repeated element.
  const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<VisualizationInfo Guid=\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\">" +
                               written(*orthogonal, "OrthogonalCamera") + written(*perspective, "PerspectiveCamera") +
                               written(*lines, "Lines") + written(*planes, "ClippingPlanes") +
                               written(*bitmap, "Bitmap") + written(*bitmap, "Bitmap") + "</VisualizationInfo>\n";
  TempDir dir;
  // The file name is appended straight to dir.path(), here and in the command below, so both must
  // build the same path.
  writeFile(dir.path() + "viewpoint.bcfv", document);
  std::string output;
  // Exit status 0 means that the document is valid. Standard error is redirected into the output
  // because xmllint reports there, and a failure then shows its messages along with the document.
  EXPECT_EQ(0, runCommand("xmllint --noout --schema " + sharedDir() + "/bcf-xml-2.1/schemas/visinfo.xsd " + dir.path() +
                              "viewpoint.bcfv 2>&1",
                          &output))
      << output << document;
}
} // namespace
