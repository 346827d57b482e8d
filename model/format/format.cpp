#include "format/format.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace tv::fmt {
namespace {

// ---------------------------------------------------------------------------
// Exact decimal expansion of a 32-bit value.

// Magnitude = 0.d1 d2 d3 ... times 10^x; digits has no leading zero and is
// empty for zero (x is then 0).
struct Decimal {
  bool neg = false;
  std::string digits;
  int x = 0;
};

// Multiplies a little-endian base-1e9 number by a factor below 2^32.
void mul_small(std::vector<uint32_t>& limbs, uint64_t factor) {
  uint64_t carry = 0;
  for (uint32_t& l : limbs) {
    uint64_t t = uint64_t(l) * factor + carry;
    l = uint32_t(t % 1000000000u);
    carry = t / 1000000000u;
  }
  while (carry) {
    limbs.push_back(uint32_t(carry % 1000000000u));
    carry /= 1000000000u;
  }
}

// The value is M * 2^E with an integer M below 2^24. For E >= 0 that is the
// integer M * 2^E; for E < 0 it is (M * 5^-E) * 10^E. Both are exact integers
// in decimal, so the expansion is exact and has no rounding at all.
Decimal expand(float v) {
  Decimal d;
  uint32_t bits = std::bit_cast<uint32_t>(v);
  d.neg = (bits >> 31) != 0;
  int biased = int((bits >> 23) & 0xFF);
  uint64_t m = bits & 0x7FFFFF;
  int e;
  if (biased == 0) {
    e = -149;  // subnormal
  } else {
    m |= 0x800000;
    e = biased - 150;
  }
  if (m == 0) {  // +0 and -0 alike: no sign, no digits
    d.neg = false;
    return d;
  }
  while ((m & 1) == 0 && e < 0) {
    m >>= 1;
    ++e;
  }
  std::vector<uint32_t> limbs{uint32_t(m % 1000000000u)};
  if (m >= 1000000000u) limbs.push_back(uint32_t(m / 1000000000u));
  for (int k = e; k > 0; k -= std::min(k, 29)) mul_small(limbs, uint64_t(1) << std::min(k, 29));
  for (int k = -e; k > 0; k -= std::min(k, 13)) {
    uint64_t p = 1;
    for (int j = 0; j < std::min(k, 13); ++j) p *= 5;
    mul_small(limbs, p);
  }
  std::string s = std::to_string(limbs.back());
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    std::string part = std::to_string(limbs[i]);
    s += std::string(9 - part.size(), '0') + part;
  }
  d.x = int(s.size()) + std::min(e, 0);
  while (!s.empty() && s.back() == '0') s.pop_back();
  d.digits = std::move(s);
  return d;
}

// Rounds the digit string once to k digits, ties away from zero. Returns true
// when the rounding carried into a new leading digit (the string is then "1"
// and x has grown by one). For k = 0 the result is empty or "1".
bool round_to(Decimal& d, int k) {
  if (k < 0) k = 0;
  if (int(d.digits.size()) <= k) return false;
  bool up = d.digits[size_t(k)] >= '5';
  d.digits.resize(size_t(k));
  if (!up) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return false;
  }
  while (!d.digits.empty()) {
    if (d.digits.back() == '9') {
      d.digits.pop_back();
    } else {
      ++d.digits.back();
      return false;
    }
  }
  d.digits = "1";
  ++d.x;
  return true;
}

// Digit i (0-based) of the rounded string, "0" beyond its end.
char digit_at(const Decimal& d, int i) {
  return i >= 0 && i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
}

// The characters of a fixed or exponent mantissa: sign, optional lone "0",
// p digits, the point, -p zeros when p < 0, then the remaining digits up to n.
std::string lay_out(const Decimal& d, int p, int n) {
  std::string out;
  if (d.neg && !d.digits.empty()) out += '-';
  if (p == 0 && n == 0) out += '0';
  for (int i = 0; i < p; ++i) out += digit_at(d, i);
  out += '.';
  for (int i = 0; i < -p; ++i) out += '0';
  int start = std::max(p, 0);
  for (int i = start; i < n; ++i) out += digit_at(d, i);
  return out;
}

