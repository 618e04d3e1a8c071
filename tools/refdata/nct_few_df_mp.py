# The non-central t's lower tail for t < 0 < delta at fractional degrees of freedom, where the
# integrand over the chi variable is far from its normal shape, by mpmath at 25 digits.
# P(T <= t) = E Phi(-delta - u sqrt(V/df)), u = -t, V chi-square(df); with s = (V/2)^(df/2),
# P = 1/Gamma(df/2 + 1) * int_0^inf Phi(-delta - u sqrt(2/df) s^(1/df)) exp(-s^(2/df)) ds
# below df 0.1, and in the logarithm of V/2 from there on.
# Writes data/nct_few_df_mp.csv.
from mpmath import mp, mpf, quad, exp, sqrt, gamma, ncdf, log, linspace
import csv, os

mp.dps = 25

def lower_tail_in_r(t, df, delta):
    # With V/2 = e^r: int Phi(-delta - u sqrt(2/df) e^(r/2)) e^(h r - e^r)/Gamma(h) dr, h = df/2;
    # its left side falls like e^(h r), too slowly for the grid below once df is tiny.
    u, df, delta = -mpf(t), mpf(df), mpf(delta)
    h = df / 2
    c = u * sqrt(2 / df)
    f = lambda r: ncdf(-delta - c * exp(r / 2)) * exp(h * r - exp(r)) / gamma(h)
    return quad(f, list(linspace(-800, -20, 60)) + list(linspace(-19.5, 8, 120)))

def lower_tail(t, df, delta):
    if mpf(df) >= mpf("0.1"):
        return lower_tail_in_r(t, df, delta)
    u, df, delta = -mpf(t), mpf(df), mpf(delta)
    h = df / 2
    c = u * sqrt(2 / df)
    def f(s):
        if s <= 0:
            return mpf(0)
        lv = log(s) / h  # log(V/2)
        if lv > 7:
            return mpf(0)
        w = delta + c * exp(lv / 2)
        if w > 1e6:
            return mpf(0)
        return ncdf(-w) * exp(-exp(lv))
    # The integrand falls by hundreds of orders of magnitude within s from 0.5 to 1.2: a fine
    # grid there, and the decades next to 1.
    points = sorted({mpf(0), mpf(2), mpf(3)}
                    | set(linspace(mpf("0.5"), mpf("1.2"), 300))
                    | {1 - mpf(10) ** -k for k in range(1, 13)}
                    | {1 + mpf(10) ** -k for k in range(1, 13)})
    return quad(f, points) / gamma(h + 1)

cases = [(t, df, d) for df in ("1e-5", "0.001", "0.01", "0.3") for (t, d) in (("-0.3", "5"), ("-3", "30"), ("-0.001", "30"))]
out = os.path.join(os.path.dirname(__file__), "data", "nct_few_df_mp.csv")
with open(out, "w", newline="") as fh:
    w = csv.writer(fh, lineterminator="\n")
    w.writerow(["t", "df", "delta", "p"])
    for t, df, d in cases:
        w.writerow([t, df, d, mp.nstr(lower_tail(t, df, d), 17)])
