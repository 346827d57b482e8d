#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/debug_log.h"
#include "platform/paths.h"

namespace fe::ui {

namespace {

// Qt's own texts (the standard buttons of the message boxes, the file
// dialogs) in the language of the form, once for the application. Without
// the translation file (qt6-translations-l10n) they stay in English.
void InstallQtTranslation() {
  static QPointer<QTranslator> installed;
  if (installed) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    installed = translator;
  } else {
    delete translator;
  }
}

}  // namespace

std::vector<std::string> CommandLineLogEntries(
    const std::string& exePath, const std::vector<std::string>& args) {
  if (args.empty() || args[0].empty()) return {"ParamStr(1)= null"};
  return {"ParamStr(0)=" + exePath, "ParamStr(1)=" + args[0],
      "ParamStr(2)=" + (args.size() > 1 ? args[1] : "")};
}

Program::Program(const QStringList& args, const FormServices& services) {
  WriteDebugLog("Initialize Over", true, services.clock);
  QApplication::setApplicationName("Tolvan3Model");
  InstallQtTranslation();
  // Chinese text from WenQuanYi Micro Hei; Latin letters and signs first from
  // DejaVu Sans, because the Chinese face draws "℃" as an empty glyph.
  QFont font;
  font.setFamilies({"DejaVu Sans", "WenQuanYi Micro Hei"});
  font.setPointSize(9);
  QApplication::setFont(font);
  form_ = std::make_unique<MainForm>(services, args);  // creates the hidden About box too
  std::vector<std::string> list;
  for (const QString& a : args) list.push_back(S(a));
  for (const auto& entry : CommandLineLogEntries(ExecutablePath(), list))
    WriteDebugLog(entry, false, services.clock);
}

}  // namespace fe::ui
