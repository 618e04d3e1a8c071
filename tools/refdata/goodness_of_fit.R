#!/usr/bin/env Rscript
# Reference results of the chi-square goodness-of-fit dialog, from R's own distribution functions,
# with the dialog's own estimators (not maximum likelihood): the grouped moments of the bins,
# where bin i > 0 stands at the midpoint of its limits and bin 0 has no lower limit, so it adds to
# N but not to the sums; the fit's parameters from that mean and standard deviation; bin i's
# probability the distribution function's step from x[i-1] to x[i], the last bin taking the rest.
#
# Each row: the fit (its type number), the bin values, observed counts and typed-in expected
# counts as typed (blank-separated; typed empty when the fit computes them), alpha, the estimates
# in the fit's order (Normal: mean, sd; C Unif: a, b; Expon: theta; Gamma: shape, scale; Binom:
# n, p; D Unif: lo, hi; Poisson: lambda; Neg Bin: r, e, p; all with mean and sd first), the fitted
# expected counts, df, the statistic, p, power, the non-centrality and w, then the texts the
# dialog shows (the E row, p, power, N, ChiSq and w). `edge` lists the shown texts whose value lies
# so near a rounding edge that the library's tolerances could move a digit; those are not compared.
#
# goodness_of_fit_functions.csv: the fits' distribution functions at single points, where the way
# they are computed changes (the negative binomial's sum of terms and its incomplete beta form) and
# where the library gives up (`limit` 1: there the fit may have no value, but never a wrong one).
#
# Run from the repository root:  Rscript tools/refdata/goodness_of_fit.R
# Output: tools/refdata/data/goodness_of_fit.csv, tools/refdata/data/goodness_of_fit_functions.csv

out <- file.path("tools", "refdata", "data", "goodness_of_fit.csv")
fmt <- function(v) paste(sprintf("%.15g", v), collapse = " ")
words <- function(text) if (text == "") numeric(0) else as.numeric(strsplit(text, " ")[[1]])

# The distribution functions and the parameters of the nine fits from mean m and sd s.
fits <- list(
  "0" = list(m = 0),
  "1" = list(m = 2, par = function(m, s, x) c(m, s), F = function(q, p) pnorm(q, p[1], p[2])),
  "2" = list(m = 2, par = function(m, s, x) c(m - sqrt(3) * s, m + sqrt(3) * s),
             F = function(q, p) (q - p[1]) / (p[2] - p[1])),
  "3" = list(m = 1, par = function(m, s, x) m, F = function(q, p) 1 - exp(-q / p[1])),
  "4" = list(m = 2, par = function(m, s, x) c(m^2 / s^2, s^2 / m),
             F = function(q, p) pgamma(q, shape = p[1], scale = p[2])),
  "5" = list(m = 1, par = function(m, s, x) c(x[length(x)], m / x[length(x)]),
             F = function(q, p) pbinom(q, p[1], p[2])),
  "6" = list(m = 2, par = function(m, s, x) c(x[1], x[length(x)]),
             F = function(q, p) (q - p[1] + 1) / (p[2] - p[1] + 1)),
  "7" = list(m = 1, par = function(m, s, x) m, F = function(q, p) ppois(q, p[1])),
  "8" = list(m = 2, par = function(m, s, x) { e <- (s^2 - m) / m; c(m / e, e, 1 / (e + 1)) },
             F = function(q, p) pnbinom(q, size = p[1], prob = p[3]))
)

# Whether a value lies within `tol` of a rounding edge at `decimals` decimals.
on_edge <- function(v, decimals, tol) {
  scaled <- v * 10^decimals
  abs(scaled - floor(scaled) - 0.5) < tol * 10^decimals
}
shown <- function(v, width, decimals) sprintf(paste0("%", width, ".", decimals, "f"), v)

