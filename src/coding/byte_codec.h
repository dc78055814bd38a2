#pragma once
// A byte in the base of one of the window's value fields: written as the field shows it, and read back
// from what a user typed there. One small codec per base (hex_byte_codec, binary_byte_codec,
// decimal_byte_codec) behind one interface.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo {

enum class ByteBase { Hexadecimal, Binary, Decimal };

// What a codec read from a user's text: the byte, or why the field refuses the text, in the words of the
// error box.
class DecodedByte {
 public:
  explicit DecodedByte(std::uint8_t byte) : byte_(byte) {}
  // A number's text read by the integer conversion: as OfNumber, and a text that is no number with
  // the conversion's own refusal ("'$zz' neni platne cele cislo").
  static DecodedByte OfNumberText(std::string_view numberText);
  // The byte of a number; a number beyond 0 … 255 is refused: "Hodnota mimo rozsah 00-FF (0-255)".
  static DecodedByte OfNumber(std::int32_t number);
  // A text that the field refuses before it is read as a number, with the message that says why.
  static DecodedByte Refused(std::string message);

  bool HasByte() const { return byte_.has_value(); }
  // The byte; a refusal is thrown instead, as the field's leave handler throws it to keep the focus:
  // ConversionError for a text that is no number, UserError for the others.
  std::uint8_t ValueOrThrow() const;
  // Empty for a byte.
  const std::string& Refusal() const { return refusal_; }

 private:
  DecodedByte(std::string refusal, bool notANumber) : refusal_(std::move(refusal)), notANumber_(notANumber) {}

  std::optional<std::uint8_t> byte_;
  std::string refusal_;
  bool notANumber_ = false;
};

class ByteCodec {
 public:
  // The codec of a base. Codecs hold no state: one of each serves the whole program.
  static const ByteCodec& For(ByteBase base);

  virtual ~ByteCodec() = default;
  // The byte as its field shows it.
  virtual std::string Encode(std::uint8_t byte) const = 0;
  // What a user typed into that field, by the field's rules.
  virtual DecodedByte Decode(std::string_view text) const = 0;
};

}  // namespace tarvo
