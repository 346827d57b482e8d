// The start of the program, the main form's pages and layout, and the Help menu.
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <fstream>
#include <sstream>

#include "about_box.h"
#include "form_fixture.h"
#include "text/gbk.h"

namespace fe::testing {
namespace {

using ui::MainForm;
using ui::Q;

// Reads the whole log in binary, so the CR LF pairs reach the split unchanged, and turns each
// entry from GBK into UTF-8 to compare with the literals here. A missing or empty log gives an
// empty vector without a failure, so callers check the size before they index.
std::vector<std::string> LogLines(const std::string& dir) {
  std::ifstream in(dir + "debug.log", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string bytes = ss.str();
  std::vector<std::string> lines;
  size_t start = 0;
  // Each round takes the bytes up to the next CR LF and steps over its two bytes. For
  // "ab\r\ncd\r\n" the pairs are found at 2 and 6, and start moves from 0 to 4 to 8, the size of
  // the text.
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(GbkToUtf8(bytes.substr(start, end - start)));
  // Text after the last CR LF is not among the lines returned; it shows only here, as a start that
  // stops short of the size.
  EXPECT_EQ(start, bytes.size()) << "every entry ends in CR LF";
  return lines;
}

// The text of an entry after its time stamp "yy-mm-dd  hh:nn:ss:zzz ".
std::string EntryText(const std::string& line) {
  // Static, so the pattern is compiled once for all calls.
  static const QRegularExpression stamp(R"(^\d\d-\d\d-\d\d  \d\d:\d\d:\d\d:\d\d\d )");
  QString l = Q(line);
  EXPECT_TRUE(stamp.match(l).hasMatch()) << line;
  // The stamp is 8 characters of date, 2 spaces, 12 of time and 1 space, 23 in all. A line that
  // fails the match is still cut there, so the caller's comparison will usually fail as well.
  return ui::S(l.mid(23));
}

using StartUp = FormTest;

TEST_F(StartUp, WithoutArgumentsLogsTwoLinesAndShowsANewProject) {
  // An old entry is left in the log first; if the start appended to it, three lines would be read
  // below instead of two. The unnamed stream closes at the end of this statement, so the entry is
  // on disk before the program is built.
  std::ofstream(ExeDir() + "debug.log") << "entries of the last start\r\n";
  {
    // Built here and not through Start(), so that the state between construction and show() can be
    // checked.
    auto program = std::make_unique<ui::Program>(QStringList{}, Services());
    MainForm* form = &program->Form1();
    // Before the form is shown: the log is written, the About box exists and
    // is hidden, and the new project is not yet made.
    auto lines = LogLines(ExeDir());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(EntryText(lines[0]), "Initialize Over");
    EXPECT_EQ(EntryText(lines[1]), "ParamStr(1)= null");
    EXPECT_EQ(form->windowTitle(), "Tolvan3Model");
    ASSERT_NE(form->About(), nullptr);
    EXPECT_FALSE(form->About()->isVisible());
    EXPECT_TRUE(form->ProjectDir.empty());
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->windowTitle(), "Tolvan3Model 2.3.110124- 新建项目");
    EXPECT_EQ(form->ProjectDir, ExeDir() + "save/");
    EXPECT_EQ(LogLines(ExeDir()).size(), 2u) << "showing the form logs nothing";
  }
  // Checked after the block has destroyed the program, so a message raised while it closes would
  // count too.
  EXPECT_TRUE(dialogs.History.empty());
}

TEST_F(StartUp, WithAMissingProjectFileLogsTheArgumentsAndKeepsTheNewProject) {
  // The Chinese file name also tests the encoding: it is given as UTF-8, logged as GBK and turned
  // back by LogLines.
  MainForm& form = Start({"/no/such/项目.tvmd"});
  auto lines = LogLines(ExeDir());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(EntryText(lines[0]), "Initialize Over");
  EXPECT_EQ(EntryText(lines[1]), "ParamStr(0)=" + ExecutablePath());
  EXPECT_EQ(EntryText(lines[2]), "ParamStr(1)=/no/such/项目.tvmd");
  // The entry for the second argument is written even though only one was given, with nothing
  // after the equals sign.
  EXPECT_EQ(EntryText(lines[3]), "ParamStr(2)=");
  EXPECT_EQ(form.RzEdit1->Text(), "新建项目");
  EXPECT_TRUE(dialogs.History.empty()) << "no message for a missing file";
}

TEST_F(StartUp, ASecondStartDiscardsTheFirstLog) {
  Start({"a.tvmd", "b"});
  auto first = LogLines(ExeDir());
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(EntryText(first[3]), "ParamStr(2)=b");
  Start();
  auto second = LogLines(ExeDir());
  // Had the second start kept the first log, there would be 4 + 2 = 6 entries.
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(EntryText(second[1]), "ParamStr(1)= null");
}

TEST(CommandLineLogEntries, AnEmptyFirstArgumentCountsAsNone) {
  // An empty first argument gives the same single entry as no arguments at all, not a ParamStr(1)
  // entry with an empty value.
  EXPECT_EQ(ui::CommandLineLogEntries("/x/T", {""}), std::vector<std::string>{"ParamStr(1)= null"});
  // Arguments after the second are not logged: "r" leaves no entry.
  EXPECT_EQ(ui::CommandLineLogEntries("/x/T", {"p", "q", "r"}),
      (std::vector<std::string>{"ParamStr(0)=/x/T", "ParamStr(1)=p", "ParamStr(2)=q"}));
}

using MainFormLayout = FormTest;

TEST_F(MainFormLayout, HasItsPagesSubPagesMenusAndRunButtons) {
  MainForm& form = Start();
  // The order matters as well as the captions, since pages are chosen by index: 3 is the result
  // page.
  QStringList pages;
  for (int i = 0; i < form.MainPageControl1->count(); ++i)
    pages << form.MainPageControl1->tabText(i);
  EXPECT_EQ(pages, (QStringList{"污染源参数", "污染物参数", "预测参数", "计算结果"}));
  QStringList results;
  for (int i = 0; i < form.RzPageControl1->count(); ++i) results << form.RzPageControl1->tabText(i);
  EXPECT_EQ(results, (QStringList{"结果分析", "数据统计", "图形结果", "输出文件",
                         "大气环境防护距离", "卫生防护距离"}));
  EXPECT_EQ(form.RzPageControl1->parentWidget(), form.MainPageControl1->widget(3));

  // Every run button, on the page it belongs to.
  struct Button {
    const char* name;
    const char* caption;
    // Index into MainPageControl1, in the tab order checked above.
    int page;
  } buttons[] = {
      {"suiButton11", "刷新计算结果", 0},
      {"suiButton14", "计算大气环境防护距离", 0},
      {"suiButton19", "计算卫生环境防护距离", 0},
      {"suiButton12", "刷新计算结果", 1},
      {"suiButton15", "计算大气环境防护距离", 1},
      {"suiButton20", "计算卫生环境防护距离", 1},
      {"suiButton17", "刷新计算结果", 2},
      {"suiButton16", "计算大气环境防护距离", 2},
      {"suiButton21", "计算卫生环境防护距离", 2},
      {"suiButton9", "刷新计算结果", 3},
      {"suiButton13", "计算大气环境防护距离", 3},
      {"suiButton18", "计算卫生环境防护距离", 3},
      {"suiButton1", "增加污染源", 0},
      {"suiButton2", "删除污染源", 0},
      {"suiButton3", "增加污染物", 1},
      {"suiButton4", "删除污染物", 1},
      {"suiButton5", "增加", 2},
      {"suiButton6", "删除", 2},
      {"suiButton7", "增加", 2},
      {"suiButton8", "删除", 2},
  };
  for (const auto& b : buttons) {
    // The search is by type and object name together, so a control of that name but another class
    // also counts as missing. The ASSERT is needed because the next lines use the pointer.
    auto* w = form.findChild<QPushButton*>(b.name);
    ASSERT_NE(w, nullptr) << b.name;
    EXPECT_EQ(w->text(), b.caption) << b.name;
    EXPECT_TRUE(form.MainPageControl1->widget(b.page)->isAncestorOf(w)) << b.name;
  }

  // Boxes and grids named as the rest of the program knows them.
  struct Box {
    const char* name;
    const char* caption;
  } boxes[] = {
      {"RzGroupBox1", "项目名称"},
      {"RzGroupBox3", "点源参数"},
      {"RzGroupBox4", "面源参数"},
      {"RzGroupBox5", "体源参数"},
      {"RzGroupBox6", "火炬源参数"},
      {"RzGroupBox8", "自动距离（仅用于简单地形）"},
      {"RzGroupBox9", "离散距离（用于简单地形和复杂地形）"},
      {"RzCheckGroup1", "距离选项"},
      {"RzGroupBox10", "环境参数"},
      {"RzGroupBox11", "计算结果"},
      {"RzGroupBox14", "计算数据统计"},
      {"RzGroupBox15", "输出文件"},
      {"RzGroupBox20", "卫生防护距离计算结果描述"},
      {"RzRadioGroup1", "显示方式"},
      {"RzRadioGroup2", "显示方式"},
      {"RzRadioGroup3", "工业企业大气污染源构成"},
  };
  for (const auto& b : boxes) {
    auto* w = form.findChild<QGroupBox*>(b.name);
    ASSERT_NE(w, nullptr) << b.name;
    EXPECT_EQ(w->title(), b.caption) << b.name;
  }
  for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4",
           "StringGrid5", "StringGrid6", "StringGrid7", "StringGrid8"})
    EXPECT_NE(form.findChild<ui::StringGrid*>(name), nullptr) << name;
  EXPECT_EQ(form.StringGrid6->FixedRows(), 2);
  for (const char* name :
      {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8",
          "ComboBox9", "RzComboBox1", "RzComboBox2", "RzComboBox3", "RzComboBox4"})
    EXPECT_NE(form.findChild<ui::ComboBox*>(name), nullptr) << name;
  for (const char* name : {"RzMemo1", "RzMemo2", "RzMemo3", "RzMemo4"})
    EXPECT_NE(form.findChild<ui::Memo*>(name), nullptr) << name;
  EXPECT_NE(form.findChild<QWidget*>("pb"), nullptr);
  EXPECT_TRUE(form.ScrollBox1->isAncestorOf(form.pb));
  EXPECT_FALSE(form.RzStatusBar1->isVisible());
  EXPECT_EQ(form.RzProgressBar1->parentWidget(), form.RzStatusBar1);

