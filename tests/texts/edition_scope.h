#pragma once

#include <string>
#include <string_view>

#include "texts/texts.h"

namespace tarvo::testing {

// Puts an edition in force for one scope and the one before back afterwards.
class EditionScope {
 public:
  explicit EditionScope(std::string_view name) : previous_(CurrentEdition().name) { SelectEdition(name); }
  ~EditionScope() { SelectEdition(previous_); }

 private:
  std::string previous_;
};

}  // namespace tarvo::testing
