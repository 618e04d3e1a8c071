"""Upper tails of the non-central F, beta and chi-square distributions near 1, and quantiles there,
in mpmath at 40 digits, where R's routines lose the small complement (pf and pbeta with ncp give
1.84e-9 for 1.00e-9 at ncf(1.001e12, 1, 2, 1000); qf gives 6.2e12 for 1.001e12 at 1 - 1e-9).

Closed forms, where they exist, and quadrature of the density elsewhere; neither sums the Poisson
series the library sums:

  F with df2 = 2 (beta with b = 1):  P(F > f) = 1 - E exp(-X1/(df1 f)) = 1 - M(-1/(df1 f)), X1
      non-central chi-square(df1, nc) with M(t) = exp(nc t/(1 - 2t))/(1 - 2t)^(df1/2); as a beta,
      1 - I = 1 - x^a e^(-lam (1 - x));
  chi-square with df = 1:  P(X > x) = Phi(sqrt(nc) - sqrt(x)) + Phi(-sqrt(x) - sqrt(nc));
  F with df1 = 1:  that chi-square tail at f V/df2, integrated over V ~ chi-square(df2) in log V
      (the beta density's (1 - u)^(b - 1) at a small df2 defeats the quadrature below);
  central F:  mpmath's incomplete beta I_(1-x)(b, a);
  otherwise the density integrated from the point up (the beta in w = 1 - u, so that 1 - x is
  taken exactly from the double x or from b/(a f + b)).

The closed forms are checked against the quadratures at a few points before anything is written.
Also both tails of the incomplete beta function at a shape in the billions against a small one,
from mpmath's incomplete beta itself, where the library's continued fraction converges slowest.

Run from this folder: python3 ormund_upper_tails_mp.py [f] [beta] [chisq] [quantiles] [shapes]
(writes the CSV files of the tables named, all five by default, under data/: pf_nc_upper_mp.csv,
pbeta_nc_upper_mp.csv, pchisq_nc_upper_mp.csv, ormund_upper_quantiles_mp.csv,
pbeta_huge_shape_mp.csv).
"""
import csv
import sys

import mpmath as mp

mp.mp.dps = 40


def fmt(v):
    return mp.nstr(v, 17, min_fixed=-1, max_fixed=-1)


def ncf_upper_df2_2(f, df1, nc):
    t = -1 / (mp.mpf(df1) * f)
    return -mp.expm1(nc * t / (1 - 2 * t) - mp.mpf(df1) / 2 * mp.log1p(-2 * t))


def ncbeta_upper_b1(w, a, lam):
    """1 - I for b = 1 at x = 1 - w."""
    return -mp.expm1(a * mp.log1p(-w) - lam * w)


def ncbeta_upper(w, a, b, lam):
    """The non-central beta density e^-lam u^(a-1) (1-u)^(b-1)/B(a, b) 1F1(a + b; a; lam u)
    integrated over u from 1 - w to 1, in w."""
    a, b, lam = mp.mpf(a), mp.mpf(b), mp.mpf(lam)
    log_beta = mp.log(mp.beta(a, b))

    def density(v):
        if v <= 0:
            return mp.mpf(0)
        u = 1 - v
        return mp.exp(-lam + (a - 1) * mp.log(u) + (b - 1) * mp.log(v) - log_beta +
                      mp.log(mp.hyp1f1(a + b, a, lam * u)))

    # the mass in w sits near b/(lam + a); w^(b - 1) at 0 is left to the quadrature's end points
    scale = (b + 1) / (lam + a + b)
    points = {mp.mpf(0), w}
    points |= {w * mp.mpf(10) ** -k for k in range(1, 40, 3)}
    points |= {scale * s for s in (0.01, 0.1, 0.3, 1, 2, 4, 8, 16, 32, 64)}
    points = sorted(p for p in points if 0 <= p <= w)
    return mp.quad(density, points, maxdegree=10)


