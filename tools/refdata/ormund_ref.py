"""Reference values of the non-central t distribution where R's routine loses precision
(large or negative non-centrality), by quadrature in mpmath.

P(T <= t) = integral over s > 0 of Phi(t*s - delta) times the density of s = sqrt(V/df), V ~ chi2(df).
Run from this folder: python3 ormund_ref.py  (writes data/pt_nc_mp.csv).
"""
import csv
import itertools

import mpmath as mp

mp.mp.dps = 40


def nct_cdf(t, df, delta):
    t, df, delta = mp.mpf(t), mp.mpf(df), mp.mpf(delta)
    h = df / 2
    logc = mp.log(2) + h * mp.log(h) - mp.loggamma(h)

    def integrand(s):
        if s == 0:
            return mp.mpf(0) if df > 1 else mp.exp(logc) * mp.ncdf(-delta)
        return mp.ncdf(t * s - delta) * mp.exp(logc + (df - 1) * mp.log(s) - h * s * s)

    points = [mp.mpf(0), mp.mpf('0.25'), mp.mpf('0.5'), mp.mpf('0.75'), mp.mpf(1),
              mp.mpf('1.5'), mp.mpf(2), mp.mpf(4), mp.mpf(8)]
    if t != 0 and delta / t > 0:
        s0 = delta / t
        width = 1 / abs(t)
        points += [s0 - 4 * width, s0 - width, s0, s0 + width, s0 + 4 * width]
    points = sorted({p for p in points if p >= 0})
    return mp.quad(integrand, points + [mp.inf])


def main():
    rows = []
    grid = itertools.product([-8, -2, -0.5, 0.5, 1, 2, 3, 6, 15], [1, 4, 10, 40], [-12, -6, -5.5])
    rows += list(grid)
    grid = itertools.product([-5, 5, 20, 40, 45, 60, 100], [4, 10, 40], [-50, -40, 38.6, 40, 50])
    rows += list(grid)
    rows += [(-6, 10, -6), (50, 10, 40), (-30, 1, 6), (2, 10, 1), (1, 5, 2), (-1, 8, 0.5), (3, 4, 3)]
    with open("data/pt_nc_mp.csv", "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["t", "df", "delta", "p"])
        for t, df, delta in rows:
            w.writerow([t, df, delta, mp.nstr(nct_cdf(t, df, delta), 17, min_fixed=-1, max_fixed=-1)])


if __name__ == "__main__":
    main()
