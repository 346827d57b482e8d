/*
 * Stamps a text with local time, converts it to GBK and appends it to a log file. The other
 * overloads fill in the system clock or the default path and end in the WriteDebugLogTo that takes
 * both, where a failed write or conversion is swallowed.
 */
#include "platform/debug_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/files.h"
#include "platform/paths.h"
#include "text/gbk.h"

namespace fe {

std::string FormatLogEntry(int year, int month, int day, int hour, int minute, int second,
    int millisecond, const std::string& text) {
  char stamp[40];
  // 2024-03-05 14:07:09 and 42 ms give "24-03-05  14:07:09:042", 22 characters, well within the
  // buffer.
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d  %02d:%02d:%02d:%03d", year % 100, month, day,
      hour, minute, second, millisecond);
  return std::string(stamp) + " " + text;
}

namespace {

std::string StampedLine(const std::string& text, Clock& clock) {
  using namespace std::chrono;
  auto now = clock.Now();
  std::time_t t = system_clock::to_time_t(now);
  // Taken from the same reading as the seconds, so both parts of the stamp belong to one instant.
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm lt{};
  localtime_r(&t, &lt);
  return FormatLogEntry(
      lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec, ms, text);
}

}  // namespace

void WriteDebugLogTo(
    const std::string& path, const std::string& text, bool recreate, Clock& clock) {
  try {
    // Other writers are denied while the entry is written; a log that another
    // program holds locked loses the entry.
    AppendLocked(path, Utf8ToGbk(StampedLine(text, clock)) + "\r\n", recreate);
  } catch (...) {
    // The log never disturbs the program.
  }
}

void WriteDebugLogTo(const std::string& path, const std::string& text, bool recreate) {
  SystemClock clock;
  WriteDebugLogTo(path, text, recreate, clock);
}

void WriteDebugLog(const std::string& text, bool recreate, Clock& clock) {
  WriteDebugLogTo(DebugLogPath(), text, recreate, clock);
}

}  // namespace fe
