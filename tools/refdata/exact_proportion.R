#!/usr/bin/env Rscript
# Reference results of the exact test for one binomial proportion, from R's own binomial functions.
#
# 1. exact_proportion_engine.csv: p-values and Clopper-Pearson limits from binom.test; the
#    non-randomised test that rejects where the p-value is below alpha (its critical values, its
#    size under p0 and its power under p1), found by computing the p-value of every count.
# 2. umpu_critical.csv: the randomised UMPU tests. One-sided: the smallest count whose cumulative
#    probability exceeds alpha, and the share of it that brings the size to alpha. Two-sided: an
#    enumeration of every pair of critical values c1 <= c2, each solved for the two rejection
#    probabilities from the size condition E[phi] = alpha and the unbiasedness condition
#    E[X phi] = alpha n p0; the pair whose probabilities lie in [0, 1] is the test. For n above
#    500 only pairs within a band round the equal-tail quantiles are enumerated, and a test found at
#    the band's edge stops the script.
# 3. exact_proportion_dialog.csv: what the dialog's fields show after a press, texts as written.
#
# Run from the repository root:  Rscript tools/refdata/exact_proportion.R

relErr <- 1 + 1e-7  # the tie rule of the two-sided p-value

near <- function(a, b, tol, what) if (abs(a - b) > tol) stop(sprintf("%s: %.15g against %.15g", what, a, b))
num <- function(x) sprintf("%.17g", x)

# ---- p-values, limits and the p-value test ---------------------------------------------------------

# The two-sided p-value of every count 0..n: the mass of the counts no more probable than it.
two_sided_pvalues <- function(n, p0) {
  d <- dbinom(0:n, n, p0)
  s <- sort(d)
  cum <- cumsum(s)
  cum[findInterval(d * relErr, s)]
}

pvalues_of <- function(n, p0, sides) {
  switch(sides,
         Left = pbinom(0:n, n, p0),
         Right = pbinom(-1:(n - 1), n, p0, lower.tail = FALSE),
         Two = two_sided_pvalues(n, p0))
}

alternative <- function(sides) switch(sides, Left = "less", Right = "greater", Two = "two.sided")

# The p-value of x and the limits as the dialog gives them: left-tailed tests show the lower limit,
# right-tailed the upper, at level 1 - alpha; two-sided both, at 1 - alpha/2 each.
test_of <- function(x, n, p0, alpha, sides) {
  p <- binom.test(x, n, p0, alternative = alternative(sides))$p.value
  conf <- 1 - alpha
  lower <- binom.test(x, n, p0, alternative = if (sides == "Two") "two.sided" else "greater",
                      conf.level = conf)$conf.int[1]
  upper <- binom.test(x, n, p0, alternative = if (sides == "Two") "two.sided" else "less",
                      conf.level = conf)$conf.int[2]
  if (sides == "Left") upper <- 1
  if (sides == "Right") lower <- 0
  list(p = p, lower = lower, upper = upper)
}

# The counts whose p-value is below alpha: two tails, 0..lcv and rcv..n (lcv -1 or rcv n + 1 when
# a tail is empty); for a one-sided test the other side keeps 0 (Right) or n (Left). NULL when a
# p-value equals alpha up to rounding (n 2, p0 0.9, alpha 0.01: P(X = 0) is 0.01).
region_of <- function(n, p0, p1, alpha, sides) {
  pv <- pvalues_of(n, p0, sides)
  if (any(abs(pv - alpha) <= 1e-9 * alpha)) return(NULL)
  rejected <- which(pv < alpha) - 1
  tail_from <- function(counts, tail) if (length(counts) && !identical(as.numeric(counts), as.numeric(tail))) stop("a region is no tail")
  lcv <- -1; rcv <- n + 1
  if (sides == "Left") {
    if (length(rejected)) lcv <- max(rejected)
    tail_from(rejected, 0:lcv)
    rcv <- n
  } else if (sides == "Right") {
    if (length(rejected)) rcv <- min(rejected)
    tail_from(rejected, rcv:n)
    lcv <- 0
  } else {
    below <- rejected[rejected < n * p0]
    above <- rejected[rejected >= n * p0]
    if (length(below)) lcv <- max(below)
    if (length(above)) rcv <- min(above)
    tail_from(below, 0:lcv)
    tail_from(above, rcv:n)
  }
  inside <- function(p) (if (sides != "Right" && lcv >= 0) pbinom(lcv, n, p) else 0) +
    (if (sides != "Left" && rcv <= n) pbinom(rcv - 1, n, p, lower.tail = FALSE) else 0)
  list(lcv = lcv, rcv = rcv, size = inside(p0), power = inside(p1))
}

