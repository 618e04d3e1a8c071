// sablet's talk with the user: the help text and prompts, the table, the key waits and the ends.
#pragma once

#include "console/sablet/fourfold.h"

namespace sablet {

struct Params {
    float alpha = 0;
    int tail = 0;     // 0 left, 1 right, 2 two-sided
    int margins = 0;  // 0 double dichotomy, 1 comparative trial, 2 independence trial
};

void readparams(Params &p);
void readtable(fourfold &t);
void pressanykey();
// Prints "\n" and the prompt, then reads keys until Q or q, rewriting the prompt in place after any other.
void waitforq(const char *prompt);
// "Press Q(q) to quit" until Q or q, then the program's quit request with code 0.
void normalend();

}  // namespace sablet
