#!/usr/bin/env Rscript
# The rows of the broad sweep (ormund_sweep.R) that the ormund tests keep: where the sweep found
# a fault, and the ranges around it. Run from the repository root:
#   Rscript tools/refdata/ormund_sweep_subset.R
options(digits = 17, warn = -1)
out_dir <- file.path("tools", "refdata", "data")
grid <- function(...) expand.grid(..., KEEP.OUT.ATTRS = FALSE, stringsAsFactors = FALSE)
fmt <- function(df) { df[] <- lapply(df, function(v) sprintf("%.17g", v)); df }
out <- function(df, name) write.csv(fmt(df), file.path(out_dir, name), row.names = FALSE, quote = FALSE)
quiet <- function(f, ...) {
  mapply(function(...) {
    ok <- TRUE
    v <- withCallingHandlers(f(...), warning = function(w) { ok <<- FALSE; invokeRestart("muffleWarning") })
    if (ok) v else NA
  }, ...)
}

# Non-central F with a Poisson mean (nc/2) beyond 1500: the mass spreads over more than 500 terms.
g <- grid(f = c(2, 50, 300, 1000, 2500, 6000), df1 = c(0.5, 2, 10, 60), df2 = c(3, 20, 200),
          nc = c(3000, 4000, 10000, 30000))
g$p <- quiet(function(f, a, b, nc) pf(f, a, b, ncp = nc), g$f, g$df1, g$df2, g$nc)
out(g[!is.na(g$p), ], "pf_nc_wide.csv")

# Non-central chi-square deep in its lower tail, where every term of the series is below 1e-8 and
# only the digits relative to the sum tell how far to go; checked relative to the value.
g <- grid(df = c(1, 10, 50, 200), nc = c(0.5, 2, 10, 60), q = c(1e-6, 1e-10, 1e-20))
g$x <- mapply(function(df, nc, q) qchisq(q, df, ncp = nc), g$df, g$nc, g$q)
g$p <- mapply(function(x, df, nc) pchisq(x, df, ncp = nc), g$x, g$df, g$nc)
out(g[g$x > 0, c("x", "df", "nc", "p")], "pchisq_nc_lower_tail.csv")
