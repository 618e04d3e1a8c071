# Reference values for sablet's exact 2x2 test engine, computed in double precision with R's own
# hypergeometric and binomial functions and Fisher's exact test. Run from the repository root:
#   Rscript tools/refdata/sablet_ref.R
# Writes tools/refdata/data/sablet_*.csv.
out <- function(name) file.path("tools", "refdata", "data", name)

# Null distribution of n11 given the margins.
support <- function(r1, r2, c1) max(0, c1 - r2):min(c1, r1)
nullprob <- function(r1, r2, c1) { x <- support(r1, r2, c1); dhyper(x, r1, r2, c1) }

# The randomised one-sided tests and the two-sided UMPU test, found here by solving the size and
# unbiasedness conditions for every pair of boundary points and keeping the pair whose two
# randomisation values lie in [0, 1].
lefttest <- function(p, alpha) {
  phi <- numeric(length(p)); cum <- 0
  for (i in seq_along(p)) {
    if (cum + p[i] <= alpha) { phi[i] <- 1; cum <- cum + p[i] }
    else { phi[i] <- (alpha - cum) / p[i]; break }
  }
  phi
}
righttest <- function(p, alpha) rev(lefttest(rev(p), alpha))
umpu <- function(x, p, alpha) {
  m <- length(p)
  if (m == 1) return(alpha)
  e <- sum(p * x)
  found <- NULL
  for (j in 1:(m - 1)) for (k in (j + 1):m) {
    phi <- numeric(m); phi[seq_len(j - 1)] <- 1
    if (k < m) phi[(k + 1):m] <- 1
    s <- alpha - sum(phi * p); mm <- alpha * e - sum(phi * p * x)
    a <- matrix(c(p[j], p[j] * x[j], p[k], p[k] * x[k]), 2)
    g <- tryCatch(solve(a, c(s, mm)), error = function(err) c(NA, NA))
    if (!anyNA(g) && all(g >= -1e-12 & g <= 1 + 1e-12)) {
      phi[j] <- g[1]; phi[k] <- g[2]
      if (is.null(found)) found <- phi
      else if (max(abs(found - phi)) > 1e-9) stop("two different UMPU tests")
    }
  }
  if (is.null(found)) stop("no UMPU test")
  found
}
critical <- function(r1, r2, c1, tail, alpha) {
  x <- support(r1, r2, c1); p <- nullprob(r1, r2, c1)
  switch(tail + 1, lefttest(p, alpha), righttest(p, alpha), umpu(x, p, alpha))
}
# The binomial designs ask for the same margins at every alternative: each is solved once.
solved <- new.env()
critical <- local({
  solve1 <- critical
  function(r1, r2, c1, tail, alpha) {
    key <- paste(r1, r2, c1, tail, alpha)
    if (is.null(solved[[key]])) solved[[key]] <- solve1(r1, r2, c1, tail, alpha)
    solved[[key]]
  }
})

set.seed(20261231)
margins <- rbind(c(5, 5, 5, 5), c(5, 5, 4, 6), c(10, 20, 12, 18), c(2, 3, 4, 1), c(40, 35, 30, 45),
                 c(100, 50, 120, 30), c(1, 9, 3, 7))
for (i in 1:25) {
  r1 <- sample(2:40, 1); r2 <- sample(2:40, 1); c1 <- sample(2:(r1 + r2 - 2), 1)
  margins <- rbind(margins, c(r1, r2, c1, r1 + r2 - c1))
}
# One point holding nearly all the probability: the two tails of an even split end at that point.
margins <- rbind(margins, c(998, 2, 998, 2), c(1, 49, 1, 49))

# 1. Null probabilities.
rows <- list()
for (i in seq_len(nrow(margins))) {
  m <- margins[i, ]; x <- support(m[1], m[2], m[3])
  rows[[i]] <- data.frame(r1 = m[1], r2 = m[2], c1 = m[3], c2 = m[4], x = x,
                          prob = dhyper(x, m[1], m[2], m[3]))
}
write.csv(do.call(rbind, rows), out("sablet_hypergeom.csv"), row.names = FALSE)

