/*
 * Runs a recipe's steps one after another over a coding and says in words what comes of each.
 * CheckRecipe passes one coding string down through CheckStep, which first asks Resolve whether
 * the labels allow the step and then lets DoStep write the new bits into that string, so a later
 * step reads what an earlier one left. The label lookup answers with a Resolved: either a reason
 * for refusal, or the label's text with the parameter and value to set. LabelRefusal goes through
 * the same Resolve without a coding, so both judge the labels alike.
 */
#include "explain/recipe_check.h"

#include <algorithm>
#include <cstdint>

#include "coding/byte_writing.h"
#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/coding_report.h"
#include "explain/label_parameters.h"
#include "explain/short_rows.h"
#include "explain/text_search.h"
#include "texts/text_fill.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

using Refusal = StepRefusal::Kind;

bool IsLongStep(const RecipeStep& step) {
  return step.kind != RecipeStep::Kind::ShortBit;
}

// A text counts only if something is left of it after the folding that the comparison uses;
// otherwise a label that folds to nothing would pass for a real one.
bool HasText(std::string_view text) {
  return !FoldForComparison(text).empty();
}

// One parameter or one bit text is enough; a file that has parameters but no bit texts still
// counts as long labels.
bool HasLongLabels(const RecipeLabels& labels) {
  return !labels.parameters.parameters.empty() ||
         std::any_of(labels.bitTexts.begin(), labels.bitTexts.end(),
                     [](const auto& row) { return std::any_of(row.begin(), row.end(), HasText); });
}

bool HasShortLabels(const RecipeLabels& labels) {
  return std::any_of(labels.shortTexts.begin(), labels.shortTexts.end(), HasText);
}

// What the label file says to a step: the label's text at its place (for a parameter its name, the
// parameter and the new value), or why it refuses the step.
struct Resolved {
  // When set, the step is refused and the fields below keep their empty defaults.
  std::optional<StepRefusal> refusal;
  std::string labelText;
  // Points into the caller's RecipeLabels and is not owned, so a Resolved must not outlive those
  // labels. Null for bit steps.
  const LabelParameter* parameter = nullptr;
  int value = 0;
};

// A byte or bit of -1 means that the refusal names no such place.
Resolved Refused(Refusal kind, std::string labelText = {}, int byte = -1, int bit = -1) {
  return {StepRefusal{kind, std::move(labelText), byte, bit}, {}, nullptr, 0};
}

Resolved Allowed(std::string labelText, const LabelParameter* parameter = nullptr, int value = 0) {
  return {std::nullopt, std::move(labelText), parameter, value};
}

// Refuses a step whose text stands elsewhere or nowhere; the label's text here is labelText.
Resolved Mismatch(std::string labelText, std::optional<std::pair<int, int>> elsewhere) {
  // The other place is tested before the empty label: a step whose own bit has no text, but whose
  // text stands at another bit, is told where to look and not merely that there is no text.
  if (elsewhere)
    return Refused(Refusal::TextElsewhere, std::move(labelText), elsewhere->first, elsewhere->second);
  if (!HasText(labelText)) return Refused(Refusal::NoText);
  return Refused(Refusal::TextDiffers, std::move(labelText));
}

Resolved ResolveLongBit(const RecipeStep& step, const RecipeLabels& labels) {
  if (!HasLongLabels(labels)) return Refused(Refusal::NoLabels);
  std::string here;
  // A step may name bytes up to kRecipeMaxByte, while the table holds kTableBytes rows. For a byte
  // past the table the text stays empty, and the search below can still find the step's text in
  // another byte.
  if (step.byte < kTableBytes)
    here = labels.bitTexts[static_cast<std::size_t>(step.byte)][static_cast<std::size_t>(step.bit)];
  // The step's own place is compared first, so a text that several bits share is accepted wherever
  // the step names one of them.
  if (SameLabelText(here, step.text)) return Allowed(here);
  // With several matches the lowest byte, and in it the lowest bit, is the one reported.
  for (int byte = 0; byte < kTableBytes; ++byte)
    for (int bit = 0; bit < kBitsPerByte; ++bit)
      if (SameLabelText(labels.bitTexts[static_cast<std::size_t>(byte)][static_cast<std::size_t>(bit)],
                        step.text))
        return Mismatch(here, std::pair(byte, bit));
  return Mismatch(here, std::nullopt);
}

