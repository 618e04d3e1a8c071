#pragma once
// The check of the compiled resource set against the documented tables. Each table is
// a list of ExpectedDialog rows; a file beside this one instantiates the check on its rows:
//
//   const kelvor::ExpectedDialog kNormal[] = {{100, "N( mean, std dev)", 0x90cb0000, {30, 22, 112, 83}, true,
//       {{101, "", "Normal variate with mean and std dev"}, ..., {-1, "x", nullptr}, ...}}};
//   INSTANTIATE_TEST_SUITE_P(Normal, DialogResourceCheck, ::testing::ValuesIn(kNormal));
#include "kelvor/resources/dialog_resources.h"
#include "platform/dialogkit/dialog_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace kelvor {

struct ExpectedControl {
    int id;                           // -1 for the controls without an id
    const char *text;                 // the template's text (UTF-8)
    const char *helpLine;             // the control's help line; nullptr: none
    const char *attribute = nullptr;  // another definition it must carry ("@3D1"); nullptr: none asked
};

struct ExpectedDialog {
    int id;
    const char *caption;
    std::uint32_t style;
    platform::DialogRect rect;
    bool hasDefinitions;
    std::vector<ExpectedControl> controls;  // in template order
};

inline std::ostream &operator<<(std::ostream &out, const ExpectedDialog &d) { return out << "template " << d.id; }

// The program's template of `id`, or null.
inline const platform::DialogResource *ProgramTemplate(int id) {
    resources::RegisterDialogResources();
    return platform::FindDialogResource(id);
}

class DialogResourceCheck : public ::testing::TestWithParam<ExpectedDialog> {};

}  // namespace kelvor
