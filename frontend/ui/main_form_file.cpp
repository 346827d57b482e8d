// The project file on the form: saving the project as the form's mapping
// reads it into a .tvmd file, reading one back through the same mapping, and
// the commands of the menu "文件" with their questions.
#include <QCloseEvent>
#include <stdexcept>

#include <QMenuBar>

#include "main_form.h"
#include "main_form_builders.h"
#include "platform/file_name.h"
#include "platform/files.h"
#include "platform/save_file.h"
#include "project/project_file.h"
#include "text/latin.h"

namespace fe::ui {

namespace {

constexpr const char* kProjectFilter = "Tolvan3工程文件 (*.tvmd);;所有文件 (*.*)";

// The largest file opened as a project: far above what the limits of a
// project allow (50 sources, 20 pollutants and 450 distance rows of ordinary
// values take about 70 KB), and read and parsed in about 0.2 s.
constexpr std::size_t kProjectFileBound = 16 * 1024 * 1024;

}  // namespace

void MainForm::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu("文件");
  file->setObjectName("N1");
  N8 = build::MenuAction(file, "N8", "新建");
  N7 = build::MenuAction(file, "N7", "打开");
  file->addSeparator();
  N3 = build::MenuAction(file, "N3", "保存");
  N9 = build::MenuAction(file, "N9", "另存为");
  file->addSeparator();
  N4 = build::MenuAction(file, "N4", "退出");
}

void MainForm::ConnectFile() {
  connect(N8, &QAction::triggered, this, [this] { N8Click(); });
  connect(N7, &QAction::triggered, this, [this] { N7Click(); });
  connect(N3, &QAction::triggered, this, [this] { N3Click(); });
  connect(N9, &QAction::triggered, this, [this] { N9Click(); });
  connect(N4, &QAction::triggered, this, [this] { N4Click(); });
}

// A chosen path gives the project folder and the name within it; the name is
// kept whole, so that a later 保存 writes the file that was chosen. A
// relative path (from the command line) is taken from the current folder of
// this moment: a model run changes the current folder, and the project must
// still be saved where it was opened.
void MainForm::TakeOverPath(const std::string& chosen) {
  const std::string path = AbsolutePath(chosen);
  const size_t slash = path.rfind('/');
  ProjectDir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  ProjectFile = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The save sequence of every chosen file, the overwrite question asked on
// the dialog path only. The new file is written beside the old one and then
// takes its place: a failure on the way leaves the old project file as it
// was, and the error box says why on its second line.
SaveOutcome MainForm::SaveProjectFile(const std::string& fileName, bool askOverwrite) {
  const SaveWording wording{fileName + " 正在被使用，请检查",
      [](const std::string& reason) { return "创建工程文件出错\n" + reason; }, "错误"};
  return SaveToFile(dialogs_, fileName, askOverwrite, wording,
      [this] { return SerializeProject(ReadProject()); });
}

bool MainForm::SaveProject(const std::string& fileName) {
  return SaveProjectFile(fileName, false) == SaveOutcome::Saved;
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
  const SaveOutcome outcome = SaveProjectFile(path, true);
  if (outcome == SaveOutcome::Declined) return false;
  ProjectUntitled = kFalse;
  return outcome == SaveOutcome::Saved;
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
  if (!FileExists(fileName)) {
    TakeOverPath(fileName);
    dialogs_.ShowMessage(fileName + " 不存在!");
    return;
  }
  // Only a regular file is read, and only up to the bound: a pipe would wait
  // for a writer for good and a device might never end. Such a name changes
  // nothing.
  const FileRead file = ReadWholeFile(fileName, kProjectFileBound);
  if (file.Status == ReadStatus::NotRegularFile) {
    dialogs_.ShowMessage(fileName + " 不是普通文件，无法打开!");
    return;
  }
  if (file.Status == ReadStatus::TooLarge) {
    dialogs_.ShowMessage(fileName + " 大于 16 MB，不是工程文件，无法打开!");
    return;
  }
  TakeOverPath(fileName);
  HideCellBoxes();
  try {
    // A file that cannot be opened (a folder, no right to read it) loads as
    // one without keys: every default. One whose reading fails part way is
    // a failure while reading: nothing of it reaches the form.
    if (file.Status == ReadStatus::Failed) throw std::runtime_error(file.Reason);
    const std::string& bytes = file.Bytes;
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
