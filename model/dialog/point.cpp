// PNTINP: the point-source dialogue and the point input block.
#include <algorithm>
#include <string>

#include "dialog/dialog.h"
#include "dialog/questions.h"
#include "io/io.h"
#include "io/upcase.h"
#include "state.h"

namespace tv {

namespace {

using dialog::ask;
using dialog::Echo;
using dialog::restart;
using io::CONSOLE;
using io::ECHO;
using io::REPORT;

constexpr Echo E = Echo::G14_6;

void velocity_prompt() {
  io::write_list(CONSOLE, {"ENTER STACK GAS EXIT VELOCITY OR FLOW RATE:"});
  io::write(CONSOLE, "(' OPTION 1 : EXIT VELOCITY (M/S):',/,'  DEFAULT - ENTER NUMBER ONLY   ')");
  io::write(CONSOLE,
      "(' OPTION 2 : VOLUME FLOW RATE (M**3/S):',/,"
      "'            EXAMPLE \"VM=20.00\"      ')");
  io::write(CONSOLE,
      "(' OPTION 3 : VOLUME FLOW RATE (ACFM):',/,"
      "'            EXAMPLE \"VF=1000.00\"     ')");
}

void cannot_process() {
  io::write(CONSOLE,
      "(15X,'*************************************',/,"
      "15X,'*  THE OPTION CAN NOT BE PROCESSED  *',/,"
      "15X,'*    PLEASE RE-ENTER YOUR OPTION    *',/,"
      "15X,'*************************************')");
}

// Column of the last character that is not a blank, 0 for an all-blank text.
int last_nonblank(const std::string& s) {
  const size_t p = s.find_last_not_of(' ');
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

bool flow_given(const char* tag) { return CHRVAR.VELINP.str().compare(0, 3, tag) == 0; }

// Exit velocity, or a volume flow rate from which it follows. False when a
// flow rate is negative (the dialogue starts over; that answer is not echoed).
bool exit_velocity() {
  for (;;) {
    velocity_prompt();
    CHRVAR.VELINP.assign(io::read_line(80).c_str());
    UPCASE(CHRVAR.VELINP, last_nonblank(CHRVAR.VELINP.str()));
    const std::string line = CHRVAR.VELINP.str();
    const bool vm = flow_given("VM="), vf = flow_given("VF=");
    if (vm || vf) {
      float flow = 0;
      if (!dialog::read_real_field(std::string_view(line).substr(3, 20), flow)) {
        cannot_process();
        continue;
      }
      (vm ? STKPAR.FLOWM : STKPAR.FLOWF) = flow;
      if (flow < 0) return false;
      io::write(ECHO, "(A80)", {line});
      // A stack diameter of 0 would divide by zero: the diameter floor
      // that the calculations apply anyway is used here already. A
      // diameter above 0, however small, is divided by as given.
      const double ds = STKPAR.DS > 0.0f ? STKPAR.DS : 1.0E-5f;
      if (vm) STKPAR.VS = sat32(4 * double(flow) / (ds * ds * double(3.141593f)));
      else STKPAR.VS = sat32(double(flow) * double(0.028316848f) / (ds * ds * double(47.123894f)));
      return true;
    }
    float vs = 0;
    if (!dialog::read_real_field(std::string_view(line).substr(0, 20), vs)) {
      cannot_process();
      continue;
    }
    STKPAR.VS = vs;
    io::write(ECHO, "(G14.6)", {STKPAR.VS});
    return true;  // a negative velocity is kept; the floor raises it
  }
}

// One pass through the questions; false when an answer was out of range.
bool point_pass() {
  dialog::no_building();
  ask(SRCPAR.Q, {"ENTER EMISSION RATE (G/S): "}, E);
  if (SRCPAR.Q <= 0) return restart();
  ask(STKPAR.HS, {"ENTER STACK HEIGHT (M): "}, E);
  if (STKPAR.HS < 0) return restart();
  ask(STKPAR.DS, {"ENTER STACK INSIDE DIAMETER (M): "}, E);
  if (STKPAR.DS < 0) return restart();
  if (!exit_velocity()) return restart();
  ask(STKPAR.TS, {"ENTER STACK GAS EXIT TEMPERATURE (K): "}, E);
  if (STKPAR.TS < 0) return restart();
  ask(METPAR.TA, {"ENTER AMBIENT AIR TEMPERATURE (USE 293 FOR ", "DEFAULT) (K): "}, E);
  if (METPAR.TA < 0) return restart();
  if (!dialog::receptor_height(E)) return false;
  dialog::urban_rural();
  return dialog::building(E);
}

}  // namespace

void PNTINP() {
  RUNSW.CTONLY = false;
  while (!point_pass()) {}
  MAINST.CMPLX = dialog::complex_terrain_wanted();
  if (!MAINST.CMPLX) dialog::point_block();
}

void dialog::point_block() {
  dialog::input_block(
      "1X,'   SOURCE TYPE            =        POINT',/,"
      "1X,'   EMISSION RATE (G/S)    = ',G16.6,/,"
      "1X,'   STACK HEIGHT (M)       = ',F12.4,/,"
      "1X,'   STK INSIDE DIAM (M)    = ',F12.4,/,"
      "1X,'   STK EXIT VELOCITY (M/S)= ',F12.4,/,"
      "1X,'   STK GAS EXIT TEMP (K)  = ',F12.4,/,"
      "1X,'   AMBIENT AIR TEMP (K)   = ',F12.4,/,"
      "1X,'   RECEPTOR HEIGHT (M)    = ',F12.4,/,"
      "1X,'   URBAN/RURAL OPTION     = ',7X,A5,/,"
      "1X,'   BUILDING HEIGHT (M)    = ',F12.4,/,"
      "1X,'   MIN HORIZ BLDG DIM (M) = ',F12.4,/,"
      "1X,'   MAX HORIZ BLDG DIM (M) = ',F12.4,/)",
      {SRCPAR.Q, STKPAR.HS, STKPAR.DS, STKPAR.VS, STKPAR.TS, METPAR.TA, SRCPAR.ZFLAG,
          CHRVAR.URBOPT.str(), SRCPAR.HB, SRCPAR.BMIN, SRCPAR.BMAX});
  dialog::run_notes();
  if (flow_given("VM="))
    io::write(REPORT,
        "(1X,'   STACK EXIT VELOCITY WAS CALCULATED FROM',/,"
        "1X,'   VOLUME FLOW RATE =',G16.8,' (M**3/S) ')",
        {STKPAR.FLOWM});
  if (flow_given("VF="))
    io::write(REPORT,
        "(1X,'   STACK EXIT VELOCITY WAS CALCULATED FROM',/,"
        "1X,'   VOLUME FLOW RATE =',G16.8,' (ACFM) ')",
        {STKPAR.FLOWF});

  // The calculations need positive exit values; the block shows them as given.
  STKPAR.VS = std::max(STKPAR.VS, 1.0E-5f);
  STKPAR.DS = std::max(STKPAR.DS, 1.0E-5f);
  STKPAR.TS = std::max(STKPAR.TS, 1.0E-5f);
  METPAR.TA = std::max(METPAR.TA, 1.0E-5f);
}

}  // namespace tv
