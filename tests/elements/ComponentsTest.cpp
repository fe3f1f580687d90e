/*
 * Tests the component classes of a visualization info, from a single component up to the element
 * that holds hints, selection, visibility and coloring. The usual path is to read a snippet, check
 * fields and validity, then write the object and compare the exact text. Reading and validating
 * are kept apart throughout: incomplete elements are read without error, and validate() reports
 * them afterwards. Other tests build objects from data records or factories and compare pointers
 * to show that children are shared and not copied. The three list classes run through one typed
 * fixture, with a traits struct supplying their names and accessors.
 */
#include "XmlSnippet.h"

#include "elements/BcfComponents.h"
#include "core/BcfUtils.h"

using namespace KyBcf;
using namespace BcfTest;

namespace
{
using ComponentList = KyArray<KySmartPtr<KyBcfComponent>>;

// Sets nothing but the IfcGuid. The other fields stay unset, so expected outputs need just the one
// attribute.
KySmartPtr<KyBcfComponent> component(const char* ifcGuid)
{
  KyBcfComponentData data;
  data.m_ifcGuid = ifcGuid;
  KySmartPtr<KyBcfComponent> object = KyBcfComponent::createObject();
  *object = data;
  return object;
}

// The text of a field, or null when it is unset.
const char* textOrNull(const KyString& text) { return Utils::isUnset(text) ? nullptr : static_cast<const char*>(text); }

// A null expected text demands an unset field, while "" demands one that is set but empty. The two
// are written differently: an unset field leaves no element, an empty one leaves an empty pair of
// tags.
void expectText(const char* expected, const KyString& actual, const std::string& context)
{
  if (expected)
    EXPECT_STREQ(expected, textOrNull(actual)) << context;
  else
    EXPECT_EQ(nullptr, textOrNull(actual)) << context;
}

// Covers names in any case, missing, empty, repeated and unknown children, and escaped text. A
// repeated child keeps its last value, so "a" followed by "b" gives "b".
TEST(Component, ReadsAndWritesItsThreeFields)
{
  struct Case
  {
    std::string xml;
    const char* ifcGuid;
    const char* originatingSystem;
    const char* authoringToolId;
    std::string out; // empty: not compared
  };
  const Case cases[] = {
      {"<Component IfcGuid=\"0fAbc$_\"><OriginatingSystem>Rev</OriginatingSystem>"
       "<AuthoringToolId>42</AuthoringToolId></Component>",
       "0fAbc$_", "Rev", "42",
       "<Component IfcGuid=\"0fAbc$_\"><OriginatingSystem>Rev</OriginatingSystem>"
       "<AuthoringToolId>42</AuthoringToolId></Component>"},
      // Names in any case; written in the schema's spelling and order.
      {"<Component ifcguid=\"g\"><authoringtoolid>7</authoringtoolid><ORIGINATINGSYSTEM>S</ORIGINATINGSYSTEM></Component>",
       "g", "S", "7",
       "<Component IfcGuid=\"g\"><OriginatingSystem>S</OriginatingSystem><AuthoringToolId>7</AuthoringToolId></Component>"},
      {"<Component><AuthoringToolId>7</AuthoringToolId></Component>", nullptr, nullptr, "7",
       "<Component><AuthoringToolId>7</AuthoringToolId></Component>"},
      // An element without text gives the empty text, which is set.
      {"<Component><OriginatingSystem/></Component>", nullptr, "", nullptr,
       "<Component><OriginatingSystem></OriginatingSystem></Component>"},
      {"<Component><AuthoringToolId>a</AuthoringToolId><AuthoringToolId>b</AuthoringToolId></Component>", nullptr,
       nullptr, "b", "<Component><AuthoringToolId>b</AuthoringToolId></Component>"},
      {"<Component><Other>x</Other></Component>", nullptr, nullptr, nullptr, "<Component />"},
      {"<Component IfcGuid=\"a&amp;&quot;b\"><OriginatingSystem> x &lt; y\n z </OriginatingSystem></Component>",
       "a&\"b", " x < y\n z ", nullptr, ""},
  };
  // The case's XML is streamed into each check, because a failure inside the loop would otherwise
  // not show which input caused it.
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfComponent> read = readFrom<KyBcfComponent>(c.xml);
    const std::string out = written(*read, "Component");
    // The case with escaped characters leaves its output open, since more than one escaping would
    // be correct. The read-back below still covers it.
    if (!c.out.empty())
    {
      EXPECT_EQ(c.out, out) << c.xml;
    }
    // What is written reads back into the same fields.
    for (const KySmartPtr<KyBcfComponent>& object : {read, readFrom<KyBcfComponent>(out)})
    {
      // Runs twice per case, first on the object read from the input and then on one read from its
      // own output. A field lost in writing fails in the second round.
      expectText(c.ifcGuid, object->getIfcGuid(), c.xml);
      expectText(c.originatingSystem, object->getOriginatingSystem(), c.xml);
      expectText(c.authoringToolId, object->getAuthoringToolId(), c.xml);
      // Holds even for the component with no fields at all, as none of the three is required.
      EXPECT_TRUE(object->validate()) << c.xml;
    }
  }
}