engine_rows <- list()
add_engine <- function(x, n, p0, p1, alpha, sides) {
  t <- test_of(x, n, p0, alpha, sides)
  if (n <= 1e6) {
    near(t$p, pvalues_of(n, p0, sides)[x + 1], 1e-12 * max(1, t$p) + 1e-300, "p-value of the count")
    r <- region_of(n, p0, p1, alpha, sides)
  }
  if (n > 1e6 || is.null(r)) r <- list(lcv = "", rcv = "", size = "", power = "")
  engine_rows[[length(engine_rows) + 1]] <<- list(
    x = x, n = num(n), p0 = p0, p1 = p1, alpha = alpha, sides = sides,
    pval = num(t$p), lci = num(t$lower), uci = num(t$upper),
    pval_lcv = r$lcv, pval_rcv = r$rcv,
    pval_alpha = if (is.numeric(r$size)) num(r$size) else "", pval_power = if (is.numeric(r$power)) num(r$power) else "")
}

for (n in c(1, 2, 3, 5, 10, 20, 50, 100, 300, 1000, 1e4)) {
  xs <- unique(pmin(n, c(0, 1, 2, round(n * 0.1), round(n * 0.3), round(n / 2), n - 1, n)))
  for (x in xs) for (p0 in c(0.5, 0.1, 0.9, 0.003, 0.75)) for (sides in c("Two", "Left", "Right"))
    for (alpha in c(0.05, 0.01, 0.3)) add_engine(x, n, p0, 0.4, alpha, sides)
}
# The cases the dialog's descriptions name, and the limits that went wrong at the ends.
add_engine(3, 10, 0.5, 0.4, 0.05, "Left")
add_engine(0, 10, 0.5, 0.4, 0.05, "Two")
add_engine(5, 20, 0.1, 0.4, 0.05, "Two")
add_engine(0, 4, 0.2, 0.4, 0.05, "Two")
add_engine(10, 10, 0.5, 0.4, 0.05, "Two")
add_engine(7, 1000, 0.5, 0.4, 0.05, "Two")
add_engine(0, 1e4, 0.5, 0.4, 0.05, "Two")
# Large samples: the limits of small and central counts, and far tails.
for (n in c(1e5, 1e6, 1e7)) for (x in c(0, 7, n * 0.3, round(n / 2 + 3 * sqrt(n)), n - 2))
  for (sides in c("Two", "Left", "Right")) add_engine(x, n, 0.3, 0.31, 0.05, sides)
# Extreme levels and hypotheses.
add_engine(1, 1e7, 1e-7, 2e-7, 0.05, "Two")
add_engine(3, 40, 0.5, 0.4, 1e-6, "Two")
add_engine(20, 40, 0.5, 0.4, 0.999, "Two")
add_engine(9999990, 1e7, 0.9999999, 0.999999, 0.05, "Two")

# ---- UMPU critical values --------------------------------------------------------------------------

tolerance <- 1e-9

# The rejection probability of every count 0..n for a representation (c1, g1, c2, g2).
phi_of <- function(n, c1, g1, c2, g2) {
  i <- 0:n
  phi <- ifelse(i < c1 | i > c2, 1, 0)
  if (c1 == c2) {
    phi[c1 + 1] <- g1 + g2
  } else {
    phi[c1 + 1] <- g1
    phi[c2 + 1] <- g2
  }
  phi
}

# The one representation the engine shows: probabilities in [0, 1), and when both critical values
# fall on one count, all of its probability on the right.
canonical <- function(phi, n) {
  i <- 0:n
  open <- which(phi < 1 - tolerance) - 1
  c1 <- min(open); c2 <- max(open)
  if (c1 == c2) return(list(c1 = c1, g1 = 0, c2 = c2, g2 = phi[c2 + 1]))
  list(c1 = c1, g1 = phi[c1 + 1], c2 = c2, g2 = phi[c2 + 1])
}