// Slot k of a short-coding file holds the line of weight 2^k, the text after its weight.
Resolved ResolveShortBit(const RecipeStep& step, const RecipeLabels& labels) {
  if (!HasShortLabels(labels)) return Refused(Refusal::NoLabels);
  const auto textOfBit = [&](int bit) {
    return std::string(bit < kShortBits ? ShortRowText(labels.shortTexts[static_cast<std::size_t>(bit)]) : "");
  };
  const std::string here = textOfBit(step.bit);
  if (SameLabelText(here, step.text)) return Allowed(here);
  // The byte of -1 marks a short coding's place; RefusalInWords then picks the wording that names
  // a bit alone.
  for (int bit = 0; bit < kShortBits; ++bit)
    if (SameLabelText(textOfBit(bit), step.text)) return Mismatch(here, std::pair(-1, bit));
  return Mismatch(here, std::nullopt);
}

Resolved ResolveParameter(const RecipeStep& step, const RecipeLabels& labels) {
  if (!HasLongLabels(labels)) return Refused(Refusal::NoLabels);
  const std::vector<LabelParameter>& all = labels.parameters.parameters;
  const auto named = [&](const LabelParameter& p) { return SameLabelText(p.name, step.text); };
  // Name and byte must both fit. The second search, by name alone, runs just to tell a parameter
  // in another byte from one that is unknown.
  const auto parameter = std::find_if(
      all.begin(), all.end(), [&](const LabelParameter& p) { return p.byte == step.byte && named(p); });
  if (parameter == all.end()) {
    const auto elsewhere = std::find_if(all.begin(), all.end(), named);
    if (elsewhere == all.end()) return Refused(Refusal::UnknownParameter);
    return Refused(Refusal::ParameterElsewhere, {}, elsewhere->byte);
  }
  const auto value =
      std::find_if(parameter->valueNames.begin(), parameter->valueNames.end(),
                   [&](const auto& entry) { return SameLabelText(entry.second, step.valueName); });
  if (value == parameter->valueNames.end()) return Refused(Refusal::UnknownValue);
  // The label's own spelling of the name goes on, with the number that stands for the value's name
  // in the parameter.
  return Allowed(parameter->name, &*parameter, value->first);
}

// A bit step on a bit of a parameter that a parameter step of the same recipe sets: whichever came
// last, the parameter would not end on the value the recipe names.
const LabelParameter* ParameterTheRecipeSets(const Recipe& recipe, const RecipeStep& step,
                                             const RecipeLabels& labels) {
  const LabelParameter* parameter = ParameterOfBit(labels.parameters, step.byte, step.bit);
  if (!parameter) return nullptr;
  // Looks through the whole recipe and not just the steps before this one, so the answer does not
  // depend on the order of the lines.
  const bool set = std::any_of(recipe.steps.begin(), recipe.steps.end(), [&](const RecipeStep& other) {
    return other.kind == RecipeStep::Kind::Parameter && other.byte == step.byte &&
           SameLabelText(parameter->name, other.text);
  });
  return set ? parameter : nullptr;
}

Resolved Resolve(const Recipe& recipe, const RecipeStep& step, const RecipeLabels& labels, bool isLongLabels) {
  if (IsLongStep(step) != isLongLabels) return Refused(Refusal::OtherKind);
  switch (step.kind) {
    case RecipeStep::Kind::LongBit:
      // Tested before the bit's text, so the bit step is refused even where its label fits. If a
      // recipe sets a parameter made of bits 0 to 2 and also has a step for bit 1 of that byte,
      // the bit step is refused and the parameter step is judged on its own.
      if (const LabelParameter* parameter = ParameterTheRecipeSets(recipe, step, labels))
        return Refused(Refusal::BitOfRecipeParameter, parameter->name);
      return ResolveLongBit(step, labels);
    case RecipeStep::Kind::Parameter:
      return ResolveParameter(step, labels);
    case RecipeStep::Kind::ShortBit:
      break;
  }
  return ResolveShortBit(step, labels);
}

std::string Heading(const RecipeStep& step, std::string_view text) {
  const std::string bit = "Bit " + std::to_string(step.bit) + " ";
  if (step.kind == RecipeStep::Kind::ShortBit) return bit + std::string(text);
  const std::string byte = "Byte " + std::to_string(step.byte) + " ";
  return byte + (step.kind == RecipeStep::Kind::LongBit ? bit : "") + std::string(text);
}

