#include "coding/hex_byte_codec.h"

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"

namespace tarvo {

std::string HexByteCodec::Encode(std::uint8_t byte) const {
  return UpperHex(byte, 2);
}

// Every other part of the program reads a byte as exactly two digits: a wider value would shift every
// byte after it, so the range applies here too.
DecodedByte HexByteCodec::Decode(std::string_view text) const {
  return DecodedByte::OfNumberText(HexNumberText(text));
}

}  // namespace tarvo
