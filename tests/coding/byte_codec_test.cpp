/*
 * Checks the codecs that turn a byte into the hex, binary or decimal text of an entry field and
 * back, one codec per base from ByteCodec::For. Tables of rows hold the texts a codec writes
 * itself, further texts it accepts and texts it refuses. Decode reports a refusal inside the
 * DecodedByte it returns, and the exception comes only with ValueOrThrow, so the tests look at
 * both. The refusal messages are worded in the edition in force, shared state that the last test
 * switches and puts back.
 */
#include "coding/byte_codec.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "coding/integer_conversion.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

// The exhaustive round trip takes its bases from here, so a base left out of the list would go
// without it.
constexpr ByteBase kBases[] = {ByteBase::Hexadecimal, ByteBase::Binary, ByteBase::Decimal};

std::string BaseName(ByteBase base) {
  return base == ByteBase::Hexadecimal ? "hex" : base == ByteBase::Binary ? "binary" : "decimal";
}

struct Row {
  ByteBase base;
  std::uint8_t byte;
  std::string_view text;
};

// A byte and the text its field shows.
constexpr Row kShown[] = {
    {ByteBase::Hexadecimal, 0x00, "00"},  {ByteBase::Hexadecimal, 0x0A, "0A"},
    {ByteBase::Hexadecimal, 0x3D, "3D"},  {ByteBase::Hexadecimal, 0xFF, "FF"},
    {ByteBase::Binary, 0x00, "00000000"}, {ByteBase::Binary, 0x01, "00000001"},
    {ByteBase::Binary, 0x3D, "00111101"}, {ByteBase::Binary, 0xFF, "11111111"},
    {ByteBase::Decimal, 0, "0"},          {ByteBase::Decimal, 7, "7"},
    {ByteBase::Decimal, 61, "61"},        {ByteBase::Decimal, 255, "255"},
};

// What a user may type besides: whatever the field's rules read as a byte.
constexpr Row kTyped[] = {
    {ByteBase::Hexadecimal, 0x3D, "3d"},
    {ByteBase::Hexadecimal, 0x0F, "f"},
    {ByteBase::Hexadecimal, 0xFF, "000FF"},
    {ByteBase::Binary, 1, "1"},
    {ByteBase::Binary, 0xFF, "011111111"},
    // Only the first 24 digits are read, the last of them weighing 1.
    {ByteBase::Binary, 0, "00000000000000000000000011"},
    {ByteBase::Decimal, 42, "  42"},
    {ByteBase::Decimal, 7, "+7"},
    {ByteBase::Decimal, 0, "-0"},
    {ByteBase::Decimal, 7, "007"},
    {ByteBase::Decimal, 0xFF, "$ff"},
    {ByteBase::Decimal, 0x3D, "$3D"},
};

TEST(ByteCodec, WritesTheByteAsItsFieldShowsItAndReadsItBack) {
  // These texts are canonical, so both directions must match exactly: two upper-case digits for
  // hex, eight digits for binary, no padding for decimal.
  for (const Row& row : kShown) {
    SCOPED_TRACE(BaseName(row.base) + " " + std::string(row.text));
    const ByteCodec& codec = ByteCodec::For(row.base);
    EXPECT_EQ(codec.Encode(row.byte), row.text);
    EXPECT_EQ(codec.Decode(row.text).ValueOrThrow(), row.byte);
  }
}

TEST(ByteCodec, ReadsEveryFormTheFieldTakes) {
  for (const Row& row : kTyped) {
    SCOPED_TRACE(BaseName(row.base) + " '" + std::string(row.text) + "'");
    const DecodedByte decoded = ByteCodec::For(row.base).Decode(row.text);
    // An accepted text must look accepted through all three accessors. It need not be the text
    // Encode would write: "$ff" in the decimal field gives 255, which Encode shows as "255".
    EXPECT_TRUE(decoded.HasByte());
    EXPECT_EQ(decoded.Refusal(), "");
    EXPECT_EQ(decoded.ValueOrThrow(), row.byte);
  }
}

TEST(ByteCodec, EveryByteRoundTripsThroughEveryCodec) {
  for (const ByteBase base : kBases) {
    SCOPED_TRACE(BaseName(base));
    const ByteCodec& codec = ByteCodec::For(base);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int value = 0; value <= 0xFF; ++value) {
      const auto byte = static_cast<std::uint8_t>(value);
      const std::string text = codec.Encode(byte);
      // Decimal text has no fixed width, one digit for 7 and three for 255, so only the padded
      // bases are measured.
      if (base != ByteBase::Decimal) {
        EXPECT_EQ(text.size(), base == ByteBase::Hexadecimal ? 2u : 8u) << text;
      }
      EXPECT_EQ(codec.Decode(text).ValueOrThrow(), byte) << text;
    }
  }
}

