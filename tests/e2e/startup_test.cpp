// Start-up of the real program: the debug file, files that cannot be opened,
// and files left from an earlier run.
#include <gtest/gtest.h>

#include <string>

#include "model_run.h"

namespace {

namespace fs = std::filesystem;

std::string title_with(const std::string& cols_75_to_79) {
  return "Start-up title" + std::string(74 - 14, ' ') + cols_75_to_79;
}

// Only "DEBUG" exactly in columns 75-79 creates TOLVAN.DBG, and leaves it empty.
TEST(Startup, DebugFileOnlyForDebugInColumns75To79) {
  struct C {
    std::string title;
    bool debug_file;
  } cases[] = {
      {title_with("DEBUG"), true},
      {title_with("DEBUG") + " and more beyond column 79", true},
      {title_with("debug"), false},
      {title_with("DEBU"), false},
      {title_with(" DEBU") + "G", false},  // shifted by one column
      {"DEBUG", false},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.title);
    const e2e::Run r = e2e::run_model(c.title + "\n");
    EXPECT_EQ(r.status, 2);  // end of input at the source-type line
    EXPECT_EQ(r.has("TOLVAN.DBG"), c.debug_file);
    EXPECT_EQ(r.file("TOLVAN.DBG"), "");
    std::string echoed = c.title.substr(0, 79);  // "(A79)": columns 1-79, blank-padded
    echoed.resize(79, ' ');
    EXPECT_EQ(r.file("TOLVAN.DAT"), echoed + "\r\n");
  }
}

// A report, echo or debug file that cannot be created ends the run with a
// non-zero status before the next question is asked.
TEST(Startup, FileThatCannotBeCreatedEndsTheRun) {
  for (const char* name : {"TOLVAN.OUT", "TOLVAN.DAT"}) {
    SCOPED_TRACE(name);
    const e2e::Run r = e2e::run_model("Title\nP\n", [&](const fs::path& dir) {
      fs::create_directory(dir / name);  // a folder where the file should be
    });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.console.find("ENTER TITLE"), std::string::npos) << r.console;
    EXPECT_NE(r.console.find(name), std::string::npos) << r.console;
  }
  const e2e::Run r = e2e::run_model(title_with("DEBUG") + "\nP\n",
      [](const fs::path& dir) { fs::create_directory(dir / "TOLVAN.DBG"); });
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.console.find("ENTER TITLE"), std::string::npos);
  EXPECT_EQ(r.console.find("ENTER SOURCE TYPE"), std::string::npos) << r.console;
  EXPECT_EQ(r.file("TOLVAN.DAT"), title_with("DEBUG") + "\r\n");  // the title was echoed first
}

// Files of an earlier run are reused: their old content is replaced.
TEST(Startup, FilesOfAnEarlierRunAreReplaced) {
  const e2e::Run r = e2e::run_model("New\n", [](const fs::path& dir) {
    for (const char* name : {"TOLVAN.OUT", "TOLVAN.DAT"})
      e2e::write_file(dir / name, std::string(5000, 'o') + "\r\n");
  });
  EXPECT_EQ(r.file("TOLVAN.OUT"), "");
  EXPECT_EQ(r.file("TOLVAN.DAT"), "New" + std::string(76, ' ') + "\r\n");
}

// A debug file left by an earlier run is emptied by a DEBUG title and left
// alone by any other title (the file is then not opened at all).
TEST(Startup, DebugFileOfAnEarlierRun) {
  const auto old_debug_file = [](const fs::path& dir) {
    e2e::write_file(dir / "TOLVAN.DBG", "earlier run\r\n");
  };
  const e2e::Run debug = e2e::run_model(title_with("DEBUG") + "\n", old_debug_file);
  EXPECT_EQ(debug.status, 2);
  ASSERT_TRUE(debug.has("TOLVAN.DBG"));
  EXPECT_EQ(debug.file("TOLVAN.DBG"), "");
  const e2e::Run plain = e2e::run_model(title_with("debug") + "\n", old_debug_file);
  EXPECT_EQ(plain.status, 2);
  EXPECT_EQ(plain.file("TOLVAN.DBG"), "earlier run\r\n");
}

}  // namespace
