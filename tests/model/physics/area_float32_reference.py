#!/usr/bin/env python3
# An independent evaluation of the area-source integration, written apart from
# the C++ code: expressions in double, every stored value rounded to 32 bits
# through struct packing, constants as 32-bit values of their decimals. The
# dispersion laws and the vertical term are those of float32_reference.py.
# Run it to print the case table of area_chain_test.cpp (case notes on stderr).
import math, os, sys

_here = os.path.dirname(os.path.abspath(__file__))
_src = open(os.path.join(_here, 'float32_reference.py')).read()
exec(_src.split('# --- the case table ---')[0])  # f, C, S, HSIGMA, VSIGMA, VTERM

# Normal distribution function at (i - 40) / 10 in four decimals; three entries
# of the lower half one unit lower, the upper half 1 - T(80 - i).
T = [0.0] * 80
_lo = {}
for i in range(1, 41):
    v = round(0.5 * math.erfc(-((i - 40) / 10.0) / math.sqrt(2.0)) * 10000)
    if i in (20, 34, 36): v -= 1
    _lo[i] = v
for i in range(1, 41): T[i] = C(_lo[i] / 10000.0)
for i in range(41, 80): T[i] = C((10000 - _lo[80 - i]) / 10000.0)

def table_p(z):
    w = f(10 * z + 40)
    i = int(w)  # toward zero
    if i > 78: return 1.0
    if i >= 1: return f(T[i] + (T[i + 1] - T[i]) * (w - i))
    return 0.0

def LATCDF(s, u, v):
    d = f(1000 * u)
    HSIGMA(s, d); VSIGMA(s, d)
    if s.SY < C(1.0e-4): s.SY = C(1.0e-4)
    if s.SZ < C(1.0e-4): s.SZ = C(1.0e-4)
    z = f(1000 * v / s.SY)
    return z, table_p(z)

def SIDEVI(s, u):
    a = s.ISIDE; b = a + 1
    return f((u - s.U[a]) * (s.V[b] - s.V[a]) / (s.U[b] - s.U[a]) + s.V[a])

def ARFUNC(s, u):
    if not s.SEGMOD:
        z, L = LATCDF(s, u, SIDEVI(s, u))
    else:
        d = f(1000 * u); HSIGMA(s, d); VSIGMA(s, d); L = 1.0
    G = 0.0
    if u >= C(0.001):
        VTERM(s); s.DECAY = 1.0
        G = f(s.DECAY * s.VVERT / (s.SZ * C(2.506628)))
    s.evals += 1
    return f(L * G * 1000)

def neville0(h, y):
    # Value at 0 of the polynomial through (h_i, y_i), and the last correction.
    n = len(h)
    c = list(y); d = list(y)
    ns = min(range(n), key=lambda i: (abs(h[i]), i))
    res = y[ns]; ns -= 1; dy = 0.0
    for m in range(1, n):
        for i in range(n - m):
            w = f(c[i + 1] - d[i])
            den = f(h[i] - h[i + m])
            den = f(w / den)
            d[i] = f(h[i + m] * den)
            c[i] = f(h[i] * den)
        if 2 * (ns + 1) < n - m: dy = c[ns + 1]
        else: dy = d[ns]; ns -= 1
        res = f(res + dy)
    return res, dy

def romberg(s, a, b):
    h = [1.0]
    fa, fb = ARFUNC(s, a), ARFUNC(s, b)
    S = [f(0.5 * (b - a) * (fa + fb))]
    m = 1
    res = S[0]
    for j in range(2, 11):
        h.append(f(0.25 * h[-1]))
        step = f((b - a) / m)
        x = f(a + 0.5 * step)
        tot = 0.0
        for i in range(m):
            tot = f(tot + ARFUNC(s, x))
            x = f(x + step)
        S.append(f(0.5 * (S[-1] + (b - a) * tot / m)))
        m *= 2
        k = min(j, 5)
        res, dy = neville0(h[-k:], S[-k:])
        if j >= 4 and (abs(dy) <= C(1.0e-4) * abs(res) or abs(res) <= C(1.0e-10)):
            break
    return res

def zfun(s, sign, u):
    z, p = LATCDF(s, u, SIDEVI(s, u))
    return f(z - 4 * sign)

