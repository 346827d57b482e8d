#include "text/gbk.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace fe {

namespace {

// Opens a converter, trying the code page's names in turn.
iconv_t OpenConverter(bool toGbk) {
  for (const char* name : {"GBK", "CP936"}) {
    iconv_t cd = toGbk ? iconv_open(name, "UTF-8") : iconv_open("UTF-8", name);
    if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  }
  throw std::runtime_error("iconv: no converter for the GBK code page");
}

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t Utf8Length(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

std::string Convert(std::string_view in, bool toGbk) {
  iconv_t cd = OpenConverter(toGbk);
  std::string out;
  out.reserve(in.size() * 2);
  const char* src = in.data();
  size_t left = in.size();
  char buf[512];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, const_cast<char**>(&src), &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace the offending character and go on.
    size_t skip = 1;
    if (toGbk) {
      skip = Utf8Length(static_cast<unsigned char>(*src));
      if (skip > left) skip = left;
      out += '?';
    } else {
      unsigned char c = static_cast<unsigned char>(*src);
      if (c >= 0x81 && c <= 0xFE && left >= 2) skip = 2;
      out += "\xEF\xBF\xBD";
    }
    src += skip;
    left -= skip;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) { return Convert(utf8, true); }
std::string GbkToUtf8(std::string_view gbk) { return Convert(gbk, false); }

}  // namespace fe
