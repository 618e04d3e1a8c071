#!/usr/bin/env Rscript
# Reference values for ormund's quantiles, power and sample sizes.
# Run from the repository root:  Rscript tools/refdata/ormund_quantiles_ref.R
# Writes CSV files under tools/refdata/data/ that the ormund tests read.

out_dir <- file.path("tools", "refdata", "data")
dir.create(out_dir, showWarnings = FALSE, recursive = TRUE)
write_ref <- function(df, name) {
  write.csv(df, file.path(out_dir, name), row.names = FALSE, quote = FALSE)
}
fmt <- function(x) formatC(x, digits = 17, format = "g")

# --- quantiles --------------------------------------------------------------------------------
g <- expand.grid(p = c(0.01, 0.05, 0.5, 0.9, 0.95, 0.99), df1 = c(1, 2, 5, 10),
                 df2 = c(3, 10, 30), nc = c(0, 2, 10))
g$x <- fmt(mapply(function(p, a, b, nc) if (nc == 0) qf(p, a, b) else qf(p, a, b, ncp = nc),
                  g$p, g$df1, g$df2, g$nc))
write_ref(g, "ormund_f_quantiles.csv")

# ncbeta's lam is the mean of its Poisson weights, half of R's non-centrality.
g <- expand.grid(p = c(0.01, 0.1, 0.5, 0.9, 0.99), a = c(0.5, 2, 5), b = c(0.5, 3, 10),
                 lam = c(0, 1, 5))
g$x <- fmt(mapply(function(p, a, b, lam) if (lam == 0) qbeta(p, a, b) else
                  qbeta(p, a, b, ncp = 2 * lam), g$p, g$a, g$b, g$lam))
write_ref(g, "ormund_beta_quantiles.csv")

# The non-central gamma is a Poisson(nc/scale) mixture of gamma(shape + j, scale), that is
# scale/2 times a non-central chi-square with 2 shape degrees of freedom and ncp 2 nc/scale.
g <- expand.grid(p = c(0.01, 0.05, 0.5, 0.95, 0.99), shape = c(0.5, 1, 3, 10),
                 scale = c(0.5, 2), nc = c(0, 1, 5))
g$x <- fmt(mapply(function(p, sh, sc, nc) if (nc == 0) qgamma(p, shape = sh, scale = sc) else
                  sc / 2 * qchisq(p, 2 * sh, ncp = 2 * nc / sc), g$p, g$shape, g$scale, g$nc))
write_ref(g, "ormund_gamma_quantiles.csv")

g <- expand.grid(p = c(0.01, 0.05, 0.5, 0.95, 0.99), df = c(1, 2, 5, 10, 30), nc = c(0, 1, 5))
g$x <- fmt(mapply(function(p, df, nc) if (nc == 0) qchisq(p, df) else qchisq(p, df, ncp = nc),
                  g$p, g$df, g$nc))
write_ref(g, "ormund_chisq_quantiles.csv")

g <- expand.grid(p = c(0.01, 0.05, 0.2, 0.8, 0.95, 0.99), df = c(1, 3, 10, 30),
                 delta = c(0, -2, 1, 3))
g$x <- fmt(mapply(function(p, df, d) if (d == 0) qt(p, df) else qt(p, df, ncp = d),
                  g$p, g$df, g$delta))
write_ref(g, "ormund_t_quantiles.csv")

# Small quantiles: roots below the searches' fixed lower starts (1e-6 for F and gamma, 1e-10 for
# beta), small F roots, and t quantiles near 0, which are square roots of small F quantiles.
small <- data.frame(
  func = c("probchii", "probchii", "probfi", "probfi", "probfi", "probfi", "ncbetainv", "ncbetainv",
           "probti", "probti", "probti", "probti", "probti", "ncgammai"),
  p = c(0.0005, 1e-9, 1e-7, 0.01, 1e-8, 1e-4, 0.5, 0.3, 0.5001, 0.4999, 0.50000001, 0.501, 0.497,
        1e-6),
  a = c(1, 2, 2, 0.5, 1, 2, 0.01, 0.02, 10, 3, 1, 10, 3, 0.5),
  b = c(0, 0, 10, 10, 5, 10, 1, 2, 0, 0, 0, 0, 0, 1),
  c = c(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))
small$x <- fmt(mapply(function(f, p, a, b, c) switch(f,
  probchii = qchisq(p, a),
  # R's qf loses such small roots; F = (b/a) x/(1 - x) with x the beta quantile.
  probfi = { x <- qbeta(p, a / 2, b / 2); (b / a) * x / (1 - x) },
  ncbetainv = if (c == 0) qbeta(p, a, b) else qbeta(p, a, b, ncp = 2 * c),
  probti = qt(p, a),
  ncgammai = qgamma(p, shape = a, scale = b)),
  small$func, small$p, small$a, small$b, small$c))
write_ref(small, "ormund_small_quantiles.csv")

# --- power and sample size --------------------------------------------------------------------
# The z and two-proportion functions use the rational normal quantile of Handbook 26.2.23,
# written here again from its formula; the normal distribution function is R's.
probnormi_hmf <- function(p) {
  if (p < 1e-6) return(-5) else if (p > 0.999999) return(5)
  q <- if (p > 0.5) 1 - p else p
  t <- sqrt(-log(q * q))
  z <- t - (2.515517 + 0.802853 * t + 0.010328 * t^2) /
           (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3)
  if (p > 0.5) z else -z
}

