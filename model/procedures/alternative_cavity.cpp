/*
 * Estimates the concentration in the cavity behind a building for a stack on or beside its roof.
 * The driver asks for the stack positions, then runs the model four times, with each side along
 * the wind and the stack near either face, into slots 1 to 4 of CAVCON and CAVLEN. Each run sizes
 * the cavity once, then tries 10-m winds of 1 to 20 m/s: plume rise gives the height at the
 * cavity's end, the Gaussian share below the cavity top gives the mass caught, and the largest
 * concentration is kept. The questions come first because the runs read their answers from the
 * shared MAINST.
 */
#include "procedures/alternative_cavity.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "io/io.h"
#include "state.h"

namespace tv {

namespace {

using io::CONSOLE;
using io::ECHO;
using io::REPORT;

double sq(double v) { return v * v; }

void asterisks(int unit) { io::write_list(unit, {"****************************************"}); }

// Reads one stack position (divided by the along-wind building length) without
// retry; a position beyond the roof edge is moved to the edge.
void read_stack_position(float& xl) {
  io::read_numbers_no_retry({xl});
  // The sign is dropped because the roof is treated as symmetric: orientation runs the stack on
  // both sides of the centre anyway.
  xl = std::fabs(xl);
  if (xl > 0.5f) {
    xl = 0.5f;
    // Both position questions share this flag, so one position beyond the edge clears it for the
    // whole calculation.
    MAINST.ONROOF = false;
    io::write_list(CONSOLE);
  }
  // The echo comes after the limit, so an entry of -0.7 is echoed as 0.5, the value the model
  // uses.
  io::write_list(ECHO, {xl});
}

void ask_print_all() {
  io::write_list(CONSOLE,
      {"Print concentration for all modeled speeds", " in addition to maximum concentration? "});
  const std::string answer = io::read_line(1);
  io::write(ECHO, "(A1)", {answer});
  // An answer not starting with Y or y means no. An empty string does too, since its element 0 is
  // the null character.
  MAINST.PRTALL = answer[0] == 'Y' || answer[0] == 'y';
}

// The answer goes to XLSTK, which configurations 3 and 4 use; the questions come in the opposite
// order to the runs.
void ask_longer_side_position() {
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"Enter stack location (divided ", "by along-wind building scale, L)."});
  io::write_list(CONSOLE, {"Origin for this is the CENTER of building,", " so (absolute) ",
                              "value lies between 0.0 and 0.5 if the stack", " is on the roof."});
  io::write_list(CONSOLE, {"(It is reset in the model to 0.5 if larger)"});
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"Case 1:  LONGER side ALONG flow"});
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"         Example for (x/L = .4):"});
  io::write_list(CONSOLE);
  for (const char* s :
      {"             x/L", "        :-----------: ", "     +--------------.---------------+ ",
          "     |              .               | ", "     |  S           .               | ",
          "     |              .               | ", "     |              .               | ",
          "     +--------------.---------------+ ", "    .5              0              .5 "})
    io::write_list(CONSOLE, {s});
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"             <--- Wind --->           "});
  io::write_list(CONSOLE);
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"ENTER x/L (LONGER side ALONG flow) = "});
  read_stack_position(MAINST.XLSTK);
}

// The answer goes to XSSTK, which configurations 1 and 2 use with BMIN as the along-wind length.
void ask_shorter_side_position() {
  for (int i = 0; i < 3; ++i) io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"Case 2:  SHORTER side ALONG flow "});
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"         Example for (x/L = .15)"});
  io::write_list(CONSOLE);
  for (const char* s : {"                    x/L  ",
           "                    :-:           ", "             +------.------+      ",
           "             |      .      |      ", "             |      . S    |      "})
    io::write_list(CONSOLE, {s});
  for (int i = 0; i < 7; ++i) io::write_list(CONSOLE, {"             |      .      |      "});
  io::write_list(CONSOLE, {"             +------.------+      "});
  io::write_list(CONSOLE, {"            .5      0     .5      "});
  io::write_list(CONSOLE, {std::string(30, ' ')});
  io::write_list(CONSOLE, {"             <--- Wind --->       "});
  io::write_list(CONSOLE);
  io::write_list(CONSOLE, {"x/L (SHORTER side ALONG flow) = "});
  read_stack_position(MAINST.XSSTK);
}

