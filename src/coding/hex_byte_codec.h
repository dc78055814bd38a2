#pragma once
// The byte fields' codec: two upper-case hexadecimal digits, "3D". A typed text is read as the window
// reads a pair of the coding ("$" and the digits lower-cased, through the integer conversion, so "zz" is
// refused as '$zz'), then it must be a byte.

#include "coding/byte_codec.h"

namespace tarvo {

class HexByteCodec final : public ByteCodec {
 public:
  std::string Encode(std::uint8_t byte) const override;
  DecodedByte Decode(std::string_view text) const override;
};

}  // namespace tarvo
