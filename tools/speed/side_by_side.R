# The library beside R on the same 1e5 typical inputs per function: times R's equivalents (best of
# three), runs bench/side_by_side_bench (built by `make bench`), and prints ormund time / R time.
# Usage: Rscript tools/speed/side_by_side.R [path of side_by_side_bench]
# The inputs are the formulas of bench/side_by_side_bench.cpp; change both together.
args <- commandArgs(trailingOnly = TRUE)
bench <- if (length(args) >= 1) args[1] else "build/bench/side_by_side_bench"
if (!file.exists(bench)) stop("build the benchmarks first (make bench): ", bench, " is missing")

n <- 100000
i <- 0:(n - 1)
unit <- (i + 0.5) / n
p <- 0.001 + 0.998 * unit
df <- 1 + i %% 50
df2 <- 5 + 3 * (i %% 17)
a <- 0.5 + 0.5 * (i %% 20)
b <- 0.5 + 0.5 * (i %% 13)
nc <- 0.5 + i %% 20
delta <- 0.5 + 0.5 * (i %% 10)

calls <- list(
  pnorm      = function() pnorm(-4 + 8 * unit),
  qnorm      = function() qnorm(p),
  pt         = function() pt(-4 + 8 * unit, df),
  qt         = function() qt(p, df),
  pchisq     = function() pchisq(3 * df * unit, df),
  qchisq     = function() qchisq(p, df),
  pf         = function() pf(4 * unit, df, df2),
  qf         = function() qf(p, df, df2),
  pbeta      = function() pbeta(unit, a, b),
  qbeta      = function() qbeta(p, a, b),
  pgamma     = function() pgamma(3 * a * unit, a),
  qgamma     = function() qgamma(p, a),
  pt_ncp     = function() pt(-2 + 8 * unit, df, ncp = delta),
  pchisq_ncp = function() pchisq(3 * (df + nc) * unit, df, ncp = nc),
  pf_ncp     = function() pf(4 * unit, df, df2, ncp = nc))

# The time of one call of f, best of three runs, each repeating f until it has taken 0.2 s at
# least: the clock counts milliseconds, and R's fastest functions take about one.
one_run <- function(f) {
  reps <- 0
  start <- proc.time()[["elapsed"]]
  repeat {
    f()
    reps <- reps + 1
    took <- proc.time()[["elapsed"]] - start
    if (took >= 0.2) return(took / reps)
  }
}
best_of_three <- function(f) min(replicate(3, one_run(f)))
r_ms <- sapply(calls, best_of_three) * 1000

out <- system2(bench, c("--benchmark_format=csv", "--benchmark_min_warmup_time=0.2"), stdout = TRUE, stderr = FALSE)
rows <- read.csv(text = out[grep("^name,|_min\"", out)])
fn <- sub("^BM_([a-z_]+)/.*$", "\\1", rows$name)
ours_ms <- setNames(rows$real_time, fn)  # the program reports milliseconds

ratio <- ours_ms[names(calls)] / r_ms
report <- data.frame(`function` = names(calls), ormund_ms = round(ours_ms[names(calls)], 1),
                     R_ms = round(r_ms, 2), ratio = round(ratio, 2), check.names = FALSE)
print(report, row.names = FALSE)
cat(sprintf("\nslowest ratio: %.2f (%s)\n", max(ratio), names(calls)[which.max(ratio)]))
