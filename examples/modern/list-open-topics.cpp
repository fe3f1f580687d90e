// Lists the topics that are not closed, with assignee and due date.
//   list-open-topics ARCHIVE
#include <BcfModern.h>

#include <iostream>

int main(int argc, char** argv)
{
  if (argc != 2)
    return std::cerr << "usage: list-open-topics ARCHIVE\n", 2;
  bcf::Archive archive = bcf::Archive::open(argv[1]);
  for (const bcf::Topic& topic : archive.topics())
    if (topic.status().value_or("Open") != "Closed")
      std::cout << topic.title() << " | " << topic.assignedTo().value_or("-") << " | "
                << topic.dueDate().value_or("-") << "\n";
}
