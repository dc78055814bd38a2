#include "cli/explain_app.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <optional>

#include "explain/coding_report.h"
#include "texts/json_writer.h"
#include "cli/label_check.h"
#include "cli/label_files.h"
#include "cli/recipe_command.h"
#include "coding/errors.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"
#include "explain/label_readers.h"
#include "handover/coding_log.h"
#include "handover/program_files.h"
#include "handover/recipe_files.h"
#include "texts/code_page.h"
#include "texts/texts.h"

#ifndef TARVO_VERSION
#define TARVO_VERSION "0"
#endif

namespace tarvo::cli {

namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  tarvo-explain [--labels FILE] [--json] CODING\n"
    "  tarvo-explain --diff [--labels FILE] [--json] OLD NEW\n"
    "  tarvo-explain --apply RECIPE [--labels FILE] [--json] CODING\n"
    "  tarvo-explain --check [--labels FILE] FILE...\n"
    "  tarvo-explain --log [--json] LOGFILE\n"
    "  tarvo-explain --help | --version\n"
    "\n"
    "Explains a long or short coding bit by bit (with the parameters of a long coding's label file),\n"
    "spells out the difference between two codings, applies a recipe (.tvr) to a coding where the\n"
    "label texts match its steps, checks label files (.xpl, .sxp) and recipes and reports every\n"
    "problem as FILE:LINE: message, or lists the hand-overs of a coding log (Tarvo-log.csv beside\n"
    "the window) with their changes.\n"
    "--labels FILE  label file for the texts: .xpl for a long coding, .sxp for a short one; with\n"
    "               --check, the file every step of the recipes is checked against\n"
    "--json         JSON instead of a table\n"
    "--apply prints the new coding on its first line, then a line per step: changed, already or\n"
    "refused with the reason.\n"
    "Exit status: 0 fine, 1 problems found by --check or a step refused by --apply, 2 usage, file,\n"
    "coding or recipe error.\n";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool json = false, diff = false, check = false, log = false, help = false, version = false;
  std::optional<std::string> labels, recipe;
  std::vector<std::string> positional;
};

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--diff") {
      options.diff = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--log") {
      options.log = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--labels") {
      if (++i == args.size()) throw UsageError("--labels needs a FILE");
      options.labels = args[i];
    } else if (arg == "--apply") {
      if (++i == args.size()) throw UsageError("--apply needs a RECIPE");
      options.recipe = args[i];
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option " + arg);
    } else {
      options.positional.push_back(arg);
    }
  }
  const std::size_t wanted = options.diff ? 2 : 1;
  if (options.help || options.version) return options;
  if (options.check) {
    if (options.diff || options.json || options.recipe || options.positional.empty())
      throw UsageError("--check takes label files and recipes, and --labels for the recipes");
  } else if (options.recipe && options.diff) {
    throw UsageError("--apply and --diff do not go together");
  } else if (options.log) {
    if (options.diff || options.recipe || options.labels || options.positional.size() != 1)
      throw UsageError("--log takes one LOGFILE");
  } else if (options.positional.size() != wanted) {
    throw UsageError(options.diff ? "--diff needs OLD and NEW" : "give one CODING");
  }
  return options;
}

std::string Utf8(std::string_view codePageText) { return CodePageToUtf8(codePageText, CurrentEdition().codePage); }
std::string FromUtf8(std::string_view text) { return Utf8ToCodePage(text, CurrentEdition().codePage); }

std::string BitsOf(const LabelParameter& parameter) {
  return std::to_string(parameter.lowBit) + "-" + std::to_string(parameter.highBit);
}

// The value's name, or "unknown" (the number stands beside it).
std::string NameOrUnknown(const std::optional<std::string>& name) { return name ? Utf8(*name) : "unknown"; }

void WriteParameterJson(JsonWriter& json, const LabelParameter& parameter) {
  json.Key("byte").Number(parameter.byte).Key("lowBit").Number(parameter.lowBit).Key("highBit").Number(
      parameter.highBit);
  json.Key("name").String(Utf8(parameter.name));
}

void WriteValueJson(JsonWriter& json, std::string_view valueKey, std::string_view nameKey, int value,
                    const std::optional<std::string>& name) {
  json.Key(valueKey).Number(value).Key(nameKey);
  name ? json.String(Utf8(*name)) : json.Null();
}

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
      out << "Byte " << std::left << std::setw(3) << byte.index << ' ' << byte.hex << ' ' << std::right
          << std::setw(4) << byte.value << "  " << byte.binary << '\n';
      for (auto bit = byte.bits.rbegin(); bit != byte.bits.rend(); ++bit)
        out << "  Bit " << bit->bit << "  " << (bit->set ? "set  " : "-    ") << Utf8(bit->text) << '\n';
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
  for (const OptionReport& option : report.options)
    out << std::right << std::setw(3) << option.bit << std::setw(9) << option.weight << "  " << Utf8(option.text)
        << '\n';
}

