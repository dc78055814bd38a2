#pragma once
// Errors that end the running user event and are shown in the standard error box.

#include <stdexcept>
#include <string>

namespace tarvo {

// Base of every error the window reports to the user; the text is shown as it stands.
class UserError : public std::runtime_error {
 public:
  explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

// A text that the integer conversion cannot read.
class ConversionError : public UserError {
 public:
  using UserError::UserError;
};

// A file that cannot be read or written; the text carries the system's reason.
class FileError : public UserError {
 public:
  using UserError::UserError;
};

}  // namespace tarvo
