// The project file on the form: a full round trip through the menu, files
// written by hand, every failure of saving and loading, and the questions of
// 新建, 打开 and closing, with the mended behaviour where the data would be lost.
#include <QCloseEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "form_fixture.h"
#include "platform/file_size_limit.h"
#include "project/hand_written.h"
#include "text/gbk.h"

namespace fe::testing {
namespace {

using ui::MainForm;
namespace fsys = std::filesystem;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(fsys::u8path(path), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(fsys::u8path(path), std::ios::binary);
  out << bytes;
}

class ProjectFile : public FormTest {
 protected:
  std::string Dir() { return ExeDir() + "save/"; }
  void SetUp() override {
    FormTest::SetUp();
    fsys::create_directories(Dir());
  }
  // Fills the form with a project that uses every source type and every
  // setting, with names whose GBK trail bytes are "[", "\" and "]".
  void FillRichProject(MainForm& f) {
    f.RzEdit1->SetText("乕乗乚 项目");
    const char* types[] = {kPointSource, kAreaSource, kVolumeSource, kFlareSource};
    for (int n = 2; n <= 4; ++n) f.suiButton1Click();
    for (int n = 1; n <= 4; ++n) {
      Source s = NewSource(n);
      s.Name = "源乚" + std::to_string(n) + "\\乕";
      s.SourceType = types[n - 1];
      s.StackHeight = 45.5 + n;
      s.AreaLength = 20;
      s.AreaWidth = 80;
      s.AreaAngle = 12.5;
      s.AngleMode = 2;
      s.VolumePosition = 2;
      s.SigmaY0 = 1.0 / 3;
      s.HeatRelease = 25000;
      s.BoundaryDistance = 120;
      f.Sources[n] = s;
      f.StringGrid1->SetCell(1, n, s.Name);
      f.StringGrid1->SetCell(2, n, s.SourceType);
    }
    f.suiButton3Click();
    f.StringGrid2->SetCell(1, 1, "乕SO2");
    f.StringGrid2->SetCell(2, 1, "NO2");
    f.StringGrid2->SetCell(2, 2, "0.24");
    f.StringGrid2->SetCell(1, 4, "");
    f.StringGrid2->SetCell(2, 5, "  ");
    f.suiButton5Click();
    f.StringGrid3->SetCell(2, 2, "25000");
    f.StringGrid3->SetCell(3, 2, "50000");
    f.suiButton7Click();
    f.StringGrid4->SetCell(1, 2, "60");
    f.StringGrid4->SetCell(2, 2, "800");
    f.ComboBox9->SetText("kg/h");
    f.RzRadioButton4->SetChecked(true);
    f.RzEdit2->SetText("-5.5");
    f.RzEdit12->SetText("1.5");
    f.RzComboBox1->SetItemIndex(1);
    f.RzEdit27->SetText("30");
    f.RzEdit28->SetText("12");
    f.RzEdit29->SetText("40");
    f.RzComboBox2->SetItemIndex(1);
    f.RzComboBox3->SetItemIndex(2);
    f.RzComboBox4->SetItemIndex(3);
    f.RzEdit23->SetText("4.5");
    f.RzEdit30->SetText("2.2");
    f.RzEdit6->SetText("12");
    f.RzCheckGroup1->SetChecked(0, true);
    f.RzCheckGroup1->SetChecked(1, true);
    f.StringGrid1->SetCurrentCell(1, 2);  // the area source, angle search "特殊角度"
  }
};

TEST_F(ProjectFile, RoundTripThroughTheMenuIsByteIdentical) {
  MainForm& f = Start();
  FillRichProject(f);
  ASSERT_FALSE(f.RzRadioButton1->Checked());
  dialogs.FileNames.push_back(Dir() + "项目");
  f.N9Click();  // 另存为
  const std::string first = ReadBytes(Dir() + "项目.tvmd");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(f.ProjectUntitled, kFalse);
  EXPECT_EQ(f.ProjectFile, "项目.tvmd");
  EXPECT_EQ(f.ProjectDir, Dir());
  EXPECT_EQ(first.find("\n\n"), std::string::npos);
  EXPECT_NE(first.find(Utf8ToGbk("[Source1]\r\nSourceName=源乚1\\乕\r\n")), std::string::npos);

  // A new program opens it from its command line and saves it again.
  MainForm& g = Start({QString::fromStdString(Dir() + "项目.tvmd")});
  EXPECT_EQ(g.ProjectUntitled, kFalse);
  EXPECT_EQ(g.ProjectModified, kFalse);
  EXPECT_EQ(g.windowTitle(), "Tolvan3Model 2.3.110124- 乕乗乚 项目");
  EXPECT_EQ(g.SourceCount, 4);
  EXPECT_EQ(g.PollutantCount, 2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(g.StringGrid1->Cell(1, n), "源乚" + std::to_string(n) + "\\乕");
    EXPECT_EQ(g.Sources[n].Name, g.StringGrid1->Cell(1, n));
    EXPECT_EQ(g.StringGrid2->Cell(0, n + 2), g.StringGrid1->Cell(1, n) + "(kg/h)");
  }
  EXPECT_EQ(g.StringGrid1->Cell(2, 4), kFlareSource);
  EXPECT_EQ(g.StringGrid2->Cell(1, 1), "乕SO2");
  EXPECT_EQ(g.StringGrid2->Cell(1, 4), "");
  EXPECT_EQ(g.StringGrid2->Cell(2, 5), "  ");
  EXPECT_EQ(g.StringGrid3->Cell(3, 2), "50000");
  EXPECT_EQ(g.StringGrid4->Cell(2, 2), "800");
  EXPECT_EQ(g.ComboBox9->Text(), "kg/h");
  EXPECT_TRUE(g.RzRadioButton4->Checked());
  EXPECT_EQ(g.RzEdit2->Text(), "-5.5");
  EXPECT_EQ(g.RzComboBox1->ItemIndex(), 1);
  EXPECT_TRUE(g.RzEdit27->isEnabled());
  EXPECT_EQ(g.RzEdit29->Text(), "40");
  EXPECT_EQ(g.RzComboBox2->ItemIndex(), 1);
  EXPECT_EQ(g.RzComboBox3->ItemIndex(), 2);
  EXPECT_EQ(g.RzComboBox4->ItemIndex(), 3);
  EXPECT_TRUE(g.RzComboBox4->isEnabled());
  EXPECT_TRUE(g.RzEdit23->isEnabled());
  EXPECT_EQ(g.RzEdit23->Text(), "4.5");
  EXPECT_EQ(g.RzEdit6->Text(), "12");
  EXPECT_TRUE(g.RzCheckGroup1->Checked(0));
  EXPECT_FALSE(g.RzGroupBox9->isEnabled());
  EXPECT_TRUE(g.RzRadioButton2->Checked());
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(g.Sources[n].AngleMode, 2);
  EXPECT_EQ(g.RzEdit14->Text(), "0.333333333333333");  // the source shown
  EXPECT_EQ(g.RzEdit5->Text(), "100");

  g.N3Click();  // 保存: under the name taken from the command line, no dialog
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(ReadBytes(Dir() + "项目.tvmd"), first);
  ASSERT_TRUE(g.SaveProject(Dir() + "again.tvmd"));
  EXPECT_EQ(ReadBytes(Dir() + "again.tvmd"), first);
}

TEST_F(ProjectFile, HandWrittenFileLoadsWithDefaultsAndBoundedCounts) {
  MainForm& f = Start();
  const std::string path = Dir() + "Hand Written.TVMD";  // case kept: no lower-casing
  WriteBytes(path, HandWritten("[general]\n"
                               "ProjectName=手写\n"
                               "Location=u\n"
                               "DownWash=2\n"
                               "NSource=3\n"
                               "NPollutant=0\n"
                               "AutoDistances=80\n"
                               "[Source1]\n"
                               "SourceName=甲\n"
                               "SourceType=体源\n"
                               "P_Height=abc\n"
                               "V_Height=7\n"));
  f.StringGrid2->SetCell(1, 2, "0.7");
  f.LoadProject(path);
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(f.ProjectFile, "Hand Written.TVMD");
  EXPECT_EQ(f.ProjectDir, Dir());
  EXPECT_EQ(f.RzEdit1->Text(), "手写");
  EXPECT_TRUE(f.RzRadioButton4->Checked());
  EXPECT_EQ(f.RzComboBox1->ItemIndex(), 0);
  EXPECT_FALSE(f.RzEdit27->isEnabled());
  EXPECT_EQ(f.RzComboBox3->ItemIndex(), 0);
  EXPECT_EQ(f.SourceCount, 3);
  EXPECT_EQ(f.StringGrid1->RowCount(), 4);
  EXPECT_EQ(f.Sources[1].StackHeight, 40);
  EXPECT_EQ(f.Sources[1].VolumeHeight, 7);
  EXPECT_EQ(f.StringGrid1->Cell(1, 2), "新建项目");
  EXPECT_EQ(f.StringGrid1->Cell(2, 3), kPointSource);
  EXPECT_EQ(f.PollutantCount, 1);
  EXPECT_EQ(f.StringGrid2->ColCount(), 2);
  EXPECT_EQ(f.StringGrid2->RowCount(), 6);
  EXPECT_EQ(f.StringGrid2->Cell(1, 1), "SO2");
  EXPECT_EQ(f.StringGrid2->Cell(1, 2), "0.7");  // the standard the cell held
  EXPECT_EQ(f.StringGrid2->Cell(1, 5), "5");
  EXPECT_EQ(f.StringGrid3->RowCount(), 51);
  EXPECT_EQ(f.StringGrid3->Cell(3, 50), "1000");
  EXPECT_EQ(f.StringGrid4->RowCount(), 3);
  EXPECT_EQ(f.StringGrid4->Cell(2, 2), "500");
  EXPECT_EQ(f.ProjectUntitled, kFalse);
  EXPECT_EQ(f.ProjectModified, kFalse);
  EXPECT_FALSE(f.CheckData());  // the repeated default names
  EXPECT_EQ(dialogs.MessageTexts().back(), "污染源名称重复！");
}

TEST_F(ProjectFile, SaveAsNamesAndTheOverwriteQuestion) {
  MainForm& f = Start();
  struct Case {
    std::string typed, written, file;
  } cases[] = {
      {"plant.TVMD", "plant.TVMD", "plant.TVMD"},
      {"plant", "plant.tvmd", "plant.tvmd"},
      {"plant.txt", "plant.txt.tvmd", "plant.txt.tvmd"},
  };
  for (const Case& c : cases) {
    dialogs.FileNames.push_back(Dir() + c.typed);
    f.N9Click();
    EXPECT_TRUE(fsys::exists(Dir() + c.written)) << c.typed;
    EXPECT_EQ(f.ProjectFile, c.file);
  }
  EXPECT_TRUE(dialogs.MessageTexts().empty());

  // Overwrite declined: nothing written, the new name kept, still untitled.
  Start();
  MainForm& g = Form();
  fsys::create_directories(ExeDir() + "other");
  WriteBytes(ExeDir() + "other/p.tvmd", "old");
  dialogs.FileNames.push_back(ExeDir() + "other/p.tvmd");
  dialogs.Answers.push_back(Answer::No);
  g.N3Click();
  EXPECT_EQ(dialogs.MessageTexts().back(), " 文件已经存在，是否覆盖？");
  EXPECT_EQ(dialogs.History.back().Caption, "提示");
  EXPECT_EQ(ReadBytes(ExeDir() + "other/p.tvmd"), "old");
  EXPECT_EQ(g.ProjectDir, ExeDir() + "other/");
  EXPECT_EQ(g.ProjectFile, "p.tvmd");
  EXPECT_EQ(g.ProjectUntitled, kTrue);
  // Yes overwrites it.
  dialogs.FileNames.push_back(ExeDir() + "other/p.tvmd");
  dialogs.Answers.push_back(Answer::Yes);
  g.N3Click();
  EXPECT_NE(ReadBytes(ExeDir() + "other/p.tvmd"), "old");
  EXPECT_EQ(g.ProjectUntitled, kFalse);
}

TEST_F(ProjectFile, LongNameIsKeptWhole) {
  MainForm& f = Start();
  const std::string name =
      std::string(120, 'a') + std::string(40, 'b') + "项目名称很长的工程文件名" + ".tvmd";
  ASSERT_GT(name.size(), 200u);
  dialogs.FileNames.push_back(Dir() + name);
  f.N9Click();
  EXPECT_EQ(f.ProjectFile, name);
  f.RzEdit12->SetText("3");
  f.N3Click();
  EXPECT_NE(ReadBytes(Dir() + name).find("ReceptorHeight=3\r\n"), std::string::npos);
  EXPECT_EQ(std::distance(fsys::directory_iterator(Dir()), fsys::directory_iterator()), 1);
}

TEST_F(ProjectFile, SavingFailures) {
  MainForm& f = Start();
  // Held (read-only): refused before anything is written.
  const std::string held = Dir() + "held.tvmd";
  WriteBytes(held, "old");
  ::chmod(held.c_str(), 0444);
  dialogs.FileNames.push_back(held);
  dialogs.Answers.push_back(Answer::Yes);  // overwrite
  f.N9Click();
  EXPECT_EQ(dialogs.MessageTexts().back(), held + " 正在被使用，请检查");
  EXPECT_EQ(ReadBytes(held), "old");
  EXPECT_EQ(f.ProjectUntitled, kFalse);

  // No folder: the error box, with the system's reason below.
  dialogs.Clear();
  EXPECT_FALSE(f.SaveProject(ExeDir() + "missing/p.tvmd"));
  ASSERT_EQ(dialogs.History.size(), 1u);
  EXPECT_EQ(dialogs.History[0].Text, "创建工程文件出错\n没有那个文件或目录");
  EXPECT_EQ(dialogs.History[0].Caption, "错误");

  // A folder where the file should go is not a file in use: the error box
  // says what it is.
  dialogs.Clear();
  fsys::create_directory(Dir() + "folder.tvmd");
  EXPECT_FALSE(f.SaveProject(Dir() + "folder.tvmd"));
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"创建工程文件出错\n是一个目录"});
  EXPECT_TRUE(fsys::is_directory(Dir() + "folder.tvmd"));
}

