/*
 * Writes the closing tables of a run from the maxima kept in the shared records, then offers a
 * printed copy of the report. A maximum of 0 means there is nothing to show, so rows are chosen by
 * testing for values above 0. For the copy, HARDCP reads the report file back from disk, lays it
 * out as 80-column lines in memory and hands the finished text to deliver_to_printer.
 */
#include "summary/summary.h"

#include <fstream>
#include <sstream>
#include <string>

#include "io/io.h"
#include "procedures/common.h"
#include "state.h"
#include "summary/printer.h"

namespace tv {

namespace {

using io::CONSOLE;
using io::REPORT;

void blank_line_both() {
  io::write_list(CONSOLE, {" "});
  io::write_list(REPORT, {" "});
}

// Row 0 is a filler so that the index matches CAVCON and CAVLEN, which count from 1. Each text is
// exactly 27 characters, the width of the A27 field; a longer one would be cut and a shorter one
// shifted right.
constexpr const char* CAVITY_TEXT[5][2] = {
    {"", ""},
    {"  (SHORTER side ALONG flow;", "  stack nearer upwind face)"},
    {"  (SHORTER side ALONG flow;", "  stack nearer dnwind face)"},
    {"  (LONGER  side ALONG flow;", "  stack nearer upwind face)"},
    {"  (LONGER  side ALONG flow;", "  stack nearer dnwind face)"},
};

// OUTFIL is padded with blanks to 12 characters, and those blanks would otherwise become part of
// the name that is opened.
std::string report_file_name() {
  std::string name = CHRVAR.OUTFIL.str();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

void terrain_summary() {
  io::write(REPORT,
      "(/,1X,' ********************************************',/,1X,' *  SUMMARY OF "
      "TERRAIN HEIGHTS ENTERED FOR  *',/,1X,' *    SIMPLE ELEVATED TERRAIN PROCEDURE     "
      "*',/,1X,' ********************************************',/,/,1X,'      TERRAIN        "
      "DISTANCE RANGE (M)',/,1X,'       HT (M)       MINIMUM     MAXIMUM',/,1X,'      "
      "-------      --------    --------')");
  for (int i = 1; i <= 50; ++i) {
    // A minimum of 0 marks an empty slot. The scan goes on past it, so entries need not be
    // contiguous; a maximum of 0 prints as '--'.
    if (TERSUM.TXMIN[i] <= 0.0f) continue;
    if (TERSUM.TXMAX[i] > 0.0f)
      io::write(
          REPORT, "(8X,F6.0,7X,F7.0,5X,F7.0)", {TERSUM.THGT[i], TERSUM.TXMIN[i], TERSUM.TXMAX[i]});
    else io::write(REPORT, "(8X,F6.0,7X,F7.0,9X,'--')", {TERSUM.THGT[i], TERSUM.TXMIN[i]});
  }
}

void result_summary() {
  const MAINST_t& m = MAINST;
  both(
      "(/,6X,'***************************************',/,6X,'*** SUMMARY OF TOLVAN MODEL "
      "RESULTS ***',/,6X,'***************************************')");
  both(
      "(/,2X,'CALCULATION',8X,'MAX CONC',4X,'DIST TO',3X,'TERRAIN',/,3X,'PROCEDURE',8X,"
      "'(UG/M**3)',4X,'MAX (M)',4X,'HT (M)',/,1X,'--------------    -----------   -------   "
      "-------')");
  if (m.CMAXST > 0.0f)
    both("(1X,'SIMPLE TERRAIN',5X,G10.4,3X,F7.0,5X,F5.0,/)", {m.CMAXST, m.XMAXST, m.TMAXST});
  if (CTRES.CT24 > 0.0f)
    both("(1X,'COMPLEX TERRAIN',4X,G10.4,3X,F7.0,5X,F5.0,' (24-HR CONC)',/)",
        {CTRES.CT24, CTRES.XCT, CTRES.HTCT});

  const auto& C = ARRAYS.CAVCON;
  const auto& L = ARRAYS.CAVLEN;
  // Once this test passes, every row of the chosen layout is printed, including those whose
  // concentration is 0.
  if (C[1] > 0.0f || C[3] > 0.0f) {
    if (m.ISS == 0) {
      // Case 1 in entries 1 and 2, case 2 in entries 3 and 4.
      const char* row =
          "(1X,'BLDG. CAVITY-',I1,5X,G10.4,3X,F7.0,7X,'--','  (DIST = CAVITY LENGTH)',/)";
      for (int unit : {CONSOLE, REPORT}) {
        io::write(unit, row, {int32_t{1}, C[1], L[1]});
        io::write(unit, row, {int32_t{2}, C[3], L[3]});
      }
    } else {
      for (int k = 1; k <= 4; ++k) {
        for (int unit : {CONSOLE, REPORT}) {
          io::write(unit, "(1X,'BUILDING CAVITY ',3X,G10.4,3X,F7.0,7X,'--',A27)",
              {C[k], L[k], CAVITY_TEXT[k][0]});
          // The 47 blanks equal the width before '--' in the row above (1 + 16 + 3 + 10 + 3 + 7 +
          // 7), so the two halves of the description line up.
          io::write(unit, "(47X,'--',A27)", {CAVITY_TEXT[k][1]});
        }
      }
    }
    blank_line_both();
  }

  if (m.CFUMI > 0.0f)
    both("(1X,'INV BREAKUP FUMI',3X,G10.4,3X,F7.0,7X,'--',/)", {m.CFUMI, m.XFUMI});
  // No trailing slash in this format: the reminder below opens with one, which supplies the blank
  // line.
  if (m.CSHORE > 0.0f) both("(1X,'SHORELINE FUMI',5X,G10.4,3X,F7.0,7X,'--')", {m.CSHORE, m.XSHMAX});
  both(
      "(/,1X,'***************************************************',/,1X,'** REMEMBER TO "
      "INCLUDE BACKGROUND CONCENTRATIONS **',/,1X,'***************************************"
      "************',/)");
}

void hard_copy_question() {
  const char answer = io::ask_yn([] {
    io::write_list(CONSOLE, {"DO YOU WANT TO PRINT A HARDCOPY OF THE RESULTS?", "  ENTER Y OR N:"});
  });
  if (answer == 'Y' || answer == 'y') {
    HARDCP();
    io::write(CONSOLE, "(' THE OUTPUT FILE, \"',A12,'\", HAS BEEN PRINTED.',/,'1')",
        {CHRVAR.OUTFIL.str()});
  } else {
    io::write(CONSOLE, "(' THE RESULTS OF THIS RUN ARE IN FILE, \"',A12,'\".',/,'1')",
        {CHRVAR.OUTFIL.str()});
  }
}

void HARDCP() {
  // The report is read through a second stream, so text still buffered for writing would be absent
  // from the copy.
  io::flush_all();
  std::ifstream report(report_file_name(), std::ios::binary);
  if (!report) io::input_failure("THE REPORT FILE COULD NOT BE READ BACK");

  std::ostringstream printed;
  io::attach(io::PRINTER, &printed);
  std::string line;
  while (std::getline(report, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cuts longer lines and pads shorter ones, giving the 80A1 format exactly one item per column.
    line.resize(80, ' ');
    fmt::Items chars;
    chars.reserve(80);
    for (char c : line) chars.emplace_back(std::string(1, c));
    io::write(io::PRINTER, "(80A1)", chars);
  }
  // The loop ends on a read error as well as at the end of the file; this check tells them apart
  // before anything is sent to the printer.
  if (report.bad()) io::input_failure("THE REPORT FILE COULD NOT BE READ BACK");
  io::write(io::PRINTER, "(1X,A1)", {std::string(1, '\f')});
  // The unit points at the local stream, so it must be detached before that stream goes out of
  // scope.
  io::attach(io::PRINTER, static_cast<std::ostream*>(nullptr));
  deliver_to_printer(printed.str());
}

}  // namespace tv
