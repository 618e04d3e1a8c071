#!/usr/bin/env Rscript
# A broad sweep of reference values for every distribution function, quantile and power function
# of ormund, over wide parameter grids with their extremes (tiny and huge degrees of freedom, far
# tails, p near 0 and 1, large non-centrality).
#
#   Rscript tools/refdata/ormund_sweep.R [out.csv]
#
# writes one row per case: fn, the arguments a1..a5 in the library's order, and ref, the value
# computed with R's own routines (NA where R has no trustworthy value; ormund_sweep.py fills the
# non-central t with large |delta| and the non-central beta with large lam from mpmath). A driver
# that calls the library on the same rows is compared against ref; the rows the tests keep are
# written by ormund_sweep_subset.R.
options(digits = 17, warn = -1)
args <- commandArgs(trailingOnly = TRUE)
out_file <- if (length(args) > 0) args[1] else "ormund_sweep_cases.csv"

grid <- function(...) expand.grid(..., KEEP.OUT.ATTRS = FALSE, stringsAsFactors = FALSE)
rows <- list()
add <- function(fn, g, ref) {
  g <- as.data.frame(g)
  a <- matrix(NA_real_, nrow(g), 5)
  for (i in seq_len(ncol(g))) a[, i] <- g[[i]]
  rows[[length(rows) + 1]] <<- data.frame(fn = fn, a1 = a[, 1], a2 = a[, 2], a3 = a[, 3],
                                          a4 = a[, 4], a5 = a[, 5], ref = ref)
}
# R's value, or NA when R warns that it may be imprecise.
quiet <- function(f, ...) {
  mapply(function(...) {
    ok <- TRUE
    v <- withCallingHandlers(f(...), warning = function(w) { ok <<- FALSE; invokeRestart("muffleWarning") })
    if (ok) v else NA
  }, ...)
}

tails <- c(1e-300, 1e-12, 1e-7, 1e-4, 0.001, 0.01, 0.05, 0.2, 0.5, 0.8, 0.95, 0.99, 0.999,
           0.9999, 1 - 1e-7)
dfs <- c(1e-3, 0.05, 0.5, 1, 2, 3, 7, 20, 60, 150, 400, 1000, 5000, 1e5, 1e7)

# normal
x <- c(-1e300, -40, -38, -10, -8.3, seq(-6, 6, by = 0.01), 8.3, 10, 38, 40, 1e300)
add("probnorm", data.frame(x), pnorm(x))
p <- c(0, 1e-300, 1e-7, 9.99e-7, 1.01e-6, tails, seq(0.001, 0.999, by = 0.001), 0.999998, 1)
add("probnormi", data.frame(p), qnorm(p))

# t, central: F with one numerator degree of freedom
g <- grid(t = c(-1e6, -300, -40, -8, -3, -2, -1, -0.5, -0.01, -1e-6, 0, 1e-6, 0.01, 0.5, 1, 2, 3,
                8, 40, 300, 1e6), df = dfs)
add("probt", g, pt(g$t, g$df))

# t, non-central (R is good for |delta| up to about 37; the rest comes from mpmath)
g <- grid(t = c(-50, -10, -4, -2, -1, -0.2, 0, 0.2, 1, 2, 4, 7, 10, 20, 50, 200),
          df = c(0.5, 1, 2, 5, 15, 50, 300, 3000), delta = c(-36, -20, -8, -3, -1, -0.1, 0.1, 1, 3,
                                                               8, 20, 36))
add("nct", g, quiet(function(t, d, n) pt(t, d, ncp = n), g$t, g$df, g$delta))
g <- grid(t = c(-60, -40, 0, 30, 45, 60, 100, 200), df = c(2, 10, 60), delta = c(-100, -40, 40, 60, 100))
add("nct", g, NA)

# chi-square, gamma
xs <- c(1e-300, 1e-10, 1e-4, 0.01, 0.1, 0.5, 1, 2, 3.841459, 7, 15, 30, 60, 120, 300, 700, 1500,
        5000, 1e5, 1e7)
