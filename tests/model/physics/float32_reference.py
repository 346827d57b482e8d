#!/usr/bin/env python3
# An independent evaluation of the point-source physics (stack-top wind, plume
# rise, building wake, dispersion coefficients, concentration kernel), written
# apart from the C++ code: expressions in double, every stored value rounded to
# 32 bits through struct packing, constants as 32-bit values of their decimals.
# Run it to print the case table of point_chain_test.cpp (case notes on stderr).
import struct, math
def f(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]
C = f  # float literal
third = f(0.333333)

class S: pass

SYC=[C(24.1667),C(18.333),C(12.5),C(8.333),C(6.25),C(4.1667)]
SYD=[C(2.5334),C(1.8096),C(1.0857),C(0.72382),C(0.54287),C(0.36191)]
VDYRP=[C(v) for v in (0.004781486,0.006474168,0.009684292,0.014649868,0.019584803,0.029481132)]
VDYRQ=[C(v) for v in (1.1235955,1.1086475,1.0905125,1.0881393,1.0857763,1.0881393)]
VDYUA=[C(v) for v in (0.32,0.32,0.22,0.16,0.11,0.11)]
VDZUA=[C(v) for v in (0.24,0.24,0.20,0.14,0.08,0.08)]
VDZUB=[C(v) for v in (0.001,0.001,0,0.0003,0.0015,0.0015)]
SZT={1:[(0,0.10,122.8,0.9447),(0.10,0.15,158.08,1.0542),(0.15,0.20,170.22,1.0932),(0.20,0.25,179.52,1.1262),(0.25,0.30,217.41,1.2644),(0.30,0.40,258.89,1.4094),(0.40,0.50,346.75,1.7283),(0.50,100,453.85,2.1166)],
2:[(0,0.20,90.673,0.93198),(0.20,0.40,98.483,0.98332),(0.40,100,109.30,1.0971)],
3:[(0,100,61.141,0.91465)],
4:[(0,0.30,34.459,0.86974),(0.30,1.0,32.093,0.81066),(1.0,3.0,32.093,0.64403),(3.0,10,33.504,0.60486),(10,30,36.650,0.56589),(30,100,44.053,0.51179)],
5:[(0,0.10,24.260,0.83660),(0.10,0.30,23.331,0.81956),(0.30,1.0,21.628,0.75660),(1.0,2.0,21.628,0.63077),(2.0,4.0,22.534,0.57154),(4.0,10,24.703,0.50527),(10,20,26.970,0.46713),(20,40,35.420,0.37615),(40,100,47.618,0.29592)],
6:[(0,0.20,15.209,0.81558),(0.20,0.70,14.457,0.78407),(0.70,1.0,13.953,0.68465),(1.0,2.0,13.953,0.63227),(2.0,3.0,14.823,0.54503),(3.0,7.0,16.187,0.46490),(7.0,15,17.836,0.41507),(15,30,22.651,0.32681),(30,60,27.074,0.27436),(60,100,34.219,0.21716)]}
SZT={k:[tuple(C(v) for v in r) for r in rows] for k,rows in SZT.items()}

def unn(s): return s.UNSTAB or s.NEUTRL

def STKWND(s):
    if s.HS >= C(10.0): s.US = f(s.UREF*(s.HS/s.ZREF)**s.PEXP)
    elif s.ZREF > C(10.0): s.US = f(s.UREF*(10.0/s.ZREF)**s.PEXP)
    else: s.US = s.UREF
    if s.US < 1.0: s.US = 1.0

def RISDST(s):
    xm0 = f(s.DS*(s.VS+3*s.US)*(s.VS+3*s.US)*4/(s.VS*s.US))
    if unn(s):
        if s.FB >= 55: s.XFRB = f(119*s.FB**C(0.4))
        elif s.FB > 0: s.XFRB = f(49*s.FB**C(0.625))
        else: s.XFRB = xm0
        s.XFRM = xm0
    elif s.STABLE:
        s.XFRB = f(C(2.0715)*s.US/s.SQRTS)
        s.XFRM = f(C(1.5707965)*s.US/s.SQRTS)
    else: return
    s.XFR = max(s.XFRB, s.XFRM)

