// The window's form model driven by a sequence of user events chosen by the fuzzer, each on a control
// named by its id. After every event the view's invariants are checked, and so is the rule that an event
// changes only what the view before it showed the user as its target: a box the bit of the byte whose
// caption is on screen, a value field the byte it was typed for, a take-over of lines of the changes view
// the places of those lines, to the reference's values. Outside the target nothing changes, not even the
// case of a digit, and inside it a digit whose value stays keeps its character; a short coding keeps its
// number of digits; taking over every line gives the reference itself. A value the user typed is taken
// or refused with a message that keeps it, never dropped; no exception leaves the model.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/reference_check.h"
#include "texts/texts.h"
#include "ui/fake_platform.h"
#include "ui/form_view.h"
#include "ui/main_form.h"

namespace {

using tarvo::FormView;
using tarvo::MainForm;
using namespace tarvo::control_ids;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // A short text over the characters codings are made of, and a few that they should not hold.
  std::string Text() {
    static constexpr char kAlphabet[] = "0123456789ABCDEFabcdef$ -+xz\n";
    std::string text(Byte() % 40, ' ');
    for (char& c : text) c = kAlphabet[Byte() % (sizeof kAlphabet - 1)];
    return text;
  }
  std::string Raw() {
    const std::size_t wanted = Byte() * 4u;
    const std::size_t length = std::min(wanted, size_ - std::min(size_, at_));
    std::string raw(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return raw;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

[[noreturn]] void Violated(const char* what, const std::string& before = {}, const std::string& after = {}) {
  fprintf(stderr, "rule violated: %s ('%s' -> '%s')\n", what, before.c_str(), after.c_str());
  __builtin_trap();
}

// What one event may change of the coding: the edit the user made with it, and a value typed before
// that leaving its field takes into the coding.
struct Edit {
  bool anything = false;            // typing in the coding field
  std::array<int, 2> bytes{};       // bytes of a long coding, counted from 1; 0: none
  std::array<int, 2> bits{-1, -1};  // bits of a short coding; -1: none
  int boxBit = -1;                  // a box: only this bit of bytes[0] may change
  bool takesPendingValue = false;   // with anything: a value pending before must be taken all the same
  // A take-over from this reference (a long coding of the same length): only the bytes of the chosen
  // lines may change, each changed bit to the reference's, a byte's case only to the reference's digits.
  std::optional<std::string> towards;
  std::vector<int> takenBytes;  // counted from 1
  // A take-over of a short coding's bits from this reference: towards it, the coding's digits kept.
  std::optional<std::string> shortTowards;
  // Every line of the view taken over: the coding must be this reference, digit for digit.
  std::optional<std::string> wholeReference;

  bool Byte(std::size_t n) const {
    return n > 0 && (bytes[0] == static_cast<int>(n) || bytes[1] == static_cast<int>(n));
  }
  std::uint32_t BitMask() const {
    std::uint32_t mask = 0;
    for (int bit : bits)
      if (bit >= 0) mask |= 1u << bit;
    return mask;
  }
  Edit With(const Edit& other) const {
    Edit both = *this;
    both.anything |= other.anything;
    if (other.bytes[0]) both.bytes[1] = other.bytes[0];
    if (other.bits[0] >= 0) both.bits[1] = other.bits[0];
    if (other.bytes[0] || other.bits[0] >= 0) both.boxBit = -1;
    return both;
  }
};

// A pair rewritten by an edit of its byte: a digit whose value stays keeps its character, case included,
// and a digit that changes to a letter beside a letter that stays takes that letter's case.
void CheckPairWriting(const std::string& was, const std::string& now, const std::string& before,
                      const std::string& after) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  const auto isLower = [](char c) { return c >= 'a' && c <= 'f'; };
  for (std::size_t i = 0; i < std::min(was.size(), now.size()); ++i) {
    const auto a = tarvo::TryHexToInt(was.substr(i, 1)), b = tarvo::TryHexToInt(now.substr(i, 1));
    if (!a || !b) continue;
    if (*a == *b && was[i] != now[i]) Violated("an edit changed the case of a digit whose value stays", before, after);
    if (now.size() < 2 || was.size() < 2 || *a == *b || !isLetter(now[i])) continue;
    const char other = now[1 - i];
    if (other == was[1 - i] && isLetter(other) && isLower(other) != isLower(now[i]))
      Violated("a changed digit did not take the case of its byte", before, after);
  }
}

// A take-over of a short coding's bits: each changed bit to the reference's, the digits as the coding
// had them (the reference itself once it holds the reference's value).
void CheckShortTakeOver(const std::string& before, const std::string& after, const std::string& reference) {
  const auto a = tarvo::TryStrToInt(before), b = tarvo::TryStrToInt(after), r = tarvo::TryStrToInt(reference);
  if (!a || !b || !r) Violated("a take-over left a short coding that is no number", before, after);
  if (((*a ^ *b) & ~(*a ^ *r)) != 0) Violated("a take-over turned a short bit away from the reference", before, after);
  const std::string expected = *b == *r ? reference : tarvo::ShortCodingText(*b, before);
  if (after != expected) Violated("a short coding's take-over lost its digits", before, after);
}

// A take-over from a reference: the bytes of the chosen lines alone move, and only towards the reference.
void CheckTakeOver(const std::string& before, const std::string& after, const Edit& edit) {
  const std::string& reference = *edit.towards;
  if (after.size() != before.size()) Violated("a take-over of bits changed the length", before, after);
  for (std::size_t n = 1; 2 * n <= before.size(); ++n) {
    const std::string was = before.substr(2 * n - 2, 2), now = after.substr(2 * n - 2, 2);
    if (was == now) continue;
    // The last difference taken over leaves the reference itself, digit for digit: the other bytes may
    // take its case.
    const bool caseOfTheReference = after == reference && tarvo::LowerAscii(was) == tarvo::LowerAscii(now);
    if (std::find(edit.takenBytes.begin(), edit.takenBytes.end(), static_cast<int>(n)) == edit.takenBytes.end() &&
        !caseOfTheReference)
      Violated("a take-over changed a byte of no chosen line", before, after);
    const std::string theirs = reference.substr(2 * n - 2, 2);
    const auto a = tarvo::TryHexToInt(was), b = tarvo::TryHexToInt(now), r = tarvo::TryHexToInt(theirs);
    if (!a || !b || !r) continue;
    if (((*a ^ *b) & ~(*a ^ *r)) != 0) Violated("a take-over turned a bit away from the reference", before, after);
    if (*a == *b && now != theirs) Violated("a take-over changed a byte's case to other digits", before, after);
    // A digit whose value stays keeps its character, unless the whole byte is the reference's again.
    if (*b != *r && !caseOfTheReference) CheckPairWriting(was, now, before, after);
  }
}

// The rule, for a coding before and after one event.
void CheckChange(const std::string& before, const std::string& after, const Edit& edit) {
  if (edit.wholeReference && after != *edit.wholeReference)
    Violated("taking over every line is not the reference", *edit.wholeReference, after);
  if (edit.shortTowards) return CheckShortTakeOver(before, after, *edit.shortTowards);
  if (edit.towards) return CheckTakeOver(before, after, edit);
  if (edit.anything || before == after) return;
  if (before.empty() && after == MainForm::kExampleCoding) return;  // leaving an empty coding field
  if (tarvo::IsLongCoding(before)) {
    const std::size_t wholeBytes = before.size() / 2;
    const bool beyondEnd = std::max(edit.bytes[0], edit.bytes[1]) > static_cast<int>(wholeBytes);
    // A value for a byte beyond the end is appended after the last whole byte (replacing a lone digit).
    const bool appended = beyondEnd && after.size() == 2 * wholeBytes + 2;
    if (!appended && after.size() != before.size()) Violated("the length changed", before, after);
    for (std::size_t n = 1; n <= (appended ? wholeBytes : (before.size() + 1) / 2); ++n) {
      const std::string was = before.substr(2 * n - 2, 2), now = after.substr(2 * n - 2, 2);
      if (!edit.Byte(n) && was != now)
        Violated("a byte the user did not edit changed (or its case)", before, after);
      if (edit.boxBit >= 0 && edit.Byte(n) && was != now) {
        const auto a = tarvo::TryHexToInt(was), b = tarvo::TryHexToInt(now);
        if (!a || !b || (*a ^ *b) != (1 << edit.boxBit))
          Violated("a box changed more than its bit", before, after);
      }
      if (edit.Byte(n) && was != now) CheckPairWriting(was, now, before, after);
    }
    return;
  }
  // A short coding: only an edited bit may change; without an edit the text stays as it is.
  const auto old = tarvo::TryStrToInt(before);
  const auto now = tarvo::TryStrToInt(after);
  if (!old || !now || edit.BitMask() == 0)
    Violated("a short coding changed without an edit of its bits", before, after);
  if ((static_cast<std::uint32_t>(*old ^ *now) & ~edit.BitMask()) != 0)
    Violated("a bit the user did not edit changed", before, after);
  if (after != tarvo::ShortCodingText(*now, before)) Violated("a short coding lost its form", before, after);
}

std::string ByteField(int i) {
  return Numbered(kByteField, i);
}

const tarvo::ControlView& Shown(const FormView& view, std::string_view id) {
  const tarvo::ControlView* control = view.Find(id);
  if (!control) Violated("the view has no control", std::string(id));
  return *control;
}

std::string CodingOf(const FormView& view) {
  return Shown(view, kCodingField).text;
}

std::string FocusOf(const FormView& view) {
  for (const tarvo::ControlView& control : view.controls)
    if (control.focused) return control.id;
  return "-";
}

// The short layout moves the hand-over button up beside the read-labels button.
bool ShortLayout(const FormView& view) {
  return Shown(view, kHandOverButton).place.top == Shown(view, kReadLabelsButton).place.top;
}

// The byte field's number, or -1 for any other control.
int ByteFieldIndex(const std::string& id) {
  for (int i = 0; i < MainForm::kByteFields; ++i)
    if (id == ByteField(i)) return i;
  return -1;
}

// What a typed text stands for in the field it was typed into; nothing when the field must refuse it.
std::optional<std::int32_t> TypedValue(const FormView& view, const std::string& field,
                                       const std::string& text) {
  if (field == kDecimalField) return tarvo::TryStrToInt(text);
  if (field == kBinaryField) {
    if (text.empty() || text.find_first_not_of("01") != std::string::npos) return std::nullopt;
    return tarvo::BinaryToValue(text);
  }
  if (ShortLayout(view)) {
    if (text != "0" && text != "1") return std::nullopt;
    return text == "1";
  }
  return tarvo::TryHexToInt(text);
}

// The coding as the overview ticks its bits: what the model holds must be what the coding field shows.
void CheckOverviewShowsTheCoding(const FormView& view) {
  const std::string coding = CodingOf(view);
  const bool isLong = tarvo::IsLongCoding(coding);
  const auto shortValue = isLong ? std::nullopt : tarvo::TryStrToInt(coding);
  for (const tarvo::OverviewLine& line : view.overview.targets) {
    if (line.value) continue;  // a parameter's value line: ticked for the value, not a bit
    std::optional<std::int32_t> value = shortValue;
    if (isLong) value = tarvo::TryHexToInt(coding.substr(2 * static_cast<std::size_t>(line.byte), 2));
    if (value && (((*value >> line.bit) & 1) != 0) != line.set)
      Violated("the overview shows a coding other than the coding field's", coding, line.text);
  }
}

int ShownByte(const FormView& view);

// Boxes that take a click show the bits of the byte in the caption, and that byte is in the coding;
// where no byte is shown, neither the boxes nor the value fields take anything.
void CheckBoxesShowTheCaptionsByte(const FormView& view) {
  if (ShortLayout(view)) return;
  const std::string coding = CodingOf(view);
  const int byte = ShownByte(view);
  const auto value = byte > 0 && static_cast<std::size_t>(2 * byte) <= coding.size()
                         ? tarvo::TryHexToInt(coding.substr(2 * static_cast<std::size_t>(byte) - 2, 2))
                         : std::nullopt;
  for (int k = 0; k < 8; ++k) {
    const tarvo::ControlView& box = Shown(view, Numbered(kBitBox, k));
    if (!box.enabled) continue;
    if (!value) Violated("a box takes a click while no byte of the coding is shown", coding, std::to_string(byte));
    if (box.checked != (((*value >> k) & 1) != 0))
      Violated("a box that takes a click shows a bit its byte does not hold", coding, std::to_string(byte));
  }
  if (!value && (Shown(view, kDecimalField).enabled || Shown(view, kBinaryField).enabled))
    Violated("a value field takes typing while no byte is shown", coding);
}

// The changes view's list, its chosen lines and its buttons agree.
void CheckChangesView(const tarvo::ChangesView& changes) {
  if (!changes.references || changes.references->empty()) Violated("the reference list is empty");
  if (changes.reference && *changes.reference >= changes.references->size())
    Violated("the chosen reference is beyond the list");
  if (changes.againstOriginal != (changes.reference == 0u)) Violated("against the original, but not its item");
  if (!std::is_sorted(changes.chosen.begin(), changes.chosen.end()) ||
      (!changes.chosen.empty() && changes.chosen.back() >= changes.lines.size()))
    Violated("the chosen lines are not lines of the view");
  if (changes.current && *changes.current >= changes.lines.size()) Violated("the current line is beyond the lines");
  if (changes.canTake != !changes.chosen.empty()) Violated("the take-over button does not follow the chosen lines");
  if (!changes.referenceProblem.empty() && (changes.canTakeAll || changes.lines.size() != 1))
    Violated("a refused reference has lines to take over", changes.referenceText);
}

void CheckInvariants(const FormView& view) {
  CheckChangesView(view.changes);
  CheckOverviewShowsTheCoding(view);
  CheckBoxesShowTheCaptionsByte(view);
  // The long layout shows the coding's byte count (nothing before the first coding).
  const std::string coding = CodingOf(view), count = Shown(view, kByteCount).text;
  if (!ShortLayout(view) && !(coding.empty() && count.empty()) &&
      count !=
          " " + std::to_string(coding.size() / 2) + std::string(tarvo::Text(tarvo::TextKey::SByteTooLong)))
    Violated("the byte count shown does not belong to the coding", coding, count);
  if (view.selectedByte < 1) Violated("the selection fell below the first byte");
  int yellow = 0;
  for (int i = 0; i < MainForm::kByteFields; ++i)
    yellow += Shown(view, ByteField(i)).color == tarvo::colors::kYellow;
  if (yellow > 1) Violated("more than one byte field is yellow");
  const bool activeOpen = view.activeWindow == tarvo::FormWindow::Main ||
                          (view.activeWindow == tarvo::FormWindow::Changes && view.changes.open) ||
                          (view.activeWindow == tarvo::FormWindow::Overview && view.overview.open) ||
                          (view.activeWindow == tarvo::FormWindow::Recipe && view.recipe.open);
  if (!activeOpen) Violated("the window with the keyboard is not open");
}

// The byte whose caption the window shows (" Byte 3"), counted from 1.
int ShownByte(const FormView& view) {
  const std::string& caption = Shown(view, kByteCaption).text;
  return caption.starts_with(" Byte ") ? std::atoi(caption.c_str() + 6) + 1 : 0;
}

// Entries for bytes 0 to 2, then parameter blocks with bytes, bits and values from the input: most are
// sound, some overlap, reach beyond their bits or name a value twice.
std::string LabelFileWithParameters(Input& input) {
  std::string file;
  for (int byte = 0; byte < 3; ++byte)
    for (int k = 0; k < 8; ++k)
      file += "Byte 0" + std::to_string(byte) + " Bit " + std::to_string(k) + " t\n";
  file += "\n";
  for (int blocks = input.Byte() % 4; blocks > 0; --blocks) {
    const int low = input.Byte() % 8, high = std::min(7, low + input.Byte() % 4);
    file += "Byte 0" + std::to_string(input.Byte() % 3) + " Bits " + std::to_string(low) + "-" +
            std::to_string(high) + " p\n";
    for (int values = input.Byte() % 5; values > 0; --values)
      file += "=" + std::to_string(input.Byte() % 9) + " v" + std::to_string(values) + "\n";
  }
  return file;
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    // In memory where there is such a folder: the hand-over and label files are written at every turn.
    std::error_code ec;
    const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    auto path = base / ("tarvo-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "Labels");
    return path;
  }();
  return folder;
}

// The recipes the user may open, each step with its place: bit steps whose texts the fuzzer's label
// files have ("t"), one that no label file has ("x"), steps in bytes without texts, short steps, a
// parameter's step, and one recipe with a fault.
struct RecipeStepPlace {
  int byte;  // counted from 0; -1: a short coding's bit
  int bit;   // -1: the whole byte (a parameter)
};
struct SampleRecipe {
  const char* name;
  const char* text;
  std::vector<RecipeStepPlace> steps;  // in the order of the file
};
const std::vector<SampleRecipe>& SampleRecipes() {
  static const std::vector<SampleRecipe> recipes{
      {"a.tvr", ";A;note\nByte 01 Bit 5 = 1 t\nByte 00 Bit 0 = 0 T\nByte 02 Bit 7 = 1 x\n", {{1, 5}, {0, 0}, {2, 7}}},
      {"b.tvr", "Byte 03 Bit 1 = 1 t\nByte 05 Bit 0 = 1 t\nByte 40 Bit 2 = 1 t\n", {{3, 1}, {5, 0}, {40, 2}}},
      {"c.tvr", "Bit 0 = 1 t\nBit 4 = 0 x\nBit 21 = 1 t\n", {{-1, 0}, {-1, 4}, {-1, 21}}},
      {"d.tvr", "Byte 00 p = v1\nByte 01 Bit 1 = 0 t\n", {{0, -1}, {1, 1}}},
      {"e.tvr", "Byte 01 Bit 5 = 1 t\nnonsense\n", {}},
  };
  return recipes;
}

std::filesystem::path RecipeFile(std::size_t index) {
  const auto folder = Folder() / "Recepty";
  static const bool written = [&] {
    std::filesystem::create_directories(folder);
    for (const SampleRecipe& recipe : SampleRecipes())
      std::ofstream(folder / recipe.name, std::ios::binary) << recipe.text;
    return true;
  }();
  (void)written;
  return folder / SampleRecipes()[index].name;
}

// Whether the step at this place may change bit k of byte n (n counted from 0; -1: a short coding).
bool StepAllows(const RecipeStepPlace& step, int byte, int bit) {
  return step.byte == byte && (step.bit < 0 || step.bit == bit);
}

unsigned long long eventsRun = 0;
const bool kTrace = getenv("TARVO_FUZZ_TRACE") != nullptr;

class Session {
 public:
  Session(MainForm& form, tarvo::testing::FakePlatform& platform)
      : form_(form), platform_(platform), view_(form.View()) {}

  // What the window shows now: the view after the last event.
  const FormView& View() const { return view_; }

  // Runs one user event that may change what edit names, besides a value typed before and still pending.
  template <class Event>
  void Run(const Edit& edit, Event&& event) {
    ++eventsRun;
    const std::string typedText = pendingField_.empty() ? std::string() : Shown(view_, pendingField_).text;
    try {
      event();
    } catch (const std::exception& error) {
      Violated("an exception left the model", error.what());
    }
    before_ = std::move(view_);
    view_ = form_.View();
    CheckInvariants(view_);
    CheckChange(CodingOf(before_), CodingOf(view_), edit.With(pending_));
    if (!pendingField_.empty() && (!edit.anything || edit.takesPendingValue))
      CheckTypedValueKept(view_, typedText, edit);
    if (!pendingField_.empty() && !StillTyped(view_)) {
      pendingField_.clear();
      pending_ = {};
    }
    errorShown_ = !platform_.errors.empty();
    platform_.errors.clear();
  }

  // A value typed before the event is still in its field, or was refused with a message that keeps it
  // there, or was taken into the byte or bit it was typed for.
  // (When the event itself edits that byte or bit after taking the value, the value is not looked for.)
  void CheckTypedValueKept(const FormView& view, const std::string& typed, const Edit& edit) {
    if (typed.empty() || StillTyped(view)) return;  // an emptied field holds no value
    // Refused, it stays in its field; a message of the event's own (a byte it then shows that is no
    // number) does not refuse it, and the value must then have been taken.
    if (!platform_.errors.empty() && Shown(view, pendingField_).text == typed) return;
    const auto value = TypedValue(view, pendingField_, typed);
    if (!value)
      Violated("a value the field cannot take vanished without a word", typed,
               Shown(view, pendingField_).text);
    if (edit.Byte(static_cast<std::size_t>(pending_.bytes[0])) || (edit.BitMask() & pending_.BitMask()) != 0)
      return;
    const std::string coding = CodingOf(view);
    if (pending_.bits[0] >= 0) {
      if (PendingPlaceHolds(coding) != *value) Violated("a typed bit was not taken", typed);
      return;
    }
    const auto now = PendingPlaceHolds(coding);
    // A byte beyond the end is appended after the last whole byte: its place is not its number.
    if (now && *now != *value && static_cast<std::size_t>(2 * pending_.bytes[0]) <= coding.size() - 2)
      Violated("a typed value was not taken into its byte", typed, coding);
  }

  // Applying the recipe the preview shows: a refused step never changes its bit; only the bits of the
  // steps that will change, and the byte or bit of a value pending before, change at all. A recipe
  // with a fault changes nothing.
  template <class Event>
  void RunApply(const std::vector<RecipeStepPlace>& steps, Event&& event) {
    const FormView before = view_;
    const Edit pending = pending_;
    Run({.anything = true}, std::forward<Event>(event));
    const std::string was = CodingOf(before), now = CodingOf(view_);
    if (was == now) return;
    const tarvo::RecipeView& preview = before.recipe;
    const bool stepsShown = preview.open && preview.lines.size() == steps.size();
    auto allowed = [&](int byte, int bit) {
      if (byte >= 0 ? pending.Byte(static_cast<std::size_t>(byte) + 1) : (pending.BitMask() >> bit) & 1) return true;
      for (std::size_t i = 0; stepsShown && i < steps.size(); ++i)
        if (!preview.lines[i].marked && StepAllows(steps[i], byte, bit)) return true;
      return false;
    };
    if (!tarvo::IsLongCoding(was)) {
      const auto a = tarvo::TryStrToInt(was), b = tarvo::TryStrToInt(now);
      if (!a || !b) Violated("applying a recipe left a short coding that is no number", was, now);
      for (int bit = 0; bit < 32; ++bit)
        if (((*a ^ *b) >> bit & 1) && !allowed(-1, bit)) Violated("applying changed a bit no step may change", was, now);
      return;
    }
    // A value typed into a byte field beyond the coding, taken first, adds its byte at the coding's end.
    const bool pendingAddsByte = pending.bytes[0] > static_cast<int>(was.size() / 2);
    if (was.size() != now.size() && !pendingAddsByte)
      Violated("applying a recipe changed the coding's length", was, now);
    for (std::size_t n = 0; n < std::min(was.size(), now.size()) / 2; ++n) {
      const std::string a = was.substr(2 * n, 2), b = now.substr(2 * n, 2);
      if (a == b) continue;
      const auto x = tarvo::TryHexToInt(a), y = tarvo::TryHexToInt(b);
      const int byte = static_cast<int>(n);
      bool anyAllowed = false;
      for (int bit = 0; bit < 8; ++bit) anyAllowed |= allowed(byte, bit);
      if (!x || !y || !anyAllowed) Violated("applying changed a byte no step may change (or its case)", was, now);
      for (int bit = 0; bit < 8; ++bit)
        if (((*x ^ *y) >> bit & 1) && !allowed(byte, bit)) Violated("applying changed a bit no step may change", was, now);
    }
  }

  // A take-over (a revert) of a listed line takes that line's difference away, or says why it cannot (a
  // refused value, or a value taken first that took the difference away). Two parameters of one name in
  // one byte make lines of the same words: one of them goes.
  void CheckRevertActed(const tarvo::ChangesView& before, std::size_t chosen) const {
    if (errorShown_ || Shown(view_, kStatusBar).text == tarvo::Text(tarvo::TextKey::SChangeAlreadyGone)) return;
    const std::string& text = before.lines[chosen].text;
    const auto count = [&](const tarvo::ChangesView& changes) {
      return std::count_if(changes.lines.begin(), changes.lines.end(),
                           [&](const tarvo::ListLineView& line) { return line.text == text; });
    };
    if (count(view_.changes) >= count(before)) Violated("a take-over left the chosen line without a word", text);
  }

  // What taking over these lines of the view may change: with no value pending and a long reference of
  // the coding's length, the bytes the lines name; a short coding's bits towards the reference; otherwise
  // anything the reference holds. With no value pending, every line taken gives the reference itself.
  Edit TakeOverOf(const tarvo::ChangesView& changes, const std::vector<std::size_t>& lines) const {
    const std::string coding = CodingOf(view_);
    // The original is compared as it is written (a lone last digit too); another reference as checked.
    const auto reference = changes.againstOriginal ? std::optional(changes.referenceText)
                                                   : tarvo::CheckReference(coding, changes.referenceText).coding;
    if (!reference) return {};  // refused: nothing to take over
    std::vector<std::size_t> taken;
    for (const std::size_t line : lines)
      if (line < changes.lines.size() && std::find(taken.begin(), taken.end(), line) == taken.end()) taken.push_back(line);
    const bool every = changes.canTakeAll && taken.size() == changes.lines.size();
    if (!pendingField_.empty()) return {.anything = true};
    const std::optional<std::string> whole = every ? reference : std::nullopt;
    if (!tarvo::IsLongCoding(coding)) {
      // A coding or an original that is no number: nothing to compare.
      if (!tarvo::TryStrToInt(coding) || !tarvo::TryStrToInt(*reference)) return {.anything = true};
      return {.shortTowards = *reference, .wholeReference = whole};
    }
    if (reference->size() != coding.size()) return {.anything = true, .wholeReference = whole};
    Edit edit{.towards = *reference, .wholeReference = whole};
    for (const std::size_t line : lines) {
      if (line >= changes.lines.size()) continue;
      const std::string& text = changes.lines[line].text;
      if (text.size() > 5 && (text.starts_with("Byte ") || text.starts_with("byte ")))
        edit.takenBytes.push_back(std::atoi(text.c_str() + 5) + 1);
    }
    return edit;
  }

  // Taking over the whole reference gives it digit for digit, unless a value typed before was refused;
  // a No to another length leaves the coding as it was (but for a value typed before, taken first).
  void CheckTakeAllActed(const tarvo::ChangesView& before, std::size_t questionsBefore, bool valuePending) const {
    const auto reference = tarvo::CheckReference(CodingOf(before_), before.referenceText).coding;
    const std::string coding = CodingOf(view_);
    if (before.againstOriginal || !reference || errorShown_) return;
    if (platform_.questions.size() > questionsBefore) {
      if (!valuePending && coding != CodingOf(before_)) Violated("a No to taking over all changed the coding");
      return;
    }
    if (coding != *reference) Violated("taking over all is not the reference", *reference, coding);
  }
  bool ValuePending() const { return !pendingField_.empty(); }

  // True when a value is pending that differs from what its byte or bit holds: taking it is an edit.
  bool PendingValueIsNew() const {
    if (pendingField_.empty() || !StillTyped(view_)) return false;
    const auto value = TypedValue(view_, pendingField_, pendingText_);
    return value && PendingPlaceHolds(CodingOf(view_)) != value;
  }

  // What the byte or short bit that the pending value was typed for holds in the coding; nothing beyond
  // the end.
  std::optional<int> PendingPlaceHolds(const std::string& coding) const {
    if (pending_.bits[0] >= 0) {
      const auto value = tarvo::TryStrToInt(coding);
      return value ? std::optional<int>((*value >> pending_.bits[0]) & 1) : std::nullopt;
    }
    const int byte = pending_.bytes[0];
    if (byte < 1 || static_cast<std::size_t>(2 * byte) > coding.size()) return std::nullopt;
    return tarvo::TryHexToInt(coding.substr(2 * static_cast<std::size_t>(byte) - 2, 2));
  }

  // A typed value is pending while its field holds the focus and the user's text, and is yellow: the
  // field typed into is, until leaving it takes the value (it turns lime) or refuses it (it stays).
  bool StillTyped(const FormView& view) const {
    const tarvo::ControlView& field = Shown(view, pendingField_);
    return FocusOf(view) == pendingField_ && field.text == pendingText_ &&
           field.color == tarvo::colors::kYellow;
  }

  // The user types into a value field again: the new text replaces what was typed there.
  void Retyping(const std::string& field) {
    if (pendingField_ == field) pendingField_.clear();
  }

  // The user typed text into a value field (the last event): what leaving it may change.
  void Typed(const std::string& field, const std::string& text) {
    const FormView& before = before_;
    const tarvo::ControlView& shown = Shown(before, field);
    if (!shown.visible || !shown.enabled) return;  // the typing went nowhere
    pendingField_ = field;
    pendingText_ = std::string(tarvo::FirstLine(text));
    pending_ = {};
    if (const int i = ByteFieldIndex(field); i < 0) {
      pending_.bytes[0] = ShownByte(before);  // the decimal or binary field: the byte on screen
    } else if (!ShortLayout(before)) {
      pending_.bytes[0] = i + 1;
    } else if (i < MainForm::kShortBitFields) {
      pending_.bits[0] = MainForm::kShortBitFields - 1 - i;
    }
  }

 private:
  MainForm& form_;
  tarvo::testing::FakePlatform& platform_;
  std::string pendingField_;  // empty: no value pending
  std::string pendingText_;   // what the user typed there
  Edit pending_;
  FormView view_, before_;  // the views after and before the last event
  bool errorShown_ = false;  // the last event showed an error box
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvo::testing::FakePlatform platform;
  MainForm form(platform, Folder());
  Input input(data, size);
  // Long and short codings, one in lower case, one with leading zeros, one in both cases ending in a lone
  // digit, one that needs all its digits, one over 25 bytes (the seeds' first bytes choose among them).
  static const std::string kStarts[] = {
      "",
      "3D0F0340078002",
      "3d0f0340078002",
      "04117",
      "19",
      "3d0F034007800a2",
      "524288",
      "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20212223"};
  form.Start({kStarts[input.Byte() % std::size(kStarts)]});
  form.WindowActivated();
  Session session(form, platform);
  const Edit none;
  auto typeInto = [&](const std::string& field) {
    bool pressed = false;
    if (Shown(session.View(), field).visible) session.Run(none, [&] { pressed = form.UserPresses(field); });
    if (!pressed) return;
    std::string text = input.Text();
    session.Retyping(field);
    session.Run(none, [&] { form.UserTypes(field, text); });
    session.Typed(field, text);
  };

  // The changes saved as a recipe, all taken back, and the recipe applied: where every change became a
  // step, the coding comes back as it was saved, digit for digit.
  auto saveAndReplay = [&] {
    if (!session.View().changes.canSaveRecipe || session.ValuePending()) return;
    const std::string saved = CodingOf(session.View());
    const auto file = Folder() / "Recepty" / "saved.tvr";
    std::filesystem::remove(file);
    platform.dialogAnswers.push_back(file);
    session.Run(none, [&] { form.UserSavesChangesAsRecipe(); });
    platform.dialogAnswers.clear();
    // A comment after the title and the line of the codings names a change that no step does.
    std::ifstream written(file, std::ios::binary);
    std::size_t comments = 0;
    std::string line;
    for (std::getline(written, line); std::getline(written, line);)
      comments += line.starts_with(";") && !line.starts_with(";=");
    if (!written.eof()) return;  // not saved
    session.Run({.anything = true}, [&] { form.UserTakesOverAllChanges(); });
    platform.dialogAnswers.push_back(file);
    session.Run(none, [&] { form.UserKeyDown(tarvo::Key::R, {.ctrl = true}); });
    platform.dialogAnswers.clear();
    const bool everyStepDone = session.View().recipe.open && session.View().recipe.canApply &&
                               std::none_of(session.View().recipe.lines.begin(), session.View().recipe.lines.end(),
                                            [](const tarvo::ListLineView& line) { return line.marked; });
    platform.answers.push_back(true);
    session.Run({.anything = true}, [&] { form.UserAppliesRecipe(); });
    platform.answers.clear();
    if (session.View().recipe.open)
      session.Run(none, [&] { form.UserKeyInToolWindow(tarvo::FormWindow::Recipe, tarvo::Key::Escape, {}); });
    if (comments == 0 && everyStepDone && CodingOf(session.View()) != saved)
      Violated("a recipe saved and applied again is not the coding it was saved from", saved,
               CodingOf(session.View()));
  };

  std::size_t openedRecipe = 0;  // the recipe the preview shows, while it is open
  for (int events = 0; !input.Empty() && events < 256; ++events) {
    const int event = input.Byte() % 28;
    const FormView& view = session.View();  // what the user sees before the event
    if (kTrace)
      fprintf(stderr, "event %d: coding '%s' selected %d focus %s\n", event, CodingOf(view).c_str(),
              view.selectedByte, FocusOf(view).c_str());
    switch (event) {
      case 0:
        session.Run(none, [&] { form.UserPresses(kCodingField); });
        break;
      case 1:
        if (FocusOf(view) == kCodingField) {
          std::string text = input.Text();
          session.Run({.anything = true}, [&] { form.UserTypes(kCodingField, text); });
        }
        break;
      case 2: {
        const std::string field = ByteField(input.Byte() % MainForm::kByteFields);
        session.Run(none, [&] { form.UserPresses(field); });
        break;
      }
      case 3: {
        const bool forward = input.Byte() % 2 == 0;
        session.Run(none, [&] { form.UserTabs(forward); });
        break;
      }
      case 4: {
        const int k = input.Byte() % 8;
        const std::string box = Numbered(kBitBox, k);
        if (!Shown(view, box).visible) break;
        bool pressed = false;
        session.Run(none, [&] { pressed = form.UserPresses(box); });
        // The target is the byte whose caption and boxes are on screen: with none, nothing may change.
        const FormView& shown = session.View();
        const Edit edit = Shown(shown, box).enabled && ShownByte(shown) > 0
                              ? Edit{.bytes = {ShownByte(shown), 0}, .boxBit = k}
                              : none;
        if (pressed) session.Run(edit, [&] { form.UserActivates(box); });
        break;
      }
      case 5:
        typeInto(std::string(kDecimalField));
        break;
      case 6:
        typeInto(std::string(kBinaryField));
        break;
      case 7:
        typeInto(ByteField(input.Byte() % MainForm::kByteFields));
        break;
      case 8: {
        const std::string_view target = Shown(view, kDecimalField).visible ? kDecimalField : kCodingField;
        session.Run(none, [&] { form.UserPresses(target); });
        break;
      }
      case 9:
        session.Run(none, [&] { form.UserKeyDown(tarvo::Key::PageUp, {}); });
        break;
      case 10:
        session.Run(none, [&] { form.UserKeyDown(tarvo::Key::PageDown, {}); });
        break;
      case 11: {
        const auto file = Folder() / "Labels" / (ShortLayout(view) ? "f.sxp" : "f.xpl");
        std::ofstream(file, std::ios::binary) << input.Raw();
        platform.dialogAnswers.push_back(file);
        session.Run(none, [&] { form.UserActivates(kReadLabelsButton); });
        break;
      }
      case 12: {
        const bool bare = input.Byte() % 2;
        session.Run(none, [&] { form.UserMovesMouse(bare ? std::string() : ByteField(0)); });
        break;
      }
      case 13: {
        static constexpr tarvo::Key kKeys[] = {tarvo::Key::Left, tarvo::Key::Up,    tarvo::Key::Right,
                                               tarvo::Key::Down, tarvo::Key::Enter, tarvo::Key::F1};
        const tarvo::Key key = kKeys[input.Byte() % std::size(kKeys)];
        session.Run(none, [&] { form.UserKeyDown(key, {}); });
        break;
      }
      case 14:
        session.Run(none, [&] { form.UserPresses(kHandOverButton); });
        break;
      case 15:
        session.Run(none, [&] { form.UserActivates(kHandOverButton); });
        break;
      case 16: {  // undo and redo: they put back a whole coding, as typing in the coding field does
        const std::uint8_t how = input.Byte();
        const bool redo = how % 2, fromChangesView = view.changes.open && how % 4 >= 2;  // as in the main window
        const tarvo::Key key = redo ? tarvo::Key::Y : tarvo::Key::Z;
        // A redo takes a new value first, and that value is the newest edit: no step ahead overwrites it.
        session.Run({.anything = true, .takesPendingValue = redo && session.PendingValueIsNew()}, [&] {
          if (fromChangesView)
            form.UserKeyInToolWindow(tarvo::FormWindow::Changes, key, {.ctrl = true});
          else
            form.UserKeyDown(key, {.ctrl = true});
        });
        break;
      }
      case 17: {  // the changes view: take over (revert) one line, the chosen ones, or all
        const std::size_t line = input.Byte() % 5;
        const tarvo::ChangesView changes = view.changes;
        if (line == 4) {
          const std::size_t questions = platform.questions.size();
          const bool valuePending = session.ValuePending();
          session.Run({.anything = true}, [&] { form.UserTakesOverAllChanges(); });
          session.CheckTakeAllActed(changes, questions, valuePending);
        } else if (line == 3) {
          session.Run(session.TakeOverOf(changes, changes.chosen), [&] { form.UserTakesOverChosenChanges(); });
        } else {
          session.Run(session.TakeOverOf(changes, {line}), [&] { form.UserTakesOverChange(line); });
          if (changes.canTakeAll && line < changes.lines.size()) session.CheckRevertActed(changes, line);
        }
        break;
      }
      case 18: {  // a value chosen in a parameter's list: only the byte the window shows may change
        const std::string list = Numbered(kParameterList, input.Byte() % 8);
        const int item = input.Byte() % 5 - 1;
        bool pressed = false;
        if (Shown(view, list).visible) session.Run(none, [&] { pressed = form.UserPresses(list); });
        if (pressed)
          session.Run({.bytes = {ShownByte(session.View()), 0}},
                      [&] { form.UserChoosesListItem(list, item); });
        break;
      }
      case 19: {  // a label file with parameters, faulty ones among them
        const auto file = Folder() / "Labels" / "p.xpl";
        std::ofstream(file, std::ios::binary) << LabelFileWithParameters(input);
        platform.dialogAnswers.push_back(file);
        session.Run(none, [&] { form.UserActivates(kReadLabelsButton); });
        break;
      }
      case 20: {  // a line of the overview toggled: its bit, or its parameter's value
        const auto& lines = view.overview.targets;
        if (lines.empty()) break;
        const std::size_t row = input.Byte() % lines.size();
        const auto& line = lines[row];
        const Edit edit = line.byte >= 0 ? Edit{.bytes = {line.byte + 1, 0}} : Edit{.bits = {line.bit, -1}};
        session.Run(edit, [&] { form.UserTogglesOverviewLine(row); });
        break;
      }
      case 21: {  // the keys of the changes list and of the tool windows: Enter takes over the chosen lines only
        static constexpr tarvo::Key kKeys[] = {tarvo::Key::Up,     tarvo::Key::Down, tarvo::Key::Enter, tarvo::Key::Space,
                                               tarvo::Key::A,      tarvo::Key::D,    tarvo::Key::Escape, tarvo::Key::F6};
        const tarvo::Key key = kKeys[input.Byte() % std::size(kKeys)];
        const tarvo::Modifiers modifiers{.ctrl = key == tarvo::Key::A || key == tarvo::Key::D};
        const tarvo::ChangesView changes = view.changes;
        const bool takes = key == tarvo::Key::Enter && !changes.chosen.empty();
        session.Run(takes ? session.TakeOverOf(changes, changes.chosen) : none, [&] {
          if (!form.UserKeyInChangesList(key, modifiers))
            form.UserKeyInToolWindow(tarvo::FormWindow::Changes, key, modifiers);
        });
        if (takes && changes.chosen.size() == 1) session.CheckRevertActed(changes, changes.chosen.front());
        break;
      }
      case 25: {  // a reference from the list: the original, a hand-over, a problem line (nothing)
        const std::size_t item = input.Byte() % (view.changes.references->size() + 1);
        session.Run(none, [&] { form.UserChoosesReference(item); });
        break;
      }
      case 26: {  // a reference typed (the coding with a digit changed) or pasted (any text)
        std::string text = CodingOf(view);
        if (!text.empty()) text[input.Byte() % text.size()] = "0123456789ABCDEFabcdef"[input.Byte() % 22];
        if (input.Byte() % 2) {
          session.Run(none, [&] { form.UserTypesReference(text); });
        } else {
          platform.clipboard = input.Byte() % 2 ? text : input.Text();
          session.Run(none, [&] { form.UserPastesReference(); });
        }
        break;
      }
      case 27: {  // lines chosen with the mouse, Ctrl and Shift
        std::vector<std::size_t> lines(input.Byte() % 4);
        for (std::size_t& line : lines) line = input.Byte() % 5;
        const std::optional<std::size_t> current =
            input.Byte() % 2 ? std::optional<std::size_t>(input.Byte() % 5) : std::nullopt;
        session.Run(none, [&] { form.UserChoosesChanges(lines, current); });
        break;
      }
      case 22: {  // a recipe opened by the button or Ctrl+R: the coding stays as it is
        const std::size_t index = input.Byte() % (SampleRecipes().size() + 1);
        if (index == SampleRecipes().size()) {
          saveAndReplay();
          break;
        }
        const bool byKey = input.Byte() % 2;
        platform.dialogAnswers.push_back(RecipeFile(index));
        session.Run(none, [&] {
          if (byKey)
            form.UserKeyDown(tarvo::Key::R, {.ctrl = true});
          else
            form.UserActivates(kRecipeButton);
        });
        platform.dialogAnswers.clear();
        if (session.View().recipe.open) openedRecipe = index;
        break;
      }
      case 23: {  // applying, by the button or Enter, the question answered either way
        const bool byKey = input.Byte() % 2;
        platform.answers.push_back(input.Byte() % 2);
        const auto& steps = SampleRecipes()[openedRecipe].steps;
        session.RunApply(view.recipe.open ? steps : std::vector<RecipeStepPlace>{}, [&] {
          if (byKey)
            form.UserKeyInToolWindow(tarvo::FormWindow::Recipe, tarvo::Key::Enter, {});
          else
            form.UserAppliesRecipe();
        });
        platform.answers.clear();
        break;
      }
      case 24: {  // the preview closed by Escape or its close box
        const bool byKey = input.Byte() % 2;
        session.Run(none, [&] {
          if (byKey)
            form.UserKeyInToolWindow(tarvo::FormWindow::Recipe, tarvo::Key::Escape, {});
          else
            form.UserClosesRecipe({{10, 10, 300, 200}});
        });
        if (session.View().recipe.open) Violated("the preview stayed open when closed");
        break;
      }
    }
  }
  return 0;
}

// How many events a run drove, for the closing figures; the program folder goes.
__attribute__((destructor)) static void Finish() {
  if (eventsRun == 0) return;
  fprintf(stderr, "form events run: %llu\n", eventsRun);
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}