TEST(Component, RecordOfTheHostStartsUnsetAndWritesOnlyWhatItIsGiven)
{
  // A default-constructed record must count as three unset fields and not as three empty texts, or
  // empty elements would appear in the output.
  KySmartPtr<KyBcfComponent> object = KyBcfComponent::createObject();
  *object = KyBcfComponentData();
  EXPECT_TRUE(object->isIfcGuidUnset());
  EXPECT_TRUE(object->isOriginatingSystemUnset());
  EXPECT_TRUE(object->isAuthoringToolIdUnset());
  EXPECT_EQ("<Component />", written(*object, "Component"));

  KyBcfComponentData data;
  data.m_ifcGuid = "1";
  data.m_originatingSystem = "2";
  // The three values differ so that a field assigned to the wrong place would be noticed.
  data.m_authoringToolId = "3";
  *object = data;
  EXPECT_STREQ("1", object->getIfcGuid());
  EXPECT_STREQ("2", object->getOriginatingSystem());
  EXPECT_STREQ("3", object->getAuthoringToolId());
}

// Each flag has three states: true, false and not given. One that was not given, or whose value
// cannot be read as a boolean, is left out of the output instead of being written as false.
TEST(ViewSetupHints, FlagsAreWrittenInOrderWhenTheFileGaveThem)
{
  struct Case
  {
    std::string xml;
    std::string out;
  };
  // In the last case SpaceBoundariesVisible is a child element. Flags are taken from attributes
  // only, so it is ignored and no such flag is written.
  const Case cases[] = {
      {"<ViewSetupHints/>", "<ViewSetupHints />"},
      {"<ViewSetupHints SpacesVisible=\"TRUE\" SpaceBoundariesVisible=\"1\" OpeningsVisible=\"yes\"/>",
       "<ViewSetupHints SpacesVisible=\"true\" SpaceBoundariesVisible=\"true\" />"}, // "yes" is no boolean
      {"<ViewSetupHints openingsvisible=\"true\" SPACESVISIBLE=\"True\"><SpaceBoundariesVisible>true"
       "</SpaceBoundariesVisible></ViewSetupHints>",
       "<ViewSetupHints SpacesVisible=\"true\" OpeningsVisible=\"true\" />"},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfViewSetupHints> hints = readFrom<KyBcfViewSetupHints>(c.xml);
    EXPECT_TRUE(hints->validate()) << c.xml;
    EXPECT_EQ(c.out, written(*hints, "ViewSetupHints")) << c.xml;
  }
  // Without arguments the factory sets no flag, just like reading an empty element. With three
  // arguments all of them count as given, so the false ones are written too.
  EXPECT_EQ(cases[0].out, written(*KyBcfViewSetupHints::createObject(), "ViewSetupHints"));
  EXPECT_EQ("<ViewSetupHints SpacesVisible=\"false\" SpaceBoundariesVisible=\"true\" OpeningsVisible=\"false\" />",
            written(*KyBcfViewSetupHints::createObject(false, true, false), "ViewSetupHints"));
}

// What the three list classes have in common, so one set of tests covers them.
template <class List>
struct ListTraits;