  // Menus.
  QStringList menus;
  for (QAction* a : form.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"文件", "帮助"}));
  QStringList file, help;
  // Separators are listed as "-", so their places in the menu are compared along with the
  // captions.
  for (QAction* a : form.menuBar()->actions()[0]->menu()->actions())
    file << (a->isSeparator() ? "-" : a->text());
  for (QAction* a : form.menuBar()->actions()[1]->menu()->actions()) help << a->text();
  EXPECT_EQ(file, (QStringList{"新建", "打开", "-", "保存", "另存为", "-", "退出"}));
  EXPECT_EQ(help, (QStringList{"帮助", "关联'.tvmd'文件", "取消'.tvmd'文件关联", "关于"}));
  EXPECT_EQ(form.N8->objectName(), "N8");
  EXPECT_EQ(form.tvmd1->objectName(), "tvmd1");
}

TEST_F(MainFormLayout, FormShowPlacesTheBoxesSizesTheFormAndFillsTheHealthHeader) {
  MainForm& form = Start();
  // The four source boxes share one place on the page, so no more than one of them can be shown at
  // a time; at the start it is the first.
  for (QGroupBox* box : {form.RzGroupBox3, form.RzGroupBox4, form.RzGroupBox5, form.RzGroupBox6})
    EXPECT_EQ(box->pos(), QPoint(384, 80)) << ui::S(box->objectName());
  EXPECT_TRUE(form.RzGroupBox3->isVisible());
  // Asks whether the box would show if the form did, so it is false only when the box or a parent
  // below the form is itself hidden.
  EXPECT_FALSE(form.RzGroupBox4->isVisibleTo(&form));
  EXPECT_EQ(form.size(), QSize(800, 540));
  // The user cannot drag the size: another size in the normal state goes
  // back, and the pages with it (checked below).
  form.resize(900, 620);
  // The size need not be back when resize() returns, so events are run until it is, for 5 seconds
  // at most.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(800, 540); }, 5000))
      << "the user cannot drag the size";

  // FormResize, line by line from the form's height.
  EXPECT_EQ(form.RzPageControl1->height(), 410);
  // The width is read from the control, so the checks below fix only the differences from it. The
  // heights are absolute: 410 for the pages, 360 for a box in them, 330 for its grid.
  const int w = form.RzPageControl1->width();
  EXPECT_EQ(form.RzGroupBox11->size(), QSize(w - 200, 360));
  EXPECT_EQ(form.StringGrid5->size(), QSize(w - 227, 330));
  EXPECT_EQ(form.RzGroupBox17->size(), QSize(w - 200, 360));
  EXPECT_EQ(form.StringGrid7->size(), QSize(w - 227, 330));
  EXPECT_EQ(form.RzGroupBox14->size(), QSize(w - 30, 360));
  EXPECT_EQ(form.StringGrid6->size(), QSize(w - 57, 330));
  EXPECT_EQ(form.ScrollBox1->size(), QSize(w - 150, 380));
  EXPECT_EQ(form.RzGroupBox15->size(), QSize(w - 200, 360));
  EXPECT_EQ(form.RzMemo2->size(), QSize(w - 215, 330));
  EXPECT_EQ(form.RzGroupBox20->height(), 241);
  EXPECT_EQ(form.StringGrid8->height(), 210);
  // The chart surface: 15 pixels inside the scroll box, scroll range 10 beyond it.
  EXPECT_EQ(form.pb->size(), QSize(w - 165, 365));
  EXPECT_EQ(form.ScrollBox1->widget()->size(), QSize(w - 155, 375));

  // The result page control lies along the bottom of its page.
  form.MainPageControl1->SetActivePageIndex(3);
  QApplication::processEvents();
  QWidget* page = form.MainPageControl1->widget(3);
  // QRect::bottom() is top + height - 1, so a control flush with the lower edge ends at the page
  // height less one: in a page 480 high, at 479.
  EXPECT_EQ(form.RzPageControl1->geometry().bottom(), page->height() - 1);

  QStringList header;
  // Cell takes the column first, then the row; row 0 is the header.
  for (int c = 0; c < form.StringGrid8->ColCount(); ++c) header << Q(form.StringGrid8->Cell(c, 0));
  EXPECT_EQ(header, (QStringList{"序号", "污染源", "污染源类型", "污染物", "参数A", "参数B",
                        "参数C", "参数D", "卫生防护距离计算值(m)", "卫生防护距离(m)"}));
  EXPECT_EQ(form.StringGrid8->Cell(0, 1), "1");
}