# 2. Fisher's exact p-values; equal column totals make the null distribution symmetric, so the
# two-sided rule meets exact ties there.
tables <- rbind(c(1, 4, 4, 1), c(3, 7, 6, 4), c(0, 5, 5, 0), c(2, 8, 9, 1), c(12, 5, 3, 10),
                c(80, 20, 40, 10), c(10, 10, 3, 17), c(7, 2, 1, 9), c(25, 15, 10, 30), c(4, 0, 1, 6),
                c(200, 100, 50, 150), c(330, 270, 170, 230),
                # clearly less probable points next to the observed one, which a tie tolerance
                # grown with n counted as ties
                c(7, 78, 59, 290), c(3, 14, 322, 453), c(0, 7, 116, 808), c(35, 65, 45, 55),
                c(150, 250, 210, 190), c(2, 498, 9, 491),
                # counts in the millions, up to a total of 2^24; equal column totals give exact ties
                c(8, 999992, 2, 999998), c(500, 999500, 500, 999500), c(2000000, 1, 1, 1),
                c(12, 16777000, 3, 201), c(16777213, 1, 1, 1), c(6, 4, 8388602, 8388604))
# The one-sided values are summed from dhyper here: fisher.test takes them from phyper, which is off
# by some parts in 1e6 for the most extreme tables in the millions (2000000 1 1 1).
rows <- list()
for (i in seq_len(nrow(tables))) {
  t <- matrix(tables[i, ], 2, byrow = TRUE)
  r1 <- sum(t[1, ]); r2 <- sum(t[2, ]); c1 <- sum(t[, 1]); x <- support(r1, r2, c1)
  p <- dhyper(x, r1, r2, c1)
  left <- sum(p[x <= t[1, 1]]); right <- sum(p[x >= t[1, 1]])
  stopifnot(abs(left - fisher.test(t, alternative = "less")$p.value) <= 1e-4 * left,
            abs(right - fisher.test(t, alternative = "greater")$p.value) <= 1e-4 * right)
  rows[[i]] <- data.frame(n11 = t[1, 1], n12 = t[1, 2], n21 = t[2, 1], n22 = t[2, 2],
                          left = left, right = right, two = fisher.test(t)$p.value)
}
write.csv(do.call(rbind, rows), out("sablet_fisher.csv"), row.names = FALSE)

# 3. Critical functions: the one-sided tests and the UMPU test over the margins above.
rows <- list()
for (i in seq_len(nrow(margins))) for (tail in 0:2) for (alpha in c(0.05, 0.1)) {
  m <- margins[i, ]
  rows[[length(rows) + 1]] <- data.frame(r1 = m[1], r2 = m[2], c1 = m[3], c2 = m[4], tail = tail,
                                         alpha = alpha, x = support(m[1], m[2], m[3]),
                                         phi = critical(m[1], m[2], m[3], tail, alpha))
}
write.csv(do.call(rbind, rows), out("sablet_critical.csv"), row.names = FALSE)

