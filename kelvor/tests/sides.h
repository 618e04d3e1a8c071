#pragma once
// The sides list is read below the dialog folders, by the test and the power dialogs alike.
#include "kelvor/fields/sides.h"
