#include "main_steps.h"

#include <cmath>
#include <ctime>
#include <string>

#include "format/format.h"
#include "io/io.h"
#include "io/upcase.h"
#include "state.h"

namespace tv {

using io::CONSOLE;
using io::ECHO;

namespace {

template <int N>
void set_text(Text<N>& t, const std::string& s) {
  for (int i = 0; i < N; ++i) t[i] = i < static_cast<int>(s.size()) ? s[i] : ' ';
}

}  // namespace

void startup() {
  CHRVAR.OUTFIL = "TOLVAN.OUT  ";
  CHRVAR.SRCTYP = "    ";

  // Results of procedures that may not run stay 0 so that the summary skips them.
  STKPAR.SYINIT = STKPAR.SZINIT = 0;
  SRCPAR.HB = SRCPAR.BMIN = SRCPAR.BMAX = SRCPAR.BDIAG = 0;
  SRCHST.DELX = 0;
  MAINST.CMAXST = MAINST.XMAXST = MAINST.TMAXST = 0;
  CTRES.CT24 = CTRES.XCT = CTRES.HTCT = 0;
  MAINST.CFUMI = MAINST.XFUMI = MAINST.CSHORE = MAINST.XSHMAX = 0;
  ARRAYS.CAVCON.fill(0);
  ARRAYS.CAVLEN.fill(0);
  MAINST.XSSTK = MAINST.XLSTK = 0;
  MAINST.NTER = 0;
  TERSUM.THGT.fill(0);
  TERSUM.TXMIN.fill(0);
  TERSUM.TXMAX.fill(0);
  RUNSW.POINT = RUNSW.FLARE = RUNSW.AREA = RUNSW.VOLUME = RUNSW.DISC = RUNSW.DEBUG = false;
  MAINST.ONROOF = true;

  // Run date MM/DD/YY and time HH:MM:SS from the local clock.
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  set_text(DATTIM.RUNDAT,
      fmt::format_text("(2(I2.2,'/'),I2.2)",
          {int32_t(t.tm_mon + 1), int32_t(t.tm_mday), int32_t((t.tm_year + 1900) % 100)}, 8));
  set_text(DATTIM.RUNTIM, fmt::format_text("(2(I2.2,':'),I2.2)",
                              {int32_t(t.tm_hour), int32_t(t.tm_min), int32_t(t.tm_sec)}, 8));

  io::write(CONSOLE, "(1X,' ******  TOLVAN3 MODEL  ******')");
  io::write(CONSOLE, "(1X,' **** VERSION DATED ',A5,' ****')", {CHRVAR.VERSN.str()});
  io::open_files();
}

void read_title() {
  io::write_list(CONSOLE, {" "});
  io::write_list(CONSOLE, {"ENTER TITLE FOR THIS RUN (UP TO 79 CHARACTERS):"});
  set_text(CHRVAR.TITLE, io::read_line(79));
  io::write(ECHO, "(A79)", {CHRVAR.TITLE.str()});
  // Only the exact upper-case word switches the debug file on.
  if (CHRVAR.TITLE.str().compare(74, 5, "DEBUG") == 0) {
    RUNSW.DEBUG = true;
    io::open_debug();
  }
}

bool parse_source_line() {
  Text<50>& line = MAINST.LINE;
  int ilen = 0;  // column of the last character that is not a blank
  for (int i = 0; i < 50; ++i)
    if (line[i] != ' ') ilen = i + 1;
  UPCASE(line, ilen);

  METPAR.IKALMO = 0;
  MAINST.ISS = 0;
  MAINST.NCHR = " ";
  MAINST.SSCHR = "  ";

  CHRVAR.SRCTYP = "    ";
  CHRVAR.SRCTYP[0] = line[0];
  const bool dep = line[1] == 'D' && line[2] == 'E' && line[3] == 'P';

  // N option: the letter counts wherever it stands, also inside a word.
  for (int i = 0; i < ilen; ++i)
    if (line[i] == 'N') {
      METPAR.IKALMO = 1;
      MAINST.NCHR = "N";
    }

  // Anemometer height: every digit of the line, weighted by its column
  // distance from the last point (or from the end of the line).
  int idot = ilen + 1;
  for (int i = 0; i < ilen; ++i)
    if (line[i] == '.') idot = i + 1;
  METPAR.HANE = 0;
  // So many digits that the height overflows 32 bits: the line is refused,
  // and the height kept for its echo is the largest 32-bit value.
  bool too_high = false;
  for (int j = 1; j <= ilen; ++j) {
    const char c = line[j - 1];
    if (c < '0' || c > '9') continue;
    // A zero adds nothing (times a power beyond 32 bits it would be a NaN).
    if (c == '0') continue;
    int k = idot - j;
    if (k > 0) k = k - 1;
    const float power = r32(std::pow(10.0, k));
    const double sum = double(METPAR.HANE) + double(c - '0') * double(power);
    if (!std::isfinite(r32(sum))) too_high = true;
    METPAR.HANE = sat32(sum);
  }
  METPAR.ZREF = 10.0f;
  if (METPAR.HANE > 1.0E-4f) METPAR.ZREF = METPAR.HANE;
  else METPAR.HANE = 10.0f;

  // SS option: two adjacent columns.
  for (int i = 1; i < ilen; ++i)
    if (line[i - 1] == 'S' && line[i] == 'S') {
      MAINST.ISS = 1;
      MAINST.SSCHR = "SS";
    }

  const char type = line[0];
  if (dep) return false;
  if (too_high) return false;
  return type == 'P' || type == 'F' || type == 'A' || type == 'V';
}

void ask_source_type() {
  io::write_list(CONSOLE, {" "});
  for (;;) {
    io::write(CONSOLE,
        "(' ENTER SOURCE TYPE: P    FOR POINT  ',/,"
        "'                    F    FOR FLARE  ',/,"
        "'                    A    FOR AREA   ',/,"
        "'                    V    FOR VOLUME ')");
    io::write_list(CONSOLE, {"   ALSO ENTER ANY OF THE FOLLOWING OPTIONS ", "ON THE SAME LINE:"});
    io::write_list(CONSOLE, {" "});
    io::write_list(CONSOLE, {"     N    - TO USE THE NON-REGULATORY BUT ", "CONSERVATIVE KALMO 2"});
    io::write_list(CONSOLE, {"            MIXING HEIGHT OPTION,"});
    io::write_list(
        CONSOLE, {"     nn.n - TO USE AN ANEMOMETER HEIGHT OTHER ", "THAN THE REGULATORY"});
    io::write_list(CONSOLE, {"            (DEFAULT) 10 METER HEIGHT."});
    io::write_list(
        CONSOLE, {"     SS   - TO USE A NON-REGULATORY ", "CAVITY CALCULATION ALTERNATIVE"});
    io::write_list(CONSOLE, {"  Example - PN 7.0 SS (entry for a point source)"});
    io::write_list(CONSOLE, {" "});
    io::write_list(CONSOLE, {" ENTER SOURCE TYPE AND ANY OF THE ABOVE OPTIONS:"});

    set_text(MAINST.LINE, io::read_line(50));
    const bool accepted = parse_source_line();
    // Every line is echoed, refused ones too, so that a replay of the echo
    // file refuses and accepts the same lines.
    io::write(ECHO, "(A4,1X,A1,1X,F8.1,1X,A2)",
        {CHRVAR.SRCTYP.str(), MAINST.NCHR.str(), METPAR.HANE, MAINST.SSCHR.str()});
    if (!accepted) continue;
    switch (CHRVAR.SRCTYP[0]) {
      case 'P': RUNSW.POINT = true; break;
      case 'F': RUNSW.FLARE = true; break;
      case 'A': RUNSW.AREA = true; break;
      default: RUNSW.VOLUME = true; break;
    }
    return;
  }
}

void ask_simple_terrain() {
  if (RUNSW.AREA) {
    OPTSW.FLAT = true;
    OPTSW.ELEV = false;
    return;
  }
  const char c = io::ask_yn([] {
    io::write_list(CONSOLE, {"USE SIMPLE TERRAIN TOLVAN WITH TERRAIN", " ABOVE STACK BASE?"});
    io::write_list(CONSOLE, {"ENTER Y OR N:"});
  });
  OPTSW.ELEV = c == 'Y' || c == 'y';
  OPTSW.FLAT = !OPTSW.ELEV;
}

}  // namespace tv