// One configuration k of the table of wind directions and stack positions.
void configuration(int k, const char* title1, const char* title2, float W, float XL, float XSTK) {
  io::write_list(REPORT);
  io::write_list(REPORT);
  io::write_list(REPORT, {title1, title2});
  MAINST.XSTK = XSTK;
  // The results go straight into slot k by reference, so a building too narrow for the model
  // leaves -999.0 in both tables.
  CAVITY2(IOUNIT.IPRT, IOUNIT.IOUT, XSTK, STKPAR.HS, STKPAR.VS, STKPAR.DS, STKPAR.TS, METPAR.TA,
      SRCPAR.Q, SRCPAR.HB, W, XL, MAINST.PRTALL, ARRAYS.CAVCON[k], ARRAYS.CAVLEN[k]);
}

// One orientation of the building: the stack nearer the upwind face into slot
// k, nearer the downwind face into slot k + 1. A stack at the centre (x/L 0)
// has one position only; its slot k + 1 repeats slot k.
void orientation(int k, const std::array<const char*, 4>& titles, float W, float XL, float xl) {
  // Turns the distance from the centre into a distance from the upwind face: xl = 0.4 with XL = 50
  // m gives 5 m here and 45 m for the mirrored position below. At the edge, xl = 0.5, the two are
  // 0 and XL.
  const float upwind = r32((0.5 - xl) * XL);
  configuration(k, titles[0], titles[1], W, XL, upwind);
  if (xl != 0.0f) {
    configuration(k + 1, titles[2], titles[3], W, XL, r32(double(XL) - upwind));
  } else {
    ARRAYS.CAVCON[k + 1] = ARRAYS.CAVCON[k];
    ARRAYS.CAVLEN[k + 1] = ARRAYS.CAVLEN[k];
  }
}

}  // namespace

float ERF(float X) { return r32(std::erf(double(X))); }

// Evaluates the normal distribution through ERF. A plume centred exactly at HR is split 0.5 and
// 0.5; the floor on SIGZ keeps a plume without spread from dividing by zero, so it falls almost
// wholly on one side.
void CAVFRC(float ZPL, float SIGZ, float HR, float& FBELOW, float& FABOVE) {
  const float S = std::max(SIGZ, 1.0E-5f);
  const float ARG = sat32((double(HR) - ZPL) / S / 1.4142136f);
  FBELOW = r32((1.0 + ERF(ARG)) / 2.0);
  FABOVE = r32(1.0 - FBELOW);
}

// Adds a buoyant and a momentum term as cubes and takes the cube root, once for each distance. The
// wind is floored at 1 m/s, but VS is a divisor here and has no floor, so the caller must pass an
// exit speed above 0.
void CAVRIS(float U, float TA, float TS, float HS, float VS, float DS, float FMP, const float* XD,
    int NX, float FBP, float* DH, float* ZPL, float& XFIN, float& DHM) {
  const float UU = std::max(U, 1.0f);
  const float FM = sat32(double(TA) * FMP);
  const float FB = sat32((double(TS) - TA) * FBP);
  const float BJ = r32(0.3333333f + double(UU) / VS);
  const float A = sat32(3.0 * FM / (double(BJ) * BJ * UU * UU));
  XFIN = sat32(4.0 * DS * sq(double(VS) + 3.0 * UU) / (double(VS) * UU));
  // Its cube is A * XFIN again, so the momentum term passes from growing to constant at XFIN
  // without a jump.
  DHM = sat32(std::pow(double(A) * XFIN, double(0.3333333f)));
  for (int i = 0; i < NX; ++i) {
    const double X = XD[i];
    const double buoyant = 4.096f * double(FB) * X * X / (double(UU) * UU * UU);
    // Only the momentum term stops growing at XFIN; the buoyant term goes on.
    if (X < XFIN) DH[i] = sat32(std::pow(buoyant + double(A) * X, double(0.3333333f)));
    else DH[i] = sat32(std::pow(buoyant + double(DHM) * DHM * DHM, double(0.33333334f)));
    ZPL[i] = sat32(double(DH[i]) + HS);
  }
}

