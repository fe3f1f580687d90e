// The Python module "bcf" over the modern C++ layer: the same live objects,
// Python values in and out, bcf.Error for every failure.
#include "BcfModern.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace py = pybind11;

namespace
{
using Vector = bcf::Camera::Vector;
using OptionalText = std::optional<std::string>;

// Binary data must reach Python as bytes: pybind11 turns a plain std::string into str by decoding
// it as UTF-8, which fails for arbitrary image data. An absent value becomes None, which stays
// distinct from empty bytes.
py::object bytesOr(const std::optional<std::string>& bytes)
{
  return bytes ? py::object(py::bytes(*bytes)) : py::object(py::none());
}

// Constructor behind Camera(...) in Python. The single scale argument goes to fieldOfView for a
// perspective camera and to viewToWorldScale for an orthogonal one; the other of the two keeps the
// value that bcf::Camera starts with.
bcf::Camera makeCamera(const std::string& kind, Vector position, Vector direction, Vector up, double scale)
{
  bcf::Camera camera;
  // The name is checked first because the choice below treats whatever is not "perspective" as
  // orthogonal, so a misspelt kind would otherwise pass. Python sees a ValueError.
  if (kind != "perspective" && kind != "orthogonal")
    throw py::value_error("a camera is 'perspective' or 'orthogonal', not '" + kind + "'");
  camera.kind = kind == "perspective" ? bcf::Camera::Kind::perspective : bcf::Camera::Kind::orthogonal;
  camera.position = position;
  camera.direction = direction;
  camera.up = up;
  (kind == "perspective" ? camera.fieldOfView : camera.viewToWorldScale) = scale;
  return camera;
}

// Turns the keyword arguments of add_topic into calls on a builder. Nothing touches an archive
// here, so a wrong name or a value of the wrong type raises before a topic is added.
bcf::TopicBuilder topicBuilder(const std::string& title, const py::kwargs& fields)
{
  using Setter = bcf::TopicBuilder& (bcf::TopicBuilder::*)(std::string);
  // Maps the Python keyword to the builder method that takes it. A further text field needs only a
  // row here, provided its method has the Setter signature; fields of other types need a branch of
  // their own in the loop below.
  static const std::pair<const char*, Setter> kTexts[] = {
      {"type", &bcf::TopicBuilder::type},           {"status", &bcf::TopicBuilder::status},
      {"priority", &bcf::TopicBuilder::priority},   {"assigned_to", &bcf::TopicBuilder::assignedTo},
      {"stage", &bcf::TopicBuilder::stage},         {"description", &bcf::TopicBuilder::description},
      {"due_date", &bcf::TopicBuilder::dueDate}};
  bcf::TopicBuilder builder(title);
  for (const auto& field : fields)
  {
    std::string name = py::str(field.first);
    // None means "not given" and leaves the builder as it is. The test comes before the name is
    // looked up, so it applies whatever the name.
    if (field.second.is_none())
      continue;
    auto text = std::find_if(std::begin(kTexts), std::end(kTexts), [&](const auto& e) { return name == e.first; });
    if (text != std::end(kTexts))
      (builder.*(text->second))(field.second.cast<std::string>());
    else if (name == "index")
      builder.index(field.second.cast<int>());
    else if (name == "labels")
      for (const std::string& label : field.second.cast<std::vector<std::string>>())
        builder.label(label);
    else
      throw py::type_error("add_topic() got an unexpected field '" + name + "'");
  }
  return builder;
}

// Collects the arguments of add_viewpoint into a builder. A missing camera or snapshot makes no
// call at all, while selection and visibility are passed on even when their lists are empty.
bcf::ViewpointBuilder viewpointBuilder(const std::optional<bcf::Camera>& camera, const std::vector<std::string>& selection,
                                       bool visible, const std::vector<std::string>& exceptions,
                                       const std::vector<std::pair<std::string, std::vector<std::string>>>& colors,
                                       const std::optional<py::bytes>& snapshot, const std::string& snapshotName)
{
  bcf::ViewpointBuilder builder;
  if (camera)
    builder.camera(*camera);
  builder.select(selection).visibility(visible, exceptions);
  // Each entry is a colour followed by the GUIDs it applies to, and entries are added in the
  // caller's order.
  for (const auto& color : colors)
    builder.color(color.first, color.second);
  // The conversion from py::bytes keeps the full length, zero bytes included. Without a snapshot,
  // snapshotName has no effect.
  if (snapshot)
    builder.snapshot(std::string(*snapshot), snapshotName);
  return builder;
}

void bindValues(py::module_& m)
{
  // No constructor is bound, so Python code receives findings but cannot make them; they arrive
  // through Archive.findings and the findings attribute of bcf.Error.
  py::class_<bcf::Finding>(m, "Finding")
      .def_readonly("kind", &bcf::Finding::kind)
      .def_readonly("file", &bcf::Finding::file)
      .def_readonly("element", &bcf::Finding::element)
      .def_readonly("message", &bcf::Finding::message)
      .def("__repr__", [](const bcf::Finding& f) { return f.kind + ": " + f.file + " " + f.element + ": " + f.message; });

  // Fields are read-only in Python: to change a camera, a script builds a new one. The default
  // scale of 60.0 applies to both kinds, so an orthogonal camera made without a scale gets a
  // viewToWorldScale of 60.
  py::class_<bcf::Camera>(m, "Camera")
      .def(py::init(&makeCamera), py::arg("kind"), py::arg("position"), py::arg("direction"), py::arg("up"),
           py::arg("scale") = 60.0)
      .def_property_readonly("kind", [](const bcf::Camera& c) {
        return c.kind == bcf::Camera::Kind::perspective ? "perspective" : "orthogonal";
      })
      .def_readonly("position", &bcf::Camera::position)
      .def_readonly("direction", &bcf::Camera::direction)
      .def_readonly("up", &bcf::Camera::up)
      .def_readonly("field_of_view", &bcf::Camera::fieldOfView)
      .def_readonly("view_to_world_scale", &bcf::Camera::viewToWorldScale);
}

void bindComment(py::module_& m)
{
  // Comments have no constructor in Python; a script makes one through Topic.add_comment. Only
  // text can be assigned, and the assignment goes straight to setText on the C++ object.
  py::class_<bcf::Comment>(m, "Comment")
      .def_property_readonly("guid", &bcf::Comment::guid)
      .def_property("text", &bcf::Comment::text, &bcf::Comment::setText)
      .def_property_readonly("author", &bcf::Comment::author)
      .def_property_readonly("date", &bcf::Comment::date)
      .def_property_readonly("viewpoint", &bcf::Comment::viewpoint)
      .def_property_readonly("modified_date", &bcf::Comment::modifiedDate)
      .def_property_readonly("modified_author", &bcf::Comment::modifiedAuthor);
}

void bindViewpoint(py::module_& m)
{
  // A viewpoint is read-only from Python. Its contents are given once, as arguments of
  // Topic.add_viewpoint.
  py::class_<bcf::Viewpoint>(m, "Viewpoint")
      .def_property_readonly("guid", &bcf::Viewpoint::guid)
      .def_property_readonly("file", &bcf::Viewpoint::file)
      .def_property_readonly("snapshot_file", &bcf::Viewpoint::snapshotFile)
      .def_property_readonly("index", &bcf::Viewpoint::index)
      .def_property_readonly("snapshot", [](const bcf::Viewpoint& v) { return bytesOr(v.snapshot()); })
      .def_property_readonly("camera", &bcf::Viewpoint::camera)
      .def_property_readonly("selection", &bcf::Viewpoint::selection)
      .def_property_readonly("default_visibility", &bcf::Viewpoint::defaultVisibility)
      .def_property_readonly("visibility_exceptions", &bcf::Viewpoint::visibilityExceptions)
      .def_property_readonly("colorings", [](const bcf::Viewpoint& v) {
        // Rebuilt as pairs of colour and GUID list, the same shape that the colors argument of
        // add_viewpoint takes, so the colorings of one viewpoint can be passed on to another.
        std::vector<std::pair<std::string, std::vector<std::string>>> colorings;
        for (const bcf::Coloring& coloring : v.colorings())
          colorings.emplace_back(coloring.color, coloring.ifcGuids);
        return colorings;
      });
}

void bindTopic(py::module_& m)
{
  // Assigning to a property calls its setter at once, with no separate step to apply changes.
  // Methods whose arguments need sorting out first are bound through lambdas, the others directly.
  py::class_<bcf::Topic>(m, "Topic")
      .def_property_readonly("guid", &bcf::Topic::guid)
      .def_property("title", &bcf::Topic::title, &bcf::Topic::setTitle)
      .def_property("type", &bcf::Topic::type, &bcf::Topic::setType)
      .def_property("status", &bcf::Topic::status, &bcf::Topic::setStatus)
      .def_property("priority", &bcf::Topic::priority, &bcf::Topic::setPriority)
      .def_property("index", &bcf::Topic::index, &bcf::Topic::setIndex)
      .def_property("labels", &bcf::Topic::labels, &bcf::Topic::setLabels)
      .def_property("assigned_to", &bcf::Topic::assignedTo, &bcf::Topic::setAssignedTo)
      .def_property("stage", &bcf::Topic::stage, &bcf::Topic::setStage)
      .def_property("description", &bcf::Topic::description, &bcf::Topic::setDescription)
      .def_property("due_date", &bcf::Topic::dueDate, &bcf::Topic::setDueDate)
      .def_property_readonly("creation_date", &bcf::Topic::creationDate)
      .def_property_readonly("creation_author", &bcf::Topic::creationAuthor)
      .def_property_readonly("modified_date", &bcf::Topic::modifiedDate)
      .def_property_readonly("modified_author", &bcf::Topic::modifiedAuthor)
      .def_property_readonly("comments", &bcf::Topic::comments)
      .def("find_comment", &bcf::Topic::findComment, py::arg("guid"))
      .def(
          "add_comment",
          [](bcf::Topic& t, const std::string& text, const std::optional<bcf::Viewpoint>& viewpoint) {
            // addComment is overloaded, so the lambda picks the form: None from Python arrives as
            // an empty optional and selects the one without a viewpoint.
            return viewpoint ? t.addComment(text, *viewpoint) : t.addComment(text);
          },
          py::arg("text"), py::arg("viewpoint") = py::none())
      .def("import_comment", &bcf::Topic::importComment, py::arg("comment"))
      .def("delete_comment", &bcf::Topic::deleteComment, py::arg("guid"))
      .def_property_readonly("viewpoints", &bcf::Topic::viewpoints)
      .def("find_viewpoint", &bcf::Topic::findViewpoint, py::arg("guid"))
      .def(
          "add_viewpoint",
          [](bcf::Topic& t, const std::optional<bcf::Camera>& camera, const std::vector<std::string>& selection,
             bool visible, const std::vector<std::string>& exceptions,
             const std::vector<std::pair<std::string, std::vector<std::string>>>& colors,
             const std::optional<py::bytes>& snapshot, const std::string& snapshotName) {
            // The builder is complete before addViewpoint runs, so an argument that cannot be
            // converted leaves the topic as it was.
            return t.addViewpoint(
                viewpointBuilder(camera, selection, visible, exceptions, colors, snapshot, snapshotName));
          },
          py::arg("camera") = py::none(), py::arg("selection") = std::vector<std::string>(),
          py::arg("visible") = true, py::arg("exceptions") = std::vector<std::string>(),
          py::arg("colors") = std::vector<std::pair<std::string, std::vector<std::string>>>(),
          py::arg("snapshot") = py::none(), py::arg("snapshot_name") = "")
      .def("delete_viewpoint", &bcf::Topic::deleteViewpoint, py::arg("guid"));
}

void bindArchive(py::module_& m)
{
  // Archives come from open or create, as no constructor is bound. In save, a path of None selects
  // the overload without arguments.
  py::class_<bcf::Archive>(m, "Archive")
      .def_static("open", &bcf::Archive::open, py::arg("path"), py::arg("author") = "", py::arg("tool") = "")
      .def_static("create", &bcf::Archive::create, py::arg("project_name"), py::arg("author") = "",
                  py::arg("tool") = "")
      .def(
          "save", [](bcf::Archive& a, const OptionalText& path) { path ? a.save(*path) : a.save(); },
          py::arg("path") = py::none())
      .def_property_readonly("valid", &bcf::Archive::valid)
      .def_property_readonly("findings", &bcf::Archive::findings)
      .def_property_readonly("version", &bcf::Archive::version)
      .def_property_readonly("project_name", &bcf::Archive::projectName)
      .def_property_readonly("project_id", &bcf::Archive::projectId)
      .def_property_readonly("topics", &bcf::Archive::topics)
      .def("topic", &bcf::Archive::topic, py::arg("guid"))
      .def("find_topic", &bcf::Archive::findTopic, py::arg("guid"))
      .def(
          "add_topic",
          [](bcf::Archive& a, const std::string& title, const py::kwargs& fields) {
            // title is a named parameter and so never appears in fields. For example,
            // add_topic("Clash", status="Open", labels=["A", "B"]) calls status once and label
            // twice on the builder.
            return a.addTopic(topicBuilder(title, fields));
          },
          py::arg("title"))
      .def("remove_topic", &bcf::Archive::removeTopic, py::arg("guid"))
      .def("set_author", &bcf::Archive::setAuthor, py::arg("author"));
  // Shortcuts for the static methods above: bcf.open(path) does the same as
  // bcf.Archive.open(path). The defaults are written out twice, so a change to one pair must be
  // made to the other.
  m.def("open", &bcf::Archive::open, py::arg("path"), py::arg("author") = "", py::arg("tool") = "");
  m.def("create", &bcf::Archive::create, py::arg("project_name"), py::arg("author") = "", py::arg("tool") = "");
}

void bindError(py::module_& m)
{
  // Static because the translator below has to be a plain function without captures, yet needs
  // this object each time an exception is translated.
  static py::exception<bcf::Error> error(m, "Error");
  // Exceptions other than bcf::Error leave this function again, and pybind11 then offers them to
  // its other translators; that is how py::value_error still becomes ValueError.
  py::register_exception_translator([](std::exception_ptr thrown) {
    try
    {
      if (thrown)
        std::rethrow_exception(thrown);
    }
    catch (const bcf::Error& e)
    {
      // The Python exception is created by hand because the code, name and findings need an
      // instance to be attached to; setting just a type and message would leave no place for them.
      py::object instance = py::reinterpret_borrow<py::object>(error.ptr())(e.what());
      instance.attr("code") = e.code();
      instance.attr("name") = e.codeName();
      // Needs the Finding class to be registered. The lookup happens when an error is translated,
      // by which time bindValues has run.
      instance.attr("findings") = py::cast(e.findings());
      // Python takes its own references here, so the local instance may go out of scope.
      PyErr_SetObject(error.ptr(), instance.ptr());
    }
  });
}
} // namespace

PYBIND11_MODULE(bcf, m)
{
  m.doc() = "BCF-XML archives: topics, comments, viewpoints and snapshots.";
  // Types are bound before the classes whose methods take them, such as Camera and Viewpoint
  // before Topic, because pybind11 writes a signature when the method is defined and can name only
  // types it already knows in Python terms.
  bindError(m);
  bindValues(m);
  bindComment(m);
  bindViewpoint(m);
  bindTopic(m);
  bindArchive(m);
}