// Every parameter of the bytes both codings have, with its old and new value.
void WriteDiffJson(const CodingDiff& diff, const CodingReport& before, const CodingReport& after, std::ostream& out) {
  JsonWriter json;
  json.BeginObject().Key("old").String(Utf8(diff.oldCoding)).Key("new").String(Utf8(diff.newCoding));
  json.Key("changes").BeginArray();
  for (const BitChange& change : diff.changes) {
    json.BeginObject();
    if (change.byte) json.Key("byte").Number(*change.byte);
    json.Key("bit").Number(change.bit);
    if (!change.byte) json.Key("weight").Number(change.weight);
    json.Key("from").Bool(change.from).Key("to").Bool(change.to).Key("text").String(Utf8(change.text)).EndObject();
  }
  for (const ByteChange& byte : diff.bytes)
    json.BeginObject().Key("byte").Number(byte.byte).Key(byte.added ? "added" : "removed").String(byte.hex).EndObject();
  json.EndArray();
  if (diff.oldRest != diff.newRest)
    json.Key("rest").BeginObject().Key("old").String(Utf8(diff.oldRest.value_or(""))).Key("new").String(
        Utf8(diff.newRest.value_or(""))).EndObject();
  bool anyParameter = false;
  for (const ParameterReport& from : before.parameters) {
    const auto to = std::find_if(after.parameters.begin(), after.parameters.end(), [&](const ParameterReport& p) {
      return p.parameter == from.parameter;
    });
    if (to == after.parameters.end()) continue;
    if (!anyParameter) json.Key("parameters").BeginArray();
    anyParameter = true;
    json.BeginObject();
    WriteParameterJson(json, from.parameter);
    WriteValueJson(json, "from", "fromName", from.value, from.valueName);
    WriteValueJson(json, "to", "toName", to->value, to->valueName);
    json.Key("changed").Bool(from.value != to->value).EndObject();
  }
  if (anyParameter) json.EndArray();
  out << json.EndObject().Text() << '\n';
}

void WriteDiffTable(const CodingDiff& diff, std::ostream& out) {
  if (diff.changes.empty() && diff.bytes.empty() && diff.oldRest == diff.newRest) {
    out << "No difference.\n";
    return;
  }
  if (!diff.changes.empty()) out << (diff.isLong ? "Byte  Bit  Old  New  Text\n" : "Bit   Weight  Old  New  Text\n");
  for (const BitChange& change : diff.changes) {
    if (change.byte)
      out << std::right << std::setw(4) << *change.byte << std::setw(5) << change.bit;
    else
      out << std::right << std::setw(3) << change.bit << std::setw(9) << change.weight;
    out << std::setw(5) << change.from << std::setw(5) << change.to << "  " << Utf8(change.text) << '\n';
  }
  if (!diff.parameters.empty()) out << "Byte  Bits  Old  New  Parameter\n";
  for (const ParameterChange& change : diff.parameters)
    out << std::right << std::setw(4) << change.parameter.byte << std::setw(6) << BitsOf(change.parameter)
        << std::setw(5) << change.from << std::setw(5) << change.to << "  " << Utf8(change.parameter.name) << ": "
        << NameOrUnknown(change.fromName) << " -> " << NameOrUnknown(change.toName) << '\n';
  for (const ByteChange& byte : diff.bytes)
    out << "Byte " << byte.byte << (byte.added ? " added: " : " removed: ") << byte.hex << '\n';
  if (diff.oldRest != diff.newRest)
    out << "Lone last digit: '" << Utf8(diff.oldRest.value_or("")) << "' -> '" << Utf8(diff.newRest.value_or(""))
        << "'\n";
}

