#!/usr/bin/env Rscript
# Densities of the central gamma, beta and F distributions and the slopes of their logarithms,
# which the central quantile searches step by.
# Run from the repository root:  Rscript tools/refdata/ormund_densities.R
# Writes tools/refdata/data/ormund_densities.csv (family, x, a, b, density, logslope); for gamma
# a is the shape and b the scale, for beta the two shapes, for F the two degrees of freedom.

out_dir <- file.path("tools", "refdata", "data")
dir.create(out_dir, showWarnings = FALSE, recursive = TRUE)
fmt <- function(x) trimws(formatC(x, digits = 17, format = "g"))

# The slope of the log density by a central difference in R's own log density, with a step of
# h times the distance to the nearer edge of the domain (error about h^2 of the slope).
h <- 1e-6
log_slope <- function(logd, x, edge = Inf) {
  step <- h * min(x, edge - x)
  (logd(x + step) - logd(x - step)) / (2 * step)
}

rows <- list()
add <- function(family, x, a, b, d, logd, edge = Inf) {
  rows[[length(rows) + 1]] <<- data.frame(family = family, x = fmt(x), a = a, b = b, density = fmt(d),
                                          logslope = fmt(log_slope(logd, x, edge)))
}
for (shape in c(0.3, 1, 2.5, 40)) for (scale in c(0.5, 2)) for (x in c(0.01, 0.7, 3, 60)) {
  add("gamma", x, shape, scale, dgamma(x, shape, scale = scale),
      function(y) dgamma(y, shape, scale = scale, log = TRUE))
}
for (a in c(0.5, 1, 3, 30)) for (b in c(0.5, 2, 10)) for (x in c(1e-4, 0.2, 0.6, 0.99)) {
  add("beta", x, a, b, dbeta(x, a, b), function(y) dbeta(y, a, b, log = TRUE), edge = 1)
}
for (df1 in c(1, 2, 7)) for (df2 in c(1, 5, 50)) for (x in c(1e-3, 0.5, 3, 200)) {
  add("F", x, df1, df2, df(x, df1, df2), function(y) df(y, df1, df2, log = TRUE))
}
write.csv(do.call(rbind, rows), file.path(out_dir, "ormund_densities.csv"), row.names = FALSE, quote = FALSE)
