"""Reference values of the non-central t, beta and chi-square distributions in their deep tails
and for huge non-centralities, where R's routines lose precision or give 0 (pt warns beyond an ncp
of about 37, pbeta and pf with ncp stop at about 1e-9, pchisq gives 0 for an ncp of 1e8), computed
in mpmath at 40 digits from integrals that do not use the Poisson series the library sums:

  t:          P(T <= t) = integral over s > 0 of Phi(t*s - delta) times the density of
              s = sqrt(V/df), V ~ chi2(df);
  beta:       the integral up to x of the density
              e^-lam u^(a-1) (1-u)^(b-1) / B(a, b) * 1F1(a + b; a; lam*u);
  chi-square: the integral up to x of the density
              1/2 e^(-(u+nc)/2) (u/nc)^(df/4 - 1/2) I_(df/2 - 1)(sqrt(nc*u)).

Break points around the peak of each integrand keep the quadratures to about 1e-12 of the value in
the deepest tails (checked against 40-digit sums of the series at a few points).

Run from this folder: python3 ormund_noncentral_mp.py [t] [beta] [chisq]  (writes the CSV files of
the tables named, all three by default, under data/).
"""
import csv
import sys

import mpmath as mp

mp.mp.dps = 40


def focus_points(log_f, low, high):
    """Break points around the mass of a log-concave integrand on [low, high]: its peak (by
    golden section) and multiples of its scale (from the curvature there, or from the slope
    when the peak is an end point)."""
    golden = (mp.sqrt(5) - 1) / 2
    a, b = mp.mpf(low), mp.mpf(high)
    c, d = b - golden * (b - a), a + golden * (b - a)
    fc, fd = log_f(c), log_f(d)
    for _ in range(300):
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - golden * (b - a)
            fc = log_f(c)
        else:
            a, c, fc = c, d, fd
            d = a + golden * (b - a)
            fd = log_f(d)
    peak = (a + b) / 2
    h = (high - low) * mp.mpf(10) ** -12 + abs(peak) * mp.mpf(10) ** -15
    slope = (log_f(peak + h) - log_f(peak - h)) / (2 * h) if low < peak - h and peak + h < high else None
    curvature = (log_f(peak + h) - 2 * log_f(peak) + log_f(peak - h)) / (h * h) if slope is not None else 0
    if curvature < 0 and abs(slope) * mp.sqrt(-1 / curvature) < 1:
        scale = mp.sqrt(-1 / curvature)
    else:
        end = high if log_f(high - h) > log_f(low + h) else low
        peak = end
        scale = abs(h / (log_f(end) - log_f(end - h if end == high else end + h)))
    points = [peak + sign * scale * k for sign in (-1, 1) for k in [mp.mpf(2) ** (i / 2) for i in range(-6, 17)]]
    return [p for p in points + [peak] if low < p < high]


def nct_cdf(t, df, delta):
    t, df, delta = mp.mpf(t), mp.mpf(df), mp.mpf(delta)
    h = df / 2
    logc = mp.log(2) + h * mp.log(h) - mp.loggamma(h)

    def log_f(s):
        return mp.log(mp.ncdf(t * s - delta)) + logc + (df - 1) * mp.log(s) - h * s * s

    def integrand(s):
        if s == 0:
            return mp.mpf(0) if df > 1 else mp.exp(logc) * mp.ncdf(-delta)
        return mp.exp(log_f(s))

    # the density of s sits near 1 with spread 1/sqrt(2 df); Phi turns near delta/t
    sd = 1 / mp.sqrt(2 * df)
    top = 2 + 60 * sd + (2 * delta / t if t != 0 and delta / t > 0 else 0)
    points = [mp.mpf(0), mp.mpf('0.25'), mp.mpf('0.5'), mp.mpf(2), mp.mpf(4), mp.mpf(8), top]
    points += [1 + k * sd for k in (-40, -20, -10, -6, -3, -1, 0, 1, 3, 6, 10, 20, 40)]
    if t != 0 and delta / t > 0:
        s0 = delta / t
        width = 1 / abs(t)
        points += [s0 + k * width for k in (-40, -10, -4, -1, 0, 1, 4, 10, 40)]
    points += focus_points(log_f, mp.mpf(10) ** -30, top)
    points = sorted({p for p in points if p >= 0})
    return mp.quad(integrand, points + [mp.inf], maxdegree=10)


def ncbeta_cdf(x, a, b, lam):
    x, a, b, lam = mp.mpf(x), mp.mpf(a), mp.mpf(b), mp.mpf(lam)
    log_beta = mp.log(mp.beta(a, b))

    def log_f(u):
        return (-lam + (a - 1) * mp.log(u) + (b - 1) * mp.log1p(-u) - log_beta +
                mp.log(mp.hyp1f1(a + b, a, lam * u)))

    def density(u):
        return mp.exp(log_f(u)) if 0 < u < 1 else mp.mpf(0)

    # u = Y/(Y + W) with Y near lam + a and W ~ Gamma(b): 1 - u is about W/lam
    scale = 1 / (lam + a)
    low = max(mp.mpf(0), 1 - (b + 200 * mp.sqrt(b) + 200) * scale)
    points = [low, x] + [1 - w * scale for w in (1e-6, 1e-3, 0.01, 0.1, 0.3, 1, 2, 4, 8, 16, 32, 64, 128)]
    points += [1 - (b + k * mp.sqrt(b)) * scale for k in range(-3, 40)]
    points += focus_points(log_f, low, x)
    points = sorted({p for p in points if low <= p <= x})
    return mp.quad(density, points, maxdegree=10)


