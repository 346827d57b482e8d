// The runs: the three run buttons of every page, the status bar with its
// progress bar on the result page, the bracket every run shares (pages
// disabled, input dropped and the progress shown while the model runs), and
// the main run.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <exception>

#include "main_form.h"
#include "main_form_builders.h"
#include "project/project_file.h"
#include "table/result_tables.h"

namespace fe::ui {

using namespace build;

// The three run buttons of a page (0 to 3): on the input pages at their foot,
// on the result page above its tabs.
void MainForm::BuildRunButtons(QWidget* page, int index) {
  switch (index) {
    case 0:
      suiButton11 = Button("suiButton11", "刷新计算结果", page, 306, 428);
      suiButton14 = Button("suiButton14", "计算大气环境防护距离", page, 464, 428);
      suiButton19 = Button("suiButton19", "计算卫生环境防护距离", page, 622, 428);
      break;
    case 1:
      suiButton12 = Button("suiButton12", "刷新计算结果", page, 306, 428);
      suiButton15 = Button("suiButton15", "计算大气环境防护距离", page, 464, 428);
      suiButton20 = Button("suiButton20", "计算卫生环境防护距离", page, 622, 428);
      break;
    case 2:
      suiButton16 = Button("suiButton16", "计算大气环境防护距离", page, 306, 432);
      suiButton17 = Button("suiButton17", "刷新计算结果", page, 148, 432);
      suiButton21 = Button("suiButton21", "计算卫生环境防护距离", page, 464, 432);
      break;
    default:
      suiButton9 = Button("suiButton9", "刷新计算结果", page, 8, 6);
      suiButton13 = Button("suiButton13", "计算大气环境防护距离", page, 166, 6);
      suiButton18 = Button("suiButton18", "计算卫生环境防护距离", page, 324, 6);
      break;
  }
}

void MainForm::BuildStatusBar(QWidget* page) {
  RzStatusBar1 = new QStatusBar(page);
  RzStatusBar1->setObjectName("RzStatusBar1");
  RzStatusBar1->setSizeGripEnabled(false);
  RzProgressBar1 = new QProgressBar(RzStatusBar1);
  RzProgressBar1->setObjectName("RzProgressBar1");
  RzProgressBar1->setRange(0, 100);
  RzProgressBar1->setValue(0);
  RzStatusBar1->addPermanentWidget(RzProgressBar1, 1);
  RzStatusBar1->hide();
  RzStatusBar1->installEventFilter(this);
}

void MainForm::ConnectRun() {
  // Every page has the three buttons; the result page's call the runs.
  connect(suiButton9, &QPushButton::clicked, this, [this] { suiButton9Click(); });
  connect(suiButton11, &QPushButton::clicked, this, [this] {
    MainPageControl1->SetActivePageIndex(3);
    RzPageControl1->SetActivePageIndex(0);
    suiButton9Click();
  });
  for (QPushButton* b : {suiButton12, suiButton17})
    connect(b, &QPushButton::clicked, this, [this] {
      MainPageControl1->SetActivePageIndex(3);
      suiButton9Click();
    });
  for (QPushButton* b : {suiButton13, suiButton14, suiButton15, suiButton16})
    connect(b, &QPushButton::clicked, this, [this] { suiButton13Click(); });
  for (QPushButton* b : {suiButton18, suiButton19, suiButton20, suiButton21})
    connect(b, &QPushButton::clicked, this, [this] { suiButton18Click(); });
}

// The result page control lies along the bottom of its page, above the
// status bar while that is shown.
void MainForm::AlignResultPages() {
  const int statusHeight = RzStatusBar1->isVisible() ? RzStatusBar1->sizeHint().height() : 0;
  const int bottom = ResultPage->height() - statusHeight;
  RzPageControl1->move(0, bottom - RzPageControl1->height());
  RzStatusBar1->setGeometry(
      0, ResultPage->height() - statusHeight, ResultPage->width(), statusHeight);
}

namespace {

// Drops the user's input to the whole program: mouse buttons, wheel, keys
// (a shortcut too), touch and pen. Moves and the window's own events pass.
class InputDrop : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Taken by "the widget", so the key is not tried as a shortcut.
        event->accept();
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::TabletPress:
      case QEvent::TabletRelease: return true;
      default: return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

MainForm::RunScope::RunScope(MainForm& form) : form_(form), dropInput_(new InputDrop) {
  QCoreApplication::instance()->installEventFilter(dropInput_.get());
  form_.MainPageControl1->setEnabled(false);
  form_.RzStatusBar1->show();
  form_.RzProgressBar1->setValue(0);
  // The run holds the user-interface thread, so no paint event comes before
  // it ends: the disabled pages and the status bar are painted here and now.
  form_.MainPageControl1->repaint();
}

MainForm::RunScope::~RunScope() {
  // What the window system sent while the run held the thread is taken in
  // now, and its input dropped, before the pages take clicks again.
  QGuiApplication::sync();
  QCoreApplication::instance()->removeEventFilter(dropInput_.get());
  form_.MainPageControl1->setEnabled(true);
  form_.SetRunProgress(100);
  form_.RzStatusBar1->hide();
}

void MainForm::RunInScope(
    const std::function<std::optional<std::string>()>& run, const std::function<void()>& failed) {
  std::optional<std::string> failure;
  {
    RunScope scope(*this);
    try {
      failure = run();
    } catch (const std::exception& e) {
      // Whatever went wrong, the form must not stay disabled.
      failure = std::string("计算出错：") + e.what();
    }
    if (failure && failed) failed();
  }
  if (failure) dialogs_.ShowMessage(*failure);
}

void MainForm::SetRunProgress(int percent) {
  // Painted at once each time it moves; a long run sets the same value many
  // times, and painting costs more than a model run's share of the bar.
  if (RzProgressBar1->value() == percent) return;
  RzProgressBar1->setValue(percent);
  RzProgressBar1->repaint();
}

RunPaths MainForm::CurrentRunPaths() const { return DefaultRunPaths(); }

std::optional<RunPaths> MainForm::ModelRunPaths(int resultPage) {
  if (!services_.runner) return std::nullopt;
  MainPageControl1->SetActivePageIndex(3);
  RzPageControl1->SetActivePageIndex(resultPage);
  const RunPaths paths = CurrentRunPaths();
  if (auto inUse = FreeReportFile(paths)) {
    dialogs_.ShowMessage(inUse->Message);
    return std::nullopt;
  }
  if (!CheckData()) return std::nullopt;
  if (StringGrid1->RowCount() - 1 < 1 || StringGrid2->ColCount() - 1 < 1) return std::nullopt;
  return paths;
}

std::optional<std::string> MainForm::RunModelOnProject(RunMode mode, TResult& results,
    const RunPaths& paths, const std::function<void(const RunInput&)>& started) {
  const RunInput input = RunInputOf(ReadProject());
  if (started) started(input);
  const AnswersWriter writeAnswers = [this](int i, int j, RunMode m, std::string& error) {
    return WriteAnswers(i, j, m, &error);
  };
  RunOutcome outcome = RunProject(
      input, mode, results, writeAnswers, *services_.runner, paths,
      [this](int percent) { SetRunProgress(percent); }, ModelWaitLimit);
  if (outcome.Failure) return outcome.Failure->Message;
  return std::nullopt;
}

void MainForm::suiButton9Click() {
  const std::optional<RunPaths> paths = ModelRunPaths(0);
  if (!paths) return;

  RunInScope(
      [&]() -> std::optional<std::string> {
        Results = TResult{};
        for (ComboBox* box : {ComboBox3, ComboBox5, ComboBox6, ComboBox7, ComboBox8}) box->clear();
        ResultsReady = kTrue;
        if (auto failure =
                RunModelOnProject(RunMode::Main, Results, *paths, [this](const RunInput& input) {
                  for (const RunSource& source : input.Sources) {
                    ComboBox3->addItem(Q(SourceChooserItem(source.Name, source.SourceType)));
                    ComboBox5->addItem(Q(source.Name));
                    ComboBox7->addItem(Q(source.Name));
                  }
                }))
          return failure;
        // The choosers at their first items, without their change handlers.
        for (ComboBox* box : {ComboBox3, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
          box->SetItemIndex(box->count() > 0 ? 0 : -1);
        ShowResults();
        return std::nullopt;
      },
      [this] {
        ResultsReady = kFalse;
        ClearMainResults();
      });
}

}  // namespace fe::ui
