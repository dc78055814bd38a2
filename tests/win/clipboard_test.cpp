// The clipboard under the real Windows API: another program may hold it open for a moment.
#include "win/clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace tarvo::win {
namespace {

// Holds the clipboard open for holdMs from a window on a thread of its own, as another program would.
class ClipboardHolder {
 public:
  explicit ClipboardHolder(DWORD holdMs)
      : opened_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), thread_([this, holdMs] {
          HWND window =
              CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
          const bool open = OpenClipboard(window);
          SetEvent(opened_);
          Sleep(holdMs);
          if (open) CloseClipboard();
          DestroyWindow(window);
        }) {
    WaitForSingleObject(opened_, INFINITE);
  }
  ~ClipboardHolder() {
    thread_.join();
    CloseHandle(opened_);
  }

 private:
  HANDLE opened_;
  std::thread thread_;
};

std::wstring ClipboardText() { return TextOnClipboard(nullptr).value_or(L"<no text>"); }

TEST(Clipboard, TextGoesOnAFreeClipboardAndComesBack) {
  ASSERT_TRUE(PutTextOnClipboard(nullptr, L"3D0F0340078002", "3D0F0340078002"));
  EXPECT_EQ(ClipboardText(), L"3D0F0340078002");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(TextOnClipboard(nullptr), std::nullopt);  // no text on it
}

TEST(Clipboard, ABriefHoldIsWaitedFor) {
  ASSERT_TRUE(PutTextOnClipboard(nullptr, L"before", "before"));
  {
    ClipboardHolder holder(150);
    EXPECT_TRUE(PutTextOnClipboard(nullptr, L"3D2F0340078002", "3D2F0340078002"));
  }
  EXPECT_EQ(ClipboardText(), L"3D2F0340078002");
}

TEST(Clipboard, AHoldBeyondTheRetriesIsReportedAndChangesNothing) {
  ASSERT_TRUE(PutTextOnClipboard(nullptr, L"before", "before"));
  {
    ClipboardHolder holder(1500);
    const DWORD start = GetTickCount();
    EXPECT_FALSE(PutTextOnClipboard(nullptr, L"3D2F0340078002", "3D2F0340078002"));
    EXPECT_LT(GetTickCount() - start, 1200u);  // gives up after about half a second
  }
  EXPECT_EQ(ClipboardText(), L"before");
}

}  // namespace
}  // namespace tarvo::win
