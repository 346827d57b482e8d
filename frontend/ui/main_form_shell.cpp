// Showing and sizing the main form, and the Help menu: the manual, the
// file-type association and the About box.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "about_box.h"
#include "main_form.h"
#include "main_form_builders.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace fe::ui {

void MainForm::BuildHelpMenu() {
  QMenu* help = menuBar()->addMenu("帮助");
  help->setObjectName("N2");
  N5 = build::MenuAction(help, "N5", "帮助");
  tvmd1 = build::MenuAction(help, "tvmd1", "关联'.tvmd'文件");
  tvmd2 = build::MenuAction(help, "tvmd2", "取消'.tvmd'文件关联");
  N6 = build::MenuAction(help, "N6", "关于");
}

void MainForm::ConnectShell() {
  connect(N5, &QAction::triggered, this, [this] { N5Click(); });
  connect(tvmd1, &QAction::triggered, this, [this] { tvmd1Click(); });
  connect(tvmd2, &QAction::triggered, this, [this] { tvmd2Click(); });
  connect(N6, &QAction::triggered, this, [this] { N6Click(); });
}

void MainForm::FormShow() {
  ProjectDir = ProjectFolder();
  NewProject();

  for (QGroupBox* box : {RzGroupBox3, RzGroupBox4, RzGroupBox5, RzGroupBox6}) box->move(384, 80);

  // This runs FormResize.
  resize(kFormSize);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(kFormSize.width(), kFormSize.height()) / 2);

  LayOutChart();
  StartChart();

  if (!args_.isEmpty() && !args_.first().isEmpty()) {
    const std::string name = S(args_.first());
    if (IsRegularFile(name)) LoadProject(name);
  }

  ShowHealthHeader();
}

// The result page control lies along the bottom of its page and spans it;
// each line below uses the sizes set by the lines before it.
void MainForm::FormResize() {
  RzPageControl1->resize(width() - kResultPagesMargin, height() - 130);
  ResizeResultPages();
  ResizeProtectionPages();
  ResizeChartPage();
  AlignResultPages();
  const int wider = RzPageControl1->width() - (kFormSize.width() - kResultPagesMargin);
  for (const auto& [control, x] : rightColumns_) control->move(x + wider, control->y());
}

void MainForm::NoteRightColumns() {
  for (QWidget* box :
      std::initializer_list<QWidget*>{RzGroupBox11, ScrollBox1, RzGroupBox15, RzGroupBox17})
    for (QObject* child : box->parentWidget()->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control && control != box && control->x() > box->geometry().right())
        rightColumns_.push_back({control, control->x()});
    }
}

// A border the user cannot drag, with the usual buttons: the window
// systems of this platform allow maximising only a window they may resize,
// so the form is resizable to them, and in its normal state any other size
// goes back to kFormSize. Maximised (or restored from it), the pages follow
// the form through FormResize.
//
// The window manager tells the new size of a maximised window a moment
// before it tells the state: the size is looked at only once the form's
// size has held still for a while, so that a maximised form is not sized
// back (a window manager keeps such a size as the one to restore).
void MainForm::KeepNormalSizeLater() {
  if (!shown_) return;
  if (!normalSizeTimer_) {
    normalSizeTimer_ = new QTimer(this);
    normalSizeTimer_->setSingleShot(true);
    normalSizeTimer_->setInterval(kNormalSizeDelayMs);
    connect(normalSizeTimer_, &QTimer::timeout, this, [this] {
      const Qt::WindowStates other =
          Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
      if (!(windowState() & other) && size() != kFormSize) resize(kFormSize);
    });
  }
  normalSizeTimer_->start();
}

// A missing manual is said, with where it was looked for: the desktop
// would show nothing at all.
void MainForm::N5Click() {
  const std::string manual = ManualPath();
  if (!IsRegularFile(manual)) {
    dialogs_.Message(
        "找不到用户手册：" + manual, Dialogs::kApplicationTitle, Buttons::Ok, Icon::Warning);
    return;
  }
  shell_.OpenDocument(manual);
}

std::unique_ptr<ClassRegistry> MainForm::MakeAssociation() const {
  if (services_.association) return services_.association();
  return std::make_unique<FreedesktopAssociation>(FreedesktopAssociation::ForCurrentUser());
}

// A failure in either step arrives as an exception and ends in an error box here, so it does not
// escape into the Qt event loop.
void MainForm::tvmd1Click() {
  try {
    auto registry = MakeAssociation();
    RegisterFileType(*registry, ExecutablePath());
  } catch (const std::exception& e) {
    dialogs_.Message(e.what(), Dialogs::kApplicationTitle, Buttons::Ok, Icon::Error);
  }
}

void MainForm::tvmd2Click() {
  try {
    auto registry = MakeAssociation();
    UnregisterFileType(*registry);
  } catch (const std::exception& e) {
    dialogs_.Message(e.what(), Dialogs::kApplicationTitle, Buttons::Ok, Icon::Error);
  }
}

void MainForm::N6Click() {
  MainPageControl1->setEnabled(true);
  aboutBox_->show();
  // Showing a box that is already open does not bring it forward; raising and activating it does.
  aboutBox_->raise();
  aboutBox_->activateWindow();
}

}  // namespace fe::ui
