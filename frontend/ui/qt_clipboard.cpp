/*
 * Both setters replace the clipboard's whole content and need a live QGuiApplication; strings go
 * through Q, while format bytes are copied unchanged.
 */
#include "qt_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "widgets/qt_text.h"

namespace fe::ui {

void QtClipboard::SetText(const std::string& utf8) {
  QGuiApplication::clipboard()->setText(Q(utf8));
}

void QtClipboard::SetFormats(const std::vector<Format>& formats) {
  auto* data = new QMimeData;
  // A MIME type listed twice keeps the later bytes.
  for (const Format& f : formats)
    data->setData(
        Q(f.MimeType), QByteArray(f.Bytes.data(), static_cast<qsizetype>(f.Bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard takes the data over
}

}  // namespace fe::ui
