// Runs the real TOLVAN3 program in a fresh folder with a given answers text as
// its standard input, bounded in time, and collects what it leaves behind:
// exit status, console text and every file it created in its folder.
//
// Used by the fixture tests and by any test that wants to drive the program
// with answers of its own (TOLVAN3_BIN names the program).
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void write_file(const fs::path& p, std::string_view text) {
  std::ofstream f(p, std::ios::binary);
  f.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// What one run left behind.
struct Run {
  int status = -1;         // exit status; -1 when the program did not exit normally
  bool timed_out = false;  // killed after the time limit
  std::string console;     // standard output
  std::string errors;      // standard error
  std::map<std::string, std::string> files;  // name -> content of every file in the run folder
  bool has(const std::string& name) const { return files.count(name) != 0; }
  const std::string& file(const std::string& name) const {
    static const std::string none;
    auto it = files.find(name);
    return it == files.end() ? none : it->second;
  }
};

// A temporary folder that is removed again.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tolvan3-e2e-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs TOLVAN3 with `answers` as standard input in a fresh folder, which
// `prepare` (when given) may fill first. A run that takes longer than `seconds`
// is killed and counts as a test failure. The PATH of the run is `commands`
// alone (an empty folder when none is given).
inline Run run_model(std::string_view answers,
    const std::function<void(const fs::path& folder)>& prepare, double seconds = 5.0,
    const fs::path& commands = {}) {
  TempDir tmp;
  const fs::path run_dir = tmp.path() / "run";
  fs::create_directory(run_dir);
  if (prepare) prepare(run_dir);
  const fs::path in = tmp.path() / "answers.inp", out = tmp.path() / "console.txt",
                 err = tmp.path() / "stderr.txt";
  write_file(in, answers);

  // The program's environment, with a PATH that holds no print command: a
  // hard copy then always goes to the file PRN, whatever the machine has.
  fs::path no_commands = tmp.path() / "bin";
  fs::create_directory(no_commands);
  if (!commands.empty()) no_commands = commands;
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 5) != "PATH=") env_text.emplace_back(*e);
  env_text.push_back("PATH=" + no_commands.string());
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(TOLVAN3_BIN), nullptr};

  Run r;
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return r;
  }
  if (pid == 0) {
    const int fi = open(in.c_str(), O_RDONLY);
    const int fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fi < 0 || fo < 0 || fe < 0 || chdir(run_dir.c_str()) != 0) _exit(127);
    dup2(fi, 0);
    dup2(fo, 1);
    dup2(fe, 2);
    execve(TOLVAN3_BIN, argv, envp.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  int wstatus = 0;
  for (;;) {
    const pid_t w = waitpid(pid, &wstatus, WNOHANG);
    if (w == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (r.timed_out) ADD_FAILURE() << "TOLVAN3 did not end within " << seconds << " s; killed";
  else if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  else ADD_FAILURE() << "TOLVAN3 ended abnormally (signal " << WTERMSIG(wstatus) << ")";
  r.console = read_file(out);
  r.errors = read_file(err);
  for (const auto& e : fs::directory_iterator(run_dir))
    r.files[e.path().filename().string()] = read_file(e.path());
  return r;
}

inline Run run_model(std::string_view answers, double seconds = 5.0) {
  return run_model(answers, nullptr, seconds);
}

// The run date and time of the report header ("(70X,A8,/,70X,A8)") change
// from run to run: they are replaced by MM/DD/YY and HH:MM:SS.
inline std::string mask_date_time(std::string text) {
  auto matches = [&](size_t at, char sep) {
    for (int k = 0; k < 8; ++k) {
      const char c = text[at + k];
      if (k == 2 || k == 5) {
        if (c != sep) return false;
      } else if (c < '0' || c > '9') {
        return false;
      }
    }
    return true;
  };
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t len = end - start;
    if (len > 0 && text[end - 1] == '\r') --len;
    // The report's line (70 blanks and the text), or the same line in the
    // printed copy, which drops column 1 and pads to column 80.
    size_t at = std::string::npos;
    if (len == 78 && text.compare(start, 70, std::string(70, ' ')) == 0) at = start + 70;
    if (len == 79 && text.compare(start, 69, std::string(69, ' ')) == 0 &&
        text.compare(start + 77, 2, "  ") == 0)
      at = start + 69;
    if (at != std::string::npos) {
      if (matches(at, '/')) text.replace(at, 8, "MM/DD/YY");
      else if (matches(at, ':')) text.replace(at, 8, "HH:MM:SS");
    }
    start = end + 1;
  }
  return text;
}

// Shows a text with its control characters visible.
inline std::string visible(std::string_view s) {
  std::string o;
  for (unsigned char c : s) {
    if (c == '\r') o += "\\r";
    else if (c == '\n') o += "\\n";
    else if (c == '\t') o += "\\t";
    else if (c == '\f') o += "\\f";
    else if (c < 32 || c > 126) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", c);
      o += b;
    } else o += static_cast<char>(c);
  }
  return o;
}

// Empty when equal, else where the texts first differ (line number and both lines).
inline std::string first_difference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  size_t line = 1;
  for (size_t k = 0; k < i; ++k) line += expected[k] == '\n';
  const size_t ls = expected.rfind('\n', i == 0 ? 0 : i - 1);
  const size_t from = (ls == std::string::npos || i == 0) ? 0 : ls + 1;
  auto line_at = [&](const std::string& t) {
    if (from >= t.size()) return std::string("<end of text>");
    size_t e = t.find('\n', from);
    return visible(t.substr(from, e == std::string::npos ? std::string::npos : e - from + 1));
  };
  std::ostringstream m;
  m << "first difference in line " << line << " (byte " << i << ", sizes " << expected.size()
    << " expected / " << actual.size() << " actual)\n  expected: " << line_at(expected)
    << "\n  actual:   " << line_at(actual);
  return m.str();
}

// A gtest name for a fixture folder's name.
inline std::string fixture_test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

}  // namespace e2e