def ncf_upper_df1(f, df2, nc):
    """For df1 = 1: P(F > f) = E Q1(f V/df2) over V ~ chi-square(df2), Q1 the closed form below,
    integrated in s = log V, where the density of a small df2 (V^(df2/2 - 1) at 0) is smooth."""
    h, c = mp.mpf(df2) / 2, mp.mpf(f) / df2
    log_norm = -h * mp.log(2) - mp.loggamma(h)

    def integrand(s):
        v = mp.exp(s)
        return ncchi_upper_df1(c * v, nc) * mp.exp(log_norm + h * s - v / 2)

    # Q1 turns from its value at 0 to 0 where c v is near 1; below, the integrand falls as e^(h s)
    turn = -mp.log(c)
    points = {turn - 4000 + 100 * k for k in range(40)} | {turn + k for k in range(-20, 21)}
    points |= {turn + 60} | {mp.log(1 + h) + k for k in range(-5, 6)}
    return mp.quad(integrand, sorted(points))


def ncf_upper(f, df1, df2, nc):
    """The upper tail by the route that suits df1 and df2 (see the top of the file)."""
    f = mp.mpf(f)
    a, b = mp.mpf(df1) / 2, mp.mpf(df2) / 2
    if df2 == 2:
        return ncf_upper_df2_2(f, df1, nc)
    if nc == 0:
        return mp.betainc(b, a, 0, b / (a * f + b), regularized=True)
    if df1 == 1:
        return ncf_upper_df1(f, df2, nc)
    return ncbeta_upper(b / (a * f + b), a, b, mp.mpf(nc) / 2)


def ncchi_upper_df1(x, nc):
    r, mu = mp.sqrt(x), mp.sqrt(nc)
    return mp.ncdf(mu - r) + mp.ncdf(-r - mu)


def ncchi_upper(x, df, nc):
    """The density 1/2 e^(-(u+nc)/2) (u/nc)^(df/4 - 1/2) I_(df/2 - 1)(sqrt(nc u)) integrated from x up."""
    x, df, nc = mp.mpf(x), mp.mpf(df), mp.mpf(nc)
    nu = df / 2 - 1

    def density(u):
        z = mp.sqrt(nc * u)
        return mp.exp(-(mp.sqrt(u) - mp.sqrt(nc)) ** 2 / 2 + mp.log(mp.besseli(nu, z)) - z +
                      nu / 2 * mp.log(u / nc) - mp.log(2))

    sd = mp.sqrt(2 * (df + 2 * nc))
    # beyond x the density falls by about e^-(sqrt(u) - sqrt(nc))^2/2: steps of a fraction of
    # sqrt(u) in sqrt(u) follow it
    r0, step = mp.sqrt(x), mp.mpf('0.25')
    points = [x] + [(r0 + k * step) ** 2 for k in range(1, 100)] + [x + k * sd for k in (1, 2, 4, 8)]
    points = sorted(p for p in set(points) if p >= x)
    return mp.quad(density, points + [mp.inf], maxdegree=10)


def check_closed_forms():
    for f, df1, nc in [(3e3, 1, 10), (5e6, 2, 1000), (40.0, 5, 3)]:
        f = mp.mpf(f)
        a, b = mp.mpf(df1) / 2, mp.mpf(1)
        w = b / (a * f + b)
        closed, quad = ncf_upper_df2_2(f, df1, nc), ncbeta_upper(w, a, b, mp.mpf(nc) / 2)
        assert abs(closed / quad - 1) < mp.mpf(10) ** -25, (f, df1, nc, closed, quad)
        assert abs(ncbeta_upper_b1(w, a, mp.mpf(nc) / 2) / closed - 1) < mp.mpf(10) ** -30
    for f, df2, nc in [(100.0, 5, 3), (3e4, 10, 30)]:
        f, a, b = mp.mpf(f), mp.mpf('0.5'), mp.mpf(df2) / 2
        one, quad = ncf_upper_df1(f, df2, nc), ncbeta_upper(b / (a * f + b), a, b, mp.mpf(nc) / 2)
        assert abs(one / quad - 1) < mp.mpf(10) ** -20, (f, df2, nc, one, quad)
    for x, nc in [(60, 3), (1200, 1000)]:
        closed, quad = ncchi_upper_df1(mp.mpf(x), nc), ncchi_upper(x, 1, nc)
        assert abs(closed / quad - 1) < mp.mpf(10) ** -25, (x, nc, closed, quad)