// The primary template is declared but never defined, so a list class without a specialization
// fails to compile instead of running with wrong names.
template <>
struct ListTraits<KyBcfComponentSelection>
{
  static constexpr const char* kName = "Selection";
  // The "%d" is a marker that entry() replaces by text search. It is not passed to printf.
  static constexpr const char* kEntry = "<Component IfcGuid=\"%d\"/>";
  // Differs from the input pattern by the space before "/>", which the writer puts into empty
  // elements.
  static constexpr const char* kEntryOut = "<Component IfcGuid=\"%d\" />";
  static const ComponentList& entries(const KyBcfComponentSelection& list) { return list.getComponent(); }
  static bool isUnset(const KyBcfComponentSelection& list) { return list.isComponentUnset(); }
};

// Has the same entries as the selection and differs in the element name and in the class that is
// read.
template <>
struct ListTraits<KyBcfExceptions>
{
  static constexpr const char* kName = "Exceptions";
  static constexpr const char* kEntry = "<Component IfcGuid=\"%d\"/>";
  static constexpr const char* kEntryOut = "<Component IfcGuid=\"%d\" />";
  static const ComponentList& entries(const KyBcfExceptions& list) { return list.getComponent(); }
  static bool isUnset(const KyBcfExceptions& list) { return list.isComponentUnset(); }
};

template <>
struct ListTraits<KyBcfComponentColoring>
{
  static constexpr const char* kName = "Coloring";
  // The number becomes the sixth hex digit: 1 gives ff0001. It must stay a single digit, as 10
  // would make seven digits and the colour would become invalid.
  static constexpr const char* kEntry = "<Color Color=\"ff000%d\"><Component/></Color>";
  // The digits are upper case here because a valid colour is written that way, even when it was
  // read in lower case.
  static constexpr const char* kEntryOut = "<Color Color=\"FF000%d\"><Component /></Color>";
  // The entries are colours and not components, so the return type differs from the other two.
  // Tests should use auto or call size() and index it.
  static const KyArray<KySmartPtr<KyBcfColor>>& entries(const KyBcfComponentColoring& list) { return list.getColor(); }
  static bool isUnset(const KyBcfComponentColoring& list) { return list.isColorUnset(); }
};

// Supplies the text building that the typed tests share. Its members depend on the template
// parameter, which is why the tests reach them through this-> and TestFixture.
template <class List>
class ComponentLists : public ::testing::Test
{
protected:
  using Traits = ListTraits<List>;

  // The pattern with its "%d" replaced by n.
  static std::string entry(const char* pattern, int n)
  {
    // Works on a copy, since the pattern is a constant. The pattern must contain "%d": otherwise
    // find() returns npos and replace() throws. With n = 5, the selection's pattern gives
    // <Component IfcGuid="5"/>.
    std::string text = pattern;
    return text.replace(text.find("%d"), 2, std::to_string(n));
  }
  // Wraps children in the tags of the list under test. It does not suit an empty list in expected
  // output, because that is written as a single self-closing tag.
  static std::string element(const std::string& children)
  {
    return std::string("<") + Traits::kName + ">" + children + "</" + Traits::kName + ">";
  }
};

using ListClasses = ::testing::Types<KyBcfComponentSelection, KyBcfExceptions, KyBcfComponentColoring>;
// Runs each TYPED_TEST below once per class in the list. Adding a class there also needs a
// ListTraits specialization.
TYPED_TEST_SUITE(ComponentLists, ListClasses);

TYPED_TEST(ComponentLists, EmptyListReadsButIsInvalidAndIsWrittenEmpty)
{
  using Traits = typename TestFixture::Traits;
  // An unknown child is skipped, so the list ends up as empty as if the element had no children.
  KySmartPtr<TypeParam> list = readFrom<TypeParam>(this->element("<Other/>"));
  EXPECT_TRUE(Traits::isUnset(*list));
  EXPECT_FALSE(list->validate());
  EXPECT_EQ(std::string("<") + Traits::kName + " />", written(*list, Traits::kName));
}

