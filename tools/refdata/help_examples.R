#!/usr/bin/env Rscript
# The worked examples of the help topics, from R's own distribution and power functions: one press
# per dialog, the field texts as typed (in field order), R's value, the text the dialog's result
# field must show, and how far the shown number may lie from R's value; for a result estimated by
# simulation, R's value is the exact one and `spread` how far a press may lie from it.
#
# How each result is shown:
# - the library's text (the default): the value brought to the nearest thousandth, halves upward,
#   then printed with "%.4g";
# - fixed(width, decimals): printed with "%*.*f", after the dialog brings it to `decimals`
#   decimals when `rounded` (the p-values of the tests);
# - whole: a sample size, a whole number.
# The two normal quantile dialogs compute z by the rational approximation 26.2.23 of the Handbook
# of Mathematical Functions, good to 4.5e-4, and print it with fixed decimals; R cannot give their
# text, only the value it must lie near. The library's other normal quantiles use the same
# approximation, so no example below shows a result that a shift of that size could move across a
# rounding or whole-number step: the script stops when one comes too near.
#
# Run from the repository root:  Rscript tools/refdata/help_examples.R
# Output: tools/refdata/data/help_examples.csv

approximation <- 4.5e-4
max_fields <- 16

# Each with how near (relative to the value) a rounding step its computation may be trusted: the
# library's series to a few parts in 1e5, the dialogs' own sums and the tests' p-values far better.
library_text <- list(text = function(y) sprintf("%.4g", floor(1000 * y + 0.5) / 1000), decimals = 3,
                     trusted = 2e-5)
fixed <- function(width, decimals, rounded = FALSE) {
  list(text = function(y) {
         if (rounded) y <- floor(10^decimals * y + 0.5) / 10^decimals
         formatC(y, width = width, format = "f", digits = decimals)
       },
       decimals = decimals, trusted = 1e-7)
}
whole <- list(text = function(y) sprintf("%d", as.integer(y)), decimals = 0, trusted = 0)

# The smallest whole n above a sample size that a formula gives as a real number; stops when the
# real number lies so near a whole one that the library's quantiles could decide it either way.
up_to_whole <- function(n, hair = 0.02) {
  if (abs(n - round(n)) < hair) stop(sprintf("sample size %.6g too near a whole number", n))
  ceiling(n)
}
nearest_whole <- function(n, hair = 0.02) {
  if (abs(n - floor(n) - 0.5) < hair) stop(sprintf("sample size %.6g too near a half", n))
  floor(n + 0.5)
}

# The continuity-corrected n per group for two proportions (Fleiss), from R's uncorrected n.
corrected_n <- function(p1, p2, alpha, power) {
  n <- power.prop.test(p1 = p1, p2 = p2, sig.level = alpha, power = power)$n
  n / 4 * (1 + sqrt(1 + 4 / (n * abs(p1 - p2))))^2
}

# The sample size per group that shows equivalence within a, with the normal quantiles of the
# level's and the coverage's errors, each halved for the therapeutic type; the Westlake type takes
# the level's whole and, when the two differ, the coverage's whole.
equivalence_z <- function(level, coverage, westlake, differ) {
  f1 <- if (westlake) 1 else 0.5
  f2 <- if (westlake && differ) 1 else 0.5
  qnorm(1 - f1 * (1 - level)) + qnorm(1 - f2 * (1 - coverage))
}

# The two-sided p-value of the one-sample t test from summary data.
t_test_p <- function(mean, sd, n, c) 2 * pt(-abs((mean - c) / (sd / sqrt(n))), n - 1)

# The exact power of the two-sided rank-sum test (normal statistic, ties corrected) for samples of
# nr and na over two categories with probabilities pr and pa of the first, by every table; stops
# when a table's statistic lies so near the critical value that the library's normal quantile
# could decide it either way.
rank_sum_power_2 <- function(pr, pa, nr, na, alpha) {
  zc <- qnorm(1 - alpha / 2)
  power <- 0
  for (a in 0:nr) for (b in 0:na) {
    x <- rep(1:2, c(a, nr - a)); y <- rep(1:2, c(b, na - b))
    if (length(unique(c(x, y))) < 2) next  # every observation in one category: no variance, no rejection
    p <- suppressWarnings(wilcox.test(x, y, exact = FALSE, correct = FALSE))$p.value
    z <- qnorm(p / 2, lower.tail = FALSE)
    if (abs(z - zc) < 2 * approximation) stop(sprintf("table %d, %d: statistic %.6g at the critical value", a, b, z))
    if (z >= zc) power <- power + dbinom(a, nr, pr) * dbinom(b, na, pa)
  }
  power
}
# How far from the exact power a simulated one may lie: five standard errors, to three decimals up.
simulation_spread <- function(power, tables) ceiling(5 * sqrt(power * (1 - power) / tables) * 1000) / 1000

