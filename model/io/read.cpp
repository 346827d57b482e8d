// The reading forms of the model: a character line of a fixed width, the Y/N
// letter, and numbers read by the list-directed rules (with or without retry).
//
// Every answer is one line of standard input; a CR right before the LF is not
// part of it and a line may be of any length. End of input at any question is
// an input failure: the model never waits for input that cannot come.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "io/internal.h"
#include "io/io.h"

namespace tv::io {

namespace {

std::istream* input = &std::cin;

// The next answer line. False at end of input.
bool next_line(std::string& line) {
  console_before_answer();
  if (!std::getline(*input, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string need_line() {
  std::string line;
  if (!next_line(line)) input_failure("END OF INPUT");
  return line;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A value slot of one read: filled only when the answer gives a value, and
// copied to the variable only when the whole read succeeds.
struct Slot {
  NumRef::Kind kind;
  bool given = false;
  float r = 0;
  int32_t i = 0;
};

bool parse_value(std::string_view t, Slot& s) {
  if (s.kind == NumRef::Kind::Int) return parse_int(t, s.i);
  return parse_real(t, s.r);
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool ends_token(char c) { return is_blank(c) || c == ',' || c == '/'; }

// One list-directed read into the slots. False when a value is unreadable (its
// line is consumed).
bool scan(std::vector<Slot>& slots) {
  const size_t n = slots.size();
  size_t idx = 0;
  // A value was taken since the last comma, so a comma now only separates.
  bool after_value = false;
  while (idx < n) {
    const std::string line = need_line();
    size_t p = 0;
    const size_t len = line.size();
    while (idx < n) {
      while (p < len && is_blank(line[p])) ++p;
      if (p == len) break;  // the line end separates too; go on with the next line
      const char c = line[p];
      if (c == ',') {
        ++p;
        if (after_value) after_value = false;
        else ++idx;  // null value: the item keeps its value
        continue;
      }
      if (c == '/') return true;  // the rest keep their values
      const size_t start = p;
      while (p < len && !ends_token(line[p])) ++p;
      const std::string_view tok(line.data() + start, p - start);
      const size_t star = tok.find('*');
      if (star != std::string_view::npos) {
        // r*v: r copies of v; r*: r null values.
        const std::string_view rs = tok.substr(0, star), v = tok.substr(star + 1);
        if (rs.empty()) return false;
        int32_t r = 0;
        for (char d : rs)
          if (!is_digit(d)) return false;
        if (!parse_int(rs, r) || r <= 0) return false;
        for (int32_t k = 0; k < r && idx < n; ++k, ++idx) {
          if (v.empty()) continue;
          if (!parse_value(v, slots[idx])) return false;
          slots[idx].given = true;
        }
      } else {
        if (!parse_value(tok, slots[idx])) return false;
        slots[idx].given = true;
        ++idx;
      }
      after_value = true;
    }
  }
  return true;
}

}  // namespace

// An optional sign and digits.
bool parse_int(std::string_view t, int32_t& out) {
  size_t p = 0;
  bool neg = false;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) neg = t[p++] == '-';
  if (p == t.size()) return false;
  int64_t v = 0;
  for (; p < t.size(); ++p) {
    if (!is_digit(t[p])) return false;
    v = v * 10 + (t[p] - '0');
    if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
  }
  if (neg) v = -v;
  if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
    return false;
  out = static_cast<int32_t>(v);
  return true;
}

// An optional sign, digits with at most one point, and an optional exponent of
// "E" or "D" (either case) with an optionally signed integer. The value is the
// 32-bit number nearest to the decimal; a value too large for 32 bits is
// unreadable, one too small to represent becomes zero.
bool parse_real(std::string_view t, float& out) {
  size_t p = 0;
  bool neg = false;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) neg = t[p++] == '-';
  std::string ip, fp;
  while (p < t.size() && is_digit(t[p])) ip += t[p++];
  if (p < t.size() && t[p] == '.') {
    ++p;
    while (p < t.size() && is_digit(t[p])) fp += t[p++];
  }
  if (ip.empty() && fp.empty()) return false;
  int64_t ex = 0;
  if (p < t.size()) {
    const char e = t[p];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    ++p;
    bool eneg = false;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) eneg = t[p++] == '-';
    if (p == t.size()) return false;
    for (; p < t.size(); ++p) {
      if (!is_digit(t[p])) return false;
      if (ex < 1000000) ex = ex * 10 + (t[p] - '0');
    }
    if (eneg) ex = -ex;
  }
  const std::string text =
      (neg ? "-" : "") + (ip.empty() ? "0" : ip) + "." + fp + "e" + std::to_string(ex);
  float v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Decimal magnitude: the value is 0.d1d2... times 10 to the power m.
    int64_t m = ex;
    const std::string digits = ip + fp;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
      v = 0;
    } else {
      m += static_cast<int64_t>(ip.size()) - static_cast<int64_t>(first);
      if (m > 0) return false;  // overflow
      v = neg ? -0.0f : 0.0f;
    }
  } else if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    return false;
  }
  out = v;
  return true;
}

void set_streams(std::istream* in, std::ostream* console) {
  input = in ? in : &std::cin;
  set_console(console);
}

std::string read_line(int width) {
  std::string line = need_line();
  if (width < 0) width = 0;
  line.resize(static_cast<size_t>(width), ' ');
  return line;
}

char ask_yn(const std::function<void()>& prompt, bool echo) {
  for (;;) {
    if (prompt) prompt();
    const char c = read_line(1)[0];
    if (c == 'Y' || c == 'y' || c == 'N' || c == 'n') {
      if (echo) write_records(ECHO, {std::string(1, c)});  // "(A1)"
      return c;
    }
  }
}

bool read_numbers(std::initializer_list<NumRef> refs) {
  std::vector<Slot> slots;
  for (const NumRef& r : refs) slots.push_back(Slot{r.kind});
  if (!scan(slots)) return false;
  size_t k = 0;
  for (const NumRef& r : refs) {
    const Slot& s = slots[k++];
    if (!s.given) continue;
    if (r.kind == NumRef::Kind::Int) *static_cast<int32_t*>(r.p) = s.i;
    else *static_cast<float*>(r.p) = s.r;
  }
  return true;
}

void ask_numbers(const std::function<void()>& prompt, std::initializer_list<NumRef> refs) {
  for (;;) {
    if (prompt) prompt();
    if (read_numbers(refs)) return;
  }
}

void read_numbers_no_retry(std::initializer_list<NumRef> refs) {
  if (!read_numbers(refs)) input_failure("UNREADABLE NUMBER");
}

}  // namespace tv::io
