// The lines of the label files taken apart, as the readers and tarvo-explain --check both see them.
#include "explain/label_grammar.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(LabelGrammar, EntryLines) {
  const struct Row {
    std::string_view line;
    // The bit whose marker is looked for. It is given by the caller, so the same line can be
    // parsed for another bit: with 5, the last row passes over "Bit 1 " and takes the text after
    // "Bit 5 ".
    int bit;
    // The characters cut out as the byte number, before any conversion. They are normally the two
    // after "byte ", so in "Byte 0Bit 0 " the B of the marker is taken along.
    std::string_view byteText;
    // Empty when the cut text is no whole number, as with "0B".
    std::optional<std::int32_t> number;
    MarkerPlace marker;
    std::string_view text;
  } rows[] = {
      {"Byte 03 Bit 5 Rain sensor", 5, "03", 3, MarkerPlace::InPlace, "Rain sensor"},
      {"xx BYTE 24 Bit 0 a", 0, "24", 24, MarkerPlace::InPlace, "a"},     // "byte " in any case, anywhere
      {"Byte 0Bit 0 ", 0, "0B", std::nullopt, MarkerPlace::InPlace, ""},  // column 7
      // Column 6; without "byte " the byte is in columns 5 and 6.
      {"Byt0 Bit 0 x", 0, " B", std::nullopt, MarkerPlace::BeforeColumn7, "x"},
      {"Byte 03 Bit 5", 5, "03", 3, MarkerPlace::Missing, ""},  // no blank after the digit
      {"Byte 03 bit 5 x", 5, "03", 3, MarkerPlace::Missing, ""},
      {"Byte 3", 0, "3", 3, MarkerPlace::Missing, ""},
      {"Byte 03 Bit 1 Bit 5 x", 5, "03", 3, MarkerPlace::InPlace, "x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const EntryLine entry = ParseEntryLine(row.line, row.bit);
    EXPECT_EQ(entry.byte.text, row.byteText);
    EXPECT_EQ(entry.byte.number, row.number);
    EXPECT_EQ(entry.marker, row.marker);
    EXPECT_EQ(entry.text, row.text);
  }
  EXPECT_EQ(BitOfMarkerInPlace("Byte 03 Bit 1 Bit 5 x"), 1);
  // The first marker stands at column 1, before column 7, and does not count; the one after the
  // byte does.
  EXPECT_EQ(BitOfMarkerInPlace("Bit 0 Byte 03 Bit 4 x"), 4);
  // A byte has bits 0 to 7, so "Bit 8 " is no marker.
  EXPECT_EQ(BitOfMarkerInPlace("Bit 0 Byte 03 Bit 8 x"), std::nullopt);
}

