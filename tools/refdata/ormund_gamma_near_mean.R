#!/usr/bin/env Rscript
# Reference values of the gamma and Poisson distribution functions near the mean of shapes and
# means from 1e2 to 1e12, both tails from R (the upper one computed directly, not as 1 - p).
# Run from the repository root:  Rscript tools/refdata/ormund_gamma_near_mean.R
# Output: tools/refdata/data/pgamma_near_mean.csv, tools/refdata/data/ppois_near_mean.csv
options(digits = 17)
out_dir <- file.path("tools", "refdata", "data")
fmt <- function(df) { df[] <- lapply(df, function(v) sprintf("%.17g", v)); df }
out <- function(df, name) write.csv(fmt(df), file.path(out_dir, name), row.names = FALSE, quote = FALSE)

shapes <- 10^(2:12)
ks <- c(-6, -4, -2, -1, -0.3, 0, 0.3, 1, 2, 4, 6)

# x = shape + k sqrt(shape), and the points each side of the switch between the series and the
# fraction (x = shape + 1); scale 1, and scale 2 (the chi-square form) for every other shape
g <- do.call(rbind, lapply(shapes, function(s) {
  z <- c(s + ks * sqrt(s), s + 1 - 1e-9 * s, s - 1)
  d <- data.frame(x = z, shape = s, scale = 1)
  if (log10(s) %% 2 == 0) d <- rbind(d, data.frame(x = 2 * z, shape = s, scale = 2))
  d
}))
# the points the Poisson dialog met: P(X <= x) = 1 - P(x + 1, lambda)
g <- rbind(g, data.frame(x = c(1e9, 94580, 1e12), shape = c(1e9 + 1, 94594, 1e12 + 1), scale = 1))
g$p <- pgamma(g$x, shape = g$shape, scale = g$scale)
g$q <- pgamma(g$x, shape = g$shape, scale = g$scale, lower.tail = FALSE)
out(g, "pgamma_near_mean.csv")

# Poisson: x = round(lambda + k sqrt(lambda)), as the dialogs and the Poisson fit ask it
means <- c(1e4, 94580, 1e6, 1e8, 1e9, 1e12)
p <- do.call(rbind, lapply(means, function(m) data.frame(x = round(m + ks * sqrt(m)), lambda = m)))
p$p <- ppois(p$x, p$lambda)
p$q <- ppois(p$x, p$lambda, lower.tail = FALSE)
out(p, "ppois_near_mean.csv")