void WriteLog(const std::vector<LogRecord>& records, bool asJson, std::ostream& out) {
  if (asJson) {
    JsonWriter json;
    json.BeginArray();
    for (const LogRecord& r : records) {
      json.BeginObject().Key("time").String(r.time).Key("moduleKey").String(r.moduleKey);
      json.Key("moduleText").String(r.moduleText).Key("original").String(r.original);
      json.Key("new").String(r.coding).Key("changes").BeginArray();
      for (const std::string& change : r.changes) json.String(change);
      json.EndArray().EndObject();
    }
    out << json.EndArray().Text() << '\n';
    return;
  }
  for (const LogRecord& r : records) {
    out << r.time << "  " << r.moduleKey << "  " << r.moduleText << "  " << r.original << " -> " << r.coding
        << '\n';
    for (const std::string& change : r.changes) out << "    " << change << '\n';
  }
}

// The problems of a label file or a recipe (checked against the labels, when given). Throws FileError.
std::vector<Problem> ProblemsOf(const std::string& file, const std::string& extension, const Labels* labels,
                                bool isLongLabels) {
  if (extension == kRecipeExtension) return CheckRecipeFile(ReadWholeFile(PathOf(file)), labels, isLongLabels);
  const std::string text = LabelText(file);
  return extension == ".xpl" ? CheckXplFile(text) : CheckSxpFile(text);
}

// Checks the files; returns the exit status.
int CheckFiles(const std::vector<std::string>& files, const std::optional<std::string>& labelsFile,
               std::ostream& out, std::ostream& err) {
  const bool isLongLabels = !labelsFile || Extension(*labelsFile) != ".sxp";
  const std::optional<Labels> labels =
      labelsFile ? std::optional(ReadLabels(labelsFile, isLongLabels, err)) : std::nullopt;
  int status = kExitClean;
  for (const std::string& file : files) {
    const std::string extension = Extension(file);
    if (extension != ".xpl" && extension != ".sxp" && extension != kRecipeExtension) {
      err << file << ": unknown kind of file (expected a label file .xpl or .sxp, or a recipe .tvr)\n";
      status = kExitUsage;
      continue;
    }
    std::vector<Problem> problems;
    try {
      problems = ProblemsOf(file, extension, labels ? &*labels : nullptr, isLongLabels);
    } catch (const FileError& error) {
      err << file << ": " << Utf8(error.what()) << '\n';
      status = kExitUsage;
      continue;
    }
    for (const Problem& problem : problems) {
      out << file << ':' << problem.line << ": " << (problem.error ? "error: " : "warning: ")
          << Utf8(problem.message) << '\n';
      if (status == kExitClean) status = kExitProblems;
    }
  }
  return status;
}

}  // namespace

int RunExplainApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    const Options options = ParseOptions(args);
    if (options.help) {
      out << kUsage;
      return kExitClean;
    }
    if (options.version) {
      out << "tarvo-explain " << TARVO_VERSION << " (edition " << CurrentEdition().name << ")\n";
      return kExitClean;
    }
    if (options.check) return CheckFiles(options.positional, options.labels, out, err);
    if (options.recipe)
      return ApplyRecipe(*options.recipe, options.labels, options.positional[0], options.json, out, err);
    if (options.log) {
      try {
        WriteLog(ParseLog(ReadWholeFile(PathOf(options.positional[0]))), options.json, out);
      } catch (const UserError&) {
        throw;
      } catch (const std::runtime_error& error) {
        throw FileError(options.positional[0] + ": " + error.what());
      }
      return kExitClean;
    }

    std::vector<std::string> codings;
    for (const std::string& coding : options.positional) codings.push_back(FromUtf8(coding));
    const Labels labels = ReadLabels(options.labels, IsLongCoding(codings.front()), err);
    if (options.diff) {
      const CodingDiff diff = DiffCodings(codings[0], codings[1], labels.bitTexts, labels.slots, labels.parameters);
      if (options.json)
        WriteDiffJson(diff, ExplainCoding(codings[0], labels.bitTexts, labels.slots, labels.parameters),
                      ExplainCoding(codings[1], labels.bitTexts, labels.slots, labels.parameters), out);
      else
        WriteDiffTable(diff, out);
    } else {
      const CodingReport report = ExplainCoding(codings[0], labels.bitTexts, labels.slots, labels.parameters);
      options.json ? WriteExplainJson(report, out) : WriteExplainTable(report, out);
    }
    return kExitClean;
  } catch (const UsageError& error) {
    err << "tarvo-explain: " << error.what() << "\n\n" << kUsage;
  } catch (const CodingError& error) {
    err << "tarvo-explain: " << Utf8(error.what()) << '\n';
  } catch (const UserError& error) {  // label files that cannot be read, or that the window would not read
    err << "tarvo-explain: " << Utf8(error.what()) << '\n';
  }
  return kExitUsage;
}

}  // namespace tarvo::cli
