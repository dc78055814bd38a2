#pragma once
// The binary field's codec: eight digits, bit 7 first, "00111101". A typed text must hold the digits 0
// and 1 only, and then be a byte; as every text of binary digits, it is read up to its 24th digit.

#include "coding/byte_codec.h"

namespace tarvo {

class BinaryByteCodec final : public ByteCodec {
 public:
  std::string Encode(std::uint8_t byte) const override;
  DecodedByte Decode(std::string_view text) const override;
};

}  // namespace tarvo
