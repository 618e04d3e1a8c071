#!/usr/bin/env python3
"""Reference texts of the "%*.*f" format for the number-field writer, from Python's own
correctly rounded formatting (independent of the C++ library's conversion)."""
import csv, os

CASES = [
    (6, 0, 12.4), (5, 4, 0.05), (6, 2, 2.675), (4, 0, 0.5), (4, 0, 1.5), (4, 0, 2.5),
    (8, 3, 0.0005), (8, 3, 0.0015), (10, 4, -0.00001), (12, 6, 1e-7), (3, 1, 123456.789),
    (10, 4, 0.97500), (10, 2, -1234.565), (1, 0, 0.0), (5, 1, -0.0), (8, 4, 1.0 / 3.0),
    (20, 10, 2.0 / 3.0), (26, 2, 1e20), (9, 7, 3.14159265358979), (0, 3, 999.9995),
    (29, 0, 1e28), (7, 0, 4503599627370497.0),
]

out = os.path.join(os.path.dirname(__file__), "data", "show_double.csv")
with open(out, "w", newline="") as f:
    w = csv.writer(f, quoting=csv.QUOTE_NONNUMERIC, lineterminator="\n")
    w.writerow(["width", "precision", "x", "text"])
    for width, precision, x in CASES:
        w.writerow([width, precision, repr(x), "%*.*f" % (width, precision, x)])