// Byte n is the two hex digits from position 2n, so byte 1 of 3d0f03 is 0f. The byte must lie
// within the coding, as substr throws for a start beyond the end; CheckStep tests that before any
// step is done.
int ByteValue(const std::string& coding, int byte) {
  return TryHexToInt(coding.substr(2 * static_cast<std::size_t>(byte), 2)).value_or(0);
}

void SetByte(std::string& coding, int byte, int value) {
  coding = WithByteValue(coding, static_cast<std::size_t>(byte), static_cast<std::uint8_t>(value));
}

// Two codings of one kind that hold the same bits, however they are written.
bool SameValue(const std::string& a, const std::string& b) {
  // Long codings must agree in length too, as each pair of digits is a byte. Short codings are
  // compared as numbers, and one that does not read as a number equals nothing.
  if (IsLongCoding(a)) return a.size() == b.size() && LowerAscii(a) == LowerAscii(b);
  const auto x = TryStrToInt(a), y = TryStrToInt(b);
  return x && y && *x == *y;
}

// The step's current and new value in words; the coding it leaves is written into coding.
struct Values {
  std::string from, to;
  bool changed;
};
// Needs a resolved step that was not refused: a parameter step follows resolved.parameter without
// testing it.
Values DoStep(const RecipeStep& step, const Resolved& resolved, std::string& coding) {
  const auto bitWords = [](bool set) { return std::string(set ? "1" : "0"); };
  switch (step.kind) {
    case RecipeStep::Kind::LongBit: {
      const int value = ByteValue(coding, step.byte);
      // Setting bit 5 in a byte 0f gives 0f | 20 = 2f; clearing it again gives 2f & ~20 = 0f. The
      // other seven bits stay as they were.
      SetByte(coding, step.byte, step.value ? value | (1 << step.bit) : value & ~(1 << step.bit));
      const bool was = ((value >> step.bit) & 1) != 0;
      return {bitWords(was), bitWords(step.value), was != step.value};
    }
    case RecipeStep::Kind::Parameter: {
      const LabelParameter& parameter = *resolved.parameter;
      const int value = ByteValue(coding, step.byte);
      SetByte(coding, step.byte, WithParameterValue(parameter, value, resolved.value));
      // Read from the byte fetched before the write, so this is still the old value although the
      // coding already holds the new one.
      const int was = ParameterValue(parameter, value);
      return {ValueInWords(parameter, was), ValueInWords(parameter, resolved.value), was != resolved.value};
    }
    case RecipeStep::Kind::ShortBit:
      break;
  }
  // Worked on as an unsigned number so that bit 31 can be shifted and masked like the others; the
  // cast back makes a value with that bit set negative.
  const auto value = static_cast<std::uint32_t>(TryStrToInt(coding).value_or(0));
  const std::uint32_t mask = 1u << step.bit;
  const std::uint32_t changed = step.value ? value | mask : value & ~mask;
  // The old text is passed along as the pattern for how the new one is written. An unchanged value
  // is not written anew, so its text stays exactly as it was. Clearing bit 4 of 17 gives 17 & ~16
  // = 1.
  if (changed != value) coding = ShortCodingText(static_cast<std::int32_t>(changed), coding);
  return {bitWords((value & mask) != 0), bitWords(step.value), changed != value};
}

StepStatus CheckStep(const Recipe& recipe, const RecipeStep& step, const RecipeLabels& labels, bool isLong,
                     std::string& coding) {
  // The order matters: the kind comes first because counting bytes makes sense for a long coding
  // alone, and the byte's range comes before the labels so that DoStep never gets a byte outside
  // the coding. The halving rounds down, so a single digit left at the end is no byte.
  const Resolved resolved = IsLongStep(step) != isLong ? Refused(Refusal::OtherKind)
                            : isLong && static_cast<std::size_t>(step.byte) >= coding.size() / 2
                                ? Refused(Refusal::ByteBeyondCoding)
                                : Resolve(recipe, step, labels, isLong);
  // Starts out as refused. The heading shows the recipe's text when there is no matching label to
  // quote, and the label file's own spelling otherwise.
  StepStatus status{StepStatus::Outcome::Refused,
                    resolved.refusal,
                    Heading(step, resolved.refusal ? step.text : resolved.labelText),
                    {},
                    {},
                    {}};
  // Returns before DoStep, so a refused step leaves the coding untouched for the steps after it.
  if (resolved.refusal) {
    status.words = status.heading + ": " + std::string(Text(TextKey::SRecipeRefused)) + ", " +
                   RefusalInWords(*resolved.refusal, step);
    return status;
  }
  const Values values = DoStep(step, resolved, coding);
  status.from = values.from;
  status.to = values.to;
  if (!values.changed) {
    status.outcome = StepStatus::Outcome::AlreadySo;
    status.words = status.heading + ": " + FillText(Text(TextKey::SRecipeAlready), {status.to});
  } else {
    status.outcome = StepStatus::Outcome::WillChange;
    status.words = status.heading + ": " + status.from + " -> " + status.to;
  }
  return status;
}

}  // namespace

