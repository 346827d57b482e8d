/*
 * Turns the text of a model report into the points of one pollutant. The text is cut into lines
 * and one cursor moves forward over them: Run looks for block headings, and the block readers it
 * calls take lines from the same cursor and append to the result. Since the cursor never goes
 * back, a reader has to leave it on the line that ended its block. For a file, the size bounds are
 * checked before any parsing.
 */
#include "run/report_reader.h"

#include <vector>

#include "platform/files.h"
#include "text/number.h"

namespace fe {

namespace {

constexpr std::string_view kAutomatedBanner = "TOLVAN AUTOMATED DISTANCES";
constexpr std::string_view kDiscreteBanner = "TOLVAN DISCRETE DISTANCES";
constexpr std::string_view kValleyHeader = "VALLEY 24-HR CALCS";
constexpr std::string_view kSummaryBanner = "SUMMARY OF TOLVAN MODEL RESULTS";
constexpr std::string_view kHeightOf = "HEIGHT OF";
constexpr std::string_view kMAbove = " M ABOVE";
constexpr std::string_view kSimpleTerrain = "SIMPLE TERRAIN";
constexpr std::string_view kRemember = "REMEMBER TO INCLUDE BACKGROUND CONCENTRATIONS";
// The second line of every run header the model writes; the run title
// follows after one empty line.
constexpr std::string_view kVersionLine = "  *** VERSION DATED ";

bool Has(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}
bool HasPoint(std::string_view line) { return Has(line, "."); }

// The views point into `text`, which must outlive them. An empty line inside the text is kept, as
// the title check counts lines, but a final line end adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// The runs of non-blanks in `text`: those followed by a blank, and, when
// `lastToo`, a run that ends the text.
std::vector<std::string_view> Tokens(std::string_view text, bool lastToo) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    size_t b = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i < text.size() || lastToo) tokens.push_back(text.substr(b, i - b));
  }
  return tokens;
}

// A row with too few columns still gives a point, with the value of an unreadable field in the
// gap.
double TokenNumber(const std::vector<std::string_view>& tokens, size_t n) {
  return n < tokens.size() ? ReportNumber(tokens[n]) : ReportNumber("");
}

class Reader {
 public:
  Reader(std::string_view text, PResult& result) : lines_(SplitLines(text)), result_(result) {
    // A name in the run title may hold any heading; the title line is never
    // one. It stands two lines below the version line, after an empty line.
    title_.assign(lines_.size(), false);
    for (size_t n = 0; n + 2 < lines_.size(); ++n)
      if (lines_[n].substr(0, kVersionLine.size()) == kVersionLine && lines_[n + 1].empty())
        title_[n + 2] = true;
  }

  void Run(RunMode mode) {
    const bool main = mode == RunMode::Main;
    while (Next()) {
      // The order of the tests matters: a reader may stop on the heading of the next block, and
      // that line is still tested against the headings below before Next moves on.
      if (main && Test(kAutomatedBanner)) DistanceTable();
      if (AtEnd()) break;
      if (Test(kDiscreteBanner)) DistanceTable();
      if (AtEnd()) break;
      if (main && Test(kValleyHeader)) Valley();
      if (AtEnd()) break;
      if (Test(kSummaryBanner)) Summary();
      if (AtEnd()) break;
    }
  }

 private:
  // Makes the next line current; false at the end of the file.
  bool Next() {
    // Past the last line `pos_` stays at the line count, which is what AtEnd tests, and further
    // calls change nothing.
    pos_ = next_ < lines_.size() ? next_++ : lines_.size();
    return pos_ < lines_.size();
  }
  bool AtEnd() const { return pos_ >= lines_.size(); }
  std::string_view Line() const { return lines_[pos_]; }
  bool Test(std::string_view heading) const {
    return !AtEnd() && !title_[pos_] && Has(Line(), heading);
  }
  // Reads lines until one holds `text`; false at the end of the file.
  bool NextHolding(std::string_view text) {
    while (Next())
      if (Has(Line(), text)) return true;
    return false;
  }

  void Append(const char* method, double height, double distance, double conc) {
    result_.Points.push_back(MyRecord{method, height, distance, conc});
  }

  void DistanceTable() {
    if (!NextHolding(kHeightOf)) return;
    std::string_view line = Line();
    size_t from = line.find(kHeightOf) + kHeightOf.size();
    size_t to = line.find(kMAbove, from);
    double height =
        to == std::string_view::npos ? kNoNumber : ReportNumber(line.substr(from, to - from));
    // The height line can hold a decimal point itself, so it is left before the first row is
    // looked for.
    if (!Next()) return;
    while (!HasPoint(Line()))
      if (!Next()) return;
    while (!AtEnd() && HasPoint(Line())) {
      // The columns used are distance, then concentration. In "  100.  12.5  3" the last run ends
      // the line and is dropped, leaving "100." and "12.5".
      auto t = Tokens(Line(), false);
      Append(kMethodSimple, height, TokenNumber(t, 0), TokenNumber(t, 1));
      Next();
    }
  }

  void Valley() {
    if (!NextHolding(".")) return;
    while (!AtEnd() && HasPoint(Line())) {
      auto t = Tokens(Line(), false);
      // Unlike in the distance tables, the height is read from each row, as its first column.
      Append(kMethodComplex, TokenNumber(t, 0), TokenNumber(t, 1), TokenNumber(t, 2));
      Next();
    }
  }

  void Summary() {
    if (!NextHolding(".")) return;
    while (!AtEnd() && !Has(Line(), kRemember)) {
      if (Has(Line(), kSimpleTerrain)) {
        // Cuts off the label, so that its words do not count as columns. With "12.5  300.  0."
        // left, the point gets concentration 12.5, distance 300 and height 0; the height may end
        // the line, hence `true`.
        std::string_view rest = Line().size() > 16 ? Line().substr(16) : std::string_view();
        auto t = Tokens(rest, true);
        Append(kMethodSimpleMax, TokenNumber(t, 2), TokenNumber(t, 1), TokenNumber(t, 0));
        // The standard must be set before reading. A concentration of 12.5 with a standard of 0.5
        // gives 12.5 / 0.5 / 10 = 2.5 percent. With several such lines the last one decides.
        if (!t.empty()) result_.Pmax = result_.Points.back().Conc / result_.Standard / 10;
      }
      Next();
    }
  }

  std::vector<std::string_view> lines_;
  std::vector<bool> title_;
  size_t pos_ = 0, next_ = 0;
  PResult& result_;
};

}  // namespace

double ReportNumber(std::string_view field) { return TextToNumber(field); }

bool ReportWithinLimits(std::string_view bytes) {
  if (bytes.size() > kReportByteLimit) return false;
  // Every line end closes a line; text after the last one is a line too.
  std::size_t lines = 0;
  // A CR before an LF is left for the LF to count: "a\r\nb\rc" has two line ends and text after
  // them, so three lines.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
      ++lines;
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') ++lines;
  return lines <= kReportLineLimit;
}

// Points are added to those `result` already holds; nothing is cleared first.
void ReadReportText(std::string_view text, PResult& result, RunMode mode) {
  Reader(text, result).Run(mode);
}

bool ReadReport(const std::string& path, PResult& result, RunMode mode) {
  const FileRead file = ReadWholeFile(path, kReportByteLimit);
  if (!file || !ReportWithinLimits(file.Bytes)) return false;
  ReadReportText(file.Bytes, result, mode);
  return true;
}

}  // namespace fe
