// The main form of Tolvan3Model (Form1). The project's settings live in its
// controls and grids, the source records and distance tables in its arrays;
// there is no second copy of them. Controls and handlers carry the names the
// rest of the program and its tests know them by.
//
// Each concern of the form lives in its own file, which builds, wires and
// handles its controls: main_form_sources.cpp, _pollutants, _parameters,
// _file, _shell, _results, _chart, _protection, _run, _exports, and _answers
// (the check and the answers file of a run). main_form_data.cpp is the one
// mapping between the controls and the project records, with the enabling
// rules; main_form.cpp puts the pages together. A new concern adds its file,
// its Build/Connect calls in the constructor and its lines below.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "export/save_command.h"
#include "form_services.h"
#include "project/project.h"
#include "project/project_file.h"
#include "project/validation.h"
#include "results/records.h"
#include "run/answers.h"
#include "run/main_run.h"
#include "widgets/controls.h"
#include "widgets/shape_panel.h"
#include "widgets/string_grid.h"

class QTimer;

namespace fe::ui {

class AboutBox;
struct ResultGridExport;  // a result grid with its menu and commands (main_form_exports.cpp)

class MainForm : public QMainWindow {
  Q_OBJECT
 public:
  // The form reaches outside itself only through services, which must
  // outlive it. args are the program's command-line arguments without the
  // program itself.
  explicit MainForm(const FormServices& services, QStringList args = {}, QWidget* parent = nullptr);
  ~MainForm() override;

  // --- project data ------------------------------------------------------
  SourceSlots Sources;
  int SourceCount = 1;
  int PollutantCount = 1;
  AutoDistanceSlots AutoDistances;
  DiscreteDistanceSlots DiscreteDistances;
  std::string ProjectDir;   // always ends in "/"
  std::string ProjectFile;  // relative to ProjectDir
  int32_t ProjectUntitled = kTrue;
  int32_t ProjectModified = kFalse;

  // --- run results -------------------------------------------------------
  // The records of the last main run and of the last protection distance
  // run; their flags tell the views the records may be read.
  TResult Results;
  TResult AEPDResults;
  int32_t ResultsReady = kFalse;
  int32_t AEPDReady = kFalse;
  // The longest wait for one model process; tests shorten it.
  std::chrono::milliseconds ModelWaitLimit = kModelWaitLimit;

  // --- chart -------------------------------------------------------------
  // The chart's scaling and axes, and its drawing objects (created by
  // FormShow, rebuilt by every effective DrawChart).
  chart::ChartState Chart;
  std::unique_ptr<chart::TShapeControler> Shapes;

  // --- operations --------------------------------------------------------
  void NewProject();
  void ShowSourceParams();
  bool CheckData();
  void LoadProject(const std::string& fileName);
  // Writes the project to the file; false when it was refused or failed
  // (the user has been told why).
  bool SaveProject(const std::string& fileName);
  // Writes the answers file of source `source` and pollutant column
  // `pollutant` (both from 1) into the model folder. False, with the reason in
  // error, when the file cannot be written or the model could not take a value.
  bool WriteAnswers(int source, int pollutant, RunMode mode, std::string* error = nullptr);
  static std::string AnswersFilePath();
  // The environment settings as the controls hold them.
  Environment CurrentEnvironment() const;

  // --- the one mapping between the controls and the project (main_form_data.cpp)
  // The project as the controls hold it: the sources of the source list's
  // rows, the pollutants of the rate table's columns, every distance row.
  ProjectFileData ReadProject() const;
  // Puts a project into the controls (the handlers run as values are set).
  void WriteProject(const ProjectFileData& project);
  // The controls enabled by the settings they depend on.
  void ApplyEnablingRules();
  // Where the form shows a field that failed the check: the page to activate
  // (-1: stay), the grid whose current cell moves to Column and Row (-1: the
  // current one), and the control to focus. Nothing for a field the form does
  // not place.
  struct CheckPlace {
    int Page = -1;
    std::string Grid;
    int Column = -1, Row = -1;
    std::string Focus;
  };
  static std::optional<CheckPlace> PlaceOf(const CheckFailure& failure);

