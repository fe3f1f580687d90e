// A host of the modern layer outside the SDK's build: makes an archive,
// saves it, reads it back.
#include <BcfModern.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
  if (argc != 2)
    return 2;
  try
  {
    bcf::Archive archive = bcf::Archive::create("Installed", "Ann");
    archive.addTopic(bcf::TopicBuilder("From an installed host")).addComment("Seen.");
    archive.save(argv[1]);
    if (bcf::Archive::open(argv[1]).topics().at(0).comments().at(0).text() != "Seen.")
      return 3;
  }
  catch (const bcf::Error& error)
  {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::puts("installed modern host: ok");
  return 0;
}
