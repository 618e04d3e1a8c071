#!/usr/bin/env Rscript
# Reference results of the power and sample-size dialogs and of the equivalence sample sizes, as
# the dialogs show them, from R's own distribution and power functions.
#
# The t dialogs are checked against power.t.test (strict two-sided power) and pt/qt. The z,
# two-proportion and equivalence dialogs use the library's normal quantile, the rational
# approximation of Handbook 26.2.23 (accurate to about 4.5e-4, and 5 in magnitude beyond 1e-6 of 0
# or 1), written again here from its formula. Each row holds the text the dialog shows ("result")
# and the text R's exact quantile qnorm would give ("exact"); they differ where the approximation
# moves a result across a rounding step. The two-proportion rows with the exact quantile come from
# power.prop.test, its n continuity corrected; the t rows need no normal quantile, so there the
# two columns agree.
#
# Rows whose shown value lies within a hair of a rounding step are left out: the two programs'
# floating-point steps may decide them either way.
#
# Run from the repository root:  Rscript tools/refdata/power_dialogs.R
# Output: tools/refdata/data/power_dialogs.csv, two_proportions_dialog.csv, equivalence_dialogs.csv

out_dir <- file.path("tools", "refdata", "data")
dir.create(out_dir, showWarnings = FALSE, recursive = TRUE)
write_ref <- function(df, name) {
  write.csv(df, file.path(out_dir, name), row.names = FALSE, quote = TRUE)
}

probnormi_hmf <- function(p) {
  if (p < 1e-6) return(-5) else if (p > 0.999999) return(5)
  q <- if (p > 0.5) 1 - p else p
  t <- sqrt(-log(q * q))
  z <- t - (2.515517 + 0.802853 * t + 0.010328 * t^2) /
           (1 + 1.432788 * t + 0.189269 * t^2 + 0.001308 * t^3)
  if (p > 0.5) z else -z
}
quantiles <- list(documented = probnormi_hmf, exact = function(p) qnorm(p))

# The texts of the library's results: a power brought to the thousandth, halves upward, in "%.4g";
# a whole sample size, "+5000" from 5000 on.
power_text <- function(p) sprintf("%.4g", floor(1000 * p + 0.5) / 1000)
n_text <- function(n) if (n >= 5000) "+5000" else sprintf("%.4g", n)
# Whether x lies within `hair` of a step of the rounding to the thousandth.
near_half <- function(p, hair) abs(1000 * p + 0.5 - round(1000 * p + 0.5)) < hair

sides_code <- c(L = 1, R = 2, "2" = 3)

# --- t and z tests (templates 1900 to 2200) -------------------------------------------------------
t_power <- function(es, alpha, n, k, sides) {
  type <- if (k == 2) "two.sample" else "one.sample"
  switch(sides,
    L = power.t.test(n = n, delta = -es, sd = 1, sig.level = alpha, type = type,
                     alternative = "one.sided")$power,
    R = power.t.test(n = n, delta = es, sd = 1, sig.level = alpha, type = type,
                     alternative = "one.sided")$power,
    "2" = power.t.test(n = n, delta = es, sd = 1, sig.level = alpha, type = type,
                       alternative = "two.sided", strict = TRUE)$power)
}
z_power <- function(es, alpha, n, k, sides, quantile) {
  a <- if (sides == "2") alpha / 2 else alpha
  z <- quantile(1 - a)
  shift <- sqrt(n) * es / sqrt(k)
  switch(sides, L = pnorm(-z - shift), R = 1 - pnorm(z - shift),
         "2" = (1 - pnorm(z - shift)) + pnorm(-z - shift))
}
# The first n from 2 on whose power exceeds the wanted power, or falls below the one-tail alpha
# (an effect against a one-sided test), or 5000. NA when a power on the way comes within a hair
# of the wanted power or of alpha.
sample_size <- function(power_at, alpha, sides, wanted, hair) {
  a <- if (sides == "2") alpha / 2 else alpha
  for (n in 2:5000) {
    pw <- power_at(n)
    if (abs(pw - wanted) < hair || abs(pw - a) < hair) return(NA)
    if (pw > wanted || pw < a) return(n)
  }
  5000
}

