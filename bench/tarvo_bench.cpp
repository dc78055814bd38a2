// What a mechanic waits for: start-up, selecting a byte, ticking a box, a short-coding refresh, reading
// label files, the window drawn after an edit, a parameter's value chosen in its list, the reference
// drop-down made from a long coding log, a comparison with a reference in words, and the view drawn
// while a recipe of one long line is in its preview.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>

#include "qt/main_window.h"
#include "qt/platform.h"
#include "explain/label_readers.h"
#include "explain/reference_words.h"
#include "handover/coding_history.h"
#include "handover/program_files.h"
#include "texts/code_page.h"
#include "ui/form_fixture.h"

namespace tarvo {
namespace {

using namespace control_ids;
using testing::BitBox;
using testing::ByteField;
using testing::ParameterList;

const std::string kSampleLabels = std::string(TARVO_SOURCE_DIR) + "/Labels/19-CAN Gateway-7Byte.xpl";

// 25 groups of eight lines, one per byte: 200 entries.
std::string LabelFile200() {
  std::string text = "Bench;200 entries\r\n";
  for (int byte = 0; byte < 25; ++byte)
    for (int bit = 0; bit < 8; ++bit)
      text += "Byte " + std::string(byte < 10 ? "0" : "") + std::to_string(byte) + " Bit " + std::to_string(bit) +
              " Explanation of byte " + std::to_string(byte) + " bit " + std::to_string(bit) + "\r\n";
  return text;
}

// The 200 entries again and again, up to about 10 MB.
std::string LabelFile10MB() {
  const std::string groups = LabelFile200().substr(19);
  std::string text = "Bench;10 MB\r\n";
  while (text.size() < 10'000'000) text += groups;
  return text;
}

void LoadLabelFile(benchmark::State& state, const std::string& content) {
  testing::TempFolder folder;
  folder.Write("bench.xpl", content);
  for (auto _ : state) {
    const std::string text = DecodeLabelFile(ReadWholeFile(folder.path() / "bench.xpl"), CodePage::Windows1250);
    LineReader lines(text);
    ReadDescriptionLine(lines);
    BitTextTable table;
    benchmark::DoNotOptimize(ReadXplFile(lines, table));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
}

void BM_ReadLabelFile200Entries(benchmark::State& state) { LoadLabelFile(state, LabelFile200()); }
void BM_ReadLabelFile10MB(benchmark::State& state) { LoadLabelFile(state, LabelFile10MB()); }

void BM_StartUpWithLabelFile(benchmark::State& state) {
  testing::TempFolder folder;
  std::filesystem::copy_file(kSampleLabels, folder.path() / "Labels" / "19-CAN Gateway-7Byte.xpl");
  testing::FakePlatform platform;
  for (auto _ : state) {
    MainForm form(platform, folder.path());
    form.Start({"3D0F0340078002", "19", "CAN Gateway"});
    form.WindowActivated();
    benchmark::DoNotOptimize(form.CloseRequested());
  }
}

// A started window with the sample labels and a coding whose neighbouring bytes differ in every bit.
class Session {
 public:
  Session() {
    std::filesystem::copy_file(kSampleLabels, folder.path() / "Labels" / "19-CAN Gateway-7Byte.xpl");
    form.Start({"00FF00FF00FF00", "19", "CAN Gateway"});
    form.WindowActivated();
  }
  testing::TempFolder folder;
  testing::FakePlatform platform;
  MainForm form{platform, folder.path()};
};

void BM_SelectByteWithEveryBitDifferent(benchmark::State& state) {
  Session session;
  const std::string fields[] = {ByteField(0), ByteField(1)};
  int i = 0;
  for (auto _ : state) session.form.UserPresses(fields[i++ % 2]);
}

void BM_TickBox(benchmark::State& state) {
  Session session;
  const std::string box = BitBox(3);
  for (auto _ : state) session.form.UserActivates(box);
}

// Every row of a short coding shown with the text that a label file gives its weight.
void BM_ShortRefreshWith24Rows(benchmark::State& state) {
  Session session;
  std::string labels;
  for (int k = 0; k < 24; ++k) labels += "+" + std::to_string(1 << k) + " Option\r\n";
  session.folder.Write("Labels/bench.sxp", labels);
  session.form.UserTypes(kCodingField, "16777215");
  session.platform.dialogAnswers.push_back(session.folder.path() / "Labels" / "bench.sxp");
  session.form.UserActivates(kReadLabelsButton);
  const std::string field = ByteField(0);
  session.form.UserPresses(field);
  // A press on the bit field that has the focus: the refresh of the bit fields and the rows, once.
  for (auto _ : state) session.form.UserPresses(field);
}

// The recipe preview open on a recipe whose step has one long line (argument: its length in KB; a
// recipe takes up to 64 KB), and a
// mouse move over the window, each followed by the view the front end draws (the preview as it opened:
// nothing it shows has changed).
void BM_ViewWithARecipeOfOneLongLine(benchmark::State& state) {
  Session session;
  std::filesystem::create_directories(session.folder.path() / "Recepty");
  const std::string line = "Byte 01 Bit 5 = 1 " + std::string(static_cast<std::size_t>(state.range(0)) << 10, 'x');
  session.folder.Write("Recepty/long.tvr", ";Long\r\n" + line + "\r\n");
  session.platform.dialogAnswers.push_back(session.folder.path() / "Recepty" / "long.tvr");
  session.form.UserKeyDown(Key::R, {.ctrl = true});
  benchmark::DoNotOptimize(session.form.View());  // the preview as it opens
  for (auto _ : state) {
    session.form.UserMovesMouse(kCodingField);
    benchmark::DoNotOptimize(session.form.View().recipe.lines.size());
  }
}

// A started window on the Qt widgets with one of the sample label files, shown offscreen.
class ShownWindow {
 public:
  ShownWindow(const std::string& labelFile, const std::vector<std::string>& args) {
    std::filesystem::copy_file(std::string(TARVO_SOURCE_DIR) + "/Labels/" + labelFile,
                               folder.path() / "Labels" / labelFile);
    form.Start(args);
    window.Render();
    window.show();
    form.WindowActivated();
  }
  testing::TempFolder folder;
  QtPlatform platform{"Long Coding"};
  MainForm form{platform, folder.path()};
  MainWindow window{form};
};

// A box ticked, the model copied onto the widgets, and the whole window painted offscreen.
void BM_WindowRenderedAfterAnEdit(benchmark::State& state) {
  ShownWindow shown("19-CAN Gateway-7Byte.xpl", {"3D0F0340078002", "19", "CAN Gateway"});
  const std::string box = BitBox(5);
  for (auto _ : state) {
    shown.form.UserActivates(box);
    shown.window.Render();
    benchmark::DoNotOptimize(shown.window.grab());
  }
}

// A parameter's value chosen in its list (Halogen and LED in turn) and the model copied onto the
// widgets; with argument 1 the whole window is painted offscreen as well.
void BM_ChooseParameterValueRendered(benchmark::State& state) {
  ShownWindow shown("09-Osvetleni-7Byte.xpl", {"03091200000000", "09", "Osvetleni"});
  shown.form.UserPresses(ByteField(1));
  const std::string list = ParameterList(0);
  int item = 0;
  for (auto _ : state) {
    shown.form.UserChoosesListItem(list, item);
    item = 2 - item;
    shown.window.Render();
    if (state.range(0)) benchmark::DoNotOptimize(shown.window.grab());
  }
}

// Parameters over a few bits of the first bytes, as a 30-byte module's label file has them.
LabelParameters SixParameters() {
  LabelParameters parameters;
  for (int byte = 1; byte <= 6; ++byte)
    parameters.parameters.push_back(
        {byte, 1, 3, "Parameter " + std::to_string(byte), {{0, "Off"}, {1, "Low"}, {2, "High"}, {5, "Auto"}}, 0});
  return parameters;
}

// A 30-byte coding (60 digits) with a few bits flipped, as one hand-over changes it.
std::string Changed(std::string coding, unsigned seed) {
  for (int flip = 0; flip < 3; ++flip) {
    const std::size_t digit = (seed * 7919u + static_cast<unsigned>(flip) * 104729u) % coding.size();
    const int value = std::stoi(coding.substr(digit, 1), nullptr, 16) ^ (1 << (seed + flip) % 4);
    coding[digit] = "0123456789ABCDEF"[value];
  }
  return coding;
}

// 100,000 hand-overs of one module: this car's chain, and every tenth one another car's.
std::string CodingLog100000() {
  std::string text = FormatLogRow({"Cas", "Modul", "Nazev modulu", "Puvodni kodovani", "Nove kodovani", "Zmeny"}, ';');
  std::string car = "3D0F0340078002A1B2C3D4E5F60718293A4B5C6D7E8F9001122334455667";
  const std::string other = "1D0F0340078002A1B2C3D4E5F60718293A4B5C6D7E8F9001122334455667";
  for (unsigned i = 0; i < 100'000; ++i) {
    const bool ours = i % 10 != 0;
    const std::string original = ours ? car : other;
    const std::string coding = Changed(original, i);
    if (ours) car = coding;
    text += FormatLogRow({"2026-12-30T14:02:05", "19", "CAN Gateway", original, coding,
                          "byte 1 bit 5: 0 -> 1 Parkovaci asistent\r\nByte 2 Parameter 2: Low -> High"},
                         ';');
  }
  return text;
}

// What the view does when it opens: the log read, the module's history, the drop-down's lines.
void BM_ReferenceChoicesFrom100000Records(benchmark::State& state) {
  testing::TempFolder folder;
  folder.Write("Tarvo-log.csv", CodingLog100000());
  const LabelParameters parameters = SixParameters();
  std::size_t lines = 0;
  for (auto _ : state) {
    const LogReading log = ReadLogFile(folder.path() / "Tarvo-log.csv");
    const std::string received = log.records.back().coding;
    lines = HistoryChoices(log, ModuleHistory(log, "19", received, parameters)).size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}

// Two 30-byte codings with texts for every bit of the label file and six parameters, compared and
// made into the lines the view lists.
void BM_CompareWithReferenceInWords(benchmark::State& state) {
  BitTextTable texts;
  for (int byte = 0; byte < kTableBytes; ++byte)
    for (int bit = 0; bit < kBitsPerByte; ++bit)
      texts[static_cast<std::size_t>(byte)][static_cast<std::size_t>(bit)] =
          "Function of byte " + std::to_string(byte) + " bit " + std::to_string(bit);
  const LabelParameters parameters = SixParameters();
  const std::string reference = "3D0F0340078002A1B2C3D4E5F60718293A4B5C6D7E8F9001122334455667";
  const std::string coding = "C2F0FCBF87F7FD5E4D3C2B1A09F8E7D6C5B4A3928170FFEEDDCCBBAA9988";
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = DescribeAgainstReference(DiffCodings(reference, coding, texts, {}, parameters)).size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}

}  // namespace
}  // namespace tarvo

BENCHMARK(tarvo::BM_ReferenceChoicesFrom100000Records)->Unit(benchmark::kMillisecond);
BENCHMARK(tarvo::BM_CompareWithReferenceInWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_StartUpWithLabelFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_SelectByteWithEveryBitDifferent)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_TickBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ShortRefreshWith24Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_WindowRenderedAfterAnEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ChooseParameterValueRendered)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ReadLabelFile200Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ReadLabelFile10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(tarvo::BM_ViewWithARecipeOfOneLongLine)->Arg(60)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