# The goodness-of-fit dialog's Poisson fit to binned counts (bin values x, counts o): the mean from
# the bins' midpoints, the first bin adding nothing but counting in N; the p-value of X2 on k - 2
# degrees of freedom.
poisson_fit_p <- function(x, o) {
  k <- length(x); n <- sum(o)
  lambda <- sum(o[-1] * (x[-k] + x[-1]) / 2) / n
  e <- n * diff(c(0, ppois(x[-k], lambda), 1))
  1 - pchisq(sum((o - e)^2 / e), k - 2)
}

examples <- list(
  # normal
  list(template = 2900, texts = c("1.645"),               value = function(v) pnorm(v[1])),
  list(template = 100,  texts = c("12", "10", "2"),       value = function(v) pnorm(v[1], v[2], v[3])),
  list(template = 200,  texts = c("0.95"),                value = function(v) qnorm(v[1]),
       tolerance = approximation + 0.5e-4),
  list(template = 300,  texts = c("0.975", "10", "2"),    value = function(v) qnorm(v[1], v[2], v[3]),
       tolerance = 2 * approximation + 0.5e-3),
  # t
  list(template = 400,  texts = c("2.228", "10"),         value = function(v) pt(v[1], v[2])),
  list(template = 500,  texts = c("0.975", "10"),         value = function(v) qt(v[1], v[2])),
  list(template = 600,  texts = c("2", "10", "1"),        value = function(v) pt(v[1], v[2], ncp = v[3])),
  list(template = 700,  texts = c("0.5", "10", "1"),      value = function(v) qt(v[1], v[2], ncp = v[3])),
  # chi-square and gamma (shape a, scale b)
  list(template = 800,  texts = c("3.841", "1"),          value = function(v) pchisq(v[1], v[2])),
  list(template = 900,  texts = c("0.95", "3"),           value = function(v) qchisq(v[1], v[2])),
  list(template = 1000, texts = c("8", "3", "2.5"),       value = function(v) pchisq(v[1], v[2], ncp = v[3])),
  list(template = 1100, texts = c("0.5", "4", "2"),       value = function(v) qchisq(v[1], v[2], ncp = v[3])),
  list(template = 1200, texts = c("2", "2", "1"),         value = function(v) pgamma(v[1], shape = v[2], scale = v[3])),
  list(template = 1300, texts = c("0.5", "2", "1"),       value = function(v) qgamma(v[1], shape = v[2], scale = v[3])),
  # F and beta
  list(template = 1400, texts = c("4", "2", "10"),        value = function(v) pf(v[1], v[2], v[3])),
  list(template = 1500, texts = c("0.95", "2", "10"),     value = function(v) qf(v[1], v[2], v[3])),
  list(template = 1600, texts = c("4", "2", "10", "3"),   value = function(v) pf(v[1], v[2], v[3], ncp = v[4])),
  list(template = 1700, texts = c("0.5", "2", "10", "3"), value = function(v) qf(v[1], v[2], v[3], ncp = v[4])),
  list(template = 1800, texts = c("0.4", "2", "3"),       value = function(v) pbeta(v[1], v[2], v[3])),
  list(template = 3500, texts = c("0.5", "2", "3"),       value = function(v) qbeta(v[1], v[2], v[3])),

  # Discrete: P(X <= x), shown to 5 decimals. Binomial x, n, p; Poisson x, mean; negative binomial
  # x failures before the r-th success; hypergeometric x, n, K, M; multinomial x1..x3, p1..p3 (the
  # counts' fields come first) with the distribution function over x1 and x2, the last category
  # taking the rest of N.
  list(template = 3600, texts = c("3", "10", "0.3"),      value = function(v) pbinom(v[1], v[2], v[3]),
       show = fixed(6, 5)),
  list(template = 4000, texts = c("2", "1"),              value = function(v) ppois(v[1], v[2]),
       show = fixed(6, 5)),
  list(template = 3900, texts = c("3", "2", "0.4"),       value = function(v) pnbinom(v[1], v[2], v[3]),
       show = fixed(6, 5)),
  list(template = 3700, texts = c("1", "5", "4", "20"),
       value = function(v) phyper(v[1], m = v[3], n = v[4] - v[3], k = v[2]), show = fixed(6, 5)),
  list(template = 3800, texts = c("1", "1", "2", "0.2", "0.3", "0.5"),
       value = function(v) {
         N <- sum(v[1:3])
         grid <- expand.grid(a = 0:v[1], b = 0:v[2])
         sum(mapply(function(a, b) dmultinom(c(a, b, N - a - b), prob = v[4:6]), grid$a, grid$b))
       },
       show = fixed(6, 5)),

  # Power: alpha, then what the example types. t tests by power.t.test (both tails of the
  # two-sided test), z tests by the normal, two proportions by power.prop.test with the continuity
  # correction, equivalence by the normal quantiles.
  list(template = 1900, texts = c("16"),                  # power at 16 per group, 2-sided, d/sd 1
       value = function(v) power.t.test(n = v[1], delta = 1, sd = 1, strict = TRUE)$power),
  list(template = 2000, texts = c("0.5"),                 # N for power 0.8 at d 0.5, 2-sided
       value = function(v) up_to_whole(power.t.test(delta = v[1], sd = 1, power = 0.8, type = "one.sample",
                                                    strict = TRUE)$n),
       show = whole, tolerance = 0),
  list(template = 2100, texts = c("0.5"),                 # N for power 0.8 at d 0.5, right tail
       value = function(v) up_to_whole(((qnorm(0.95) + qnorm(0.8)) / v[1])^2), show = whole, tolerance = 0),
  list(template = 2200, texts = c("16"),                  # power at 16 per group, 2-sided, d/sd 1
       value = function(v) {
         z <- qnorm(0.975); shift <- sqrt(v[1] / 2)
         1 - pnorm(z - shift) + pnorm(-z - shift)
       }),
  list(template = 2300, texts = c("0.5", "0.3"),          # N for power 0.8, alpha 0.05
       value = function(v) nearest_whole(corrected_n(v[1], v[2], 0.05, 0.8)), show = whole, tolerance = 0),
  list(template = 4400, texts = c("0.5"),                 # Westlake, standard mean 0.5, test mean 0
       value = function(v) up_to_whole(2 * (equivalence_z(0.95, 0.90, TRUE, TRUE) / (1 - v[1]))^2),
       show = fixed(6, 0), tolerance = 0),
  list(template = 4500, texts = c("0.2"),                 # Therapeutic, A 0.2, both proportions 0.5
       value = function(v) up_to_whole(0.5 * (equivalence_z(0.95, 0.90, FALSE, FALSE) / v[1])^2),
       show = fixed(6, 0), tolerance = 0),

  # Tests: the two-sided p-value, brought to 4 decimals.
  list(template = 2400, texts = c("10.5", "2", "16", "10"),
       value = function(v) 2 * pnorm(-abs((v[1] - v[4]) / (v[2] / sqrt(v[3])))), show = fixed(5, 4, TRUE)),
  list(template = 2500, texts = c("10.5", "2", "16", "10"),
       value = function(v) t_test_p(v[1], v[2], v[3], v[4]), show = fixed(5, 4, TRUE)),
  list(template = 2600, texts = c("10", "2", "10", "8", "3", "12"),
       value = function(v) {
         df <- v[3] + v[6] - 2
         se <- sqrt(((v[3] - 1) * v[2]^2 + (v[6] - 1) * v[5]^2) / df * (1 / v[3] + 1 / v[6]))
         2 * pt(-abs((v[1] - v[4]) / se), df)
       },
       show = fixed(5, 4, TRUE)),
  list(template = 2700, texts = c("10", "2", "10", "8", "3", "12"),
       value = function(v) {
         se <- sqrt(((v[3] - 1) * v[2]^2 + (v[6] - 1) * v[5]^2) / (v[3] + v[6] - 2) * (1 / v[3] + 1 / v[6]))
         2 * pnorm(-abs((v[1] - v[4]) / se))
       },
       show = fixed(5, 4, TRUE)),
  list(template = 4300, texts = c("0.6", "50", "0.6"),    # p, N, p1; with the continuity correction
       value = function(v) prop.test(v[1] * v[2], v[2], p = 0.5, correct = TRUE)$p.value,
       show = fixed(5, 4, TRUE)),
  list(template = 4200, texts = c("0.5", "40", "0.3", "40"),
       value = function(v) prop.test(c(v[1] * v[2], v[3] * v[4]), c(v[2], v[4]), correct = FALSE)$p.value,
       show = fixed(5, 4, TRUE)),
  # The exact and contingency tests: x, N, p0, p1 (two-sided, alpha 0.05); the four cells; rows 2,
  # then the cells of a 2 x 3 table row by row; counts of the reference and alternative rows.
  list(template = 4100, texts = c("4", "10", "0.1", "0.3"),
       value = function(v) binom.test(v[1], v[2], v[3])$p.value, show = fixed(5, 4)),
  list(template = 3100, texts = c("8", "2", "3", "7"),
       value = function(v) fisher.test(matrix(v, 2, byrow = TRUE))$p.value, show = fixed(5, 4)),
  list(template = 4700, texts = c("2", "12", "5", "8", "6", "10", "14"),
       value = function(v) chisq.test(matrix(v[-1], v[1], byrow = TRUE), correct = FALSE)$p.value,
       show = fixed(5, 4)),
  list(template = 3400, texts = c("5", "3", "2", "2", "3", "5"),
       value = function(v) {
         suppressWarnings(wilcox.test(rep(1:3, v[1:3]), rep(1:3, v[4:6]), exact = FALSE, correct = FALSE))$p.value
       },
       show = fixed(5, 4)),
  # The simulated power: K 2, the two profiles, N Ref, N Alt, tables; two-sided at 0.05.
  list(template = 3300, texts = c("2", "0.6", "0.4", "0.3", "0.7", "10", "10", "20000"),
       value = function(v) rank_sum_power_2(v[2], v[4], v[6], v[7], 0.05), show = fixed(8, 4),
       spread = function(y, v) simulation_spread(y, v[8])),
  # Goodness of fit: K, the bin values, the counts; Poisson.
  list(template = 4600, texts = c("6", "0", "1", "2", "3", "4", "6", "10", "20", "15", "8", "4", "2"),
       value = function(v) poisson_fit_p(v[2:7], v[8:13]), show = fixed(5, 4))
)

