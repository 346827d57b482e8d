// The model's devices and reading forms: the console (standard output with
// column 1 as carriage control), the echo file, the report, the debug file, the
// printer, and the four ways an answer is read from standard input.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "format/format.h"

namespace tv::io {

// Unit numbers of the devices (the IOUNIT values).
constexpr int PRINTER = 1, CONSOLE = 6, ECHO = 7, REPORT = 9, DEBUGF = 13;

// Opens the report ("TOLVAN.OUT") and the echo file ("TOLVAN.DAT") in the
// current folder, replacing their content. Failure ends the run (input failure).
void open_files();
// Creates the (empty) debug file "TOLVAN.DBG".
void open_debug();

// Formatted write to a unit.
void write(int unit, std::string_view format, const fmt::Items& items = {});
// List-directed write to a unit.
void write_list(int unit, const fmt::Items& items = {});
// Write ready-made records to a unit.
void write_records(int unit, const std::vector<std::string>& records);

// Ends an open console line, prints "Stop - Program terminated." and exits 0.
[[noreturn]] void normal_stop();
// Reports that input ended or could not be read and exits with a non-zero status,
// keeping what was written to the files.
[[noreturn]] void input_failure(const char* what);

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
// be read (the line is consumed). End of input is an input failure.
bool read_numbers(std::initializer_list<NumRef> refs);
// Number with retry: writes the prompt and reads until the answer is readable.
void ask_numbers(const std::function<void()>& prompt, std::initializer_list<NumRef> refs);
// Number without retry: an unreadable answer is an input failure.
void read_numbers_no_retry(std::initializer_list<NumRef> refs);

// Test seams: read answers from another stream and show the console elsewhere.
void set_streams(std::istream* in, std::ostream* console);

}  // namespace tv::io
