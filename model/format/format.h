// Formatted and list-directed output of the model: the exact text of every
// report, console and echo record. Self-contained: no model state.
//
// Numbers are edited from the exact decimal expansion of the 32-bit value, never
// through printf rounding (ties go away from zero, at most 7 significant digits).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv::fmt {

// One output item: a 32-bit integer, a 32-bit float or a character string.
struct Item {
  enum class Kind { Int, Real, Text };
  Kind kind;
  int32_t i = 0;
  float r = 0;
  std::string s;
  Item(int32_t v) : kind(Kind::Int), i(v) {}
  Item(float v) : kind(Kind::Real), r(v) {}
  Item(double) = delete;  // the model stores only 32-bit values: round first
  Item(const char* v) : kind(Kind::Text), s(v) {}
  Item(std::string v) : kind(Kind::Text), s(std::move(v)) {}
  Item(std::string_view v) : kind(Kind::Text), s(v) {}
};
using Items = std::vector<Item>;

// Formatted write: the records (lines without their record ends) that the
// format, e.g. "(1X,F7.0,2X,G10.4)", produces for the items. When the items run
// out, the format goes on up to its next data descriptor and stops there. A
// malformed format, an item of the wrong type for its descriptor, or more items
// than data descriptors are faults of the caller: std::invalid_argument.
std::vector<std::string> format(std::string_view fmt, const Items& items);

// Formatted write to a character variable of the given length: the first
// record, blank-padded (or cut) to the length.
std::string format_text(std::string_view fmt, const Items& items, size_t length);

// List-directed write of the items: its records.
std::vector<std::string> list_directed(const Items& items);

// An infinity or a NaN fills a real field with asterisks. In a build with
// TOLVAN_TRAP_NONFINITE the editing instead writes a message naming the field to
// standard error and aborts: no answer may carry a value out of the 32-bit
// range into a record, and the checking build makes any that does fail.
#ifdef TOLVAN_TRAP_NONFINITE
inline constexpr bool kTrapNonFinite = true;
#else
inline constexpr bool kTrapNonFinite = false;
#endif

// Single field editing, used by the two writers above.
std::string edit_I(int32_t v, int w, int m = 1);
std::string edit_F(float v, int w, int d);
std::string edit_G(float v, int w, int d);
std::string edit_A(std::string_view s, int w);
std::string edit_list_real(float v);   // the 15-column list-directed value
std::string edit_list_int(int32_t v);  // the 11-column list-directed integer

}  // namespace tv::fmt
