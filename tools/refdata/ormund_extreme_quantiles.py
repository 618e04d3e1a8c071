"""Quantiles far out in the tails and at the edges of their domains, in mpmath.

Central F, gamma and beta quantiles are roots of the regularized incomplete functions, solved in
the log scale; the non-central F quantile is a root of its Poisson mixture; the t tails are beta
roots too; the non-central t quantiles use the quadrature of ormund_quantiles_ref.py.
Run from the repository root:  python3 tools/refdata/ormund_extreme_quantiles.py
Writes tools/refdata/data/ormund_extreme_quantiles.csv with the columns
func,p,a,b,c,answer,x: answer 1 marks a quantile the library must find with today's distribution
functions; answer 0 one that needs a distribution function resolving a tail it cannot resolve
yet, where a failure with a message is also accepted.
"""
import csv
import os
import sys

import mpmath as mp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from ormund_quantiles_ref import nct_quantile  # noqa: E402  (the quadrature shared with that table)

mp.mp.dps = 40


def log_root(f, target, y0):
    """The y with log f(e^y) = log target, by the secant method from y0."""
    lt = mp.log(target)
    return mp.findroot(lambda y: mp.log(f(mp.exp(y))) - lt, (y0, y0 + mp.mpf("0.1")))


def beta_lower(p, a, b):
    """x with I_x(a, b) = p, for small p."""
    a, b, p = mp.mpf(a), mp.mpf(b), mp.mpf(p)
    y0 = (mp.log(p) + mp.log(a * mp.beta(a, b))) / a
    return mp.exp(log_root(lambda x: mp.betainc(a, b, 0, x, regularized=True), p, y0))


def beta_upper(tail, a, b):
    """x with 1 - I_x(a, b) = tail, for small tails: 1 - x solved in the log scale."""
    a, b, tail = mp.mpf(a), mp.mpf(b), mp.mpf(tail)
    y0 = (mp.log(tail) + mp.log(b * mp.beta(a, b))) / b
    w = mp.exp(log_root(lambda w: mp.betainc(a, b, 1 - w, 1, regularized=True), tail, y0))
    return 1 - w


def f_quantile(p, df1, df2):
    x = beta_lower(p, mp.mpf(df1) / 2, mp.mpf(df2) / 2)
    return (mp.mpf(df2) / df1) * x / (1 - x)


def ncf_cdf(f, df1, df2, nc):
    a, b, lam = mp.mpf(df1) / 2, mp.mpf(df2) / 2, mp.mpf(nc) / 2
    x = a * f / (a * f + b)
    top = int(lam + 40 * mp.sqrt(lam) + 60)
    return mp.fsum(mp.exp(-lam + j * mp.log(lam) - mp.loggamma(j + 1)) *
                   mp.betainc(a + j, b, 0, x, regularized=True) for j in range(top))


def ncf_quantile(p, df1, df2, nc):
    lo, hi = mp.mpf(0), mp.mpf(1)
    while ncf_cdf(hi, df1, df2, nc) < p:
        lo, hi = hi, 2 * hi
    for _ in range(120):
        mid = (lo + hi) / 2
        if ncf_cdf(mid, df1, df2, nc) < p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def gamma_quantile(p, shape, scale):
    shape, p = mp.mpf(shape), mp.mpf(p)
    if p < mp.mpf("0.01"):
        y0 = (mp.log(p) + mp.loggamma(shape + 1)) / shape
        return scale * mp.exp(log_root(lambda z: mp.gammainc(shape, 0, z, regularized=True), p, y0))
    return scale * mp.findroot(lambda z: mp.gammainc(shape, 0, z, regularized=True) - p, shape)


def t_lower_tail(tail, df):
    """t < 0 with P(T <= t) = tail: I_y(df/2, 1/2) = 2 tail with y = df/(df + t^2)."""
    y = beta_lower(2 * mp.mpf(tail), mp.mpf(df) / 2, mp.mpf("0.5"))
    return -mp.sqrt(df * (1 - y) / y)


def main():
    rows = []

    def add(func, p, a, b, c, answer, x):
        rows.append([func, repr(p), a, b, c, answer, mp.nstr(x, 17)])

    # The non-central F where both start ends lie far below the distribution's mass.
    for p, df1, df2, nc in [(0.05, 1, 2, 100), (0.05, 1, 1, 100), (0.05, 1, 10, 300), (0.05, 2, 10, 100)]:
        add("ncfinv", p, df1, df2, nc, 1, ncf_quantile(p, df1, df2, nc))
    # Central F quantiles many decades below the start bracket.
    for p, df1, df2 in [(1e-100, 5, 5), (1e-300, 5, 5), (1e-300, 10, 3), (1e-300, 30, 30),
                        (1e-150, 1, 1), (1e-200, 2, 10), (1e-120, 1, 0.5)]:
        add("probfi", p, df1, df2, 0, 1, f_quantile(p, df1, df2))
    # Gamma quantiles tiny, and at a scale near the largest double.
    add("ncgammai", 1e-200, 2, 1, 0, 1, gamma_quantile(1e-200, 2, 1))
    add("ncgammai", 0.5, 1, 1e300, 0, 1, gamma_quantile(0.5, 1, mp.mpf(1e300)))
    add("probchii", 1e-300, 10, 0, 0, 1, gamma_quantile(1e-300, 5, 2))
    # Beta quantiles between the upper start 0.999999999 and 1.
    for p, a, b in [(0.9999999, 2, 0.5), (0.999999999999, 1, 1)]:
        add("ncbetainv", p, a, b, 0, 1, beta_upper(1 - mp.mpf(p), a, b))
    # Non-central t quantiles far from the start of the stepping search.
    for p, df, delta in [(1e-6, 1, 5), (1e-6, 1, 10), (1e-6, 1, 30)]:
        add("ncti", p, df, delta, 0, 1, nct_quantile(p, df, delta))
    # Far t tails, which probt resolves from the upper F tail without cancellation.
    for p, df in [(1e-12, 3), (1e-20, 0.5), (1e-9, 1), (1e-11, 1), (0.01, 0.1), (0.3, 0.01), (1e-300, 30)]:
        add("probti", p, df, 0, 0, 1, t_lower_tail(p, df))

    with open(os.path.join(HERE, "data", "ormund_extreme_quantiles.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["func", "p", "a", "b", "c", "answer", "x"])
        w.writerows(rows)


if __name__ == "__main__":
    main()
