"""The Python module: reading, building, editing and saving archives, and its errors."""
import os
import shutil
import tempfile
import unittest
import zipfile

import bcf

SHARED = os.environ.get("BCF_SHARED_DIR", "")
CASES = os.path.join(SHARED, "bcf-xml-2.1", "cases")
PERSPECTIVE = os.path.join(CASES, "visualization-perspective-camera.bcf")
TOPIC = "3153ceb9-0d9b-4f89-9670-dc95768836af"
WALL = "3cUkl32yn9qRSPvBJVyWw5"


@unittest.skipUnless(os.path.isdir(CASES), "the sample archives beside the project are absent")
class ArchiveTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.temp)

    def path(self, name):
        return os.path.join(self.temp, name)

    def test_reads_fields_with_unset_ones_as_none(self):
        archive = bcf.open(PERSPECTIVE)
        self.assertEqual("2.1", archive.version)
        (topic,) = archive.topics
        self.assertEqual(TOPIC, topic.guid)
        self.assertEqual("Perspective Camera", topic.title)
        self.assertEqual(0, topic.index)
        self.assertEqual("2015-10-16T12:13:14Z", topic.creation_date)
        self.assertIsNone(topic.status)
        self.assertIsNone(topic.modified_date)
        self.assertEqual([], topic.labels)
        (view,) = topic.viewpoints
        self.assertEqual("perspective", view.camera.kind)
        self.assertIsInstance(view.snapshot, bytes)
        self.assertTrue(view.snapshot.startswith(b"\x89PNG"))
        self.assertIsInstance(archive.findings, list)

    def test_builds_saves_and_reads_back(self):
        archive = bcf.create("Riverside", author="Ann", tool="py-test")
        topic = archive.add_topic("Door", type="Issue", status="Open", labels=["Fire", "Doors"], index=4)
        self.assertIsNone(topic.priority)
        self.assertIsNone(topic.modified_date)
        camera = bcf.Camera("orthogonal", position=(0, 0, 9), direction=(0, 0, -1), up=(0, 1, 0), scale=2.5)
        view = topic.add_viewpoint(camera=camera, selection=[WALL], visible=False, exceptions=[WALL],
                                   colors=[("00ff00", [WALL])], snapshot=b"\x00bytes\xff")
        topic.add_comment("See the view.", viewpoint=view)
        archive.save(self.path("new.bcf"))

        read = bcf.open(self.path("new.bcf"))
        self.assertEqual("Riverside", read.project_name)
        (topic,) = read.topics
        self.assertEqual(["Fire", "Doors"], topic.labels)
        self.assertEqual(4, topic.index)
        self.assertEqual("Ann", topic.creation_author)
        (view,) = topic.viewpoints
        self.assertEqual(view.guid, topic.comments[0].viewpoint)
        self.assertEqual("orthogonal", view.camera.kind)
        self.assertEqual(2.5, view.camera.view_to_world_scale)
        self.assertEqual([WALL], view.selection)
        self.assertFalse(view.default_visibility)
        self.assertEqual([WALL], view.visibility_exceptions)
        self.assertEqual([("00FF00", [WALL])], view.colorings)
        self.assertEqual(b"\x00bytes\xff", view.snapshot)
        with zipfile.ZipFile(self.path("new.bcf")) as z:
            self.assertIn(b"<OriginatingSystem>py-test<", z.read(topic.guid + "/viewpoint.bcfv"))

    def test_handles_share_the_live_objects(self):
        archive = bcf.open(PERSPECTIVE, author="Ann")
        first, second = archive.topics[0], archive.topic(TOPIC)
        first.status = "Closed"
        self.assertEqual("Closed", second.status)
        self.assertEqual("Ann", second.modified_author)
        comment = second.add_comment("added through one handle")
        self.assertEqual("added through one handle", first.comments[-1].text)
        first.comments[-1].text = "edited through the other"
        self.assertEqual("edited through the other", comment.text)
        second.status = None
        self.assertIsNone(first.status)
        archive.remove_topic(TOPIC)
        with self.assertRaises(bcf.Error):
            first.title

    def test_edits_in_place_and_merges_from_a_second_copy(self):
        shutil.copy(PERSPECTIVE, self.path("copy.bcf"))
        archive, other = bcf.open(self.path("copy.bcf")), bcf.open(PERSPECTIVE, author="Bob")
        added = other.topic(TOPIC).add_comment("from Bob")
        topic = archive.topic(TOPIC)
        topic.import_comment(added)
        topic.delete_viewpoint(topic.viewpoints[0].guid)
        archive.save()
        read = bcf.open(self.path("copy.bcf")).topic(TOPIC)
        self.assertEqual("from Bob", read.find_comment(added.guid).text)
        self.assertEqual("Bob", read.find_comment(added.guid).author)
        self.assertEqual([], read.viewpoints)

    def test_errors_carry_code_and_name(self):
        with open(self.path("corrupt.bcf"), "wb") as f:
            f.write(b"PK\x03\x04 broken")
        new = bcf.create("P")
        cases = [
            ("missing file", lambda: bcf.open(self.path("missing.bcf")), "eFileAccessError"),
            ("corrupt zip", lambda: bcf.open(self.path("corrupt.bcf")), "eFileAccessError"),
            ("unknown topic", lambda: new.topic("a0000000-0000-4000-8000-000000000000"), "eKeyNotFound"),
            ("not a GUID", lambda: new.topic("door"), "eInvalidInput"),
            ("colour name", lambda: new.add_topic("t").add_viewpoint(colors=[("red", [WALL])]), "eInvalidInput"),
            ("no file yet", lambda: new.save(), "eInvalidInput"),
        ]
        for name, action, code in cases:
            with self.subTest(name), self.assertRaises(bcf.Error) as raised:
                action()
            self.assertEqual(code, raised.exception.name)
            self.assertIn(code, str(raised.exception))
            self.assertIsInstance(raised.exception.code, int)
            self.assertIsInstance(raised.exception.findings, list)
        with self.assertRaises(TypeError):
            new.add_topic("t", colour="red")
        with self.assertRaises(ValueError):
            bcf.Camera("fisheye", (0, 0, 0), (0, 0, 1), (0, 1, 0))


if __name__ == "__main__":
    unittest.main()