two_sided_umpu <- function(n, p0, alpha) {
  i <- 0:n
  f <- dbinom(i, n, p0)
  # Masses and first moments strictly below and strictly above each count, summed from the ends.
  below <- c(0, cumsum(f))[1:(n + 1)]
  above <- c(rev(cumsum(rev(f)))[-1], 0)
  mbelow <- c(0, cumsum(i * f))[1:(n + 1)]
  mabove <- c(rev(cumsum(rev(i * f)))[-1], 0)
  if (n <= 500) {
    c1s <- 0:n
  } else {
    band <- 60
    lo <- qbinom(alpha / 2, n, p0); hi <- qbinom(1 - alpha / 2, n, p0)
    c1s <- max(0, lo - band):min(n, lo + band)
    c2range <- max(0, hi - band):min(n, hi + band)
  }
  found <- list()
  for (c1 in c1s) {
    c2 <- if (n <= 500) c1:n else c2range[c2range >= c1]
    S <- below[c1 + 1] + above[c2 + 1]
    M <- mbelow[c1 + 1] + mabove[c2 + 1]
    Sp <- alpha - S; Mp <- alpha * n * p0 - M
    b1 <- f[c1 + 1]; b2 <- f[c2 + 1]
    g1 <- (c2 * Sp - Mp) / ((c2 - c1) * b1)
    g2 <- (Mp - c1 * Sp) / ((c2 - c1) * b2)
    # One count for both: its probability from the size, the moment must then hold by itself.
    same <- c2 == c1
    g1[same] <- 0
    g2[same] <- Sp[same] / b2[same]
    ok <- is.finite(g1) & is.finite(g2) & g1 >= -tolerance & g1 <= 1 + tolerance &
      g2 >= -tolerance & g2 <= 1 + tolerance
    ok[same] <- ok[same] & abs(c1 * Sp[same] - Mp[same]) <= 1e-9 * alpha * max(1, n * p0)
    for (k in which(ok)) found[[length(found) + 1]] <- c(c1, min(1, max(0, g1[k])), c2[k], min(1, max(0, g2[k])))
  }
  if (!length(found)) stop(sprintf("no UMPU pair for n %g p0 %g alpha %g", n, p0, alpha))
  phis <- lapply(found, function(v) phi_of(n, v[1], v[2], v[3], v[4]))
  for (p in phis) if (max(abs(p - phis[[1]]) * (f > 1e-250)) > 1e-6) stop("two different UMPU tests")
  phi <- phis[[1]]
  near(sum(phi * f), alpha, 1e-10 * alpha, "UMPU size")
  near(sum(i * phi * f), alpha * n * p0, 1e-9 * alpha * max(1, n * p0), "UMPU moment")
  r <- canonical(phi, n)
  if (n > 500 && (r$c1 - min(c1s) < 2 || max(c1s) - r$c1 < 2 || r$c2 - min(c2range) < 2 || max(c2range) - r$c2 < 2))
    stop("UMPU pair at the edge of the band")
  r$phi <- phi
  r
}

one_sided_umpu <- function(n, p0, alpha, sides) {
  i <- 0:n
  f <- dbinom(i, n, p0)
  if (sides == "Left") {
    cum <- cumsum(f)
    c <- min(which(cum > alpha)) - 1
    g <- (alpha - (if (c > 0) cum[c] else 0)) / f[c + 1]
    list(c1 = c, g1 = g, c2 = n, g2 = 0, phi = ifelse(i < c, 1, ifelse(i == c, g, 0)))
  } else {
    cum <- rev(cumsum(rev(f)))  # P(X >= i)
    c <- max(which(cum > alpha)) - 1
    g <- (alpha - (if (c < n) cum[c + 2] else 0)) / f[c + 1]
    list(c1 = 0, g1 = 0, c2 = c, g2 = g, phi = ifelse(i > c, 1, ifelse(i == c, g, 0)))
  }
}

