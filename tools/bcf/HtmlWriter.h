#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Writes HTML to a stream. Every text and attribute value goes through one
// escape, so that whatever an archive holds shows as text; tag and attribute
// names and the page's fixed markup are the tool's own constants. Elements
// are closed in the order they were opened.
class HtmlWriter
{
public:
  using Attributes = std::vector<std::pair<const char*, std::string>>;

  explicit HtmlWriter(std::ostream& out) : m_out(out) {}

  void open(const char* tag, const Attributes& attributes = {});
  void close();
  // An element that holds only the text.
  void element(const char* tag, const std::string& text, const Attributes& attributes = {});
  // An element without content, such as img or meta.
  void single(const char* tag, const Attributes& attributes);
  void text(const std::string& value);
  // Fixed markup of the tool; taking only character arrays keeps values out.
  template <size_t N>
  void markup(const char (&constant)[N])
  {
    m_out.write(constant, N - 1);
  }

private:
  void startTag(const char* tag, const Attributes& attributes);
  // The one escape: &, <, >, " and ' as character references, control
  // characters other than tab and line breaks as their visible pictures.
  void write(const std::string& value);

  std::ostream& m_out;
  std::vector<const char*> m_open;
};