def f_rows():
    rows = []
    # df2 = 2 in closed form: f where the tail is about 1e-3 to 1e-14 (about (df1 + nc)/(df1 f))
    for df1 in (1, 2, 5):
        for nc in (0.5, 10, 1000, 1e5, 1e7, 1e8, 1e9):
            for tail in (1e-3, 1e-6, 1e-9, 1e-12, 1e-14):
                f = float((df1 + nc) / (df1 * tail))
                rows.append((repr(f), df1, 2, nc, fmt(ncf_upper_df2_2(mp.mpf(f), df1, nc))))
    for f in (1.001e12, 6.25e12):
        rows.append((repr(f), 1, 2, 1000, fmt(ncf_upper_df2_2(mp.mpf(f), 1, 1000))))
    # other df2 by quadrature, with 1 - x = b/(a f + b) exactly
    for df1, df2, nc in [(1, 5, 3), (3, 5, 100), (5, 20, 1e4), (1, 0.1, 1), (2, 10, 30)]:
        for e in range(1, 90):
            f = float(mp.mpf(10) ** (e / 2))
            q = ncf_upper(f, df1, df2, nc)
            if mp.mpf(10) ** -14 < q < mp.mpf('0.01'):
                rows.append((repr(f), df1, df2, nc, fmt(q)))
    return rows


def beta_rows():
    rows = []
    for a, b, lam in [(0.5, 2.5, 5), (5, 10, 200), (2, 1, 1e4), (2, 1, 1e6), (2, 1, 5e7), (0.5, 1, 1e9),
                      (5, 20, 2)]:
        scale = (b + 1) / (lam + a + b)
        for s in (1e-2, 1e-3, 1e-4, 1e-6, 1e-8, 1e-10, 1e-12):
            x = float(1 - scale * mp.mpf(s) ** (1 / mp.mpf(b)))
            w = 1 - mp.mpf(x)
            q = ncbeta_upper_b1(w, a, lam) if b == 1 else ncbeta_upper(w, a, b, lam)
            if mp.mpf(10) ** -15 < q < mp.mpf('0.01'):
                rows.append((repr(x), a, b, lam, fmt(q)))
    return rows


def chi_rows():
    rows = []
    for df, nc in [(1, 1), (1, 10), (1, 1000), (1, 1e4), (1, 1e6), (1, 1e9), (5, 10), (5, 1e3), (100, 1e5),
                   (0.5, 2e3)]:
        sd = (2 * (df + 2 * nc)) ** 0.5
        for z in (3, 4, 5, 6, 7, 8):
            x = float(nc + df + z * sd * (1 + 1 / (1 + nc) ** 0.5))
            q = ncchi_upper_df1(mp.mpf(x), nc) if df == 1 else ncchi_upper(x, df, nc)
            if mp.mpf(10) ** -15 < q < mp.mpf('0.01'):
                rows.append((repr(x), df, nc, fmt(q)))
    return rows


def log_root(g, target, lo, hi, cap=mp.inf):
    """The s with g(s) = target for g falling in s, by bracketing (never above cap) and the
    Illinois method, to 1e-25 of s (far below the quadratures' error in the quantile)."""
    while g(lo) < target:
        lo -= 2 * (hi - lo)
    while g(hi) > target:
        hi = min(hi + 2 * (hi - lo), cap)
    flo, fhi = g(lo) - target, g(hi) - target
    side = 0
    for _ in range(200):
        s = (lo * fhi - hi * flo) / (fhi - flo)
        fs = g(s) - target
        if fs == 0 or hi - lo < mp.mpf(10) ** -25 * (1 + abs(s)):
            return s
        if fs > 0:
            lo, flo = s, fs
            if side == 1:
                fhi /= 2
            side = 1
        else:
            hi, fhi = s, fs
            if side == -1:
                flo /= 2
            side = -1
    raise ValueError("no root")


