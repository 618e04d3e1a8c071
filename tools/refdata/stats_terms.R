#!/usr/bin/env Rscript
# Reference values of the shared counting routines (stats/), from R's own functions: the log
# binomial coefficient, the hypergeometric probability (as a draw and as cell (1,1) of a 2x2
# table), and the binomial and negative binomial probabilities in logs. Each row: the routine,
# its arguments in the routine's order, and R's value (a log for the log routines).
#
# Run from the repository root:  Rscript tools/refdata/stats_terms.R
# Output: tools/refdata/data/stats_terms.csv

rows <- list()
add <- function(kind, args, value) {
  a <- c(sprintf("%.17g", args), rep("", 5 - length(args)))
  rows[[length(rows) + 1]] <<- data.frame(kind = kind, a1 = a[1], a2 = a[2], a3 = a[3], a4 = a[4],
                                          a5 = a[5], value = sprintf("%.17g", value))
}

# lnchoose(a, b)
for (ab in list(c(0, 0), c(5, 2), c(10, 0), c(10, 10), c(52, 5), c(1000, 500), c(1e6, 3),
                c(1e7, 5e6), c(1e8, 1), c(2.5e7, 12345)))
  add("lnchoose", ab, lchoose(ab[1], ab[2]))

# hyperprob(x, n, K, M): x defectives in a sample of n from M with K defective
for (v in list(c(1, 2, 2, 4), c(0, 3, 3, 4), c(2, 5, 4, 20), c(0, 1, 1, 1e7), c(3, 10, 30, 100),
               c(120, 400, 3000, 10000), c(0, 2, 0, 7), c(7, 7, 7, 7), c(1, 1, 1, 1e8),
               c(40, 1e5, 2e4, 5e7)))
  add("hyperprob", v, dhyper(v[1], v[3], v[4] - v[3], v[2]))
# hyperprob(x, r1, r2, c1, c2): cell (1,1) of a 2x2 table given its margins
for (v in list(c(3, 4, 4, 4, 4), c(1, 4, 4, 4, 4), c(0, 5, 5, 5, 5), c(2, 3, 7, 6, 4),
               c(15, 40, 60, 30, 70), c(0, 0, 7, 3, 4)))
  add("hypertable", v, dhyper(v[1], v[2], v[3], v[4]))

# lnbinomprob(x, n, p)
for (v in list(c(2, 5, 0.5), c(0, 3, 0.5), c(10, 10, 0.3), c(0, 20, 0.01), c(7, 100, 0.07),
               c(1, 1e8, 1e-8), c(0, 1e8, 1e-8), c(500000, 1e6, 0.5), c(3, 1e7, 1e-15),
               c(40, 60, 0.9999999), c(12, 1e8, 2.5e-7)))
  add("lnbinomprob", v, dbinom(v[1], v[2], v[3], log = TRUE))

# NegBinomialLogTerm(r, p) at j
for (v in list(c(1, 2, 0.5), c(0, 1.5, 0.3), c(25, 3, 0.1), c(1000, 0.5, 0.001), c(4, 1e6, 0.9999999),
               c(2e5, 7.5, 3e-5), c(0, 1e9, 0.99999999)))
  add("negbinom", v, dnbinom(v[1], v[2], v[3], log = TRUE))

out <- do.call(rbind, rows)
write.csv(out, file.path("tools", "refdata", "data", "stats_terms.csv"), row.names = FALSE, quote = FALSE)
