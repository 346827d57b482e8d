// What a first-time user meets on a real X display (run under xvfb-run):
// the message boxes and file dialogs in Chinese, Yes/No questions that only
// their buttons answer, in-cell boxes whose arrow opens the list at the first
// click, captions shown whole, and a chart surface that paints itself.
// Mouse and keys go through the window system as the X server's do.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "display_fixture.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "qt_dialogs.h"
#include "startup.h"
#include "testing/recording_clipboard.h"

namespace fe::testing {
namespace {

// A program of its own in a temporary folder, with the real dialogs.
class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X display";
    ASSERT_TRUE(folder_.Made());
  }
  void TearDown() override { program_.reset(); }
  ui::MainForm& Start() {
    program_.reset();
    program_ = std::make_unique<ui::Program>(
        QStringList{}, ui::FormServices{dialogs_, shell_, clipboard_, clock_, nullptr, nullptr});
    ui::MainForm& form = program_->Form1();
    dialogs_.SetOwner(&form);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 10000)) << "the window did not become active";
    return form;
  }
  const std::string& Dir() const { return folder_.Dir(); }

 private:
  ProgramFolder folder_{"firstuser"};
  ui::QtDialogs dialogs_;
  NoShell shell_;
  RecordingClipboard clipboard_;
  SystemClock clock_;
  std::unique_ptr<ui::Program> program_;
};

// Acts on the modal windows the program opens, one step for each in turn: a
// step runs once its window is the active modal one and is on the screen.
// What is still waiting after the time limit is closed, so the test ends.
class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;
  explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
    clock_.start();
  }
  bool Done() const { return steps_.empty(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (steps_.empty() || clock_.elapsed() > 20000) {
      if (!steps_.empty()) ADD_FAILURE() << "a modal window was not handled in time";
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
      return;
    }
    if (busy_ || !modal->isVisible() || !modal->windowHandle() ||
        !modal->windowHandle()->isExposed())
      return;
    busy_ = true;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
    busy_ = false;
  }
  std::deque<Step> steps_;
  QTimer timer_;
  QElapsedTimer clock_;
  bool busy_ = false;
};

// The texts of a box's buttons, in alphabetical order, joined by " | ".
std::string ButtonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text();
  texts.sort();
  return texts.join(" | ").toStdString();
}

// A Yes/No question: Escape and closing leave it open; the picture and the
// texts of its buttons are kept; then `answer` is clicked with the mouse.
void AnswerAYesNoQuestion(QWidget* modal, const QString& shot, QMessageBox::StandardButton answer,
    std::string* buttonTexts) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  ASSERT_NE(box, nullptr) << shot.toStdString();
  ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
  ASSERT_NE(box->button(QMessageBox::No), nullptr);
  *buttonTexts = ButtonTexts(box);
  Shoot(*box, shot);
  EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no close button";
  QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
  QTest::qWait(100);
  EXPECT_TRUE(box->isVisible()) << shot.toStdString() << ": Escape answered the question";
  EXPECT_FALSE(box->close()) << shot.toStdString() << ": closing answered the question";
  EXPECT_TRUE(box->isVisible());
  QTest::mouseClick(box->button(answer), Qt::LeftButton);
}

// A file dialog of Qt's own: its picture, the texts of its labels and
// buttons, then Escape cancels it.
void CancelAFileDialog(QWidget* modal, const QString& shot, QStringList* texts) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  ASSERT_NE(dialog, nullptr) << shot.toStdString() << ": " << modal->metaObject()->className();
  Shoot(*dialog, shot);
  for (QLabel* l : dialog->findChildren<QLabel*>())
    if (l->isVisible() && !l->text().isEmpty()) *texts << l->text();
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->isVisible()) *texts << b->text();
  QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
}

using FirstUser = RealProgram;

