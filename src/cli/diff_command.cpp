/*
 * Compares two codings and prints the differences as a table or as JSON, or builds a coding from
 * chosen rows. The row numbers tie these together: both outputs print them, and --take reads them
 * back and turns them into indexes into the diff's three lists. Taking rows needs a second diff,
 * from NEW to OLD, whose lists must have the same order as the first. A difference in the lone
 * last digit has no row number, so --take cannot name it.
 */
#include <algorithm>
#include <charconv>
#include <iomanip>

#include "cli/commands.h"
#include "coding/text_rules.h"
#include "explain/change_reverts.h"
#include "explain/coding_report.h"

namespace tarvo::cli {

namespace {

// The rows of the diff as printed, numbered from 1: every changed bit (those of a changed parameter
// too), then the changed parameters, then the bytes only one coding has.
struct RowNumbers {
  // These are counts, not positions: with 3 bits, 1 parameter and 2 bytes, Bit(2) is 3,
  // Parameter(0) is 4 and Byte(1) is 6, which equals Count().
  std::size_t bits, parameters, bytes;
  static RowNumbers Of(const CodingDiff& diff) {
    return {diff.changes.size(), diff.parameters.size(), diff.bytes.size()};
  }
  long long Bit(std::size_t i) const { return static_cast<long long>(i + 1); }
  long long Parameter(std::size_t i) const { return static_cast<long long>(bits + i + 1); }
  long long Byte(std::size_t i) const { return static_cast<long long>(bits + parameters + i + 1); }
  std::size_t Count() const { return bits + parameters + bytes; }
};

// Every parameter of the bytes both codings have, with its old and new value.
void WriteDiffJson(const CodingDiff& diff, const CodingReport& before, const CodingReport& after, std::ostream& out) {
  const RowNumbers rows = RowNumbers::Of(diff);
  JsonWriter json;
  json.BeginObject().Key("old").String(Utf8(diff.oldCoding)).Key("new").String(Utf8(diff.newCoding));
  json.Key("changes").BeginArray();
  for (std::size_t i = 0; i < diff.changes.size(); ++i) {
    const BitChange& change = diff.changes[i];
    json.BeginObject().Key("line").Number(rows.Bit(i));
    if (change.byte) json.Key("byte").Number(*change.byte);
    json.Key("bit").Number(change.bit);
    if (!change.byte) json.Key("weight").Number(change.weight);
    json.Key("from").Bool(change.from).Key("to").Bool(change.to).Key("text").String(Utf8(change.text)).EndObject();
  }
  for (std::size_t i = 0; i < diff.bytes.size(); ++i) {
    const ByteChange& byte = diff.bytes[i];
    json.BeginObject().Key("line").Number(rows.Byte(i)).Key("byte").Number(byte.byte);
    json.Key(byte.added ? "added" : "removed").String(byte.hex).EndObject();
  }
  json.EndArray();
  if (diff.oldRest != diff.newRest)
    json.Key("rest").BeginObject().Key("old").String(Utf8(diff.oldRest.value_or(""))).Key("new").String(
        Utf8(diff.newRest.value_or(""))).EndObject();
  bool anyParameter = false;
  // Looks up each of OLD's parameters among NEW's and leaves out one that NEW lacks. The array is
  // opened at the first match, so with no match the key is missing rather than empty.
  for (const ParameterReport& from : before.parameters) {
    const auto to = std::find_if(after.parameters.begin(), after.parameters.end(), [&](const ParameterReport& p) {
      return p.parameter == from.parameter;
    });
    if (to == after.parameters.end()) continue;
    if (!anyParameter) json.Key("parameters").BeginArray();
    anyParameter = true;
    json.BeginObject();
    const auto changed = std::find_if(diff.parameters.begin(), diff.parameters.end(), [&](const ParameterChange& c) {
      return c.parameter == from.parameter;
    });
    // Only a changed parameter has a row that can be taken, so an unchanged one is written without
    // "line".
    if (changed != diff.parameters.end())
      json.Key("line").Number(rows.Parameter(static_cast<std::size_t>(changed - diff.parameters.begin())));
    WriteParameterJson(json, from.parameter);
    WriteValueJson(json, "from", "fromName", from.value, from.valueName);
    WriteValueJson(json, "to", "toName", to->value, to->valueName);
    json.Key("changed").Bool(from.value != to->value).EndObject();
  }
  if (anyParameter) json.EndArray();
  out << json.EndObject().Text() << '\n';
}

void WriteDiffTable(const CodingDiff& diff, std::ostream& out) {
  const RowNumbers rows = RowNumbers::Of(diff);
  // Returns the stream so that the caller can continue the row; setw holds for one item only, so
  // each column sets its own width.
  const auto number = [&](long long line) -> std::ostream& { return out << std::right << std::setw(4) << line << "  "; };
  // The parameters need no test here, because the bits of a changed parameter are in changes too.
  if (diff.changes.empty() && diff.bytes.empty() && diff.oldRest == diff.newRest) {
    out << "No difference.\n";
    return;
  }
  if (!diff.changes.empty())
    out << (diff.isLong ? "Line  Byte  Bit  Old  New  Text\n" : "Line  Bit   Weight  Old  New  Text\n");
  for (std::size_t i = 0; i < diff.changes.size(); ++i) {
    const BitChange& change = diff.changes[i];
    number(rows.Bit(i));
    if (change.byte)
      out << std::right << std::setw(4) << *change.byte << std::setw(5) << change.bit;
    else
      out << std::right << std::setw(3) << change.bit << std::setw(9) << change.weight;
    out << std::setw(5) << change.from << std::setw(5) << change.to << "  " << Utf8(change.text) << '\n';
  }
  if (!diff.parameters.empty()) out << "Line  Byte  Bits  Old  New  Parameter\n";
  for (std::size_t i = 0; i < diff.parameters.size(); ++i) {
    const ParameterChange& change = diff.parameters[i];
    number(rows.Parameter(i)) << std::right << std::setw(4) << change.parameter.byte << std::setw(6) << BitsOf(change.parameter)
        << std::setw(5) << change.from << std::setw(5) << change.to << "  " << Utf8(change.parameter.name) << ": "
        << NameOrUnknown(change.fromName) << " -> " << NameOrUnknown(change.toName) << '\n';
  }
  for (std::size_t i = 0; i < diff.bytes.size(); ++i) {
    const ByteChange& byte = diff.bytes[i];
    number(rows.Byte(i)) << "Byte " << byte.byte << (byte.added ? " added: " : " removed: ") << byte.hex << '\n';
  }
  if (diff.oldRest != diff.newRest)
    out << "Lone last digit: '" << Utf8(diff.oldRest.value_or("")) << "' -> '" << Utf8(diff.newRest.value_or(""))
        << "'\n";
}

std::size_t RowNumber(std::string_view text, const std::string& list) {
  std::size_t number = 0;
  // from_chars accepts no plus sign or leading blank and reports overflow, and end reveals
  // leftovers as in "3x". Zero is refused because rows start at 1 and WithRowsTakenOver subtracts
  // 1, which would wrap round.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || number == 0)
    throw UsageError("--take: '" + list + "' is not a list of line numbers such as 1,3-4");
  return number;
}

// "1,3-4": the rows, each from 1; a number beyond the rows is a usage error.
std::vector<std::size_t> TakenRows(const std::string& list, std::size_t rows) {
  std::vector<std::size_t> taken;
  std::string_view rest = list;
  while (true) {
    // In "1,3-4" the items are "1" and "3-4"; the second is as long as rest, which ends the loop.
    // A trailing comma leaves an empty item, which RowNumber refuses.
    const std::string_view item = rest.substr(0, rest.find(','));
    const std::size_t dash = item.find('-');
    const std::size_t first = RowNumber(item.substr(0, dash), list);
    const std::size_t last = dash == std::string_view::npos ? first : RowNumber(item.substr(dash + 1), list);
    if (last < first) throw UsageError("--take: the range " + std::string(item) + " runs backwards");
    // Checked before the range is expanded, so a huge end number cannot fill the vector; first is
    // no larger than last and needs no check.
    if (last > rows)
      throw UsageError("--take: line " + std::to_string(last) + " is beyond the difference's last line, " +
                       std::to_string(rows));
    for (std::size_t row = first; row <= last; ++row) taken.push_back(row);
    if (item.size() == rest.size()) break;
    rest.remove_prefix(item.size() + 1);
  }
  return taken;
}

// OLD with the chosen rows of NEW taken over: the diff the other way round lists the same rows in the
// same order, with NEW as the reference.
std::string WithRowsTakenOver(const CodingDiff& diff, const CodingDiff& towardsNew, const std::string& list) {
  const RowNumbers rows = RowNumbers::Of(diff);
  ChangeSelection chosen;
  for (std::size_t row : TakenRows(list, rows.Count())) {
    --row;
    if (row < rows.bits)
      chosen.bits.push_back(row);
    else if (row < rows.bits + rows.parameters)
      chosen.parameters.push_back(row - rows.bits);
    else
      chosen.bytes.push_back(row - rows.bits - rows.parameters);
  }
  return *CodingWithChangesTakenOver(towardsNew, chosen);
}

}  // namespace

int RunDiffMode(const Options& options, std::ostream& out, std::ostream& err) {
  const std::string oldCoding = FromUtf8(options.positional[0]), newCoding = FromUtf8(options.positional[1]);
  // OLD alone decides which kind of label file is read, and the same tables then serve NEW.
  const Labels labels = ReadLabels(options.labels, IsLongCoding(oldCoding), err);
  const auto diff = [&](const std::string& from, const std::string& to) {
    return DiffCodings(from, to, labels.bitTexts, labels.slots, labels.parameters);
  };
  const CodingDiff changes = diff(oldCoding, newCoding);
  if (options.take) {
    // The first diff gives the row numbers the user saw, and the reversed one supplies the changes
    // to apply to OLD.
    const std::string coding = Utf8(WithRowsTakenOver(changes, diff(newCoding, oldCoding), *options.take));
    if (options.json)
      out << JsonWriter().BeginObject().Key("coding").String(coding).EndObject().Text() << '\n';
    else
      out << coding << '\n';
    return kExitClean;
  }
  if (options.json) {
    const auto explain = [&](const std::string& coding) {
      return ExplainCoding(coding, labels.bitTexts, labels.slots, labels.parameters);
    };
    WriteDiffJson(changes, explain(oldCoding), explain(newCoding), out);
  } else {
    WriteDiffTable(changes, out);
  }
  return kExitClean;
}

}  // namespace tarvo::cli
