/*
 * Checks the run-time class registry on a small family: an abstract class under KyRxObject and a
 * concrete one under that. The fixture registers the parent before the child and removes them in
 * the opposite order, so every TEST_F starts with both registered, while the plain TEST sees them
 * unregistered. The tests then follow creation, the walk up the parent chain, repeated
 * registration and the reference counts behind the smart pointers.
 */
#include "platform/KyRxMembers.h"

#include <gtest/gtest.h>

namespace rxtest
{
class Shape : public KyRxObject
{
  KY_RX_DECLARE_ABSTRACT_MEMBERS(Shape);

protected:
  Shape() = default;
};

class Circle : public Shape
{
  KY_RX_DECLARE_MEMBERS(Circle);

protected:
  Circle() = default;
};

KY_RX_DEFINE_ABSTRACT_MEMBERS(Shape, KyRxObject)
KY_RX_DEFINE_MEMBERS(Circle, Shape)
} // namespace rxtest

namespace
{
using rxtest::Circle;
using rxtest::Shape;

// Does nothing when called; the registration test only compares its address.
void renameApp(const KyRxClass*, KyString&, int) {}

class Registered : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Shape::rxInit();
    Circle::rxInit();
  }
  void TearDown() override
  {
    Circle::rxUninit();
    Shape::rxUninit();
  }
};

TEST(KyRxClasses, UnregisteredClassCannotCreate)
{
  try
  {
    Circle::createObject();
    FAIL();
  }
  catch (const KyError& error)
  {
    EXPECT_EQ(eClassNotRegistered, error.code());
  }
}

TEST_F(Registered, CreationRunsThePseudoConstructorWithOneReference)
{
  KySmartPtr<Circle> circle = Circle::createObject();
  ASSERT_FALSE(circle.isNull());
  EXPECT_EQ(1, circle->numRefs());
  EXPECT_EQ(Circle::desc(), circle->isA());
  EXPECT_STREQ("Circle", circle->isA()->name());
  EXPECT_EQ(Shape::desc(), Circle::desc()->myParent());
  EXPECT_EQ(KyRxObject::desc(), Shape::desc()->myParent());
}

TEST_F(Registered, QueryXWalksTheParentChain)
{
  KySmartPtr<Circle> circle = Circle::createObject();
  EXPECT_EQ(nullptr, circle->queryX(nullptr));
  for (const KyRxClass* cls : {Circle::desc(), Shape::desc(), KyRxObject::desc()})
  {
    // A successful queryX adds a reference for the caller, so the count goes from 1 to 2 in each
    // round and release() brings it back.
    KyRxObject* same = circle->queryX(cls);
    EXPECT_EQ(circle.get(), same);
    EXPECT_EQ(2, circle->numRefs());
    same->release();
  }
  EXPECT_TRUE(kyRxCast<Shape>(circle.get()) == circle);
}

TEST_F(Registered, ForeignClassGivesNullOrThrows)
{
  // Sits beside Shape under KyRxObject, so the walk up from Circle never meets it.
  KyRxClass* other = newKyRxClass("Other", KyRxObject::desc(), 0, 0, 0, nullptr, KyString::kEmpty,
                                  KyString::kEmpty, nullptr, 0, nullptr, nullptr);
  KySmartPtr<Circle> circle = Circle::createObject();
  EXPECT_EQ(nullptr, circle->queryX(other));
  EXPECT_THROW(circle->x(other), KyError_NotThatKindOfClass);
  deleteKyRxClass(other);
}

TEST_F(Registered, RegistrationTwiceAndRemovalTwiceThrow)
{
  try
  {
    Circle::rxInit();
    FAIL();
  }
  catch (const KyError& error)
  {
    EXPECT_EQ(eClassAlreadyRegistered, error.code());
  }
  Circle::rxUninit();
  try
  {
    Circle::rxUninit();
    FAIL();
  }
  catch (const KyError& error)
  {
    EXPECT_EQ(eClassNotRegistered, error.code());
  }
  // Registers the class again after the removal above; TearDown removes it once more and would
  // throw otherwise.
  Circle::rxInit(&renameApp);
  EXPECT_EQ(&renameApp, Circle::desc()->appNameCallback());
}

TEST_F(Registered, SmartPointersShareAndReleaseTheObject)
{
  KySmartPtr<Circle> circle = Circle::createObject();
  {
    KySmartPtr<Shape> shape = circle;
    KySmartPtr<Shape> copy = shape;
    // circle, shape and copy own the same object; leaving the block drops two of the three
    // references.
    EXPECT_EQ(3, circle->numRefs());
    EXPECT_TRUE(copy == circle);
  }
  EXPECT_EQ(1, circle->numRefs());
  circle = nullptr;
  EXPECT_TRUE(circle == nullptr);
}
} // namespace