// Lists grow with each read, unlike single-valued children, where a later value replaces the
// earlier one. Two entries read twice give four, in the order 1, 2, 1, 2.
TYPED_TEST(ComponentLists, ReadingTwiceAppendsInDocumentOrder)
{
  using Traits = typename TestFixture::Traits;
  const std::string xml = this->element(this->entry(Traits::kEntry, 1) + this->entry(Traits::kEntry, 2));
  XmlSnippet snippet(xml);
  KySmartPtr<TypeParam> list = TypeParam::createObject();
  // The same parsed snippet is read both times, so this also shows that reading leaves the XML
  // tree usable.
  ASSERT_EQ(eOk, list->inFields(snippet.root()));
  ASSERT_EQ(eOk, list->inFields(snippet.root()));
  EXPECT_EQ(4u, Traits::entries(*list).size());
  EXPECT_TRUE(list->validate());
  const std::string pair = this->entry(Traits::kEntryOut, 1) + this->entry(Traits::kEntryOut, 2);
  EXPECT_EQ(this->element(pair + pair), written(*list, Traits::kName));
}

TYPED_TEST(ComponentLists, FactorySharesEntriesAndNullEntriesAreSkipped)
{
  using Traits = typename TestFixture::Traits;
  KySmartPtr<TypeParam> read = readFrom<TypeParam>(this->element(this->entry(Traits::kEntry, 5)));
  // Plain auto drops the reference, so the null is pushed into a separate array and not into the
  // list held by read.
  auto entries = Traits::entries(*read);
  entries.push_back(nullptr);

  KySmartPtr<TypeParam> built = TypeParam::createObject(entries);
  // The null entry stays in the list and counts towards its size. It is validate() and the writer
  // that pass over it, so code that walks the entries has to expect null.
  ASSERT_EQ(2u, Traits::entries(*built).size());
  // Equal pointers show that the factory took over the entry itself. A change made through one
  // list would be seen in the other.
  EXPECT_EQ(Traits::entries(*read)[0], Traits::entries(*built)[0]);
  EXPECT_TRUE(built->validate());
  EXPECT_EQ(this->element(this->entry(Traits::kEntryOut, 5)), written(*built, Traits::kName));
}

// The first colour is valid and the second has no component, so a single bad entry is enough to
// fail the whole list.
TEST(ComponentColoring, InvalidColorMakesItInvalid)
{
  KySmartPtr<KyBcfComponentColoring> coloring =
      readFrom<KyBcfComponentColoring>("<Coloring><Color Color=\"FF0000\"><Component/></Color><Color/></Coloring>");
  ASSERT_EQ(2u, coloring->getColor().size());
  EXPECT_FALSE(coloring->validate());
}

// Tells apart "not given" and "given as false". The getter returns false for both, so only
// isDefaultVisibilityUnset() and the written text show the difference.
TEST(ComponentVisibility, FreshObjectLeavesTheDefaultUnsetAndTheRecordSaysFalse)
{
  KySmartPtr<KyBcfComponentVisibility> visibility = KyBcfComponentVisibility::createObject();
  EXPECT_FALSE(visibility->getDefaultVisibility());
  EXPECT_TRUE(visibility->isDefaultVisibilityUnset());
  EXPECT_TRUE(visibility->isExceptionsUnset());
  EXPECT_TRUE(visibility->validate());
  EXPECT_EQ("<Visibility />", written(*visibility, "Visibility"));
  *visibility = KyBcfComponentVisibilityData();
  // Assigning a record always supplies a flag, even a default-constructed one, so the attribute
  // now appears in the output.
  EXPECT_FALSE(visibility->isDefaultVisibilityUnset());
  EXPECT_EQ("<Visibility DefaultVisibility=\"false\" />", written(*visibility, "Visibility"));
}

// Follows the flag and the exceptions through reading and writing. An absent flag reads as false
// but stays out of the output, as the first and last cases show.
TEST(ComponentVisibility, ReadsDefaultAndExceptions)
{
  struct Case
  {
    std::string xml;
    bool defaultVisibility;
    unsigned exceptions; // entries of the held exceptions; 0: none held
    bool valid;
    std::string out;
  };
  const Case cases[] = {
      {"<Visibility/>", false, 0, true, "<Visibility />"},
      {"<Visibility defaultvisibility=\"TRUE\"><exceptions><Component IfcGuid=\"a\"/></exceptions></Visibility>", true,
       1, true, "<Visibility DefaultVisibility=\"true\"><Exceptions><Component IfcGuid=\"a\" /></Exceptions></Visibility>"},
      // An empty list carries nothing and reads as absent.
      {"<Visibility DefaultVisibility=\"true\"><Exceptions/></Visibility>", true, 0, true,
       "<Visibility DefaultVisibility=\"true\" />"},
      // The second Exceptions element replaces the first.
      {"<Visibility><Exceptions><Component/><Component/></Exceptions><Exceptions><Component IfcGuid=\"b\"/>"
       "</Exceptions></Visibility>",
       false, 1, true, "<Visibility><Exceptions><Component IfcGuid=\"b\" /></Exceptions></Visibility>"},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfComponentVisibility> visibility = readFrom<KyBcfComponentVisibility>(c.xml);
    EXPECT_EQ(c.defaultVisibility, visibility->getDefaultVisibility()) << c.xml;
    // Without held exceptions there is no list to ask for its size. Their absence is checked by
    // the written text further down.
    if (c.exceptions)
    {
      EXPECT_EQ(c.exceptions, visibility->getExceptions()->getComponent().size()) << c.xml;
    }
    EXPECT_EQ(c.valid, visibility->validate()) << c.xml;
    EXPECT_EQ(c.out, written(*visibility, "Visibility")) << c.xml;
  }
}

