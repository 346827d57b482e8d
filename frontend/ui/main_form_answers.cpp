// The answers file of one model run, written from the project on the form:
// the source's record, its rate in the pollutant table, the environment
// controls and the distance tables that the check has just filled.
#include "main_form.h"
#include "platform/paths.h"

namespace fe::ui {

std::string MainForm::AnswersFilePath() { return fe::AnswersFilePath(); }

Environment MainForm::CurrentEnvironment() const {
    Environment e;
    e.EmissionUnit = ComboBox9->Text();
    e.Rural = RzRadioButton3->Checked();
    e.AmbientTemp = RzEdit2->Text();
    e.ReceptorHeight = RzEdit12->Text();
    e.AnemometerHeight = RzEdit6->Text();
    e.Downwash = RzComboBox1->ItemIndex();
    e.BuildingHeight = RzEdit27->Text();
    e.BuildingMinDim = RzEdit28->Text();
    e.BuildingMaxDim = RzEdit29->Text();
    e.MixingHeightMethod = RzComboBox2->ItemIndex();
    e.MetMode = RzComboBox3->ItemIndex();
    e.Stability = RzComboBox4->ItemIndex();
    e.WindSpeed10m = RzEdit23->Text();
    e.MeanWindSpeed5y = RzEdit30->Text();
    e.SkipAuto = RzCheckGroup1->Checked(0);
    e.SkipDiscrete = RzCheckGroup1->Checked(1);
    return e;
}

bool MainForm::WriteAnswers(int source, int pollutant, RunMode mode, std::string* error) {
    std::vector<AutoDistance> autos;
    for (int r = 1; r < StringGrid3->RowCount() && r <= kMaxAutoDistances; ++r) autos.push_back(AutoDistances[r]);
    std::vector<DiscreteDistance> discretes;
    for (int r = 1; r < StringGrid4->RowCount() && r <= kMaxDiscreteDistances; ++r)
        discretes.push_back(DiscreteDistances[r]);

    Answers answers = BuildAnswers(Sources[source], StringGrid2->Cell(pollutant, 1),
                                   StringGrid2->Cell(pollutant, source + 2), CurrentEnvironment(), autos,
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
