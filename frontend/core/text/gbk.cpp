#include "text/gbk.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

#include "text/utf8.h"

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

// A GBK lead byte and a byte that can follow it as the second of a pair.
bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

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
    // EILSEQ or EINVAL: replace the offending character and go on. A
    // character the other side cannot hold is replaced whole; a byte that
    // starts no character is replaced alone, so that the bytes after it
    // (a blank, a line end) are still converted.
    const auto* at = reinterpret_cast<const unsigned char*>(src);
    size_t skip = 1;
    if (toGbk) {
      skip = NextUtf8Char(in, size_t(src - in.data())).Bytes;
      out += '?';
    } else {
      if (IsGbkLead(at[0]) && left >= 2 && IsGbkTrail(at[1])) skip = 2;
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
