#pragma once
// The debug log "debug.log" beside the executable: one line per entry, a
// local time stamp "yy-mm-dd  hh:nn:ss:zzz", a blank, the text, CR LF, in GBK.
#include <string>

#include "platform/clock.h"

namespace fe {

// The time-stamped line of one entry, UTF-8, without the line end.
std::string FormatLogEntry(int year, int month, int day, int hour, int minute, int second,
    int millisecond, const std::string& text);

// Appends one entry, stamped with the clock's local time, to the log file at
// path. With recreate the file is made empty first; otherwise the entry is
// appended to the existing file only, with other writers locked out while it
// is written. Never throws, reports nothing: an entry that cannot be written
// is lost.
void WriteDebugLogTo(const std::string& path, const std::string& text, bool recreate, Clock& clock);
// The same, stamped with the system clock.
void WriteDebugLogTo(const std::string& path, const std::string& text, bool recreate);

// The same for debug.log in the executable's folder.
void WriteDebugLog(const std::string& text, bool recreate, Clock& clock);

}  // namespace fe