  // --- event handlers ----------------------------------------------------
  void FormShow();
  void N8Click();  // 新建
  void N7Click();  // 打开
  void N3Click();  // 保存
  void N9Click();  // 另存为
  void N4Click();  // 退出
  void FormCloseQuery(bool& canClose);
  void FormResize();
  void N5Click();           // 帮助
  void tvmd1Click();        // 关联'.tvmd'文件
  void tvmd2Click();        // 取消'.tvmd'文件关联
  void N6Click();           // 关于
  void suiButton1Click();   // 增加污染源
  void suiButton2Click();   // 删除污染源
  void suiButton3Click();   // 增加污染物
  void suiButton4Click();   // 删除污染物
  void suiButton5Click();   // 增加 (automated distance row)
  void suiButton6Click();   // 删除 (automated distance row)
  void suiButton7Click();   // 增加 (discrete distance row)
  void suiButton8Click();   // 删除 (discrete distance row)
  void suiButton9Click();   // the main run
  void suiButton13Click();  // the protection distance run
  void suiButton18Click();  // the health protection distance
  // The result views of the main run (main_form_results.cpp).
  void ShowResults();
  void RzRadioGroup1Click();  // display mode of the result grid
  void ComboBox3Change();     // source of the result grid
  void ComboBox5Change();     // source of the report viewer
  void ComboBox6Change();     // pollutant of the report viewer
  // Paints over a cell of the result grid after the grid has drawn it.
  void StringGrid5DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  // The protection grid and its description from AEPDResults (main_form_protection.cpp).
  void ShowProtectionDistance();
  // Paint over a cell of the protection grids after the grid has drawn it.
  void StringGrid7DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void StringGrid8DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void RzEdit1Change();
  void RzCheckGroup1Change(int index);
  void RzComboBox1Change();
  void RzComboBox3Change();
  void RzRadioButton1Click();
  void RzRadioButton2Click();
  void RzRadioButton5Click();
  void RzRadioButton6Click();
  void RzRadioButton7Click();
  void StringGrid1SelectCell(int col, int row, bool& canSelect);
  void RzEdit13Change();  // volume height: re-derives the initial vertical dimension
  void RzEdit19Change();  // volume length: re-derives the initial lateral dimension
  void RzEdit16Change();  // volume width: the same
  void RzEdit21Enter();   // derives the actual flow
  void RzEdit4Enter();    // derives the exit velocity
  void RzEdit23Exit();    // checks the 10 m wind speed on leaving it
  void StringGrid1SetEditText(int col, int row, const std::string& text);
  void StringGrid2SelectCell(int col, int row, bool& canSelect);
  void ComboBox1Change();  // the in-cell type box
  void ComboBox1Exit();
  void ComboBox2Change();  // the in-cell pollutant name box
  void ComboBox2Exit();
  void StringGrid2SetEditText(int col, int row, const std::string& text);
  void StringGrid3SetEditText(int col, int row, const std::string& text);
  void StringGrid4SetEditText(int col, int row, const std::string& text);
  void ComboBox9Change();
  void ComboBox9Exit();
  // The result grids' right-click menus, mouse and keys (StringGrid5 to
  // StringGrid8, N_ExcelClick to MenuItem12Click): one table of records in
  // main_form_exports.cpp.
  // the chart page (main_form_chart.cpp)
  // Rescales the chart for the source and pollutant ComboBox7 and ComboBox8
  // select, in the mode of RzRadioGroup2, rebuilds it and repaints pb;
  // nothing until a main run has left results.
  void DrawChart();
  void BuildAxes();                        // the axes of the chart state into Shapes
  void PaintChart(chart::Canvas& canvas);  // every object of Shapes, in the painting order
  void pbPaint(chart::Canvas& canvas);     // pb's painting
  void ComboBox7Change();                  // 污染源
  void ComboBox8Change();                  // 污染物
  void RzRadioGroup2Click();               // 显示方式
  void pbMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MenuItem3Click();  // PopupMenu_pic: 保存图片文件
  void MenuItem5Click();  //   复制图片到剪贴板
  void CopyChartToClipboard();

  // True when the cell lies in the grid's current selection rectangle; false
  // outside it and without a grid. The result grids' painters use it.
  bool IsCellSelected(const StringGrid* grid, int col, int row) const;