def FINRIS(s):
    s.DELT = f(s.TS - s.TA)
    if unn(s):
        if s.FB >= 55: dtc = f(C(0.00575)*s.TS*(s.VS*s.VS/s.DS)**third)
        else: dtc = f(C(0.0297)*s.TS*(s.VS/(s.DS*s.DS))**third)
        s.BUOYNT = s.DELT >= dtc
        if s.BUOYNT:
            if s.FB >= 55: s.DHFIN = f(C(38.71)*s.FB**C(0.6)/s.US)
            else: s.DHFIN = f(C(21.425)*s.FB**C(0.75)/s.US)
        else: s.DHFIN = f(3*s.DS*s.VS/s.US)
    elif s.STABLE:
        dtc = f(C(0.019582)*s.VS*s.TA*s.SQRTS)
        s.BUOYNT = s.DELT >= dtc
        if s.BUOYNT:
            s.DHFIN = f(C(2.6)*(s.FB/(s.US*s.SPAR))**third)
            t = f(4*s.FB**C(0.25)/s.SPAR**C(0.375))
            if s.DHFIN > t: s.DHFIN = t
        else:
            s.DHFIN = f(C(1.5)*(s.FM/(s.US*s.SQRTS))**third)
            t = f(3*s.DS*s.VS/s.US)
            if s.DHFIN > t: s.DHFIN = t

def TIPHGT(U,V,H,D):
    r = H
    if 1.5*U > V: r = f(H - 2*D*(1.5 - V/U))
    if r < 0: r = 0.0
    return r

def MOMRIS(s, XD):
    bj = f(third + s.US/s.VS)
    xmc = min(XD, s.XFRM)
    if unn(s):
        s.DHMOM = f((3*s.FM*xmc/(s.US*s.US*bj*bj))**third)
    elif s.STABLE:
        s.DHMOM = f(max(3*s.FM*math.sin(s.SQRTS*xmc/s.US)/(s.US*s.SQRTS*bj*bj), C(1.0e-10)))
        s.DHMOM = f(s.DHMOM**third)
    cap = f(3*s.DS*s.VS/s.US)
    s.DHMOM = min(s.DHMOM, cap)

def TRNRIS(s, XD):
    xbc = max(min(XD, s.XFRB), 1.0)
    if s.FB < C(1.0e-10): s.FB = C(1.0e-10)
    s.DHBUOY = f(C(1.6)*(s.FB*xbc*xbc)**third/s.US)
    MOMRIS(s, XD)
    s.DHX = max(s.DHBUOY, s.DHMOM)
    s.DHX = min(s.DHX, s.DHFIN)

def HSIGMA(s, d):
    x = f(C(0.001)*d)
    k = s.KSTAB-1
    if s.RURAL:
        th = f((SYC[k] - SYD[k]*math.log(x))*C(0.017453292))
        s.SY = f(C(465.11627)*x*math.tan(th))
    elif s.URBAN:
        kk = [320,320,220,160,110,110][k]
        s.SY = f(kk*x/math.sqrt(1+C(0.4)*x))

def VSGCOF(s, x):
    rows = SZT[s.KSTAB]
    for r in rows:
        if r[1] >= x: return r[2], r[3], r[0], r[1]
    r = rows[-1]; return r[2], r[3], r[0], r[1]

def VSIGMA(s, d):
    x = f(C(0.001)*d)
    if s.RURAL:
        a,b,lo,up = VSGCOF(s, x)
        s.SZ = f(a*x**b)
    elif s.URBAN:
        k = s.KSTAB
        if k <= 2: s.SZ = f(240*x*math.sqrt(1+x))
        elif k == 3: s.SZ = f(200*x)
        elif k == 4: s.SZ = f(140*x/math.sqrt(1+C(0.3)*x))
        else: s.SZ = f(80*x/math.sqrt(1+1.5*x))

def VIRTDY(s):
    k = s.KSTAB-1
    if s.RURAL:
        s.XVOFY = f(1000*(VDYRP[k]*s.SYINIT)**VDYRQ[k])
    elif s.URBAN:
        a = VDYUA[k]; b = C(0.0004); sq = f(s.SYINIT**2)
        s.XVOFY = f((b*sq + math.sqrt((b*b*sq + 4*a*a)*sq))/(2*a*a))