// The names in the project folder, so that a leftover of a failed save shows.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (auto& e : fsys::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Past a file-size limit the write stops half way: the program goes on, the
// error box gives the reason, the old file is whole, no part of the new one
// is left, and the project stays on the form to be saved elsewhere.
TEST_F(ProjectFile, ASaveUnderAFileSizeLimitFailsWithItsReason) {
  MainForm& f = Start();
  const std::string kept = Dir() + "kept.tvmd";
  WriteBytes(kept, "old project");
  f.RzEdit1->SetText("unsaved work");
  bool saved = true;
  ASSERT_TRUE(WithFileSizeLimit(64, [&] { saved = f.SaveProject(kept); }));
  EXPECT_FALSE(saved);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"创建工程文件出错\n文件过大"});
  EXPECT_EQ(ReadBytes(kept), "old project");
  EXPECT_EQ(Entries(Dir()), std::vector<std::string>{"kept.tvmd"});
  EXPECT_EQ(f.RzEdit1->Text(), "unsaved work");
  EXPECT_TRUE(f.MainPageControl1->isEnabled());
  EXPECT_TRUE(f.SaveProject(kept));
  EXPECT_NE(ReadBytes(kept).find("ProjectName=unsaved work\r\n"), std::string::npos);
}

// Saving over a symbolic link writes the file it names (the link may be
// relative, and lead through another link); the link stays a link.
TEST_F(ProjectFile, SavingOverASymbolicLinkWritesTheFileItNames) {
  MainForm& f = Start();
  fsys::create_directories(Dir() + "real");
  WriteBytes(Dir() + "real/target.tvmd", "old project");
  fsys::create_symlink("real/target.tvmd", Dir() + "step.tvmd");
  fsys::create_symlink("step.tvmd", Dir() + "link.tvmd");
  f.RzEdit1->SetText("through the link");
  dialogs.FileNames.push_back(Dir() + "link.tvmd");
  dialogs.Answers.push_back(Answer::Yes);  // overwrite
  f.N9Click();
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{" 文件已经存在，是否覆盖？"});
  EXPECT_NE(ReadBytes(Dir() + "real/target.tvmd").find("ProjectName=through the link\r\n"),
      std::string::npos);
  EXPECT_TRUE(fsys::is_symlink(Dir() + "link.tvmd"));
  EXPECT_TRUE(fsys::is_symlink(Dir() + "step.tvmd"));
  EXPECT_EQ(fsys::read_symlink(Dir() + "link.tvmd"), "step.tvmd");
  EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"link.tvmd", "real", "step.tvmd"}));
  EXPECT_EQ(Entries(Dir() + "real"), std::vector<std::string>{"target.tvmd"});
  // 保存 then goes the same way, without a question.
  dialogs.Clear();
  f.RzEdit1->SetText("again");
  f.N3Click();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_NE(ReadBytes(Dir() + "real/target.tvmd").find("ProjectName=again\r\n"), std::string::npos);
  EXPECT_TRUE(fsys::is_symlink(Dir() + "link.tvmd"));
}

