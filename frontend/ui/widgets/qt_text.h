#pragma once
// The front end's core keeps text as UTF-8 std::string; Qt shows QString.
#include <QString>
#include <string>

namespace fe::ui {

inline QString Q(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string S(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace fe::ui
