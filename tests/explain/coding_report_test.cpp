#include "explain/coding_report.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Byte 1 bits 0-2: the headlight type; byte 2 bits 4-5: the country (listed first in the file).
LabelParameters LightParameters() {
  LabelParameters parameters;
  parameters.parameters.push_back({2, 4, 5, "Zeme", {{0, "Evropa"}, {1, "USA"}}, 7});
  parameters.parameters.push_back({1, 0, 2, "Typ svetlometu", {{0, "Halogen"}, {1, "Xenon"}, {2, "LED"}}, 2});
  return parameters;
}

TEST(CodingReport, ParametersOfTheBytesTheCodingHasWithTheirValues) {
  const CodingReport report = ExplainCoding("03093200000000", {}, {}, LightParameters());
  ASSERT_EQ(report.parameters.size(), 2u);
  EXPECT_EQ(report.parameters[0].parameter.name, "Typ svetlometu");  // by byte, whatever the file's order
  EXPECT_EQ(report.parameters[0].value, 1);
  EXPECT_EQ(report.parameters[0].valueName, "Xenon");
  EXPECT_EQ(report.parameters[1].value, 3);
  EXPECT_EQ(report.parameters[1].valueName, std::nullopt);

  LabelParameters far;
  far.parameters.push_back({7, 0, 0, "Beyond the coding", {}, 1});
  EXPECT_TRUE(ExplainCoding("03093200000000", {}, {}, far).parameters.empty());
  EXPECT_TRUE(ExplainCoding("19", {}, {}, LightParameters()).parameters.empty());  // a short coding
}

TEST(CodingDiff, ChangedParametersBesideTheirBits) {
  const CodingDiff diff = DiffCodings("03091200000000", "020A3200000000", {}, {}, LightParameters());
  ASSERT_EQ(diff.parameters.size(), 2u);
  const ParameterChange& type = diff.parameters[0];
  EXPECT_EQ(type.parameter.byte, 1);
  EXPECT_EQ(type.from, 1);
  EXPECT_EQ(type.to, 2);
  EXPECT_EQ(type.fromName, "Xenon");
  EXPECT_EQ(type.toName, "LED");
  EXPECT_EQ(diff.parameters[1].from, 1);
  EXPECT_EQ(diff.parameters[1].to, 3);
  EXPECT_EQ(diff.parameters[1].toName, std::nullopt);
  EXPECT_EQ(diff.changes.size(),
            4u);  // byte 0 bit 0, byte 1 bits 0 and 1, byte 2 bit 5: every bit still counts

  // Byte 0 bit 0 first, the headlight type in place of byte 1 bits 0 and 1, the country, the added byte.
  const CodingDiff longer = DiffCodings("03091200000000", "020A32000000001F", {}, {}, LightParameters());
  using K = DiffLine::Kind;
  EXPECT_EQ(DiffLines(longer),
            (std::vector<DiffLine>{{K::Bit, 0}, {K::Parameter, 0}, {K::Parameter, 1}, {K::Byte, 0}}));
}

TEST(CodingDiff, OnlyParametersWhoseValueChanged) {
  // Byte 1 bit 3 and byte 2 bit 0 lie beside the parameters; a byte only one coding has holds none.
  LabelParameters parameters = LightParameters();
  parameters.parameters.push_back({7, 0, 2, "In the added byte", {}, 9});
  const CodingDiff diff = DiffCodings("03011000000000", "03091100000000FF", {}, {}, parameters);
  EXPECT_TRUE(diff.parameters.empty());
  using K = DiffLine::Kind;
  EXPECT_EQ(DiffLines(diff), (std::vector<DiffLine>{{K::Bit, 0}, {K::Bit, 1}, {K::Byte, 0}}));
  EXPECT_TRUE(DiffCodings("03011000000000", "03071000000000", {}, {}).parameters.empty());  // no labels
}

}  // namespace
}  // namespace tarvo