TEST_F(MainFormLayout, RunButtonsOfTheInputPagesTurnToTheResultPage) {
  MainForm& form = Start();
  // Moved off the first sub-page beforehand, so that finding index 0 after the click proves the
  // run turned it.
  form.RzPageControl1->SetActivePageIndex(2);
  form.suiButton11->click();
  EXPECT_EQ(form.MainPageControl1->ActivePageIndex(), 3);
  EXPECT_EQ(form.RzPageControl1->ActivePageIndex(), 0);
  // Both buttons are clicked with page 1 in front, although suiButton17 sits on page 2; click()
  // from code works on a button that is not in view.
  for (QPushButton* b : {form.suiButton12, form.suiButton17}) {
    form.MainPageControl1->SetActivePageIndex(1);
    form.RzPageControl1->SetActivePageIndex(4);
    b->click();
    EXPECT_EQ(form.MainPageControl1->ActivePageIndex(), 3);
    // The buttons turn only the main page; the run then shows its analysis sub-page.
    EXPECT_EQ(form.RzPageControl1->ActivePageIndex(), 0);
  }
}

using HelpMenu = FormTest;

TEST_F(HelpMenu, HelpOpensTheManualBesideTheExecutableWithoutAMessage) {
  MainForm& form = Start();
  const std::string manual = ExeDir() + "Tolvan3Model  用户手册.chm";
  // The name is UTF-8, so it goes through u8path to become the right path on any platform.
  std::ofstream(std::filesystem::u8path(manual)) << "manual";
  form.N5->trigger();
  EXPECT_EQ(shell.Opened, std::vector<std::string>{manual});
  EXPECT_TRUE(dialogs.History.empty());
}