// A refused text throws what the field's leave handler throws, with the same message: the integer
// conversion's ConversionError for a text that is no number (the byte field's quoted as "$" and its
// digits lower-cased), a UserError for the others.
TEST(ByteCodec, RefusesWithTheFieldsMessage) {
  const std::string outOfRange(Text(TextKey::SValueOutOfRange));
  const std::string binaryDigits(Text(TextKey::SBinaryDigits));
  // The rows separate a text that is no 32-bit integer from a number that is no byte. Hex
  // "1FFFFFFFF" needs 33 bits and is refused as not a number, while "100" converts to 256 and is
  // refused for its range. Decimal "2147483648" and "256" part in the same way.
  const struct Refused {
    ByteBase base;
    std::string_view text;
    std::string message;
    // Selects the exception expected: ConversionError when true, UserError when false.
    bool notANumber;
  } rows[] = {
      {ByteBase::Hexadecimal, "zz", NotAnIntegerMessage("$zz"), true},
      {ByteBase::Hexadecimal, "ZZ", NotAnIntegerMessage("$zz"), true},
      {ByteBase::Hexadecimal, "", NotAnIntegerMessage("$"), true},
      {ByteBase::Hexadecimal, "$12", NotAnIntegerMessage("$$12"), true},
      {ByteBase::Hexadecimal, " 1", NotAnIntegerMessage("$ 1"), true},
      {ByteBase::Hexadecimal, "-1", NotAnIntegerMessage("$-1"), true},
      {ByteBase::Hexadecimal, "1FFFFFFFF", NotAnIntegerMessage("$1ffffffff"), true},
      {ByteBase::Hexadecimal, "100", outOfRange, false},
      {ByteBase::Hexadecimal, "FFFFFFFF", outOfRange, false},  // reads as -1
      {ByteBase::Binary, "", binaryDigits, false},
      {ByteBase::Binary, "0012", binaryDigits, false},
      {ByteBase::Binary, " 101", binaryDigits, false},
      {ByteBase::Binary, "-1", binaryDigits, false},
      {ByteBase::Binary, "100000000", outOfRange, false},
      {ByteBase::Decimal, "", NotAnIntegerMessage(""), true},
      {ByteBase::Decimal, "abc", NotAnIntegerMessage("abc"), true},
      {ByteBase::Decimal, "3 ", NotAnIntegerMessage("3 "), true},
      {ByteBase::Decimal, "1.5", NotAnIntegerMessage("1.5"), true},
      {ByteBase::Decimal, "2147483648", NotAnIntegerMessage("2147483648"), true},
      {ByteBase::Decimal, "256", outOfRange, false},
      {ByteBase::Decimal, "-1", outOfRange, false},
      {ByteBase::Decimal, "$100", outOfRange, false},
  };
  for (const Refused& row : rows) {
    SCOPED_TRACE(BaseName(row.base) + " '" + std::string(row.text) + "'");
    const DecodedByte decoded = ByteCodec::For(row.base).Decode(row.text);
    EXPECT_FALSE(decoded.HasByte());
    EXPECT_EQ(decoded.Refusal(), row.message);
    try {
      // Decode has already returned without throwing; the refusal turns into an exception here.
      // Returning normally is the failure, hence the line after it.
      decoded.ValueOrThrow();
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
      EXPECT_TRUE(row.notANumber);
      EXPECT_EQ(error.what(), row.message);
    } catch (const UserError& error) {
      EXPECT_FALSE(row.notANumber);
      EXPECT_EQ(error.what(), row.message);
    }
  }
}

// The words are today's, in the edition in force.
TEST(ByteCodec, TheRefusalsSpeakTheEditionsLanguage) {
  // The name is copied into a string of its own before the edition changes, so that it can be
  // selected again at the end.
  const std::string defaultEdition(CurrentEdition().name);
  SelectEdition("cs");
  EXPECT_EQ(ByteCodec::For(ByteBase::Hexadecimal).Decode("zz").Refusal(), "'$zz' neni platne cele cislo");
  EXPECT_EQ(ByteCodec::For(ByteBase::Decimal).Decode("300").Refusal(), "Hodnota mimo rozsah 00-FF (0-255)");
  EXPECT_EQ(ByteCodec::For(ByteBase::Binary).Decode("12").Refusal(), "Binarni pole bere jen cislice 0 a 1");
  SelectEdition("en");
  // The same text is decoded afresh after the switch, and its refusal now comes in the new
  // language.
  EXPECT_EQ(ByteCodec::For(ByteBase::Hexadecimal).Decode("zz").Refusal(),
            "'$zz' is not a valid integer value");
  SelectEdition(defaultEdition);
}

}  // namespace
}  // namespace tarvo
