// Opens each archive and looks up a topic, telling what fails and why.
//   handle-errors TOPIC_GUID ARCHIVE...
#include <BcfModern.h>

#include <iostream>

int main(int argc, char** argv)
{
  if (argc < 3)
    return std::cerr << "usage: handle-errors TOPIC_GUID ARCHIVE...\n", 2;
  int failures = 0;
  for (int i = 2; i < argc; ++i)
    try
    {
      std::cout << argv[i] << ": " << bcf::Archive::open(argv[i]).topic(argv[1]).title() << "\n";
    }
    catch (const bcf::Error& error)
    {
      std::cout << error.what() << " [" << error.codeName() << "]\n";
      ++failures;
    }
  return failures ? 1 : 0;
}