g <- grid(x = xs, df = dfs)
add("probchi", g, pchisq(g$x, g$df))
g <- grid(x = c(0, 1e-8, 0.01, 0.3, 1, 2.5, 6, 15, 40, 150, 900, 1e5),
          shape = c(1e-3, 0.1, 0.5, 1, 3, 10, 60, 300, 2000),
          scale = c(1e-3, 0.5, 1, 7, 1000))
add("gammp", g, pgamma(g$x, shape = g$shape, scale = g$scale))
g <- grid(x = c(1e-6, 0.5, 2, 5, 12, 30, 80, 200, 600, 1500, 4000, 12000),
          df = c(0.1, 1, 2, 5, 10, 40, 200, 1000), nc = c(1e-8, 0.3, 2, 10, 50, 200, 700, 1420, 3000, 9000))
add("ncchi", g, pchisq(g$x, g$df, ncp = g$nc))
g <- grid(x = c(0.01, 0.5, 2, 6, 20, 80, 400, 3000), shape = c(0.2, 1, 4, 25),
          scale = c(0.5, 1, 3), nc = c(0.01, 1, 6, 40, 300, 1500))
add("ncgamma", g, pchisq(2 * g$x / g$scale, 2 * g$shape, ncp = 2 * g$nc / g$scale))

# beta, F
g <- grid(a = c(1e-3, 0.05, 0.5, 1, 2, 5, 20, 80, 300, 1000, 1e4, 1e6),
          b = c(1e-3, 0.05, 0.5, 1, 2, 5, 20, 80, 300, 1000, 1e4, 1e6),
          x = c(1e-12, 1e-5, 0.001, 0.05, 0.2, 0.5, 0.8, 0.95, 0.999, 1 - 1e-7))
add("betai", g, pbeta(g$x, g$a, g$b))
g <- grid(f = c(1e-8, 1e-3, 0.05, 0.3, 1, 2, 4, 10, 50, 1000, 1e6),
          df1 = c(0.01, 0.5, 1, 2, 5, 20, 100, 1000, 1e5), df2 = c(0.01, 0.5, 1, 2, 5, 20, 100, 1000, 1e5))
add("probf", g, pf(g$f, g$df1, g$df2))
g <- grid(f = c(0.01, 0.3, 1, 2, 4, 10, 30, 100, 300, 1000),
          df1 = c(0.5, 1, 3, 10, 50, 200), df2 = c(0.5, 2, 10, 50, 300),
          nc = c(1e-6, 0.5, 3, 10, 40, 150, 600, 1200, 2500, 4000))
add("ncf", g, pf(g$f, g$df1, g$df2, ncp = g$nc))
g <- grid(x = c(1e-6, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.9999, 1),
          a = c(0.05, 0.5, 2, 10, 60), b = c(0.05, 0.5, 2, 10, 60),
          lam = c(1e-6, 0.5, 3, 20, 100, 400, 1000, 2000))
add("ncbeta", g, pbeta(g$x, g$a, g$b, ncp = 2 * g$lam))

# quantiles
qp <- c(0, 1e-10, 1e-6, 1e-4, 0.001, 0.01, 0.025, 0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95, 0.975,
        0.99, 0.999, 0.9999, 1 - 1e-7)
g <- grid(p = c(qp, 0.4999, 0.5001, 1), df = c(0.1, 0.5, 1, 2, 5, 10, 30, 100, 1000, 1e5))
add("probti", g, qt(g$p, g$df))
g <- grid(p = c(1e-4, 0.01, 0.05, 0.2, 0.5, 0.8, 0.95, 0.99, 0.9999), df = c(1, 3, 10, 40, 200),
          delta = c(-20, -5, -1, 0, 0.5, 2, 6, 15, 30))
