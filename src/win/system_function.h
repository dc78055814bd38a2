#pragma once
// A function of a system DLL looked up when it is first needed: start-up then loads only the DLLs it
// uses, and a function that older systems lack is simply missing (nullptr).

#include <windows.h>

#include <string>

namespace tarvo::win {

// The DLL is taken from the system folder, never from the program folder beside tarvo.exe.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetSystemDirectoryW(path.data(), MAX_PATH));
  HMODULE module = LoadLibraryW((path + L'\\' + library).c_str());
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace tarvo::win
