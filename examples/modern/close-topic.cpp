// Closes a topic and deletes its first viewpoint, in place.
//   close-topic ARCHIVE TOPIC_GUID
#include <BcfModern.h>

#include <iostream>

int main(int argc, char** argv)
{
  if (argc != 3)
    return std::cerr << "usage: close-topic ARCHIVE TOPIC_GUID\n", 2;
  bcf::Archive archive = bcf::Archive::open(argv[1], "Site Manager");
  bcf::Topic topic = archive.topic(argv[2]);
  topic.setStatus("Closed");
  if (!topic.viewpoints().empty())
    topic.deleteViewpoint(topic.viewpoints().front().guid());
  archive.save();
  std::cout << topic.title() << ": " << *topic.status() << ", " << topic.viewpoints().size() << " viewpoints\n";
}
