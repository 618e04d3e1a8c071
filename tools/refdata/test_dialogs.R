#!/usr/bin/env Rscript
# Reference results of the z and t test dialogs and the dialogs of the tests on proportions, from
# R's own distribution functions and tests. Each row: the template id, the field texts as typed,
# and the text every result field must show.
#
# The statistics come from summary data; where R has a test of its own the row is checked against
# it: t.test and var.test on samples built to have exactly the typed means and standard
# deviations, power.t.test for the power of the one-sample t test and of the two-sample t test
# with equal groups, prop.test with and without its correction for the p-values and the
# corrected score limits of one proportion and the limits of a difference of two.
#
# The z dialogs take their critical value from the library's normal quantile, the rational
# approximation 26.2.23 of the Handbook of Mathematical Functions (accurate to about 4.5e-4); the
# shown powers and limits are computed with that quantile, written here once more from the
# formula. Where R's exact quantile would show another digit the row says so in `exact`.
#
# Run from the repository root:  Rscript tools/refdata/test_dialogs.R
# Output: tools/refdata/data/mean_tests.csv, tools/refdata/data/proportion_tests.csv,
#         tools/refdata/data/t_normal_limit.csv (R's pt beyond the degrees of freedom the library takes)

set.seed(20240617)

# The library's normal quantile, as documented.
approx_qnorm <- function(p) {
  if (p < 1e-6) return(-5)
  if (p > 0.999999) return(5)
  q <- if (p > 0.5) 1 - p else p
  t <- sqrt(-log(q * q))
  z <- t - (2.515517 + 0.802853 * t + 0.010328 * t^2) / (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3)
  if (p > 0.5) z else -z
}

round_to <- function(x, decimals) floor(10^decimals * x + 0.5) / 10^decimals

# A value must not lie so close to a rounding edge that the library's last digits could move it.
safe <- function(x, decimals, what) {
  scaled <- x * 10^decimals
  if (abs(scaled - floor(scaled) - 0.5) < 1e-5) stop(sprintf("%s = %.10f lies on a rounding edge", what, x))
  x
}
shown <- function(x, width, decimals, what) sprintf(paste0("%", width, ".", decimals, "f"), safe(x, decimals, what))

tails <- function(sides) if (sides == "Two") 2 else 1
side_code <- function(sides) switch(substr(sides, 1, 1), L = "L", R = "R", "T")

p_value <- function(F, s, sides) {
  p <- switch(side_code(sides), L = F(s), R = 1 - F(s), T = 2 * F(-abs(s)))
  round_to(safe(p, 4, "p"), 4)
}

# P(statistic < x) under the alternative `shifted(x, s)`; the power of the test beyond `crit`.
power_of <- function(shifted, crit, s, sides) {
  switch(side_code(sides),
         L = shifted(-crit, s),
         R = 1 - shifted(crit, s),
         T = 1 + shifted(-crit, abs(s)) - shifted(crit, abs(s)))
}

# A sample of n with exactly this mean and standard deviation.
sample_of <- function(mean, sd, n) { z <- rnorm(n); mean + sd * (z - mean(z)) / sd(z) }
alternative <- function(sides) switch(side_code(sides), L = "less", R = "greater", T = "two.sided")

near <- function(a, b, tol, what) if (abs(a - b) > tol) stop(sprintf("%s: %.12g against %.12g", what, a, b))

# ---- the z and t tests of means ------------------------------------------------------------------

mean_rows <- list()
add_mean <- function(row) mean_rows[[length(mean_rows) + 1]] <<- row

