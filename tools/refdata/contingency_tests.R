#!/usr/bin/env Rscript
# Reference results of Fisher's exact test for 2x2 tables and of the r x c contingency table, from
# R's own tests and distribution functions.
#
# Fisher: the three p-values of the conditional test given both margins, from fisher.test
# (alternative "less", "greater" and "two.sided") where its support is small enough for it; for
# the largest tables, which fisher.test cannot enumerate in reasonable time, from phyper for the
# two tails and, for the two-sided value, from fisher.test's own rule (every table whose dhyper is
# at most the observed one's times 1 + 1e-7) applied to a window of the support 60 standard
# deviations either side of the mean, beyond which every term is below 1e-700 of the mode's. The
# odds ratio is the sample cross-product n11 n22 / (n12 n21), not fisher.test's conditional
# estimate.
#
# r x c: Pearson's statistic from chisq.test(correct = FALSE) and the likelihood-ratio statistic
# 2 sum O ln(O/E); p from pchisq, the power at the observed statistic from the non-central pchisq
# with ncp = N w^2 (the statistic itself) beyond qchisq(1 - alpha). A cell whose expected count is
# 0 (an empty row or column) is counted with the expected count 1/(2N), where it adds 1/(2N) to
# Pearson's statistic and nothing to the likelihood ratio; R's test, which cannot divide by 0, is
# run on the table without its empty rows and columns, and the degrees of freedom stay (r-1)(c-1).
#
# Run from the repository root:  Rscript tools/refdata/contingency_tests.R
# Output: tools/refdata/data/fisher_exact.csv, tools/refdata/data/contingency_tables.csv

g17 <- function(x) sprintf("%.17g", x)
# A count as typed into a field, which takes at most nine characters.
typed <- function(x) ifelse(nchar(sprintf("%.0f", x)) > 9, sprintf("%.0e", x), sprintf("%.0f", x))

# A shown value must not lie so close to a rounding edge that the library's last digits move it.
safe <- function(x, decimals, what) {
  scaled <- x * 10^decimals
  if (is.finite(scaled) && abs(scaled - floor(scaled) - 0.5) < 1e-3)
    stop(sprintf("%s = %.12f lies on a rounding edge", what, x))
  x
}
shown <- function(x, width, decimals, what) sprintf(paste0("%", width, ".", decimals, "f"), safe(x, decimals, what))

# ---- Fisher's exact test ----
fisher_windowed <- function(n11, n12, n21, n22) {
  r1 <- n11 + n12; r2 <- n21 + n22; c1 <- n11 + n21; N <- r1 + r2
  lo <- max(0, c1 - r2); hi <- min(c1, r1)
  mu <- r1 * c1 / N
  sd <- sqrt(r1 * r2 * c1 * (N - c1) / (N^2 * (N - 1)))
  a <- max(lo, floor(mu - 60 * sd)); b <- min(hi, ceiling(mu + 60 * sd))
  x <- a:b
  d <- dhyper(x, r1, r2, c1, log = TRUE)
  dobs <- dhyper(n11, r1, r2, c1, log = TRUE)
  d <- exp(d - max(d)); dobs <- exp(dobs - max(dhyper(x, r1, r2, c1, log = TRUE)))
  two <- sum(d[d <= dobs * (1 + 1e-7)]) / sum(d)
  c(phyper(n11, r1, r2, c1), phyper(n11 - 1, r1, r2, c1, lower.tail = FALSE), two)
}

fisher_p <- function(n11, n12, n21, n22) {
  if (min(n11 + n12, n11 + n21) > 2e6) return(fisher_windowed(n11, n12, n21, n22))
  m <- matrix(c(n11, n12, n21, n22), 2, byrow = TRUE)
  sapply(c("less", "greater", "two.sided"), function(alt) fisher.test(m, alternative = alt)$p.value)
}

tables <- list(
  c(3, 1, 1, 3), c(0, 5, 5, 0), c(0, 1, 4, 3), c(1, 1, 1, 4), c(0, 3, 6, 3), c(0, 0, 3, 4),
  c(2, 7, 8, 2), c(10, 0, 0, 10), c(1, 0, 0, 1), c(0, 1, 0, 0), c(12, 5, 7, 30), c(45, 55, 60, 40),
  c(100, 200, 300, 400), c(1, 30, 25, 2), c(7, 0, 3, 9), c(0, 12, 14, 0), c(20, 10, 5, 40),
  c(1, 99, 30, 70), c(496, 504, 530, 470), c(3, 2000, 9, 1500), c(0, 6, 7, 4), c(0, 5, 8, 13),
  # margins of 1e5 and 1e6
  c(50123, 49877, 49877, 50123), c(50400, 49600, 50000, 50000), c(10, 99990, 25, 99975),
  c(500300, 499700, 499700, 500300), c(120, 880000, 95, 700000), c(499000, 501000, 501500, 498500),
  # the largest the dialog takes: every cell up to 1e9
  c(999999999, 999950000, 999950000, 999999999), c(500040000, 499960000, 499990000, 500010000),
  c(1000, 1e9, 1500, 1e9), c(1e9, 1e9, 1e9, 1e9), c(123456789, 987654321, 234567890, 876543210),
  c(25, 1e9, 0, 1e9))