  Dialogs& dialogs() { return dialogs_; }
  const FormServices& services() const { return services_; }
  AboutBox* About() const { return aboutBox_; }

  // --- controls ------------------------------------------------------------
  PageControl* MainPageControl1;
  // page 0 "污染源参数"
  QGroupBox* RzGroupBox1;
  Edit* RzEdit1;
  StringGrid* StringGrid1;
  ComboBox* ComboBox1;
  QPushButton *suiButton1, *suiButton2;
  QGroupBox *RzGroupBox3, *RzGroupBox4, *RzGroupBox5, *RzGroupBox6;
  Edit *RzEdit3, *RzEdit20, *RzEdit21, *RzEdit10, *RzEdit4, *RzEdit5, *RzEdit24;  // point
  Edit *RzEdit7, *RzEdit8, *RzEdit9, *RzEdit11, *RzEdit26;                        // area
  RadioButton *RzRadioButton1, *RzRadioButton2;
  Edit *RzEdit13, *RzEdit19, *RzEdit16, *RzEdit14, *RzEdit15, *RzEdit25;  // volume
  RadioButton *RzRadioButton5, *RzRadioButton6, *RzRadioButton7;
  Edit *RzEdit17, *RzEdit18, *RzEdit22;  // flare
  QPushButton *suiButton11, *suiButton14, *suiButton19;
  // page 1 "污染物参数"
  StringGrid* StringGrid2;
  ComboBox* ComboBox2;
  QPushButton *suiButton3, *suiButton4;
  QLabel* RateUnitLabel;
  ComboBox* ComboBox9;
  QPushButton *suiButton12, *suiButton15, *suiButton20;
  // page 2 "预测参数"
  QGroupBox* RzGroupBox8;
  StringGrid* StringGrid3;
  QPushButton *suiButton5, *suiButton6;
  QGroupBox* RzGroupBox9;
  StringGrid* StringGrid4;
  QPushButton *suiButton7, *suiButton8;
  CheckGroup* RzCheckGroup1;
  QGroupBox* RzGroupBox10;
  RadioButton *RzRadioButton3, *RzRadioButton4;
  Edit *RzEdit2, *RzEdit12, *RzEdit30, *RzEdit27, *RzEdit28, *RzEdit29, *RzEdit23, *RzEdit6;
  ComboBox *RzComboBox1, *RzComboBox2, *RzComboBox3, *RzComboBox4;
  QPushButton *suiButton16, *suiButton17, *suiButton21;
  // page 3 "计算结果"
  QWidget* ResultPage;
  PageControl* RzPageControl1;
  QPushButton *suiButton9, *suiButton13, *suiButton18;
  QStatusBar* RzStatusBar1;
  QProgressBar* RzProgressBar1;
  //   "结果分析"
  QGroupBox* RzGroupBox11;
  StringGrid* StringGrid5;
  RadioGroup* RzRadioGroup1;
  QGroupBox* DescriptionBox;
  Memo* RzMemo1;
  ComboBox* ComboBox3;
  //   "数据统计"
  QGroupBox* RzGroupBox14;
  StringGrid* StringGrid6;
  //   "图形结果"
  ComboBox *ComboBox7, *ComboBox8;
  QScrollArea* ScrollBox1;
  TShapePanel* pb;
  RadioGroup* RzRadioGroup2;
  //   "输出文件"
  QGroupBox* RzGroupBox15;
  Memo* RzMemo2;
  ComboBox *ComboBox5, *ComboBox6;
  //   "大气环境防护距离"
  QGroupBox* RzGroupBox17;
  StringGrid* StringGrid7;
  Memo *RzMemo3, *RzMemo4;
  //   "卫生防护距离"
  RadioGroup* RzRadioGroup3;
  QGroupBox* RzGroupBox20;
  StringGrid* StringGrid8;
  // menu
  QAction *N8, *N7, *N3, *N9, *N4;   // 新建, 打开, 保存, 另存为, 退出
  QAction *N5, *tvmd1, *tvmd2, *N6;  // 帮助, 关联, 取消关联, 关于
  // the right-click menus of StringGrid5 to StringGrid8 and their commands
  QMenu *PopupMenu_right, *PopupMenu_Stat, *PopupMenu_AEPD, *PopupMenu_HPD;
  QAction *N_Excel, *N_TXT, *N12, *N13;
  QAction *MenuItem1, *MenuItem2, *N14, *N15;
  QAction *MenuItem4, *MenuItem6, *MenuItem7, *MenuItem8;
  QAction *MenuItem9, *MenuItem10, *MenuItem11, *MenuItem12;
  // the chart's right-click menu
  QMenu* PopupMenu_pic;
  QAction *MenuItem3, *MenuItem5;  // 保存图片文件, 复制图片到剪贴板

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // --- the mapping (main_form_data.cpp)
  // An edit of the source boxes and the field of the source record it shows.
  struct SourceEdit {
    Edit* MainForm::*edit;
    double Source::*field;
  };
  static const std::vector<SourceEdit>& SourceEdits();
  CheckInput ReadCheckInput() const;
  void WriteEnvironment(const Environment& settings);
  // Moves the page, current cell and focus to a value that failed the check.
  void ShowCheckFailure(const CheckFailure& failure);