one_sample <- function(template, mean, sd, n, c, alpha, sides) {
  v <- as.numeric(c(mean, sd, n, c, alpha))
  se <- v[2] / sqrt(v[3]); d <- v[1] - v[4]; s <- d / se
  k <- tails(sides)
  exact <- ""
  if (template == 2400) {
    p <- p_value(pnorm, s, sides)
    shifted <- function(x, s) pnorm(x - s)
    power <- power_of(shifted, -approx_qnorm(alpha_k <- v[5] / k), s, sides)
    exact_power <- power_of(shifted, qnorm(1 - v[5] / k), s, sides)
    decimals <- 3
  } else {
    df <- v[3] - 1
    p <- p_value(function(x) pt(x, df), s, sides)
    x <- sample_of(v[1], v[2], v[3])
    near(p, round_to(t.test(x, mu = v[4], alternative = alternative(sides))$p.value, 4), 1e-12, "t.test p")
    shifted <- function(x, s) pt(x, df, ncp = s)
    power <- power_of(shifted, qt(1 - v[5] / k, df), s, sides)
    if (side_code(sides) == "T" || (side_code(sides) == "R" && s > 0))
      near(power, power.t.test(n = v[3], delta = d, sd = v[2], sig.level = v[5], type = "one.sample",
                               alternative = if (k == 2) "two.sided" else "one.sided", strict = TRUE)$power,
           1e-9, "power.t.test")
    exact_power <- power
    decimals <- 4
  }
  power <- round_to(safe(power, decimals, "power"), decimals)
  if (round_to(exact_power, decimals) != power)
    exact <- sprintf("power %.*f with the exact quantile", decimals, round_to(exact_power, decimals))
  add_mean(list(template = template, m1 = mean, s1 = sd, n1 = n, m2 = "", s2 = "", n2 = "", c = c,
                alpha = alpha, sides = sides, variances = "",
                statistic = shown(s, 8, 4, "s"), se = shown(se, 8, 4, "se"), p = sprintf("%5.4f", p),
                power = sprintf("%5.4f", power), delta = shown(d, 8, 4, "d"), df = "", f = "", fdf1 = "",
                fdf2 = "", fp = "", exact = exact))
}

two_sample <- function(template, m1, s1, n1, m2, s2, n2, c, alpha, sides, variances = "") {
  v <- as.numeric(c(m1, s1, n1, m2, s2, n2, c, alpha))
  unequal <- substr(variances, 1, 1) == "u"
  k <- tails(sides)
  if (unequal) {
    g1 <- v[2]^2 / v[3]; g2 <- v[5]^2 / v[6]
    df <- (g1 + g2)^2 / (g1^2 / (v[3] - 1) + g2^2 / (v[6] - 1))
    se <- sqrt(g1 + g2)
  } else {
    df <- v[3] + v[6] - 2
    se <- sqrt((1 / v[3] + 1 / v[6]) * ((v[3] - 1) * v[2]^2 + (v[6] - 1) * v[5]^2) / df)
  }
  d <- v[1] - v[4] - v[7]; s <- d / se
  exact <- ""
  row <- list(template = template, m1 = m1, s1 = s1, n1 = n1, m2 = m2, s2 = s2, n2 = n2, c = c, alpha = alpha,
              sides = sides, variances = variances, statistic = shown(s, 8, 4, "s"), se = shown(se, 8, 4, "se"),
              delta = shown(d, 8, 4, "d"), df = "", f = "", fdf1 = "", fdf2 = "", fp = "")
  if (template == 2700) {
    p <- p_value(pnorm, s, sides)
    shifted <- function(x, s) pnorm(x - s)
    power <- round_to(safe(power_of(shifted, -approx_qnorm(v[8] / k), s, sides), 3, "power"), 3)
    exact_power <- round_to(power_of(shifted, qnorm(1 - v[8] / k), s, sides), 3)
    if (exact_power != power) exact <- sprintf("power %.3f with the exact quantile", exact_power)
  } else {
    p <- p_value(function(x) pt(x, df), s, sides)
    x <- sample_of(v[1], v[2], v[3]); y <- sample_of(v[4], v[5], v[6])
    tt <- t.test(x, y, mu = v[7], var.equal = !unequal, alternative = alternative(sides))
    near(p, round_to(tt$p.value, 4), 1e-12, "t.test p")
    near(df, tt$parameter, 1e-9, "t.test df")
    shifted <- function(x, s) pt(x, df, ncp = s)
    power <- power_of(shifted, qt(1 - v[8] / k, df), s, sides)
    if (!unequal && v[3] == v[6] && side_code(sides) == "T")
      near(power, power.t.test(n = v[3], delta = d, sd = sqrt(se^2 * v[3] / 2), sig.level = v[8],
                               strict = TRUE)$power, 1e-9, "power.t.test")
    power <- round_to(safe(power, 4, "power"), 4)
    # the F test: the larger variance on top, twice its upper tail, within [0, 1]
    if (v[2] >= v[5]) { f <- v[2]^2 / v[5]^2; df1 <- v[3] - 1; df2 <- v[6] - 1 }
    else { f <- v[5]^2 / v[2]^2; df1 <- v[6] - 1; df2 <- v[3] - 1 }
    fp <- min(max((1 - pf(f, df1, df2)) + pf(1 / f, df2, df1), 0), 1)
    upper <- 1 - pf(f, df1, df2)
    if (upper < 0.5) near(fp, var.test(x, y)$p.value, 1e-9, "var.test")
    else exact <- sprintf("var.test gives %.4f: the doubled upper tail passes 1", var.test(x, y)$p.value)
    row$df <- shown(df, 8, if (unequal) 1 else 0, "df")
    row$f <- shown(f, 8, 4, "F"); row$fdf1 <- sprintf("%5.0f", df1); row$fdf2 <- sprintf("%5.0f", df2)
    row$fp <- shown(fp, 8, 4, "pF")
  }
  row$p <- sprintf("%5.4f", p); row$power <- sprintf("%5.4f", power); row$exact <- exact
  add_mean(row[c("template", "m1", "s1", "n1", "m2", "s2", "n2", "c", "alpha", "sides", "variances", "statistic",
                 "se", "p", "power", "delta", "df", "f", "fdf1", "fdf2", "fp", "exact")])
}

