#!/usr/bin/env Rscript
# Reference values of small tails that a subtraction from 1 loses: the incomplete beta with a
# tiny second shape near x = 1, the far lower tail of Student's t, and the F distribution at an f
# so large that f/(f + df2/df1) rounds to 1. Both tails from R, each computed directly.
# Run from the repository root:  Rscript tools/refdata/ormund_tails.R
options(digits = 17)
out_dir <- file.path("tools", "refdata", "data")
fmt <- function(df) { df[] <- lapply(df, function(v) sprintf("%.17g", v)); df }
out <- function(df, name) write.csv(fmt(df), file.path(out_dir, name), row.names = FALSE, quote = FALSE)
grid <- function(...) expand.grid(..., KEEP.OUT.ATTRS = FALSE, stringsAsFactors = FALSE)

# incomplete beta, tiny b, x = 1 - y
g <- grid(a = c(0.5, 2, 30, 1000, 1e5, 1e7, 1e8, 1e9), b = c(1e-12, 1e-8, 1e-5, 1e-3, 0.05),
          y = c(1e-14, 1e-12, 1e-10, 1e-8, 1e-6, 1e-4, 0.01, 0.2))
g$x <- 1 - g$y
g <- g[, c("a", "b", "x")]
g$p <- pbeta(g$x, g$a, g$b)
g$q <- pbeta(g$x, g$a, g$b, lower.tail = FALSE)
out(g, "pbeta_small_b_tails.csv")

# Student's t far in the lower tail
g <- grid(t = c(-1e10, -1e5, -1000, -100, -40), df = c(0.1, 0.5, 1, 3, 10, 30))
g$p <- pt(g$t, g$df)
out(g, "pt_far_tail.csv")

# F at large f, where a f/(a f + b) is 1 or close to it in double precision
g <- grid(f = c(1e6, 1e10, 1e20, 1e50, 1e100), df1 = c(1, 5, 1e4, 1e8), df2 = c(0.1, 0.5, 2, 10))
g$p <- pf(g$f, g$df1, g$df2)
g$q <- pf(g$f, g$df1, g$df2, lower.tail = FALSE)
out(g, "pf_large_f.csv")
