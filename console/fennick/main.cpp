// fennick: the group size that a one-way analysis of variance needs.
#include "dialogue.h"
#include "platform/console/console.h"

int ConsoleMain() { return fennick::runfennick(); }
