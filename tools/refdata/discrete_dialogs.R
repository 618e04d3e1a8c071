#!/usr/bin/env Rscript
# Reference results of the discrete distribution dialogs, from R's own distribution functions.
#
# discrete_dialogs.csv: the template id, the field texts as typed (in field order, empty when the
# dialog has fewer inputs), and R's P(X = x) and P(X <= x).
# multinomial_dialog.csv: k, the probabilities and the counts as typed (blank-separated), what to
# find ("Prob" or "DistF"), and R's value: dmultinom, or for DistF the sum of dmultinom over every
# count vector at or below the first k - 1 counts, the last category taking the rest of N. The
# dialog takes the probabilities as typed, while dmultinom scales them to sum 1: its values are
# scaled back by sum(p)^N, which is 1 for a profile that sums to 1.
#
# Run from the repository root:  Rscript tools/refdata/discrete_dialogs.R
# Output: tools/refdata/data/discrete_dialogs.csv, tools/refdata/data/multinomial_dialog.csv

out <- function(name) file.path("tools", "refdata", "data", name)
num <- function(text) as.numeric(text)
fmt <- function(v) sprintf("%.17g", v)

cases <- list(
  # template 3600: x, n, p
  list(3600, c("2", "5", "0.5"),         function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("3", "10", "0.3"),        function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("7", "20", "0.45"),       function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("12", "40", "0.25"),      function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("0", "15", "0.2"),        function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("30", "30", "0.5"),       function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("0", "50", "1e-6"),       function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("1", "1000", "0.001"),    function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("98", "100", "0.99"),     function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("999", "1000", ".9999999"), function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("1", "1e8", "1e-8"),      function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("0", "1e8", "1e-8"),      function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("5000", "1e7", "0.0005"), function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  list(3600, c("50001000", "1e8", "0.5"), function(v) c(dbinom(v[1], v[2], v[3]), pbinom(v[1], v[2], v[3]))),
  # template 4000: x, lambda
  list(4000, c("2", "1"),                function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("0", "0.5"),              function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("5", "3.7"),              function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("10", "10"),              function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("0", "1e-5"),             function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("20", "0.001"),           function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("150", "140"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("180", "200"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("480", "500"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("900", "870"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("300", "200"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  # means whose gamma series near the mean needs far more than 100 terms
  list(4000, c("10000", "10000"),        function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("94593", "94580"),        function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("999000", "1e6"),         function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("1e9", "1e9"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  list(4000, c("3", "1e200"),            function(v) c(dpois(v[1], v[2]), ppois(v[1], v[2]))),
  # template 3900: x failures, r, p
  list(3900, c("1", "2", "0.5"),         function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("0", "1.5", "0.3"),       function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("10", "3", "0.4"),        function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("25", "2.5", "0.1"),      function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("3", "0.5", "0.8"),       function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("100", "10", "0.1"),      function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("5000", "1", "0.001"),    function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("200000", "7.5", "3e-5"), function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("0", "1e9", ".99999999"), function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  list(3900, c("12", "1e8", ".9999999"), function(v) c(dnbinom(v[1], v[2], v[3]), pnbinom(v[1], v[2], v[3]))),
  # template 3700: x, n, K, M
  list(3700, c("1", "2", "2", "4"),      function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("2", "5", "4", "20"),     function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("3", "10", "30", "100"),  function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("120", "400", "3000", "10000"), function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("5", "8", "6", "10"),     function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("7", "7", "7", "7"),      function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("3", "3", "2", "5"),      function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("0", "1", "1", "1e7"),    function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("0", "1", "1", "1e8"),    function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("40", "1e5", "2e4", "5e7"), function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2]))),
  list(3700, c("5000", "20000", "25000", "1e5"), function(v) c(dhyper(v[1], v[3], v[4] - v[3], v[2]), phyper(v[1], v[3], v[4] - v[3], v[2])))
)

rows <- lapply(cases, function(c) {
  typed <- c(c[[2]], rep("", 4 - length(c[[2]])))
  r <- c[[3]](num(c[[2]]))
  data.frame(template = c[[1]], f1 = typed[1], f2 = typed[2], f3 = typed[3], f4 = typed[4],
             prob = fmt(r[1]), cdf = fmt(r[2]))
})
write.csv(do.call(rbind, rows), out("discrete_dialogs.csv"), row.names = FALSE, quote = FALSE)

# The multinomial: the distribution function as the dialog defines it.
multinomcdf <- function(p, x) {
  k <- length(p); N <- sum(x)
  if (k == 1) return(1)
  grid <- as.matrix(expand.grid(lapply(x[-k], function(xi) 0:xi)))
  rest <- N - rowSums(grid)
  keep <- rest >= 0
  sum(apply(cbind(grid[keep, , drop = FALSE], rest[keep]), 1, function(cnt) dmultinom(cnt, prob = p)))
}
mcases <- list(
  list("0.2 0.3 0.5", "1 1 2"),
  list("0.5 0.5", "3 2"),
  list("1", "5"),
  list("0 .5 .5", "0 1 1"),
  list(".5 .5 0", "1 2 0"),
  list("0.1 0.2 0.3 0.4", "2 3 1 4"),
  list("0.05 0.15 0.3 0.25 0.25", "1 2 4 3 2"),
  list(".1 .1 .1 .1 .1 .1 .1 .1 .1 .1", "1 0 2 1 0 1 1 2 0 1"),
  list("0.3333 0.3333 0.3333", "4 2 3"),
  list("0.7 0.3", "140 60"),
  list("0.25 0.75", "32767 0"),
  list(".99999998 1e-8 1e-8", "99999998 1 1")
)
mrows <- list()
for (c in mcases) {
  p <- num(strsplit(c[[1]], " ")[[1]]); x <- num(strsplit(c[[2]], " ")[[1]])
  scale <- sum(p)^sum(x)
  modes <- list(Prob = function() dmultinom(x, prob = p) * scale)
  # The distribution functions of very many terms are left to the dialog's own tests.
  if (prod(x[-length(x)] + 1) <= 1e5) modes$DistF <- function() multinomcdf(p, x) * scale
  for (m in names(modes))
    mrows[[length(mrows) + 1]] <- data.frame(k = length(p), probs = c[[1]], counts = c[[2]], find = m,
                                             value = fmt(modes[[m]]()))
}
write.csv(do.call(rbind, mrows), out("multinomial_dialog.csv"), row.names = FALSE, quote = FALSE)
