// Makes a new archive: a project, two topics with comments, and a viewpoint
// with camera, components, colouring and snapshot.
//   create-archive OUTPUT SNAPSHOT.png
#include <BcfModern.h>

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
  // The comma operator prints the usage text and then yields 2 as the exit status.
  if (argc != 3)
    return std::cerr << "usage: create-archive OUTPUT SNAPSHOT.png\n", 2;
  std::ostringstream png;
  // Copies the whole image into memory; binary mode keeps its bytes unchanged on each platform.
  png << std::ifstream(argv[2], std::ios::binary).rdbuf();

  bcf::Archive archive = bcf::Archive::create("Riverside Office", "Mara Lindqvist", "create-archive 1.0");
  bcf::Topic door = archive.addTopic(
      bcf::TopicBuilder("Fire door swings the wrong way").type("Issue").status("Open").assignedTo("Jonas Brandt"));
  door.addComment("Door D2.07 must open towards the escape stair.");
  const std::string wall = "3cUkl32yn9qRSPvBJVyWw5", frame = "1hOSvn6df7F8_7GcBWlRGQ";
  // The wall is both selected and coloured, the frame only selected. The returned handle is kept
  // because the second comment refers to it.
  bcf::Viewpoint view = door.addViewpoint(bcf::ViewpointBuilder()
                                              .perspective({4, 22, 6}, {0.6, -0.6, -0.5}, {0.35, -0.35, 0.87}, 60)
                                              .select({wall, frame})
                                              .color("FF0000", {wall})
                                              .snapshot(png.str()));
  // Passing the view ties the comment to that viewpoint, so the viewpoint has to be added first.
  door.addComment("The view shows the door in red.", view);
  bcf::Topic duct = archive.addTopic(bcf::TopicBuilder("Duct clashes with beam B-14").type("Clash").dueDate("2025-06-30T17:00:00Z"));
  duct.addComment("Please reroute above the beam.");
  // The archive was created without a path, so the target is named here.
  archive.save(argv[1]);
  std::cout << "wrote " << argv[1] << " with " << archive.topics().size() << " topics\n";
}