def VIRTDZ(s, XOFF):
    if s.SZINIT <= C(0.01): s.XVOFZ = 0.0; return
    k = s.KSTAB
    if s.RURAL:
        xo = f(C(0.001)*XOFF)
        z = [None, C(0.01)]
        for i in range(1,6):
            a,b,lo,up = VSGCOF(s, f(z[i]+xo))
            z.append(f((s.SZINIT/a)**(1/b)))
            if lo <= z[i+1]+xo <= up:
                s.XVOFZ = f(1000*z[i+1]); return
        s.XVOFZ = f(1000*min(z[5], z[6]))
    elif s.URBAN:
        a = VDZUA[k-1]; b = VDZUB[k-1]; sq = f(s.SZINIT**2)
        if k <= 2:
            s.XVOFZ = CUBIC(s, f(1/b), 0.0, f(-sq/(a*a*b)), f(4*s.SZINIT), C(1.0e-4))
        elif k == 3:
            s.XVOFZ = f(s.SZINIT/a)
        else:
            s.XVOFZ = f((b*sq + math.sqrt((b*b*sq + 4*a*a)*sq))/(2*a*a))

def CUBIC(s, A, B, Cc, Z0, TOL):
    z = [None, Z0]
    for i in range(1,25):
        Z = z[i]
        F = f(Z**2*A + Z*B + Cc + Z*Z**2)
        FP = f(2*A*Z + 3*Z**2 + B)
        z.append(f(Z - F/FP))
        if abs(z[i+1]-z[i]) <= TOL: return z[i+1]
    s.warnings += 1
    return f(0.5*(z[24]+z[25]))

def BIDSIG(s):
    if not s.WAKE and not s.TRNMOD:
        if s.X < s.XFR: TRNRIS(s, s.X)
        else: s.DHX = s.DHFIN
    s.SGBID = f(s.DHX/3.5)
    g2 = f(s.SGBID**2)
    s.SY = f(math.sqrt(s.SY**2 + g2))
    s.SZ = f(math.sqrt(s.SZ**2 + g2))

def VLSIGM(s):
    VIRTDY(s); HSIGMA(s, f(s.X + s.XVOFY))
    VIRTDZ(s, s.X); VSIGMA(s, f(s.X + s.XVOFZ))
    if s.SZ > 5000: s.SZ = 5000.0

def WAKTST(s):
    found = False
    if s.HBC == 0 or s.HWC == 0:
        s.WAKE = s.WAKESS = False
    else:
        L = min(s.HBC, s.HWC)
        if s.HS > s.HBC + 1.5*L: s.WAKE = s.WAKESS = False
        elif s.HS <= s.HBC + 0.5*L: s.WAKE = s.WAKESS = True; found = True
        else: s.WAKE = True; s.WAKESS = False; found = True
    if s.WAKE:
        MOMRIS(s, f(2*s.HBC))
        s.H2HB = f(s.HS + s.DHMOM)
        if s.WAKESS:
            if not (s.H2HB <= s.HBC + 2*L): s.WAKE = s.WAKESS = False
        else:
            if not (s.H2HB <= s.HBC + 1.5*L): s.WAKE = False
    if not found: s.H2HB = 0.0
    if not s.WAKE: s.LB = 0.0
    else:
        s.LB = min(s.HBC, s.HWC)
        s.TALL = s.HWC < s.HBC
        s.SQUAT = (not s.TALL) and s.HWC <= 5*s.HBC
        s.SSQUAT = not s.TALL and not s.SQUAT

def WKFACT(s):
    if s.WAKESS and s.H2HB > s.HBC:
        if s.H2HB <= s.HBC + 2*s.LB: s.SZDCY = f((s.HBC - s.H2HB)/(2*s.LB) + 1)
        else: s.SZDCY = 0.0
    else: s.SZDCY = 1.0

def WKSIGY(s, XD):
    if not (s.TALL or s.SQUAT or s.SSQUAT): return
    if XD < 10*s.LB:
        HSIGMA(s, XD)
        if s.SQUAT: fl = f(C(0.35)*s.HWC + C(0.067)*(XD - 3*s.HBC))
        else: fl = f(C(0.35)*s.LB + C(0.067)*(XD - 3*s.LB))
        s.SY = max(s.SY, fl)
    else:
        if s.SQUAT: s.SYINIT = f(C(0.35)*s.HWC + 0.5*s.HBC)
        else: s.SYINIT = f(C(0.85)*s.LB)
        VIRTDY(s)
        s.XVOFY = max(0.0, f(s.XVOFY - 10*s.LB))
        HSIGMA(s, f(XD + s.XVOFY))

def WKSIGZ(s, XD):
    WKFACT(s)
    s.SZINIT = f(s.LB*s.SZDCY*C(1.2))
    VIRTDZ(s, f(XD - 10*s.LB))
    s.XVOFZ = max(0.0, f(s.XVOFZ - 10*s.LB))
    if XD < 10*s.LB:
        VSIGMA(s, XD)
        fl = f(s.SZDCY*(C(0.7)*s.LB + C(0.067)*(XD - 3*s.LB)))
        s.SZ = max(s.SZ, fl)
    else:
        VSIGMA(s, f(XD + s.XVOFZ))

