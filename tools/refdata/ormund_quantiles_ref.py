"""Non-central t quantiles for large non-centrality, where R's quantile routine is weak, in mpmath.

The distribution function is the expectation over V ~ chi-square(df) of Phi(t sqrt(V/df) - delta),
integrated over v with the chi-square density; the quantile is its root in t, by bisection.
Run from the repository root:  python3 tools/refdata/ormund_quantiles_ref.py
Writes tools/refdata/data/ormund_t_quantiles_mp.csv.
"""
import csv

import mpmath as mp

mp.mp.dps = 30


def nct_cdf(t, df, delta):
    k = mp.mpf(df) / 2
    log_norm = -k * mp.log(2) - mp.loggamma(k)

    def integrand(v):
        if v == 0:
            return mp.mpf(0)
        density = mp.exp(log_norm + (k - 1) * mp.log(v) - v / 2)
        return mp.ncdf(t * mp.sqrt(v / df) - delta) * density

    # Split where the integrand lives: around the mean df and where t sqrt(v/df) meets delta.
    cuts = {mp.mpf(0), mp.mpf(df) / 4, mp.mpf(df), 2 * mp.mpf(df), 4 * mp.mpf(df) + 20}
    if t != 0 and delta / t > 0:
        v0 = df * (delta / t) ** 2
        cuts |= {v0 / 2, v0, 2 * v0}
    return mp.quad(integrand, sorted(cuts) + [mp.inf])


def nct_quantile(p, df, delta):
    p, delta = mp.mpf(p), mp.mpf(delta)
    lo, hi = delta - 10, delta + 10
    while nct_cdf(lo, df, delta) > p:
        lo -= 2 * (hi - lo)
    while nct_cdf(hi, df, delta) < p:
        hi += 2 * (hi - lo)
    for _ in range(80):
        mid = (lo + hi) / 2
        if nct_cdf(mid, df, delta) < p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def main():
    cases = [(0.05, 10, 40), (0.5, 10, 40), (0.95, 10, 40), (0.5, 30, -45), (0.1, 30, -45),
             (0.9, 5, 50), (0.5, 40, 38.6), (1e-9, 5, 1e5), (0.3, 100, 1e5), (0.9, 5, -1e5)]
    with open("tools/refdata/data/ormund_t_quantiles_mp.csv", "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["p", "df", "delta", "x"])
        for p, df, delta in cases:
            w.writerow([p, df, delta, mp.nstr(nct_quantile(p, df, delta), 17)])


if __name__ == "__main__":
    main()
