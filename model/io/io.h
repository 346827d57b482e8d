// The model's devices and reading forms: the console (standard output with
// column 1 as carriage control), the echo file, the report, the debug file, the
// printer, and the four ways an answer is read from standard input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "format/format.h"

namespace tv::io {

// Unit numbers of the devices (the IOUNIT values).
constexpr int PRINTER = 1, CONSOLE = 6, ECHO = 7, REPORT = 9, DEBUGF = 13;

// Opens the report ("TOLVAN.OUT") and the echo file ("TOLVAN.DAT") in the
// current folder, replacing their content. Failure ends the run (input failure).
void open_files();
// Creates the (empty) debug file "TOLVAN.DBG". Failure ends the run.
void open_debug();

// Formatted write to a unit.
void write(int unit, std::string_view format, const fmt::Items& items = {});
// List-directed write to a unit.
void write_list(int unit, const fmt::Items& items = {});
// Write ready-made records to a unit. A unit with nothing attached (a file that
// was never opened, as in unit tests of single routines) swallows the records.
void write_records(int unit, const std::vector<std::string>& records);

// Routes a unit to a stream or a C stream instead of its usual device; null
// detaches it. The console and the printer keep their carriage control, the
// file units their CR LF record ends. Used by the hard copy (printer) and by
// tests that want to see what a routine wrote.
void attach(int unit, std::ostream* out);
void attach(int unit, std::FILE* out);
// True when something receives the unit's records.
bool is_open(int unit);
// Pushes buffered records of every unit to their devices.
void flush_all();
// Closes the files opened here and ends an open console line.
void close_all();

// Ends an open console line, prints "Stop - Program terminated." and exits 0.
[[noreturn]] void normal_stop();
// Reports that input ended or could not be read and exits with a non-zero status,
// keeping what was written to the files.
[[noreturn]] void input_failure(const char* what);
// Exit status of an input failure (also of a file that cannot be opened).
constexpr int FAILURE_STATUS = 2;

// Character line of a given width: columns 1..width, blank-padded.
std::string read_line(int width);

// Y/N letter: writes the prompt, reads a line; only "Y", "y", "N" or "n" in
// column 1 is accepted, otherwise the prompt is written again. The accepted
// letter is echoed "(A1)" when echo is true. Returns the letter as typed.
char ask_yn(const std::function<void()>& prompt, bool echo = true);

// A numeric item to read into; keeps the variable unchanged when the answer
// gives no value for it ("/" or a null value).
struct NumRef {
  enum class Kind { Int, Real };
  Kind kind;
  void* p;
  NumRef(float& v) : kind(Kind::Real), p(&v) {}
  NumRef(int32_t& v) : kind(Kind::Int), p(&v) {}
};

// One list-directed read of the items. Returns false when the answer could not
// be read (the line is consumed, no item changed). End of input is an input
// failure.
bool read_numbers(std::initializer_list<NumRef> refs);
// Number with retry: writes the prompt and reads until the answer is readable.
void ask_numbers(const std::function<void()>& prompt, std::initializer_list<NumRef> refs);
// Number without retry: an unreadable answer is an input failure.
void read_numbers_no_retry(std::initializer_list<NumRef> refs);

// The value of one number written without blanks or separators, as the
// list-directed reading takes it: an integer is an optional sign and digits; a
// real value an optional sign, digits with at most one point and an optional
// exponent. False when the text is no such number or is beyond the 32-bit
// range. Also used for numbers that a question reads from columns of a line.
bool parse_int(std::string_view t, int32_t& out);
bool parse_real(std::string_view t, float& out);

// Test seams: read answers from another stream and show the console elsewhere.
// Null restores standard input / standard output. Resets the console's open
// line state.
void set_streams(std::istream* in, std::ostream* console);

}  // namespace tv::io
