#!/usr/bin/env Rscript
# Reference group sizes for fennick's search, from R's F distribution.
#   data/fennick_group_size.csv : the smallest n >= 2 whose type II error is at most beta,
#                                 with R's power.anova.test n beside it where it has one
#   data/fennick_type2_steps.csv: the type II error at each n of a few searches
#   data/fennick_stdev.csv      : sample standard deviations of small vectors
#   data/fennick_large_design.csv: designs that need tens of thousands of units per group, with the
#                                 type II error just before and at the n found
#   data/fennick_unreachable.csv: designs whose target is out of reach at the search's bound
# Run from the repository root: Rscript tools/refdata/fennick_group_size.R
out <- "tools/refdata/data"

type2 <- function(a, ncp, alpha, n) {
  df1 <- a - 1; df2 <- a * (n - 1)
  pf(qf(1 - alpha, df1, df2), df1, df2, ncp = n * ncp)
}

# a, means (blank separated), mse, alpha, beta; count = a truncated
cases <- list(
  list(3,   "-1 -1 2",          1,    0.05, 0.2),
  list(2,   "0 1",              1,    0.05, 0.2),
  list(2,   "10 12",            4,    0.01, 0.1),
  list(3,   "0 1 2",            1,    0.05, 0.2),
  list(4,   "1 2 3 5",          2.5,  0.05, 0.1),
  list(5,   "0 0 0 0 1",        1,    0.05, 0.2),
  list(6,   "3 3.5 4 4.5 5 5.5", 3,   0.10, 0.3),
  list(3,   "20 21 23",         9,    0.05, 0.05),
  list(3.5, "0 1 2",            1,    0.05, 0.2),
  list(10,  "1 1 1 1 1 1 1 1 1 2", 0.5, 0.05, 0.2),
  list(3,   "0 0.1 0.2",        1,    0.05, 0.2)
)

rows <- lapply(cases, function(cs) {
  a <- cs[[1]]; means <- as.numeric(strsplit(cs[[2]], " ")[[1]])
  mse <- cs[[3]]; alpha <- cs[[4]]; beta <- cs[[5]]
  stopifnot(length(means) == floor(a))
  ncp <- (a - 1) * var(means) / mse
  n <- 2
  while (type2(a, ncp, alpha, n) > beta) n <- n + 1
  pa <- tryCatch(power.anova.test(groups = a, between.var = var(means), within.var = mse,
                                  sig.level = alpha, power = 1 - beta)$n,
                 error = function(e) NA)
  if (!is.na(pa)) stopifnot(max(2, ceiling(pa)) == n)
  data.frame(a = a, means = cs[[2]], mse = mse, alpha = alpha, beta = beta,
             ncp_unit = sprintf("%.10g", ncp), n = n,
             power_anova_n = ifelse(is.na(pa), "", sprintf("%.6f", pa)))
})
write.csv(do.call(rbind, rows), file.path(out, "fennick_group_size.csv"), row.names = FALSE,
          quote = FALSE)

steps <- do.call(rbind, lapply(list(c(3, 6, 0.05), c(3, 2, 0.05), c(3.5, 2.5, 0.05),
                                    c(5, 0.25, 0.01)), function(s) {
  n <- 2:8
  data.frame(a = s[1], ncp_unit = s[2], alpha = s[3], n = n,
             type2 = sprintf("%.10f", sapply(n, function(k) type2(s[1], s[2], s[3], k))))
}))
write.csv(steps, file.path(out, "fennick_type2_steps.csv"), row.names = FALSE, quote = FALSE)

vecs <- c("1 2 3 4", "10000 10001 10002", "2.5 2.5 2.5", "3.1 4.7 5.2 6.8 5.9",
          "-1 -1 2", "0.001 0.002 0.0035 0.004", "1e6 1e6 1000001 1000003")
sds <- sapply(vecs, function(v) { x <- as.numeric(strsplit(v, " ")[[1]]); sd(x) })
write.csv(data.frame(values = vecs, mean = sapply(vecs, function(v)
            sprintf("%.10g", mean(as.numeric(strsplit(v, " ")[[1]])))),
          sd = sprintf("%.10g", sds)), file.path(out, "fennick_stdev.csv"), row.names = FALSE,
          quote = FALSE)

# The smallest n >= 2 whose type II error is at most beta, stepping through n in one vector.
firstn <- function(a, ncp, alpha, beta, upto) {
  n <- 2:upto
  t2 <- type2(a, ncp, alpha, n)
  k <- which(t2 <= beta)[1]
  stopifnot(!is.na(k))
  list(n = n[k], before = if (k > 1) t2[k - 1] else NA, at = t2[k])
}

# Designs with very small effects: tens of thousands of units per group. Each keeps its type II
# error a clear 2e-6 away from beta on both sides of its n, so the n found does not hang on the
# last digits of a distribution function.
large <- list(list(3, "0 0.01 0.02", 1, 0.05, 0.2),
              list(2, "0 0.015", 1, 0.05, 0.2),
              list(5, "0 0.01 0.02 0.03 0.04", 1, 0.01, 0.1))
write.csv(do.call(rbind, lapply(large, function(cs) {
  a <- cs[[1]]; means <- as.numeric(strsplit(cs[[2]], " ")[[1]])
  ncp <- (a - 1) * var(means) / cs[[3]]
  f <- firstn(a, ncp, cs[[4]], cs[[5]], 100000)
  pa <- power.anova.test(groups = a, between.var = var(means), within.var = cs[[3]],
                         sig.level = cs[[4]], power = 1 - cs[[5]])$n
  stopifnot(ceiling(pa) == f$n, f$before - cs[[5]] > 2e-6, cs[[5]] - f$at > 2e-6)
  data.frame(a = a, means = cs[[2]], mse = cs[[3]], alpha = cs[[4]], beta = cs[[5]],
             ncp_unit = sprintf("%.10g", ncp), n = f$n,
             type2_before = sprintf("%.10f", f$before), type2_at = sprintf("%.10f", f$at),
             power_anova_n = sprintf("%.6f", pa))
})), file.path(out, "fennick_large_design.csv"), row.names = FALSE, quote = FALSE)

# Cases whose power stays below the target at the largest n the search tries (its bound of
# units per group): the type II error there, by R.
bound <- 100000L
far <- list(list(2, "0 0.001", 1, 0.05, 0.2), list(3, "1 1 1.002", 2, 0.01, 0.1))
write.csv(do.call(rbind, lapply(far, function(cs) {
  a <- cs[[1]]; means <- as.numeric(strsplit(cs[[2]], " ")[[1]])
  ncp <- (a - 1) * var(means) / cs[[3]]
  t2 <- type2(a, ncp, cs[[4]], bound)
  stopifnot(t2 > cs[[5]])
  data.frame(a = a, means = cs[[2]], mse = cs[[3]], alpha = cs[[4]], beta = cs[[5]],
             bound = bound, type2_at_bound = sprintf("%.10f", t2))
})), file.path(out, "fennick_unreachable.csv"), row.names = FALSE, quote = FALSE)