TEST_F(FirstUser, QuestionsAndFileDialogsSpeakChineseAndEscapeAnswersNoYesNoQuestion) {
  ui::MainForm& form = Start();
  form.RzEdit1->SetText("我的项目");
  form.ProjectModified = -1;

  // 新建 over a changed project: Escape leaves the question; 是 asks where to
  // save; cancelling that keeps the project.
  std::string newButtons;
  QStringList saveTexts;
  {
    ModalScript script({
        [&](QWidget* m) { AnswerAYesNoQuestion(m, "question-new", QMessageBox::Yes, &newButtons); },
        [&](QWidget* m) { CancelAFileDialog(m, "file-dialog-save", &saveTexts); },
    });
    form.N8Click();
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(form.RzEdit1->Text(), "我的项目") << "the unsaved project was dropped";
  EXPECT_EQ(form.ProjectModified, -1);
  EXPECT_EQ(newButtons, "否(&N) | 是(&Y)");

  // 打开 over the changed project: 否 goes on to the open dialog, which is cancelled.
  std::string openButtons;
  QStringList openTexts;
  {
    ModalScript script({
        [&](QWidget* m) {
          AnswerAYesNoQuestion(m, "question-open", QMessageBox::No, &openButtons);
        },
        [&](QWidget* m) { CancelAFileDialog(m, "file-dialog-open", &openTexts); },
    });
    form.N7Click();
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(openButtons, "否(&N) | 是(&Y)");
  EXPECT_EQ(form.RzEdit1->Text(), "我的项目");
  for (const QStringList& texts : {saveTexts, openTexts}) {
    EXPECT_TRUE(texts.contains("取消")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("查找范围：")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("文件名称(&N)：")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("文件类型：")) << texts.join(" | ").toStdString();
  }
  EXPECT_TRUE(saveTexts.contains("保存(&S)")) << saveTexts.join(" | ").toStdString();
  EXPECT_TRUE(openTexts.contains("打开(&O)")) << openTexts.join(" | ").toStdString();

  // Closing the form asks with a Cancel button: Escape is that Cancel, and
  // the form stays.
  std::string closeButtons;
  {
    ModalScript script({[&](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      ASSERT_NE(box, nullptr);
      closeButtons = ButtonTexts(box);
      Shoot(*box, "question-close");
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    }});
    form.close();
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(closeButtons, "取消 | 否(&N) | 是(&Y)");
  EXPECT_TRUE(form.isVisible()) << "Escape on the close question closed the form";
  EXPECT_EQ(form.RzEdit1->Text(), "我的项目");
}

// The point of a box's drop-down arrow, in the box's own coordinates.
QPoint ArrowOf(QComboBox* box) {
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  opt.subControls = QStyle::SC_All;
  return box->style()
      ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box)
      .center();
}

// Clicks a cell of the grid, then the arrow of the box that appears over
// it; true when the box's list is open afterwards (and then closes it).
bool FirstClickOnTheArrowOpensTheList(ui::StringGrid* grid, ui::ComboBox* box, int col, int row) {
  const QRect cell = grid->visualItemRect(grid->item(row, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  if (!QTest::qWaitFor([&] { return box->isVisible(); }, 1000)) {
    ADD_FAILURE() << "the box did not appear over its cell";
    return false;
  }
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, ArrowOf(box));
  // A list that closes again does so while the click is handled; one that
  // opened stays open.
  bool open = QTest::qWaitFor([&] { return box->view()->isVisible(); }, 1000);
  QTest::qWait(30);
  open = open && box->isVisible() && box->view()->isVisible();
  if (box->view()->isVisible()) {
    QTest::keyClick(box->view()->window()->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, 1000))
        << "Escape left the list open";
  }
  return open;
}

// The list of a box opened for the first time in a program failed most:
// every try starts the program afresh, and a second cell is tried after it.
TEST_F(FirstUser, TheInCellBoxesOpenTheirListAtTheFirstClickOfTheArrow) {
  int typeFirst = 0, typeAgain = 0, nameFirst = 0, nameAgain = 0;
  const int tries = 20;
  for (int i = 0; i < tries; ++i) {
    ui::MainForm& form = Start();
    form.suiButton1Click();
    if (FirstClickOnTheArrowOpensTheList(form.StringGrid1, form.ComboBox1, 2, 1 + i % 2))
      ++typeFirst;
    if (FirstClickOnTheArrowOpensTheList(form.StringGrid1, form.ComboBox1, 2, 2 - i % 2))
      ++typeAgain;
    form.MainPageControl1->SetActivePageIndex(1);
    form.suiButton3Click();
    QTest::qWait(30);
    if (FirstClickOnTheArrowOpensTheList(form.StringGrid2, form.ComboBox2, 1 + i % 2, 1))
      ++nameFirst;
    if (FirstClickOnTheArrowOpensTheList(form.StringGrid2, form.ComboBox2, 2 - i % 2, 1))
      ++nameAgain;
    if (i == 0) Shoot(form, "in-cell-name-box");
  }
  EXPECT_EQ(typeFirst, tries) << "type box, first opening";
  EXPECT_EQ(typeAgain, tries) << "type box, second cell";
  EXPECT_EQ(nameFirst, tries) << "name box, first opening";
  EXPECT_EQ(nameAgain, tries) << "name box, second cell";
}

// Every caption of the form at its size, with the real font (labels, radio
// and check items, group titles, buttons): the text is narrower than the
// room its control gives it.
TEST_F(FirstUser, EveryCaptionShowsWhole) {
  ui::MainForm& form = Start();
  // Each page shown once, so that every box has laid out its items.
  for (int page = 0; page < form.MainPageControl1->count(); ++page)
    form.MainPageControl1->SetActivePageIndex(page);
  for (int sub = 0; sub < form.RzPageControl1->count(); ++sub)
    form.RzPageControl1->SetActivePageIndex(sub);
  for (QGroupBox* b : {form.RzGroupBox3, form.RzGroupBox4, form.RzGroupBox5, form.RzGroupBox6})
    b->show();
  QTest::qWait(50);
  int checked = 0;
  auto fits = [&](QWidget* w, const QString& text, int room) {
    ++checked;
    const int need = w->fontMetrics().horizontalAdvance(text);
    EXPECT_LE(need, room) << w->metaObject()->className() << " " << w->objectName().toStdString()
                          << " \"" << text.toStdString() << "\" needs " << need << " px, has "
                          << room;
  };
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (w->window() != &form) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text().isEmpty()) continue;
      if (l->wordWrap()) {
        EXPECT_LE(l->heightForWidth(l->contentsRect().width()), l->contentsRect().height())
            << l->text().toStdString();
        continue;
      }
      fits(l, l->text(), l->contentsRect().width() - 2 * l->margin() - 2 * l->indent());
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(r);
      opt.text = r->text();
      fits(r, r->text(),
          r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r).width());
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(c);
      opt.text = c->text();
      fits(c, c->text(), c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width());
    } else if (auto* p = qobject_cast<QPushButton*>(w)) {
      if (p->text().isEmpty()) continue;
      QStyleOptionButton opt;
      opt.initFrom(p);
      opt.text = p->text();
      fits(
          p, p->text(), p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p).width());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (g->title().isEmpty()) continue;
      QStyleOptionGroupBox opt;
      opt.initFrom(g);
      opt.text = g->title();
      opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect label =
          g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
      fits(g, g->title(), g->width() - label.left());
    }
  }
  EXPECT_GT(checked, 60) << "the captions of the form were not found";
}

