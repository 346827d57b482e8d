// The answers file of one model run, written from the project on the form:
// the source's record, its rate in the pollutant table, the environment
// controls and the distance tables that the check has just filled.
#include "main_form.h"
#include "platform/paths.h"

namespace fe::ui {

std::string MainForm::AnswersFilePath() { return ExecutableDir() + "TOLVAN3/TOLVAN3.Inp"; }

RunSettings MainForm::CurrentRunSettings() const {
    RunSettings s;
    s.Rural = RzRadioButton3->Checked();
    s.AmbientTemp = RzEdit2->Text();
    s.ReceptorHeight = RzEdit12->Text();
    s.Downwash = RzComboBox1->ItemIndex();
    s.BuildingHeight = RzEdit27->Text();
    s.BuildingMinDim = RzEdit28->Text();
    s.BuildingMaxDim = RzEdit29->Text();
    s.MetMode = RzComboBox3->ItemIndex();
    s.Stability = RzComboBox4->ItemIndex();
    s.WindSpeed10m = RzEdit23->Text();
    s.SkipAuto = RzCheckGroup1->Checked(0);
    s.SkipDiscrete = RzCheckGroup1->Checked(1);
    s.EmissionUnit = ComboBox9->Text();
    return s;
}

bool MainForm::WriteAnswers(int source, int pollutant, RunMode mode, std::string* error) {
    std::vector<AutoDistance> autos;
    for (int r = 1; r < StringGrid3->RowCount() && r <= kMaxAutoDistances; ++r) autos.push_back(AutoDistances[r]);
    std::vector<DiscreteDistance> discretes;
    for (int r = 1; r < StringGrid4->RowCount() && r <= kMaxDiscreteDistances; ++r)
        discretes.push_back(DiscreteDistances[r]);

    Answers answers = BuildAnswers(Sources[source], StringGrid2->Cell(pollutant, 1),
                                   StringGrid2->Cell(pollutant, source + 2), CurrentRunSettings(), autos,
                                   discretes, mode);
    if (!answers.ok()) {
        if (error) *error = answers.Error;
        return false;
    }
    if (!WriteAnswersFile(AnswersFilePath(), answers.Lines)) {
        if (error) *error = "无法写入文件 " + AnswersFilePath();
        return false;
    }
    return true;
}

}  // namespace fe::ui
