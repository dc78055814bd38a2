#pragma once
// Walks the lines of a file held in memory. Lines end with CR LF or a bare LF; the end of the file
// reads as an empty line, as often as it is asked for.

#include <cstddef>
#include <string_view>

namespace tarvo {

class LineReader {
 public:
  explicit LineReader(std::string_view content);

  std::string_view Current() const { return current_; }
  // Number of the current line, counted from 1 (past the end: the number the next line would have).
  std::size_t LineNumber() const { return lineNumber_; }
  bool AtEnd() const { return atEnd_; }
  void Advance();

 private:
  std::string_view content_;
  std::size_t next_ = 0;  // where the line after the current one starts
  std::string_view current_;
  std::size_t lineNumber_ = 0;
  bool atEnd_ = false;
};

}  // namespace tarvo