// Any name the file system holds can be saved under, up to its 255 bytes:
// the new file beside it has a short name of its own.
TEST_F(ProjectFile, ANameOfUpTo255BytesIsSaved) {
  MainForm& f = Start();
  for (size_t bytes : {241u, 250u, 255u}) {
    const std::string name = std::string(bytes - 5, 'p') + ".tvmd";
    dialogs.Clear();
    dialogs.FileNames.push_back(Dir() + name);
    f.N9Click();
    EXPECT_TRUE(dialogs.MessageTexts().empty()) << bytes << ": " << dialogs.MessageTexts()[0];
    EXPECT_NE(ReadBytes(Dir() + name).find("[general]"), std::string::npos) << bytes;
    fsys::remove(Dir() + name);
    EXPECT_TRUE(Entries(Dir()).empty());
  }
}

TEST_F(ProjectFile, LoadingFailures) {
  MainForm& f = Start();
  f.RzEdit1->SetText("keep");
  f.ProjectModified = kTrue;
  // 打开 a file that is not there: the message, nothing changed.
  dialogs.Answers.push_back(Answer::No);  // do not save first
  dialogs.FileNames.push_back(Dir() + "Gone.tvmd");
  f.N7Click();
  EXPECT_EQ(dialogs.MessageTexts().back(), Dir() + "Gone.tvmd 不存在!");
  EXPECT_EQ(f.RzEdit1->Text(), "keep");
  EXPECT_EQ(f.ProjectModified, kTrue);
  EXPECT_EQ(f.ProjectUntitled, kTrue);

  // A file that exists but cannot be read: every key takes its default.
  fsys::create_directory(Dir() + "folder.tvmd");
  dialogs.Clear();
  f.LoadProject(Dir() + "folder.tvmd");
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  EXPECT_EQ(f.RzEdit1->Text(), "新建项目");
  EXPECT_EQ(f.StringGrid1->Cell(1, 1), "新建项目");
  EXPECT_EQ(f.StringGrid3->RowCount(), 3);
  EXPECT_EQ(f.ProjectModified, kFalse);
  EXPECT_EQ(f.ProjectUntitled, kFalse);
}

