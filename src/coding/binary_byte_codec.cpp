#include "coding/binary_byte_codec.h"

#include "coding/text_rules.h"
#include "texts/texts.h"

namespace tarvo {

std::string BinaryByteCodec::Encode(std::uint8_t byte) const {
  return ByteToBinary(byte);
}

DecodedByte BinaryByteCodec::Decode(std::string_view text) const {
  // BinaryToValue would count any other character as a 0 without a word.
  if (text.empty() || text.find_first_not_of("01") != std::string_view::npos)
    return DecodedByte::Refused(std::string(Text(TextKey::SBinaryDigits)));
  return DecodedByte::OfNumber(BinaryToValue(text));
}

}  // namespace tarvo