TEST(ComponentVisibility, RecordSharesExceptionsAndReadingKeepsAnAbsentFlag)
{
  KyBcfComponentVisibilityData data;
  data.m_exceptions = KyBcfExceptions::createObject(ComponentList{component("a")});
  data.m_defaultVisibility = true;
  KySmartPtr<KyBcfComponentVisibility> visibility = KyBcfComponentVisibility::createObject();
  *visibility = data;
  // The record's exceptions object is held by pointer, not copied.
  EXPECT_EQ(data.m_exceptions, visibility->getExceptions());
  EXPECT_TRUE(visibility->getDefaultVisibility());

  // The element names neither the flag nor the exceptions. Reading it must leave both as they were
  // and not reset them to defaults.
  XmlSnippet snippet("<Visibility/>");
  ASSERT_EQ(eOk, visibility->inFields(snippet.root()));
  EXPECT_TRUE(visibility->getDefaultVisibility());
  EXPECT_EQ(data.m_exceptions, visibility->getExceptions());
}

TEST(Color, KeepsTheTextAsReadAndWritesHexDigitsInUpperCaseAfterTheComponents)
{
  KySmartPtr<KyBcfColor> color =
      readFrom<KyBcfColor>("<Color color=\"ff00aA\"><Component IfcGuid=\"a\"/><Component IfcGuid=\"b\"/></Color>");
  // Reading does not change the case of the digits. Upper case appears only in the written text,
  // so a comparison with getColor() has to allow for either.
  EXPECT_STREQ("ff00aA", color->getColor());
  ASSERT_EQ(2u, color->getComponent().size());
  EXPECT_STREQ("a", color->getComponent()[0]->getIfcGuid());
  EXPECT_STREQ("b", color->getComponent()[1]->getIfcGuid());
  EXPECT_TRUE(color->validate());
  EXPECT_EQ("<Color Color=\"FF00AA\"><Component IfcGuid=\"a\" /><Component IfcGuid=\"b\" /></Color>",
            written(*color, "Color"));
}

// Two conditions are tested apart: at least one component, and a colour that is either absent or
// made of exactly six or eight hex digits.
TEST(Color, NeedsAComponentAndSixOrEightHexDigitsWhenItHasAColour)
{
  struct Case
  {
    std::string xml;
    bool valid;
    std::string out;
  };
  // The invalid texts fail by length (3 or 7 characters) or by content ("g" in ff000g). They are
  // written back unchanged, so "fff" stays in lower case while the valid 80ff00aa becomes
  // 80FF00AA.
  const Case cases[] = {
      {"<Color Color=\"FF0000\"/>", false, "<Color Color=\"FF0000\" />"},
      {"<Color><Component/></Color>", true, "<Color><Component /></Color>"},
      {"<Color Color=\"80ff00aa\"><Component/></Color>", true, "<Color Color=\"80FF00AA\"><Component /></Color>"},
      {"<Color Color=\"red\"><Component/></Color>", false, "<Color Color=\"red\"><Component /></Color>"},
      {"<Color Color=\"fff\"><Component/></Color>", false, "<Color Color=\"fff\"><Component /></Color>"},
      {"<Color Color=\"0ff0000\"><Component/></Color>", false, "<Color Color=\"0ff0000\"><Component /></Color>"},
      {"<Color Color=\"ff000g\"><Component/></Color>", false, "<Color Color=\"ff000g\"><Component /></Color>"},
      {"<Color Color=\" ff0000\"><Component/></Color>", false, "<Color Color=\" ff0000\"><Component /></Color>"},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfColor> color = readFrom<KyBcfColor>(c.xml);
    EXPECT_EQ(c.valid, color->validate()) << c.xml;
    EXPECT_EQ(c.out, written(*color, "Color")) << c.xml;
  }
  // A new colour object has no text at all, as opposed to an empty one.
  EXPECT_TRUE(KyBcfColor::createObject()->isColorUnset());
}

