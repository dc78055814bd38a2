#pragma once
// A recipe checked against a coding and the loaded label file: what each step would do, and the coding
// with every step done that the labels allow. A step whose text the label file has not at its place is
// refused and changes nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "explain/label_tables.h"
#include "explain/recipe.h"

namespace tarvo {

// The label file as the window holds it. An empty table of the step's kind (no text, no parameter for a
// long step; no slot for a short one) counts as no label file loaded.
struct RecipeLabels {
  const BitTextTable& bitTexts;
  const ShortTextSlots& shortTexts;
  const LabelParameters& parameters;
};

// Why a step is refused.
struct StepRefusal {
  enum class Kind {
    OtherKind,           // a long step on a short coding, or a short step on a long one
    ByteBeyondCoding,    // the coding has no such (whole) byte
    NoLabels,            // no label file of the coding's kind is loaded
    NoText,              // the label file has no text for the bit
    TextElsewhere,       // another text at the place; the step's text stands at byte/bit
    TextDiffers,         // another text at the place, the step's text nowhere
    ParameterElsewhere,  // no such parameter in the byte; one of that name is in byte
    UnknownParameter,    // no parameter of that name at all
    UnknownValue,        // the parameter has no value of that name
    BitOfRecipeParameter,  // a bit of a parameter that a parameter step of the recipe sets (labelText: its name)
  };
  Kind kind;
  std::string labelText;  // TextElsewhere, TextDiffers: the label file's text at the step's place;
                          // BitOfRecipeParameter: the parameter's name
  int byte = -1;          // TextElsewhere (long), ParameterElsewhere: where the text or parameter is
  int bit = -1;           // TextElsewhere: the bit there
  friend bool operator==(const StepRefusal&, const StepRefusal&) = default;
};

// The reason in the edition's words: "text 'Parking aid' je v bajtu 2 bitu 5" (code page).
std::string RefusalInWords(const StepRefusal& refusal, const RecipeStep& step);

// Why the label file alone refuses the recipe's step (text, parameter, value, or a bit of a parameter
// the recipe sets), taking the step as one of the file's kind; nothing when its labels allow it.
// isLongLabels: the labels are a long coding's.
std::optional<StepRefusal> LabelRefusal(const Recipe& recipe, const RecipeStep& step, const RecipeLabels& labels,
                                        bool isLongLabels);

struct StepStatus {
  enum class Outcome { WillChange, AlreadySo, Refused };
  Outcome outcome;
  std::optional<StepRefusal> refusal;  // Refused only
  std::string heading;  // the place and the label's text: "Byte 1 Bit 5 Parking aid", "Byte 1 Typ svetlometu"
  std::string from, to;  // the current and new value in words: "0", "1", "Halogen"; empty when refused
  // The preview line in the edition's words (code page): "Byte 1 Bit 5 Parking aid: 0 -> 1",
  // "Byte 1 Bit 5 Parking aid: uz je 1", "Byte 1 Bit 5 Parking aid: odmitnuto, text 'Parking aid' je v
  // bajtu 2 bitu 5".
  std::string words;
};

struct RecipeCheck {
  std::vector<StepStatus> steps;  // one per step of the recipe, in its order
  std::string coding;  // the coding with every WillChange step done: a bit changes only its hex digit,
                       // a parameter only its bits; a short coding keeps its number of digits. On the
                       // coding the recipe was saved from, the coding it was saved to, where that is the
                       // value the steps give.
  bool AnyRefused() const;
  std::size_t ChangeCount() const;  // the WillChange steps
};

// Checks the steps in order, each against the coding as the steps before it left it (so a step on a
// place an earlier one changed reads the new value). Throws CodingError when the coding is not one the
// window explains (ExplainCoding); a recipe with faults should not be checked.
RecipeCheck CheckRecipe(const Recipe& recipe, const std::string& coding, const RecipeLabels& labels);

}  // namespace tarvo
