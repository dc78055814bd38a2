/*
 * Checks the line splitter, the two label file readers built on it and the lookup of short texts
 * by weight. Both read helpers put one LineReader over the content, take the optional description
 * line first and hand the same reader on, so the format reader starts where the description ended.
 * Malformed lines come back as an error value, while number text that does not convert throws
 * ConversionError. What was stored before an error stays in the caller's table or slots.
 */
#include "explain/label_readers.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "coding/integer_conversion.h"
#include "explain/short_rows.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

// Eight lines with bits 0 to 7 in order make one complete group. No empty line follows, so groups
// can be joined without ending the read.
std::string Group(std::string_view byte, std::string_view name = "Text") {
  std::string lines;
  for (int k = 0; k < 8; ++k)
    lines += "Byte " + std::string(byte) + " Bit " + std::to_string(k) + " " + std::string(name) + std::to_string(k) + "\r\n";
  return lines;
}

struct XplRead {
  std::optional<std::string> description;
  FormatError error;
  BitTextTable table;
};

// The description must be read first, because it moves the shared reader. Without a description
// line the reader stays put, or the first group would lose its bit 0.
XplRead ReadXpl(std::string_view content) {
  XplRead read;
  LineReader lines(content);
  read.description = ReadDescriptionLine(lines);
  read.error = ReadXplFile(lines, read.table);
  return read;
}

// Built from the current edition's text, so the expected messages hold in whichever language is
// selected.
std::string XplError(std::string_view rest) { return std::string(Text(TextKey::SXplError)) + std::string(rest); }

TEST(LineReader, SplitsCrLfAndLfAndReadsTheEndAsEmpty) {
  LineReader lines("a\r\nb\nc\r");
  EXPECT_EQ(lines.Current(), "a");
  lines.Advance();
  EXPECT_EQ(lines.Current(), "b");
  lines.Advance();
  EXPECT_EQ(lines.Current(), "c\r");  // a lone CR is no line end
  lines.Advance();
  EXPECT_TRUE(lines.AtEnd());
  // The end looks just like an empty line, which is why a file that stops inside a group and one
  // with an empty line there give the same kind of error.
  EXPECT_EQ(lines.Current(), "");
  lines.Advance();
  EXPECT_EQ(lines.Current(), "");
}

TEST(XplReader, WorkedExampleWithDescriptionAndEnd) {
  const XplRead read = ReadXpl(
      "Lights;Explanations of byte 0\r\n"
      "Byte 00 Bit 0 Rear fog light\r\nByte 00 Bit 1 Daytime running lights\r\nByte 00 Bit 2 Cornering lights\r\n"
      "Byte 00 Bit 3 Rain sensor\r\nByte 00 Bit 4 Light sensor\r\nByte 00 Bit 5 Trailer module\r\n"
      "Byte 00 Bit 6 Leaving home\r\nbyte 00 Bit 7 Coming home\r\n\r\nByte 01 Bit 0 Never read\r\n");
  EXPECT_EQ(read.description, "Explanations of byte 0");
  EXPECT_FALSE(read.error);
  EXPECT_EQ(read.table[0][0], "Rear fog light");
  EXPECT_EQ(read.table[0][7], "Coming home");
  // The empty line after bit 7 ends the read, so the byte 01 line behind it is never stored.
  EXPECT_EQ(read.table[1][0], "");
}

TEST(XplReader, AcceptedFiles) {
  // A file without an empty line at the end, bytes 24 and any order, a group naming several bytes,
  // "BYTE" in capitals, and blanks at the end of a text.
  std::string mixed = Group("24") + Group("03");
  // Bit 0 from byte 05, bit 1 from byte 00 and bits 2 to 7 from byte 07 add up to one group: the
  // bits must run in order, but each line names its own byte.
  mixed += "BYTE 05 Bit 0 five\nByte 00 Bit 1 zero  \n" + Group("07").substr(Group("07").find("Byte 07 Bit 2"));
  const XplRead read = ReadXpl(mixed);
  EXPECT_FALSE(read.error);
  EXPECT_FALSE(read.description);
  EXPECT_EQ(read.table[24][7], "Text7");
  EXPECT_EQ(read.table[3][2], "Text2");
  EXPECT_EQ(read.table[5][0], "five");
  EXPECT_EQ(read.table[0][1], "zero  ");
  EXPECT_EQ(read.table[7][2], "Text2");

  EXPECT_FALSE(ReadXpl("").error);          // an empty file
  EXPECT_FALSE(ReadXpl("only;desc").error);  // only a description line
  // "zz" would throw if it were converted, so this also shows that nothing behind the empty line
  // is looked at.
  EXPECT_FALSE(ReadXpl("\r\n" + Group("zz")).error);  // a first empty line ends at once
}

