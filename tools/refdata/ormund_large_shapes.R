#!/usr/bin/env Rscript
# Reference values of the incomplete gamma and beta functions for large shapes, where the series
# and the continued fractions need more than 100 steps: x near the mean and in both tails, with
# both tails from R (the upper one computed directly, not as 1 - p).
# Run from the repository root:  Rscript tools/refdata/ormund_large_shapes.R
options(digits = 17)
out_dir <- file.path("tools", "refdata", "data")
fmt <- function(df) { df[] <- lapply(df, function(v) sprintf("%.17g", v)); df }
out <- function(df, name) write.csv(fmt(df), file.path(out_dir, name), row.names = FALSE, quote = FALSE)

# gamma (scale 1 and 3) and chi-square (scale 2): x = shape + k sqrt(shape), and the points each
# side of the switch between the series and the fraction (x = shape + 1)
shapes <- c(50, 100, 300, 450, 1000, 3000, 1e4, 1e5, 1e6)
ks <- c(-7, -4, -2, -1, -0.3, 0, 0.3, 1, 2, 4, 7)
g <- do.call(rbind, lapply(shapes, function(s) {
  z <- c(s + ks * sqrt(s), s + 1 - 1e-9 * s, s + 1, s - 1)
  z <- z[z > 0]
  rbind(data.frame(x = z, shape = s, scale = 1), data.frame(x = 3 * z, shape = s, scale = 3),
        data.frame(x = 2 * z, shape = s, scale = 2))
}))
g <- rbind(g, data.frame(x = c(499, 1000), shape = c(500, 500), scale = c(1, 2)))
g$p <- pgamma(g$x, shape = g$shape, scale = g$scale)
g$q <- pgamma(g$x, shape = g$shape, scale = g$scale, lower.tail = FALSE)
out(g, "pgamma_large_shapes.csv")

# incomplete beta: x = mean + k sd for shape pairs up to 1e6
pairs <- data.frame(a = c(50, 100, 300, 1000, 1e4, 3e4, 1e5, 1e6, 1e6, 50, 2e5),
                    b = c(50, 300, 100, 1000, 3e4, 1e4, 1e5, 1e6, 60, 1e6, 7e5))
kb <- c(-7, -4, -2, -1, 0, 1, 2, 4, 7)
g <- do.call(rbind, lapply(seq_len(nrow(pairs)), function(i) {
  a <- pairs$a[i]; b <- pairs$b[i]
  m <- a / (a + b); sd <- sqrt(a * b / ((a + b)^2 * (a + b + 1)))
  x <- m + kb * sd
  data.frame(a = a, b = b, x = x[x > 0 & x < 1])
}))
g$p <- pbeta(g$x, g$a, g$b)
g$q <- pbeta(g$x, g$a, g$b, lower.tail = FALSE)
out(g, "pbeta_large_shapes.csv")

# non-central chi-square whose Poisson terms reach shapes of several hundred
g <- data.frame(x = c(900, 1420, 700, 1100), df = c(6, 4, 6, 6), nc = c(850, 1420, 850, 850))
g$p <- pchisq(g$x, g$df, ncp = g$nc)
out(g, "pchisq_nc_large_shapes.csv")
