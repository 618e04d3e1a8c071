// fennick's dialogue on the console: the choice of the means, the data file, the search and the
// result. The numbers come from group_means, data_file and group_size_search.
#pragma once

#include <span>
#include <string>

#include "group_means.h"

namespace fennick {

inline constexpr const char *kCaption = "ANOVA Power";

// The whole run: choice, inputs, search, result lines and the final key loop; gives the exit code.
int runfennick();

int getncp(float &alpha, float &beta);
int readdata(FloatVector &data, std::string &name);
void makemeans(float del, float sd, float xbar, float a, std::span<float> means);
float ncpfromdata(float sd, float xbar, float &a, FloatVector &means);
int findn(float a, float ncpUnit, float &alpha, float &beta);
void showvec(std::span<const float> values);
// Prints the message and ends the program with exit code 1, without waiting for a key; a window of
// its own keeps the message on screen until a key or its close.
[[noreturn]] void runerror(const std::string &message);

}  // namespace fennick
