// The main form put together: its four pages, the result page's tabs in
// their order, the menu, and the window events. Each concern builds its own
// controls in its own file.
#include "main_form.h"

#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>

#include "about_box.h"

namespace fe::ui {

MainForm::MainForm(const FormServices& services, QStringList args, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      dialogs_(services.dialogs),
      shell_(services.shell),
      args_(std::move(args)) {
  setObjectName("Form1");
  setWindowTitle("Tolvan3Model");

  MainPageControl1 = new PageControl("MainPageControl1", this);
  setCentralWidget(MainPageControl1);
  // Each input page with the three run buttons at its foot.
  QWidget* page = MainPageControl1->AddPage("TabSheet1", "污染源参数");
  BuildSourcePage(page);
  BuildRunButtons(page, 0);
  page = MainPageControl1->AddPage("TabSheet2", "污染物参数");
  BuildPollutantPage(page);
  BuildRunButtons(page, 1);
  page = MainPageControl1->AddPage("TabSheet3", "预测参数");
  BuildParameterPage(page);
  BuildRunButtons(page, 2);

  // The result page: the run buttons above the tabs, the status bar below.
  ResultPage = MainPageControl1->AddPage("TabSheet4", "计算结果");
  ResultPage->installEventFilter(this);
  BuildRunButtons(ResultPage, 3);
  RzPageControl1 = new PageControl("RzPageControl1", ResultPage);
  RzPageControl1->setGeometry(0, 40, 784, 410);
  BuildAnalysisPage(RzPageControl1->AddPage("TabSheet5", "结果分析"));
  BuildStatisticsPage(RzPageControl1->AddPage("TabSheet6", "数据统计"));
  BuildChartPage(RzPageControl1->AddPage("TabSheet7", "图形结果"));
  BuildReportPage(RzPageControl1->AddPage("TabSheet8", "输出文件"));
  BuildProtectionPage(RzPageControl1->AddPage("TabSheet9", "大气环境防护距离"));
  BuildHealthPage(RzPageControl1->AddPage("TabSheet10", "卫生防护距离"));
  NoteRightColumns();
  BuildStatusBar(ResultPage);

  BuildFileMenu();
  BuildHelpMenu();
  BuildExportMenus();
  // The settings a new project leaves alone start with the default values.
  WriteEnvironment(Environment{});
  ApplyEnablingRules();

  ConnectSources();
  ConnectPollutants();
  ConnectParameters();
  ConnectRun();
  ConnectFile();
  ConnectShell();
  ConnectExports();
  ConnectChart();

  aboutBox_ = new AboutBox(this);
  resize(800, 540);
}

MainForm::~MainForm() = default;

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  const bool pageSized =
      watched == ResultPage && (event->type() == QEvent::Resize || event->type() == QEvent::Show);
  const bool statusShown =
      watched == RzStatusBar1 && (event->type() == QEvent::Show || event->type() == QEvent::Hide);
  if (pageSized || statusShown) AlignResultPages();
  return QMainWindow::eventFilter(watched, event);
}

void MainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // FormShow runs once in the form's life. Spontaneous events come from the window system, for
  // instance when a minimised window is restored, and do not count. The flag is set before the
  // call, so a second show event that arrives while FormShow is still at work cannot start it
  // again.
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    FormShow();
  }
}

void MainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
  KeepNormalSizeLater();
}

void MainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepNormalSizeLater();
}

}  // namespace fe::ui
