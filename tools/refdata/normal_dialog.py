#!/usr/bin/env python3
"""Reference results of the "N( mean, std dev)" dialog: P(X < x) for a normal X from
mpmath, brought to 3 decimals and written with at most 4 significant digits."""
import csv, os
from decimal import Decimal, ROUND_HALF_UP
import mpmath as mp

mp.mp.dps = 40
CASES = [("1.96", "0", "1"), ("-1.96", "0", "1"), ("1", "1", "2"), ("5", "2", "1"),
         ("0", "10", "3"), ("103.5", "100", "15"), ("2e3", "1000", "400"), ("-3.1", "0", "1")]

out = os.path.join(os.path.dirname(__file__), "data", "normal_dialog.csv")
with open(out, "w", newline="") as f:
    w = csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator="\n")
    w.writerow(["x", "mean", "sd", "p", "shown"])
    for x, mean, sd in CASES:
        p = mp.ncdf((mp.mpf(x) - mp.mpf(mean)) / mp.mpf(sd))
        rounded = Decimal(mp.nstr(p, 30)).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)
        w.writerow([x, mean, sd, mp.nstr(p, 15), "%.4g" % float(rounded)])