// The step must be the one that was refused, since several messages quote its text, byte or value
// name, which the refusal itself does not hold.
std::string RefusalInWords(const StepRefusal& refusal, const RecipeStep& step) {
  switch (refusal.kind) {
    case Refusal::OtherKind:
      return std::string(Text(IsLongStep(step) ? TextKey::SRecipeLongStep : TextKey::SRecipeShortStep));
    case Refusal::ByteBeyondCoding:
      return FillText(Text(TextKey::SRecipeByteBeyond), {std::to_string(step.byte)});
    case Refusal::NoLabels:
      return std::string(Text(TextKey::SRecipeNoLabels));
    case Refusal::NoText:
      return std::string(Text(TextKey::SRecipeNoLabelText));
    case Refusal::TextElsewhere:
      if (refusal.byte < 0)
        return FillText(Text(TextKey::SRecipeTextInBit), {step.text, std::to_string(refusal.bit)});
      return FillText(Text(TextKey::SRecipeTextInByte),
                      {step.text, std::to_string(refusal.byte), std::to_string(refusal.bit)});
    case Refusal::TextDiffers:
      return FillText(Text(TextKey::SRecipeTextDiffers), {refusal.labelText, step.text});
    case Refusal::ParameterElsewhere:
      return FillText(Text(TextKey::SRecipeParameterElsewhere), {step.text, std::to_string(refusal.byte)});
    case Refusal::UnknownParameter:
      return FillText(Text(TextKey::SRecipeUnknownParameter), {step.text});
    case Refusal::BitOfRecipeParameter:
      return FillText(Text(TextKey::SRecipeBitOfParameter), {refusal.labelText});
    case Refusal::UnknownValue:
      break;
  }
  return FillText(Text(TextKey::SRecipeUnknownValue), {step.valueName});
}

// Without a coding there is no length to test, so ByteBeyondCoding is never the answer here.
std::optional<StepRefusal> LabelRefusal(const Recipe& recipe, const RecipeStep& step, const RecipeLabels& labels,
                                        bool isLongLabels) {
  return Resolve(recipe, step, labels, isLongLabels).refusal;
}

bool RecipeCheck::AnyRefused() const {
  return std::any_of(steps.begin(), steps.end(),
                     [](const StepStatus& s) { return s.outcome == StepStatus::Outcome::Refused; });
}

std::size_t RecipeCheck::ChangeCount() const {
  return static_cast<std::size_t>(std::count_if(steps.begin(), steps.end(), [](const StepStatus& s) {
    return s.outcome == StepStatus::Outcome::WillChange;
  }));
}

RecipeCheck CheckRecipe(const Recipe& recipe, const std::string& coding, const RecipeLabels& labels) {
  // Called for its exception alone; the report is dropped, which is why empty tables will do.
  ExplainCoding(coding, BitTextTable{}, ShortTextSlots{});  // refuses a coding the window would not explain
  RecipeCheck check{{}, coding};
  const bool isLong = IsLongCoding(coding);
  // All steps share check.coding. On 3d0f, setting bit 5 of byte 1 leaves 3d2f, and a next step
  // setting bit 6 starts from there and leaves 3d6f.
  for (const RecipeStep& step : recipe.steps)
    check.steps.push_back(CheckStep(recipe, step, labels, isLong, check.coding));
  // The steps cannot say how the coding they were saved to is written (its case, a short coding's
  // number of digits): done again on the very coding they were saved from, they give it as it was.
  if (coding == recipe.savedFrom && IsLongCoding(recipe.savedTo) == isLong && SameValue(check.coding, recipe.savedTo))
    check.coding = recipe.savedTo;
  // The coding comes back even if some steps were refused, with the others done; a caller that
  // wants all or nothing has to ask AnyRefused.
  return check;
}

}  // namespace tarvo