TEST(LabelGrammar, TheByteNamesARowFrom0To24) {
  EXPECT_TRUE(LabelByteOf("Byte 00 Bit 0 a").IsRow());
  EXPECT_TRUE(LabelByteOf("Byte 24 Bit 0 a").IsRow());
  // "$a" is 10 and so within the rows.
  EXPECT_TRUE(LabelByteOf("Byte $a Bit 0 a").IsRow());  // the integer conversion's forms
  const struct Row {
    std::string_view line, problem;
  } rows[] = {
      {"Byte 25 Bit 0 a", "byte 25 is out of the range 0 to 24"},
      {"Byte -1 Bit 0 a", "byte -1 is out of the range 0 to 24"},
      {"Byte 0A Bit 0 a", "the byte number '0A' is no whole number (write two digits, 00 to 24)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // A number outside 0 to 24 and a text that is no number both fail IsRow; Problem tells them
    // apart.
    EXPECT_FALSE(LabelByteOf(row.line).IsRow());
    EXPECT_EQ(LabelByteOf(row.line).Problem(), row.problem);
  }
}

TEST(LabelGrammar, ParameterHeadersAndValueLines) {
  const struct Row {
    std::string_view line;
    MarkerPlace marker;
    // Both are empty when the range is not two numbers joined by a dash and followed by a blank or
    // the end of the line. An overlong number comes back as 1'000'000, still far beyond bit 7.
    std::optional<int> lowBit, highBit;
    std::string_view name;
  } rows[] = {
      {"Byte 01 Bits 0-2 Typ svetlometu", MarkerPlace::InPlace, 0, 2, "Typ svetlometu"},
      {"Byte 01 Bits 4-5", MarkerPlace::InPlace, 4, 5, ""},
      {"Byte 01 Bits 4-5 ", MarkerPlace::InPlace, 4, 5, ""},
      {"Byte 01 Bits 99999999-3 x", MarkerPlace::InPlace, 1'000'000, 3, "x"},
      {"Byte 01 Bits 4-5x name", MarkerPlace::InPlace, std::nullopt, std::nullopt, ""},
      {"Byte 01 Bits 4 name", MarkerPlace::InPlace, std::nullopt, std::nullopt, ""},
      {"Bits 0-2 Byte 01", MarkerPlace::BeforeColumn7, 0, 2, "Byte 01"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // The "Bits " marker alone makes a header, even when the range after it is malformed. That
    // lets a reader report a bad header instead of passing over the line.
    EXPECT_TRUE(IsParameterHeader(row.line));
    const ParameterHeaderLine header = ParseParameterHeader(row.line);
    // The byte is found even where it follows the marker, as in the last row.
    EXPECT_EQ(header.byte.number, 1);
    EXPECT_EQ(header.marker, row.marker);
    EXPECT_EQ(header.lowBit, row.lowBit);
    EXPECT_EQ(header.highBit, row.highBit);
    EXPECT_EQ(header.name, row.name);
  }
  // The marker is case-sensitive, unlike "byte ".
  EXPECT_FALSE(IsParameterHeader("Byte 01 bits 0-2 x"));

  // One blank ends the number, and the rest is the name, with its own blanks.
  const auto value = ParseValueLine("=2 LED lights");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->value, 2);
  EXPECT_EQ(value->name, "LED lights");
  const struct ValueRow {
    std::string_view line;
    // A leading "=" is enough for a value line. To be well formed it also needs digits directly
    // after it, one blank and at least one character of name, so "=2 " fails and "=2  " passes.
    bool valueLine, wellFormed;
  } valueRows[] = {
      {"=2  ", true, true},  // a blank is a name
      {"=2", true, false},    {"=2 ", true, false},  {"= 2 x", true, false}, {"=x y", true, false},
      {"=2\tx", true, false}, {"2 x", false, false}, {"", false, false},
  };
  for (const ValueRow& row : valueRows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(IsValueLine(row.line), row.valueLine);
    EXPECT_EQ(ParseValueLine(row.line).has_value(), row.wellFormed);
  }
}

TEST(LabelGrammar, DescriptionAndShortCodingLines) {
  // Only the first semicolon separates; later ones belong to the description.
  EXPECT_EQ(DescriptionOf("Lights;Explanations;more"), "Explanations;more");
  EXPECT_EQ(DescriptionOf("+1 Central locking"), std::nullopt);
  // The line must be wholly empty, as a single blank does not end the entries.
  EXPECT_TRUE(IsEndOfEntries(""));
  EXPECT_FALSE(IsEndOfEntries(" "));

  const struct Row {
    std::string_view line;
    bool hasPlus, hasBlank;
    // Runs from column 2 to the first blank. It is empty when that blank is column 2 itself, as in
    // "+ A", or when there is no blank, as in "+32".
    std::string_view weightText;
  } rows[] = {
      {"+16 Parking aid", true, true, "16"},
      {"+0016 Padded", true, true, "0016"},
      {"x+5 any", true, true, "+5"},  // the weight starts at column 2 whatever stands in column 1
      {"+ A", true, true, ""},
      {"+32", true, false, ""},
      {"no plus", false, true, "o"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const ShortCodingLine line = ParseShortCodingLine(row.line);
    // The plus may stand anywhere in the line, so "x+5 any" has one.
    EXPECT_EQ(line.hasPlus, row.hasPlus);
    EXPECT_EQ(line.hasBlank, row.hasBlank);
    EXPECT_EQ(line.weightText, row.weightText);
  }
}

}  // namespace
}  // namespace tarvo
