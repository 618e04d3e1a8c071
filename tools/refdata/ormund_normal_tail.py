#!/usr/bin/env python3
"""Reference values of the lower tail of the normal distribution, in mpmath.

Run from the repository root:  python3 tools/refdata/ormund_normal_tail.py
Writes tools/refdata/data/pnorm_switch.csv (x from -5.5 to -3 by 0.001, where the
single-precision steps of the distribution function lose their relative accuracy) and
tools/refdata/data/pnorm_deep_tail.csv (x from -3 to -38.45, down to the subnormal range).
"""
import csv
import os

import mpmath as mp

mp.mp.dps = 40
OUT = os.path.join("tools", "refdata", "data")


def write(name, xs):
    with open(os.path.join(OUT, name), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["x", "p"])
        for x in xs:
            # the double the tests read back from repr(x), exactly
            w.writerow([repr(x), mp.nstr(mp.ncdf(mp.mpf(x)), 17, min_fixed=-1, max_fixed=-1)])


write("pnorm_switch.csv", [-k / 1000.0 for k in range(3000, 5501)])
write("pnorm_deep_tail.csv", [-k / 100.0 for k in range(300, 3846, 5)] + [-37.5, -38.0, -38.4])