add("ncti", g, quiet(function(p, d, n) qt(p, d, ncp = n), g$p, g$df, g$delta))
g <- grid(p = qp, df = c(0.05, 0.5, 1, 2, 5, 10, 30, 100, 500, 2000, 1e5))
add("probchii", g, qchisq(g$p, g$df))
g <- grid(p = qp[qp > 0], df = c(0.5, 2, 10, 50, 300), nc = c(0.1, 2, 10, 60, 300, 1000))
add("ncchii", g, qchisq(g$p, g$df, ncp = g$nc))
g <- grid(p = c(0.001, 0.05, 0.5, 0.95, 0.999), shape = c(0.1, 1, 5, 40),
          scale = c(0.01, 1, 50), nc = c(0, 1, 20, 200))
add("ncgammai", g, g$scale / 2 * qchisq(g$p, 2 * g$shape, ncp = 2 * g$nc / g$scale))
g <- grid(p = qp, df1 = c(0.1, 1, 2, 5, 20, 100, 1e4), df2 = c(0.1, 1, 3, 10, 50, 1000, 1e5))
add("probfi", g, qf(g$p, g$df1, g$df2))
g <- grid(p = c(1e-5, 0.01, 0.05, 0.3, 0.5, 0.7, 0.95, 0.99, 0.9999), df1 = c(1, 3, 10, 60),
          df2 = c(1, 5, 20, 200), nc = c(0.5, 5, 30, 150, 800))
add("ncfinv", g, qf(g$p, g$df1, g$df2, ncp = g$nc))
g <- grid(p = c(0, 1e-8, 0.001, 0.05, 0.3, 0.5, 0.7, 0.95, 0.999, 1 - 1e-8, 1),
          a = c(0.01, 0.3, 1, 4, 30, 300), b = c(0.01, 0.3, 1, 4, 30, 300), lam = c(0, 2, 50))
add("ncbetainv", g, ifelse(g$lam == 0, qbeta(g$p, g$a, g$b), qbeta(g$p, g$a, g$b, ncp = 2 * g$lam)))

# power and sample size, with the library's normal quantile (the rational approximation) where it
# uses it, written again from its formula
probnormi_hmf <- function(p) {
  if (p < 1e-6) return(-5) else if (p > 0.999999) return(5)
  q <- if (p > 0.5) 1 - p else p
  t <- sqrt(-log(q * q))
  z <- t - (2.515517 + 0.802853 * t + 0.010328 * t^2) /
           (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3)
  if (p > 0.5) z else -z
}
tail_power <- function(tail, cdf, c) switch(tail, cdf(-c), 1 - cdf(c), (1 - cdf(c)) + cdf(-c))
z_power <- function(es, alpha, n, k, tail) {
  shift <- sqrt(n) * es / sqrt(k)
  tail_power(tail, function(c) pnorm(c - shift), probnormi_hmf(1 - alpha))
}
t_power <- function(es, alpha, n, k, tail) {
  df <- if (k == 2) 2 * n - 2 else n - 1
  ncp <- sqrt(n) * es / sqrt(k)
  tail_power(tail, function(c) pt(c, df, ncp = ncp), qt(1 - alpha, df))
}
g <- grid(es = c(-3, -0.5, 0, 0.01, 0.3, 1, 2.5, 8), alpha = c(1e-6, 0.001, 0.025, 0.05, 0.3, 0.9),
          n = c(1, 1.5, 2, 3, 10, 50, 400, 5000, 1e6), k = c(1, 2), tail = c(1, 2, 3))
add("power_z", g, mapply(z_power, g$es, g$alpha, g$n, g$k, g$tail))
g2 <- g[g$n > 1, ]
add("power_t", g2, quiet(t_power, g2$es, g2$alpha, g2$n, g2$k, g2$tail))

