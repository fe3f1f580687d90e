/*
 * Tests reading, validating, assigning and writing a whole visualization with its components,
 * cameras, lines, clipping planes and bitmaps. The helpers build XML text, readFrom turns it into
 * an object, and written turns the object back into text for comparison. Reading reports success
 * even for incomplete content, so validity is checked separately with validate(). The last tests
 * build an object from data records instead, then check that its text reads back unchanged and
 * passes the schema in an external tool.
 */
#include "XmlSnippet.h"

#include "elements/BcfVisualizationInfo.h"
#include "support/TestSupport.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
const char kGuid[] = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

KyGUID guidOf(const char* text)
{
  KyGUID guid;
  guid = text;
  return guid;
}

// The attributes text goes straight after the element name, so a non-empty one must begin with a
// space.
std::string info(const std::string& children, const std::string& attributes = "")
{
  return "<VisualizationInfo" + attributes + ">" + children + "</VisualizationInfo>";
}

std::string bitmap(const char* reference)
{
  return std::string("<Bitmap><Bitmap>PNG</Bitmap><Reference>") + reference +
         "</Reference><Location><X>0</X><Y>0</Y><Z>0</Z></Location><Normal><X>0</X><Y>0</Y><Z>1</Z></Normal>"
         "<Up><X>0</X><Y>1</Y><Z>0</Z></Up><Height>1</Height></Bitmap>";
}

const char kCamera[] = "<OrthogonalCamera><CameraViewPoint><X>0</X><Y>0</Y><Z>0</Z></CameraViewPoint>"
                       "<CameraDirection><X>1</X><Y>0</Y><Z>0</Z></CameraDirection>"
                       "<CameraUpVector><X>0</X><Y>0</Y><Z>1</Z></CameraUpVector>"
                       "<ViewToWorldScale>1</ViewToWorldScale></OrthogonalCamera>";

TEST(VisualizationInfo, FreshObjectNeedsOnlyAGuid)
{
  KySmartPtr<KyBcfVisualizationInfo> object = KyBcfVisualizationInfo::createObject();
  EXPECT_TRUE(object->isComponentsUnset());
  EXPECT_TRUE(object->isOrthogonalCameraUnset());
  EXPECT_TRUE(object->isPerspectiveCameraUnset());
  EXPECT_TRUE(object->isLinesUnset());
  EXPECT_TRUE(object->isClippingPlanesUnset());
  EXPECT_TRUE(object->isBitmapUnset());
  EXPECT_TRUE(object->isGuidUnset());
  // An unset GUID fails validation, yet the object can still be written and gives an empty
  // element.
  EXPECT_FALSE(object->validate());
  EXPECT_EQ("<VisualizationInfo />", written(*object, "VisualizationInfo"));

  object->setGuid(guidOf(kGuid));
  EXPECT_TRUE(object->validate());
  EXPECT_EQ(std::string("<VisualizationInfo Guid=\"") + kGuid + "\" />", written(*object, "VisualizationInfo"));
}

TEST(VisualizationInfo, ReadsTheGuidAttribute)
{
  struct Case
  {
    std::string attributes;
    const char* guid; // null: the GUID stays unset
  };
  // The attribute name and the hex digits match in any letter case. Text that is no GUID, such as
  // the fifth row with its last digit missing, leaves the value at kNull instead of failing the
  // read, and an Id attribute does not stand in for Guid.
  const Case cases[] = {
      {" Guid=\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\"", kGuid},
      {" GUID=\"3F2504E0-4F89-11D3-9A0C-0305E82C3301\"", kGuid},
      {" guid=\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\"", kGuid},
      {" Guid=\"not a guid\"", nullptr},
      {" Guid=\"3f2504e0-4f89-11d3-9a0c-0305e82c330\"", nullptr},
      {" Guid=\"\"", nullptr},
      {" Id=\"3f2504e0-4f89-11d3-9a0c-0305e82c3301\"", nullptr},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfVisualizationInfo> read = readFrom<KyBcfVisualizationInfo>(info("", c.attributes));
    EXPECT_EQ(c.guid ? guidOf(c.guid) : KyGUID::kNull, read->getGuid()) << c.attributes;
    EXPECT_EQ(c.guid != nullptr, read->validate()) << c.attributes;
  }
}