tail_power <- function(tail, cdf, c) {
  switch(tail, cdf(-c), 1 - cdf(c), (1 - cdf(c)) + cdf(-c))
}
z_power <- function(es, alpha, n, k, tail) {
  shift <- sqrt(n) * es / sqrt(k)
  tail_power(tail, function(c) pnorm(c - shift), probnormi_hmf(1 - alpha))
}
# The exact t power: two-sided is the strict two-tailed power at total level 2 alpha.
t_power <- function(es, alpha, n, k, tail) {
  type <- if (k == 2) "two.sample" else "one.sample"
  if (tail == 3) {
    return(power.t.test(n = n, delta = es, sd = 1, sig.level = 2 * alpha, type = type,
                        alternative = "two.sided", strict = TRUE)$power)
  }
  if (tail == 2 && es >= 0) {
    return(power.t.test(n = n, delta = es, sd = 1, sig.level = alpha, type = type,
                        alternative = "one.sided")$power)
  }
  df <- if (k == 2) 2 * n - 2 else n - 1
  ncp <- sqrt(n) * es / sqrt(k)
  tail_power(tail, function(c) pt(c, df, ncp = ncp), qt(1 - alpha, df))
}

g <- expand.grid(es = c(0.2, 0.5, 1, -0.5), alpha = c(0.025, 0.05), n = c(2, 5, 17, 40),
                 k = c(1, 2), tail = c(1, 2, 3))
g$power <- fmt(mapply(z_power, g$es, g$alpha, g$n, g$k, g$tail))
write_ref(g, "ormund_z_power.csv")

g <- expand.grid(es = c(0.2, 0.5, 1, -0.5), alpha = c(0.025, 0.05), n = c(2, 5, 17, 40),
                 k = c(1, 2), tail = c(1, 2, 3))
g$power <- fmt(mapply(t_power, g$es, g$alpha, g$n, g$k, g$tail))
write_ref(g, "ormund_t_power.csv")

# Smallest n > 1 whose power exceeds the wanted power; sizes whose powers come within `margin`
# of the wanted power are left out, as the library's approximations may decide them either way.
sample_size <- function(power_fn, es, alpha, power, k, tail, margin) {
  for (n in 2:5000) {
    pw <- power_fn(es, alpha, n, k, tail)
    if (abs(pw - power) < margin) return(NA)
    if (pw > power) return(n)
  }
  5000
}
g <- expand.grid(es = c(0.3, 0.5, 0.8, 1, 1.5), alpha = c(0.025, 0.05), power = c(0.8, 0.9),
                 k = c(1, 2), tail = c(2, 3))
g$n <- mapply(function(es, a, pw, k, tail) sample_size(z_power, es, a, pw, k, tail, 1e-6),
              g$es, g$alpha, g$power, g$k, g$tail)
write_ref(g[!is.na(g$n), ], "ormund_z_sample_size.csv")
g$n <- mapply(function(es, a, pw, k, tail) sample_size(t_power, es, a, pw, k, tail, 1e-4),
              g$es, g$alpha, g$power, g$k, g$tail)
write_ref(g[!is.na(g$n), ], "ormund_t_sample_size.csv")

# Two proportions, continuity corrected, as the library defines them.
get_n <- function(alpha, power, p1, p2) {
  za <- probnormi_hmf(1 - alpha / 2); zb <- probnormi_hmf(1 - power); pbar <- (p1 + p2) / 2
  nbase <- ((za * sqrt(2 * pbar * (1 - pbar)) - zb * sqrt(p1 * (1 - p1) + p2 * (1 - p2))) /
            (p2 - p1))^2
  r <- sqrt(1 + 4 / (abs(p2 - p1) * nbase))
  nbase * (1 + r)^2 / 4
}
get_power <- function(alpha, n, p1, p2) {
  z <- probnormi_hmf(1 - alpha / 2); pbar <- (p1 + p2) / 2; d <- abs(p1 - p2)
  m <- n - 2 / d
  if (m <= 0) return(alpha)
  u <- (z * sqrt(2 * pbar * (1 - pbar)) - sqrt(m) * d) / sqrt(p1 * (1 - p1) + p2 * (1 - p2))
  1 - pnorm(u)
}
g <- expand.grid(alpha = c(0.01, 0.05, 0.1), power = c(0.8, 0.9), p1 = c(0.1, 0.5, 0.95),
                 p2 = c(0.2, 0.3, 0.6, 0.9))
g <- g[g$p1 != g$p2, ]
raw <- mapply(get_n, g$alpha, g$power, g$p1, g$p2)
g$n <- floor(raw + 0.5)
write_ref(g[abs(raw + 0.5 - round(raw + 0.5)) > 1e-6, ], "ormund_getn.csv")

g <- expand.grid(alpha = c(0.01, 0.05, 0.1), n = c(10, 50, 200, 474), p1 = c(0.1, 0.5, 0.95),
                 p2 = c(0.2, 0.3, 0.6, 0.9))
g <- g[g$p1 != g$p2, ]
raw <- mapply(get_power, g$alpha, g$n, g$p1, g$p2)
g$power <- fmt(floor(10000 * raw + 0.5) / 10000)
# 4-decimal roundings that a difference of 1e-6 in the power could flip are left out.
write_ref(g[abs(10000 * raw + 0.5 - round(10000 * raw + 0.5)) > 1e-2, ], "ormund_getpower.csv")
