#pragma once
// The comparison of the coding with a reference other than the original, in words, one line each:
// the coding's value first, then the reference's.

#include <string>
#include <vector>

#include "explain/coding_report.h"

namespace tarvo {

// diff = DiffCodings(reference, coding): its lines in the order of DiffLines, bytes counted from 0 as
// the change words count them, texts in the edition's code page:
//   "Byte 1 Bit 5 Parking aid: 0, reference 1"   a bit of a long coding (no text: nothing after the bit)
//   "Bit 4 (+16) Tilt sensor: 0, reference 1"    a bit of a short coding (its row without the weight)
//   "Byte 1 Typ svetlometu: Xenon, reference LED" a parameter (a value without a name as ValueInWords gives it)
//   "Byte 8: 11 jen v referenci"                  a byte only the reference has ("... jen v kodovani": only the coding)
std::vector<std::string> DescribeAgainstReference(const CodingDiff& diff);

}  // namespace tarvo
