// The project file on the form: saving the project as the form's mapping
// reads it into a .tvmd file, reading one back through the same mapping, and
// the commands of the menu "文件" with their questions.
#include <QCloseEvent>
#include <filesystem>

#include <QMenuBar>

#include "main_form.h"
#include "main_form_parts.h"
#include "platform/file_in_use.h"
#include "platform/file_name.h"
#include "project/project_file.h"
#include "text/latin.h"

namespace fe::ui {

namespace {

constexpr const char* kProjectFilter = "Tolvan3工程文件 (*.tvmd);;所有文件 (*.*)";

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::u8path(path), ec);
}

}  // namespace

void MainForm::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu("文件");
  file->setObjectName("N1");
  N8 = parts::MenuAction(file, "N8", "新建");
  N7 = parts::MenuAction(file, "N7", "打开");
  file->addSeparator();
  N3 = parts::MenuAction(file, "N3", "保存");
  N9 = parts::MenuAction(file, "N9", "另存为");
  file->addSeparator();
  N4 = parts::MenuAction(file, "N4", "退出");
}

void MainForm::ConnectFile() {
  connect(N8, &QAction::triggered, this, [this] { N8Click(); });
  connect(N7, &QAction::triggered, this, [this] { N7Click(); });
  connect(N3, &QAction::triggered, this, [this] { N3Click(); });
  connect(N9, &QAction::triggered, this, [this] { N9Click(); });
  connect(N4, &QAction::triggered, this, [this] { N4Click(); });
}

// A chosen path gives the project folder and the name within it; the name is
// kept whole, so that a later 保存 writes the file that was chosen.
void MainForm::TakeOverPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  ProjectDir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  ProjectFile = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool MainForm::SaveProject(const std::string& fileName) {
  if (FileExists(fileName) && IsFileInUse(fileName)) {
    dialogs_.ShowMessage(fileName + " 正在被使用，请检查");
    return false;
  }
  // The new file is written beside the old one and then takes its place:
  // a failure on the way leaves the old project file as it was.
  if (!ReplaceFile(fileName, SerializeProject(ReadProject()))) {
    dialogs_.Message("创建工程文件出错", "错误", Buttons::Ok, Icon::Error);
    return false;
  }
  return true;
}

bool MainForm::SaveUnderChosenName() {
  FileDialogRequest request{
      "另存为", kProjectFilter, ProjectDir, FileNamePart(RzEdit1->Text()) + ".tvmd"};
  std::optional<std::string> chosen = dialogs_.SaveFile(request);
  if (!chosen) return false;
  std::string path = *chosen;
  TakeOverPath(path);
  if (path.size() < 5 || LowerLatin(path.substr(path.size() - 5)) != ".tvmd") {
    path += ".tvmd";
    ProjectFile += ".tvmd";
  }
  if (FileExists(path) && dialogs_.Message(" 文件已经存在，是否覆盖？", "提示", Buttons::YesNo,
                              Icon::Warning) != Answer::Yes)
    return false;
  const bool saved = SaveProject(path);
  ProjectUntitled = kFalse;
  return saved;
}

bool MainForm::SaveCommand() {
  if (ProjectUntitled) return SaveUnderChosenName();
  return SaveProject(ProjectDir + ProjectFile);
}

void MainForm::N3Click() { SaveCommand(); }

void MainForm::N9Click() { SaveUnderChosenName(); }

bool MainForm::AskToSave(Buttons buttons, Answer& answer) {
  answer = dialogs_.Message(
      "是否保存 " + RzEdit1->Text() + " 工程文件？", "提示", buttons, Icon::Warning);
  return answer == Answer::Yes;
}

void MainForm::N7Click() {
  Answer answer;
  // As for 新建: a save that was asked for and did not happen keeps the
  // unsaved project, and nothing is opened over it.
  if (ProjectModified && AskToSave(Buttons::YesNo, answer) && !SaveCommand()) return;
  FileDialogRequest request{"打开", kProjectFilter, ProjectDir, ""};
  std::optional<std::string> chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  if (FileExists(*chosen)) LoadProject(*chosen);
  else dialogs_.ShowMessage(*chosen + " 不存在!");
}

void MainForm::N8Click() {
  Answer answer;
  // A save that was asked for and did not happen (dialog cancelled,
  // overwrite declined, file in use or not writable) keeps the project.
  if (AskToSave(Buttons::YesNo, answer) && !SaveCommand()) return;
  NewProject();
}

void MainForm::N4Click() { close(); }

void MainForm::FormCloseQuery(bool& canClose) {
  switch (dialogs_.Message("是否退出并保存", "退出", Buttons::YesNoCancel, Icon::None)) {
    case Answer::Yes:
      // Closing only once the project is saved: otherwise it would be lost.
      canClose = SaveCommand();
      break;
    case Answer::No: canClose = true; break;
    default: canClose = false; break;
  }
}

void MainForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose) event->accept();
  else event->ignore();
}

void MainForm::LoadProject(const std::string& fileName) {
  // The path is taken as given: on a file system that tells the case of
  // letters apart, a lower-cased path names another file or none.
  TakeOverPath(fileName);
  if (!FileExists(fileName)) {
    dialogs_.ShowMessage(fileName + " 不存在!");
    return;
  }
  HideCellBoxes();
  try {
    // A file that cannot be read loads as one without keys: every default.
    const std::string bytes = ReadFileBytes(fileName).value_or("");
    std::vector<std::string> standards;
    for (const PollutantColumn& p : ReadProject().Pollutants) standards.push_back(p.Standard);
    WriteProject(ParseProject(bytes, standards));
  } catch (const std::exception&) {
    dialogs_.Message("读取工程文件出错", "错误", Buttons::Ok, Icon::Error);
  }
  ProjectUntitled = kFalse;
  // The selected source may lie beyond the loaded ones.
  if (StringGrid1->Row() < 1 || StringGrid1->Row() > SourceCount) StringGrid1->SetCurrentCell(1, 1);
  ShowSourceParams();
  ProjectModified = kFalse;
}

}  // namespace fe::ui