# An example too near a rounding step would show the library's last digits, not the dialog.
near_step <- function(y, decimals, trusted) {
  u <- 10^decimals * y + 0.5
  min(u - floor(u), ceiling(u) - u) / 10^decimals < max(3 * 10^-(decimals + 2), trusted * abs(y))
}

rows <- lapply(examples, function(k) {
  texts <- k$texts
  stopifnot(length(texts) <= max_fields)
  y <- k$value(as.numeric(texts))
  approximated <- is.null(k$show) && !is.null(k$tolerance)
  show <- if (is.null(k$show)) library_text else k$show
  if (!approximated && show$decimals > 0 && near_step(y, show$decimals, show$trusted))
    stop(sprintf("template %d: %.10g is too near a rounding step", k$template, y))
  tolerance <- if (!is.null(k$tolerance)) k$tolerance else 0.5 * 10^-show$decimals
  row <- data.frame(template = k$template)
  for (i in seq_len(max_fields)) row[[paste0("f", i)]] <- if (length(texts) >= i) texts[i] else ""
  row$shown <- if (approximated) "" else show$text(y)
  row$value <- sprintf("%.10g", y)
  row$tolerance <- sprintf("%.6g", tolerance)
  row$spread <- sprintf("%.6g", if (is.null(k$spread)) 0 else k$spread(y, as.numeric(texts)))
  row
})

write.csv(do.call(rbind, rows), "tools/refdata/data/help_examples.csv", row.names = FALSE, quote = FALSE)
