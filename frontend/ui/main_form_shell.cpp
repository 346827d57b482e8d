// Showing and sizing the main form, and the Help menu: the manual, the
// file-type association and the About box.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <filesystem>

#include "about_box.h"
#include "main_form.h"
#include "platform/paths.h"

namespace fe::ui {

// NewProject runs before the command line is looked at, so a start without a usable file name
// leaves the form on the new project.
void MainForm::FormShow() {
  ProjectDir = ExecutableDir() + "save/";
  NewProject();

  for (QGroupBox* box : {RzGroupBox3, RzGroupBox4, RzGroupBox5, RzGroupBox6}) box->move(384, 80);

  // A fixed size the user cannot drag; this runs FormResize.
  setFixedSize(800, 540);
  // 400 and 270 are half of the fixed 800 by 540, which centres the form in the area the desktop
  // leaves free. Without a primary screen the position is left alone.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(400, 270));

  // The chart surface and its scroll range.
  ScrollBox1->resize(RzPageControl1->width() - 150, RzPageControl1->height() - 30);
  // The surface is 15 pixels smaller than the scroll box and the content below is 10 larger than
  // the surface, so the content ends 5 pixels short of the box both ways.
  pb->resize(ScrollBox1->width() - 15, ScrollBox1->height() - 15);
  ScrollBox1->widget()->resize(pb->width() + 10, pb->height() + 10);
  pb->setAttribute(Qt::WA_OpaquePaintEvent);  // painted in one pass, without flicker
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);

  if (!args_.isEmpty() && !args_.first().isEmpty()) {
    // With an error code the check answers false for a path it cannot examine instead of throwing
    // out of FormShow.
    std::error_code ec;
    const std::string name = S(args_.first());
    if (std::filesystem::is_regular_file(std::filesystem::path(name), ec)) LoadProject(name);
  }

  const char* healthHeader[] = {"序号", "污染源", "污染源类型", "污染物", "参数A", "参数B", "参数C", "参数D",
                                "卫生防护距离计算值(m)", "卫生防护距离(m)"};
  for (int c = 0; c < 10; ++c) StringGrid8->SetCell(c, 0, healthHeader[c]);
  StringGrid8->SetCell(0, 1, "1");
}

// Sizes run from the page control inwards: a form height of 540 gives the page control 410,
// RzGroupBox11 360 and StringGrid5 330. Moving an inner control above its group would size it from
// the old values.
void MainForm::FormResize() {
  // Each line uses the sizes set by the lines before it.
  RzPageControl1->resize(RzPageControl1->width(), height() - 130);
  RzGroupBox11->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  StringGrid5->resize(RzGroupBox11->width() - 27, RzGroupBox11->height() - 30);
  RzGroupBox17->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  StringGrid7->resize(RzGroupBox17->width() - 27, RzGroupBox17->height() - 30);
  RzGroupBox14->resize(RzPageControl1->width() - 30, RzPageControl1->height() - 50);
  StringGrid6->resize(RzGroupBox14->width() - 27, RzGroupBox14->height() - 30);
  ScrollBox1->resize(RzPageControl1->width() - 150, RzPageControl1->height() - 30);
  RzGroupBox15->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  // RzGroupBox11 and RzGroupBox15 follow the same formula, so measuring from either gives the same
  // size.
  RzMemo2->resize(RzGroupBox11->width() - 15, RzGroupBox11->height() - 30);
  RzGroupBox20->resize(RzGroupBox20->width(), RzPageControl1->height() - 169);
  StringGrid8->resize(StringGrid8->width(), RzGroupBox20->height() - 31);
  AlignResultPages();
}

void MainForm::N5Click() {
  shell_.OpenDocument(ExecutableDir() + "Tolvan3Model  用户手册.chm");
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
