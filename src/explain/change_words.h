#pragma once
// The changes between two codings in words, one line each: what the changes view lists and the coding
// log records.

#include <string>
#include <vector>

#include "explain/coding_report.h"

namespace tarvo {

// The changes in words, one line each (DiffLines): "byte 1 bit 5: 0 -> 1 Parking aid",
// "bit 4 (+16): 0 -> 1 …", a changed parameter in place of its bits' lines "Byte 1 Typ svetlometu: Xenon -> LED"
// (a value without a name: "neznama hodnota 7"), "byte 7: added 11".
std::vector<std::string> DescribeChanges(const CodingDiff& diff);

}  // namespace tarvo