std::string exponent(int e) {
  std::string out = e < 0 ? "E-" : "E+";
  int a = std::abs(e);
  out += char('0' + a / 10 % 10);
  out += char('0' + a % 10);
  return out;
}

std::string fit(const std::string& s, int w) {
  if (int(s.size()) > w) return std::string(size_t(std::max(w, 0)), '*');
  return std::string(size_t(w) - s.size(), ' ') + s;
}

constexpr int kMaxDigits = 7;

// Fixed form whose total digit count grows with a carry (the F form and the
// fixed list-directed form): d decimals.
std::string fixed_decimals(Decimal d, int decimals) {
  int n = d.x + decimals;
  if (n < 0) {  // too small to show: zero without a sign
    return decimals == 0 ? "0." : "." + std::string(size_t(decimals), '0');
  }
  round_to(d, std::min(n, kMaxDigits));
  return lay_out(d, d.x, d.x + decimals);
}

// Exponent form with p digits before the point and n digits in all; the printed
// exponent makes the text equal the value.
std::string exponent_form(Decimal d, int p, int n) {
  round_to(d, std::min(n, kMaxDigits));
  int e = d.digits.empty() ? 0 : d.x - p;
  return lay_out(d, p, n) + exponent(e);
}

// The text of a real field whose value is an infinity or a NaN: asterisks, or
// in the checking build a stop with the field and the value named.
std::string non_finite(float v, const char* editing, int w) {
  if (kTrapNonFinite) {
    std::fprintf(stderr, "TOLVAN3: non-finite value (%s) given to the %s editing\n",
        std::isnan(v) ? "NaN" : (v > 0 ? "+Infinity" : "-Infinity"), editing);
    std::fflush(stderr);
    std::abort();
  }
  return std::string(size_t(std::max(w, 0)), '*');
}

std::string field_name(char kind, int w, int d) {
  return std::string(1, kind) + std::to_string(w) + "." + std::to_string(d);
}

}  // namespace

// ---------------------------------------------------------------------------
// Single fields.

std::string edit_I(int32_t v, int w, int m) {
  int64_t a = v;
  std::string digits = std::to_string(a < 0 ? -a : a);
  if (int(digits.size()) < m) digits.insert(0, size_t(m) - digits.size(), '0');
  if (v < 0) digits.insert(0, 1, '-');
  return fit(digits, w);
}

std::string edit_F(float v, int w, int d) {
  if (!std::isfinite(v)) return non_finite(v, field_name('F', w, d).c_str(), w);
  return fit(fixed_decimals(expand(v), d), w);
}

std::string edit_G(float v, int w, int d) {
  if (!std::isfinite(v)) return non_finite(v, field_name('G', w, d).c_str(), w);
  Decimal dec = expand(v);
  if (dec.x >= 0 && dec.x <= d) {
    // Fixed part: d significant digits; a carry adds an integer digit and
    // loses a decimal, the total staying d.
    round_to(dec, std::min(d, kMaxDigits));
    return fit(lay_out(dec, dec.x, d) + "    ", w);
  }
  return fit(exponent_form(dec, 0, d), w);
}

std::string edit_A(std::string_view s, int w) {
  if (int(s.size()) >= w) return std::string(s.substr(0, size_t(std::max(w, 0))));
  return std::string(size_t(w) - s.size(), ' ') + std::string(s);
}

std::string edit_list_real(float v) {
  constexpr int w = 15;
  if (!std::isfinite(v)) return non_finite(v, "list-directed", w);
  Decimal dec = expand(v);
  if (dec.x >= 1 && dec.x <= 7) return fit(fixed_decimals(dec, 6), w);
  return fit(exponent_form(dec, 1, 7), w);
}

std::string edit_list_int(int32_t v) { return edit_I(v, 11); }

// ---------------------------------------------------------------------------
// Formatted write.