umpu_rows <- list()
add_umpu <- function(n, p0, alpha, sides, p1) {
  r <- if (sides == "Two") two_sided_umpu(n, p0, alpha) else one_sided_umpu(n, p0, alpha, sides)
  i <- 0:n
  f0 <- dbinom(i, n, p0)
  whole <- r$phi == 1
  umpu_rows[[length(umpu_rows) + 1]] <<- list(
    n = num(n), p0 = p0, alpha = alpha, sides = sides, p1 = p1,
    c1 = r$c1, g1 = num(r$g1), c2 = r$c2, g2 = num(r$g2),
    size_whole = num(sum(f0[whole])), power = num(sum(r$phi * dbinom(i, n, p1))))
}

for (n in c(1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 75, 100, 150, 200, 300, 500))
  for (p0 in c(0.001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 0.9, 0.95, 0.99, 0.995, 0.999))
    for (alpha in c(0.001, 0.01, 0.05, 0.1, 0.25, 0.5, 0.9)) {
      add_umpu(n, p0, alpha, "Two", 0.3)
      if (alpha %in% c(0.01, 0.05, 0.5)) { add_umpu(n, p0, alpha, "Left", 0.3); add_umpu(n, p0, alpha, "Right", 0.3) }
    }
# The cases the fault reports name, and both conditions at a whole n p0 with a large alpha.
add_umpu(10, 0.1, 0.05, "Two", 0.3)
add_umpu(4, 0.005, 0.01, "Two", 0.3)
add_umpu(5, 0.999, 0.05, "Two", 0.3)
add_umpu(2, 0.5, 0.9, "Two", 0.3)
add_umpu(10, 0.3, 0.95, "Two", 0.6)
# Large samples (enumerated within the band) and extreme hypotheses and levels.
for (n in c(1000, 5000, 1e4, 1e5)) for (p0 in c(0.5, 0.3, 0.02, 0.97)) for (alpha in c(0.05, 0.001))
  add_umpu(n, p0, alpha, "Two", p0 + 0.01)
for (p0 in c(1e-6, 1e-3, 0.9999999)) for (alpha in c(1e-12, 1e-4, 0.05)) add_umpu(30, p0, alpha, "Two", 0.5)

# ---- presses of the dialog -------------------------------------------------------------------------

round_to <- function(x, decimals) floor(10^decimals * x + 0.5) / 10^decimals
# A value must not lie so close to a rounding edge that the last digits of the engine could move it.
safe <- function(x, decimals, what) {
  scaled <- x * 10^decimals
  if (abs(scaled - floor(scaled) - 0.5) < 1e-4) stop(sprintf("%s = %.10f lies on a rounding edge", what, x))
  x
}
shown <- function(x, width, decimals, what) sprintf(paste0("%", width, ".", decimals, "f"), safe(x, decimals, what))

# The run time's random generator: next = seed * 22695477 + 1, result bits 16 to 30.
lcg_next <- function(seed) {
  seed <- (seed * 22695477 + 1) %% 2^32
  list(seed = seed, value = (seed %/% 2^16) %% 2^15)
}

