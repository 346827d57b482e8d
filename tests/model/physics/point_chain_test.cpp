// The whole chain of a point or flare source at one distance, in the order of
// the meteorology loop (STKWND, RISDST, WAKTST, PLMHGT, PTSIGM, PTCONC), against
// an independent 32-bit evaluation of the same formulas (float32_reference.py
// beside this file, which rounds every stored value through struct packing),
// compared bit for bit. Five-digit checks cannot see a lost rounding to 32 bits
// or a double constant where a float one belongs; a difference in the last bit
// can still flip a printed digit.
#include <gtest/gtest.h>

#include "physics/kernel.h"
#include "physics/plume_rise.h"
#include "physics/wake.h"
#include "reference_stack.h"
#include "state.h"

namespace tv {
namespace {

// One row of the table: the answers for a single source and the values the chain must leave behind
// for it. The rows are brace lists filled in by position, so a field added, removed or moved here
// means editing all of them. The expected figures are hexadecimal floats with at most six digits
// after the point, which a 32-bit float holds exactly, so no decimal conversion can disturb the
// last bit. For example, 0x1.976044p+2f is 1.59131 * 4 = 6.3653, the stack-top wind of the first
// row.
struct ChainCase {
  // Names the branch the row is there to exercise, and is the only label a failure carries, so
  // keep it distinct from the other rows.
  const char* why;
  bool rural;
  // Stability class, 1 to 6 for A to F. It has to agree with the other inputs of the row: classes
  // 5 and 6 are stable and ignore the lid, so ZI does not limit the plume there.
  int kstab;
  // All of these are floats, so two swapped neighbours in a row still compile and only show up as
  // wrong results. Lengths are in metres, speeds in m/s and temperatures in kelvin; hbc and hwc
  // are the height and width of the building, both 0 when there is none.
  float uref, pexp, hs, ds, vs, ts, ta, hbc, hwc, x, zi, zrcpt;
  // Chooses which rise enters HEFF when no wake rise applies. In the class D row with flux above
  // 55, X = 700 lies short of XFRB = 1123, and with false HEFF is still 120 + 128.87 = 248.87, the
  // final rise, although DHX is only 94.03. In the urban D transitional row, with true, HEFF is 80
  // + 134.13 = 214.13, built on DHX and not on the final rise of 266.98. The Schulman-Scire
  // near-wake row uses DHX even with false: 50 + 3.44 = 53.44.
  bool trnmod;
  // US, XFRB, XFRM, DHFIN, H2HB, ZWKB, ZWKM, DHX, HEFF, SY, SZ, SGBID, XVOFY, XVOFZ,
  // VVERT, CRES
  float expected[16];
};

// Anemometer at 10 m, flat terrain, 1 g/s, on the plume centre line.
// clang-format off
const ChainCase kCases[] = {
    // HEFF 102.8799, SY 69.78195, SZ 35.47152, CRES 0.3011336
    {"class D, final rise (the reference stack)", true, 4, 5.0f, 0.15f, 50.0f, 2.0f, 15.0f, 400.0f, 293.0f, 0.0f, 0.0f, 1000.0f, 1600.0f, 0.0f, false,
     {0x1.976044p+2f, 0x1.e66d38p+8f, 0x1.859f4cp+6f, 0x1.a70a16p+5f, 0.0f, 0.0f, 0.0f, 0x1.a70a16p+5f,
      0x1.9b850cp+6f, 0x1.1720b8p+6f, 0x1.1bc5aep+5f, 0x1.e3793ep+3f, 0.0f, 0.0f, 0x1.e86caep-6f, 0x1.345c5ep-2f}},
    // HEFF 99.57039, SY 22.87726, SZ 16.46436, CRES 1.993085e-06
    {"class F, stable rise, no lid", true, 6, 2.0f, 0.55f, 50.0f, 2.0f, 15.0f, 400.0f, 293.0f, 0.0f, 0.0f, 500.0f, 10000.0f, 0.0f, false,
     {0x1.363382p+2f, 0x1.255bcap+8f, 0x1.bce6bep+7f, 0x1.8c902ap+5f, 0.0f, 0.0f, 0.0f, 0x1.8c902ap+5f,
      0x1.8e4814p+6f, 0x1.6e094p+4f, 0x1.076e04p+4f, 0x1.c5370cp+3f, 0.0f, 0.0f, 0x1.88c504p-26f, 0x1.0b81e2p-19f}},
    // HEFF 85.47173, SY 77.62817, SZ 68.61451, CRES 7.598571
    {"urban B, transitional mode below XFR", false, 2, 3.0f, 0.15f, 35.0f, 1.5f, 12.0f, 450.0f, 288.0f, 0.0f, 0.0f, 250.0f, 800.0f, 0.0f, true,
     {0x1.cf626ap+1f, 0x1.6389e6p+8f, 0x1.20b79ep+6f, 0x1.fea1dcp+5f, 0.0f, 0.0f, 0.0f, 0x1.93c616p+5f,
      0x1.55e30cp+6f, 0x1.36833ep+6f, 0x1.127542p+6f, 0x1.cd74acp+3f, 0.0f, 0.0f, 0x1.d75afcp-1f, 0x1.e64efcp+2f}},
    // HEFF 65.95087, SY 68.12674, SZ 45.77996, CRES 5.680496
    {"Schulman-Scire, far wake", true, 4, 5.0f, 0.15f, 50.0f, 2.0f, 15.0f, 400.0f, 293.0f, 40.0f, 60.0f, 1000.0f, 1600.0f, 0.0f, false,
     {0x1.976044p+2f, 0x1.e66d38p+8f, 0x1.859f4cp+6f, 0x1.fe6d9p+3f, 0x1.ef7d38p+5f, 0x1.fe6d9p+3f, 0x1.321d6ap-2f, 0x1.fe6d9p+3f,
      0x1.07cdb2p+6f, 0x1.1081c8p+6f, 0x1.6e3d5ep+5f, 0.0f, 0.0f, 0x1.6ff66cp+9f, 0x1.6ac7f4p-1f, 0x1.6b8d3ep+2f}},
    // HEFF 53.44107, SY 15.56332, SZ 24.21263, CRES 11.61579
    {"Schulman-Scire, near wake", true, 4, 5.0f, 0.15f, 50.0f, 2.0f, 15.0f, 400.0f, 293.0f, 40.0f, 60.0f, 200.0f, 1600.0f, 0.0f, false,
     {0x1.976044p+2f, 0x1.e66d38p+8f, 0x1.859f4cp+6f, 0x1.fe6d9p+3f, 0x1.ef7d38p+5f, 0x1.b87502p+1f, 0x1.321d6ap-2f, 0x1.b87502p+1f,
      0x1.ab875p+5f, 0x1.f206bap+3f, 0x1.8366eep+4f, 0.0f, 0.0f, 0x1.6146fp+9f, 0x1.66862p-3f, 0x1.73b486p+3f}},
    // HEFF 37.74878, SY 64.56, SZ 36.2462, CRES 13.1075
    {"Schulman-Scire, wide building (WLAT > 0)", true, 4, 5.0f, 0.15f, 35.0f, 2.0f, 15.0f, 400.0f, 293.0f, 40.0f, 150.0f, 300.0f, 1600.0f, 0.0f, false,
     {0x1.822758p+2f, 0x1.e66d38p+8f, 0x1.836662p+6f, 0x1.b85fc6p+2f, 0x1.7cede8p+5f, 0x1.5fd7dep+1f, 0x1.a4b0d6p-4f, 0x1.5fd7dep+1f,
      0x1.2dfd7ep+5f, 0x1.023d7p+6f, 0x1.21f83ap+5f, 0.0f, 0.0f, 0x1.2be3ep+10f, 0x1.29ad74p+0f, 0x1.a370aep+3f}},
    // HEFF 102.8799, SY 69.78195, SZ 50.74533, CRES 1.80869
    {"Huber-Snyder", true, 4, 5.0f, 0.15f, 50.0f, 2.0f, 15.0f, 400.0f, 293.0f, 30.0f, 60.0f, 1000.0f, 1600.0f, 0.0f, false,
     {0x1.976044p+2f, 0x1.e66d38p+8f, 0x1.859f4cp+6f, 0x1.a70a16p+5f, 0x1.e6c1f4p+5f, 0.0f, 0.0f, 0x1.a70a16p+5f,
      0x1.9b850cp+6f, 0x1.1720b8p+6f, 0x1.95f67p+5f, 0x1.e3793ep+3f, 0.0f, 0x1.bfa388p+9f, 0x1.064cdap-2f, 0x1.cf064ep+0f}},
    // HEFF 71.56571, SY 42.23477, SZ 32.02094, CRES 3.81359
    {"Huber-Snyder, tall building, class E", true, 5, 3.0f, 0.35f, 45.0f, 1.0f, 8.0f, 350.0f, 283.0f, 30.0f, 20.0f, 800.0f, 10000.0f, 0.0f, false,
     {0x1.450818p+2f, 0x1.8fa192p+8f, 0x1.2f093ap+8f, 0x1.a90d28p+4f, 0x1.8c797ap+5f, 0.0f, 0.0f, 0x1.a90d28p+4f,
      0x1.1e434ap+6f, 0x1.51e0cep+5f, 0x1.002ae2p+5f, 0x1.e5c5e4p+2f, 0.0f, 0x1.e9af7p+9f, 0x1.510ca6p-3f, 0x1.e823b6p+1f}},
    // HEFF 25.6832, SY 477.0278, SZ 831.3844, CRES 0.3604876
    {"urban A Schulman-Scire, far wake", false, 1, 2.0f, 0.15f, 25.0f, 1.0f, 6.0f, 330.0f, 293.0f, 20.0f, 30.0f, 2000.0f, 1200.0f, 0.0f, false,
     {0x1.25b7ep+1f, 0x1.0bf35ep+6f, 0x1.81d0fep+5f, 0x1.5dcce4p-1f, 0x1.00ab5cp+5f, 0x1.5dcce4p-1f, 0x1.dd92e2p-4f, 0x1.5dcce4p-1f,
      0x1.9aee68p+4f, 0x1.dd072p+8f, 0x1.9fb134p+9f, 0.0f, 0.0f, 0.0f, 0x1.07d7fap+1f, 0x1.7123a6p-2f}},
    // HEFF 214.5936, SY 282.4762, SZ 172.748, CRES 0.6302741
    {"class C, receptor 1.5 m above ground", true, 3, 4.0f, 0.1f, 60.0f, 3.0f, 20.0f, 420.0f, 290.0f, 0.0f, 0.0f, 3000.0f, 500.0f, 1.5f, false,
     {0x1.323c36p+2f, 0x1.a948bep+9f, 0x1.27fe04p+7f, 0x1.352fe8p+7f, 0.0f, 0.0f, 0.0f, 0x1.352fe8p+7f,
      0x1.ad2fe8p+7f, 0x1.1a79e6p+8f, 0x1.597efep+7f, 0x1.615b52p+5f, 0.0f, 0.0f, 0x1.d96c4ap-1f, 0x1.42b34ap-1f}},
    // HEFF 42.39701, SY 5.923884, SZ 15.34429, CRES 28.05383
    {"class F Schulman-Scire, near wake", true, 6, 1.5f, 0.55f, 30.0f, 1.2f, 10.0f, 380.0f, 275.0f, 25.0f, 40.0f, 150.0f, 10000.0f, 0.0f, false,
     {0x1.5f550ap+1f, 0x1.41e382p+7f, 0x1.e82b68p+6f, 0x1.a16992p+3f, 0x1.4783f4p+5f, 0x1.8cb44ap+3f, 0x1.58a11cp-1f, 0x1.8cb44ap+3f,
      0x1.532d12p+5f, 0x1.7b20eap+2f, 0x1.eb0466p+3f, 0.0f, 0.0f, 0x1.8aa8dcp+10f, 0x1.684414p-5f, 0x1.c0dc7ep+4f}},
    // HEFF 64.10804, SY 317.6173, SZ 137.3717, CRES 1.079143
    {"urban E, weak buoyancy", false, 5, 4.0f, 0.3f, 40.0f, 2.0f, 10.0f, 300.0f, 290.0f, 0.0f, 0.0f, 5000.0f, 10000.0f, 0.0f, false,
     {0x1.8406p+2f, 0x1.e2f1dcp+8f, 0x1.6e363ep+8f, 0x1.81ba88p+4f, 0.0f, 0.0f, 0.0f, 0x1.81ba88p+4f,
      0x1.006ea2p+6f, 0x1.3d9e0ap+8f, 0x1.12be4ap+7f, 0x1.b8d52ep+2f, 0.0f, 0.0f, 0x1.cb2ccep+0f, 0x1.1442bcp+0f}},
    // HEFF 248.8726, SY 56.04623, SZ 36.04667, CRES 8.063312e-10
    {"class D, buoyancy flux above 55", true, 4, 6.0f, 0.15f, 120.0f, 4.0f, 20.0f, 450.0f, 293.0f, 0.0f, 0.0f, 700.0f, 1200.0f, 0.0f, false,
     {0x1.16ba02p+3f, 0x1.18ccdap+10f, 0x1.86e76cp+7f, 0x1.01becp+7f, 0.0f, 0.0f, 0.0f, 0x1.781a38p+6f,
      0x1.f1becp+7f, 0x1.c05ebp+5f, 0x1.205f96p+5f, 0x1.add4d2p+4f, 0.0f, 0.0f, 0x1.8818cp-34f, 0x1.bb4906p-31f}},
    // HEFF 214.1334, SY 70.70891, SZ 65.33541, CRES 0.07620661
    {"urban D, buoyancy flux above 55, transitional mode", false, 4, 2.5f, 0.25f, 80.0f, 4.0f, 20.0f, 450.0f, 293.0f, 0.0f, 0.0f, 400.0f, 900.0f, 0.0f, true,
     {0x1.0d163cp+2f, 0x1.18ccdap+10f, 0x1.94c358p+7f, 0x1.0afa82p+8f, 0.0f, 0.0f, 0.0f, 0x1.0c444ap+7f,
      0x1.ac444ap+7f, 0x1.1ad5ecp+6f, 0x1.055776p+6f, 0x1.32973p+5f, 0.0f, 0.0f, 0x1.30c282p-7f, 0x1.38246cp-4f}},
    // HEFF 223.7702, SY 67.68274, SZ 39.9999, CRES 8.298684e-06
    {"class B, buoyancy flux above 55, Schulman-Scire", true, 2, 2.0f, 0.07f, 60.0f, 3.0f, 18.0f, 440.0f, 293.0f, 45.0f, 50.0f, 400.0f, 1000.0f, 0.0f, false,
     {0x1.223572p+1f, 0x1.a461ep+9f, 0x1.69beeap+7f, 0x1.21853ap+8f, 0x1.b5c5f4p+6f, 0x1.478a52p+7f, 0x1.024942p+5f, 0x1.478a52p+7f,
      0x1.bf8a52p+7f, 0x1.0ebb2p+6f, 0x1.3fffccp+5f, 0.0f, 0.0f, 0.0f, 0x1.57a86ep-22f, 0x1.167528p-17f}},
    // HEFF 26.75938, SY 923.7625, SZ 2939.388, CRES 0.4865251
    {"urban B, well mixed under the lid", false, 2, 2.0f, 0.15f, 20.0f, 1.0f, 5.0f, 300.0f, 293.0f, 0.0f, 0.0f, 5000.0f, 400.0f, 0.0f, false,
     {0x1.1c0cbep+1f, 0x1.668e6p+4f, 0x1.87ec24p+5f, 0x1.b099aap+2f, 0.0f, 0.0f, 0.0f, 0x1.b099aap+2f,
      0x1.ac266ap+4f, 0x1.cde198p+9f, 0x1.6f6c6ep+11f, 0x1.ee667ap+0f, 0.0f, 0.0f, 0x1.26b7d8p+4f, 0x1.f233a6p-2f}},
    // HEFF 48.67822, SY 221.3699, SZ 170.6171, CRES 2.513491
    {"class B, images of the lid at ground level", true, 2, 3.0f, 0.07f, 30.0f, 1.0f, 10.0f, 350.0f, 293.0f, 0.0f, 0.0f, 1500.0f, 300.0f, 0.0f, false,
     {0x1.9eb224p+1f, 0x1.d19f9p+6f, 0x1.8013e8p+5f, 0x1.2ad9fap+4f, 0.0f, 0.0f, 0.0f, 0x1.2ad9fap+4f,
      0x1.856cfcp+5f, 0x1.babd66p+7f, 0x1.553bfp+7f, 0x1.558b66p+2f, 0.0f, 0.0f, 0x1.eeb7ep+0f, 0x1.41ba12p+1f}},
    // HEFF 273.664, SY 199.3156, SZ 184.7715, CRES 0.9220686
    {"urban D, buoyancy flux above 55", false, 4, 2.0f, 0.25f, 60.0f, 3.0f, 15.0f, 450.0f, 293.0f, 0.0f, 0.0f, 1500.0f, 2000.0f, 0.0f, false,
     {0x1.90a962p+1f, 0x1.8da664p+9f, 0x1.30158ep+7f, 0x1.ab53f8p+7f, 0.0f, 0.0f, 0.0f, 0x1.ab53f8p+7f,
      0x1.11a9fcp+8f, 0x1.8ea19ap+7f, 0x1.718b06p+7f, 0x1.e85ff6p+5f, 0.0f, 0.0f, 0x1.55f21ep-1f, 0x1.d8196p-1f}},
    // HEFF 230.9386, SY 61.7986, SZ 73.17352, CRES 0.1141514
    {"Huber-Snyder, buoyancy flux above 55, below XFR", true, 4, 3.0f, 0.15f, 100.0f, 2.0f, 20.0f, 500.0f, 283.0f, 50.0f, 50.0f, 700.0f, 10000.0f, 0.0f, false,
     {0x1.0f350cp+2f, 0x1.5ffc3ap+9f, 0x1.940cdp+6f, 0x1.06df0ep+7f, 0x1.ed61fp+6f, 0.0f, 0.0f, 0x1.05e09p+7f,
      0x1.cde09p+7f, 0x1.ee6388p+5f, 0x1.24b1bp+6f, 0x1.2b49cap+5f, 0.0f, 0x1.0bc116p+11f, 0x1.c25d8ap-7f, 0x1.d39074p-4f}},
    // HEFF 21.54795, SY 196.3932, SZ 134.4881, CRES 2.775252
    {"class C Schulman-Scire, far wake", true, 3, 4.0f, 0.1f, 20.0f, 1.5f, 5.0f, 450.0f, 293.0f, 40.0f, 80.0f, 2000.0f, 1600.0f, 0.0f, false,
     {0x1.125fbep+2f, 0x1.936fcp+7f, 0x1.653186p+6f, 0x1.8c468ap+0f, 0x1.8629a6p+4f, 0x1.8c468ap+0f, 0x1.d80b02p-8f, 0x1.8c468ap+0f,
      0x1.58c468p+4f, 0x1.88c952p+7f, 0x1.0cf9ecp+7f, 0.0f, 0x1.0da7ep+5f, 0x1.6f8ac4p+8f, 0x1.f9786p+0f, 0x1.633b72p+1f}},
    // HEFF 125.8731, SY 74.85289, SZ 30.85343, CRES 0.008091319
    {"class E, final rise", true, 5, 2.0f, 0.35f, 80.0f, 1.0f, 15.0f, 500.0f, 293.0f, 0.0f, 0.0f, 1500.0f, 2000.0f, 0.0f, false,
     {0x1.09072p+2f, 0x1.4b9014p+8f, 0x1.f6d752p+7f, 0x1.6efc14p+5f, 0.0f, 0.0f, 0.0f, 0x1.6efc14p+5f,
      0x1.f77e0ap+6f, 0x1.2b695cp+6f, 0x1.eda7aap+4f, 0x1.a3693cp+3f, 0.0f, 0.0f, 0x1.fdd3aep-12f, 0x1.0922e8p-7f}},
    // HEFF 31.74318, SY 302.8741, SZ 96.16698, CRES 2.194191
    {"Schulman-Scire, slow jet, far wake", true, 4, 4.0f, 0.15f, 30.0f, 1.5f, 5.0f, 400.0f, 273.0f, 30.0f, 60.0f, 5000.0f, 10000.0f, 0.0f, false,
     {0x1.2ddc9ep+2f, 0x1.7c5a16p+7f, 0x1.7532e6p+6f, 0x1.be40fp+0f, 0x1.0d00a2p+5f, 0x1.be40fp+0f, 0x1.5cc60cp-7f, 0x1.be40fp+0f,
      0x1.fbe41p+4f, 0x1.2edfc8p+8f, 0x1.80aafcp+6f, 0.0f, 0x1.8cf47p+7f, 0x1.65f0a8p+9f, 0x1.e4da82p+0f, 0x1.18db4p+1f}},
    // HEFF 139.2795, SY 11.75626, SZ 6.608702, CRES 0
    {"class F at 10 m/s, below XFR", true, 6, 10.0f, 0.55f, 100.0f, 3.0f, 25.0f, 450.0f, 273.0f, 0.0f, 0.0f, 300.0f, 10000.0f, 0.0f, false,
     {0x1.1bd9c8p+5f, 0x1.031d7ap+11f, 0x1.88f7fp+10f, 0x1.606a4cp+5f, 0.0f, 0.0f, 0.0f, 0x1.849364p+3f,
      0x1.168f18p+7f, 0x1.78334cp+3f, 0x1.a6f4f8p+2f, 0x1.bc162ap+1f, 0.0f, 0.0f, 0.0f, 0.0f}},
};
// clang-format on

TEST(PointChain, BitForBitWithIndependentEvaluation) {
  // Runs parallel to the got array below and to the expected list of a row. The three are matched
  // by index alone, so a value inserted in one must go to the same place in the others.
  const char* names[16] = {"US", "XFRB", "XFRM", "DHFIN", "H2HB", "ZWKB", "ZWKM", "DHX", "HEFF",
      "SY", "SZ", "SGBID", "XVOFY", "XVOFZ", "VVERT", "CRES"};
  for (const ChainCase& c : kCases) {
    // The trace lasts for one pass of the loop, so each failed comparison below is reported with
    // the label of its own row.
    SCOPED_TRACE(c.why);
    // Called before any field is stored directly, so that the row's own values have the last word
    // whatever the helper sets. The air temperature is handed over here and not assigned below,
    // and the flux step depends on it.
    test::flat_setting(c.rural, c.kstab, c.trnmod, c.ta);
    STKPAR.HS = c.hs;
    STKPAR.DS = c.ds;
    STKPAR.VS = c.vs;
    STKPAR.TS = c.ts;
    // Takes no arguments and works from the shared state, so the diameter, exit velocity and both
    // temperatures must already be in place; moved higher up, it would use values that are not
    // this row's. For the first row the buoyancy flux is 9.80616 * 15 * 2^2 * (400 - 293) / (4 *
    // 400) = 39.347, below the 55 at which the rise formulas change, which is why other rows use
    // hotter or wider stacks.
    test::set_fluxes();
    // With height and width 0 no wake applies, and such rows expect exact zeros for H2HB, ZWKB and
    // ZWKM. The Huber-Snyder rows have a building, and so a nonzero H2HB, but still expect 0 for
    // ZWKB and ZWKM.
    STKPAR.HBC = c.hbc;
    STKPAR.HWC = c.hwc;
    // The height at which UREF is measured. The stacks in the table are all 20 m or taller, so the
    // wind is always scaled by (HS / ZREF)^PEXP: the first row gives 5 * (50 / 10)^0.15 = 6.3653
    // m/s.
    METPAR.ZREF = 10.0f;
    METPAR.UREF = c.uref;
    DSPSTA.PEXP = c.pexp;
    // Matters for the unstable and neutral classes only. In the well-mixed urban B row SZ / ZI is
    // 2939.388 / 400 = 7.35, above the limit of 1.6, so VVERT is 2.506628 * 7.35 = 18.42 and no
    // image series is summed.
    METPAR.ZI = c.zi;
    // The first two Schulman-Scire rows differ in this value alone: at 1000 m ZWKB has reached the
    // final rise of 15.95 m, at 200 m it is only 3.44 m.
    RECEPT.X = c.x;
    // Nonzero in the class C row only, which takes the elevated forms of the vertical term; at 0
    // the ground-level forms are used.
    RECEPT.ZRCPT = c.zrcpt;
    // Reads its inputs from the shared state and leaves its results there, so everything above
    // must be stored first.
    test::point_chain();
    // Copied in the order of the names array, before the next row overwrites the shared state.
    const float got[16] = {DSPSTA.US, PLMPAR.XFRB, PLMPAR.XFRM, PLMPAR.DHFIN, PLMPAR.H2HB,
        PLMPAR.ZWKB, PLMPAR.ZWKM, PLMPAR.DHX, PLMPAR.HEFF, DSPSTA.SY, DSPSTA.SZ, PLMPAR.SGBID,
        PLMPAR.XVOFY, PLMPAR.XVOFZ, STKPAR.VVERT, STKPAR.CRES};
    // Exact equality is intended: a tolerance would hide the single lost rounding this test looks
    // for. EXPECT and not ASSERT lets the remaining values be compared after a mismatch. Since an
    // error in US carries on into DHFIN, DHX and HEFF, the first name reported is the place to
    // start looking.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], c.expected[i]) << names[i];
  }
}

}  // namespace
}  // namespace tv
