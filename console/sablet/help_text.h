// The help text that sablet prints before its first prompt, line by line.
#pragma once

namespace sablet {

// Keeps the prompt codes and their meanings as display text, one literal per printed line. Each
// entry carries its own newline, so a printer adds none; two entries end in a second newline to
// leave a blank line. The array has no end marker, so a loop must take its bounds from the array.
// The margins codes 0, 1 and 2 are the ones ConsoleMain branches on, so the two must change
// together.
inline constexpr const char *kHelpLines[] = {
    "This program calculates the exact power function of the\n",
    "UMPU level alpha test for 2x2 tables. The reference for this\n",
    "may be found in Brunow and Pemsel, Volume 2 (33.25), and\n",
    "Trivane, and Lode (1964), Ann. Math. Stat., V34, p1115.\n\n",
    "The input parameters are alpha:  the type 1 error rate\n",
    "                         tail :  0-LEFT tailed test\n",
    "                                 1-RIGHT tailed test\n",
    "                                 2-TWO tailed test\n",
    "                       margins:  number of fixed margins\n",
    "                                  0-Double Dichotomy\n",
    "                                  1-Comparative trial \n",
    "                                    (row margins are fixed)\n",
    "                                  2-Independence Trial\n",
    "Note the double dichotomy takes the most computing time,\n",
    "the comparative trial takes less time, and the independence trial\n",
    "takes the least amount of time\n\n",
    "Also note that the test calculated the randomization value for\n",
    "the UMPU test. If this value is set to zero, then we have the\n",
    "Fishers exact test. The asymptotic power function is not calculated\n",
    "\n",
};

}  // namespace sablet
