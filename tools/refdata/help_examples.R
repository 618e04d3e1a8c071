#!/usr/bin/env Rscript
# The worked examples of the help topics, from R's own distribution functions: one press per
# dialog, the field texts as typed (in field order), R's value, the text the dialog's result field
# must show, and how far the shown number may lie from R's value.
# Most results are the library's text: the value brought to the nearest thousandth, halves upward,
# then printed with "%.4g". The two normal quantile dialogs compute z by the rational approximation
# 26.2.23 of the Handbook of Mathematical Functions, good to 4.5e-4, and print it with fixed
# decimals; R cannot give their text, only the value it must lie near.
#
# Run from the repository root:  Rscript tools/refdata/help_examples.R
# Output: tools/refdata/data/help_examples.csv

approximation <- 4.5e-4

examples <- list(
  # normal
  list(2900, c("1.645"),               function(v) pnorm(v[1])),
  list(100,  c("12", "10", "2"),       function(v) pnorm(v[1], v[2], v[3])),
  list(200,  c("0.95"),                function(v) qnorm(v[1]),        approximation + 0.5e-4),
  list(300,  c("0.975", "10", "2"),    function(v) qnorm(v[1], v[2], v[3]), 2 * approximation + 0.5e-3),
  # t
  list(400,  c("2.228", "10"),         function(v) pt(v[1], v[2])),
  list(500,  c("0.975", "10"),         function(v) qt(v[1], v[2])),
  list(600,  c("2", "10", "1"),        function(v) pt(v[1], v[2], ncp = v[3])),
  list(700,  c("0.5", "10", "1"),      function(v) qt(v[1], v[2], ncp = v[3])),
  # chi-square and gamma (shape a, scale b)
  list(800,  c("3.841", "1"),          function(v) pchisq(v[1], v[2])),
  list(900,  c("0.95", "3"),           function(v) qchisq(v[1], v[2])),
  list(1000, c("8", "3", "2.5"),       function(v) pchisq(v[1], v[2], ncp = v[3])),
  list(1100, c("0.5", "4", "2"),       function(v) qchisq(v[1], v[2], ncp = v[3])),
  list(1200, c("2", "2", "1"),         function(v) pgamma(v[1], shape = v[2], scale = v[3])),
  list(1300, c("0.5", "2", "1"),       function(v) qgamma(v[1], shape = v[2], scale = v[3])),
  # F and beta
  list(1400, c("4", "2", "10"),        function(v) pf(v[1], v[2], v[3])),
  list(1500, c("0.95", "2", "10"),     function(v) qf(v[1], v[2], v[3])),
  list(1600, c("4", "2", "10", "3"),   function(v) pf(v[1], v[2], v[3], ncp = v[4])),
  list(1700, c("0.5", "2", "10", "3"), function(v) qf(v[1], v[2], v[3], ncp = v[4])),
  list(1800, c("0.4", "2", "3"),       function(v) pbeta(v[1], v[2], v[3])),
  list(3500, c("0.5", "2", "3"),       function(v) qbeta(v[1], v[2], v[3]))
)

shown <- function(y) sprintf("%.4g", floor(1000 * y + 0.5) / 1000)

# An example too near a rounding boundary would show the library's last digits, not the dialog.
near_boundary <- function(y) {
  u <- 1000 * y + 0.5
  min(u - floor(u), ceiling(u) - u) / 1000 < max(3e-5, 2e-5 * abs(y))
}

rows <- lapply(examples, function(k) {
  texts <- k[[2]]
  y <- k[[3]](as.numeric(texts))
  approximated <- length(k) > 3
  if (!approximated && near_boundary(y))
    stop(sprintf("template %d: %.10g is too near a rounding boundary", k[[1]], y))
  field <- function(i) if (length(texts) >= i) texts[i] else ""
  data.frame(template = k[[1]], f1 = field(1), f2 = field(2), f3 = field(3), f4 = field(4),
             shown = if (approximated) "" else shown(y), value = sprintf("%.10g", y),
             tolerance = if (approximated) sprintf("%.6g", k[[4]]) else "0.0005")
})

write.csv(do.call(rbind, rows), "tools/refdata/data/help_examples.csv", row.names = FALSE, quote = FALSE)
