/*
 * Asks for the meteorology and the distances, then prints a table of concentrations for them. Both
 * distance drivers put a distance in the shared RECEPT.X, call EVALUATE and read the result from
 * MAXREC.RECCON, so a result must be printed or copied before the next call. AUTDST walks a fixed
 * list of distances and then refines the maximum, while DSCDST takes distances one by one. The
 * terrain count and the best concentration, with its distance and height, pass by reference
 * through both, so the second driver continues from what the first found.
 */
#include "drivers/distances.h"

#include <array>

#include "drivers/maxmet.h"
#include "drivers/search.h"
#include "io/io.h"

namespace tv {

namespace {

using io::CONSOLE;
using io::ECHO;
using io::REPORT;

// Largest wind speed of the full meteorology per class A..F.
constexpr std::array<float, 7> UMXCLS{0.0f, 3.0f, 5.0f, 10.0f, 20.0f, 5.0f, 4.0f};

constexpr const char* AUTO_BANNER =
    "(/,1X,'**********************************',/,1X,'*** TOLVAN AUTOMATED DISTANCES ***',"
    "/,1X,'**********************************',/)";
constexpr const char* DISC_BANNER =
    "(/,1X,'*********************************',/,1X,'*** TOLVAN DISCRETE DISTANCES ***',"
    "/,1X,'*********************************',/)";
constexpr const char* TERRAIN_LINE =
    "(1X,'*** TERRAIN HEIGHT OF ',F5.0,' M ABOVE STACK BASE',' USED FOR FOLLOWING DISTANCES "
    "***',/)";
constexpr const char* HEADER_POINT_10 =
    "(3X,'DIST',5X,'CONC',13X,'U10M',3X,'USTK',2X,'MIX HT',3X,'PLUME',3X,'SIGMA',3X,'SIGMA',/,"
    "4X,'(M)',3X,'(UG/M**3)',3X,'STAB',2X,'(M/S)',2X,'(M/S)',4X,'(M)',3X,'HT (M)',3X,'Y (M)',3X,"
    "'Z (M)',2X,'DWASH',/,1X,'-------',2X,'----------',2X,'----',2X,'-----',2X,'-----',2X,"
    "'------',2X,'------',2X,'------',2X,'------',2X,'-----')";
// UHANE is one letter longer than U10M, so one blank fewer precedes it and the columns stay
// aligned with the rows.
constexpr const char* HEADER_POINT_HANE =
    "(3X,'DIST',5X,'CONC',12X,'UHANE',3X,'USTK',2X,'MIX HT',3X,'PLUME',3X,'SIGMA',3X,'SIGMA',/,"
    "4X,'(M)',3X,'(UG/M**3)',3X,'STAB',2X,'(M/S)',2X,'(M/S)',4X,'(M)',3X,'HT (M)',3X,'Y (M)',3X,"
    "'Z (M)',2X,'DWASH',/,1X,'-------',2X,'----------',2X,'----',2X,'-----',2X,'-----',2X,"
    "'------',2X,'------',2X,'------',2X,'------',2X,'-----')";
constexpr const char* HEADER_AREA_10 =
    "(3X,'DIST',5X,'CONC',13X,'U10M',3X,'USTK',2X,'MIX HT',3X,'PLUME',2X,'MAX DIR',/,4X,'(M)',"
    "3X,'(UG/M**3)',3X,'STAB',2X,'(M/S)',2X,'(M/S)',4X,'(M)',3X,'HT (M)',3X,'(DEG)',/,1X,"
    "'-------',2X,'----------',2X,'----',2X,'-----',2X,'-----',2X,'------',2X,'------',2X,"
    "'-------')";
constexpr const char* HEADER_AREA_HANE =
    "(3X,'DIST',5X,'CONC',12X,'UHANE',3X,'USTK',2X,'MIX HT',3X,'PLUME',2X,'MAX DIR',/,4X,'(M)',"
    "3X,'(UG/M**3)',3X,'STAB',2X,'(M/S)',2X,'(M/S)',4X,'(M)',3X,'HT (M)',3X,'(DEG)',/,1X,"
    "'-------',2X,'----------',2X,'----',2X,'-----',2X,'-----',2X,'------',2X,'------',2X,"
    "'-------')";
constexpr const char* ROW_POINT =
    "(1X,F7.0,2X,G10.4,4X,I1,4X,F4.1,3X,F4.1,1X,F7.1,3(1X,F7.2),4X,A2)";
// Has one value fewer than ROW_POINT: the direction takes the place of both sigmas and the
// downwash label. The items in write_row must match these formats in number and order.
constexpr const char* ROW_AREA = "(1X,F7.0,2X,G10.4,4X,I1,4X,F4.1,3X,F4.1,1X,F7.1,1X,F7.2,4X,F4.0)";
constexpr const char* DWASH_LEGEND =
    "(/,1X,' DWASH=   MEANS NO CALC MADE (CONC = 0.0)',/,1X,' DWASH=NO MEANS NO BUILDING "
    "DOWNWASH USED',/,1X,' DWASH=HS MEANS HUBER-SNYDER DOWNWASH USED',/,1X,' DWASH=SS MEANS "
    "SCHULMAN-SCIRE DOWNWASH USED',/,1X,' DWASH=NA MEANS DOWNWASH NOT APPLICABLE, X<3*LB')";

// A block goes to the console first, then to the report.
void both(const char* format, const fmt::Items& items = {}) {
  io::write(CONSOLE, format, items);
  io::write(REPORT, format, items);
}

const char* column_header() {
  const bool hane10 = METPAR.HANE == 10.0f;
  if (RUNSW.AREA) return hane10 ? HEADER_AREA_10 : HEADER_AREA_HANE;
  return hane10 ? HEADER_POINT_10 : HEADER_POINT_HANE;
}

void fill_xauto() {
  // Filled from index 1: one entry for 1 m, 30 up to 3000 m, 14 up to 10000 m and 6 beyond make
  // 51. The loop in AUTDST ends at 51, so a change to the list must be matched there.
  auto& XA = ARRAYS.XAUTO;
  int i = 1;
  XA[i++] = 1.0f;
  for (int d = 100; d <= 3000; d += 100) XA[i++] = static_cast<float>(d);
  for (int d = 3500; d <= 10000; d += 500) XA[i++] = static_cast<float>(d);
  for (int d : {15000, 20000, 25000, 30000, 40000, 50000}) XA[i++] = static_cast<float>(d);
}

// Terrain height of a pass (only with simple elevated terrain). In an automated
// pass after the first the height may not fall below the previous pass's.
void ask_terrain_height(bool compare, float previous) {
  float& ZT = PLMPAR.ZT;
  // On flat terrain nothing is asked or echoed, and a height left over from an earlier run is
  // cleared.
  if (!OPTSW.ELEV) {
    ZT = 0.0f;
    return;
  }
  for (;;) {
    io::ask_numbers(
        [] { io::write_list(CONSOLE, {"ENTER TERRAIN HEIGHT ABOVE STACK BASE (M):"}); }, {ZT});
    // An equal height is accepted. With a stack of 50 m and a previous height of 20 m, 10 is
    // refused, 20 is kept and 60 is cut to 50 below.
    if (compare && ZT < previous) {
      io::write_list(CONSOLE, {"NEW HEIGHT < PREVIOUS HEIGHT.  TRY AGAIN."});
      continue;
    }
    if (ZT > STKPAR.HS) {
      io::write_list(CONSOLE, {"TERRAIN HEIGHT > STACK HEIGHT!"});
      io::write_list(CONSOLE, {"  TERRAIN HEIGHT HAS BEEN SET = STACK", " HEIGHT."});
      io::write_list(CONSOLE, {"  USE COMPLEX TERRAIN TOLVANING PROCEDURE"});
      io::write_list(CONSOLE, {"  FOR TERRAIN ABOVE STACK HEIGHT."});
      ZT = STKPAR.HS;
      break;
    }
    if (ZT < 0.0f) {
      io::write_list(CONSOLE, {"TERRAIN HEIGHT < 0.0!  TRY AGAIN."});
      continue;
    }
    break;
  }
  // Only the accepted height is echoed, after any cut to the stack height, so refused entries
  // leave no trace in the echo file.
  io::write_list(ECHO, {ZT});
}

// The continue question after a pass with elevated terrain; true for another.
bool ask_continue(const char* table) {
  io::write_list(CONSOLE, {" "});
  const char answer = io::ask_yn([table] {
    io::write_list(CONSOLE, {table, " WITH NEW TERRAIN HEIGHT?"});
    io::write_list(CONSOLE, {"ENTER Y OR N:"});
  });
  if (answer == 'Y' || answer == 'y') return true;
  io::write_list(CONSOLE, {" "});
  return false;
}

// Terrain table: a pass or a discrete distance beyond the 50th adds nothing.
void add_terrain_entry(int32_t& NTER, float height, float xmin, float xmax) {
  if (NTER >= 50) return;
  // Raising the count first makes the table start at entry 1 and end at entry 50.
  ++NTER;
  TERSUM.THGT[NTER] = height;
  TERSUM.TXMIN[NTER] = xmin;
  TERSUM.TXMAX[NTER] = xmax;
}

void write_dwash_legend() {
  // Area rows have no DWASH column, so the legend would explain nothing there.
  if (!RUNSW.AREA) io::write(REPORT, DWASH_LEGEND);
}

}  // namespace

void ask_meteorology(int32_t& IMET) {
  for (;;) {
    io::ask_numbers(
        [] {
          io::write_list(CONSOLE, {"ENTER CHOICE OF METEOROLOGY;"});
          io::write_list(CONSOLE, {"1 - FULL METEOROLOGY (ALL STABILITIES & WIND", " SPEEDS)"});
          io::write_list(CONSOLE, {"2 - INPUT SINGLE STABILITY CLASS"});
          io::write_list(CONSOLE, {"3 - INPUT SINGLE STABILITY CLASS AND WIND SPEED"});
        },
        {IMET});
    // A choice outside 1 to 3 is asked again without a message. METINP does not check it: anything
    // but 1 or 3 would be handled there as a single class with no wind speed question.
    if (IMET >= 1 && IMET <= 3) break;
  }
  METINP(IMET);
}

void METINP(int32_t& IMET) {
  // Clears what an earlier choice may have set, because the full meteorology returns without
  // touching these fields again.
  RUNSW.ONESTB = false;
  RUNSW.ONEWS = false;
  METPAR.UINP = 1.0f;
  io::write_list(ECHO, {IMET});
  if (IMET == 1) {
    io::write_list(REPORT, {"*** FULL METEOROLOGY ***"});
    METPAR.NSTAB = 6;
    for (int32_t k = 1; k <= 6; ++k) ARRAYS.KST[k] = k;
    // A low area source has its maximum in the stable classes only.
    if (RUNSW.AREA && STKPAR.HS <= 2.0f) {
      // Up to and including 2 m, a rural source keeps classes 5 and 6 and an urban one class 6.
      // NSTAB limits the list, so entries of KST beyond it are left over and must not be used.
      if (OPTSW.RURAL) {
        METPAR.NSTAB = 2;
        ARRAYS.KST[1] = 5;
        ARRAYS.KST[2] = 6;
      } else {
        METPAR.NSTAB = 1;
        ARRAYS.KST[1] = 6;
      }
    }
    return;
  }
  METPAR.NSTAB = 1;
  RUNSW.ONESTB = true;
  RUNSW.ONEWS = IMET == 3;
  const char* bad_class = IMET == 2 ? "NOT A VALID STABILITY CLASS! TRY AGAIN."
                                    : "NOT A VALID STABILITY CLASS!  TRY AGAIN.";
  // A reference into the list, so the answer is stored as its only class without a further copy.
  int32_t& K = ARRAYS.KST[1];
  for (;;) {
    io::ask_numbers(
        [] { io::write_list(CONSOLE, {"ENTER STABILITY CLASS, 1(=A) TO 6(=F):"}); }, {K});
    if (K >= 1 && K <= 6) break;
    io::write_list(CONSOLE, {bad_class});
  }
  io::write_list(ECHO, {K});
  io::write(REPORT, "(1X,'*** STABILITY CLASS ',I2,' ONLY ***')", {K});
  if (IMET == 2) return;
  for (;;) {
    io::ask_numbers([] { io::write_list(CONSOLE, {"ENTER ANEMOMETER HEIGHT WIND SPEED (M/S):"}); },
        {METPAR.UINP});
    // K was checked above, so it is a valid index here. Class 4 allows speeds from 1 to 20 m/s,
    // class 6 only from 1 to 4; both limits are included.
    if (METPAR.UINP >= 1.0f && METPAR.UINP <= UMXCLS[K]) break;
    io::write_list(CONSOLE, {"NOT A VALID WIND SPEED!  TRY AGAIN."});
  }
  io::write_list(ECHO, {METPAR.UINP});
  io::write(
      REPORT, "(1X,'*** ANEMOMETER HEIGHT WIND SPEED OF ',F6.2,' M/S ONLY ***')", {METPAR.UINP});
}

void ask_distances(int32_t& NTER, float& CMAXST, float& XMAXST, float& TMAXST) {
  const char a = io::ask_yn([] {
    io::write_list(CONSOLE, {"USE AUTOMATED DISTANCE ARRAY?", " ENTER Y OR N:"});
  });
  // The two questions are independent: both tables, one or neither may be produced. The automated
  // one comes first, so on a tie its maximum is the one kept.
  if (a == 'Y' || a == 'y') AUTDST(NTER, CMAXST, XMAXST, TMAXST);
  io::write_list(CONSOLE, {" "});
  const char d = io::ask_yn([] {
    io::write_list(CONSOLE, {"USE DISCRETE DISTANCES?", "  ENTER Y OR N: "});
  });
  if (d == 'Y' || d == 'y') {
    RUNSW.DISC = true;
    DSCDST(NTER, CMAXST, XMAXST, TMAXST);
  }
}

void write_row(float dist, const ResultRecord& r) {
  if (RUNSW.AREA) {
    both(ROW_AREA, {dist, r.RCONC, r.RKST, r.RUREF, r.RUSTK, r.RZI, r.RHE, r.RDIR});
  } else {
    // Any code outside 1 to 5 is shown with label 5, which keeps the index within the labels.
    const int32_t code = (r.RIDW >= 1 && r.RIDW <= 5) ? r.RIDW : 5;
    both(ROW_POINT, {dist, r.RCONC, r.RKST, r.RUREF, r.RUSTK, r.RZI, r.RHE, r.RSY, r.RSZ,
                        CHRVAR.DWLAB[code].str()});
  }
}

void AUTDST(int32_t& NTER, float& CMAXST, float& XMAXST, float& TMAXST) {
  fill_xauto();
  // False in the first pass only. It turns on the checks that heights do not fall and distance
  // ranges do not overlap.
  bool NEWHT = false;
  float ZTPREV = 0.0f, XMAXPREV = 0.0f;
  float XMIN = 0.0f, XMAX = 0.0f;
  ResultRecord& TABCON = MAXREC.TABCON;
  float& X = RECEPT.X;
  for (;;) {
    SRCHST.KSKIP1 = 0;
    ask_terrain_height(NEWHT, ZTPREV);
    for (;;) {
      io::ask_numbers([] { io::write_list(CONSOLE, {"ENTER MIN AND MAX DISTANCES TO USE (M):"}); },
          {XMIN, XMAX});
      // Raised before the overlap check and before the echo, so an entry of 0 is recorded and used
      // as 1.
      if (XMIN < 1.0f) XMIN = 1.0f;
      // A minimum equal to the previous maximum is allowed, so ranges may share an end point.
      if (NEWHT && XMIN < XMAXPREV) {
        io::write_list(CONSOLE, {" MIN DISTANCE < PREVIOUS MAX.  RANGES"});
        io::write_list(CONSOLE, {" SHOULD NOT OVERLAP.  TRY AGAIN. "});
        continue;
      }
      break;
    }
    io::write(ECHO, "(1X,F8.2,',',F8.2)", {XMIN, XMAX});

    // The best row is kept per pass, so a maximum from another terrain height cannot win here. If
    // no row exceeds the starting concentration, XMAXC stays at 1 m and label 5 is printed.
    TABCON = ResultRecord{};
    TABCON.RIDW = 5;
    float XMAXC = 1.0f;
    add_terrain_entry(NTER, PLMPAR.ZT, XMIN, XMAX);

    both(AUTO_BANNER);
    both(TERRAIN_LINE, {PLMPAR.ZT});
    both(column_header());

    auto row = [&](float x) {
      X = x;
      EVALUATE();
      write_row(X, MAXREC.RECCON);
      // The strict comparison keeps the nearer distance when two rows tie. The record is copied
      // because the next EVALUATE replaces RECCON.
      if (MAXREC.RECCON.RCONC > TABCON.RCONC) {
        TABCON = MAXREC.RECCON;
        XMAXC = X;
      }
    };
    // The minimum always gets a row, and the list then adds only distances above it. A range of
    // 250 to 1050 m gives 250, 300, 400 and so on to 1000; the maximum itself gets no row unless
    // it is in the list.
    row(XMIN);
    for (int i = 2; i <= 51; ++i) {
      const float xa = ARRAYS.XAUTO[i];
      if (XMIN < xa && xa <= XMAX) row(xa);
    }

    io::write_list(CONSOLE, {"ITERATING TO FIND MAXIMUM CONCENTRATION . . ."});
    float CMAXI = 0.0f, XMAXI = 0.0f;
    // The search starts from the best distance in the table, so all rows must be done first.
    if (RUNSW.AREA) XMXCAR(XMAXC, CMAXI, XMAXI, XMIN);
    else XMXCON(XMAXC, CMAXI, XMAXI, XMIN);

    both("(/,1X,'MAXIMUM 1-HR CONCENTRATION AT OR BEYOND ',F6.0,' M:')", {XMIN});
    float printed_conc, printed_dist;
    // On a tie the table row is printed, with the full record it was computed with.
    if (TABCON.RCONC >= CMAXI) {
      write_row(XMAXC, TABCON);
      printed_conc = TABCON.RCONC;
      printed_dist = XMAXC;
    } else {
      // The other columns come from the record the search left in RECCON. A copy is changed, so
      // the shared record keeps its own concentration.
      ResultRecord r = MAXREC.RECCON;
      r.RCONC = CMAXI;
      write_row(XMAXI, r);
      printed_conc = CMAXI;
      printed_dist = XMAXI;
    }
    // Compares the value just printed with the best of all passes so far; a tie keeps the earlier
    // distance and height.
    if (printed_conc > CMAXST) {
      CMAXST = printed_conc;
      XMAXST = printed_dist;
      TMAXST = PLMPAR.ZT;
    }

    if (!OPTSW.ELEV || !ask_continue("CONTINUE SIMPLE TERRAIN AUTOMATED CALCS")) break;
    NEWHT = true;
    // Taken after the cut to the stack height, so the next pass is compared with the height really
    // used.
    ZTPREV = PLMPAR.ZT;
    XMAXPREV = XMAX;
  }
  write_dwash_legend();
}

void DSCDST(int32_t& NTER, float& CMAXST, float& XMAXST, float& TMAXST) {
  float& X = RECEPT.X;
  io::write_list(CONSOLE, {"TO CEASE, ENTER A DISTANCE OF ZERO (0)."});
  io::write(CONSOLE, DISC_BANNER);
  for (;;) {
    // No comparison with the previous pass here: discrete distances may be repeated at any height,
    // even a lower one.
    ask_terrain_height(false, 0.0f);
    io::write(REPORT, DISC_BANNER);
    both(TERRAIN_LINE, {PLMPAR.ZT});
    both(column_header());
    int32_t rows = 0;
    for (;;) {
      for (;;) {
        io::ask_numbers([] { io::write_list(CONSOLE, {"ENTER DISTANCE (M) (0 TO EXIT): "}); }, {X});
        // Only the upper limit asks again. A distance that is too small is echoed and ends the
        // pass, so the echo file also holds the closing 0.
        if (X <= 100000.0f) break;
        io::write_list(CONSOLE, {"DISTANCE IS > 100 KM!  TRY AGAIN."});
      }
      io::write_list(ECHO, {X});
      // An area source also takes distances between 0 and 1 m.
      if (RUNSW.AREA ? X <= 0.0f : X < 1.0f) break;
      ++rows;
      // A discrete distance has no range, so its upper end is stored as 0.
      add_terrain_entry(NTER, PLMPAR.ZT, X, 0.0f);
      EVALUATE();
      // Repeats the heading on the console above the 8th, 15th, 22nd and 29th rows, since prompts
      // break up the table there. The report gets it once per pass.
      if (rows == 8 || rows == 15 || rows == 22 || rows == 29) io::write(CONSOLE, column_header());
      write_row(X, MAXREC.RECCON);
      if (MAXREC.RECCON.RCONC > CMAXST) {
        CMAXST = MAXREC.RECCON.RCONC;
        XMAXST = X;
        TMAXST = PLMPAR.ZT;
      }
    }
    if (!OPTSW.ELEV || !ask_continue("CONTINUE SIMPLE TERRAIN DISCRETE CALCS")) break;
  }
  write_dwash_legend();
}

}  // namespace tv
