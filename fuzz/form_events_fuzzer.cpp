// The window's form model driven by a sequence of user events chosen by the fuzzer, with the model's
// invariants checked after every event.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "coding/text_rules.h"
#include "ui/fake_platform.h"
#include "ui/main_form.h"

namespace {

using tarvo::MainForm;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // A short text over the characters codings are made of, and a few that they should not hold.
  std::string Text() {
    static constexpr char kAlphabet[] = "0123456789ABCDEFabcdef$ -+xz";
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

[[noreturn]] void Violated(const char* what) {
  fprintf(stderr, "invariant violated: %s\n", what);
  __builtin_trap();
}

void CheckInvariants(MainForm& form) {
  if (form.CodingText != form.Edit2.Text()) Violated("CodingText differs from the coding field");
  if (form.ByteCount != tarvo::ByteCountOf(form.CodingText)) Violated("ByteCount does not belong to the coding");
  int yellow = 0;
  for (const tarvo::EditField* field : form.E_Byte) yellow += field->color == tarvo::colors::kYellow;
  if (yellow > 1) Violated("more than one byte field is yellow");
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tarvo-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "Labels");
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvo::testing::FakePlatform platform;
  MainForm form(platform, Folder());
  Input input(data, size);
  form.Start({input.Byte() % 2 ? "3D0F0340078002" : ""});
  form.WindowActivated();

  for (int events = 0; !input.Empty() && events < 64; ++events) {
    // An edit of one byte inside a long coding never changes the coding's length.
    const bool byteInside = !form.ShortCodingMode && tarvo::IsLongCoding(form.CodingText) &&
                            form.SelectedByte >= 1 && form.SelectedByte <= form.ByteCount;
    const std::size_t lengthBefore = form.CodingText.size();
    bool editsOneByte = false;

    const int event = input.Byte() % 14;
    if (getenv("TARVO_FUZZ_TRACE")) {
      fprintf(stderr, "event %d: coding '%s' selected %d focus %s yellow:", event, form.CodingText.c_str(),
              form.SelectedByte, form.Focused() ? form.Focused()->Name().c_str() : "-");
      for (int i = 0; i < MainForm::kByteFields; ++i)
        if (form.E_Byte[i]->color == tarvo::colors::kYellow) fprintf(stderr, " %d", i);
      fprintf(stderr, "\n");
    }
    switch (event) {
      case 0:
        form.UserPresses(form.Edit2);
        form.UserTypes(form.Edit2, input.Text());
        break;
      case 1:
        form.UserPresses(*form.E_Byte[input.Byte() % MainForm::kByteFields]);
        break;
      case 2:
        form.UserTabs(input.Byte() % 2 == 0);
        break;
      case 3: {
        tarvo::CheckBox& box = *form.CB[input.Byte() % 8];
        if (!box.visible) break;
        editsOneByte = form.UserPresses(box);
        form.UserActivates(box);
        break;
      }
      case 4:
        if (form.Edit1.visible && form.UserPresses(form.Edit1)) form.UserTypes(form.Edit1, input.Text());
        break;
      case 5:
        if (form.Edit3.visible && form.UserPresses(form.Edit3)) form.UserTypes(form.Edit3, input.Text());
        break;
      case 6: {
        tarvo::EditField& field = *form.E_Byte[input.Byte() % MainForm::kByteFields];
        if (form.UserPresses(field)) form.UserTypes(field, input.Text());
        break;
      }
      case 7:
        editsOneByte = form.Focused() != &form.Edit2;  // leaves a value field for the coding field
        form.UserPresses(form.Edit2);
        break;
      case 8:
        form.UserKeyDown(tarvo::Key::PageUp, {});
        break;
      case 9:
        form.UserKeyDown(tarvo::Key::PageDown, {});
        break;
      case 10: {
        const bool shortFile = form.ShortCodingMode;
        const auto file = Folder() / "Labels" / (shortFile ? "f.sxp" : "f.xpl");
        std::ofstream(file, std::ios::binary) << input.Raw();
        platform.dialogAnswers.push_back(file);
        form.UserActivates(form.Button2);
        break;
      }
      case 11:
        form.UserMovesMouse(input.Byte() % 2 ? nullptr : form.E_Byte[0]);
        break;
      case 12:
        form.UserKeyDown(tarvo::Key::F1, {});
        break;
      case 13:
        form.UserActivates(form.Button1);
        break;
    }
    CheckInvariants(form);
    if (editsOneByte && byteInside && form.CodingText.size() != lengthBefore && platform.errors.empty())
      Violated("an edit of one byte changed the coding's length");
    platform.errors.clear();
  }
  return 0;
}
