// Copies into TARGET the comments of SOURCE that it lacks, for the topics
// both have, and saves the result.
//   merge-comments TARGET SOURCE OUTPUT
#include <BcfModern.h>

#include <iostream>

int main(int argc, char** argv)
{
  if (argc != 4)
    return std::cerr << "usage: merge-comments TARGET SOURCE OUTPUT\n", 2;
  bcf::Archive target = bcf::Archive::open(argv[1]);
  bcf::Archive source = bcf::Archive::open(argv[2]);
  int merged = 0;
  for (const bcf::Topic& topic : source.topics())
    if (std::optional<bcf::Topic> mine = target.findTopic(topic.guid()))
      for (const bcf::Comment& comment : topic.comments())
        if (!mine->findComment(comment.guid()))
          mine->importComment(comment), ++merged;
  target.save(argv[3]);
  std::cout << "merged " << merged << " comments\n";
}
