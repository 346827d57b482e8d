// The real file dialogs: where they open and what they give back when the
// user accepts the name they propose.
#include "qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace fe::ui {
namespace {

// Accepts the file dialog as soon as it is shown.
void AcceptTheDialogWhenShown() {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      static_cast<QDialog*>(dialog)->accept();  // as the user presses Save
    }
  });
  timer->start(10);
}

TEST(QtDialogs, ASaveDialogWithoutAFolderProposesTheNameInTheCurrentFolder) {
  QTemporaryDir current, other;
  ASSERT_TRUE(current.isValid() && other.isValid());
  const QString before = QDir::currentPath();
  QDir::setCurrent(current.path());
  QtDialogs dialogs;

  AcceptTheDialogWhenShown();
  const auto chosen = dialogs.SaveFile({"另存为", "Excel文件 (*.xls)", "", "源1_点源计算结果.xls"});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, QDir(current.path()).filePath("源1_点源计算结果.xls").toStdString());

  // With a folder the name is proposed in that folder.
  AcceptTheDialogWhenShown();
  const auto inFolder = dialogs.SaveFile({"另存为", "", other.path().toStdString(), "a.tvmd"});
  ASSERT_TRUE(inFolder);
  EXPECT_EQ(*inFolder, QDir(other.path()).filePath("a.tvmd").toStdString());
  QDir::setCurrent(before);
}

// The picture save dialog answers the filter item the user chose, from 1,
// with the name as typed: the extension is the program's to add.
TEST(QtDialogs, ASaveDialogAnswersTheFilterItemChosen) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QtDialogs dialogs;
  const std::string filter = "Bitmaps (*.bmp);;Metafiles (*.wmf);;Enhanced Metafiles (*.emf)";
  const char* items[] = {"Bitmaps (*.bmp)", "Metafiles (*.wmf)", "Enhanced Metafiles (*.emf)"};
  for (int item = 0; item < 3; ++item) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name = QString(items[item])] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        timer->stop();
        timer->deleteLater();
        dialog->selectNameFilter(name);
        static_cast<QDialog*>(dialog)->accept();
      }
    });
    timer->start(10);
    const auto chosen =
        dialogs.SaveFileWithFilter({"另存为", filter, folder.path().toStdString(), "项目_源_SO2"});
    ASSERT_TRUE(chosen) << item;
    EXPECT_EQ(chosen->FilterIndex, item + 1);
    EXPECT_EQ(chosen->FileName, QDir(folder.path()).filePath("项目_源_SO2").toStdString());
  }
}

}  // namespace
}  // namespace fe::ui