TEST(VisualizationInfo, SingleChildrenAreReplacedAndBitmapsAccumulate)
{
  // The snippet stays alive for the whole test because its root is read twice. Two Components
  // elements in different letter case are mixed between three bitmaps, and Snapshot is a child
  // that this class does not keep.
  XmlSnippet snippet(info(bitmap("a.png") + "<Components><Visibility/></Components>" + bitmap("b.png") +
                              "<Snapshot>s.png</Snapshot><components><Selection><Component/></Selection>"
                              "<Visibility/></components>" +
                              bitmap("c.png") + "<ClippingPlanes/>",
                          std::string(" Guid=\"") + kGuid + "\""));
  KySmartPtr<KyBcfVisualizationInfo> read = KyBcfVisualizationInfo::createObject();
  ASSERT_EQ(eOk, read->inFields(snippet.root()));
  ASSERT_EQ(3u, read->getBitmap().size());
  EXPECT_STREQ("a.png", read->getBitmap()[0]->getReference());
  EXPECT_STREQ("c.png", read->getBitmap()[2]->getReference());
  // Only the second Components element has a Selection, so finding one shows that the later
  // element replaced the earlier.
  EXPECT_FALSE(read->getComponents()->isSelectionUnset());
  EXPECT_TRUE(read->validate());

  const std::string out = written(*read, "VisualizationInfo");
  EXPECT_EQ(1u, out.find("VisualizationInfo Guid="));
  EXPECT_EQ(std::string::npos, out.find("Snapshot"));
  // A missing Components needs no check of its own: find would return npos, the largest size_t,
  // and the comparison with planes would fail.
  const size_t components = out.find("<Components>");
  const size_t planes = out.find("<ClippingPlanes />");
  ASSERT_NE(std::string::npos, planes);
  EXPECT_EQ(std::string::npos, out.find("<Components>", components + 1));
  // Output order does not follow the input, where a.png came first: components, clipping planes,
  // then the bitmaps in list order.
  EXPECT_LT(components, planes);
  EXPECT_LT(planes, out.find("a.png"));
  EXPECT_LT(out.find("a.png"), out.find("b.png"));
  EXPECT_LT(out.find("b.png"), out.find("c.png"));

  // A second read adds its bitmaps behind the ones held.
  ASSERT_EQ(eOk, read->inFields(snippet.root()));
  EXPECT_EQ(6u, read->getBitmap().size());
}

TEST(VisualizationInfo, EveryChildThatIsPresentMustBeValid)
{
  const std::string guid = std::string(" Guid=\"") + kGuid + "\"";
  struct Case
  {
    std::string children;
    bool valid;
  };
  // The second row is a camera without its CameraUpVector. An empty Lines or ClippingPlanes
  // passes, but a Line without points or an empty Bitmap is kept as an incomplete child and makes
  // the whole object invalid.
  const Case cases[] = {
      {kCamera, true},
      {"<orthogonalcamera><CameraViewPoint><X>0</X><Y>0</Y><Z>0</Z></CameraViewPoint>"
       "<CameraDirection><X>1</X><Y>0</Y><Z>0</Z></CameraDirection>"
       "<ViewToWorldScale>1</ViewToWorldScale></orthogonalcamera>",
       false},
      {"<PerspectiveCamera/>", false},
      {"<Components/>", true}, // empty lists read as absent
      {"<Components><Selection><Component/></Selection></Components>", true}, // an empty Visibility is added
      {"<Components><Visibility/></Components>", true},
      {"<Lines/>", true},
      {"<Lines><Line/></Lines>", false},
      {"<ClippingPlanes/>", true},
      {"<Bitmap/>", false},
      {bitmap("a.png"), true},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfVisualizationInfo> read = readFrom<KyBcfVisualizationInfo>(info(c.children, guid));
    EXPECT_EQ(c.valid, read->validate()) << c.children;
  }
  // An empty camera element still creates a camera object, which is why it can fail validation
  // instead of counting as absent.
  EXPECT_FALSE(readFrom<KyBcfVisualizationInfo>(info("<orthogonalcamera/>", guid))->isOrthogonalCameraUnset());
}

