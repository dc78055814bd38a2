/*
 * Decides when the change marks have to be worked out again and turns a comparison of two codings
 * into the marks to show. MainForm::ShowChanges asks NeedsUpdate first and calls Of only on a true
 * answer.
 */
#include "ui/change_marks.h"

#include "explain/change_reverts.h"

namespace tarvo {

// The first call returns true, as an empty optional equals no inputs. The new inputs are stored
// before the caller has drawn anything, so it must update the marks at once: the next call with
// the same inputs returns false.
bool ChangeMarks::NeedsUpdate(const Inputs& now) {
  if (shownFor_ == now) return false;
  shownFor_ = now;
  return true;
}

ChangeMarkState ChangeMarks::Of(const std::optional<CodingDiff>& diff, int shownByte) {
  ChangeMarkState state;
  // The count stays empty here, which ShowChanges displays as "?", unlike a count of 0 for equal
  // codings.
  if (!diff) return state;
  state.count = static_cast<std::size_t>(ChangedBitCount(*diff));
  // Short codings get a count but no marks. Leaving here also keeps the loop below from
  // dereferencing change.byte, which is set only for changes that belong to a byte.
  if (!diff->isLong) return state;
  auto markByte = [&](int byte) {
    // A byte from index 25 on has no field to mark, but its changed bits are still marked below
    // when it is the shown byte.
    if (byte >= 0 && byte < kMarkedByteFields) state.bytes[static_cast<std::size_t>(byte)] = true;
  };
  for (const BitChange& change : diff->changes) {
    markByte(*change.byte);
    if (*change.byte == shownByte) state.bits[static_cast<std::size_t>(change.bit)] = true;
  }
  for (const ByteChange& byte : diff->bytes) markByte(byte.byte);
  return state;
}

}  // namespace tarvo
