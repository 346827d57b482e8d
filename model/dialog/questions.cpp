/*
 * Puts the questions that the source dialogues share, stores the answers straight in the global
 * state and writes the common parts of the report. When receptor_height or building returns false,
 * restart has already written its message, and the caller only has to leave its pass and begin
 * again. A refused value stays in its field until the question is asked anew. Numbers read by ask
 * go to the echo file before their range check, so that file holds refused answers too.
 */
#include "dialog/questions.h"

#include <cmath>
#include <string>

#include "io/io.h"
#include "state.h"

namespace tv::dialog {

using io::CONSOLE;
using io::ECHO;
using io::REPORT;

// v is normally a field of the shared state, which the answer overwrites at once; range checks are
// left to the caller.
void ask(float& v, const fmt::Items& prompt, Echo echo) {
  io::ask_numbers([&] { io::write_list(CONSOLE, prompt); }, {v});
  io::write(ECHO, echo == Echo::G14_6 ? "(G14.6)" : "(1X,G11.4)", {v});
}

bool restart() {
  io::write_list(CONSOLE, {"YOU HAVE ENTERED AN UNACCEPTABLE VALUE.  START", " OVER."});
  return false;
}

bool receptor_height(Echo echo) {
  ask(SRCPAR.ZFLAG, {"ENTER RECEPTOR HEIGHT ABOVE GROUND (FOR", " FLAGPOLE RECEPTOR) (M): "}, echo);
  return SRCPAR.ZFLAG >= 0 || restart();
}

void urban_rural() {
  char choice = ' ';
  // The blank stands for no choice yet, so an unusable answer simply brings the question back.
  while (choice == ' ') {
    io::write_list(CONSOLE, {"ENTER URBAN/RURAL OPTION (U=URBAN, R=RURAL): "});
    CHRVAR.URBINP.assign(io::read_line(80).c_str());
    int32_t iurb = 0;
    // The first 20 columns are tried as an integer first. An empty answer reads as 0, is echoed,
    // matches neither option and is asked again.
    if (read_int_field(std::string_view(CHRVAR.URBINP.data(), 20), iurb)) {
      // Every integer read is echoed, also one that is refused, so that a
      // replay of the echo file is refused in the same place.
      IOUNIT.IURB = iurb;
      io::write_list(ECHO, {IOUNIT.IURB});
      if (iurb == 1) choice = 'U';
      if (iurb == 2) choice = 'R';
    } else {
      // Reached only when the field is not an integer, and only the first character counts:
      // "rural" gives R and "1 X" gives U, but a letter after a leading blank is not found.
      char c = CHRVAR.URBINP[0];
      if (c == '1' || c == 'U' || c == 'u') choice = 'U';
      if (c == '2' || c == 'R' || c == 'r') choice = 'R';
      // The canonical letter, not the one typed.
      if (choice != ' ') io::write(ECHO, "(A1)", {std::string(1, choice)});
    }
  }
  const bool urban = choice == 'U';
  OPTSW.URBAN = urban;
  OPTSW.RURAL = !urban;
  CHRVAR.URBCHR.assign(urban ? "U" : "R");
  CHRVAR.URBOPT.assign(urban ? "URBAN" : "RURAL");
}

void no_building() {
  // Clears answers left by an earlier pass or source, so that the input block shows zeros when no
  // building is considered.
  SRCPAR.HB = 0;
  SRCPAR.BMIN = 0;
  SRCPAR.BMAX = 0;
  SRCPAR.BDIAG = 0;
}

bool building(Echo echo) {
  char yn = io::ask_yn(
      [] { io::write_list(CONSOLE, {"CONSIDER BUILDING DOWNWASH IN CALCS?  ENTER Y OR N:"}); });
  if (yn == 'N' || yn == 'n') {
    no_building();
    return true;
  }
  ask(SRCPAR.HB, {"ENTER BUILDING HEIGHT (M):"}, echo);
  if (SRCPAR.HB < 0) return restart();
  ask(SRCPAR.BMIN, {"ENTER MINIMUM HORIZ BLDG DIMENSION (M):"}, echo);
  if (SRCPAR.BMIN < 0) return restart();
  ask(SRCPAR.BMAX, {"ENTER MAXIMUM HORIZ BLDG DIMENSION (M):"}, echo);
  if (SRCPAR.BMAX < 0) return restart();
  if (SRCPAR.BMIN > SRCPAR.BMAX) std::swap(SRCPAR.BMIN, SRCPAR.BMAX);
  const double bmin = SRCPAR.BMIN, bmax = SRCPAR.BMAX;
  // The diagonal of the building's footprint: sides of 30 and 40 m give 50 m. Squaring in double
  // keeps large dimensions from overflowing.
  SRCPAR.BDIAG = sat32(std::sqrt(bmin * bmin + bmax * bmax));
  return true;
}

bool complex_terrain_wanted() {
  const char answer = io::ask_yn([] {
    io::write_list(CONSOLE, {"USE COMPLEX TERRAIN TOLVAN FOR ", "TERRAIN ABOVE STACK HEIGHT?"});
    io::write_list(CONSOLE, {"ENTER Y OR N:"});
  });
  return answer == 'Y' || answer == 'y';
}

void input_block(
    std::string_view rest_of_format, fmt::Items values, std::string_view inputs_title) {
  io::write(REPORT, "(70X,A8,/,70X,A8)", {DATTIM.RUNDAT.str(), DATTIM.RUNTIM.str()});
  // This part opens the parenthesis that rest_of_format closes. The title lands inside a quoted
  // literal, so an apostrophe in it would end that literal early.
  std::string format =
      "(' ',1X,'***  TOLVAN3 MODEL RUN  ***',/,2X,'*** VERSION DATED ',A5,' ***',/,/,"
      "1X,A79,/,/,1X,'";
  format += inputs_title;
  format += "',/,";
  format += rest_of_format;
  // The version and title must come first, because the heading's A5 and A79 consume them before
  // the caller's formats take their values.
  values.insert(values.begin(), {CHRVAR.VERSN.str(), CHRVAR.TITLE.str()});
  io::write(REPORT, format, values);
}

void run_notes() {
  if (METPAR.IKALMO == 1) {
    io::write(REPORT,
        "(' THE NON-REGULATORY BUT CONSERVATIVE KALMO 2 MIXING',"
        "' HEIGHT OPTION WAS SELECTED.')");
  } else {
    io::write(REPORT, "(' THE REGULATORY (DEFAULT) MIXING HEIGHT OPTION WAS',' SELECTED.')");
  }
  if (METPAR.HANE == 10.0f) {
    io::write(REPORT,
        "(' THE REGULATORY (DEFAULT) ANEMOMETER HEIGHT OF',F5.1,' METERS WAS ENTERED.',/)",
        {METPAR.HANE});
  } else {
    io::write(REPORT,
        "(' A NON-REGULATORY ANEMOMETER HEIGHT (HANE) OF',F6.1,"
        "' METERS WAS ENTERED.',/)",
        {METPAR.HANE});
  }
}

namespace {

// The field without its blanks; tabs count as blanks, as in numeric answers.
std::string packed(std::string_view field) {
  // Blanks inside a number vanish too, so "1 0.5" is read as 10.5.
  std::string s;
  for (char c : field)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

// An all-blank field is 0; otherwise the packed field must be one number.
template <class T, class Parse>
bool read_field(std::string_view field, T& v, Parse parse) {
  const std::string s = packed(field);
  if (!s.empty()) return parse(s, v);
  v = 0;
  return true;
}

}  // namespace

bool read_real_field(std::string_view field, float& v) {
  return read_field(field, v, [](std::string_view s, float& r) { return io::parse_real(s, r); });
}

bool read_int_field(std::string_view field, int32_t& v) {
  return read_field(field, v, [](std::string_view s, int32_t& r) { return io::parse_int(s, r); });
}

}  // namespace tv::dialog
