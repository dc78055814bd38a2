/*
 * Writes plain decimal digits and reads through DecodedByte::OfNumberText, so "$3D" gives 61 too.
 */
#include "coding/decimal_byte_codec.h"

namespace tarvo {

std::string DecimalByteCodec::Encode(std::uint8_t byte) const {
  return std::to_string(byte);
}

DecodedByte DecimalByteCodec::Decode(std::string_view text) const {
  return DecodedByte::OfNumberText(text);
}

}  // namespace tarvo
