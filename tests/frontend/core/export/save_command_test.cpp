#include "export/save_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

#include "export/grid_export.h"
#include "platform/other_process_lock.h"
#include "platform/test_folder.h"

namespace fe {
namespace {

using fe::testing::ReadFile;
using fe::testing::TestFolder;
using fe::testing::WriteFile;

// Dialogs that keep every request whole (filter, folder, proposed name, icon).
struct RecordingDialogs : Dialogs {
  struct Box {
    std::string Text, Caption;
    Buttons ButtonSet;
    Icon Kind;
  };
  std::vector<FileDialogRequest> Saves;
  std::vector<Box> Boxes;
  // Replies are taken from the front, one for each call. An empty FileNames queue acts as a
  // cancelled dialog, as a queued nullopt would.
  std::deque<std::optional<std::string>> FileNames;
  std::deque<Answer> Answers;

  Answer Message(
      const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override {
    Boxes.push_back({text, caption, buttons, icon});
    // Without a scripted answer a question gets No, so a test that forgets to queue one cannot
    // overwrite a file by accident.
    if (Answers.empty()) return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    Answer a = Answers.front();
    Answers.pop_front();
    return a;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
    // The request is recorded before the reply is chosen, so even a cancelled dialog leaves its
    // filter and proposed name to check.
    Saves.push_back(request);
    if (FileNames.empty()) return std::nullopt;
    auto name = FileNames.front();
    FileNames.pop_front();
    return name;
  }
};

Table TwoCells() {
  Table t(2, 1);
  t.Cell(0, 0) = "a";
  t.Cell(1, 0) = "b";
  return t;
}

// The dot is part of the match: "xls" becomes "xls.xls" while ".xls" stays as it is. Unlike the
// chart's pictures, mixed case such as ".xLs" is accepted.
TEST(ExportNames, TheExtensionIsAppendedUnlessTheNameEndsInItInAnyCase) {
  struct Case {
    const char* chosen;
    ExportKind kind;
    const char* saved;
  } cases[] = {
      {"/d/结果", ExportKind::Worksheet, "/d/结果.xls"},
      {"/d/a.xls", ExportKind::Worksheet, "/d/a.xls"},
      {"/d/a.XLS", ExportKind::Worksheet, "/d/a.XLS"},
      {"/d/a.xLs", ExportKind::Worksheet, "/d/a.xLs"},
      {"/d/a.txt", ExportKind::Worksheet, "/d/a.txt.xls"},
      {"/d/a.xlsx", ExportKind::Worksheet, "/d/a.xlsx.xls"},
      {"xls", ExportKind::Worksheet, "xls.xls"},
      {".xls", ExportKind::Worksheet, ".xls"},
      {"/d/b.TXT", ExportKind::TextTable, "/d/b.TXT"},
      {"/d/b.xls", ExportKind::TextTable, "/d/b.xls.txt"},
      {"/d/表", ExportKind::TextTable, "/d/表.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithExportExtension(c.chosen, c.kind), c.saved) << c.chosen;
}

TEST(ExportNames, DefaultNamesFiltersAndCaptions) {
  EXPECT_EQ(DefaultExportName("烟囱1_点源", kResultsNameSuffix, ExportKind::Worksheet),
      "烟囱1_点源计算结果.xls");
  EXPECT_EQ(DefaultExportName("新建项目", kStatisticsNameSuffix, ExportKind::TextTable),
      "新建项目统计结果.txt");
  EXPECT_EQ(DefaultExportName("车间_面源", kResultsNameSuffix, ExportKind::TextTable),
      "车间_面源计算结果.txt");
  EXPECT_EQ(DefaultExportName("车间_面源", kHealthNameSuffix, ExportKind::Worksheet),
      "车间_面源_卫生防护距离.xls");
  EXPECT_EQ(
      std::string(ExportFilter(ExportKind::Worksheet)), "Excel文件 (*.xls)|*.xls|所有文件|*.*");
  EXPECT_EQ(std::string(ExportFilter(ExportKind::TextTable)), "TXT文件 (*.txt)|*.txt|所有文件|*.*");
  // Each text and pattern pair becomes one entry, joined by ";;". The pattern is added in brackets
  // only where the text lacks it, so "所有文件" gains "(*.*)" and the Excel entry is not doubled.
  EXPECT_EQ(QtDialogFilter(kWorksheetFilter), "Excel文件 (*.xls);;所有文件 (*.*)");
  EXPECT_EQ(QtDialogFilter(kTextTableFilter), "TXT文件 (*.txt);;所有文件 (*.*)");
}

TEST(SaveCommand, TheDialogProposesTheDefaultNameWithoutFolderAndCancelStops) {
  RecordingDialogs d;
  TestFolder folder;
  // No file name is queued, so the dialog returns nothing and the command must stop before it
  // shows a box.
  EXPECT_FALSE(RunSaveCommand(d, TwoCells(), ExportKind::TextTable, "新建项目统计结果.txt"));
  ASSERT_EQ(d.Saves.size(), 1u);
  EXPECT_EQ(d.Saves[0].FileName, "新建项目统计结果.txt");
  EXPECT_EQ(d.Saves[0].InitialDir, "");
  EXPECT_EQ(d.Saves[0].Filter, "TXT文件 (*.txt);;所有文件 (*.*)");
  EXPECT_TRUE(d.Boxes.empty());
}

TEST(SaveCommand, ATxtNameChosenForAWorksheetGetsXlsAppended) {
  RecordingDialogs d;
  TestFolder folder;
  d.FileNames.push_back(folder / "表.txt");
  const auto saved = RunSaveCommand(d, TwoCells(), ExportKind::Worksheet, "x计算结果.xls");
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, folder / "表.txt.xls");
  // The expected bytes come from the exporter itself, so this proves which format was written, not
  // that its layout is right.
  EXPECT_EQ(ReadFile(*saved), GridToXlsBytes(TwoCells()));
  EXPECT_FALSE(std::filesystem::exists(folder / "表.txt"));
  EXPECT_TRUE(d.Boxes.empty());  // no file was there: no question
}

TEST(SaveCommand, AnExistingFileIsReplacedOnlyAfterYes) {
  TestFolder folder;
  const std::string path = folder / "t.txt";
  WriteFile(path, "old table");
  // No has to come first: it must leave "old table" in place for its own check, and the Yes round
  // then replaces it.
  for (Answer answer : {Answer::No, Answer::Yes}) {
    RecordingDialogs d;
    // The name is chosen without its extension although the file on disk is t.txt. The question
    // appears only if the command looks for the completed name rather than the chosen one.
    d.FileNames.push_back(folder / "t");
    d.Answers.push_back(answer);
    const auto saved = RunSaveCommand(d, TwoCells(), ExportKind::TextTable, "");
    ASSERT_EQ(d.Boxes.size(), 1u);
    EXPECT_EQ(d.Boxes[0].Text, " 文件已经存在，是否覆盖？");
    EXPECT_EQ(d.Boxes[0].Caption, "提示");
    EXPECT_EQ(d.Boxes[0].ButtonSet, Buttons::YesNo);
    EXPECT_EQ(d.Boxes[0].Kind, Icon::Warning);
    EXPECT_EQ(saved.has_value(), answer == Answer::Yes);
    EXPECT_EQ(ReadFile(path), answer == Answer::Yes ? "a b \r\n" : "old table");
  }
}

TEST(SaveCommand, AFileAnotherProcessHoldsIsRefusedBeforeAnythingIsWritten) {
  TestFolder folder;
  const std::string path = folder / "held.xls";
  WriteFile(path, "old sheet");
  testing::OtherProcessLock lock(path, testing::OtherProcessLock::WholeFile);
  // Without a lock really held by the other process, the refusal below would prove nothing.
  ASSERT_TRUE(lock.Held());
  RecordingDialogs d;
  d.FileNames.push_back(path);
  // Yes gets past the overwrite question, so the refusal is the second box and comes despite the
  // user's consent.
  d.Answers.push_back(Answer::Yes);
  EXPECT_FALSE(RunSaveCommand(d, TwoCells(), ExportKind::Worksheet, ""));
  ASSERT_EQ(d.Boxes.size(), 2u);
  EXPECT_EQ(d.Boxes[1].Text, " 文件正在被编辑，不能覆盖!");
  EXPECT_EQ(d.Boxes[1].Caption, Dialogs::kApplicationTitle);
  EXPECT_EQ(ReadFile(path), "old sheet");
}

TEST(SaveCommand, AFailedWriteShowsTheSystemsReasonAndTheWaitCursorGoesBack) {
  TestFolder folder;
  RecordingDialogs d;
  // The parent folder does not exist, so the write itself fails. No file is there to replace
  // either, which makes the error the only box.
  const std::string path = folder / "missing/t.txt";
  d.FileNames.push_back(path);
  std::vector<bool> waits;
  EXPECT_FALSE(RunSaveCommand(
      d, TwoCells(), ExportKind::TextTable, "", [&](bool on) { waits.push_back(on); }));
  // The callback must get false after true even though the write failed, or the wait cursor would
  // stay on.
  EXPECT_EQ(waits, (std::vector<bool>{true, false}));
  ASSERT_EQ(d.Boxes.size(), 1u);
  EXPECT_EQ(d.Boxes[0].Text, SaveFailedMessage(path, "没有那个文件或目录"));
  EXPECT_NE(d.Boxes[0].Text.find("没有那个文件或目录"), std::string::npos);
  EXPECT_EQ(d.Boxes[0].Kind, Icon::Error);
  // The command reports the missing folder and does not create it.
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

  // A worksheet is written without the wait cursor.
  waits.clear();
  d.FileNames.push_back(folder / "w");
  EXPECT_TRUE(RunSaveCommand(
      d, TwoCells(), ExportKind::Worksheet, "", [&](bool on) { waits.push_back(on); }));
  EXPECT_TRUE(waits.empty());
}

}  // namespace
}  // namespace fe
