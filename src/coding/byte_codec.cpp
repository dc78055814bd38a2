/*
 * Turns numbers and typed texts into a byte or a stored refusal, which becomes an exception only
 * in ValueOrThrow, and hands out the codec for each base.
 */
#include "coding/byte_codec.h"

#include "coding/binary_byte_codec.h"
#include "coding/decimal_byte_codec.h"
#include "coding/errors.h"
#include "coding/hex_byte_codec.h"
#include "coding/integer_conversion.h"
#include "texts/texts.h"

namespace tarvo {

DecodedByte DecodedByte::OfNumberText(std::string_view numberText) {
  if (const std::optional<std::int32_t> number = TryStrToInt(numberText)) return OfNumber(*number);
  return DecodedByte(NotAnIntegerMessage(numberText), true);
}

DecodedByte DecodedByte::OfNumber(std::int32_t number) {
  // Checked before the narrowing cast, which would turn 256 into 0.
  if (number < 0 || number > 0xFF) return Refused(std::string(Text(TextKey::SValueOutOfRange)));
  return DecodedByte(static_cast<std::uint8_t>(number));
}

DecodedByte DecodedByte::Refused(std::string message) {
  return DecodedByte(std::move(message), false);
}

std::uint8_t DecodedByte::ValueOrThrow() const {
  if (byte_) return *byte_;
  if (notANumber_) throw ConversionError(refusal_);
  throw UserError(refusal_);
}

const ByteCodec& ByteCodec::For(ByteBase base) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid.
  static const HexByteCodec hex;
  static const BinaryByteCodec binary;
  static const DecimalByteCodec decimal;
  switch (base) {
    case ByteBase::Hexadecimal:
      return hex;
    case ByteBase::Binary:
      return binary;
    case ByteBase::Decimal:
      break;
  }
  return decimal;
}

}  // namespace tarvo
