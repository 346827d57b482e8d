// Buoyancy and momentum flux of the release and the flux line of the report.
#include "dialog/dialog.h"
#include "dialog/questions.h"
#include "io/io.h"
#include "state.h"

namespace tv::dialog {

void fluxes() {
  auto& ts = STKPAR.TS;
  const float ta = METPAR.TA;
  if (ta > ts) {
    // Gas colder than the air: no buoyancy, the plume rises by momentum only.
    ts = ta;
    PLMPAR.FB = 0;
    const fmt::Items msg{"TA > TS!!!  BUOY. FLUX SET = 0.0"};
    io::write_list(io::CONSOLE, msg);
    io::write_list(io::REPORT, msg);
  } else {
    PLMPAR.FB = sat32(double(9.80616f) * STKPAR.VS * STKPAR.DS * STKPAR.DS *
                      (double(ts) - double(ta)) / (4 * double(ts)));
  }
  PLMPAR.FM = sat32(double(ta) * STKPAR.VS * STKPAR.VS * STKPAR.DS * STKPAR.DS / (4 * double(ts)));
  io::write(io::REPORT,
      "(/,1X,'BUOY. FLUX =',F9.3,' M**4/S**3;  MOM. FLUX =',F9.3,' M**4/S**2.',/)",
      {PLMPAR.FB, PLMPAR.FM});
}

}  // namespace tv::dialog