namespace {

struct Op {
  enum class Kind { Literal, Skip, Slash, A, I, F, G };
  Kind kind;
  std::string text;  // literal
  int w = 0;         // width, or the count of a skip
  int d = 0;         // decimals, digits or minimum digits
};

[[noreturn]] void bad_format(std::string_view fmt, size_t pos, const char* why) {
  throw std::invalid_argument(
      "format " + std::string(fmt) + " at " + std::to_string(pos) + ": " + why);
}

class Parser {
 public:
  explicit Parser(std::string_view fmt) : f_(fmt) {}

  std::vector<Op> parse() {
    skip_blanks();
    if (!eat('(')) bad_format(f_, i_, "expected '('");
    std::vector<Op> ops = list();
    if (!eat(')')) bad_format(f_, i_, "expected ')'");
    skip_blanks();
    if (i_ != f_.size()) bad_format(f_, i_, "text after the closing ')'");
    return ops;
  }

 private:
  std::string_view f_;
  size_t i_ = 0;

  void skip_blanks() {
    while (i_ < f_.size() && f_[i_] == ' ') ++i_;
  }
  bool eat(char c) {
    skip_blanks();
    if (i_ < f_.size() && f_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  char peek() {
    skip_blanks();
    return i_ < f_.size() ? char(std::toupper(static_cast<unsigned char>(f_[i_]))) : '\0';
  }
  int number() {
    skip_blanks();
    if (i_ >= f_.size() || !std::isdigit(static_cast<unsigned char>(f_[i_])))
      bad_format(f_, i_, "expected a number");
    int n = 0;
    while (i_ < f_.size() && std::isdigit(static_cast<unsigned char>(f_[i_]))) {
      n = n * 10 + (f_[i_++] - '0');
      if (n > 100000) bad_format(f_, i_, "number too large");
    }
    return n;
  }

  // Items separated by commas; a "/" needs no comma around it.
  std::vector<Op> list() {
    std::vector<Op> ops;
    for (;;) {
      char c = peek();
      if (c == ')' || c == '\0') return ops;
      if (c == ',') {
        ++i_;
        continue;
      }
      if (c == '/') {
        ++i_;
        ops.push_back({Op::Kind::Slash, {}, 0, 0});
        continue;
      }
      item(ops);
    }
  }

  void item(std::vector<Op>& ops) {
    char c = peek();
    if (c == '\'') {
      ++i_;
      size_t end = f_.find('\'', i_);
      if (end == std::string_view::npos) bad_format(f_, i_, "unterminated literal");
      ops.push_back({Op::Kind::Literal, std::string(f_.substr(i_, end - i_)), 0, 0});
      i_ = end + 1;
      return;
    }
    int repeat = 1;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      repeat = number();
      if (peek() == 'X') {  // nX: the number is the skip, not a repeat
        ++i_;
        ops.push_back({Op::Kind::Skip, {}, repeat, 0});
        return;
      }
    }
    std::vector<Op> one;
    c = peek();
    if (c == '(') {
      ++i_;
      one = list();
      if (!eat(')')) bad_format(f_, i_, "expected ')'");
    } else {
      one.push_back(descriptor());
    }
    for (int r = 0; r < repeat; ++r) ops.insert(ops.end(), one.begin(), one.end());
  }

  Op descriptor() {
    char c = peek();
    ++i_;
    Op op{Op::Kind::A, {}, 0, 0};
    switch (c) {
      case 'A': op.w = number(); return op;
      case 'I':
        op.kind = Op::Kind::I;
        op.w = number();
        op.d = eat('.') ? number() : 1;
        return op;
      case 'F':
      case 'G':
        op.kind = c == 'F' ? Op::Kind::F : Op::Kind::G;
        op.w = number();
        if (!eat('.')) bad_format(f_, i_, "expected '.d'");
        op.d = number();
        return op;
      default: bad_format(f_, i_ - 1, "unknown descriptor");
    }
  }
};

std::string edit_item(const Op& op, const Item& item) {
  auto need = [&](Item::Kind k, const char* what) {
    if (item.kind != k) throw std::invalid_argument(std::string("format item is not ") + what);
  };
  switch (op.kind) {
    case Op::Kind::A: need(Item::Kind::Text, "a character string"); return edit_A(item.s, op.w);
    case Op::Kind::I: need(Item::Kind::Int, "an integer"); return edit_I(item.i, op.w, op.d);
    case Op::Kind::F: need(Item::Kind::Real, "a real"); return edit_F(item.r, op.w, op.d);
    default: need(Item::Kind::Real, "a real"); return edit_G(item.r, op.w, op.d);
  }
}

// Parsed formats by their text. The model writes with a few dozen fixed
// formats, each many times; the operations depend on nothing but the text, so
// the text itself is the key. A malformed format throws and is not kept.
class ParsedFormats {
 public:
  const std::vector<Op>& get(std::string_view fmt) {
    if (const auto it = parsed_.find(fmt); it != parsed_.end()) return it->second;
    std::vector<Op> ops = Parser(fmt).parse();
    // Formats built from data could be many: past this many the list starts again.
    if (parsed_.size() >= 4096) parsed_.clear();
    return parsed_.emplace(std::string(fmt), std::move(ops)).first->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<Op>, Hash, std::equal_to<>> parsed_;
};

ParsedFormats& parsed_formats() {
  static ParsedFormats formats;
  return formats;
}

}  // namespace

std::vector<std::string> format(std::string_view fmt, const Items& items) {
  const std::vector<Op>& ops = parsed_formats().get(fmt);
  std::vector<std::string> records;
  std::string rec;
  int pending = 0;
  size_t next = 0;
  auto put = [&](const std::string& s) {
    rec.append(size_t(pending), ' ');
    pending = 0;
    rec += s;
  };
  for (const Op& op : ops) {
    bool is_data = op.kind == Op::Kind::A || op.kind == Op::Kind::I || op.kind == Op::Kind::F ||
                   op.kind == Op::Kind::G;
    if (is_data && next == items.size()) break;  // items used up: stop here
    switch (op.kind) {
      case Op::Kind::Literal: put(op.text); break;
      case Op::Kind::Skip: pending += op.w; break;
      case Op::Kind::Slash:
        records.push_back(std::move(rec));
        rec.clear();
        pending = 0;
        break;
      default: put(edit_item(op, items[next++]));
    }
  }
  if (next < items.size())
    throw std::invalid_argument("more items than the format " + std::string(fmt) + " takes");
  records.push_back(std::move(rec));
  return records;
}

std::string format_text(std::string_view fmt, const Items& items, size_t length) {
  std::string s = format(fmt, items).front();
  s.resize(length, ' ');
  return s;
}

// ---------------------------------------------------------------------------
// List-directed write.

std::vector<std::string> list_directed(const Items& items) {
  constexpr int kLine = 79;  // columns after the leading blank
  std::vector<std::string> records;
  std::string rec = " ";
  int left = kLine;
  bool after_number = false;
  for (const Item& item : items) {
    if (item.kind == Item::Kind::Text) {
      std::string_view rest = item.s;
      while (int(rest.size()) >= left) {  // does not fit: split it
        rec += rest.substr(0, size_t(left));
        rest.remove_prefix(size_t(left));
        records.push_back(std::move(rec));
        rec = " ";
        left = kLine;
      }
      rec += rest;
      left -= int(rest.size());
      after_number = false;
      continue;
    }
    std::string field =
        item.kind == Item::Kind::Int ? edit_list_int(item.i) : edit_list_real(item.r);
    if (after_number) field.insert(0, 1, ' ');
    int s = int(field.size());
    if (s < left) {
      rec += field;
      left -= s;
    } else {
      // The field and its blanks begin the next record; they supply column 1.
      records.push_back(std::move(rec));
      rec = field;
      left = kLine - s;
    }
    after_number = true;
  }
  records.push_back(std::move(rec));
  return records;
}

}  // namespace tv::fmt