fisher_rows <- do.call(rbind, lapply(tables, function(t) {
  p <- fisher_p(t[1], t[2], t[3], t[4])
  data.frame(n11 = typed(t[1]), n12 = typed(t[2]), n21 = typed(t[3]), n22 = typed(t[4]),
             left = g17(p[1]), right = g17(p[2]), two = g17(p[3]),
             left_shown = shown(p[1], 5, 4, "left"), right_shown = shown(p[2], 5, 4, "right"),
             two_shown = shown(p[3], 5, 4, "two"))
}))
write.csv(fisher_rows, "tools/refdata/data/fisher_exact.csv", row.names = FALSE)

# ---- r x c tables ----
rxc <- function(cells, r, c, alpha, lr) {
  O <- matrix(cells, r, c, byrow = TRUE)
  N <- sum(O)
  E <- outer(rowSums(O), colSums(O)) / N
  empty <- sum(E == 0)
  kept <- O[rowSums(O) > 0, colSums(O) > 0, drop = FALSE]
  if (lr) {
    stat <- 2 * sum(ifelse(O > 0, O * log(O / E), 0))
  } else {
    # A single row or column left has no test of its own (chisq.test would test it for uniformity):
    # its counts are their expected counts.
    pearson <- if (min(dim(kept)) < 2) 0 else unname(suppressWarnings(chisq.test(kept, correct = FALSE))$statistic)
    stat <- pearson + empty / (2 * N)
    direct <- sum(ifelse(E > 0, (O - E)^2 / E, 1 / (2 * N)))
    if (abs(stat - direct) > 1e-9 * max(1, stat)) stop("Pearson's statistic disagrees with its formula")
  }
  df <- (r - 1) * (c - 1)
  p <- pchisq(stat, df, lower.tail = FALSE)
  power <- pchisq(qchisq(1 - alpha, df), df, ncp = stat, lower.tail = FALSE)
  w <- sqrt(stat / N)
  status <- ""
  if (any(E < 1)) status <- paste0(status, "Not all cells > 1. ")
  if (sum(pmax(E, ifelse(E == 0, 1 / (2 * N), 0)) > 5) / (r * c) < 0.8)
    status <- paste0(status, "Not more than 80% of cells have expected value greater than 5. ")
  status <- paste0(status, "Enter more data. ")
  data.frame(rows = r, cols = c, alpha = format(alpha), lr = as.integer(lr), cells = paste(typed(cells), collapse = " "),
             N = g17(N), statistic = g17(stat), p = g17(p), power = g17(power), w = g17(w),
             N_shown = sprintf("%5.0f", N), statistic_shown = shown(stat, 6, 2, "statistic"),
             p_shown = shown(p, 5, 4, "p"), power_shown = shown(power, 5, 4, "power"), w_shown = shown(w, 6, 2, "w"),
             status = status)
}

cases <- list(
  list(c(10, 20, 30, 40), 2, 2, 0.05),
  list(c(1, 4, 9, 86), 2, 2, 0.05),
  list(c(10, 12, 8, 7, 15, 20, 30, 5, 9), 3, 3, 0.05),
  list(c(0, 5, 10, 8, 7, 6), 2, 3, 0.01),
  list(c(0, 0, 0, 5, 6, 7, 8, 9, 10), 3, 3, 0.05),
  list(c(3, 0, 4, 0, 2, 0, 5, 0), 4, 2, 0.1),
  list(c(2, 1, 0, 3, 1, 4, 2, 2, 0, 1, 3, 1, 2, 0, 1, 5, 2, 1, 0, 2), 4, 5, 0.05),
  list(c(12, 15, 9, 20, 11, 14, 8, 17, 13, 10, 16, 12, 9, 14, 18, 11, 10, 13, 15, 12, 9, 16, 11, 14, 10, 12,
         17, 13, 15, 9, 11, 14, 12, 16, 10, 13), 6, 6, 0.05),
  list(c(25, 40, 35, 60, 20, 45), 2, 3, 0.2),
  list(c(1e8, 99990000, 99995000, 1e8), 2, 2, 0.05),
  list(c(5000, 5100, 4900, 5000), 2, 2, 0.05),
  list(c(30, 10, 10, 30), 2, 2, 1e-10),
  # the largest statistic the dialog can meet: every count at its bound
  list(as.vector(diag(1e9, 6)), 6, 6, 0.05))
rxc_rows <- do.call(rbind, lapply(cases, function(k)
  rbind(rxc(k[[1]], k[[2]], k[[3]], k[[4]], FALSE), rxc(k[[1]], k[[2]], k[[3]], k[[4]], TRUE))))
write.csv(rxc_rows, "tools/refdata/data/contingency_tables.csv", row.names = FALSE)
