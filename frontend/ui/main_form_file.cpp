// The project file on the form: saving the three stores of the project
// (records, grid cells, controls) into a .tvmd file, reading one back into
// them, and the commands of the menu "文件" with their questions.
#include <QCloseEvent>
#include <filesystem>

#include <QMenuBar>

#include "main_form.h"
#include "main_form_parts.h"
#include "platform/file_in_use.h"
#include "project/project_file.h"

namespace fe::ui {

namespace {

constexpr const char* kProjectFilter = "Tolvan3工程文件 (*.tvmd);;所有文件 (*.*)";

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::u8path(path), ec);
}

std::string LowerLatin(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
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

ProjectFileData MainForm::GatherProject() const {
    ProjectFileData d;
    d.ProjectName = RzEdit1->Text();
    d.Env = CurrentEnvironment();
    for (int n = 1; n <= SourceCount; ++n) d.Sources.push_back(Sources[n]);
    d.AngleAuto = RzRadioButton1->Checked();
    for (int c = 1; c <= PollutantCount; ++c) {
        PollutantColumn p{StringGrid2->Cell(c, 1), StringGrid2->Cell(c, 2), {}};
        for (int j = 1; j <= SourceCount; ++j) p.Rates.push_back(StringGrid2->Cell(c, j + 2));
        d.Pollutants.push_back(std::move(p));
    }
    for (int r = 1; r < StringGrid3->RowCount(); ++r)
        d.AutoRows.push_back({StringGrid3->Cell(1, r), StringGrid3->Cell(2, r), StringGrid3->Cell(3, r)});
    for (int r = 1; r < StringGrid4->RowCount(); ++r)
        d.DiscreteRows.push_back({StringGrid4->Cell(1, r), StringGrid4->Cell(2, r)});
    return d;
}

bool MainForm::SaveProject(const std::string& fileName) {
    if (FileExists(fileName) && IsFileInUse(fileName)) {
        dialogs_.ShowMessage(fileName + " 正在被使用，请检查");
        return false;
    }
    // The new file is written beside the old one and then takes its place:
    // a failure on the way leaves the old project file as it was.
    if (!ReplaceFile(fileName, SerializeProject(GatherProject()))) {
        dialogs_.Message("创建工程文件出错", "错误", Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

bool MainForm::SaveUnderChosenName() {
    FileDialogRequest request{"另存为", kProjectFilter, ProjectDir, RzEdit1->Text() + ".tvmd"};
    std::optional<std::string> chosen = dialogs_.SaveFile(request);
    if (!chosen) return false;
    std::string path = *chosen;
    TakeOverPath(path);
    if (path.size() < 5 || LowerLatin(path.substr(path.size() - 5)) != ".tvmd") {
        path += ".tvmd";
        ProjectFile += ".tvmd";
    }
    if (FileExists(path) &&
        dialogs_.Message(" 文件已经存在，是否覆盖？", "提示", Buttons::YesNo, Icon::Warning) != Answer::Yes)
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
    answer = dialogs_.Message("是否保存 " + RzEdit1->Text() + " 工程文件？", "提示", buttons, Icon::Warning);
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
        case Answer::No:
            canClose = true;
            break;
        default:
            canClose = false;
            break;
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
        for (int c = 1; c < StringGrid2->ColCount(); ++c) standards.push_back(StringGrid2->Cell(c, 2));
        const ProjectFileData d = ParseProject(bytes, standards);

        RzEdit1->SetText(d.ProjectName);
        ComboBox9->SetText(d.Env.EmissionUnit);
        (d.Env.Rural ? RzRadioButton3 : RzRadioButton4)->SetChecked(true);
        RzEdit2->SetText(d.Env.AmbientTemp);
        RzEdit12->SetText(d.Env.ReceptorHeight);
        RzEdit6->SetText(d.Env.AnemometerHeight);
        RzComboBox1->SetItemIndex(d.Env.Downwash);
        for (Edit* e : {RzEdit27, RzEdit28, RzEdit29}) e->setEnabled(d.Env.Downwash == 1);
        RzEdit27->SetText(d.Env.BuildingHeight);
        RzEdit28->SetText(d.Env.BuildingMinDim);
        RzEdit29->SetText(d.Env.BuildingMaxDim);
        RzComboBox2->SetItemIndex(d.Env.MixingHeightMethod);
        RzComboBox3->SetItemIndex(d.Env.MetMode);
        RzComboBox4->SetItemIndex(d.Env.Stability);
        RzEdit23->SetText(d.Env.WindSpeed10m);
        RzComboBox4->setEnabled(d.Env.MetMode == 1 || d.Env.MetMode == 2);
        RzEdit23->setEnabled(d.Env.MetMode == 2);
        RzEdit30->SetText(d.Env.MeanWindSpeed5y);
        RzCheckGroup1->SetChecked(0, d.Env.SkipAuto);
        RzCheckGroup1->SetChecked(1, d.Env.SkipDiscrete);

        SourceCount = int(d.Sources.size());
        PollutantCount = int(d.Pollutants.size());
        StringGrid1->SetRowCount(SourceCount + 1);
        StringGrid2->SetRowCount(SourceCount + 3);
        StringGrid2->SetColCount(PollutantCount + 1);
        StringGrid3->SetRowCount(int(d.AutoRows.size()) + 1);
        StringGrid4->SetRowCount(int(d.DiscreteRows.size()) + 1);

        (d.AngleAuto ? RzRadioButton1 : RzRadioButton2)->SetChecked(true);
        for (int n = 1; n <= SourceCount; ++n) {
            const Source& s = d.Sources[size_t(n - 1)];
            StringGrid1->SetCell(0, n, std::to_string(n));
            StringGrid1->SetCell(1, n, s.Name);
            StringGrid1->SetCell(2, n, s.SourceType);
            Sources[n] = s;
            StringGrid2->SetCell(0, n + 2, s.Name + "(" + ComboBox9->Text() + ")");
        }
        for (int c = 1; c <= PollutantCount; ++c) {
            const PollutantColumn& p = d.Pollutants[size_t(c - 1)];
            StringGrid2->SetCell(c, 0, std::to_string(c));
            StringGrid2->SetCell(c, 1, p.Name);
            StringGrid2->SetCell(c, 2, p.Standard);
            for (int j = 1; j <= SourceCount; ++j) StringGrid2->SetCell(c, j + 2, p.Rates[size_t(j - 1)]);
        }
        for (int r = 1; r <= int(d.AutoRows.size()); ++r) {
            const AutoDistanceRow& a = d.AutoRows[size_t(r - 1)];
            StringGrid3->SetCell(0, r, std::to_string(r));
            StringGrid3->SetCell(1, r, a.Height);
            StringGrid3->SetCell(2, r, a.Min);
            StringGrid3->SetCell(3, r, a.Max);
        }
        for (int r = 1; r <= int(d.DiscreteRows.size()); ++r) {
            const DiscreteDistanceRow& x = d.DiscreteRows[size_t(r - 1)];
            StringGrid4->SetCell(0, r, std::to_string(r));
            StringGrid4->SetCell(1, r, x.Height);
            StringGrid4->SetCell(2, r, x.Distance);
        }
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