def quantile_rows():
    rows = []

    def add(func, p, a, b, c, x):
        rows.append((func, repr(p), a, b, c, mp.nstr(x, 17)))
        print(func, p, a, b, c, mp.nstr(x, 17), file=sys.stderr, flush=True)

    for p, df1, df2, nc in [(0.999999999, 1, 2, 1000), (0.9999999, 1, 2, 1e6), (0.999999999, 2, 2, 5e8),
                            (0.9999999, 3, 5, 100), (0.999, 1, 0.1, 0), (0.99, 2, 0.05, 0), (0.999, 1, 0.1, 1)]:
        q = 1 - mp.mpf(p)
        guess = mp.log((df1 + nc + 1) / (df1 * q)) * 2 / min(2, df2)
        s = log_root(lambda s: mp.log(ncf_upper(mp.exp(s), df1, df2, nc)), mp.log(q), guess - 1, guess + 1)
        add("ncfinv", p, df1, df2, nc, mp.exp(s))
    for p, a, b, lam in [(0.9999999, 5, 20, 5), (0.999999999, 2, 1, 100), (0.9999999, 0.5, 2.5, 1e4),
                         (0.9999999, 2, 1, 1e6)]:
        q = 1 - mp.mpf(p)
        if b == 1:
            upper = lambda w: ncbeta_upper_b1(w, a, lam)  # noqa: E731
        else:
            upper = lambda w: ncbeta_upper(w, a, b, lam)  # noqa: E731
        # w = 1 - x stays below 1/2: the roots lie far closer to 1
        top = min(mp.log((b + 1) / (lam + a + b)), mp.log(0.5))
        s = log_root(lambda s: -mp.log(upper(mp.exp(s))), -mp.log(q), top - 1, top, mp.log(0.5))
        add("ncbetainv", p, a, b, lam, 1 - mp.exp(s))
    # ncchii(p, df, nc) is ncgammai(p, df/2, 2, nc); ncgammai(p, shape, scale, nc) the chi-square
    # with df = 2 shape, nc' = 2 nc/scale at x' = 2 x/scale.
    for func, p, shape, scale, nc in [("ncgammai", 0.9999999, 0.5, 2, 1e4), ("ncgammai", 0.999999999, 0.5, 2, 10),
                                      ("ncgammai", 0.999999999, 2.5, 2, 100), ("ncgammai", 0.999999999, 2, 3, 50),
                                      ("ncgammai", 0.9999999, 50, 2, 1e4)]:
        q = 1 - mp.mpf(p)
        df, ncc = 2 * shape, 2 * mp.mpf(nc) / scale
        upper = (lambda x: ncchi_upper_df1(x, ncc)) if df == 1 else (lambda x: ncchi_upper(x, df, ncc))
        guess = mp.log(df + ncc + 12 * mp.sqrt(df + 2 * ncc) + 40)
        s = log_root(lambda s: mp.log(upper(mp.exp(s))), mp.log(q), guess - 1, guess + 1)
        add(func, p, shape, scale, nc, mp.exp(s) * scale / 2)
    return rows


def huge_shape_rows():
    """Both tails of I_x(a, b) for a in the billions and b of a few units (the non-central t of a few
    degrees of freedom at a huge non-centrality), around and beyond the middle of the transition
    (y (a + b)/(b + 1) from 0.5 to 12), where the continued fraction converges slowest: mpmath's
    incomplete beta itself, at y = 1 - x as the double the library is given (x, the double nearest
    1 - y, would move a tail by its rounding times the density, some 1e-8 here)."""
    rows = []
    for a in (5e8, 5e9):
        for b in (0.5, 2.5, 5):
            for ratio in (0.5, 1, 1.5, 3, 8, 12):
                y = ratio * (b + 1) / (a + b)
                x = 1 - y
                q = mp.betainc(b, a, 0, mp.mpf(y), regularized=True)
                p = mp.betainc(a, b, 0, 1 - mp.mpf(y), regularized=True)
                rows.append((a, b, repr(x), repr(y), fmt(p), fmt(q)))
    return rows


def write(name, header, rows):
    with open("data/" + name, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


TABLES = {
    "f": ("pf_nc_upper_mp.csv", ["f", "df1", "df2", "nc", "q"], f_rows),
    "beta": ("pbeta_nc_upper_mp.csv", ["x", "a", "b", "lam", "q"], beta_rows),
    "chisq": ("pchisq_nc_upper_mp.csv", ["x", "df", "nc", "q"], chi_rows),
    "quantiles": ("ormund_upper_quantiles_mp.csv", ["func", "p", "a", "b", "c", "x"], quantile_rows),
    "shapes": ("pbeta_huge_shape_mp.csv", ["a", "b", "x", "y", "p", "q"], huge_shape_rows),
}


def main():
    check_closed_forms()
    for key in sys.argv[1:] or TABLES:
        name, header, rows = TABLES[key]
        write(name, header, rows())


if __name__ == "__main__":
    main()