  // --- sources: the source list and the four parameter boxes (main_form_sources.cpp)
  void BuildSourcePage(QWidget* page);
  void ConnectSources();
  Source& CurrentSource();
  void SourceEditChanged(Edit* edit, double Source::*field);
  // The volume source's initial dimensions from the edits and radios shown,
  // when the user changes what they derive from.
  void DeriveSigmaZ0();
  void DeriveSigmaY0();
  // The type box's text, trimmed, as the current source's type.
  void TakeTypeFromBox();

  // --- pollutants: the rate table and its unit (main_form_pollutants.cpp)
  void BuildPollutantPage(QWidget* page);
  void ConnectPollutants();
  // Rate rows 3 to SourceCount + 2 captioned with their source's name and the unit box's text.
  void CaptionRateRows();

  // --- parameters: the distance tables and the environment (main_form_parameters.cpp)
  void BuildParameterPage(QWidget* page);
  void ConnectParameters();
  void AddDistanceRow(StringGrid* grid, int limit, const char* message);
  void DeleteDistanceRow(StringGrid* grid);

  // --- in-cell boxes shared by the source list and the rate table (main_form_sources.cpp)
  // Lays an in-cell box over a cell of its grid with the cell's text, shown and focused.
  void ShowCellBox(ComboBox* box, StringGrid* grid, int col, int row);
  // Closes the in-cell boxes without writing what they hold: the project
  // they were opened on is being replaced.
  void HideCellBoxes();

  // --- results: analysis, statistics and report pages (main_form_results.cpp)
  void BuildAnalysisPage(QWidget* page);
  void BuildStatisticsPage(QWidget* page);
  void BuildReportPage(QWidget* page);
  void ResizeResultPages();
  // The report viewer: the kept report of the source and pollutant its two
  // choosers name, or nothing when there is none.
  void LoadKeptReport();

  // --- chart page (main_form_chart.cpp)
  void BuildChartPage(QWidget* page);
  void ConnectChart();
  void LayOutChart();
  // The chart at start: the default axes, no curve.
  void StartChart();
  void ResizeChartPage();

  // --- protection distances: the two protection pages (main_form_protection.cpp)
  void BuildProtectionPage(QWidget* page);
  void BuildHealthPage(QWidget* page);
  void ShowHealthHeader();
  void ResizeProtectionPages();

