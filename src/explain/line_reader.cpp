/*
 * Steps through text line by line without copying, so the content must outlive the reader;
 * construction already loads the first line.
 */
#include "explain/line_reader.h"

namespace tarvo {

LineReader::LineReader(std::string_view content) : content_(content) { Advance(); }

void LineReader::Advance() {
  ++lineNumber_;
  if (next_ >= content_.size()) {
    current_ = {};
    atEnd_ = true;
    return;
  }
  const std::size_t start = next_;
  const std::size_t newline = content_.find('\n', start);
  std::size_t stop = newline == std::string_view::npos ? content_.size() : newline;
  next_ = newline == std::string_view::npos ? content_.size() : newline + 1;
  // Only a CR directly before LF is dropped; one ending an unterminated last line stays.
  if (newline != std::string_view::npos && stop > start && content_[stop - 1] == '\r') --stop;
  current_ = content_.substr(start, stop - start);
}

}  // namespace tarvo