# The smallest n from the search's start whose power leaves [alpha, power], or 5000; NA when a
# power on the way comes within `margin` of a bound (the library's approximations decide it).
search_n <- function(power_fn, start, es, alpha, power, k, tail, margin) {
  n <- start
  repeat {
    n <- n + 1
    pw <- power_fn(es, alpha, n, k, tail)
    if (is.na(pw) || abs(pw - power) < margin || abs(pw - alpha) < margin) return(NA)
    if (!(alpha <= pw && pw <= power && n < 5000)) return(n)
  }
}
g <- grid(es = c(-1, 0, 0.05, 0.2, 0.5, 1, 3), alpha = c(0.001, 0.025, 0.05, 0.2),
          power = c(0.1, 0.5, 0.8, 0.95, 0.999), k = c(1, 2), tail = c(1, 2, 3))
nz <- mapply(function(es, a, pw, k, tail) search_n(z_power, 1, es, a, pw, k, tail, 1e-9),
             g$es, g$alpha, g$power, g$k, g$tail)
add("nsamps_z", g, nz)
nt <- mapply(function(es, a, pw, k, tail, z) {
  if (is.na(z)) return(NA)
  m <- floor(z - 1)
  search_n(t_power, if (m > 1) m else 1, es, a, pw, k, tail, 1e-6)
}, g$es, g$alpha, g$power, g$k, g$tail, nz)
sel <- g$es != 0 | g$tail == 3  # a zero effect one-sided sits exactly at alpha
add("nsamps_t", g[sel, ], nt[sel])

get_n <- function(alpha, power, p1, p2) {
  za <- probnormi_hmf(1 - alpha / 2); zb <- probnormi_hmf(1 - power); pbar <- (p1 + p2) / 2
  nbase <- ((za * sqrt(2 * pbar * (1 - pbar)) - zb * sqrt(p1 * (1 - p1) + p2 * (1 - p2))) /
            (p2 - p1))^2
  r <- sqrt(1 + 4 / (abs(p2 - p1) * nbase))
  v <- floor(nbase * (1 + r)^2 / 4 + 0.5)
  if (abs(nbase * (1 + r)^2 / 4 + 0.5 - round(nbase * (1 + r)^2 / 4 + 0.5)) < 1e-6) NA else v
}
get_power <- function(alpha, n, p1, p2) {
  z <- probnormi_hmf(1 - alpha / 2); pbar <- (p1 + p2) / 2; d <- abs(p1 - p2)
  if (p1 == p2 || n - 2 / d <= 0) return(floor(10000 * alpha + 0.5) / 10000)
  m <- n - 2 / d
  s <- sqrt(p1 * (1 - p1) + p2 * (1 - p2))
  u <- (z * sqrt(2 * pbar * (1 - pbar)) - sqrt(m) * d)
  pw <- if (s == 0) (if (u < 0) 1 else if (u > 0) 0 else 0.5) else 1 - pnorm(u / s)
  if (abs(10000 * pw + 0.5 - round(10000 * pw + 0.5)) < 1e-3) NA else floor(10000 * pw + 0.5) / 10000
}
pp <- c(0, 1e-4, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 1)
g <- grid(alpha = c(1e-4, 0.01, 0.05, 0.5), power = c(0.05, 0.5, 0.8, 0.99), p1 = pp, p2 = pp)
g <- g[g$p1 != g$p2, ]
add("getN", g, mapply(get_n, g$alpha, g$power, g$p1, g$p2))
g <- grid(alpha = c(1e-4, 0.01, 0.05, 0.5), n = c(1, 5, 30, 474, 1e5), p1 = pp, p2 = pp)
add("getPower", g, mapply(get_power, g$alpha, g$n, g$p1, g$p2))

all <- do.call(rbind, rows)
all$ref <- sprintf("%.17g", all$ref)
for (col in paste0("a", 1:5)) all[[col]] <- ifelse(is.na(all[[col]]), "", sprintf("%.17g", all[[col]]))
write.csv(all, out_file, row.names = FALSE, quote = FALSE)
cat(nrow(all), "cases written to", out_file, "\n")