def brent(s, sign, u1, u2, tol):
    a, b = u1, u2
    fa, fb = zfun(s, sign, a), zfun(s, sign, b)
    assert fa * fb <= 0
    c, fc = b, fb
    d = e = 0.0
    for it in range(100):
        if fb * fc > 0:
            c, fc = a, fa
            d = f(b - a); e = d
        if abs(fc) < abs(fb):
            a, b, c = b, c, b
            fa, fb, fc = fb, fc, fb
        tol1 = f(C(0.0002) * abs(b) + 0.5 * tol)
        xm = f(0.5 * (c - b))
        if abs(xm) <= tol1 or fb == 0: return b
        if abs(e) >= tol1 and abs(fa) > abs(fb):
            sr = f(fb / fa)
            if a == c:
                p = f(2 * xm * sr); q = f(1 - sr)
            else:
                q = f(fa / fc); r = f(fb / fc)
                p = f(sr * (2 * xm * q * (q - r) - (b - a) * (r - 1)))
                q = f((q - 1) * (r - 1) * (sr - 1))
            if p > 0: q = -q
            p = abs(p)
            if 2 * p < min(3 * xm * q - abs(tol1 * q), abs(e * q)):
                e = d; d = f(p / q)
            else:
                d = xm; e = d
        else:
            d = xm; e = d
        a, fa = b, fb
        if abs(d) > tol1: b = f(b + d)
        else: b = f(b + (tol1 if xm >= 0 else -tol1))
        fb = zfun(s, sign, b)
    return b

def ARSIDE(s, u1, u2):
    i = s.ISIDE
    z1, z2 = s.Z[i], s.Z[i + 1]
    P = (1 if z1 > 4 else 0) + (2 if z2 > 4 else 0)
    M = (1 if z1 < -4 else 0) + (2 if z2 < -4 else 0)
    rp = brent(s, 1, u1, u2, C(1.0e-4)) if P in (1, 2) else None
    rm = brent(s, -1, u1, u2, C(1.0e-4)) if M in (1, 2) else None
    seg = {(1, 0): (u1, rp), (1, 2): (u1, rp), (2, 0): (rp, u2), (2, 1): (rp, u2), (3, 0): (u1, u2)}
    if (P, M) in seg: s.SEG.append(seg[(P, M)])
    bounds = {(0, 0): (u1, u2), (0, 1): (rm, u2), (0, 2): (u1, rm), (1, 0): (rp, u2),
              (1, 2): (rp, rm), (2, 0): (u1, rp), (2, 1): (rm, rp)}
    if (P, M) in bounds: return romberg(s, *bounds[(P, M)])
    return 0.0

def ARINTV(s):
    segs = [list(x) for x in s.SEG]
    ends = sorted(v for sg in segs for v in sg)
    dirs = []
    for sg in segs:
        dd = 1
        if sg[0] > sg[1]: dd = -1; sg.reverse()
        if sg[0] == sg[1]: dd = 0
        dirs.append(dd)
    kept = []
    for a, b in zip(ends, ends[1:]):
        if a == b: continue
        cnt = sum(dd for sg, dd in zip(segs, dirs) if sg[0] <= a and sg[1] >= b)
        if cnt != 0: kept.append([a, b, cnt])
    for i in range(1, len(kept)):
        if kept[i][0] == kept[i - 1][1] and kept[i][2] * kept[i - 1][2] > 0:
            kept[i - 1][2] = 0; kept[i][0] = kept[i - 1][0]
    s.SEGMOD = True
    tot = 0.0
    s.kept = len(kept)
    for a, b, cnt in kept:
        if cnt != 0: tot = f(tot + cnt * romberg(s, a, b))
    return tot

def ARCONC(s, XV, YV, X, Y):
    XR = [0.0] * 6; YR = [0.0] * 6
    for i in range(1, 6):
        XR[i] = f(-(XV[i] * s.SINWD + YV[i] * s.COSWD))
        YR[i] = f(XV[i] * s.COSWD - YV[i] * s.SINWD)
    xw = f(-(X * s.SINWD + Y * s.COSWD) / 1000)
    yw = f((X * s.COSWD - Y * s.SINWD) / 1000)
    uc = C(0.00101)
    s.U = [0.0]; s.V = [0.0]
    for i in range(1, 5):
        ua = f(xw - XR[i]); ub = f(xw - XR[i + 1])
        va = f(yw - YR[i]); vb = f(yw - YR[i + 1])
        if ua >= uc: s.U.append(ua); s.V.append(va)
        if (ua >= uc) != (ub >= uc):
            s.U.append(uc); s.V.append(f(va + (uc - ua) * (vb - va) / (ub - ua)))
    np_ = len(s.U) - 1
    s.np = np_; s.SEG = []; s.kept = 0
    tot = 0.0
    if np_ >= 2:
        s.Z = [0.0]
        zmin, zmax = 4.0, -4.0
        for k in range(1, np_ + 1):
            z, p = LATCDF(s, s.U[k], s.V[k])
            s.Z.append(z); zmin = min(zmin, z); zmax = max(zmax, z)
        if not (zmin >= 4 or zmax <= -4):
            s.U.append(s.U[1]); s.V.append(s.V[1]); s.Z.append(s.Z[1])
            s.SEGMOD = False
            for s.ISIDE in range(1, np_ + 1):
                u1, u2 = s.U[s.ISIDE], s.U[s.ISIDE + 1]
                if abs(u1 - u2) > C(1.0e-4):
                    tot = f(tot + ARSIDE(s, u1, u2))
            if s.SEG:
                s.SEGMOD = True
                tot = f(tot + ARINTV(s))
    return f(abs(tot) * s.QFAC / s.US)