def WKBCON(s, XD):
    xb = min(XD, s.XFRB)
    if unn(s): s.CBUOY = f(-(3*s.FB*xb*xb/(C(0.72)*s.US*s.US*s.US)))
    elif s.STABLE:
        t1 = f(6*s.FB/(s.US*s.SPAR*C(0.36)))
        t2 = f(3*s.FB*xb*xb/(C(0.72)*s.US**3))
        s.CBUOY = -min(t1, t2)

def WKMCON(s, XD):
    bj = f(third + s.US/s.VS)
    xmc = min(XD, s.XFRM)
    if unn(s): s.CMOM = f(-(3*s.FM*xmc/(s.US*s.US*bj*bj)))
    elif s.STABLE:
        t1 = f(3*s.FM*math.sin(s.SQRTS*xmc/s.US)/(s.US*s.SQRTS*bj*bj))
        xn = f(4*s.DS*(s.VS+3*s.US)**2/(s.VS*s.US))
        t2 = f(3*s.FM*min(XD, xn)/(s.US*s.US*bj*bj))
        s.CMOM = -min(t1, t2)

def WAKRIS(s, XD):
    s.X3LB = f(3*s.LB)
    if C(1.2)*s.HBC >= s.H2HB:
        WKSIGY(s, s.X3LB); WKSIGZ(s, s.X3LB)
        s.WLAT = f(C(2.506628)*(s.SY - s.SZ)) if s.SY >= s.SZ else 0.0
    else:
        s.WLAT = 0.0; WKSIGZ(s, s.X3LB)
    s.R0WK = f(C(1.414214)*s.SZ)
    A = f(3*s.WLAT/C(1.8849559) + 3*s.R0WK/C(0.6))
    B = f(6*s.R0WK*s.WLAT/C(1.1309736) + 3*s.R0WK*s.R0WK/C(0.36))
    WKBCON(s, XD); WKMCON(s, XD)
    for c, r in (('CBUOY','ZWKB'), ('CMOM','ZWKM')):
        v = getattr(s, c)
        if v < C(-1.0e-5): z0 = f(abs(v)**third)
        else: setattr(s, c, C(-1.0e-5)); z0 = C(0.01)
        setattr(s, r, CUBIC(s, A, B, getattr(s, c), z0, C(1.0e-4)))
    s.DHX = max(s.ZWKB, s.ZWKM)

def PLMHGT(s):
    if not s.WAKE and not s.TRNMOD:
        if s.RECOMP:
            s.RECOMP = False; FINRIS(s); s.HTIP = TIPHGT(s.US, s.VS, s.HS, s.DS)
        s.HEFF = f(s.HTIP + s.DHFIN)
    elif (s.WAKE and not s.WAKESS) or (not s.WAKE and s.TRNMOD):
        if s.RECOMP:
            s.RECOMP = False; FINRIS(s); s.HTIP = TIPHGT(s.US, s.VS, s.HS, s.DS)
        if s.X < s.XFR: TRNRIS(s, s.X)
        else: s.DHX = s.DHFIN
        s.HEFF = f(s.HTIP + s.DHX)
    else:
        if s.RECOMP:
            s.RECOMP = False; WAKRIS(s, s.XFR); s.DHFIN = s.DHX
        if s.X < s.XFR: WAKRIS(s, s.X)
        else: s.DHX = s.DHFIN
        s.HEFF = f(s.HS + s.DHX)
    if s.FLAT: s.HPLUM = s.HEFF
    elif s.ELEV: s.HPLUM = s.HEFF; s.HEFF = f(s.HEFF - s.ZT)
    s.HEFF = max(0.0, s.HEFF)

def PTSIGM(s):
    if not s.WAKE:
        HSIGMA(s, s.X); VSIGMA(s, s.X); BIDSIG(s); s.XVOFY = s.XVOFZ = 0.0
    else:
        if C(1.2)*s.HBC >= s.H2HB: WKSIGY(s, s.X)
        else: HSIGMA(s, s.X); s.XVOFY = 0.0
        WKSIGZ(s, s.X)
        if not s.WAKESS: BIDSIG(s)
        else: s.SGBID = 0.0
    if s.SZ > 5000: s.SZ = 5000.0

def e(s, z):
    a = f(-(0.5/(s.SZ*s.SZ))*z*z)
    return math.exp(a) if a > -50 else 0.0

