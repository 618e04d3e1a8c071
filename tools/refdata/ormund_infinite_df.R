#!/usr/bin/env Rscript
# Reference values of the t and F families with an infinite number of degrees of freedom, where
# they are the normal and chi-square limits: t is the standard normal, the non-central t the
# normal about delta; F with df2 = Inf is chisq(df1, ncp)/df1, with df1 = Inf df2/chisq(df2)
# (a finite ncp drops out there: R's pf(2, 1e12, 5, ncp = 1) agrees with that limit to 1e-10,
# and R's own pf and qf answer NaN at df1 = Inf with an ncp, so those rows use the limit).
# Each row: the library function, its arguments in its own order (x the point or probability,
# p1 to p3 the parameters; unused ones 0), and the value.
# Run from the repository root:  Rscript tools/refdata/ormund_infinite_df.R
# Output: tools/refdata/data/infinite_df.csv
options(digits = 17)
rows <- list()
add <- function(fn, x, p1, p2 = 0, p3 = 0, value) {
  rows[[length(rows) + 1]] <<- data.frame(fn = fn, x = x, p1 = p1, p2 = p2, p3 = p3, value = value)
}

for (t in c(-30, -5, -1, 0, 0.5, 1.96, 8, -Inf, Inf)) add("probt", t, Inf, value = pt(t, Inf))
for (c in list(c(1.7, 1), c(-3, 2), c(0, -1.5), c(5, 30), c(-2, -0.5), c(-20, 15)))
  add("nct", c[1], Inf, c[2], value = pnorm(c[1], mean = c[2]))
for (p in c(1e-300, 1e-20, 1e-10, 0.025, 0.2, 0.5, 0.8, 0.975, 1 - 1e-10)) add("probti", p, Inf, value = qt(p, Inf))
for (c in list(c(0.7, 1), c(0.05, -3), c(0.999, 2.5), c(1e-12, 10), c(0.5, 0.25)))
  add("ncti", c[1], Inf, c[2], value = qnorm(c[1]) + c[2])

for (f in c(0, 0.2, 1, 2, 10)) for (df in c(1, 5, 30)) {
  add("probf", f, Inf, df, value = pf(f, Inf, df))
  add("probf", f, df, Inf, value = pf(f, df, Inf))
}
for (f in c(0.2, 2, 10)) for (df in c(1, 5, 30)) for (nc in c(1, 20)) {
  add("ncf", f, df, Inf, nc, value = pf(f, df, Inf, ncp = nc))
  add("ncf", f, Inf, df, nc, value = pchisq(df / f, df, lower.tail = FALSE))
}
for (p in c(0.01, 0.3, 0.7, 0.95, 0.999)) for (df in c(1, 5, 30)) {
  add("probfi", p, Inf, df, value = qf(p, Inf, df))
  add("probfi", p, df, Inf, value = qf(p, df, Inf))
  add("ncfinv", p, df, Inf, 4, value = qf(p, df, Inf, ncp = 4))
  add("ncfinv", p, Inf, df, 4, value = df / qchisq(p, df, lower.tail = FALSE))
}

table <- do.call(rbind, rows)
table[-1] <- lapply(table[-1], function(v) sprintf("%.17g", v))
write.csv(table, file.path("tools", "refdata", "data", "infinite_df.csv"), row.names = FALSE, quote = FALSE)