TEST(VisualizationInfo, RecordSharesChildrenAndNullBitmapsAreSkipped)
{
  KySmartPtr<KyBcfVisualizationInfo> read = readFrom<KyBcfVisualizationInfo>(
      info(std::string(kCamera) + bitmap("a.png"), std::string(" Guid=\"") + kGuid + "\""));

  KyBcfVisualizationInfoData data;
  data.m_orthogonalCamera = read->getOrthogonalCamera();
  data.m_bitmap = read->getBitmap();
  // The null entry is kept in the list, so the size below is 2, one bitmap plus the null.
  // validate() and outFields step over it, and the output equals that of the source, which holds
  // no null.
  data.m_bitmap.push_back(nullptr);
  data.m_guid = read->getGuid();
  KySmartPtr<KyBcfVisualizationInfo> assigned = KyBcfVisualizationInfo::createObject();
  *assigned = data;

  // Comparing addresses shows that assignment copies the pointers and not the objects, so a later
  // change to the camera would show in both visualizations.
  EXPECT_EQ(read->getOrthogonalCamera().get(), assigned->getOrthogonalCamera().get());
  ASSERT_EQ(2u, assigned->getBitmap().size());
  EXPECT_EQ(read->getBitmap()[0], assigned->getBitmap()[0]);
  EXPECT_EQ(guidOf(kGuid), assigned->getGuid());
  EXPECT_TRUE(assigned->validate());
  EXPECT_EQ(written(*read, "VisualizationInfo"), written(*assigned, "VisualizationInfo"));
}

TEST(VisualizationInfo, NullElementGivesNullPtrAndChangesNothing)
{
  KySmartPtr<KyBcfVisualizationInfo> read =
      readFrom<KyBcfVisualizationInfo>(info(kCamera, std::string(" Guid=\"") + kGuid + "\""));
  const std::string before = written(*read, "VisualizationInfo");
  // A null element is refused with a result code in both directions, and the text saved before
  // shows that the failed read left the object as it was.
  EXPECT_EQ(eNullPtr, read->inFields(nullptr));
  EXPECT_EQ(eNullPtr, read->outFields(nullptr));
  EXPECT_EQ(before, written(*read, "VisualizationInfo"));
  EXPECT_STREQ("KyBcfVisualizationInfo", static_cast<const char*>(read->isA()->name()));
}

