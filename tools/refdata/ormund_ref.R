# Reference values for the distribution function library, computed with R's own routines.
# Run from this folder: Rscript ormund_ref.R  (writes the CSV files under data/).
options(digits = 17)
out <- function(df, name) {
  write.csv(df, file.path("data", name), row.names = FALSE, quote = FALSE)
}
grid <- function(...) expand.grid(..., KEEP.OUT.ATTRS = FALSE, stringsAsFactors = FALSE)
fmt <- function(df) { df[] <- lapply(df, function(v) sprintf("%.17g", v)); df }

# normal distribution and quantile
x <- seq(-8, 8, by = 0.05)
out(fmt(data.frame(x = x, p = pnorm(x))), "pnorm.csv")
p <- c(1e-6, 2e-6, 1e-5, 1e-4, 1e-3, 0.01, 0.025, 0.05, 0.1, 0.2, 0.3, 0.4, 0.45, 0.5, 0.55,
       0.6, 0.7, 0.8, 0.9, 0.95, 0.975, 0.99, 0.999, 0.9999, 0.99999, 0.999998, 0.999999)
out(fmt(data.frame(p = p, x = qnorm(p))), "qnorm.csv")

# log gamma
x <- c(1e-8, 1e-4, 0.01, 0.1, 0.25, 0.5, 0.75, 1, 1.5, 2, 2.5, 3, 4.5, 7, 10, 15, 25, 50,
       100, 171.5, 500, 1000, 1e4, 1e5, 1e6)
out(fmt(data.frame(x = x, lgamma = lgamma(x))), "lgamma.csv")

# incomplete beta
g <- grid(a = c(0.5, 1, 2, 5, 12.5, 40), b = c(0.5, 1, 3, 7.5, 30),
          x = c(0.001, 0.05, 0.2, 0.4, 0.5, 0.65, 0.8, 0.95, 0.999))
g$p <- pbeta(g$x, g$a, g$b)
out(fmt(g), "pbeta.csv")

# non-central beta; lam is the mean of the Poisson weights, R's ncp is twice that
g <- grid(x = c(0.05, 0.3, 0.6, 0.9, 0.99), a = c(0.5, 2, 10), b = c(1, 4, 25),
          lam = c(0.01, 0.5, 3, 25, 150, 600))
g$p <- pbeta(g$x, g$a, g$b, ncp = 2 * g$lam)
out(fmt(g), "pbeta_nc.csv")

# central and non-central F
g <- grid(f = c(0.05, 0.3, 1, 2.5, 6, 20), df1 = c(1, 3, 8, 30), df2 = c(2, 5, 12, 60))
g$p <- pf(g$f, g$df1, g$df2)
out(fmt(g), "pf.csv")
g <- grid(f = c(0.2, 1, 3, 10, 40), df1 = c(1, 4, 12), df2 = c(3, 10, 40), nc = c(0.5, 5, 30, 120))
g <- rbind(g, data.frame(f = c(3, 270, 150, 400), df1 = c(2, 5, 5, 5), df2 = c(10, 20, 20, 20),
                         nc = c(5, 1200, 1200, 1200)))
g$p <- pf(g$f, g$df1, g$df2, ncp = g$nc)
out(fmt(g), "pf_nc.csv")

# gamma with a scale, central and non-central chi-square
g <- grid(x = c(0.01, 0.3, 1, 2.5, 6, 15, 40), shape = c(0.3, 1, 2.5, 8, 30), scale = c(0.5, 1, 3))
g$p <- pgamma(g$x, shape = g$shape, scale = g$scale)
out(fmt(g), "pgamma.csv")
g <- grid(x = c(0.05, 0.5, 1, 3.841459, 8, 18.307, 40, 90), df = c(1, 2, 5, 10, 30, 100))
g$p <- pchisq(g$x, g$df)
out(fmt(g), "pchisq.csv")
g <- grid(x = c(0.5, 3.841459, 10, 18.307, 40, 120), df = c(1, 4, 10, 30), nc = c(0.2, 5, 10, 40, 150))
g$p <- pchisq(g$x, g$df, ncp = g$nc)
out(fmt(g), "pchisq_nc.csv")
# large non-centrality, where the Poisson weights pass the largest double
g <- data.frame(x = c(1420, 1500, 1300, 2100, 9.49, 300, 3000), df = c(4, 4, 4, 4, 4, 10, 2),
                nc = c(1420, 1420, 1420, 2000, 4000, 1500, 2900))
g$p <- pchisq(g$x, g$df, ncp = g$nc)
out(fmt(g), "pchisq_nc_large.csv")

# Student's t, central and non-central (R's non-central t is good for |ncp| up to about 37)
g <- grid(t = c(-40, -6, -2.228, -1, -0.3, 0, 0.3, 1, 2.228, 6, 40), df = c(0.5, 1, 3, 10, 30, 200))
g$p <- pt(g$t, g$df)
out(fmt(g), "pt.csv")
g <- grid(t = c(-8, -2, -0.5, 0.5, 1, 2, 3, 6, 15), df = c(1, 4, 10, 40),
          delta = c(-12, -6, -2, -0.5, 0.5, 1, 2, 3, 6, 12))
# keep only the rows that R computes without a precision warning; ormund_ref.py covers the rest
quiet <- sapply(seq_len(nrow(g)), function(i) {
  ok <- TRUE
  withCallingHandlers(pt(g$t[i], g$df[i], ncp = g$delta[i]),
                      warning = function(w) { ok <<- FALSE; invokeRestart("muffleWarning") })
  ok
})
g <- g[quiet, ]
g$p <- pt(g$t, g$df, ncp = g$delta)
out(fmt(g), "pt_nc.csv")