TEST(Color, RecordSharesItsComponents)
{
  KyBcfColorData data;
  data.m_component.push_back(component("a"));
  data.m_color = "00FF00";
  KySmartPtr<KyBcfColor> color = KyBcfColor::createObject();
  *color = data;
  ASSERT_EQ(1u, color->getComponent().size());
  // The array in the record and the one in the colour refer to the same component object.
  EXPECT_EQ(data.m_component[0], color->getComponent()[0]);
  EXPECT_STREQ("00FF00", color->getColor());
}

// This is the exact written form, with the children in their fixed order and spaces before "/>".
// One test compares output with it and another reads it as input.
const char kFullComponents[] = "<Components>"
                               "<ViewSetupHints SpacesVisible=\"true\" OpeningsVisible=\"true\" />"
                               "<Selection><Component IfcGuid=\"s\" /></Selection>"
                               "<Visibility DefaultVisibility=\"true\"><Exceptions><Component IfcGuid=\"e\" />"
                               "</Exceptions></Visibility>"
                               "<Coloring><Color Color=\"FF0000\"><Component IfcGuid=\"c\" /></Color></Coloring>"
                               "</Components>";

// The input lists the children in the reverse of the written order and in mixed case, so the
// output can match only if the order comes from the writer and not from the document.
TEST(Components, WritesItsChildrenInSchemaOrder)
{
  KySmartPtr<KyBcfComponents> read = readFrom<KyBcfComponents>(
      "<components><coloring><Color Color=\"FF0000\"><Component IfcGuid=\"c\"/></Color></coloring>"
      "<Visibility DefaultVisibility=\"true\"><Exceptions><Component IfcGuid=\"e\"/></Exceptions></Visibility>"
      "<Selection><Component IfcGuid=\"s\"/></Selection>"
      "<VIEWSETUPHINTS SpacesVisible=\"true\" OpeningsVisible=\"true\"/></components>");
  EXPECT_TRUE(read->validate());
  EXPECT_EQ(kFullComponents, written(*read, "Components"));
}

// The second Selection replaces the first as a whole. If the two were merged, there would be three
// components and "1" would come first.
TEST(Components, RepeatedChildKeepsTheLast)
{
  KySmartPtr<KyBcfComponents> read = readFrom<KyBcfComponents>(
      "<Components><Selection><Component IfcGuid=\"1\"/></Selection><Visibility/>"
      "<Selection><Component IfcGuid=\"2\"/><Component IfcGuid=\"3\"/></Selection></Components>");
  ASSERT_EQ(2u, read->getSelection()->getComponent().size());
  EXPECT_STREQ("2", read->getSelection()->getComponent()[0]->getIfcGuid());
}

// The visibility is required (a read one without gets an empty one); every
// child that is present must be valid, and empty lists read as absent.
TEST(Components, Validation)
{
  struct Case
  {
    std::string children;
    bool valid;
  };
  // A Components element with no children at all is invalid, while one with other children passes
  // without a Visibility of its own. An empty Coloring is harmless, but one with an invalid Color
  // inside makes the whole element fail.
  const Case cases[] = {
      {"", false},
      {"<ViewSetupHints/><Selection><Component/></Selection><Coloring><Color><Component/></Color></Coloring>", true},
      {"<Visibility/>", true},
      {"<Visibility><Exceptions/></Visibility>", true},
      {"<Selection/><Visibility/>", true},
      {"<Visibility/><Coloring/>", true},
      {"<Visibility/><Coloring><Color/></Coloring>", false},
      {"<ViewSetupHints/><Visibility/>", true},
  };
  for (const Case& c : cases)
  {
    KySmartPtr<KyBcfComponents> read = readFrom<KyBcfComponents>("<Components>" + c.children + "</Components>");
    EXPECT_EQ(c.valid, read->validate()) << c.children;
  }
}

