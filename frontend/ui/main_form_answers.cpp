// What every run starts from: the check of the whole project, read through
// the form's mapping, and the answers file of one model run.
#include "main_form.h"
#include "platform/paths.h"

namespace fe::ui {

bool MainForm::CheckData() {
  CheckInput in = ReadCheckInput();
  auto failure =
      CheckProject(in, {Sources, SourceCount, PollutantCount, AutoDistances, DiscreteDistances});
  // Trimmed pollutant names go back into the grid, also after a failure.
  for (int c = 1; c <= static_cast<int>(in.PollutantNames.size()); ++c)
    if (StringGrid2->Cell(c, 1) != in.PollutantNames[c - 1])
      StringGrid2->SetCell(c, 1, in.PollutantNames[c - 1]);
  if (!failure) return true;
  ShowCheckFailure(*failure);
  return false;
}

std::string MainForm::AnswersFilePath() { return fe::AnswersFilePath(); }

// The distance tables are those the check has just filled from every row of
// their grids.
bool MainForm::WriteAnswers(int source, int pollutant, RunMode mode, std::string* error) {
  std::vector<AutoDistance> autos;
  for (int r = 1; r < StringGrid3->RowCount() && r <= kMaxAutoDistances; ++r)
    autos.push_back(AutoDistances[r]);
  std::vector<DiscreteDistance> discretes;
  for (int r = 1; r < StringGrid4->RowCount() && r <= kMaxDiscreteDistances; ++r)
    discretes.push_back(DiscreteDistances[r]);

  const ProjectFileData project = ReadProject();
  const PollutantColumn column = pollutant >= 1 && pollutant <= int(project.Pollutants.size())
                                     ? project.Pollutants[size_t(pollutant - 1)]
                                     : PollutantColumn{};
  const std::string rate =
      source >= 1 && source <= int(column.Rates.size()) ? column.Rates[size_t(source - 1)] : "";
  Answers answers =
      BuildAnswers(Sources[source], column.Name, rate, project.Env, autos, discretes, mode);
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
