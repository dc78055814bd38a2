#pragma once
// Texts cross between the core (the edition's code page) and Qt (UTF-16) only here.

#include <QString>
#include <string>
#include <string_view>

#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo {

inline QString ToQString(std::string_view codePageText) {
  const std::string utf8 = CodePageToUtf8(codePageText, CurrentEdition().codePage);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCodePage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                        CurrentEdition().codePage);
}

}  // namespace tarvo
