// The answers of a project read from any bytes: for every source and
// pollutant the file holds (the first few of each) and both kinds of run,
// an answers file that can be written holds its answers one a line: no line
// holds a line feed, which the model takes as the end of an answer, so that
// no text of the project can shift the model's answers onto the wrong
// questions. (A lone CR inside a text is no line end for the model: it takes
// it as part of the answer.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "project/project_file.h"
#include "run/answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fe::ProjectFileData project = fe::ParseProject(bytes, {});
  // The distance tables as the check fills them from the project's rows.
  const fe::DistanceTables tables = fe::DistanceTablesOf(project);
  const size_t sources = std::min<size_t>(project.Sources.size(), 4);
  const size_t pollutants = std::min<size_t>(project.Pollutants.size(), 3);
  for (size_t i = 0; i < sources; ++i)
    for (size_t j = 0; j < pollutants; ++j) {
      const fe::PollutantColumn& column = project.Pollutants[j];
      const std::string rate = i < column.Rates.size() ? column.Rates[i] : "";
      for (fe::RunMode mode : {fe::RunMode::Main, fe::RunMode::Protection}) {
        const fe::Answers answers = fe::BuildAnswers(project.Sources[i], column.Name, rate,
            project.Env, tables.Autos, tables.Discretes, mode);
        if (!answers.ok()) continue;
        FUZZ_CHECK(!answers.Lines.empty(), "an answers file that can be written has answers");
        for (const std::string& line : answers.Lines)
          FUZZ_CHECK(line.find('\n') == std::string::npos, "an answers line without a line feed");
      }
    }
  return 0;
}