// A visualization with every kind of child, built as a host builds one.
KySmartPtr<KyBcfVisualizationInfo> completeInfo()
{
  KyBcfComponentData componentData;
  // Values here must satisfy the schema as well as validate(), because the xmllint test writes
  // this same object.
  componentData.m_ifcGuid = "0fAbcdefghijklmnopqr$_";
  componentData.m_originatingSystem = "Modeller";
  componentData.m_authoringToolId = "1234";
  KySmartPtr<KyBcfComponent> component = KyBcfComponent::createObject();
  *component = componentData;
  // One component object is listed twice, and the same list serves exceptions, selection and
  // colouring, so the output repeats a component that exists once in memory.
  const KyArray<KySmartPtr<KyBcfComponent>> components{component, component};

  KyBcfComponentVisibilityData visibilityData;
  visibilityData.m_exceptions = KyBcfExceptions::createObject(components);
  visibilityData.m_defaultVisibility = true;
  KySmartPtr<KyBcfComponentVisibility> visibility = KyBcfComponentVisibility::createObject();
  *visibility = visibilityData;

  KyBcfColorData colorData;
  colorData.m_component = components;
  colorData.m_color = "FF00FF99";
  KySmartPtr<KyBcfColor> color = KyBcfColor::createObject();
  *color = colorData;

  KySmartPtr<KyBcfPoint> origin = KyBcfPoint::createObject(0, 0, 0);
  KySmartPtr<KyBcfDirection> ahead = KyBcfDirection::createObject(1, 0, 0);
  KySmartPtr<KyBcfDirection> up = KyBcfDirection::createObject(0, 0, 1);

  KyBcfBitmapData bitmapData;
  bitmapData.m_bitmap = "PNG";
  bitmapData.m_reference = "snapshot.png";
  bitmapData.m_location = origin;
  bitmapData.m_normal = ahead;
  bitmapData.m_up = up;
  bitmapData.m_height = 2.5;
  // Inside this function the local name hides the bitmap() helper above.
  KySmartPtr<KyBcfBitmap> bitmap = KyBcfBitmap::createObject();
  *bitmap = bitmapData;

  KyBcfVisualizationInfoData data;
  data.m_components = KyBcfComponents::createObject(visibility, readFrom<KyBcfViewSetupHints>("<V SpacesVisible=\"1\"/>"),
                                                    KyBcfComponentSelection::createObject(components),
                                                    KyBcfComponentColoring::createObject({color}));
  data.m_orthogonalCamera = KyBcfOrthogonalCamera::createObject(origin, ahead, up, 1.5);
  data.m_perspectiveCamera = KyBcfPerspectiveCamera::createObject(origin, ahead, up, 50);
  data.m_lines = KyBcfLines::createObject({KyBcfLine::createObject(origin, KyBcfPoint::createObject(1, 2, 3))});
  data.m_clippingPlanes = KyBcfClippingPlanes::createObject({KyBcfClippingPlane::createObject(origin, up)});
  data.m_bitmap = {bitmap, bitmap};
  KySmartPtr<KyBcfVisualizationInfo> object = KyBcfVisualizationInfo::createObject();
  *object = data;
  // The GUID is set after the assignment, which copies m_guid as well. The record leaves that
  // field unfilled, so an earlier setGuid would be lost.
  object->setGuid(guidOf(kGuid));
  return object;
}

TEST(VisualizationInfo, CompleteInfoReadsBackAsWritten)
{
  KySmartPtr<KyBcfVisualizationInfo> object = completeInfo();
  ASSERT_TRUE(object->validate());
  const std::string out = written(*object, "VisualizationInfo");
  KySmartPtr<KyBcfVisualizationInfo> reread = readFrom<KyBcfVisualizationInfo>(out);
  EXPECT_TRUE(reread->validate());
  // Two written texts are compared, so a field lost or altered while reading shows up as a
  // difference in the second.
  EXPECT_EQ(out, written(*reread, "VisualizationInfo"));
}

TEST(VisualizationInfo, WrittenCompleteInfoValidatesAgainstTheSchema)
{
  if (sharedDir().empty())
    GTEST_SKIP() << "the official schemas are not beside the project";

  TiXmlDocument document;
  document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("VisualizationInfo");
  document.LinkEndChild(root);
  ASSERT_EQ(eOk, completeInfo()->outFields(root));
  TempDir dir;
  const std::string path = dir.path() + "viewpoint.bcfv";
  ASSERT_TRUE(document.SaveFile(path.c_str()));

  std::string output;
  // xmllint exits with 0 when the file fits the schema. Its messages go to standard error, so 2>&1
  // brings them into output for the failure text.
  EXPECT_EQ(0, runCommand("xmllint --noout --schema " + sharedDir() + "/bcf-xml-2.1/schemas/visinfo.xsd " + path + " 2>&1",
                          &output))
      << output << readFile(path);
}
} // namespace