// A file whose reading fails part way (the memory file of a process is a
// regular file that gives an input/output error) is a failure while
// reading: the error box, and the project on the form is not replaced by
// the defaults.
TEST_F(ProjectFile, AReadErrorShowsTheBoxAndLeavesTheProjectOnTheForm) {
  MainForm& f = Start();
  f.RzEdit1->SetText("keep");
  f.StringGrid2->SetCell(1, 3, "7");
  f.LoadProject("/proc/self/mem");
  ASSERT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"读取工程文件出错"});
  EXPECT_EQ(dialogs.History.back().Caption, "错误");
  EXPECT_EQ(f.RzEdit1->Text(), "keep");
  EXPECT_EQ(f.StringGrid2->Cell(1, 3), "7");
  EXPECT_EQ(f.ProjectModified, kFalse);
}

// A project named by a relative path (as on the command line) is saved where
// it was opened, also after the current folder has changed, as every model
// run changes it.
TEST_F(ProjectFile, ARelativePathStillNamesTheOpenedFileAfterTheFolderChanges) {
  MainForm& f = Start();
  fsys::create_directories(Dir() + "elsewhere/save");
  WriteBytes(Dir() + "rel.tvmd", "[general]\r\nProjectName=relative\r\n");
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(::chdir(ExeDir().c_str()), 0);
  f.LoadProject("save/rel.tvmd");
  EXPECT_EQ(f.RzEdit1->Text(), "relative");
  EXPECT_EQ(f.ProjectDir, Dir());
  ASSERT_EQ(::chdir((Dir() + "elsewhere").c_str()), 0);  // a run's model folder
  f.RzEdit1->SetText("saved again");
  f.N3Click();
  ASSERT_EQ(::chdir(cwd), 0);
  EXPECT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
  EXPECT_NE(ReadBytes(Dir() + "rel.tvmd").find("ProjectName=saved again\r\n"), std::string::npos);
  EXPECT_FALSE(fsys::exists(Dir() + "elsewhere/save/rel.tvmd"));
}

