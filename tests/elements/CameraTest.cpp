/*
 * Runs one set of tests on both camera classes. A small struct for each class names its XML
 * element and its number and reaches that number's getter, so the test bodies can stay free of
 * class names. The fixture wraps children in the camera element, reads them into an object and
 * writes the object back as text for comparison. The tests cover the order, repetition and letter
 * case of children, validity, reading twice into one object, and the ownership of vectors given to
 * the factory.
 */
#include "XmlSnippet.h"

#include "elements/BcfOrthogonalCamera.h"
#include "elements/BcfPerspCamera.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
// The two cameras differ only in the name of their number.
struct Orthogonal
{
  using Camera = KyBcfOrthogonalCamera;
  static constexpr const char* element = "OrthogonalCamera";
  // Compared with written output, so the spelling and case must be those that the camera writes,
  // even though child names are matched without regard to case on reading.
  static constexpr const char* number = "ViewToWorldScale";
  static double get(const Camera& camera) { return camera.getViewToWorldScale(); }
  static bool isUnset(const Camera& camera) { return camera.isViewToWorldScaleUnset(); }
};

// Has to offer the same members as Orthogonal, because the tests reach them by name through
// TypeParam.
struct Perspective
{
  using Camera = KyBcfPerspectiveCamera;
  static constexpr const char* element = "PerspectiveCamera";
  static constexpr const char* number = "FieldOfView";
  static double get(const Camera& camera) { return camera.getFieldOfView(); }
  static bool isUnset(const Camera& camera) { return camera.isFieldOfViewUnset(); }
};

const char kViewPoint[] = "<CameraViewPoint><X>1</X><Y>2</Y><Z>3</Z></CameraViewPoint>";
const char kDirection[] = "<CameraDirection><X>0</X><Y>0</Y><Z>-1</Z></CameraDirection>";
const char kUpVector[] = "<CameraUpVector><X>0</X><Y>1</Y><Z>0</Z></CameraUpVector>";

// The vectors above in the writer's form, with six decimals. The tests join them as view point,
// direction, up vector and then the number, which is the order of the output whatever the order of
// the input was.
const char kViewPointOut[] = "<CameraViewPoint><X>1.000000</X><Y>2.000000</Y><Z>3.000000</Z></CameraViewPoint>";
const char kDirectionOut[] = "<CameraDirection><X>0.000000</X><Y>0.000000</Y><Z>-1.000000</Z></CameraDirection>";
const char kUpVectorOut[] = "<CameraUpVector><X>0.000000</X><Y>1.000000</Y><Z>0.000000</Z></CameraUpVector>";

// The fixture is a template, so the test bodies find its members through "this->" and not by their
// bare names.
template <class Kind>
class Camera : public ::testing::Test
{
protected:
  using CameraClass = typename Kind::Camera;

  static std::string wrap(const std::string& children)
  {
    return std::string("<") + Kind::element + ">" + children + "</" + Kind::element + ">";
  }
  // Takes text and not a double, so a test can pass "nan" or the exact written form "1.500000".
  static std::string numberElement(const char* text)
  {
    return std::string("<") + Kind::number + ">" + text + "</" + Kind::number + ">";
  }
  static KySmartPtr<CameraClass> read(const std::string& children) { return readFrom<CameraClass>(wrap(children)); }
  static std::string write(const CameraClass& camera) { return written(camera, Kind::element); }
};

using CameraKinds = ::testing::Types<Orthogonal, Perspective>;
// Builds each typed test below once for every type in the list. Another camera class would need a
// struct like the two above and an entry in CameraKinds.
TYPED_TEST_SUITE(Camera, CameraKinds);

TYPED_TEST(Camera, CompleteCameraReadsValidatesAndWritesInOrder)
{
  // Out of order and with an unknown child, which is skipped.
  auto camera = this->read(this->numberElement("1.5") + kUpVector + "<Other>9</Other>" + kDirection + kViewPoint);
  EXPECT_TRUE(camera->validate());
  EXPECT_EQ(1.5, TypeParam::get(*camera));
  EXPECT_EQ(3.0, camera->getCameraViewPoint()->getZ());
  EXPECT_EQ(-1.0, camera->getCameraDirection()->getZ());
  EXPECT_EQ(1.0, camera->getCameraUpVector()->getY());
  EXPECT_EQ(this->wrap(std::string(kViewPointOut) + kDirectionOut + kUpVectorOut + this->numberElement("1.500000")),
            this->write(*camera));
}

TYPED_TEST(Camera, RepeatedDirectionKeepsTheSecond)
{
  // The two directions differ in X and in Z. The result 1, 0, 0 shows that the second replaces the
  // first as a whole; a merge could have kept the -1 in Z. One element is written, not two.
  auto camera = this->read(std::string(kDirection) + "<CameraDirection><X>1</X><Y>0</Y><Z>0</Z></CameraDirection>");
  EXPECT_EQ(1.0, camera->getCameraDirection()->getX());
  EXPECT_EQ(this->wrap("<CameraDirection><X>1.000000</X><Y>0.000000</Y><Z>0.000000</Z></CameraDirection>"),
            this->write(*camera));
}

