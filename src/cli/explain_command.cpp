/*
 * Explains one coding, as a table or as JSON. RunExplainMode finds out whether the coding is long
 * or short, reads the label file as that kind, and has ExplainCoding build a CodingReport that
 * both writers only read. Text from the report is converted with Utf8 as it is written, the
 * counterpart of the FromUtf8 at the start.
 */
#include <iomanip>

#include "cli/commands.h"
#include "coding/text_rules.h"
#include "explain/coding_report.h"

namespace tarvo::cli {

namespace {

// The kind decides the shape: a long coding has "bytes", a short one "value" and "options". "rest"
// and "parameters" are left out when there are none, so a reader of the JSON has to test for these
// keys.
void WriteExplainJson(const CodingReport& report, std::ostream& out) {
  JsonWriter json;
  json.BeginObject().Key("coding").String(Utf8(report.coding)).Key("kind").String(report.isLong ? "long" : "short");
  if (report.isLong) {
    json.Key("bytes").BeginArray();
    for (const ByteReport& byte : report.bytes) {
      json.BeginObject().Key("byte").Number(byte.index).Key("hex").String(byte.hex).Key("value").Number(byte.value);
      json.Key("binary").String(byte.binary).Key("bits").BeginArray();
      for (const BitReport& bit : byte.bits)
        json.BeginObject().Key("bit").Number(bit.bit).Key("set").Bool(bit.set).Key("text").String(Utf8(bit.text)).EndObject();
      json.EndArray().EndObject();
    }
    json.EndArray();
    if (report.rest) json.Key("rest").String(Utf8(*report.rest));
    if (!report.parameters.empty()) {
      json.Key("parameters").BeginArray();
      for (const ParameterReport& parameter : report.parameters) {
        json.BeginObject();
        WriteParameterJson(json, parameter.parameter);
        WriteValueJson(json, "value", "valueName", parameter.value, parameter.valueName);
        json.EndObject();
      }
      json.EndArray();
    }
  } else {
    json.Key("value").Number(report.value).Key("options").BeginArray();
    for (const OptionReport& option : report.options)
      json.BeginObject().Key("bit").Number(option.bit).Key("weight").Number(option.weight).Key("text").String(
          Utf8(option.text)).EndObject();
    json.EndArray();
  }
  out << json.EndObject().Text() << '\n';
}

void WriteExplainTable(const CodingReport& report, std::ostream& out) {
  if (report.isLong) {
    out << "Long coding " << Utf8(report.coding) << ", " << report.bytes.size() << " bytes\n";
    for (const ByteReport& byte : report.bytes) {
      // std::left stays in force until changed, whereas setw holds for one item, so the alignment
      // is switched back for the value: byte 7 with value 61 gives "7  " and then "  61".
      out << "Byte " << std::left << std::setw(3) << byte.index << ' ' << byte.hex << ' ' << std::right
          << std::setw(4) << byte.value << "  " << byte.binary << '\n';
      // Runs backwards through the bits, so the table lists them in the opposite order to the
      // JSON.
      for (auto bit = byte.bits.rbegin(); bit != byte.bits.rend(); ++bit)
        out << "  Bit " << bit->bit << "  " << (bit->set ? "set  " : "-    ") << Utf8(bit->text) << '\n';
      // The report keeps its parameters in one list for the whole coding; this picks those that
      // belong to the byte just printed.
      for (const ParameterReport& parameter : report.parameters)
        if (parameter.parameter.byte == byte.index)
          out << "  Bits " << BitsOf(parameter.parameter) << "  " << Utf8(parameter.parameter.name) << ": "
              << parameter.value << ' ' << NameOrUnknown(parameter.valueName) << '\n';
    }
    if (report.rest) out << "Rest " << Utf8(*report.rest) << " (a lone last digit, no byte)\n";
    return;
  }
  out << "Short coding " << Utf8(report.coding) << ", value " << report.value << '\n';
  out << "Bit   Weight  Text\n";
  // Widths 3 and 9 make 12 columns, the length of "Bit   Weight" in the heading, so the numbers
  // end under their titles.
  for (const OptionReport& option : report.options)
    out << std::right << std::setw(3) << option.bit << std::setw(9) << option.weight << "  " << Utf8(option.text)
        << '\n';
}

}  // namespace

// Nothing reaches out before the labels and the report are complete, so an error thrown by either
// leaves no partial output. Skipped parameters named on err do not change the exit status.
int RunExplainMode(const Options& options, std::ostream& out, std::ostream& err) {
  const std::string coding = FromUtf8(options.positional[0]);
  const Labels labels = ReadLabels(options.labels, IsLongCoding(coding), err);
  const CodingReport report = ExplainCoding(coding, labels.bitTexts, labels.slots, labels.parameters);
  options.json ? WriteExplainJson(report, out) : WriteExplainTable(report, out);
  return kExitClean;
}

}  // namespace tarvo::cli