# 4. Power along the grid of alternatives (24 points and the observed one) under the three designs.
grid <- function(n11, r1, c1, n) {
  c <- if (r1 == 0) 0.5 / n else r1 / n; d <- if (c1 == 0) 0.5 / n else c1 / n
  e <- max(0, (c + d - 1) / (c * d)); f <- min(1 / c, 1 / d); h <- (f - e) / 25
  p11 <- if (n11 == 0) 0.5 / n else n11 / n
  wo <- p11 / (c * d); if (wo <= e) wo <- e + 0.05 * h; if (wo >= f) wo <- f - 0.05 * h
  c(e + (1:24) * h, wo)
}
binsum <- function(r1, r2, n, pa, pb, tail, alpha) {
  total <- 0
  for (s in 0:n) {
    x <- support(r1, r2, s); phi <- critical(r1, r2, s, tail, alpha)
    total <- total + sum(dbinom(x, r1, pa) * phi * dbinom(s - x, r2, pb))
  }
  total
}
power <- function(tab, design, tail, alpha) {
  n11 <- tab[1]; r1 <- tab[1] + tab[2]; r2 <- tab[3] + tab[4]; c1 <- tab[1] + tab[3]; n <- r1 + r2
  c <- r1 / n; d <- c1 / n
  sapply(grid(n11, r1, c1, n), function(w) {
    pa <- w * d; pb <- (1 - w * c) * d / (r2 / n)
    if (design == 2) {
      psi <- w * (w * c * d + 1 - c - d) / ((1 - d * w) * (1 - c * w))
      x <- support(r1, r2, c1)
      lw <- lchoose(r1, x) + lchoose(r2, c1 - x) + x * log(psi)
      sum(critical(r1, r2, c1, tail, alpha) * exp(lw - max(lw))) / sum(exp(lw - max(lw)))
    } else if (design == 1) {
      binsum(r1, r2, n, pa, pb, tail, alpha)
    } else {
      sum(sapply(0:n, function(r) dbinom(r, n, c) * binsum(r, n - r, n, pa, pb, tail, alpha)))
    }
  })
}
cases <- list(list(c(1, 4, 4, 1), 2, 2, 0.05), list(c(80, 20, 40, 10), 2, 1, 0.05),
              list(c(3, 7, 6, 4), 2, 0, 0.1), list(c(3, 7, 6, 4), 1, 2, 0.05),
              list(c(2, 5, 4, 1), 1, 1, 0.05), list(c(2, 3, 4, 1), 0, 2, 0.05),
              list(c(0, 4, 3, 2), 0, 0, 0.1),
              # both margins fixed, counts in the millions up to a total of 2^24
              list(c(8, 999992, 2, 999998), 2, 2, 0.05), list(c(2000000, 1, 1, 1), 2, 1, 0.05),
              list(c(16777213, 1, 1, 1), 2, 0, 0.05), list(c(40, 60, 8000000, 7000000), 2, 2, 0.05),
              # the binomial designs at sizes where a test is built for many margins
              list(c(12, 8, 8, 12), 0, 2, 0.05), list(c(20, 10, 14, 16), 1, 2, 0.05),
              list(c(9, 21, 14, 16), 0, 1, 0.1))
rows <- list()
for (cs in cases) {
  pw <- power(cs[[1]], cs[[2]], cs[[3]], cs[[4]])
  rows[[length(rows) + 1]] <- data.frame(n11 = cs[[1]][1], n12 = cs[[1]][2], n21 = cs[[1]][3],
                                         n22 = cs[[1]][4], margins = cs[[2]], tail = cs[[3]],
                                         alpha = cs[[4]], index = 0:24, power = pw)
}
write.csv(do.call(rbind, rows), out("sablet_power.csv"), row.names = FALSE)

# 5. The log-binomial coefficient and the hypergeometric probability on their own, from small
# counts to a total of 2^24.
big <- 2^24
rows <- data.frame(n = c(0, 1, 5, 10, 10, 100, 1000, 1000, 1e5, 1e5, 2e6, big - 1, big, big, big),
                   k = c(0, 1, 2, 0, 5, 37, 1, 500, 3, 5e4, 999999, 7, 1, 1000, big / 2))
rows$lchoose <- lchoose(rows$n, rows$k)
write.csv(rows, out("sablet_lnchoose.csv"), row.names = FALSE)

rows <- data.frame(x = c(0, 3, 10, 500, 250, 2000000, 0, 5, 999999, 12),
                   r1 = c(10, 10, 20, 1000, 1000, 2000001, 6, 10, 1000000, 16777000 + 12),
                   r2 = c(10, 10, 30, 1999000, 999000, 2, 8388602 + 8388604 - 4, 8388606, 1000000, 204),
                   c1 = c(10, 5, 25, 1000, 500, 2000001, 8388608, 8388608, 1000000, 15))
rows$prob <- dhyper(rows$x, rows$r1, rows$r2, rows$c1)
rows$logprob <- dhyper(rows$x, rows$r1, rows$r2, rows$c1, log = TRUE)
write.csv(rows, out("sablet_hyperprob.csv"), row.names = FALSE)