for (t in c(2400, 2500)) {
  for (sides in c("Two", "Left", "Right")) one_sample(t, "10.5", "2", "16", "10", "0.05", sides)
  one_sample(t, "10.5", "2", "16", "10", "0.01", "Two")
  for (sides in c("Two", "Left", "Right")) one_sample(t, "98.2", "4.1", "25", "100", "0.05", sides)
  one_sample(t, "0.3", "1.7", "2", "0", "0.05", "Two")
  one_sample(t, "-3", "0.5", "40", "-2.8", "0.1", "Right")
  one_sample(t, "5", "1", "1000", "4.9", "0.05", "Two")
  one_sample(t, "12", "3", "9", "10", "0.2", "Left")
}
for (sides in c("Two", "Left", "Right")) {
  two_sample(2600, "10", "2", "10", "8", "3", "12", "0", "0.05", sides, "equal")
  two_sample(2600, "10", "2", "10", "8", "3", "12", "0", "0.05", sides, "unequal")
  two_sample(2700, "10", "2", "10", "8", "3", "12", "0", "0.05", sides)
}
for (variances in c("equal", "unequal")) {
  two_sample(2600, "5.1", "1.2", "15", "4.3", "1.25", "15", "0.5", "0.05", "Two", variances)
  two_sample(2600, "100", "15", "30", "95", "10", "25", "0", "0.1", "Right", variances)
  two_sample(2600, "7", "2", "8", "9", "2.6", "12", "-1", "0.05", "Left", variances)
}
two_sample(2600, "2", "1", "2", "1", "1", "2", "0", "0.05", "Two", "equal")
two_sample(2600, "3.2", "0.8", "20", "3.1", "0.8", "20", "0", "0.05", "Two", "equal")
two_sample(2600, "7", "2", "8", "9", "2", "12", "0", "0.05", "Two", "equal")
two_sample(2700, "5.1", "1.2", "15", "4.3", "1.25", "15", "0.5", "0.05", "Two")
two_sample(2700, "100", "15", "30", "95", "10", "25", "0", "0.1", "Right")
two_sample(2700, "7", "2", "8", "9", "2.6", "12", "-1", "0.05", "Left")

# ---- the tests on proportions --------------------------------------------------------------------

prop_rows <- list()
add_prop <- function(row) prop_rows[[length(prop_rows) + 1]] <<- row

# d moved toward 0 by cc, unless it is smaller than cc.
correct <- function(d, cc) { if (abs(d) < cc) cc <- 0; list(d = sign1(d) * (abs(d) - cc), cc = cc) }
sign1 <- function(d) if (d < 0) -1 else 1

# Wilson's score limits with the correction (Newcombe's form), each end kept within [0, 1].
score_limits <- function(p, n, z) {
  q <- 1 - p; a <- 2 * n * p + z^2; b <- 2 * (n + z^2)
  lower <- if (p <= 1 / (2 * n)) 0 else (a - 1 - z * sqrt(z^2 - 2 - 1 / n + 4 * p * (n * q + 1))) / b
  upper <- if (p >= 1 - 1 / (2 * n)) 1 else (a + 1 + z * sqrt(z^2 + 2 - 1 / n + 4 * p * (n * q - 1))) / b
  pmin(pmax(c(lower, upper), 0), 1)
}

limit_texts <- function(limits, sides, width, dashes, decimals = 4) {
  texts <- c(shown(limits[1], width, decimals, "lower"), shown(limits[2], width, decimals, "upper"))
  if (side_code(sides) == "L") texts[2] <- dashes
  if (side_code(sides) == "R") texts[1] <- dashes
  texts
}

