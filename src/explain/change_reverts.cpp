#include "explain/change_reverts.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "coding/byte_writing.h"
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

// The chosen bits of a short coding turned back at once: a value on the way may need a digit more
// than the coding has, and would keep it.
std::string WithShortBitsReverted(const CodingDiff& diff, const std::vector<bool>& chosen) {
  std::uint32_t value = ShortValue(diff.newCoding);
  for (std::size_t i = 0; i < chosen.size(); ++i)
    if (chosen[i]) value ^= static_cast<std::uint32_t>(diff.changes[i].weight);
  if (value == ShortValue(diff.oldCoding)) return diff.oldCoding;
  return ShortCodingText(static_cast<std::int32_t>(value), diff.newCoding);  // its digits kept
}

// A byte that is the original's again takes the original's pair as it was written. The original's lone
// last digit stands for the high digit of its pair: a last pair of that digit and a 0 is it again.
std::string WithOriginalPairKept(std::string coding, const std::string& original, int byte) {
  const std::size_t place = 2 * static_cast<std::size_t>(byte);
  const std::string pair = original.substr(std::min(place, original.size()), 2);
  if (pair.empty() || coding.size() < place + 2) return coding;
  const std::string now = LowerAscii(coding.substr(place, 2));
  if (now == LowerAscii(pair))
    coding.replace(place, 2, pair);
  else if (pair.size() == 1 && coding.size() == place + 2 && now == LowerAscii(pair) + "0")
    coding.replace(place, 2, pair);
  return coding;
}

// The bit lies in one hexadecimal digit: the high one of its pair for bits 4 to 7. A digit that the
// new coding lacks (the low digit after a lone last digit) counts as 0 and is appended when it is the
// bit's. The digit is the original's own where it has the original's value, else written as any byte.
std::string WithLongBitReverted(const CodingDiff& diff, const BitChange& change) {
  const std::string& original = diff.oldCoding;
  std::string coding = diff.newCoding;
  const auto byte = static_cast<std::size_t>(*change.byte);
  const std::size_t at = 2 * byte + (change.bit >= 4 ? 0 : 1);
  const bool lone = coding.size() == 2 * byte + 1;
  const int value = (DigitValue(coding[2 * byte]) << 4 | (lone ? 0 : DigitValue(coding[2 * byte + 1]))) ^
                    (1 << change.bit);
  if (change.bit < 4 && at >= original.size() && (value & 0xF) == 0 && at + 1 == coding.size()) {
    coding.pop_back();  // the original ends with a lone digit here
    return coding;
  }
  coding = WithByteValue(coding, byte, static_cast<std::uint8_t>(value));
  if (lone && change.bit >= 4) coding.pop_back();  // the low digit stays as missing as it was
  if (at < original.size() && DigitValue(original[at]) == DigitValue(coding[at])) coding[at] = original[at];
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
  // A byte of "11" adds 2, one bit for each digit.
  for (const ByteChange& byte : diff.bytes)
    bits += std::popcount(static_cast<std::uint32_t>(*TryHexToInt(byte.hex)));
  return bits;
}

std::string CodingWithParameterReverted(const CodingDiff& diff, const ParameterChange& change) {
  const std::size_t place = 2 * static_cast<std::size_t>(change.parameter.byte);
  std::string coding = diff.newCoding;
  const int byteValue = *TryHexToInt(coding.substr(place, 2));
  coding = WithByteValue(coding, static_cast<std::size_t>(change.parameter.byte),
                         static_cast<std::uint8_t>(WithParameterValue(change.parameter, byteValue, change.from)));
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
  // bits (each flips its digit; a short coding's all at once), the parameters (each sets its value, over bits of its own chosen too),
  // and the reference's bytes last (they bring the digits missing before them). The bytes of a diff are
  // all of one side, in order: the first deleted or the last added takes the others along.
  const auto [firstByte, lastByte] = std::minmax_element(chosen.bytes.begin(), chosen.bytes.end());
  const bool deleting = firstByte != chosen.bytes.end() && diff.bytes[*firstByte].added;
  CodingDiff step = diff;
  if (deleting) step.newCoding = WithByteReverted(step, diff.bytes[*firstByte]);
  if (!diff.isLong) step.newCoding = WithShortBitsReverted(step, bits);
  for (std::size_t i = 0; i < bits.size() && diff.isLong; ++i)
    if (bits[i]) step.newCoding = WithLongBitReverted(step, diff.changes[i]);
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
    if (diff.isLong) return WithLongBitReverted(diff, diff.changes[line]);
    std::vector<bool> chosen(diff.changes.size());
    chosen[line] = true;
    return WithShortBitsReverted(diff, chosen);
  }
  line -= diff.changes.size();
  if (line < diff.bytes.size()) return WithByteReverted(diff, diff.bytes[line]);
  return std::nullopt;
}

}  // namespace tarvo