dialogs <- data.frame(template = c(1900, 2000, 2100, 2200), test = c("t", "t", "z", "z"), k = c(2, 1, 1, 2))
effects <- data.frame(sd = c(1, 2, 1, 0.5), difference = c(1, 1.5, -0.5, 0.2))
rows <- list()
for (i in seq_len(nrow(dialogs))) {
  d <- dialogs[i, ]
  for (alpha in c(0.05, 0.1)) for (sides in c("L", "R", "2")) for (j in seq_len(nrow(effects))) {
    sd <- effects$sd[j]; difference <- effects$difference[j]; es <- difference / sd
    for (given in c(5, 20)) {
      if (d$test == "t") {
        p <- t_power(es, alpha, given, d$k, sides)
        if (near_half(p, 1e-6)) next
        result <- power_text(p); exact <- result
      } else {
        p <- z_power(es, alpha, given, d$k, sides, probnormi_hmf)
        if (near_half(p, 1e-9)) next
        result <- power_text(p)
        exact <- power_text(z_power(es, alpha, given, d$k, sides, qnorm))
      }
      rows[[length(rows) + 1]] <- data.frame(template = d$template, alpha = alpha, sides = sides,
        solve = "power", given = given, sd = sd, difference = difference, result = result, exact = exact)
    }
    wanted <- 0.8
    if (d$test == "t") {
      n <- sample_size(function(n) t_power(es, alpha, n, d$k, sides), alpha, sides, wanted, 1e-6)
      if (is.na(n)) next
      exact <- n
    } else {
      n <- sample_size(function(n) z_power(es, alpha, n, d$k, sides, probnormi_hmf), alpha, sides, wanted, 1e-9)
      if (is.na(n)) next
      exact <- sample_size(function(n) z_power(es, alpha, n, d$k, sides, qnorm), alpha, sides, wanted, 0)
    }
    rows[[length(rows) + 1]] <- data.frame(template = d$template, alpha = alpha, sides = sides,
      solve = "N", given = wanted, sd = sd, difference = difference, result = n_text(n), exact = n_text(exact))
  }
}
write_ref(do.call(rbind, rows), "power_dialogs.csv")

# --- two proportions (template 2300) --------------------------------------------------------------
# power.prop.test's n is the uncorrected size; the dialog's is continuity corrected and rounded.
corrected_n <- function(nbase, p1, p2) {
  d <- abs(p2 - p1)
  nbase * (1 + sqrt(1 + 4 / (d * nbase)))^2 / 4
}
n_of <- function(alpha, power, p1, p2, quantile) {
  if (identical(quantile, qnorm)) {
    nbase <- power.prop.test(p1 = p1, p2 = p2, sig.level = alpha, power = power)$n
  } else {
    za <- quantile(1 - alpha / 2); zb <- quantile(1 - power); pbar <- (p1 + p2) / 2
    nbase <- ((za * sqrt(2 * pbar * (1 - pbar)) - zb * sqrt(p1 * (1 - p1) + p2 * (1 - p2))) / (p2 - p1))^2
  }
  corrected_n(nbase, p1, p2)
}
# The power at n is the uncorrected power at n - 2/|p1 - p2|, alpha when nothing is left.
power_of <- function(alpha, n, p1, p2, quantile) {
  m <- n - 2 / abs(p1 - p2)
  if (m <= 0) return(alpha)
  if (identical(quantile, qnorm))
    return(power.prop.test(n = m, p1 = p1, p2 = p2, sig.level = alpha)$power)
  z <- quantile(1 - alpha / 2); pbar <- (p1 + p2) / 2
  1 - pnorm((z * sqrt(2 * pbar * (1 - pbar)) - sqrt(m) * abs(p1 - p2)) / sqrt(p1 * (1 - p1) + p2 * (1 - p2)))
}
# The library brings the power to 4 decimals, its text variant then to the thousandth.
shown_power <- function(p) power_text(floor(10000 * p + 0.5) / 10000)

