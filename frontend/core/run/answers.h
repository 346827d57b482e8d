// The answers file: every answer of one model run, one per line, in the order
// in which the model asks for it.
//
// The model takes each line as the answer to its next question; an answer it
// refuses makes it ask again and shifts every later line to the wrong
// question. So the writer sends only what the model takes: it chooses the
// prompts the model will ask from the values as the model stores them (32-bit,
// read back from the text written here), and it refuses to write a file in
// which some value could not be taken.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"
#include "project/environment.h"
#include "project/project.h"
#include "project/project_file.h"

namespace fe {

enum class RunMode { Main, Protection };

// The discrete distances of the protection run: 10 to 100 m by 10, then 150 to
// 5000 m by 50 (108 distances).
const std::vector<double>& AEPDDistances();

// The release height the model uses for a flare, as it computes it: the flare
// height plus 0.00456 times the heat release to the power 0.478, in 32 bits.
float FlareReleaseHeight(double flareHeight, double heatRelease);

struct Answers {
  std::vector<std::string> Lines;  // UTF-8; only the title can hold Chinese text
  std::string Error;               // why no file can be written; empty when none
  bool ok() const { return Error.empty(); }
};

// The answers of one run of source `source` for one pollutant. The distance
// tables are those that validation filled (every data row of the grids).
Answers BuildAnswers(const Source& source, const std::string& pollutantName,
    const std::string& rateText, const Environment& settings, std::span<const AutoDistance> autos,
    std::span<const DiscreteDistance> discretes, RunMode mode);

// Writes the lines to the file, GBK, each ended by CR LF, replacing the file
// whole or not at all; the system's reason when it cannot.
FileResult WriteAnswersFile(const std::string& path, const std::vector<std::string>& lines);

// The distance tables as the check fills them from every data row of the
// two grids (the rows of a project file), each cell read as a number.
struct DistanceTables {
  std::vector<AutoDistance> Autos;
  std::vector<DiscreteDistance> Discretes;
};
DistanceTables DistanceTablesOf(const ProjectFileData& project);

// The one writer of a run's answers file, for the form and for every other
// caller: the answers of source `source` and pollutant column `pollutant`
// (both from 1) of the project, with the distance tables the check filled,
// written to `answersFile`. False with the reason in `error` when no file can
// be written.
bool WriteProjectAnswers(const ProjectFileData& project, const DistanceTables& tables, int source,
    int pollutant, RunMode mode, const std::string& answersFile, std::string& error);

}  // namespace fe