// Without the manual (none beside the executable, or a folder of its name)
// the user is told where it was looked for, and nothing is opened.
TEST_F(HelpMenu, HelpWithoutTheManualSaysItWasNotFoundAndWhere) {
  // The second pass puts a folder under the manual's name, so a check for mere existence would not
  // pass. The recorded openings are not cleared between passes and must stay empty through both.
  for (bool folder : {false, true}) {
    MainForm& form = Start();
    const std::string manual = ExeDir() + "Tolvan3Model  用户手册.chm";
    if (folder) std::filesystem::create_directory(std::filesystem::u8path(manual));
    // Empties the history so that the single message expected below belongs to this pass.
    dialogs.Clear();
    form.N5->trigger();
    EXPECT_TRUE(shell.Opened.empty());
    ASSERT_EQ(dialogs.History.size(), 1u);
    EXPECT_EQ(dialogs.History[0].Text, "找不到用户手册：" + manual);
    EXPECT_EQ(dialogs.History[0].Caption, "Tolvan3Model");
    EXPECT_EQ(dialogs.History[0].ButtonSet, Buttons::Ok);
  }
}

TEST_F(HelpMenu, AboutEnablesThePagesAndShowsTheBoxUntilOk) {
  MainForm& form = Start();
  // Disabled first, so that the menu entry can be seen to enable it.
  form.MainPageControl1->setEnabled(false);
  form.N6->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form.MainPageControl1->isEnabled());
  ui::AboutBox* about = form.About();
  EXPECT_TRUE(about->isVisible());
  // Because the box is not modal, trigger() returns while it is open and the test can go on to
  // press OK.
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(about->windowTitle(), "About");
  EXPECT_EQ(about->size(), QSize(361, 200));
  EXPECT_EQ(about->Version->text(), "2.3.110124");
  EXPECT_EQ(about->ProductName->text(), "Tolvan3Model");
  about->OKButton->click();
  EXPECT_FALSE(about->isVisible());
  form.N6->trigger();
  EXPECT_TRUE(about->isVisible()) << "showing it again brings it back";
  // OK only hides the box: the same object is shown again, so the pointer taken earlier stays
  // valid.
  EXPECT_EQ(about, form.About());
}

