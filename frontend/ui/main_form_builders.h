#pragma once
// Builders of the main form's controls (buttons, boxes, labelled edits and
// combo boxes, menu items), the cell painters and the key filters the concern
// files of the form share.
// Only the main form's own files include this header.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <string>

#include "widgets/controls.h"
#include "widgets/string_grid.h"

namespace fe::ui::build {

inline QPushButton* Button(const QString& name, const QString& caption, QWidget* parent, int x,
    int y, int w = 150, int h = 28) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  return b;
}

inline QGroupBox* Box(
    const QString& name, const QString& caption, QWidget* parent, int x, int y, int w, int h) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  g->setGeometry(x, y, w, h);
  return g;
}

inline QLabel* Label(const QString& caption, QWidget* parent, int x, int y, int w) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(x, y, w, 22);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// A labelled edit in one row of a parameter box.
inline Edit* LabelledEdit(const QString& name, const QString& caption, QWidget* parent, int y,
    int labelWidth = 190, int editWidth = 120) {
  auto* l = Label(caption, parent, 8, y, labelWidth);
  auto* e = new Edit(name, parent);
  e->setGeometry(12 + labelWidth, y, editWidth, 22);
  l->setBuddy(e);
  return e;
}

inline ComboBox* LabelledCombo(const QString& name, const QString& caption,
    const QStringList& items, QWidget* parent, int y, int labelWidth = 150, int width = 190) {
  auto* l = Label(caption, parent, 8, y, labelWidth);
  auto* c = new ComboBox(name, items, false, parent);
  c->setGeometry(12 + labelWidth, y, width, 22);
  l->setBuddy(c);
  return c;
}

// Where the grid painters draw a cell's text again: 2 pixels right of and
// below the cell's top-left corner, on one line.
inline void RedrawCellText(QPainter& painter, const QRect& rect, const QString& text) {
  painter.drawText(QRect(rect.topLeft() + QPoint(2, 2), rect.bottomRight()),
      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// The background the grid drew the cell on, so that a text drawn again
// replaces the grid's own instead of lying over it.
inline void FillCellBackground(
    QPainter& painter, const StringGrid* grid, const QRect& rect, bool selected) {
  painter.fillRect(rect, selected ? grid->palette().highlight() : grid->palette().base());
}

// Texts of the core as the lines of a memo or the items of a choice.
template <typename Texts>
QStringList QLines(const Texts& texts) {
  QStringList out;
  for (const std::string& text : texts) out << Q(text);
  return out;
}

inline QAction* MenuAction(QMenu* menu, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  return a;
}

// The characters a number edit takes as they are typed: the digits, one
// point, and Backspace, Enter, Ctrl+C and Ctrl+V; every other character is
// dropped. Keys that type no character (Delete, the arrows) are not seen here,
// and pasted text is not filtered.
inline void NumericKeyFilter(const Edit* edit, QChar& key) {
  const char16_t c = key.unicode();
  if (c >= u'0' && c <= u'9') return;
  if (c == u'.' && !edit->text().contains(u'.')) return;
  if (c == 8 || c == 13 || c == 3 || c == 22 || c == 127) return;  // 127: Delete, no character
  key = QChar();
}

// The same, and a minus sign while the caret (the start of the selection)
// is at the very beginning of the text.
inline void SignedNumericKeyFilter(const Edit* edit, QChar& key) {
  if (key == u'-') {
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (start != 0) key = QChar();
    return;
  }
  NumericKeyFilter(edit, key);
}

}  // namespace fe::ui::build
