#pragma once
// The decimal field's codec: the plain number, "61". A typed text is read by the integer conversion
// (blanks and a sign in front, "$" and hexadecimal digits), then it must be a byte.

#include "coding/byte_codec.h"

namespace tarvo {

class DecimalByteCodec final : public ByteCodec {
 public:
  std::string Encode(std::uint8_t byte) const override;
  DecodedByte Decode(std::string_view text) const override;
};

}  // namespace tarvo
