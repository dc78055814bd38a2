/*
 * Checks how named parameters, each a run of bits in one byte with names for its values, are read
 * from the block after a label file's entries, and how their values are taken from a byte and put
 * back. The tests feed text through a LineReader, first the description line, then the entries and
 * parameters together, and look at what was accepted, what was faulty and what was skipped. A
 * fault costs only the parameter it belongs to, whereas a format error in the entries leaves no
 * parameters at all. Line numbers count from 1 over the whole file.
 */
#include "explain/label_parameters.h"

#include <gtest/gtest.h>

#include "coding/errors.h"
#include "texts/texts.h"

namespace tarvo {
namespace {

using Kind = ParameterFaultKind;

// The parameters of a file whose entries end at once: line 1 is empty, the block starts at line 2.
LabelParameters Parameters(std::string_view block) {
  const std::string content = "\n" + std::string(block);
  LineReader lines(content);
  ReadDescriptionLine(lines);
  BitTextTable table;
  LabelParameters parameters;
  // True would mean a format error in the entries. Faulty parameters do not change the result;
  // they are listed in parameters.faults.
  EXPECT_FALSE(ReadXplLabels(lines, table, parameters));
  return parameters;
}

std::vector<std::pair<std::size_t, Kind>> FaultsOf(const LabelParameters& parameters) {
  std::vector<std::pair<std::size_t, Kind>> faults;
  // Keeps only the line and the kind, in the order found, so that the tables can compare faults as
  // plain pairs.
  for (const ParameterFault& fault : parameters.faults) faults.emplace_back(fault.line, fault.kind);
  return faults;
}

TEST(LabelParameters, HeadersAndValueLines) {
  // A value must fit its bits: bits 0-2 hold up to 7, so "=7" passes and "=8" does not. One fault
  // drops the whole parameter, but its bits stay taken: after "Bits 0-2" with the bad "=9", a
  // header for bit 1 of that byte is still an overlap. The value lines under a faulty header raise
  // no fault of their own.
  struct Case {
    std::string name, block;
    std::size_t accepted;                              // parameters read without a fault
    std::vector<std::pair<std::size_t, Kind>> faults;  // line of the file, kind
  } cases[] = {
      {"three named values", "Byte 01 Bits 0-2 Typ svetlometu\n=0 Halogen\n=1 Xenon\n=2 LED\n", 1, {}},
      {"one bit, Bits A-A", "Byte 02 Bits 7-7 One\n=1 on\n", 1, {}},
      {"a whole byte, byte 24, BYTE in capitals", "BYTE 24 Bits 0-7 Whole\n=255 all\n=0 none\n", 1, {}},
      {"values incomplete and out of order", "Byte 02 Bits 4-5 Zeme\n=3 x\n=0 y\n", 1, {}},
      {"no values at all", "Byte 02 Bits 4-5 Zeme\n", 1, {}},
      {"text before the byte, as in entries", "Lights byte 03 Bits 0-1 X\n=1 a\n", 1, {}},
      {"empty lines among them", "\n\nByte 01 Bits 0-1 A\n\n=1 a\n\nByte 01 Bits 2-3 B\n", 2, {}},
      {"the same bits in another byte", "Byte 01 Bits 0-2 A\nByte 02 Bits 0-2 B\n", 2, {}},
      {"neighbouring bits", "Byte 01 Bits 0-2 A\nByte 01 Bits 3-3 B\n", 2, {}},
      {"a value named twice", "Byte 01 Bits 0-2 A\n=1 a\n=1 b\n", 0, {{4, Kind::DuplicateValue}}},
      {"a value beyond the bits", "Byte 01 Bits 0-2 A\n=7 ok\n=8 x\n", 0, {{4, Kind::ValueDoesNotFit}}},
      {"a value beyond any int",
       "Byte 01 Bits 0-0 A\n=99999999999999999999 x\n",
       0,
       {{3, Kind::ValueDoesNotFit}}},
      {"a bit beyond 7", "Byte 01 Bits 6-8 A\n", 0, {{2, Kind::BitsOutOfRange}}},
      {"huge bit numbers", "Byte 01 Bits 0-99999999999 A\n", 0, {{2, Kind::BitsOutOfRange}}},
      {"lowest bit last", "Byte 01 Bits 3-1 A\n", 0, {{2, Kind::BitsReversed}}},
      {"byte 25", "Byte 25 Bits 0-1 A\n", 0, {{2, Kind::ByteOutOfRange}}},
      {"byte -1", "Byte -1 Bits 0-1 A\n", 0, {{2, Kind::ByteOutOfRange}}},
      {"a byte of one digit", "Byte 1 Bits 0-1 A\n", 0, {{2, Kind::MalformedHeader}}},
      {"marker before column 7", "Bits 0-1 Byte 01 A\n", 0, {{2, Kind::MalformedHeader}}},
      {"no name",
       "Byte 01 Bits 0-1\nByte 02 Bits 0-1 \n",
       0,
       {{2, Kind::MalformedHeader}, {3, Kind::MalformedHeader}}},
      {"no dash", "Byte 01 Bits 0_1 A\n", 0, {{2, Kind::MalformedHeader}}},
      {"no digit", "Byte 01 Bits x-1 A\n", 0, {{2, Kind::MalformedHeader}}},
      {"no blank before the name", "Byte 01 Bits 0-1A\n", 0, {{2, Kind::MalformedHeader}}},
      {"overlap with the parameter before",
       "Byte 01 Bits 0-2 A\nByte 01 Bits 2-3 B\n=1 b\n",
       1,
       {{3, Kind::Overlap}}},
      {"overlap with a faulty parameter is named too",
       "Byte 01 Bits 0-2 A\n=9 x\nByte 01 Bits 1-1 B\n",
       0,
       {{3, Kind::ValueDoesNotFit}, {4, Kind::Overlap}}},
      {"one fault skips only its parameter",
       "Byte 01 Bits 0-1 A\n=5 x\nByte 02 Bits 0-1 B\n=1 b\n",
       1,
       {{3, Kind::ValueDoesNotFit}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LabelParameters parameters = Parameters(c.block);
    EXPECT_EQ(parameters.parameters.size(), c.accepted);
    EXPECT_EQ(FaultsOf(parameters), c.faults);
    // The lines of a faulty parameter still belong to it and are not counted as skipped.
    EXPECT_TRUE(parameters.skipped.empty());
  }
}

TEST(LabelParameters, MalformedValueLines) {
  // The number takes plain digits only, so the sign and the "$" that the integer conversion
  // accepts are refused here.
  for (const char* line : {"=", "=x a", "=1", "=1 ", "= 1 a", "=-1 a", "=1x a", "=$1 a"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(FaultsOf(Parameters("Byte 01 Bits 0-2 A\n" + std::string(line) + "\n")),
              (std::vector<std::pair<std::size_t, Kind>>{{3, Kind::MalformedValue}}));
  }
}

TEST(LabelParameters, WhatALineHoldsIsTakenAsItStands) {
  const LabelParameters parameters =
      Parameters("Byte 02 Bits 4-5 Zeme  \n=2 Kanada\n=01  two blanks \n=0 Evropa\n");
  ASSERT_EQ(parameters.parameters.size(), 1u);
  const LabelParameter& p = parameters.parameters[0];
  // Blanks at the end of a name are kept, and only one blank after the number is the separator, so
  // the second stays in " two blanks ". "=01" is value 1. The map orders the names by value, not
  // by line, and the last field is the line of the header.
  EXPECT_EQ(p, (LabelParameter{2, 4, 5, "Zeme  ", {{0, "Evropa"}, {1, " two blanks "}, {2, "Kanada"}}, 2}));
}

TEST(LabelParameters, OtherLinesAreSkippedAndEndTheParameterBeforeThem) {
  const LabelParameters parameters = Parameters(
      "=0 before any header\nByte 01 Bit 0 an old entry\n\nByte 02 Bits 0-1 P\n=1 a\nByte 02 bits 2-3 lower "
      "case\n"
      "=2 belongs to no parameter\n\n=3 nor this\nByte 03 Bits 0-0 Q\n");
  EXPECT_EQ(parameters.skipped, (std::vector<SkippedLines>{{2, 2}, {7, 3}}));
  ASSERT_EQ(parameters.parameters.size(), 2u);
  EXPECT_EQ(parameters.parameters[0].valueNames, (std::map<int, std::string>{{1, "a"}}));
  EXPECT_TRUE(parameters.faults.empty());
}

TEST(LabelParameters, AFileWithParametersReadsItsEntriesAsBefore) {
  // One full group of entries for byte 1, bits 0 to 7 in order.
  std::string group;
  for (int k = 0; k < 8; ++k)
    group += "Byte 01 Bit " + std::to_string(k) + " Text" + std::to_string(k) + "\r\n";
  const std::string file =
      "Svetla;Vysvetlivky\r\n" + group + "\r\nByte 01 Bits 0-2 Typ svetlometu\r\n=2 LED\r\n";

  BitTextTable before, after;
  LineReader plain(file);
  ReadDescriptionLine(plain);
  // Reads the entries alone, as the table to compare with.
  EXPECT_FALSE(ReadXplFile(plain, before));
  LabelParameters parameters;
  LineReader lines(file);
  EXPECT_EQ(ReadDescriptionLine(lines), "Vysvetlivky");
  EXPECT_FALSE(ReadXplLabels(lines, after, parameters));
  EXPECT_EQ(after, before);
  EXPECT_EQ(after[1][2], "Text2");
  ASSERT_EQ(parameters.parameters.size(), 1u);
  EXPECT_EQ(parameters.parameters[0].name, "Typ svetlometu");  // the CR is no part of it
  // One description line, eight entries and an empty line come before the header.
  EXPECT_EQ(parameters.parameters[0].line, 11u);
}

TEST(LabelParameters, NoneAfterAFormatErrorOfTheEntries) {
  LabelParameters parameters;
  // Reading must clear what the caller passes in, or this one would survive the failed read.
  parameters.parameters.push_back({});  // from an earlier file
  BitTextTable table;
  LineReader lines("Byte 00 Bit 0 a\n\nByte 01 Bits 0-2 A\n");
  // The entries stop after bit 0 instead of completing a group of eight, and that is the format
  // error.
  EXPECT_TRUE(ReadXplLabels(lines, table, parameters));
  EXPECT_EQ(parameters, LabelParameters{});
  // With one digit the byte text is "0 ", and the integer conversion refuses a trailing blank.
  LineReader conversion("Byte 0 Bit 0 a\n");
  EXPECT_THROW(ReadXplLabels(conversion, table, parameters), ConversionError);
}

TEST(LabelParameters, Utf8FilesAreReadInTheCodePage) {
  // The two accented letters take two bytes each here and one byte each in Windows-1250, EC and
  // E9, which the expectations below spell out.
  const std::string utf8 = "\nByte 01 Bits 0-2 Typ sv\xC4\x9Btlometu\n=1 X\xC3\xA9non\n";
  const std::string text = DecodeLabelFile(utf8, CodePage::Windows1250);
  LineReader lines(text);
  const LabelParameters parameters = ReadXplParameters(lines);
  ASSERT_EQ(parameters.parameters.size(), 1u);
  EXPECT_EQ(parameters.parameters[0].name, "Typ sv\xECtlometu");
  EXPECT_EQ(ValueName(parameters.parameters[0], 1), "X\xE9non");
}

TEST(LabelParameters, ValueOfAByteAndAByteWithAValue) {
  const LabelParameter country{2, 4, 5, "Zeme", {{0, "Evropa"}, {1, "USA"}}, 1};
  // Bits 4 and 5 weigh 16 and 32, together 0x30.
  EXPECT_EQ(ParameterMask(country), 0x30);
  EXPECT_EQ(MaxParameterValue(country), 3);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(ParameterValue(country, byte), (byte >> 4) & 3);
    // Each of the four values is written into each possible byte and read back, so the result
    // cannot depend on what the bits held before.
    for (int value = 0; value <= 3; ++value) {
      const int changed = WithParameterValue(country, byte, value);
      EXPECT_EQ(ParameterValue(country, changed), value);
      ASSERT_EQ(changed & ~0x30, byte & ~0x30) << byte << " " << value;  // no other bit changes
    }
  }
  EXPECT_EQ(WithParameterValue(country, 0xFF, 7), 0xFF);  // 7 holds no more than 3 in two bits
  const LabelParameter whole{0, 0, 7, "All", {}, 1};
  EXPECT_EQ(MaxParameterValue(whole), 255);
  // The mask covers all eight bits, so nothing of 0x12 is left.
  EXPECT_EQ(WithParameterValue(whole, 0x12, 0xAB), 0xAB);
}

TEST(LabelParameters, NamesOfValues) {
  const LabelParameter country{2, 4, 5, "Zeme", {{0, "Evropa"}, {1, "USA"}}, 1};
  EXPECT_EQ(ValueName(country, 1), "USA");
  EXPECT_EQ(ValueName(country, 3), std::nullopt);
  EXPECT_EQ(ValueInWords(country, 0), "Evropa");
  // A value without a name is shown as the text for unknown values followed by its number.
  EXPECT_EQ(ValueInWords(country, 3), std::string(Text(TextKey::SUnknownValue)) + " 3");
}

TEST(LabelParameters, TheParameterOfABitAndTheStatusOfTheFirstFault) {
  const LabelParameters parameters = Parameters(
      "Byte 01 Bits 0-2 Typ\nByte 02 Bits 4-5 Zeme\n=4 x\nByte 01 Bits 9-9 B\nByte 03 Bits 1-1 C\n");
  EXPECT_EQ(ParameterOfBit(parameters, 1, 2)->name, "Typ");
  // Bit 3 lies just above bits 0-2 and belongs to no parameter.
  EXPECT_EQ(ParameterOfBit(parameters, 1, 3), nullptr);
  EXPECT_EQ(ParameterOfBit(parameters, 2, 4), nullptr);  // skipped for its fault
  EXPECT_EQ(ParameterOfBit(parameters, 3, 1)->name, "C");
  EXPECT_EQ(ParameterFaultStatus(parameters), std::string(Text(TextKey::SParameterErrorAtLine)) + " 4");
  EXPECT_EQ(ParameterFaultStatus(Parameters("Byte 01 Bits 0-2 Typ\n")), std::nullopt);
}

}  // namespace
}  // namespace tarvo