// Sizes the cavity from the building first, since its length and height do not depend on the wind,
// then searches the speeds. W is a local copy that may be cut below; HB keeps its full value
// beside the limited H.
void CAVITY2(int IPRT, int IOUT, float XSTK, float HS, float VS, float DS, float TS, float TA,
    float Q, float HB, float W, float XL, bool PRTALL, float& CONC, float& XLEN) {
  // The version banner is the one report line without carriage control.
  io::write(
      IOUT, "(/,'*** CAVITY2 -- Version: ',A8,3X,'Level: ',A8,' ***')", {"1.0     ", "940325  "});

  // Length of a string from the stack top to the downwind roof edge and down the rear wall. HB =
  // 20, HS = 23 and a stack 4 m from that edge give 20 + 5 = 25 m. A stack top below the roof
  // counts as level with it.
  float SDOWN = sat32(HB + std::sqrt(sq(std::max(double(HS) - HB, 0.0)) + sq(double(XL) - XSTK)));
  if (SDOWN == 0.0f) SDOWN = 1.0E-5f;
  const float FMP = sat32(double(VS) * VS * DS * DS / (4.0 * TS));
  // This model takes g as 9.81.
  const float FBP = sat32(9.81f * double(VS) * DS * DS / (4.0 * TS));

  // Neither dimension may count for more than 8 times the other in the scale R. HB = 10 and W =
  // 100 give W = 80 and R = 20, the cube root of 10 * 10 * 80, so XLC is 18 m and HC 4.4 m.
  float H = HB;
  if (8.0 * W < H) H = sat32(8.0 * W);
  if (8.0 * H < W) W = sat32(8.0 * H);
  const float R = r32(std::pow(double(std::min(H, W)), double(0.6666667f)) *
                      std::pow(double(std::max(H, W)), double(0.3333333f)));
  const float VF = sat32(3.1415927f * double(VS) * DS * DS / 4.0);
  const float XLC = r32(0.9f * double(R));
  const float HC = r32(0.22f * double(R));

  // The ratio is tested as computed; only the value printed is rounded.
  if (double(W) / H <= 0.2f) {
    // H has already been cut to 8 W, so the ratio can be as low as 0.125: W = 10 and HB = 100 give
    // H = 80. Returning here means that no maximum line is printed.
    const fmt::Items warning{"WARNING -- W/H le 0.2 -- Vossmark (1984) ",
        "relationships for Lr and Wr do not apply -- w = ", W, " h = ", H,
        " w/h = ", r32(double(W) / H)};
    io::write_list(IOUT, warning);
    io::write_list(IPRT, warning);
    CONC = -999.0f;
    XLEN = -999.0f;
    return;
  }

  const float LH = std::clamp(r32(double(XL) / HB), 0.3f, 3.0f);
  // Uses the limited W. With XL = HB = 10 and W = 80, LH is 1 and the length is 144 / 2.92, about
  // 49.3 m.
  const float XLR = sat32(
      1.8f * double(W) / (std::pow(double(LH), double(0.3f)) * (1.0 + 0.24f * double(W) / HB)));
  float HR;
  // A roof longer than XLC lets the flow settle back onto it, so the cavity is no higher than the
  // building. With R = 20 and HB = 10, a 30 m roof gives HR = 10 m, a 15 m roof 14.4 m.
  if (XLC < XL) {
    io::write_list(IOUT, {"FLOW IS REATTACHED"});
    HR = HB;
  } else {
    io::write_list(IOUT, {"FLOW IS NOT REATTACHED"});
    HR = sat32(double(HB) + HC);
  }
  io::write_list(IOUT, {"Stack distance from upwind face (m)   = ", XSTK});
  io::write_list(IOUT, {"Cavity Length (m)                     = ", XLR});
  io::write_list(IOUT, {"Cavity Height (m)                     = ", HR});

  // Distance from the stack to the downwind end of the cavity, where plume height and spread are
  // evaluated.
  const float XNW = sat32(double(XL) - XSTK + XLR);
  // Virtual distance that gives the plume a starting size. With XNW = 0 the factor of R cancels in
  // SIGZNW, leaving about 0.4 DS whatever the building.
  const float XVZ =
      sat32(2.35f * std::pow(double(DS) / std::pow(double(R), double(0.25f)), double(1.333333f)));
  const float SIGZNW = sat32(
      0.21f * std::pow(double(R), double(0.25f)) * std::pow(double(XVZ) + XNW, double(0.75f)));

  // Starting at 0 lets the first speed set CONC and XLEN even when its concentration is 0. If the
  // emission is 0, the speeds tie and 20 m/s is reported.
  float best = 0.0f, ubest = 0.0f;
  // The bound lies between 20 and 21, so the loop makes twenty passes.
  for (float U10 = 1.0f; U10 <= 20.1f; U10 = r32(double(U10) + 1.0)) {
    const float UB = r32(U10 * std::pow(double(HB) / 10.0, double(0.2f)));
    // The model's own stack-height speed; the shared stack-top speed stays.
    const float UST = r32(U10 * std::pow(double(std::max(HS, HB)) / 10.0, double(0.2f)));
    const double VR = double(VS) / UST;
    // The two branches meet at VR = 2, where 7 * VR * VR is 28; above that the dilution no longer
    // grows with the speed ratio.
    const float D1 = VR <= 2.0 ? r32(1.0 + 7.0 * (double(TA) / TS) * VR * VR)
                               : r32(1.0 + 28.0 * double(TA) / TS);
    float DH = 0, ZPL = 0, XFIN = 0, DHM = 0;
    CAVRIS(UST, TA, TS, HS, VS, DS, FMP, &XNW, 1, FBP, &DH, &ZPL, XFIN, DHM);
    float FRAC = 0, FABOVE = 0;
    CAVFRC(ZPL, SIGZNW, HR, FRAC, FABOVE);
    // The caught emission is diluted by the ambient flow, growing with the square of SDOWN, plus
    // the stack's own flow times D1. The factor 1.0E6 turns grams into micrograms.
    const float C =
        sat32(double(Q) * FRAC * 1.0E6f / (double(SDOWN) * SDOWN * UB / 16.0 + double(VF) * D1));
    // Ties go to the higher speed.
    if (C >= best) {
      best = C;
      CONC = C;
      XLEN = XLR;
      ubest = U10;
    }
    if (PRTALL) {
      io::write_list(IOUT, {"-------------------------"});
      io::write_list(IOUT, {"WS @ 10m, Hb, Hs (m/s)    = ", U10, UB, UST});
      io::write_list(IOUT, {"Mass fraction in cavity   =", FRAC});
      io::write_list(IOUT, {"Concentration in cavity   =", C});
    }
  }
  io::write(IOUT,
      "(/,1X,'MAX Concentration =',F10.1,' (ug/m**3) for ws(10m) ',' = ',F5.1,' (m/s)')",
      {best, ubest});
}

