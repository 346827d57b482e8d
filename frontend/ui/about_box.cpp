/*
 * Builds a fixed-size dialog once and reuses it, because the OK button only hides it. Each change
 * from hidden to visible passes through setVisible, which positions the box before the base class
 * shows it; the resulting show event then fills in the version label.
 */
#include "about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "project/project.h"

namespace fe::ui {

namespace {
// The program's picture: drawn here, so that the box needs no image file.
QPixmap ProgramPicture() {
  QPixmap pm(179, 180);
  pm.fill(QColor(230, 240, 250));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 120, 120));
  p.drawRect(40, 70, 22, 100);   // a stack
  // Each puff moves right and up and grows paler and larger. The last is centred at (144, 38) with
  // radii 32 and 25, so it ends at x = 176, inside the 179-pixel width.
  for (int i = 0; i < 4; ++i) {  // its plume
    p.setBrush(QColor(150 + 20 * i, 170 + 15 * i, 200 + 10 * i, 200));
    p.drawEllipse(QPointF(60 + 28 * i, 62 - 8 * i), 14 + 6 * i, 10 + 5 * i);
  }
  // Text is drawn with the pen, which was switched off for the filled shapes.
  p.setPen(QColor(30, 60, 120));
  QFont f = p.font();
  f.setBold(true);
  f.setPointSize(20);
  p.setFont(f);
  p.drawText(QRect(70, 120, 105, 50), Qt::AlignCenter, "T3");
  return pm;
}
}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("About");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(false);
  setFixedSize(361, 200);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(8, 8, 345, 150);
  ProgramIcon = new QLabel(panel);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(8, 8, 121, 121);
  // Shrinks the 179 by 180 picture to the 121-pixel square label.
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(ProgramPicture());
  ProductName = new QLabel("Tolvan3Model", panel);
  ProductName->setObjectName("ProductName");
  ProductName->setGeometry(140, 12, 195, 22);
  Version = new QLabel(panel);
  Version->setObjectName("Version");
  Version->setGeometry(140, 40, 195, 22);
  Copyright = new QLabel("大气环境影响评价筛选计算", panel);
  Copyright->setObjectName("Copyright");
  Copyright->setGeometry(140, 72, 195, 22);
  Comments = new QLineEdit("Tolvan3 项目组", panel);
  Comments->setObjectName("Comments");
  Comments->setGeometry(140, 100, 195, 22);
  Comments->setReadOnly(true);
  Comments->setFrame(false);
  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(143, 166, 75, 26);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &AboutBox::OKButtonClick);
}

void AboutBox::setVisible(bool visible) {
  // A repeated call while the box is open must not move it from where the user dragged it.
  if (visible && !isVisible()) {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      // The frame the window system adds is known once the box has been
      // shown; before that it is taken to be the main form's.
      QSize outer = frameGeometry().size();
      // Equal rectangles mean no frame is known yet. With a form frame adding 2 by 30, the 361 by
      // 200 box counts as 363 by 230.
      if (frameGeometry() == geometry() && parentWidget()) {
        const QWidget* form = parentWidget()->window();
        outer += form->frameGeometry().size() - form->geometry().size();
      }
      const QRect desktop = screen->availableGeometry();
      const QSize room = desktop.size() - outer;
      // On a 1920 by 1080 area at the origin that leaves 1557 by 850, so the box goes to (778,
      // 425). Adding the area's corner keeps this right on screens that do not start at the
      // origin.
      move(desktop.topLeft() + QPoint(room.width() / 2, room.height() / 2));
    }
  }
  QDialog::setVisible(visible);
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void AboutBox::FormShow() { Version->setText(kVersion); }

void AboutBox::OKButtonClick() { hide(); }

}  // namespace fe::ui
