#include "text/utf8.h"

namespace fe {

Utf8Char NextUtf8Char(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  // The length a lead byte announces, its payload bits, and the range its
  // first continuation byte must lie in (narrower where shorter forms, the
  // surrogates or code points past U+10FFFF would start).
  size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  const Utf8Char invalid{0xFFFD, 1, false};
  if (length == 0 || text.size() - at < length) return invalid;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char c = byte(i);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return invalid;
    code = (code << 6) | (c & 0x3F);
  }
  return {code, length, true};
}

}  // namespace fe