def VTERM(s):
    s.VVERT = 0.0
    nolid = s.STABLE or s.ZI >= 10000
    if s.ZRCPT == 0:
        if nolid: s.VVERT = f(2*e(s, s.HEFF)); return
        if s.SZ/s.ZI >= C(1.6): s.VVERT = f(C(2.506628)*s.SZ/s.ZI); return
        s.VVERT = f(e(s, s.HEFF)); SUM = 0.0
        for i in range(1,101):
            H = f(2*i*s.ZI)
            T = f(e(s, H - s.HEFF) + e(s, s.HEFF + H))
            SUM = f(SUM + T)
            if abs(T) <= C(5.0e-9): break
        s.VVERT = f(2*(s.VVERT + SUM))
    else:
        ZR = s.ZRCPT
        if nolid: s.VVERT = f(e(s, ZR - s.HEFF) + e(s, ZR + s.HEFF)); return
        if s.SZ/s.ZI >= C(1.6): s.VVERT = f(C(2.506628)*s.SZ/s.ZI); return
        s.VVERT = f(e(s, ZR - s.HEFF) + e(s, ZR + s.HEFF)); SUM = 0.0
        for i in range(1,101):
            H = f(2*i*s.ZI)
            T = f(e(s, ZR-(H-s.HEFF)) + e(s, ZR+(H-s.HEFF)) + e(s, ZR-(s.HEFF+H)) + e(s, ZR+(s.HEFF+H)))
            SUM = f(SUM + T)
            if abs(T) <= C(1.0e-8): break
        s.VVERT = f(s.VVERT + SUM)

def PTCONC(s):
    if unn(s) and s.HPLUM > s.ZI: s.CRES = 0.0; return
    yt = f(-(s.Y*s.Y*0.5)/(s.SY*s.SY))
    if yt <= -50: s.CRES = 0.0; return
    VTERM(s)
    s.DECAY = 1.0
    ac = f(s.DECAY*s.VVERT/(s.US*s.SY*s.SZ*C(6.283185)))
    if ac <= 0 or math.log(ac) + yt <= -50: s.CRES = 0.0; return
    s.CRES = f(math.exp(yt)*s.QFAC*ac)