// A name that is not a regular file, or a file larger than any project, is
// not read: a pipe would keep the form waiting for a writer for good, a
// device such as /dev/zero would be read until memory runs out (the test
// takes /dev/null, which ends at once, so that a fault cannot exhaust the
// machine). A message says so and the
// project on the form, its name and its flags stay as they were. Should the
// open wait after all, a writer that comes and goes after a few seconds
// lets it end, so that the test fails rather than hangs.
TEST_F(ProjectFile, APipeADeviceOrAnOversizedFileIsNotOpenedAsAProject) {
  MainForm& f = Start();
  f.RzEdit1->SetText("keep");
  f.ProjectModified = kTrue;
  const std::string pipe = Dir() + "pipe.tvmd";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string large = Dir() + "large.tvmd";
  WriteBytes(large, "[general]\r\nProjectName=large\r\n");
  fsys::resize_file(large, 16 * 1024 * 1024 + 1);
  const struct {
    std::string path, message;
  } cases[] = {
      {pipe, pipe + " 不是普通文件，无法打开!"},
      {"/dev/null", "/dev/null 不是普通文件，无法打开!"},
      {large, large + " 大于 16 MB，不是工程文件，无法打开!"},
  };
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 100 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!done) ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
  });
  for (const auto& c : cases) {
    dialogs.Clear();
    dialogs.Answers.push_back(Answer::No);  // do not save first
    dialogs.FileNames.push_back(c.path);
    const auto start = std::chrono::steady_clock::now();
    f.N7Click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.path;
    EXPECT_EQ(dialogs.MessageTexts().back(), c.message);
    EXPECT_EQ(f.RzEdit1->Text(), "keep") << c.path;
    EXPECT_EQ(f.ProjectModified, kTrue) << c.path;
    EXPECT_EQ(f.ProjectUntitled, kTrue) << c.path;
    EXPECT_TRUE(f.MainPageControl1->isEnabled());
  }
  done = true;
  watchdog.join();
  // A project of the bound's size less one byte opens.
  fsys::resize_file(large, 16 * 1024 * 1024);
  f.LoadProject(large);
  EXPECT_EQ(f.RzEdit1->Text(), "large");
}