// Runs with a valid and an invalid visibility to show that the factory accepts both and that
// judging them is left to validate().
TEST(Components, FactoryTakesTheVisibilityFirst)
{
  KySmartPtr<KyBcfComponentVisibility> valid = KyBcfComponentVisibility::createObject();
  KyBcfComponentVisibilityData noExceptions;
  // An exceptions list without entries is invalid. Reading would treat it as absent, so it has to
  // be put into the record directly to get an invalid visibility.
  noExceptions.m_exceptions = KyBcfExceptions::createObject(ComponentList());
  KySmartPtr<KyBcfComponentVisibility> invalid = KyBcfComponentVisibility::createObject();
  *invalid = noExceptions;
  for (const KySmartPtr<KyBcfComponentVisibility>& visibility : {valid, invalid})
  {
    KySmartPtr<KyBcfComponents> components = KyBcfComponents::createObject(visibility, nullptr, nullptr, nullptr);
    // The factory keeps the object it was given, even when that object is invalid.
    EXPECT_EQ(visibility, components->getVisibility());
    EXPECT_TRUE(components->isViewSetupHintsUnset());
    EXPECT_TRUE(components->isSelectionUnset());
    EXPECT_TRUE(components->isColoringUnset());
    // With no other child present, the result depends on the visibility alone.
    EXPECT_EQ(visibility->validate(), components->validate());
    EXPECT_EQ("<Components>" + written(*visibility, "Visibility") + "</Components>", written(*components, "Components"));
  }

  // A missing visibility is written empty, as 2.1 requires.
  KySmartPtr<KyBcfComponents> read = KyBcfComponents::createObject(
      nullptr, nullptr, readFrom<KyBcfComponentSelection>("<Selection><Component/></Selection>"), nullptr);
  EXPECT_TRUE(read->validate());
  EXPECT_EQ("<Components><Selection><Component /></Selection><Visibility /></Components>", written(*read, "Components"));
  // The hints and coloring taken from read were never given, so this passes unset children on
  // along with a shared selection.
  KySmartPtr<KyBcfComponents> completed =
      KyBcfComponents::createObject(valid, read->getViewSetupHints(), read->getSelection(), read->getColoring());
  EXPECT_EQ(read->getSelection(), completed->getSelection());
  EXPECT_TRUE(completed->validate());
}

// Calls both field functions with null on one object of each class. They must report eNullPtr and
// leave the object's content and validity as they were.
TEST(Components, EveryClassRefusesANullElementAndIsRegisteredUnderItsName)
{
  struct Case
  {
    KySmartPtr<KyBcfElement> element;
    const char* name;
  };
  // Not all of these objects are valid: the empty coloring and the empty colour are not. That is
  // why validity is compared with its earlier value and not expected to be true.
  const Case cases[] = {
      {readFrom<KyBcfComponents>(kFullComponents), "KyBcfComponents"},
      {KyBcfViewSetupHints::createObject(), "KyBcfViewSetupHints"},
      {KyBcfComponentSelection::createObject(ComponentList{component("a")}), "KyBcfComponentSelection"},
      {component("a"), "KyBcfComponent"},
      {KyBcfComponentVisibility::createObject(), "KyBcfComponentVisibility"},
      {KyBcfExceptions::createObject(ComponentList{component("a")}), "KyBcfExceptions"},
      {KyBcfComponentColoring::createObject(), "KyBcfComponentColoring"},
      {KyBcfColor::createObject(), "KyBcfColor"},
  };
  for (const Case& c : cases)
  {
    EXPECT_STREQ(c.name, static_cast<const char*>(c.element->isA()->name()));
    // The element name is supplied by the caller, so any name will do as long as both calls use
    // the same one.
    const std::string before = written(*c.element, "E");
    const bool wasValid = c.element->validate();
    EXPECT_EQ(eNullPtr, c.element->inFields(nullptr)) << c.name;
    EXPECT_EQ(eNullPtr, c.element->outFields(nullptr)) << c.name;
    EXPECT_EQ(before, written(*c.element, "E")) << c.name;
    EXPECT_EQ(wasValid, c.element->validate()) << c.name;
  }
}
} // namespace