TEST(XplReader, FormatErrorsNameByteAndBit) {
  const std::string threeBits = "Byte 03 Bit 0 a\nByte 03 Bit 1 b\n";
  // The message pairs the byte text found in the line with the bit that was expected, not the one
  // read: "Byte 01 Bit 1" at the start of a group reports bit 0. At an empty line or the end the
  // byte text is empty, which leaves two blanks. "-1" and "25" do convert, so they fail as out of
  // range instead of throwing.
  struct Case {
    std::string name, content, error;
  } cases[] = {
      {"byte 25", Group("25"), " Byte 25 Bit 0"},
      {"lower-case marker", threeBits + "Byte 03 bit 2 x\n", " Byte 03 Bit 2"},
      {"nothing after the digit", threeBits + "Byte 03 Bit 2", " Byte 03 Bit 2"},
      {"file ends inside a group", threeBits + "Byte 03 Bit 2 c\nByte 03 Bit 3 d\n", " Byte  Bit 4"},
      {"empty line inside a group", threeBits + "\nByte 03 Bit 2 c\n", " Byte  Bit 2"},
      {"marker before column 7", "Bit 0 Byte 01\n", " Byte 01 Bit 0"},
      {"wrong bit order", "Byte 01 Bit 1 x\n", " Byte 01 Bit 0"},
      {"negative byte", Group("-1"), " Byte -1 Bit 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadXpl(c.content).error, XplError(c.error));
  }
}

TEST(XplReader, EntriesBeforeAnErrorStay) {
  // Lines are stored as they are read, so the complete group for byte 02 outlives the error in the
  // next one.
  const XplRead read = ReadXpl(Group("02") + Group("25"));
  EXPECT_TRUE(read.error);
  EXPECT_EQ(read.table[2][5], "Text5");
}

TEST(XplReader, ByteNumbersThatAreNoNumberThrowTheConversionError) {
  // The number is taken as two characters, so a single digit brings its following blank along: "3
  // " is no integer.
  for (auto [line, text] : {std::pair{"Byte 3 Bit 0 x", "3 "}, {"Byte 0A Bit 0 x", "0A"}, {"Bytes Bit 0 x", "s "}}) {
    SCOPED_TRACE(line);
    try {
      ReadXpl(line);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), NotAnIntegerMessage(text));
    }
  }
  // "Byte 03 Bit 2 x" as the third line of a group is fine; "Byte 3 Bit 2 x" is not.
  EXPECT_THROW(ReadXpl("Byte 03 Bit 0 a\nByte 03 Bit 1 b\nByte 3 Bit 2 x\n"), ConversionError);
}

TEST(XplReader, HostileContentNeverCrashes) {
  std::string binary;
  // 7919 is odd, so the products run through all 256 byte values, NUL and line ends included,
  // before they repeat.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
  // The length of 18 is needed because the string would otherwise end at the embedded NUL.
  const std::string withNul = std::string("Byte 00 Bit 0 a\0b\n", 18);
  const std::string hugeLine = "Byte 00 Bit 0 " + std::string(5'000'000, 'x') + "\n";
  // Only ConversionError is tolerated here; any other exception would escape and fail the test.
  for (const std::string& content : {binary, withNul, hugeLine}) {
    try {
      ReadXpl(content);
    } catch (const ConversionError&) {
    }
  }
  EXPECT_EQ(ReadXpl(hugeLine).error, XplError(" Byte  Bit 1"));
  EXPECT_EQ(ReadXpl(hugeLine).table[0][0].size(), 5'000'000u);
}

struct SxpRead {
  std::optional<std::string> description;
  FormatError error;
};

// The slots belong to the caller and are not cleared, so several files can be read into the same
// set.
SxpRead ReadSxp(std::string_view content, ShortTextSlots& slots) {
  LineReader lines(content);
  SxpRead read;
  read.description = ReadDescriptionLine(lines);
  read.error = ReadSxpFile(lines, slots);
  return read;
}