// The chart page before any run: its surface paints its background in the
// system highlight colour and the default axes instead of leaving what the screen showed there
// before; what is on the screen is the surface's own rendering.
TEST_F(FirstUser, TheChartSurfacePaintsItsBackground) {
  ui::MainForm& form = Start();
  form.MainPageControl1->SetActivePageIndex(3);
  form.RzPageControl1->SetActivePageIndex(
      3);  // the report page, its text box where the chart will be
  form.RzMemo2->SetLines(QStringList(40, QString(80, QChar('#'))));
  QTest::qWait(150);
  form.RzPageControl1->SetActivePageIndex(2);
  const ShownSurface surface = ShownPartOfSurface(form);
  const QRect& onForm = surface.OnForm;
  ASSERT_FALSE(onForm.isEmpty());
  const chart::RasterImage expected = form.pb->Render();
  QImage shot;
  const QRgb highlight = QApplication::palette().color(QPalette::Highlight).rgb();
  ASSERT_NE(highlight, qRgb(255, 255, 255));
  int differing = 0, seen = 0, background = 0;
  // What differs within two seconds always will.
  const bool same = QTest::qWaitFor(
      [&] {
        shot = form.screen()->grabWindow(form.winId()).toImage();
        const qreal dpr = shot.devicePixelRatio();
        differing = seen = background = 0;
        for (int y = onForm.top(); y <= onForm.bottom(); y += 3)
          for (int x = onForm.left(); x <= onForm.right(); x += 3) {
            ++seen;
            const QPoint inPb = surface.OnSurface(x, y);
            const QRgb want = expected.At(inPb.x(), inPb.y());
            if (want == highlight) ++background;
            if (shot.pixel(int(x * dpr), int(y * dpr)) != want) ++differing;
          }
        return differing == 0;
      },
      2000);
  shot.save(ShotDir() + "/chart-page-at-start.png");
  EXPECT_TRUE(same);
  EXPECT_EQ(differing, 0) << "of " << seen << " points of the chart surface";
  EXPECT_GT(background, seen * 9 / 10) << "the surface is mostly its highlight-coloured background";
}

}  // namespace
}  // namespace fe::testing
