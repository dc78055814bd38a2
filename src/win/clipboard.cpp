#include "win/clipboard.h"

#include <cstring>
#include <string>

namespace tarvo::win {

namespace {

constexpr int kTries = 10;
constexpr DWORD kPauseMs = 50;

// Puts one clipboard format; the clipboard owns the memory once it has taken it.
bool PutFormat(UINT format, const void* data, std::size_t bytes) {
  // The clipboard takes movable memory only. When it refuses the block, the block still belongs to
  // this function and is freed below.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  std::memcpy(GlobalLock(memory), data, bytes);
  GlobalUnlock(memory);
  if (SetClipboardData(format, memory)) return true;
  GlobalFree(memory);
  return false;
}

bool OpenClipboardWithRetries(HWND owner) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(kPauseMs);
  }
  return false;
}

}  // namespace

bool PutTextOnClipboard(HWND owner, std::wstring_view wide, std::string_view eightBit) {
  if (!OpenClipboardWithRetries(owner)) return false;
  const std::wstring wideText(wide);
  const std::string eightBitText(eightBit);
  // The first failure skips the rest, but the clipboard is closed either way. The + 1 counts the
  // terminating null: "AB" takes 6 bytes as UTF-16 and 3 as 8-bit text.
  const bool put = EmptyClipboard() &&
                   PutFormat(CF_UNICODETEXT, wideText.c_str(), (wideText.size() + 1) * sizeof(wchar_t)) &&
                   PutFormat(CF_TEXT, eightBitText.c_str(), eightBitText.size() + 1);
  CloseClipboard();
  return put;
}

std::optional<std::wstring> TextOnClipboard(HWND owner) {
  if (!OpenClipboardWithRetries(owner)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(memory))) {
      // The text ends at its first null or at the end of its memory, whichever comes first.
      text = std::wstring(chars, wcsnlen(chars, GlobalSize(memory) / sizeof(wchar_t)));
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace tarvo::win
