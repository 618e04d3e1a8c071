#!/usr/bin/env python3
"""Reference z of the rank-sum test for 2xk tables whose totals are too large to expand into
samples for R's wilcox.test: the tie-corrected standardised rank sum of the reference row,

    W = sum_j r_j * (t_1 + ... + t_(j-1) + (t_j + 1)/2),   E = nR (N + 1)/2,
    V = nR nA (N + 1)/12 - nR nA sum_j (t_j^3 - t_j) / (12 N (N - 1)),   z = (W - E)/sqrt(V),

(the normal approximation wilcox.test uses, t_j the category totals), in exact rational
arithmetic with the square root taken by mpmath at 50 digits; the two-sided and left-sided
p-values from mpmath's normal distribution function (0 where they lie below the range of a
double). tools/refdata/rank_sum.R checks the same formula against wilcox.test on tables it can
expand.

Run from the repository root:  python3 tools/refdata/rank_sum_large.py
Output: tools/refdata/data/rank_sum_z_large.csv
"""
import csv
from fractions import Fraction

import mpmath

mpmath.mp.dps = 50

TABLES = [
    ([60000000, 20000000], [20000000, 60000000]),
    ([20000000, 60000000], [60000000, 20000000]),
    ([10000000, 10000000, 10000000], [10000000, 10000001, 9999999]),
    ([30000000, 1, 2, 16777216], [16777216, 5, 0, 30000000]),
    ([32767, 0, 0], [0, 0, 32767]),
]


def rank_sum_z(ref, alt):
    totals = [r + a for r, a in zip(ref, alt)]
    n_ref, n_alt = sum(ref), sum(alt)
    n = n_ref + n_alt
    below = 0
    w = Fraction(0)
    for r, t in zip(ref, totals):
        w += r * (below + Fraction(t + 1, 2))
        below += t
    ties = sum(t ** 3 - t for t in totals)
    e = Fraction(n_ref * (n + 1), 2)
    v = Fraction(n_ref * n_alt * (n + 1), 12) - Fraction(n_ref * n_alt * ties, 12 * n * (n - 1))
    def exact(q):
        return mpmath.mpf(q.numerator) / q.denominator

    return exact(w - e) / mpmath.sqrt(exact(v))


def probability(p):
    """p as a double reads it: below the smallest normal double it is written as 0."""
    return "0" if p < mpmath.mpf("1e-300") else mpmath.nstr(p, 17)


def main():
    with open("tools/refdata/data/rank_sum_z_large.csv", "w", newline="") as out:
        writer = csv.writer(out, quoting=csv.QUOTE_ALL, lineterminator="\n")
        writer.writerow(["ref", "alt", "z", "p_two", "p_left"])
        for ref, alt in TABLES:
            z = rank_sum_z(ref, alt)
            writer.writerow([" ".join(map(str, ref)), " ".join(map(str, alt)), mpmath.nstr(z, 17),
                             probability(2 * mpmath.ncdf(-abs(z))), probability(mpmath.ncdf(z))])


if __name__ == "__main__":
    main()