# --- the case table ---
import sys
# rural kstab uref pexp hs ds vs ts ta hbc hwc x zi zrcpt trnmod  why
cases = [
 (1,4,5.0,0.15,50,2,15,400,293,0,0,1000,1600,0,0,"class D, final rise (the reference stack)"),
 (1,6,2.0,0.55,50,2,15,400,293,0,0,500,10000,0,0,"class F, stable rise, no lid"),
 (0,2,3.0,0.15,35,1.5,12,450,288,0,0,250,800,0,1,"urban B, transitional mode below XFR"),
 (1,4,5.0,0.15,50,2,15,400,293,40,60,1000,1600,0,0,"Schulman-Scire, far wake"),
 (1,4,5.0,0.15,50,2,15,400,293,40,60,200,1600,0,0,"Schulman-Scire, near wake"),
 (1,4,5.0,0.15,35,2,15,400,293,40,150,300,1600,0,0,"Schulman-Scire, wide building (WLAT > 0)"),
 (1,4,5.0,0.15,50,2,15,400,293,30,60,1000,1600,0,0,"Huber-Snyder"),
 (1,5,3.0,0.35,45,1,8,350,283,30,20,800,10000,0,0,"Huber-Snyder, tall building, class E"),
 (0,1,2.0,0.15,25,1,6,330,293,20,30,2000,1200,0,0,"urban A Schulman-Scire, far wake"),
 (1,3,4.0,0.10,60,3,20,420,290,0,0,3000,500,1.5,0,"class C, receptor 1.5 m above ground"),
 (1,6,1.5,0.55,30,1.2,10,380,275,25,40,150,10000,0,0,"class F Schulman-Scire, near wake"),
 (0,5,4.0,0.30,40,2,10,300,290,0,0,5000,10000,0,0,"urban E, weak buoyancy"),
 (1,4,6.0,0.15,120,4,20,450,293,0,0,700,1200,0,0,"class D, buoyancy flux above 55"),
 (0,4,2.5,0.25,80,4,20,450,293,0,0,400,900,0,1,"urban D, buoyancy flux above 55, transitional mode"),
 (1,2,2.0,0.07,60,3,18,440,293,45,50,400,1000,0,0,"class B, buoyancy flux above 55, Schulman-Scire"),
 (0,2,2.0,0.15,20,1,5,300,293,0,0,5000,400,0,0,"urban B, well mixed under the lid"),
 (1,2,3.0,0.07,30,1,10,350,293,0,0,1500,300,0,0,"class B, images of the lid at ground level"),
 (0,4,2.0,0.25,60,3,15,450,293,0,0,1500,2000,0,0,"urban D, buoyancy flux above 55"),
 (1,4,3.0,0.15,100,2,20,500,283,50,50,700,10000,0,0,"Huber-Snyder, buoyancy flux above 55, below XFR"),
 (1,3,4.0,0.10,20,1.5,5,450,293,40,80,2000,1600,0,0,"class C Schulman-Scire, far wake"),
 (1,5,2.0,0.35,80,1,15,500,293,0,0,1500,2000,0,0,"class E, final rise"),
 (1,4,4.0,0.15,30,1.5,5,400,273,30,60,5000,10000,0,0,"Schulman-Scire, slow jet, far wake"),
 (1,6,10.0,0.55,100,3,25,450,273,0,0,300,10000,0,0,"class F at 10 m/s, below XFR"),
]
def run(c):
    rural,k,uref,pexp,hs,ds,vs,ts,ta,hbc,hwc,x,zi,zr,trn,why = c
    s=S(); s.warnings=0
    s.RURAL=bool(rural); s.URBAN=not rural; s.KSTAB=k; s.UNSTAB=k<=3; s.NEUTRL=k==4; s.STABLE=k>=5
    s.UREF=f(uref); s.ZREF=10.0; s.PEXP=f(pexp); s.HS=f(hs); s.DS=f(ds); s.VS=f(vs); s.TS=f(ts); s.TA=f(ta)
    s.FB=f(f(9.80616)*s.VS*s.DS*s.DS*(s.TS-s.TA)/(4.0*s.TS)); s.FM=f(s.TA*s.VS*s.VS*s.DS*s.DS/(4.0*s.TS))
    s.SPAR=s.SQRTS=f(1e-10)
    d = f(0.02) if k==5 else f(0.035) if k==6 else 0
    if d: s.SPAR=f(f(9.80616)*d/s.TA); s.SQRTS=f(math.sqrt(s.SPAR))
    s.HBC=f(hbc); s.HWC=f(hwc); s.X=f(x); s.ZI=f(zi); s.ZRCPT=f(zr); s.Y=0.0; s.TRNMOD=bool(trn)
    s.FLAT=True; s.ELEV=False; s.ZT=0.0; s.QFAC=f(1e6)
    for nm in "XFR XFRB XFRM DHFIN DHX DHMOM DHBUOY H2HB LB SY SZ SGBID XVOFY XVOFZ HTIP ZWKB ZWKM SYINIT SZINIT HPLUM DELT VVERT CRES".split(): setattr(s,nm,0.0)
    s.WAKE=s.WAKESS=s.TALL=s.SQUAT=s.SSQUAT=False
    STKWND(s); RISDST(s); WAKTST(s); s.RECOMP=True; PLMHGT(s)
    s.HPLUM=s.HEFF; PTSIGM(s); PTCONC(s)
    return s
def lit(v):
    if v == 0: return "0.0f"
    m, e = float.hex(v).split('p')
    m = m.rstrip('0').rstrip('.')
    return "%sp%sf" % (m, e)
F="us XFRB XFRM DHFIN H2HB ZWKB ZWKM DHX HEFF SY SZ SGBID XVOFY XVOFZ VVERT CRES".split()
for c in cases:
    s=run(c)
    rural,k,uref,pexp,hs,ds,vs,ts,ta,hbc,hwc,x,zi,zr,trn,why = c
    vals=[s.US]+[getattr(s,n) for n in F[1:]]
    print("    // HEFF %.7g, SY %.7g, SZ %.7g, CRES %.7g" % (s.HEFF, s.SY, s.SZ, s.CRES))
    print("    {\"%s\", %s, %d, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %s,\n     {%s,\n      %s}}," % (
        why, "true" if rural else "false", k, *[repr(float(v)) for v in (uref,pexp,hs,ds,vs,ts,ta,hbc,hwc,x,zi,zr)], "true" if trn else "false",
        ", ".join(lit(v) for v in vals[:8]), ", ".join(lit(v) for v in vals[8:])))
    print(why, "wake", s.WAKE, s.WAKESS, "x<xfr", s.X < s.XFR, "FB", s.FB, "warn", s.warnings, file=sys.stderr)