void alternative_cavity() {
  io::write_list(REPORT);
  asterisks(REPORT);
  io::write_list(REPORT, {"       ***  NON-REGULATORY ***     "});
  io::write_list(REPORT, {"    PERFORMING CAVITY CALCULATIONS "});
  io::write_list(REPORT, {"   WITH SCHULMAN-SCIRE (1993) MODEL"});
  asterisks(REPORT);
  io::write_list(REPORT);

  ask_print_all();
  ask_longer_side_position();
  ask_shorter_side_position();

  // The positions were already set to 0.5 when read; this block just tells the user.
  if (!MAINST.ONROOF) {
    io::write_list(CONSOLE);
    io::write_list(CONSOLE, {"Stack was placed at location away from", " the building"});
    io::write_list(CONSOLE, {"Stack is REPOSITIONED to EDGE of", " the building"});
  }
  for (int unit : {CONSOLE, REPORT}) {
    io::write_list(unit, {"Stack x/L (LONGER side ALONG flow) = ", MAINST.XLSTK});
    io::write_list(unit, {"Stack x/L (SHORTER side ALONG flow)= ", MAINST.XSSTK});
  }
  // The test is skipped for a stack beside the building, which may be lower than the roof. A stack
  // top level with the roof passes.
  if (MAINST.ONROOF && STKPAR.HS < SRCPAR.HB) {
    io::write_list(CONSOLE, {"FATAL:  Stack-top was placed INSIDE ", "building:"});
    io::write_list(CONSOLE, {"Building Ht = ", SRCPAR.HB});
    io::write_list(CONSOLE, {"Stack-top   = ", STKPAR.HS});
    io::normal_stop();
  }

  // The longer side faces the wind here, so BMAX is the crosswind width and BMIN the along-wind
  // length; the second call swaps them.
  orientation(1,
      {"1)  SHORTER Side ALONG flow, STACK nearer ", "UPWIND edge of building",
          "2)  SHORTER Side ALONG flow, STACK ", "nearer DOWNWIND edge of building"},
      SRCPAR.BMAX, SRCPAR.BMIN, MAINST.XSSTK);
  orientation(3,
      {"3)  LONGER Side ALONG flow, STACK nearer ", "UPWIND edge of building",
          "4)  LONGER Side ALONG flow, STACK nearer", " DOWNWIND edge of building"},
      SRCPAR.BMIN, SRCPAR.BMAX, MAINST.XLSTK);

  io::write_list(REPORT);
  asterisks(REPORT);
  io::write_list(REPORT, {"      END OF CAVITY CALCULATIONS "});
  asterisks(REPORT);
  io::write_list(REPORT);
}

}  // namespace tv
