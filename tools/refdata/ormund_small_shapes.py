#!/usr/bin/env python3
"""Reference values for small positive arguments of the log-gamma function and for the
distribution functions whose shapes are that small, in mpmath.

Run from the repository root:  python3 tools/refdata/ormund_small_shapes.py
Writes tools/refdata/data/lgamma_small.csv and tools/refdata/data/small_shapes.csv.
"""
import csv
import os

import mpmath as mp

mp.mp.dps = 50
OUT = os.path.join("tools", "refdata", "data")


def g(v):
    return "%.17g" % float(v)


def d(text):
    """The double the tests read from this text, exactly."""
    return mp.mpf(float(text))


with open(os.path.join(OUT, "lgamma_small.csv"), "w", newline="") as f:
    w = csv.writer(f, lineterminator="\n")
    w.writerow(["x", "lgamma"])
    for x in ["5e-320", "3e-308", "1e-306", "4e-306", "1e-300", "3e-200", "1e-100", "1e-30",
              "2e-17", "1e-16", "1e-12", "3.7e-9", "1e-6", "0.001", "0.02", "0.3", "0.49"]:
        w.writerow([x, g(mp.loggamma(d(x)))])

# fn (0 betai, 1 probchi, 2 probf), the arguments in the library's order, and the value
rows = []
for a, b, x in [("1e-12", "2.5", "0.3"), ("1e-12", "1e-12", "0.5"), ("2", "1e-12", "0.25"),
                ("1e-300", "1", "0.5"), ("5e-9", "5", "0.01"),
                ("1e-307", "2", "0.5")]:
    rows.append([0, a, b, x, mp.betainc(d(a), d(b), 0, d(x), regularized=True)])
for x, df in [("0.5", "1e-12"), ("1e-5", "2e-10"), ("3", "1e-300"), ("1", "1e-306")]:
    rows.append([1, x, df, "", mp.gammainc(d(df) / 2, 0, d(x) / 2, regularized=True)])
for f_, d1, d2 in [("0.5", "1e-12", "10"), ("2", "4", "1e-12"), ("1", "1e-300", "3"),
                   ("1", "1e-306", "3")]:
    a, b = d(d1) / 2, d(d2) / 2
    y = a * d(f_) / (a * d(f_) + b)
    rows.append([2, f_, d1, d2, mp.betainc(a, b, 0, y, regularized=True)])
with open(os.path.join(OUT, "small_shapes.csv"), "w", newline="") as f:
    w = csv.writer(f, lineterminator="\n")
    w.writerow(["fn", "a1", "a2", "a3", "p"])
    for r in rows:
        w.writerow(r[:4] + [g(r[4])])