  // --- run: the run buttons, the status bar (main_form_run.cpp); the check
  // and the answers of a run are in main_form_answers.cpp
  void BuildRunButtons(QWidget* page, int index);
  void BuildStatusBar(QWidget* page);
  void ConnectRun();
  void AlignResultPages();
  // The bracket of every run, as one scope. Made, it disables the pages,
  // sets the progress to 0, shows the status bar, and from then on drops the
  // user's clicks and keys: the run holds the user-interface thread, and
  // input that waited for it would act after the run on the form it meets
  // then (a second run, another page). Gone, however the run ended (a throw
  // included), it takes in and drops what input came meanwhile, enables the
  // pages, sets 100 and hides the status bar.
  class RunScope {
   public:
    explicit RunScope(MainForm& form);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    MainForm& form_;
    std::unique_ptr<QObject> dropInput_;
  };
  // One run inside a RunScope: `run` gives the message of the step that
  // stopped it, none where it went through; a throw counts as a failure with
  // its text. On a failure `failed` undoes what the run began (before the
  // scope ends) and the message is shown once the form is enabled again.
  void RunInScope(const std::function<std::optional<std::string>()>& run,
      const std::function<void()>& failed = {});
  // After a run that failed part way, the views it would have refilled are
  // emptied, so that no result is shown that the kept reports do not hold:
  // the result grid and its caption, the statistics, the grade text, the
  // report viewer and the chart; and for the protection run its grid and
  // its description.
  void ClearMainResults();
  void ClearProtectionResults();
  // The health protection distances into their grid (inside the run scope).
  std::optional<std::string> HealthProtectionRun();
  // Sets the progress bar and, when it moves, paints it at once: the run
  // blocks the event loop.
  void SetRunProgress(int percent);
  // The files of a run, beside the executable.
  RunPaths CurrentRunPaths() const;
  // Before a model run: none without a model runner; else the result page
  // `resultPage` is shown and the files of the run come where it may start
  // (its report file free, else that message shown; the data checked; a
  // source and a pollutant at least), none where it may not.
  std::optional<RunPaths> ModelRunPaths(int resultPage);
  // The model over the project's sources and pollutants in `mode` into
  // `results`, the progress bar following it; `started` sees the run's input
  // before the first model run. The message of the step that stopped it, none
  // where it went through.
  std::optional<std::string> RunModelOnProject(RunMode mode, TResult& results,
      const RunPaths& paths, const std::function<void(const RunInput&)>& started = {});

  // --- project file: the menu "文件" and its commands (main_form_file.cpp)
  void BuildFileMenu();
  void ConnectFile();
  void TakeOverPath(const std::string& path);
  // The save sequence for the project file (question only when asked for).
  SaveOutcome SaveProjectFile(const std::string& fileName, bool askOverwrite);
  bool SaveUnderChosenName();
  bool SaveCommand();
  bool AskToSave(Buttons buttons, Answer& answer);

  // --- exports: the result grids' menus, mouse and keys (main_form_exports.cpp)
  void BuildExportMenus();
  void ConnectExports();
  // The commands of a result grid's menu, and its mouse and keys; the grids,
  // their menus and the menus' items are one table (main_form_exports.cpp).
  void SaveGrid(const ResultGridExport& grid, ExportKind kind);
  void CopyWholeGrid(const StringGrid* grid);
  void CopyGridSelection(const StringGrid* grid);
  void GridMouseMove(StringGrid* grid, int x, int y);
  void GridMouseDown(const ResultGridExport& grid, Qt::MouseButton button, int x, int y);
  void GridKeyDown(const ResultGridExport& grid, int& key, Qt::KeyboardModifiers shift);

  // --- shell: showing and sizing the form, the menu "帮助" (main_form_shell.cpp)
  void BuildHelpMenu();
  void ConnectShell();
  // The form's size in its normal state, which the user cannot drag to
  // another; maximised, it takes what the window system gives it.
  static constexpr QSize kFormSize{800, 540};
  // The result page control spans its page: the form's width less this.
  static constexpr int kResultPagesMargin = 16;
  // Puts a size the window system gave the form in its normal state back to
  // kFormSize, once the size has not changed for kNormalSizeDelayMs.
  void KeepNormalSizeLater();
  static constexpr int kNormalSizeDelayMs = 200;
  QTimer* normalSizeTimer_ = nullptr;
  // The controls right of the boxes FormResize sizes on the result pages,
  // with their place at the form's normal size: they keep their distance
  // from the pages' right edge.
  void NoteRightColumns();
  std::vector<std::pair<QWidget*, int>> rightColumns_;
  // Where the association is kept: the services' one, else the desktop's
  // folders of the current user.
  std::unique_ptr<ClassRegistry> MakeAssociation() const;

  FormServices services_;
  Dialogs& dialogs_;
  Shell& shell_;
  QStringList args_;
  AboutBox* aboutBox_ = nullptr;
  bool shown_ = false;
  // While a source is being shown its controls are filled from its record,
  // which derives nothing.
  bool showingSource_ = false;
};

}  // namespace fe::ui
