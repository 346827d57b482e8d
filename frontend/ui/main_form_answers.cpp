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
  DistanceTables tables;
  for (int r = 1; r < StringGrid3->RowCount() && r <= kMaxAutoDistances; ++r)
    tables.Autos.push_back(AutoDistances[r]);
  for (int r = 1; r < StringGrid4->RowCount() && r <= kMaxDiscreteDistances; ++r)
    tables.Discretes.push_back(DiscreteDistances[r]);
  std::string why;
  const bool written =
      WriteProjectAnswers(ReadProject(), tables, source, pollutant, mode, AnswersFilePath(), why);
  if (error) *error = why;
  return written;
}

}  // namespace fe::ui