one_proportion <- function(p, n, p0, p1, alpha, sides, corrected) {
  v <- as.numeric(c(p, n, p0, p1, alpha))
  k <- tails(sides)
  se0 <- sqrt(v[3] * (1 - v[3]) / v[2])
  corr <- correct(v[1] - v[3], if (corrected) 0.5 / v[2] else 0)
  z <- corr$d / se0
  pv <- p_value(pnorm, z, sides)
  x <- v[1] * v[2]
  # R's correction is min(1/2, |x - n p0|): the same where the dialog corrects at all
  if (abs(x - v[2] * v[3]) >= 0.5 || !corrected) {
    r <- suppressWarnings(prop.test(x, v[2], p = v[3], correct = corrected, alternative = alternative(sides)))
    near(pv, round_to(r$p.value, 4), 1e-12, "prop.test p")
  }
  power_at <- function(crit) {
    r <- sqrt(v[3] * (1 - v[3]) / (v[4] * (1 - v[4]))); a <- (v[3] - v[4]) / sqrt(v[4] * (1 - v[4]) / v[2])
    switch(side_code(sides), L = pnorm(a - crit * r), R = 1 - pnorm(a + crit * r),
           T = 1 - pnorm(a + crit * r) + pnorm(a - crit * r))
  }
  limits_at <- function(crit) {
    if (corrected) score_limits(v[1], v[2], crit)
    else pmin(pmax(v[1] + c(-1, 1) * crit * sqrt(v[1] * (1 - v[1]) / v[2]), 0), 1)
  }
  crit <- -approx_qnorm(v[5] / k); exact_crit <- qnorm(1 - v[5] / k)
  if (corrected && abs(x - v[2] * v[3]) >= 0.5) {
    r <- suppressWarnings(prop.test(x, v[2], p = v[3], correct = TRUE, alternative = alternative(sides),
                                    conf.level = 1 - v[5]))
    want <- limits_at(exact_crit)
    got <- r$conf.int
    if (side_code(sides) == "T") { near(want[1], got[1], 1e-9, "prop.test lower"); near(want[2], got[2], 1e-9, "prop.test upper") }
    if (side_code(sides) == "R") near(want[1], got[1], 1e-9, "prop.test lower")
    if (side_code(sides) == "L") near(want[2], got[2], 1e-9, "prop.test upper")
  }
  power <- round_to(safe(power_at(crit), 3, "power"), 3)
  limits <- limits_at(crit)
  exact <- c()
  if (round_to(power_at(exact_crit), 3) != power) exact <- c(exact, sprintf("power %.3f", round_to(power_at(exact_crit), 3)))
  exact_limits <- limit_texts(limits_at(exact_crit), sides, 5, "------")
  texts <- limit_texts(limits, sides, 5, "------")
  if (any(exact_limits != texts)) exact <- c(exact, paste("limits", paste(exact_limits, collapse = " ")))
  status <- if (v[2] * v[3] < 5 || v[2] * (1 - v[3]) < 5)
    "Either n*p0 < 5 or n*(1-p0) < 5, so test assumptions may not be satisfied. You may wish to use the exact test." else ""
  add_prop(list(template = 4300, p1 = p, n1 = n, p2 = p0, n2 = "", alt = p1, c = "", alpha = alpha, sides = sides,
                corrected = if (corrected) 1 else 0, statistic = shown(z, 8, 4, "z"), se = shown(se0, 8, 4, "se"),
                p = sprintf("%5.4f", pv), power = sprintf("%5.4f", power), delta = shown(corr$d, 8, 4, "d"),
                lower = texts[1], upper = texts[2], status = status,
                exact = if (length(exact)) paste(paste(exact, collapse = "; "), "with the exact quantile") else ""))
}

