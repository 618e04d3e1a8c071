#!/usr/bin/env Rscript
# Reference results of the continuous distribution dialogs, from R's own distribution functions.
# Each row: the template id, the field texts as typed (in field order, empty when the dialog has
# fewer inputs), the text the result field must show, and R's unrounded value.
# The result text is what the library's text variants write: the value brought to the nearest
# thousandth, halves upward, then printed with "%.4g".
#
# Run from the repository root:  Rscript tools/refdata/continuous_dialogs.R
# Output: tools/refdata/data/continuous_dialogs.csv

cases <- list(
  # template 100: x, mean, sd -> P(X < x)
  list(100,  c("12", "10", "2"),        function(v) pnorm((v[1] - v[2]) / v[3])),
  list(100,  c("-3", "1", "2.5"),       function(v) pnorm((v[1] - v[2]) / v[3])),
  # template 2900: z -> P(Z < z)
  list(2900, c("-0.7"),                 function(v) pnorm(v[1])),
  list(2900, c("2.33"),                 function(v) pnorm(v[1])),
  # template 400: t, df -> P(T < t)
  list(400,  c("1.5", "7"),             function(v) pt(v[1], v[2])),
  list(400,  c("-0.8", "2.5"),          function(v) pt(v[1], v[2])),
  list(400,  c("3.1", "30"),            function(v) pt(v[1], v[2])),
  # template 500: p, df -> t quantile
  list(500,  c("0.9", "5"),             function(v) qt(v[1], v[2])),
  list(500,  c("0.05", "12.5"),         function(v) qt(v[1], v[2])),
  list(500,  c("0.995", "3"),           function(v) qt(v[1], v[2])),
  # template 600: t, df, nc -> P(T < t)
  list(600,  c("1.6", "8", "0.5"),      function(v) pt(v[1], v[2], ncp = v[3])),
  list(600,  c("-1", "12", "-1.2"),     function(v) pt(v[1], v[2], ncp = v[3])),
  list(600,  c("3", "20", "2"),         function(v) pt(v[1], v[2], ncp = v[3])),
  # template 700: p, df, nc -> non-central t quantile
  list(700,  c("0.9", "15", "1.5"),     function(v) qt(v[1], v[2], ncp = v[3])),
  list(700,  c("0.25", "6", "-0.7"),     function(v) qt(v[1], v[2], ncp = v[3])),
  # template 800: chi, df -> P(X < chi)
  list(800,  c("5.5", "4"),             function(v) pchisq(v[1], v[2])),
  list(800,  c("12", "7.5"),            function(v) pchisq(v[1], v[2])),
  list(800,  c("0.3", "0.5"),           function(v) pchisq(v[1], v[2])),
  # template 900: p, df -> chi-square quantile
  list(900,  c("0.1", "6"),             function(v) qchisq(v[1], v[2])),
  list(900,  c("0.99", "3"),            function(v) qchisq(v[1], v[2])),
  list(900,  c("0.7", "14"),            function(v) qchisq(v[1], v[2])),
  # template 1000: chi, df, nc -> P(X < chi)
  list(1000, c("8", "3", "2.5"),        function(v) pchisq(v[1], v[2], ncp = v[3])),
  list(1000, c("20", "10", "6"),        function(v) pchisq(v[1], v[2], ncp = v[3])),
  # template 1100: p, df, nc -> non-central chi-square quantile
  list(1100, c("0.9", "3", "4"),        function(v) qchisq(v[1], v[2], ncp = v[3])),
  list(1100, c("0.25", "6", "1.5"),     function(v) qchisq(v[1], v[2], ncp = v[3])),
  # template 1200: g, shape a, scale b -> P(G < g)
  list(1200, c("4", "2.5", "1.5"),      function(v) pgamma(v[1], shape = v[2], scale = v[3])),
  list(1200, c("0.7", "0.8", "0.5"),    function(v) pgamma(v[1], shape = v[2], scale = v[3])),
  # template 1300: p, shape a, scale b -> gamma quantile
  list(1300, c("0.8", "3", "2"),        function(v) qgamma(v[1], shape = v[2], scale = v[3])),
  list(1300, c("0.1", "1.5", "0.5"),    function(v) qgamma(v[1], shape = v[2], scale = v[3])),
  # template 1400: f, df1, df2 -> P(F < f)
  list(1400, c("2.5", "3", "12"),       function(v) pf(v[1], v[2], v[3])),
  list(1400, c("0.8", "5", "20"),       function(v) pf(v[1], v[2], v[3])),
  # template 1500: p, df1, df2 -> F quantile
  list(1500, c("0.9", "3", "15"),       function(v) qf(v[1], v[2], v[3])),
  list(1500, c("0.5", "4", "8"),        function(v) qf(v[1], v[2], v[3])),
  # template 1600: f, df1, df2, nc -> P(F < f)
  list(1600, c("3", "3", "15", "4"),    function(v) pf(v[1], v[2], v[3], ncp = v[4])),
  list(1600, c("1.2", "2", "20", "1.5"), function(v) pf(v[1], v[2], v[3], ncp = v[4])),
  # template 1700: p, df1, df2, nc -> non-central F quantile
  list(1700, c("0.9", "3", "15", "4"),  function(v) qf(v[1], v[2], v[3], ncp = v[4])),
  list(1700, c("0.45", "4", "12", "2"),  function(v) qf(v[1], v[2], v[3], ncp = v[4])),
  # template 1800: x, a, b -> P(X < x)
  list(1800, c("0.3", "1.5", "4"),      function(v) pbeta(v[1], v[2], v[3])),
  list(1800, c("0.75", "5", "2"),       function(v) pbeta(v[1], v[2], v[3])),
  # template 3500: p, a, b -> beta quantile
  list(3500, c("0.9", "1.5", "4"),      function(v) qbeta(v[1], v[2], v[3])),
  list(3500, c("0.2", "5", "2"),        function(v) qbeta(v[1], v[2], v[3]))
)

shown <- function(y) sprintf("%.4g", floor(1000 * y + 0.5) / 1000)

# A reference that lies too near a rounding boundary would test the library's last digits rather
# than the dialog: refuse it, so the case list is changed instead.
near_boundary <- function(y) {
  u <- 1000 * y + 0.5
  d <- min(u - floor(u), ceiling(u) - u) / 1000
  d < max(3e-5, 2e-5 * abs(y))
}

rows <- lapply(cases, function(k) {
  texts <- k[[2]]
  y <- k[[3]](as.numeric(texts))
  if (near_boundary(y)) stop(sprintf("template %d, inputs %s: %.10g is too near a rounding boundary",
                                     k[[1]], paste(texts, collapse = " "), y))
  data.frame(template = k[[1]],
             f1 = texts[1], f2 = if (length(texts) > 1) texts[2] else "",
             f3 = if (length(texts) > 2) texts[3] else "", f4 = if (length(texts) > 3) texts[4] else "",
             result = shown(y), reference = sprintf("%.10g", y))
})

out <- do.call(rbind, rows)
write.csv(out, "tools/refdata/data/continuous_dialogs.csv", row.names = FALSE, quote = FALSE)