dialog_rows <- list()
add_press <- function(x, n, p0, p1, alpha, sides, umpu, seed = 1) {
  v <- as.numeric(c(x, n, p0, p1, alpha))
  t <- test_of(v[1], v[2], v[3], v[5], sides)
  dash <- "------"
  out <- list(x = x, n = n, p0 = p0, p1 = p1, alpha = alpha, sides = sides, umpu = as.integer(umpu), seed = seed)
  phat <- v[1] / v[2]
  out$phat <- shown(phat, 5, 4, "phat"); out$delta <- shown(phat - v[3], 5, 4, "delta")
  status <- ""
  if (umpu) {
    r <- if (sides == "Two") two_sided_umpu(v[2], v[3], v[5]) else one_sided_umpu(v[2], v[3], v[5], sides)
    phi <- r$phi[v[1] + 1]
    f0 <- dbinom(0:v[2], v[2], v[3])
    out$pvalue <- shown(t$p, 5, 4, "p")
    out$decision <- shown(phi, 4, 3, "phi")
    out$size <- shown(sum(f0[r$phi == 1]), 5, 4, "size")
    out$power <- shown(sum(r$phi * dbinom(0:v[2], v[2], v[4])), 5, 4, "power")
    out$lcv <- sprintf("%6.0f", r$c1); out$rcv <- sprintf("%6.0f", r$c2)
    out$g1 <- shown(r$g1, 5, 4, "g1"); out$g2 <- shown(r$g2, 5, 4, "g2")
    if (phi == 1) {
      status <- "The UMPU test decision is to reject H0. "
    } else if (phi > 0) {
      u <- lcg_next(seed)$value / 32767
      status <- sprintf(paste("The UMPU test decision is to reject with probability %5.4f since x equals a",
                              "critical value. A uniform random deviate is %5.4f."), safe(phi, 4, "phi"), u)
    } else {
      status <- "The UMPU test decision is to fail to reject H0. "
    }
  } else {
    r <- region_of(v[2], v[3], v[4], v[5], sides)
    d <- t$p < v[5]
    out$pvalue <- shown(t$p, 5, 4, "p")
    status <- if (d) "The pvalue test decision is to reject HO. " else "The pvalue test decision is to fail to reject H0. "
    out$decision <- if (d) "1.000" else "0.000"
    out$size <- shown(r$size, 5, 4, "size"); out$power <- shown(r$power, 5, 4, "power")
    if (r$lcv < 0) {
      out$lcv <- dash; out$g1 <- dash; status <- paste0(status, "No left critical value gives alpha <0.05. ")
    } else {
      out$lcv <- sprintf("%6.0f", r$lcv); out$g1 <- "1.0"
    }
    if (r$rcv > v[2]) {
      out$rcv <- dash; out$g2 <- dash; status <- paste0(status, "No right critical value gives alpha <0.05. ")
    } else {
      out$rcv <- sprintf("%6.0f", r$rcv); out$g2 <- "1.0"
    }
  }
  out$lci <- shown(t$lower, 5, 4, "lower"); out$uci <- shown(t$upper, 5, 4, "upper")
  if (sides == "Left") { out$uci <- dash; out$rcv <- dash; out$g2 <- dash }
  if (sides == "Right") { out$lci <- dash; out$lcv <- dash; out$g1 <- dash }
  out$status <- paste0(status, " Enter more data.")
  dialog_rows[[length(dialog_rows) + 1]] <<- out
}

add_press("3", "10", "0.5", "0.4", "0.05", "Left", FALSE)
add_press("0", "10", "0.5", "0.4", "0.05", "Two", FALSE)
add_press("5", "20", "0.1", "0.4", "0.05", "Two", FALSE)
add_press("0", "4", "0.2", "0.4", "0.05", "Two", FALSE)
add_press("10", "10", "0.5", "0.6", "0.05", "Two", FALSE)
add_press("7", "1000", "0.01", "0.02", "0.05", "Right", FALSE)
add_press("12", "30", "0.5", "0.3", "0.1", "Right", FALSE)
add_press("4", "10", "0.1", "0.3", "0.05", "Two", TRUE)
add_press("5", "10", "0.1", "0.3", "0.05", "Two", TRUE)
add_press("0", "10", "0.1", "0.3", "0.05", "Two", TRUE, seed = 12345)
add_press("2", "10", "0.1", "0.3", "0.05", "Two", TRUE)
add_press("1", "10", "0.5", "0.4", "0.05", "Left", TRUE, seed = 777)
add_press("0", "10", "0.5", "0.4", "0.05", "Left", TRUE)
add_press("8", "12", "0.3", "0.6", "0.01", "Right", TRUE)
add_press("4", "5", "0.999", "0.9", "0.05", "Two", TRUE, seed = 99)
add_press("480", "1000", "0.5", "0.45", "0.05", "Two", TRUE)

# ---- output ----------------------------------------------------------------------------------------

write_rows <- function(rows, file) {
  frame <- do.call(rbind, lapply(rows, function(r) as.data.frame(r, stringsAsFactors = FALSE)))
  write.csv(frame, file, row.names = FALSE)
}
write_rows(engine_rows, "tools/refdata/data/exact_proportion_engine.csv")
write_rows(umpu_rows, "tools/refdata/data/umpu_critical.csv")
write_rows(dialog_rows, "tools/refdata/data/exact_proportion_dialog.csv")
