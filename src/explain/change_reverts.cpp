#include "explain/change_reverts.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/label_parameters.h"

namespace tarvo {

namespace {

int DigitValue(char digit) {
  return *TryHexToInt(std::string(1, digit));
}

std::uint32_t ShortValue(const std::string& coding) {
  return static_cast<std::uint32_t>(*TryStrToInt(coding));
}

std::string WithShortBitReverted(const CodingDiff& diff, const BitChange& change) {
  const std::uint32_t value = ShortValue(diff.newCoding) ^ static_cast<std::uint32_t>(change.weight);
  if (value == ShortValue(diff.oldCoding)) return diff.oldCoding;
  return ShortCodingText(static_cast<std::int32_t>(value), diff.newCoding);  // its digits kept
}

// A byte that is the original's again takes the original's pair as it was written.
std::string WithOriginalPairKept(std::string coding, const std::string& original, int byte) {
  const std::size_t place = 2 * static_cast<std::size_t>(byte);
  const std::string pair = original.substr(std::min(place, original.size()), 2);
  if (pair.size() == 2 && coding.size() >= place + 2 &&
      LowerAscii(coding.substr(place, 2)) == LowerAscii(pair))
    coding.replace(place, 2, pair);
  return coding;
}

// The bit lies in one hexadecimal digit: the high one of its pair for bits 4 to 7. A digit that the
// new coding lacks (the low digit after a lone last digit) counts as 0 and is appended.
std::string WithLongBitReverted(const CodingDiff& diff, const BitChange& change) {
  const std::string& original = diff.oldCoding;
  std::string coding = diff.newCoding;
  const std::size_t at = 2 * static_cast<std::size_t>(*change.byte) + (change.bit >= 4 ? 0 : 1);
  const int value = (at < coding.size() ? DigitValue(coding[at]) : 0) ^ (1 << (change.bit % 4));
  const bool originalHasDigit = at < original.size();
  if (!originalHasDigit && value == 0 && at + 1 == coding.size()) {
    coding.pop_back();  // the original ends with a lone digit here
    return coding;
  }
  const char digit =
      originalHasDigit && DigitValue(original[at]) == value ? original[at] : UpperHex(value, 1)[0];
  if (at < coding.size())
    coding[at] = digit;
  else
    coding += digit;
  return WithOriginalPairKept(std::move(coding), original, *change.byte);
}

std::string WithByteReverted(const CodingDiff& diff, const ByteChange& byte) {
  std::string coding = diff.newCoding;
  const std::size_t place = 2 * static_cast<std::size_t>(byte.byte);
  if (byte.added) {
    coding.erase(place);  // the added bytes after it would move into its place
  } else {
    // A lone last digit stands for the high digit of its pair: its 0 comes first, so its value stays.
    if (coding.size() % 2 == 1) coding += '0';
    const std::size_t end = std::min(diff.oldCoding.size(), place + 2);
    coding += diff.oldCoding.substr(coding.size(), end - coding.size());
  }
  return coding;
}

}  // namespace

int ChangedBitCount(const CodingDiff& diff) {
  int bits = static_cast<int>(diff.changes.size());
  for (const ByteChange& byte : diff.bytes)
    bits += std::popcount(static_cast<std::uint32_t>(*TryHexToInt(byte.hex)));
  return bits;
}

std::string CodingWithParameterReverted(const CodingDiff& diff, const ParameterChange& change) {
  const std::size_t place = 2 * static_cast<std::size_t>(change.parameter.byte);
  std::string coding = diff.newCoding;
  const int byteValue = *TryHexToInt(coding.substr(place, 2));
  coding.replace(
      place, 2,
      UpperHex(static_cast<std::uint32_t>(WithParameterValue(change.parameter, byteValue, change.from)), 2));
  return WithOriginalPairKept(std::move(coding), diff.oldCoding, change.parameter.byte);
}

std::optional<std::string> CodingWithChangesTakenOver(const CodingDiff& diff, const ChangeSelection& chosen) {
  const auto beyond = [](const std::vector<std::size_t>& indices, std::size_t size) {
    return std::any_of(indices.begin(), indices.end(), [&](std::size_t i) { return i >= size; });
  };
  if (beyond(chosen.bits, diff.changes.size()) || beyond(chosen.parameters, diff.parameters.size()) ||
      beyond(chosen.bytes, diff.bytes.size()))
    return std::nullopt;
  const auto flags = [](const std::vector<std::size_t>& indices, std::size_t size) {
    std::vector<bool> set(size);
    for (const std::size_t i : indices) set[i] = true;
    return set;
  };
  const std::vector<bool> bits = flags(chosen.bits, diff.changes.size());
  const std::vector<bool> parameters = flags(chosen.parameters, diff.parameters.size());
  // One change after another on the coding as it stands, in an order that keeps the places of the
  // others: the coding's own bytes go first (a bit before them would keep a digit of theirs), then the
  // bits (each flips its digit), the parameters (each sets its value, over bits of its own chosen too),
  // and the reference's bytes last (they bring the digits missing before them). The bytes of a diff are
  // all of one side, in order: the first deleted or the last added takes the others along.
  const auto [firstByte, lastByte] = std::minmax_element(chosen.bytes.begin(), chosen.bytes.end());
  const bool deleting = firstByte != chosen.bytes.end() && diff.bytes[*firstByte].added;
  CodingDiff step = diff;
  if (deleting) step.newCoding = WithByteReverted(step, diff.bytes[*firstByte]);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    const BitChange& change = diff.changes[i];
    if (bits[i])
      step.newCoding = change.byte ? WithLongBitReverted(step, change) : WithShortBitReverted(step, change);
  }
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i]) step.newCoding = CodingWithParameterReverted(step, diff.parameters[i]);
  if (lastByte != chosen.bytes.end() && !deleting) step.newCoding = WithByteReverted(step, diff.bytes[*lastByte]);
  // Everything that differed taken over: the reference as it is written, the case of every digit too.
  const bool any = !chosen.bits.empty() || !chosen.parameters.empty() || !chosen.bytes.empty();
  if (any && LowerAscii(step.newCoding) == LowerAscii(diff.oldCoding)) return diff.oldCoding;
  return step.newCoding;
}

std::optional<std::string> CodingWithLinesTakenOver(const CodingDiff& diff, std::span<const std::size_t> lines) {
  const std::vector<DiffLine> all = DiffLines(diff);
  ChangeSelection chosen;
  for (const std::size_t line : lines) {
    if (line >= all.size()) return std::nullopt;
    const DiffLine& taken = all[line];
    (taken.kind == DiffLine::Kind::Bit         ? chosen.bits
     : taken.kind == DiffLine::Kind::Parameter ? chosen.parameters
                                               : chosen.bytes)
        .push_back(taken.index);
  }
  return CodingWithChangesTakenOver(diff, chosen);
}

std::optional<std::string> CodingWithChangeReverted(const CodingDiff& diff, std::size_t line) {
  if (line < diff.changes.size()) {
    const BitChange& change = diff.changes[line];
    return change.byte ? WithLongBitReverted(diff, change) : WithShortBitReverted(diff, change);
  }
  line -= diff.changes.size();
  if (line < diff.bytes.size()) return WithByteReverted(diff, diff.bytes[line]);
  return std::nullopt;
}

}  // namespace tarvo
