/*
 * Reads a search text as a byte or a byte with a bit. The words are tried first, then the dotted
 * form; nullopt is the answer when neither fits.
 */
#include "explain/place_query.h"

#include <string>

#include "coding/text_rules.h"

namespace tarvo {

namespace {

// At most three digits, so the value cannot overflow.
std::optional<int> Number(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<PlaceQuery> ParsePlaceQuery(std::string_view query) {
  const std::string wanted = LowerAscii(Trimmed(query));
  const std::string_view text = wanted;
  for (std::string_view word : {"byte", "bajt"}) {
    if (!text.starts_with(word)) continue;
    const std::string_view rest = text.substr(word.size());
    if (rest.empty() || rest.front() != ' ') continue;
    // On failure the dot test still runs, but "byte 3.5" fails there too, as the part before the
    // dot is no number.
    if (const auto byte = Number(Trimmed(rest))) return PlaceQuery{*byte, std::nullopt};
  }
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto byte = Number(text.substr(0, dot));
  const auto bit = Number(text.substr(dot + 1));
  if (!byte || !bit) return std::nullopt;
  return PlaceQuery{*byte, *bit};
}

}  // namespace tarvo