TEST_F(HelpMenu, TheAssociationIsWrittenAndRemovedInTheDataFolder) {
  const std::string data = ExeDir() + "data";
  // The folder is captured by value because the factory is kept in the fixture, which outlives
  // this local string.
  association = [data] {
    return std::make_unique<FreedesktopAssociation>(data, std::vector<std::string>{});
  };
  MainForm& form = Start();
  // A second object on the same folder, used only to learn the paths of the files.
  FreedesktopAssociation view(data, {});
  form.tvmd1->trigger();
  EXPECT_TRUE(std::filesystem::exists(view.MimePackagePath()));
  std::ifstream entry(view.DesktopEntryPath());
  std::stringstream text;
  text << entry.rdbuf();
  // The line feed is part of the text searched for, so nothing may follow the command on the Exec
  // line.
  EXPECT_NE(text.str().find("Exec=" + DesktopExecFor(ExecutablePath()) + "\n"), std::string::npos)
      << text.str();
  form.tvmd2->trigger();
  EXPECT_FALSE(std::filesystem::exists(view.MimePackagePath()));
  EXPECT_FALSE(std::filesystem::exists(view.DesktopEntryPath()));
  EXPECT_TRUE(dialogs.History.empty());
}

TEST_F(HelpMenu, AnAssociationThatCannotBeWrittenIsReported) {
  const std::string data = ExeDir() + "data";
  std::filesystem::create_directories(data);
  // A plain file takes the name of a folder the association needs, so writing below it fails. The
  // data folder has to exist first, as a file stream does not create folders.
  std::ofstream(data + "/applications") << "not a folder";
  association = [data] {
    return std::make_unique<FreedesktopAssociation>(data, std::vector<std::string>{});
  };
  MainForm& form = Start();
  form.tvmd1->trigger();
  ASSERT_EQ(dialogs.History.size(), 1u);
  // Only the name of the blocked path is looked for, so the rest of the message may vary.
  EXPECT_NE(dialogs.History[0].Text.find("applications"), std::string::npos)
      << dialogs.History[0].Text;
  EXPECT_EQ(dialogs.History[0].Caption, "Tolvan3Model");
}

}  // namespace
}  // namespace fe::testing
