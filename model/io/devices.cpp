// The model's output devices by unit number, the orderly stop and the input
// failure.
//
// Files (echo, report, debug) keep every record as written, column 1 included,
// and end each record with CR LF on every system, so the files are the same
// wherever the model runs and the front end reads them unchanged. The console
// and the printer use column 1 as carriage control: the record's first
// character chooses the movement made before the rest of the record is shown,
// and a record's line stays open until the next record (or an answer, or the
// stop) ends it.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include "io/internal.h"
#include "io/io.h"
#include "state.h"

namespace tv::io {

namespace {

struct Device {
  std::FILE* file = nullptr;
  std::ostream* os = nullptr;
  bool owned = false;      // a file this layer opened and must close
  bool line_open = false;  // carriage-control devices: a shown record's line is still open
};

Device console_dev{stdout, nullptr, false, false};
Device printer_dev, echo_dev, report_dev, debug_dev;

Device* device(int unit) {
  switch (unit) {
    case CONSOLE: return &console_dev;
    case PRINTER: return &printer_dev;
    case ECHO: return &echo_dev;
    case REPORT: return &report_dev;
    case DEBUGF: return &debug_dev;
    default: return nullptr;
  }
}

bool attached(const Device& d) { return d.file != nullptr || d.os != nullptr; }

void emit(Device& d, std::string_view bytes) {
  if (bytes.empty()) return;
  if (d.file) std::fwrite(bytes.data(), 1, bytes.size(), d.file);
  else if (d.os) d.os->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void flush(Device& d) {
  if (d.file) std::fflush(d.file);
  else if (d.os) d.os->flush();
}

// One record on a carriage-control device. `nl` is the device's way of going
// to the next line: LF on the console (a terminal shows the same lines), CR LF
// on the printer. With no open line (the very first record, or after an
// answer was read) a blank needs no movement and "0" gives one line end.
void carriage_record(Device& d, const std::string& rec, std::string_view nl) {
  const char cc = rec.empty() ? ' ' : rec[0];
  std::string move;
  switch (cc) {
    case '0': move = d.line_open ? std::string(nl) + std::string(nl) : std::string(nl); break;
    case '1': move = std::string(nl) + (nl == "\n" ? "\f" : "\f\b \r"); break;
    case '+': move = "\r"; break;
    default:
      if (d.line_open) move = nl;
      break;
  }
  emit(d, move);
  if (rec.size() > 1) emit(d, std::string_view(rec).substr(1));
  d.line_open = true;
}

std::string report_name() {
  std::string name = CHRVAR.OUTFIL.str();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? std::string("TOLVAN.OUT") : name;
}

void open_file(Device& d, const std::string& name) {
  if (d.owned && d.file) std::fclose(d.file);
  d = Device{};
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) input_failure(("CANNOT OPEN FILE " + name).c_str());
  d.file = f;
  d.owned = true;
}

void close_device(Device& d) {
  if (d.owned && d.file) std::fclose(d.file);
  else flush(d);
  if (d.owned) d = Device{};
}

// The last line on the console, every device closed, and the process ends.
[[noreturn]] void end_run(std::string_view message, int status) {
  if (console_dev.line_open) emit(console_dev, "\n");
  console_dev.line_open = false;
  emit(console_dev, message);
  emit(console_dev, "\n");
  close_all();
  std::fflush(nullptr);
  std::exit(status);
}

}  // namespace

// Ends an open console line before an answer is read, so that an answer always
// starts on a new line; shown prompts must reach the user before the wait.
void console_before_answer() {
  if (console_dev.line_open) emit(console_dev, "\n");
  console_dev.line_open = false;
  flush(console_dev);
}

void open_files() {
  open_file(report_dev, report_name());
  open_file(echo_dev, "TOLVAN.DAT");
}

void open_debug() { open_file(debug_dev, "TOLVAN.DBG"); }

void write_records(int unit, const std::vector<std::string>& records) {
  Device* d = device(unit);
  if (!d || !attached(*d)) return;
  if (unit == CONSOLE || unit == PRINTER) {
    const std::string_view nl = unit == CONSOLE ? "\n" : "\r\n";
    for (const std::string& rec : records) carriage_record(*d, rec, nl);
    if (unit == CONSOLE) flush(*d);
  } else {
    for (const std::string& rec : records) {
      emit(*d, rec);
      emit(*d, "\r\n");
    }
  }
}

void attach(int unit, std::ostream* out) {
  Device* d = device(unit);
  if (!d) return;
  close_device(*d);
  *d = Device{};
  d->os = out;
}

void attach(int unit, std::FILE* out) {
  Device* d = device(unit);
  if (!d) return;
  close_device(*d);
  *d = Device{};
  d->file = out;
}

bool is_open(int unit) {
  const Device* d = device(unit);
  return d && attached(*d);
}

void flush_all() {
  for (Device* d : {&console_dev, &printer_dev, &echo_dev, &report_dev, &debug_dev}) flush(*d);
}

void close_all() {
  if (console_dev.line_open) emit(console_dev, "\n");
  console_dev.line_open = false;
  for (Device* d : {&printer_dev, &echo_dev, &report_dev, &debug_dev}) close_device(*d);
  flush(console_dev);
}

void set_console(std::ostream* console) {
  console_dev = Device{};
  if (console) console_dev.os = console;
  else console_dev.file = stdout;
}

void normal_stop() { end_run("Stop - Program terminated.", 0); }

void input_failure(const char* what) {
  end_run(std::string("RUN ENDED - ") + what + ".", FAILURE_STATUS);
}

}  // namespace tv::io
