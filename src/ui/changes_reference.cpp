#include "ui/changes_reference.h"

#include <algorithm>

#include "handover/coding_history.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

ListLineView LineOf(std::string text) { return {text, false, false, text}; }

}  // namespace

ChangesReference::ChangesReference()
    : list_(std::make_shared<const std::vector<ListLineView>>(
          std::vector<ListLineView>{LineOf(std::string(tarvo::Text(TextKey::SOriginalReference)))})),
      codings_{std::nullopt} {}

void ChangesReference::ReadLog(const std::filesystem::path& file, std::string_view moduleKey,
                               const std::optional<std::string>& received, const LabelParameters& parameters) {
  const LogReading log = ReadLogFile(file);
  std::vector<ListLineView> lines{list_->front()};
  std::vector<std::optional<std::string>> codings{std::nullopt};
  for (const ReferenceChoice& choice : HistoryChoices(log, ModuleHistory(log, moduleKey, received, parameters))) {
    lines.push_back(LineOf(choice.text));
    codings.push_back(choice.coding ? std::optional(Utf8ToEdition(*choice.coding)) : std::nullopt);
  }
  if (lines == *list_) return;
  if (item_ && *item_ > 0) {
    const auto same = std::find(lines.begin(), lines.end(), (*list_)[*item_]);
    if (same == lines.end()) {
      typed_ = *codings_[*item_];
      item_.reset();
    } else {
      item_ = static_cast<std::size_t>(same - lines.begin());
    }
  }
  list_ = std::make_shared<const std::vector<ListLineView>>(std::move(lines));
  codings_ = std::move(codings);
}

bool ChangesReference::Choose(std::size_t item) {
  if (item >= codings_.size() || (item > 0 && !codings_[item])) return false;
  item_ = item;
  return true;
}

void ChangesReference::Type(std::string text) {
  typed_ = std::move(text);
  item_.reset();
}

std::string ChangesReference::Text(const std::string& original) const {
  if (!item_) return typed_;
  return *item_ == 0 ? original : *codings_[*item_];
}

}  // namespace tarvo
