"""Fills the rows of the broad sweep that R cannot give: the non-central t distribution where R
warns (large |delta|), by quadrature in mpmath.

P(T <= t) = integral over s > 0 of Phi(t*s - delta) times the density of s = sqrt(V/df), V ~ chi2(df).

    python3 tools/refdata/ormund_sweep.py cases.csv extra.csv

reads the cases that ormund_sweep.R wrote and writes fn, args, ref for the rows it fills.
"""
import csv
import sys

import mpmath as mp

mp.mp.dps = 30


def nct_cdf(t, df, delta):
    t, df, delta = mp.mpf(t), mp.mpf(df), mp.mpf(delta)
    h = df / 2
    logc = mp.log(2) + h * mp.log(h) - mp.loggamma(h)

    def integrand(s):
        if s == 0:
            return mp.mpf(0) if df > 1 else mp.exp(logc) * mp.ncdf(-delta)
        return mp.ncdf(t * s - delta) * mp.exp(logc + (df - 1) * mp.log(s) - h * s * s)

    # the density of s sits near 1 with spread about 1/sqrt(2 df); Phi turns near delta/t
    sd = 1 / mp.sqrt(2 * df)
    points = [mp.mpf(0)] + [1 + k * sd for k in (-8, -4, -2, -1, 0, 1, 2, 4, 8)]
    points += [mp.mpf(x) for x in ('0.25', '0.5', '2', '4', '8')]
    if t != 0 and delta / t > 0:
        s0 = delta / t
        width = 1 / abs(t)
        points += [s0 - 4 * width, s0 - width, s0, s0 + width, s0 + 4 * width]
    points = sorted({p for p in points if p >= 0})
    return mp.quad(integrand, points + [mp.inf])


def main():
    rows = list(csv.DictReader(open(sys.argv[1])))
    with open(sys.argv[2], "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["fn", "args", "ref"])
        for r in rows:
            if r["fn"] != "nct" or r["ref"] not in ("NA", "nan", ""):
                continue
            t, df, delta = r["a1"], r["a2"], r["a3"]
            p = nct_cdf(t, df, delta)
            w.writerow(["nct", " ".join([t, df, delta]), mp.nstr(p, 17, min_fixed=-1, max_fixed=-1)])


if __name__ == "__main__":
    main()
