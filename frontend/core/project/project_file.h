// The .tvmd project file: INI text in GBK, a section [general], one section
// per source, pollutant and distance row, and a section [Source] with the
// angle search that holds for every source.
//
// The data come from three stores of the main form (records, grid cells and
// controls); here they travel as plain values so that the file can be written
// and read without a window. Texts are UTF-8 here and GBK in the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/environment.h"
#include "project/project.h"

namespace fe {

struct PollutantColumn {
  std::string Name, Standard;
  std::vector<std::string> Rates;  // one per source, as typed
};

struct AutoDistanceRow {
  std::string Height, Min, Max;  // the cells of StringGrid3, as typed
};

struct DiscreteDistanceRow {
  std::string Height, Distance;  // the cells of StringGrid4, as typed
};

// Everything a project file holds.
struct ProjectFileData {
  std::string ProjectName = "新建项目";
  Environment Env;
  std::vector<Source> Sources;  // slots 1..SourceCount
  bool AngleAuto = true;        // the radio "自动" (angle search of the shown source)
  std::vector<PollutantColumn> Pollutants;
  std::vector<AutoDistanceRow> AutoRows;
  std::vector<DiscreteDistanceRow> DiscreteRows;
};

// The project of 新建 (and of the program's start): one point source
// "污染源1" with the new source values, the pollutant SO2 at 0.5 mg/m3 with a
// rate of 5, one automated distance pass (height 0, 10 to 25000 m) and one
// discrete distance (height 0, 100 m), and the default environment.
ProjectFileData NewProjectValues();

// The file's bytes, keys in the order the file keeps them.
std::string SerializeProject(const ProjectFileData& data);

// Reads the bytes of a project file. A key that is missing or not of its
// form takes its default; counts are bounded to 1..their limit. A standard
// missing from the file keeps the text of `standardsBefore` (the cells as they
// were before loading, by column from 0), or "" beyond it.
ProjectFileData ParseProject(
    std::string_view bytes, const std::vector<std::string>& standardsBefore);

}  // namespace fe