TEST_F(ProjectFile, NewAskedEvenAfterSavingAndKeepsTheProjectWhenNotSaved) {
  MainForm& f = Start();
  f.RzEdit1->SetText("工程");
  f.StringGrid2->SetCell(1, 3, "7");
  // Yes, then the save dialog cancelled: the project stays (mended).
  dialogs.Answers.push_back(Answer::Yes);
  f.N8Click();
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"是否保存 工程 工程文件？"});
  EXPECT_EQ(f.StringGrid2->Cell(1, 3), "7");
  EXPECT_EQ(f.RzEdit1->Text(), "工程");

  // Yes and a name: saved, then the new project.
  dialogs.Answers.push_back(Answer::Yes);
  dialogs.FileNames.push_back(Dir() + "g");
  f.N8Click();
  EXPECT_NE(ReadBytes(Dir() + "g.tvmd").find("EmissionRate1=7\r\n"), std::string::npos);
  EXPECT_EQ(f.StringGrid2->Cell(1, 3), "5");
  EXPECT_EQ(f.ProjectUntitled, kTrue);

  // Asked again right away, though nothing changed; No gives a new project.
  dialogs.Clear();
  f.RzEdit1->SetText("x");
  dialogs.Answers.push_back(Answer::No);
  f.N8Click();
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"是否保存 x 工程文件？"});
  EXPECT_EQ(f.RzEdit1->Text(), "新建项目");
}

