#!/usr/bin/env Rscript
# Reference values of the rank-sum test for 2xk tables and of its simulated power.
#
# rank_sum_z.csv: the tie-corrected standardised rank sum of the reference row of a 2xk table of
# counts, from wilcox.test(exact = FALSE, correct = FALSE) on the table expanded into its two
# samples (category j of the table is the value j). wilcox.test gives no z, so z is read back
# from its one-sided p-value, z = qnorm(P(less)), where that p-value is far from 0 and 1; the
# two-sided and left-sided p-values are wilcox.test's own. Each row: the k counts of each row
# separated by blanks, z, the two p-values.
#
# rank_sum_power.csv: the exact power of the test that the simulation estimates, by enumeration
# of every pair of rows a column can draw: P(reject) = sum over the multinomial outcomes of the
# two rows of P(ref row)·P(alt row)·[the test rejects]. The statistic of each outcome is
# wilcox.test's. The dialog takes its critical value from the library's normal quantile, the
# rational approximation 26.2.23 of the Handbook of Mathematical Functions (written once more
# below); the script stops if that value and R's exact qnorm classify any outcome differently,
# so the reference holds for both.
#
# Run from the repository root:  Rscript tools/refdata/rank_sum.R
# Output: tools/refdata/data/rank_sum_z.csv, tools/refdata/data/rank_sum_power.csv

approx_qnorm <- function(p) {
  if (p < 1e-6) return(-5)
  if (p > 0.999999) return(5)
  q <- if (p > 0.5) 1 - p else p
  t <- sqrt(-log(q * q))
  z <- t - (2.515517 + 0.802853 * t + 0.010328 * t^2) / (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3)
  if (p > 0.5) z else -z
}

counts_text <- function(counts) paste(formatC(counts, format = "d"), collapse = " ")

expand <- function(counts) rep(seq_along(counts), times = counts)

wilcox <- function(ref, alt, alternative) {
  suppressWarnings(wilcox.test(expand(ref), expand(alt), exact = FALSE, correct = FALSE,
                               alternative = alternative)$p.value)
}

# z of the reference row from the left-sided p-value.
rank_sum_z <- function(ref, alt) {
  less <- wilcox(ref, alt, "less")
  if (less < 1e-12 || less > 1 - 1e-12) stop("z too far out to be read back from its p-value")
  qnorm(less)
}

# --- z and p-values of typed tables -------------------------------------------------------------
tables <- list(
  list(c(3, 1), c(1, 3)),
  list(c(5, 0), c(0, 5)),
  list(c(2, 2, 2), c(2, 2, 2)),
  list(c(1, 3), c(3, 1)),
  list(c(4, 0, 1), c(0, 2, 3)),
  list(c(12, 7, 0, 3, 9), c(4, 8, 11, 2, 6)),
  list(c(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), c(10, 9, 8, 7, 6, 5, 4, 3, 2, 1)),
  list(c(0, 0, 5, 0, 0, 0, 0, 0, 0, 1), c(1, 0, 0, 0, 0, 0, 0, 0, 3, 0)),
  list(c(1, 0), c(0, 1)),
  list(c(30, 50, 20), c(20, 50, 30)),
  # counts of a million, where the statistic in single precision drifts in its fourth digit
  list(c(1000000, 1000003), c(1000001, 999999)),
  list(c(1000000, 1000500, 999000), c(1000400, 999800, 1000100))
)
z_rows <- do.call(rbind, lapply(tables, function(tb) {
  ref <- tb[[1]]
  alt <- tb[[2]]
  data.frame(ref = counts_text(ref), alt = counts_text(alt),
             z = sprintf("%.15g", rank_sum_z(ref, alt)),
             p_two = sprintf("%.15g", wilcox(ref, alt, "two.sided")),
             p_left = sprintf("%.15g", wilcox(ref, alt, "less")))
}))
write.csv(z_rows, "tools/refdata/data/rank_sum_z.csv", row.names = FALSE, quote = TRUE)

# --- exact power of the simulated test ------------------------------------------------------------
# Every way of putting n observations into k categories.
compositions <- function(n, k) {
  if (k == 1) return(matrix(n, 1, 1))
  do.call(rbind, lapply(0:n, function(first) cbind(first, compositions(n - first, k - 1))))
}

# The statistic of every outcome, from wilcox.test; NA where a row is constant and the variance 0.
outcome_z <- function(ref, alt) {
  if (sum(ref > 0 | alt > 0) < 2) return(0)  # one category holds everything: the variance is 0
  rank_sum_z(ref, alt)
}

rejects <- function(z, zc, sides) switch(sides, Left = z <= zc, Right = z >= zc, Two = abs(z) >= zc)

critical <- function(alpha, sides, quantile) {
  switch(sides, Left = quantile(alpha), Right = quantile(1 - alpha), Two = quantile(1 - 0.5 * alpha))
}

exact_power <- function(refp, altp, nref, nalt, alpha, sides) {
  k <- length(refp)
  R <- compositions(nref, k)
  A <- compositions(nalt, k)
  pr <- apply(R, 1, function(x) dmultinom(x, prob = refp))
  pa <- apply(A, 1, function(x) dmultinom(x, prob = altp))
  zc_exact <- critical(alpha, sides, qnorm)
  zc_library <- critical(alpha, sides, approx_qnorm)
  power <- 0
  for (i in seq_len(nrow(R))) {
    for (j in seq_len(nrow(A))) {
      z <- outcome_z(R[i, ], A[j, ])
      hit <- rejects(z, zc_exact, sides)
      if (hit != rejects(z, zc_library, sides)) stop("the two critical values disagree on a table")
      if (hit) power <- power + pr[i] * pa[j]
    }
  }
  power
}

cases <- list(
  list(refp = c(0.5, 0.5), altp = c(0.5, 0.5), nref = 10, nalt = 10, alpha = 0.05, sides = "Two"),
  list(refp = c(0.6, 0.4), altp = c(0.3, 0.7), nref = 10, nalt = 10, alpha = 0.05, sides = "Two"),
  list(refp = c(0.6, 0.4), altp = c(0.3, 0.7), nref = 10, nalt = 10, alpha = 0.05, sides = "Left"),
  list(refp = c(0.2, 0.3, 0.5), altp = c(0.4, 0.3, 0.3), nref = 6, nalt = 8, alpha = 0.1, sides = "Right"),
  list(refp = c(0.3, 0.3, 0.4), altp = c(0.3, 0.3, 0.4), nref = 7, nalt = 5, alpha = 0.1, sides = "Two")
)
power_rows <- do.call(rbind, lapply(cases, function(c) {
  data.frame(ref = paste(c$refp, collapse = " "), alt = paste(c$altp, collapse = " "),
             nref = c$nref, nalt = c$nalt, alpha = c$alpha, sides = c$sides,
             power = sprintf("%.15g", exact_power(c$refp, c$altp, c$nref, c$nalt, c$alpha, c$sides)))
}))
write.csv(power_rows, "tools/refdata/data/rank_sum_power.csv", row.names = FALSE, quote = TRUE)
