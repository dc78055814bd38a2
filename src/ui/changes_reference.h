#pragma once
// The reference the changes view compares the coding with: the original, one of the module's hand-overs
// from the coding log, or a coding the user typed; and the list the user picks it from.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/label_tables.h"
#include "ui/form_view.h"

namespace tarvo {

class ChangesReference {
 public:
  ChangesReference();

  // The list made anew from the coding log: the original, the hand-overs of moduleKey (UTF-8) newest first,
  // one line per problem of the log. A list that reads as before keeps its pointer; a chosen hand-over
  // stays chosen where the list moved it, or, gone from the list, stays the reference as typed text.
  void ReadLog(const std::filesystem::path& file, std::string_view moduleKey,
               const std::optional<std::string>& received, const LabelParameters& parameters);
  const std::shared_ptr<const std::vector<ListLineView>>& List() const { return list_; }

  // An item of the list; false for a problem line or beyond the list (nothing changes then).
  bool Choose(std::size_t item);
  // The field's whole text, which becomes the reference.
  void Type(std::string text);
  void ChooseOriginal() { Choose(0); }

  std::optional<std::size_t> Item() const { return item_; }
  bool AgainstOriginal() const { return item_ == 0; }
  // The field's text: the chosen item's coding (the original's is given), or what the user typed.
  std::string Text(const std::string& original) const;

 private:
  std::shared_ptr<const std::vector<ListLineView>> list_;
  std::vector<std::optional<std::string>> codings_;  // per item, in the code page; the original's is none
  std::optional<std::size_t> item_ = 0;
  std::string typed_;
};

}  // namespace tarvo