TEST_F(ProjectFile, OpenAsksOnlyWhileModified) {
  MainForm& f = Start();
  dialogs.FileNames.push_back(std::nullopt);
  f.N7Click();
  ASSERT_EQ(dialogs.History.size(), 1u);
  EXPECT_EQ(dialogs.History[0].Kind, "open");

  f.RzEdit2->SetText("21");  // an edit: the project is modified
  dialogs.Answers.push_back(Answer::Yes);
  dialogs.FileNames.push_back(Dir() + "saved");
  dialogs.FileNames.push_back(std::nullopt);
  f.N7Click();
  EXPECT_EQ(dialogs.MessageTexts().front(), "是否保存 新建项目 工程文件？");
  EXPECT_TRUE(fsys::exists(Dir() + "saved.tvmd"));
  EXPECT_EQ(f.ProjectModified, kTrue);  // saving leaves it set
  dialogs.Clear();
  dialogs.Answers.push_back(Answer::No);
  dialogs.FileNames.push_back(Dir() + "saved.tvmd");
  f.N7Click();
  EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(f.ProjectModified, kFalse);
  EXPECT_EQ(f.RzEdit2->Text(), "21");
}

// Yes to the save question, and then the save does not happen: the open
// stops there, no open dialog, and the unsaved project stays as it was.
TEST_F(ProjectFile, OpenKeepsTheProjectWhenTheAskedForSaveDoesNotHappen) {
  struct Case {
    const char* what;
    std::function<void(ScriptedDialogs&, const std::string& dir)> script;
    std::vector<std::string> kinds;  // the dialogs shown, in order
  } cases[] = {
      {"save dialog cancelled",
          [](ScriptedDialogs& d, const std::string&) {
            d.Answers.push_back(Answer::Yes);
            d.FileNames.push_back(std::nullopt);
          },
          {"message", "save"}},
      {"overwrite declined",
          [](ScriptedDialogs& d, const std::string& dir) {
            d.Answers.push_back(Answer::Yes);
            d.FileNames.push_back(dir + "other.tvmd");
            d.Answers.push_back(Answer::No);
          },
          {"message", "save", "message"}},
      {"file held",
          [](ScriptedDialogs& d, const std::string& dir) {
            d.Answers.push_back(Answer::Yes);
            d.FileNames.push_back(dir + "held.tvmd");
            d.Answers.push_back(Answer::Yes);  // overwrite
          },
          {"message", "save", "message", "message"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainForm& f = Start();
    // A project on disk that the open would load, and another file already there.
    const std::string other = Dir() + "other.tvmd";
    f.RzEdit1->SetText("磁盘上的");
    ASSERT_TRUE(f.SaveProject(other));
    const std::string onDisk = ReadBytes(other);
    const std::string held = Dir() + "held.tvmd";
    WriteBytes(held, "old");
    ::chmod(held.c_str(), 0444);

    f.RzEdit1->SetText("未保存");
    f.StringGrid2->SetCell(1, 3, "7");
    f.RzEdit3->SetText("55");
    ASSERT_EQ(f.ProjectModified, kTrue);
    dialogs.Clear();
    dialogs.Answers.clear();
    dialogs.FileNames.clear();
    c.script(dialogs, Dir());
    dialogs.FileNames.push_back(other);  // what the open dialog would answer, were it shown
    f.N7Click();
    EXPECT_EQ(dialogs.FileNames.size(), 1u) << "the open dialog took its answer";
    EXPECT_TRUE(dialogs.Answers.empty());

    std::vector<std::string> kinds;
    for (const auto& shown : dialogs.History) kinds.push_back(shown.Kind);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(dialogs.History[0].Text, "是否保存 未保存 工程文件？");
    EXPECT_EQ(f.RzEdit1->Text(), "未保存");
    EXPECT_EQ(f.StringGrid2->Cell(1, 3), "7");
    EXPECT_EQ(f.Sources[1].StackHeight, 55);
    EXPECT_EQ(f.ProjectModified, kTrue);
    EXPECT_EQ(ReadBytes(other), onDisk);
    EXPECT_EQ(ReadBytes(held), "old");
    ::chmod(held.c_str(), 0644);
    fsys::remove(held);
    fsys::remove(other);
  }
}

TEST_F(ProjectFile, CloseQuestion) {
  struct Case {
    std::vector<Answer> answers;
    std::optional<std::string> saveAs;
    bool closes, saved;
  } cases[] = {
      {{Answer::Cancel}, std::nullopt, false, false},
      {{Answer::No}, std::nullopt, true, false},
      {{Answer::Yes}, std::nullopt, false, false},  // save dialog cancelled: stays open (mended)
      {{Answer::Yes}, "closing", true, true},
  };
  for (const Case& c : cases) {
    MainForm& f = Start();
    dialogs.Clear();
    for (Answer a : c.answers) dialogs.Answers.push_back(a);
    if (c.saveAs) dialogs.FileNames.push_back(Dir() + *c.saveAs);
    QCloseEvent event;
    QApplication::sendEvent(&f, &event);
    EXPECT_EQ(event.isAccepted(), c.closes);
    ASSERT_FALSE(dialogs.History.empty());
    EXPECT_EQ(dialogs.History[0].Text, "是否退出并保存");
    EXPECT_EQ(dialogs.History[0].Caption, "退出");
    EXPECT_EQ(dialogs.History[0].ButtonSet, Buttons::YesNoCancel);
    EXPECT_EQ(fsys::exists(Dir() + "closing.tvmd"), c.saved);
  }
}

}  // namespace
}  // namespace fe::testing