two_proportions <- function(p1, n1, p2, n2, c, alpha, sides, corrected) {
  v <- as.numeric(c(p1, n1, p2, n2, c, alpha))
  k <- tails(sides)
  pbar <- (v[2] * v[1] + v[4] * v[3]) / (v[2] + v[4])
  se0 <- sqrt((1 / v[2] + 1 / v[4]) * pbar * (1 - pbar))
  se1 <- sqrt(v[1] * (1 - v[1]) / v[2] + v[3] * (1 - v[3]) / v[4])
  corr <- correct(v[1] - v[3] - v[5], if (corrected) 0.5 * (1 / v[2] + 1 / v[4]) else 0)
  z <- corr$d / se0
  pv <- p_value(pnorm, z, sides)
  x <- c(v[1] * v[2], v[3] * v[4])
  if (v[5] == 0 && (corr$cc > 0 || !corrected)) {
    r <- suppressWarnings(prop.test(x, c(v[2], v[4]), correct = corrected, alternative = alternative(sides),
                                    conf.level = 1 - v[6]))
    near(pv, round_to(r$p.value, 4), 1e-12, "prop.test p")
    want <- (v[1] - v[3]) + c(-1, 1) * (qnorm(1 - v[6] / k) * se1 + corr$cc)
    if (side_code(sides) != "L") near(want[1], r$conf.int[1], 1e-9, "prop.test lower")
    if (side_code(sides) != "R") near(want[2], r$conf.int[2], 1e-9, "prop.test upper")
  }
  power_at <- function(crit) {
    lower <- pnorm((-crit * se0 - corr$d) / se1); upper <- 1 - pnorm((crit * se0 - corr$d) / se1)
    switch(side_code(sides), L = lower, R = upper, T = lower + upper)
  }
  limits_at <- function(crit) c((v[1] - v[3] - corr$cc) - crit * se1, (v[1] - v[3] + corr$cc) + crit * se1)
  crit <- -approx_qnorm(v[6] / k); exact_crit <- qnorm(1 - v[6] / k)
  power <- round_to(safe(power_at(crit), 3, "power"), 3)
  texts <- limit_texts(limits_at(crit), sides, 6, "----")
  exact <- c()
  if (round_to(power_at(exact_crit), 3) != power) exact <- c(exact, sprintf("power %.3f", round_to(power_at(exact_crit), 3)))
  exact_limits <- limit_texts(limits_at(exact_crit), sides, 6, "----")
  if (any(exact_limits != texts)) exact <- c(exact, paste("limits", paste(exact_limits, collapse = " ")))
  status <- "Input more data. "
  if (any(c(x, v[c(2, 4)] - x) < 5)) status <- paste0(status, "Warning: n1*p1<5 || n1*q1<5 || n2*p2<5 || n2*q2<5. ")
  if (power < v[6]) status <- paste0(status, " Warning: power < alpha. ")
  add_prop(list(template = 4200, p1 = p1, n1 = n1, p2 = p2, n2 = n2, alt = "", c = c, alpha = alpha, sides = sides,
                corrected = if (corrected) 1 else 0, statistic = shown(z, 6, 3, "z"), se = shown(se0, 6, 4, "se"),
                p = sprintf("%5.4f", pv), power = sprintf("%5.4f", power), delta = shown(corr$d, 6, 3, "d"),
                lower = texts[1], upper = texts[2], status = status,
                exact = if (length(exact)) paste(paste(exact, collapse = "; "), "with the exact quantile") else ""))
}

for (corrected in c(FALSE, TRUE)) {
  for (sides in c("Two", "Left", "Right")) one_proportion("0.6", "50", "0.5", "0.6", "0.05", sides, corrected)
  one_proportion("0.42", "200", "0.5", "0.45", "0.05", "Two", corrected)
  one_proportion("0.15", "120", "0.1", "0.2", "0.01", "Right", corrected)
  one_proportion("0.3", "10", "0.5", "0.4", "0.1", "Left", corrected)
  one_proportion("0.52", "100", "0.5", "0.55", "0.05", "Two", corrected)
  one_proportion("0.503", "100", "0.5", "0.55", "0.05", "Two", corrected)
  one_proportion("0.01", "10", "0.5", "0.3", "0.1", "Left", corrected)
  one_proportion("0.99", "10", "0.5", "0.7", "0.1", "Right", corrected)
  one_proportion("0.9", "8", "0.5", "0.7", "0.05", "Two", corrected)
  for (sides in c("Two", "Left", "Right")) two_proportions("0.5", "40", "0.3", "40", "0", "0.05", sides, corrected)
  two_proportions("0.12", "150", "0.08", "200", "0", "0.05", "Right", corrected)
  two_proportions("0.45", "60", "0.4", "50", "0.1", "0.05", "Two", corrected)
  two_proportions("0.2", "10", "0.3", "12", "0", "0.1", "Two", corrected)
  two_proportions("0.5", "100", "0.49", "100", "0", "0.05", "Left", corrected)
  two_proportions("0.3", "50", "0.6", "45", "-0.2", "0.01", "Left", corrected)
}

# ---- the t distribution with more degrees of freedom than the library takes ----------------------

t_limits <- expand.grid(t = c(-3, -1, 0.5, 2, 40), df = c(1e11, 1e15, 1e300))
t_limits$p <- sprintf("%.17g", pt(t_limits$t, t_limits$df))
write.csv(t_limits, "tools/refdata/data/t_normal_limit.csv", row.names = FALSE, quote = FALSE)

to_frame <- function(rows) do.call(rbind, lapply(rows, function(r) as.data.frame(r, stringsAsFactors = FALSE)))
write.csv(to_frame(mean_rows), "tools/refdata/data/mean_tests.csv", row.names = FALSE)
write.csv(to_frame(prop_rows), "tools/refdata/data/proportion_tests.csv", row.names = FALSE)