def rectangle(L, W, D):
    th = f(-D * C(0.0174532924))
    c = f(math.cos(th)); sn = f(math.sin(th))
    xs = [-L / 2, -L / 2, L / 2, L / 2]; ys = [-W / 2, W / 2, W / 2, -W / 2]
    XV = [0.0] * 6; YV = [0.0] * 6
    for i in range(4):
        XV[i + 1] = f((xs[i] * c - ys[i] * sn) / 1000)
        YV[i + 1] = f((xs[i] * sn + ys[i] * c) / 1000)
    XV[5] = XV[1]; YV[5] = YV[1]
    return XV, YV

def state(k, rural, heff, zi, zr):
    s = S()
    s.RURAL = rural; s.URBAN = not rural; s.KSTAB = k
    s.UNSTAB = k <= 3; s.NEUTRL = k == 4; s.STABLE = k >= 5
    s.HEFF = f(heff); s.ZI = f(zi); s.ZRCPT = f(zr); s.US = 1.0; s.QFAC = C(1.0e6)
    wd = f(C(270.0) * C(0.01745329)); s.SINWD = f(math.sin(wd)); s.COSWD = f(math.cos(wd))
    s.SY = s.SZ = 0.0; s.evals = 0
    return s

def lit(v):
    if v == 0: return "0.0f"
    m, e = float.hex(v).split('p')
    m = m.rstrip('0').rstrip('.')
    return "%sp%sf" % (m, e)

# rural kstab heff zi zr L W D X Y  why
cases = [
 (1, 4, 0, 10000, 0, 40, 20, 0, 100, 0, "downwind of a 40 x 20 area along the wind"),
 (1, 4, 0, 10000, 0, 40, 20, 0, 1, 0, "1 m downwind of its centre: two crossing points"),
 (1, 4, 0, 10000, 0, 100, 100, 30, 200, 0, "square turned by 30 degrees"),
 (1, 1, 15, 400, 0, 300, 100, 10, 500, 0, "rural A, raised release under a lid"),
 (1, 6, 5, 10000, 1.5, 300, 100, 30, 800, 0, "rural F, flagpole receptor"),
 (0, 3, 10, 320, 0, 500, 50, 15, 1000, 0, "urban C, lid"),
 (1, 4, 0, 10000, 0, 1000, 100, 0, 600, 150, "off the axis: one long side beyond +4"),
 (1, 4, 0, 10000, 0, 600, 40000, 0, 650, 0, "strip wider than the plume: full-width interval"),
 (1, 1, 10, 320, 0, 1000, 909.0909, 15, 0, 0, "receptor at the centre: sides beyond both limits"),
 (0, 5, 2, 10000, 0, 200, 20, 40, 50, 0, "urban E, receptor inside the area"),
]

if __name__ == '__main__':
    for c in cases:
        rural, k, heff, zi, zr, L, W, D, X, Y, why = c
        s = state(k, bool(rural), heff, zi, zr)
        XV, YV = rectangle(f(L), f(W), f(D))
        cres = ARCONC(s, XV, YV, f(X), f(Y))
        print("    // CRES %.7g, %d points, %d full-width intervals kept" % (cres, s.np, s.kept))
        print("    {\"%s\", %s, %d, %sf, %sf, %sf, %sf, %sf, %sf, %sf, %sf,\n     {%s},\n     {%s},\n     %s, %s, %s}," % (
            why, "true" if rural else "false", k,
            *[repr(float(v)) for v in (heff, zi, zr, L, W, D, X, Y)],
            ", ".join(lit(v) for v in XV[1:5]), ", ".join(lit(v) for v in YV[1:5]),
            lit(cres), lit(s.SY), lit(s.SZ)))
        print(why, "evaluations", s.evals, file=sys.stderr)
