"""Coefficients of the uniform asymptotic expansion of the regularized incomplete gamma function,
as ormund/gamma_uniform.cpp holds them, checked against mpmath's incomplete gamma.

With lambda = x/a, eta = sign(lambda - 1) sqrt(2 (lambda - 1 - ln lambda)):
  Q(a, x) = erfc(eta sqrt(a/2))/2 + R,  P(a, x) = erfc(-eta sqrt(a/2))/2 - R,
  R = exp(-a eta^2/2)/sqrt(2 pi a) * sum_k c_k(eta) a^-k,
  c_0 = 1/(lambda - 1) - 1/eta,  c_k = (1/eta) c_{k-1}'(eta) + (-1)^k g_k/(lambda - 1),
g_k the coefficients of Stirling's series Gamma(a) ~ sqrt(2 pi/a) (a/e)^a sum_k g_k a^-k
(N. M. Temme, SIAM J. Math. Anal. 10 (1979) 757-766). Each c_k is analytic at eta = 0; it is
derived here as a power series in eta with exact rational coefficients and cut where its terms
stay below 1e-18 for |eta| <= 0.3 and a >= 100, the domain the library uses it in.
Run from the repository root:  python3 tools/coefficients/gamma_uniform_expansion.py
"""
from fractions import Fraction
from math import comb

import mpmath as mp

TERMS = 60          # power-series terms carried through the derivation
FUNCTIONS = 8       # c_0 ... c_7
ETA_MAX = 0.3
SHAPE_MIN = 100
CUT = 1e-18


def mul(a, b):
    r = [Fraction(0)] * TERMS
    for i, x in enumerate(a[:TERMS]):
        if x:
            for j, y in enumerate(b[:TERMS - i]):
                r[i + j] += x * y
    return r


def reciprocal(a):
    r = [Fraction(0)] * TERMS
    r[0] = 1 / a[0]
    for k in range(1, TERMS):
        r[k] = -sum(a[j] * r[k - j] for j in range(1, min(k, len(a) - 1) + 1)) / a[0]
    return r


def compose(a, b):
    """a(b(t)) for b(0) = 0."""
    r = [Fraction(0)] * TERMS
    power = [Fraction(1)] + [Fraction(0)] * (TERMS - 1)
    for k in range(TERMS):
        if k:
            power = mul(power, b)
        if a[k]:
            r = [ri + a[k] * pi for ri, pi in zip(r, power)]
    return r


def sqrt_series(a):
    r = [Fraction(0)] * TERMS
    r[0] = Fraction(1)
    for k in range(1, TERMS):
        r[k] = (a[k] - sum(r[j] * r[k - j] for j in range(1, k))) / 2
    return r


def bernoulli(n):
    b = [Fraction(1)]
    for m in range(1, n + 1):
        b.append(-sum(comb(m + 1, j) * b[j] for j in range(m)) / (m + 1))
    return b[n]


def stirling(count):
    """g_0 ... g_count: the exponential of sum_n B_2n/(2n (2n - 1)) w^(2n - 1)."""
    log_series = [Fraction(0)] * (count + 1)
    for n in range(1, count // 2 + 2):
        if 2 * n - 1 <= count:
            log_series[2 * n - 1] = bernoulli(2 * n) / (2 * n * (2 * n - 1))
    g = [Fraction(1)] + [Fraction(0)] * count
    for k in range(1, count + 1):
        g[k] = sum(j * log_series[j] * g[k - j] for j in range(1, k + 1)) / k
    return g


def coefficient_series():
    # eta = mu sqrt(s(mu)), mu = lambda - 1, s = 2 (mu - ln(1 + mu))/mu^2; invert to mu(eta).
    s = [Fraction(2 * (-1) ** k, k) for k in range(2, TERMS + 2)]
    inverse_root = reciprocal(sqrt_series(s))
    mu = [Fraction(0), Fraction(1)] + [Fraction(0)] * (TERMS - 2)
    for _ in range(TERMS):
        nxt = [Fraction(0)] + compose(inverse_root, mu)[:TERMS - 1]
        if nxt == mu:
            break
        mu = nxt
    h = reciprocal(mu[1:] + [Fraction(0)])   # eta/mu
    g = stirling(FUNCTIONS)
    c = [[h[j + 1] for j in range(TERMS - 1)]]   # (h - 1)/eta
    for k in range(1, FUNCTIONS):
        prev, sign = c[-1], (-1) ** k
        assert prev[1] + sign * g[k] * h[0] == 0, "the pole at eta = 0 must cancel"
        c.append([(j + 2) * prev[j + 2] + sign * g[k] * h[j + 1] for j in range(len(prev) - 2)])
    return c


def cut(c):
    kept = []
    for k, ck in enumerate(c):
        scale = float(SHAPE_MIN) ** -k
        n = next(n for n in range(1, len(ck))
                 if sum(abs(float(v)) * ETA_MAX ** j for j, v in enumerate(ck) if j >= n) * scale < CUT)
        kept.append(ck[:n])
    return kept


def tails(a, x, kept):
    a, x = mp.mpf(a), mp.mpf(x)
    lam = x / a
    d = a * (lam - 1 - mp.log(lam))
    eta = mp.sign(lam - 1) * mp.sqrt(2 * d / a)
    series = sum(sum(mp.mpf(v.numerator) / v.denominator * eta ** j for j, v in enumerate(ck)) / a ** k
                 for k, ck in enumerate(kept))
    r = mp.exp(-d) / mp.sqrt(2 * mp.pi * a) * series
    return mp.erfc(-eta * mp.sqrt(a / 2)) / 2 - r, mp.erfc(eta * mp.sqrt(a / 2)) / 2 + r


def check(kept):
    mp.mp.dps = 40
    worst = 0
    for a in (100, 300, 1000, 10 ** 4):
        for i in range(-12, 13):
            x = a * (1 + 0.025 * i)
            lam = mp.mpf(x) / a
            if 2 * (lam - 1 - mp.log(lam)) > ETA_MAX ** 2:
                continue
            p, q = tails(a, x, kept)
            worst = max(worst, abs(p / mp.gammainc(a, 0, x, regularized=True) - 1),
                        abs(q / mp.gammainc(a, x, mp.inf, regularized=True) - 1))
    assert worst < 1e-16, worst
    return worst


def main():
    kept = cut(coefficient_series())
    worst = check(kept)
    print(f"// Worst relative error of the truncated expansion against mpmath: {float(worst):.1e}")
    for k, ck in enumerate(kept):
        values = ", ".join(f"{float(v):.17g}" for v in ck)
        print(f"constexpr double kC{k}[] = {{{values}}};")


if __name__ == "__main__":
    main()