rows <- list()
add <- function(fit, bins, observed, alpha = 0.2, typed = "") {
  x <- words(bins); O <- words(observed); k <- length(x); N <- sum(O)
  f <- fits[[as.character(fit)]]
  est <- numeric(0)
  if (fit == 0) {
    fitted <- rep(N / k, k)
  } else {
    mid <- (x[-k] + x[-1]) / 2
    S1 <- sum(O[-1] * mid); S2 <- sum(O[-1] * mid^2)
    m <- S1 / N; s <- sqrt((N * S2 - S1^2) / (N^2 - N))
    p <- f$par(m, s, x)
    est <- c(m, s, p)
    cdf <- c(f$F(x[-k], p), 1)
    fitted <- N * diff(c(0, cdf))
  }
  E <- if (typed == "") fitted else words(typed)
  df <- k - 1 - f$m
  X2 <- sum((O - E)^2 / E)
  lambda <- if (typed == "") X2 else sum((E - fitted)^2 / fitted)
  pval <- 1 - pchisq(X2, df)
  crit <- qchisq(1 - alpha, df)
  power <- 1 - pchisq(crit, df, ncp = lambda)
  w <- sqrt(lambda / N)
  # The library's tolerances: its gamma series to a relative 3e-7 (times the square root of the
  # shape near the mean, for the Poisson fit), so the p-value to about 5e-7; its chi-square
  # quantile to 1e-6, which moves the power by about 2e-6.
  tolE <- if (fit == 7) 1e-6 * sqrt(max(x) + 1) * N else 1e-7 * N
  edges <- c()
  if (typed == "" && any(on_edge(E, 1, tolE))) edges <- c(edges, "E")
  if (on_edge(pval, 4, 5e-7)) edges <- c(edges, "p")
  if (on_edge(power, 4, 2e-6)) edges <- c(edges, "power")
  if (on_edge(X2, 2, 1e-6 * X2 + 1e-9)) edges <- c(edges, "chisq")
  if (on_edge(w, 2, 1e-6)) edges <- c(edges, "w")
  rows[[length(rows) + 1]] <<- data.frame(
    fit = fit, bins = bins, observed = observed, typed = typed, alpha = alpha,
    estimates = fmt(est), expected = fmt(fitted), df = df, chisq = sprintf("%.15g", X2),
    p = sprintf("%.15g", pval), power = sprintf("%.15g", power), lambda = sprintf("%.15g", lambda),
    w = sprintf("%.15g", w),
    shown_e = paste(if (typed == "") shown(E, 6, 1) else words(typed), collapse = "|"),
    shown_p = shown(pval, 5, 4), shown_power = shown(power, 5, 4), shown_n = shown(N, 5, 0),
    shown_chisq = shown(X2, 6, 2), shown_w = shown(w, 6, 2),
    edge = paste(edges, collapse = " "), stringsAsFactors = FALSE)
}

# The nine fits.
add(0, "1 2 3 4 5", "10 5 15 12 8")
add(0, "1 2 3 4", "10 10 10 10")
add(1, "10 20 30 40 50 60", "5 12 20 18 9 4")
add(1, "-3 -1 0 1 3", "4 10 14 9 5", alpha = 0.05)
add(2, "2 4 6 8 10", "8 12 10 11 9")
add(3, "1 2 3 5 8", "30 20 15 12 6")
add(4, "2 4 6 8 12", "10 25 22 14 9")
add(5, "0 1 2 3 4 5", "3 12 20 18 9 2")
add(6, "1 2 3 4", "12 9 11 8")
add(6, "-2 -1 0 1 2", "7 9 12 8 10", alpha = 0.1)
add(7, "0 1 2 3 4 6", "10 20 15 8 4 2")
add(8, "0 1 2 3 5 8", "20 15 10 8 7 5")
add(8, "0 2 5 10 20", "40 25 20 12 6", alpha = 0.05)
# Typed-in expected counts: compared with O as typed, not rescaled to N.
add(0, "1 2 3 4", "20 30 25 25", typed = "10 15 15 10")
add(7, "0 1 2 3 4 6", "10 20 15 8 4 2", typed = "12 20 15 7 3 2")
# Large bin values: Poisson means near 1000, binomial n 200000, a nine-digit negative binomial bin.
add(7, "950 1000 1050 1100", "1 300 400 300")
add(5, "100000 100100 100200 200000", "1 500 500 1")
add(8, "0 1 2 999999998 999999999", "50 20 10 5 1")

rows <- do.call(rbind, rows)
write.csv(rows, out, row.names = FALSE)
cat("wrote", nrow(rows), "rows to", out, "\n")

# The distribution functions at single points.
functions <- rbind(
  data.frame(f = "negbin", x = c(0, 3, 9999, 10000, 10001, 20000), a = 50, b = 0.005, limit = 0),
  data.frame(f = "negbin", x = c(10000, 10001), a = 0.3, b = 0.00003, limit = 0),
  data.frame(f = "negbin", x = 999999998, a = 0.0668, b = 1.64e-9, limit = 0),
  data.frame(f = "poisson", x = c(0, 2, 1000, 1050, 9900, 10100, 1e12), a = c(1.3, 1.3, 1024, 1024, 1e4, 1e4, 1e12),
             b = 0, limit = 0),
  data.frame(f = "binomial", x = c(0, 2, 5, 100000), a = c(5, 5, 5, 200000), b = c(0.38, 0.38, 0.38, 0.50025),
             limit = 0),
  data.frame(f = "binomial", x = 1e10, a = 2e10, b = 0.5, limit = 1))
functions$value <- mapply(function(f, x, a, b) switch(f,
  negbin = pnbinom(x, size = a, prob = b),
  poisson = ppois(x, a),
  binomial = pbinom(x, a, b)), functions$f, functions$x, functions$a, functions$b)
functions$value <- sprintf("%.17g", functions$value)
write.csv(functions, file.path("tools", "refdata", "data", "goodness_of_fit_functions.csv"), row.names = FALSE)
cat("wrote", nrow(functions), "distribution function values\n")
