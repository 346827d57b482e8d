// Shared between the device and the reading halves of the io layer.
#pragma once

#include <iosfwd>

namespace tv::io {

// Ends an open console line and flushes the console before an answer is read.
void console_before_answer();
// Shows the console on another stream; null restores standard output.
void set_console(std::ostream* console);

}  // namespace tv::io