def ncchi_cdf(x, df, nc):
    x, df, nc = mp.mpf(x), mp.mpf(df), mp.mpf(nc)
    nu = df / 2 - 1

    def log_f(u):
        z = mp.sqrt(nc * u)
        # e^(-(u+nc)/2 + z) * (I_nu(z) e^-z), the Bessel function scaled so neither factor overflows
        return -(mp.sqrt(u) - mp.sqrt(nc)) ** 2 / 2 + mp.log(mp.besseli(nu, z)) - z + nu / 2 * mp.log(u / nc) - mp.log(2)

    def density(u):
        return mp.exp(log_f(u)) if u > 0 else mp.mpf(0)

    mean, sd = df + nc, mp.sqrt(2 * (df + 2 * nc))
    low = max(mp.mpf(0), mean - 80 * sd)
    points = [low] + [mean + k * sd for k in range(-78, 80, 2)] + [x]
    points += focus_points(log_f, max(low, mp.mpf(10) ** -30), x)
    points = sorted({p for p in points if low <= p <= x})
    return mp.quad(density, points, maxdegree=10)


def write(name, header, rows):
    with open("data/" + name, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for row in rows:
            w.writerow(row)


def fmt(v):
    return mp.nstr(v, 17, min_fixed=-1, max_fixed=-1)


def t_rows():
    cases = [(-26, 1e5, -20)]
    # upper tails reached through the reflection: delta < 0, t < 0
    for delta in (-3, -6, -12, -25, -38):
        for df in (4, 30, 1e5):
            for c in (1.2, 1.5, 2, 4, 10):
                cases.append((c * delta, df, delta))
    # lower tails with t and delta positive, below the single-precision normal's reach
    for delta in (3, 6, 12, 25, 38):
        for df in (4, 30, 1e5):
            for c in (0.02, 0.3, 0.6, 0.8):
                cases.append((c * delta, df, delta))
    cases += [(0, 10, d) for d in (4, 6, 10, 20, 37)]
    # t and delta of opposite signs: below Phi(-|delta|), where the series' two halves cancel
    for delta in (0.5, 3, 6, 12, 25, 38):
        for df in (1, 4, 30, 1e5):
            for t in (-0.1, -1, -5, -30, -1e3):
                cases.append((t, df, delta))
                cases.append((-t, df, -delta))
    # summed around the peak of the weights: the bulk and both tails
    for delta in (40, 100, 1e3, 1e4, 1e5):
        for df in (10, 1000):
            spread = 1 / (2 * df) ** 0.5
            for z in (-8, -3, 0, 3, 8):
                cases.append((delta * (1 + z * spread), df, delta))
                cases.append((-delta * (1 + z * spread), df, -delta))
    return [(t, df, d, fmt(nct_cdf(t, df, d))) for t, df, d in cases]


def gamma_quantile(shape, q):
    low, high = mp.mpf(0), mp.mpf(shape + 100 * shape ** 0.5 + 100)
    for _ in range(200):
        mid = (low + high) / 2
        if mp.gammainc(shape, 0, mid, regularized=True) < q:
            low = mid
        else:
            high = mid
    return (low + high) / 2


def beta_rows():
    rows = []
    for lam in (3e7, 2e8, 1e9, 5e9, 1e11):
        for a, b in ((1, 1.5), (2.5, 10), (0.5, 30)):
            # P is about the chance that Gamma(b) exceeds w: from near 1 down to about 1e-12
            for q in (mp.mpf('1e-10'), mp.mpf('0.01'), mp.mpf('0.5'), mp.mpf('0.99'), mp.mpf('1') - mp.mpf('1e-12')):
                w = gamma_quantile(b, q)
                x = float(mp.mpf(lam) / (lam + w))
                rows.append((repr(x), a, b, lam, fmt(ncbeta_cdf(x, a, b, lam))))
    return rows


def chi_rows():
    rows = []
    for nc in (1e4, 1e5, 1e6, 1e8, 1e9):
        for df in (1, 5, 100):
            sd = (2 * (df + 2 * nc)) ** 0.5
            for z in (-30, -8, -3, 0, 3, 8):
                x = nc + df + z * sd
                rows.append((repr(x), df, nc, z, fmt(ncchi_cdf(x, df, nc))))
    return rows


TABLES = {
    "t": ("pt_nc_tails_mp.csv", ["t", "df", "delta", "p"], t_rows),
    "beta": ("pbeta_nc_huge_mp.csv", ["x", "a", "b", "lam", "p"], beta_rows),
    "chisq": ("pchisq_nc_huge_mp.csv", ["x", "df", "nc", "z", "p"], chi_rows),
}


def main():
    for key in sys.argv[1:] or TABLES:
        name, header, rows = TABLES[key]
        write(name, header, rows())


if __name__ == "__main__":
    main()
