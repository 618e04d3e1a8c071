#pragma once
// "N( mean, std dev)": the probability that a normal variate with the given mean and
// standard deviation lies below x (menu command 1002, template 100), one of the
// continuous distribution dialogs.
#include "kelvor/distributions/continuous_dialogs.h"