TEST(SxpReader, WorkedExample) {
  ShortTextSlots slots;
  const SxpRead read = ReadSxp(
      "Comfort;Short coding explanations\r\n+1 Central locking\r\n+2 Alarm\r\n+16 Convenience closing\r\n"
      "+3 Ignored line\r\n\r\n+4 never\r\n",
      slots);
  EXPECT_EQ(read.description, "Short coding explanations");
  EXPECT_FALSE(read.error);
  EXPECT_EQ(slots[0], "+1 Central locking");
  EXPECT_EQ(slots[1], "+2 Alarm");
  EXPECT_EQ(slots[4], "+16 Convenience closing");
  EXPECT_EQ(slots[2], "");
  EXPECT_EQ(slots[3], "");
}

TEST(SxpReader, WeightsSlotsAndLinesWithoutBlank) {
  ShortTextSlots slots;
  slots[3] = "+8 from an earlier file";
  // The slot is the exponent of the weight: 8388608 is 2^23 and goes to slot 23, while 2^24 and 0
  // have no slot. "+0016" converts to 16 and lands in slot 4 with its zeros kept. For a repeated
  // weight the later line wins.
  const SxpRead read = ReadSxp("+1 A\n+1 B\n+8388608 Top\n+16777216 Beyond\n+0016 Padded\n+32\n+0 zero\nx+5 any\n", slots);
  // A line without text (no blank) is left out, so that the weight before it keeps its text, and
  // reported once the rest has been read.
  EXPECT_EQ(read.error, std::string(Text(TextKey::SSxpErrorAtLine)) + " 6");
  EXPECT_EQ(slots[0], "+1 B");
  EXPECT_EQ(slots[23], "+8388608 Top");
  EXPECT_EQ(slots[4], "+0016 Padded");
  EXPECT_EQ(slots[3], "+8 from an earlier file");
  EXPECT_EQ(slots[24], "");

  ShortTextSlots fresh;
  EXPECT_EQ(ReadSxp("+2\n+4 Mirrors\n", fresh).error, std::string(Text(TextKey::SSxpErrorAtLine)) + " 1");
  EXPECT_EQ(fresh[2], "+4 Mirrors");
}

TEST(SxpReader, ErrorsAndConversionErrors) {
  ShortTextSlots slots;
  const SxpRead read = ReadSxp("desc;x\n+1 A\nx2 no plus sign\n+2 B\n", slots);
  // The count includes the description line, hence 3. Unlike a line without text, a missing plus
  // sign stops the read, so "+2 B" never reaches slot 1.
  EXPECT_EQ(read.error, std::string(Text(TextKey::SSxpErrorAtLine)) + " 3");
  EXPECT_EQ(slots[0], "+1 A");
  EXPECT_EQ(slots[1], "");
  EXPECT_THROW(ReadSxp("+ A\n", slots), ConversionError);   // empty weight text
  EXPECT_THROW(ReadSxp("+1x A\n", slots), ConversionError);
  EXPECT_THROW(ReadSxp("no plus\n", slots), ConversionError);  // the weight is read before the "+" is looked for
}

TEST(ShortRows, FindsTheFirstSlotWithTheWeight) {
  ShortTextSlots slots;
  slots[0] = "+1 Central locking";
  slots[1] = "+2 Alarm";
  slots[4] = "+0016 Convenience closing";
  EXPECT_EQ(FindShortText(slots, 0, 1), 0u);
  // The search starts at slot 2, passes the empty slots and compares numbers, so "+0016" matches
  // 16.
  EXPECT_EQ(FindShortText(slots, 2, 16), 4u);
  // Slot 4 lies before the start, and the search does not wrap round.
  EXPECT_EQ(FindShortText(slots, 5, 16), std::nullopt);
  EXPECT_EQ(FindShortText(slots, 0, 8), std::nullopt);
  slots[6] = "+64";  // no blank: its weight text is empty, and it names no weight
  slots[7] = "+128 Lights";
  EXPECT_EQ(FindShortText(slots, 5, 128), 7u);
  EXPECT_EQ(FindShortText(slots, 5, 64), std::nullopt);
}

}  // namespace
}  // namespace tarvo