pairs <- data.frame(p1 = c(0.95, 0.5, 0.1, 0.3, 0.2), p2 = c(0.9, 0.6, 0.3, 0.1, 0.25))
rows <- list()
for (alpha in c(0.01, 0.05, 0.1)) for (j in seq_len(nrow(pairs))) {
  p1 <- pairs$p1[j]; p2 <- pairs$p2[j]
  for (power in c(0.8, 0.9)) {
    n <- n_of(alpha, power, p1, p2, probnormi_hmf)
    if (abs(n + 0.5 - round(n + 0.5)) < 1e-9) next
    exact <- floor(n_of(alpha, power, p1, p2, qnorm) + 0.5)
    rows[[length(rows) + 1]] <- data.frame(alpha = alpha, p1 = p1, p2 = p2, solve = "N", given = power,
      result = n_text(floor(n + 0.5)), exact = n_text(exact))
  }
  for (n in c(50, 474)) {
    p <- power_of(alpha, n, p1, p2, probnormi_hmf)
    if (abs(10000 * p + 0.5 - round(10000 * p + 0.5)) < 1e-6) next
    result <- shown_power(p)
    rows[[length(rows) + 1]] <- data.frame(alpha = alpha, p1 = p1, p2 = p2, solve = "power", given = n,
      result = result, exact = shown_power(power_of(alpha, n, p1, p2, qnorm)))
  }
}
write_ref(do.call(rbind, rows), "two_proportions_dialog.csv")

# --- equivalence (templates 4400 and 4500) --------------------------------------------------------
# n = ceiling(groups ((za + zb) sd / d)^2) for means, ceiling(v ((za + zb) / d)^2) for proportions,
# d = A - (standard - test); the proportion rows have no sd and no groups (1 and "Two" fill the
# columns). Therapeutic halves both errors, Westlake neither (the coverage's only
# when the compounds differ).
z_sum <- function(type, level, coverage, difference, quantile) {
  f1 <- if (type == "Westlake") 1 else 0.5
  f2 <- if (type == "Westlake" && abs(difference) > 1e-8) 1 else 0.5
  quantile(1 - f1 * (1 - level)) + quantile(1 - f2 * (1 - coverage))
}
n_field <- function(n) sprintf("%6.0f", n)
few_expected <- function(n, ps, pt) n * ps < 5 || n * (1 - ps) < 5 || n * pt < 5 || n * (1 - pt) < 5

rows <- list()
for (a in c(1, 0.5)) for (sd in c(1, 2)) for (level in c(0.95, 0.9)) for (coverage in c(0.9, 0.8))
for (means in list(c(0, 0), c(0.2, 0), c(0, 0.3))) for (groups in c("Two", "One")) for (type in c("Therapeutic", "Westlake")) {
  ms <- means[1]; mt <- if (groups == "One") 0 else means[2]
  g <- if (groups == "One") 1 else 2
  raw <- function(quantile) g * ((z_sum(type, level, coverage, ms - mt, quantile) * sd / (a - (ms - mt)))^2)
  x <- raw(probnormi_hmf)
  if (abs(x - round(x)) < 1e-9) next
  rows[[length(rows) + 1]] <- data.frame(template = 4400, a = a, sd = sd, level = level, coverage = coverage,
    standard = ms, test = means[2], groups = groups, type = type, n = n_field(ceiling(x)), warning = 0,
    exact = n_field(ceiling(raw(qnorm))))
}
for (a in c(0.2, 0.3)) for (level in c(0.95, 0.9)) for (coverage in c(0.9, 0.8))
for (props in list(c(0.5, 0.5), c(0.6, 0.5), c(0.3, 0.4), c(0.1, 0.1))) for (type in c("Therapeutic", "Westlake")) {
  ps <- props[1]; pt <- props[2]
  v <- ps * (1 - ps) + pt * (1 - pt)
  raw <- function(quantile) v * ((z_sum(type, level, coverage, ps - pt, quantile) / (a - (ps - pt)))^2)
  x <- raw(probnormi_hmf)
  if (abs(x - round(x)) < 1e-9) next
  rows[[length(rows) + 1]] <- data.frame(template = 4500, a = a, sd = 1, level = level, coverage = coverage,
    standard = ps, test = pt, groups = "Two", type = type, n = n_field(ceiling(x)),
    warning = as.integer(few_expected(ceiling(x), ps, pt)), exact = n_field(ceiling(raw(qnorm))))
}
write_ref(do.call(rbind, rows), "equivalence_dialogs.csv")
