// What a mechanic waits for: start-up, selecting a byte, ticking a box, a short-coding refresh, reading
// label files, the window drawn after an edit, and a parameter's value chosen in its list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>

#include "qt/main_window.h"
#include "qt/platform.h"
#include "explain/label_readers.h"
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

}  // namespace
}  // namespace tarvo

BENCHMARK(tarvo::BM_StartUpWithLabelFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_SelectByteWithEveryBitDifferent)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_TickBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ShortRefreshWith24Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_WindowRenderedAfterAnEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ChooseParameterValueRendered)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ReadLabelFile200Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK(tarvo::BM_ReadLabelFile10MB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