TYPED_TEST(Camera, NamesMatchWithoutRegardToCase)
{
  const char* const upVectors[] = {"cameraUpVector", "CAMERAUPVECTOR", "CameraupVector"};
  for (const char* name : upVectors)
  {
    auto camera = this->read(std::string("<") + name + "><X>0</X><Y>1</Y><Z>0</Z></" + name + ">");
    // Ends the test when the vector was not read, since the next line goes through its pointer.
    ASSERT_FALSE(camera->isCameraUpVectorUnset()) << name;
    EXPECT_EQ(1.0, camera->getCameraUpVector()->getY()) << name;
  }
}

TYPED_TEST(Camera, MissingNumberReadsButDoesNotValidate)
{
  auto camera = this->read(std::string(kViewPoint) + kDirection + kUpVector);
  EXPECT_TRUE(TypeParam::isUnset(*camera));
  EXPECT_FALSE(camera->validate());
  // The unset number is left out of the output, not written as 0 or as a NaN text.
  EXPECT_EQ(this->wrap(std::string(kViewPointOut) + kDirectionOut + kUpVectorOut), this->write(*camera));
}

// Each required part missing, or a vector that is itself invalid, makes the camera invalid.
TYPED_TEST(Camera, ValidationNeedsEveryPartSetAndValid)
{
  const std::string number = this->numberElement("1");
  // The first three cases each lack one vector. The fourth has a number that reads as unset. In
  // the last three a vector is present but incomplete: a view point without Z, an empty direction,
  // an up vector without Y.
  const std::string cases[] = {
      std::string(kDirection) + kUpVector + number,
      std::string(kViewPoint) + kUpVector + number,
      std::string(kViewPoint) + kDirection + number,
      std::string(kViewPoint) + kDirection + kUpVector + this->numberElement("nan"),
      std::string("<CameraViewPoint><X>1</X><Y>2</Y></CameraViewPoint>") + kDirection + kUpVector + number,
      std::string(kViewPoint) + "<CameraDirection/>" + kUpVector + number,
      std::string(kViewPoint) + kDirection + "<CameraUpVector><X>0</X><Z>0</Z></CameraUpVector>" + number,
  };
  for (const std::string& children : cases)
    EXPECT_FALSE(this->read(children)->validate()) << children;
}

TYPED_TEST(Camera, ReadingAgainKeepsWhatTheElementDoesNotName)
{
  XmlSnippet complete(this->wrap(std::string(kViewPoint) + kDirection + kUpVector + this->numberElement("2")));
  XmlSnippet onlyNumber(this->wrap(this->numberElement("4")));
  auto camera = TypeParam::Camera::createObject();
  ASSERT_EQ(eOk, camera->inFields(complete.root()));
  // inFields() does not clear the object first. The number goes from 2 to 4 while the three
  // vectors of the first read stay, which is why the camera is still valid. Whoever needs a clean
  // state has to start from a new object.
  ASSERT_EQ(eOk, camera->inFields(onlyNumber.root()));
  EXPECT_EQ(4.0, TypeParam::get(*camera));
  EXPECT_TRUE(camera->validate());
}

TYPED_TEST(Camera, FactoryWithNullUpVector)
{
  // A null vector is accepted and is the same as an unset one: the camera is created, but it is
  // invalid and writes no element for it.
  auto camera = TypeParam::Camera::createObject(KyBcfPoint::createObject(1, 2, 3),
                                                KyBcfDirection::createObject(0, 0, -1), nullptr, 1);
  EXPECT_TRUE(camera->isCameraUpVectorUnset());
  EXPECT_FALSE(camera->validate());
  EXPECT_EQ(this->wrap(std::string(kViewPointOut) + kDirectionOut + this->numberElement("1.000000")),
            this->write(*camera));
}

TYPED_TEST(Camera, FactorySharesTheVectors)
{
  KySmartPtr<KyBcfPoint> point = KyBcfPoint::createObject(1, 2, 3);
  KySmartPtr<KyBcfDirection> direction = KyBcfDirection::createObject(0, 0, 1);
  // Later counts are compared with this one, so the test does not rest on how many references a
  // new point starts with.
  const long before = point->numRefs();
  auto first = TypeParam::Camera::createObject(point, direction, direction, 1);
  auto second = TypeParam::Camera::createObject(point, direction, direction, 2);
  // Each camera holds one reference to the point and makes no copy, so two cameras add 2.
  EXPECT_EQ(before + 2, point->numRefs());
  EXPECT_EQ(point.get(), first->getCameraViewPoint().get());
  EXPECT_EQ(point.get(), second->getCameraViewPoint().get());
  EXPECT_EQ(first->getCameraDirection().get(), first->getCameraUpVector().get());
  // One object serves as both direction and up vector here, and the camera is still valid:
  // validate() checks the parts one by one and not whether the two are parallel.
  EXPECT_TRUE(first->validate());
  // Drops the sole pointer to the second camera, which is destroyed and gives back its reference
  // to the point. The first camera keeps its own.
  second.release();
  EXPECT_EQ(before + 1, point->numRefs());
}

TYPED_TEST(Camera, FreshCameraIsUnset)
{
  auto camera = TypeParam::Camera::createObject();
  EXPECT_TRUE(camera->isCameraViewPointUnset());
  EXPECT_TRUE(camera->isCameraDirectionUnset());
  EXPECT_TRUE(camera->isCameraUpVectorUnset());
  EXPECT_TRUE(TypeParam::isUnset(*camera));
  EXPECT_FALSE(camera->validate());
  // An invalid camera can still be written. With no part set, the result is an empty element.
  EXPECT_EQ(std::string("<") + TypeParam::element + " />", this->write(*camera));
}
} // namespace
