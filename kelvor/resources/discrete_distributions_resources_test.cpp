// Templates 3600, 4000, 3900, 3700 (the four one-value discrete dialogs) and 3800 (the
// multinomial) against their tables: captions, styles, places, the texts and help lines of the
// controls, and the kind, alignment and place of each.
#include "kelvor/resources/resource_check.h"

#include "platform/dialogkit/dialog_template.h"

namespace kelvor {
namespace {

using platform::ControlKind;

// Each entry gives the template id, the caption, the style word, the place and then the controls
// in template order, every control as id, text and help line. A nullptr in the third field stands
// for a control without a help line, which holds here for the labels and buttons. The
// multinomial's style differs from the other four in a single bit, 0x00040000, so it can't be
// copied from a neighbour. The kLayouts table below lists the same ids in the same order; a
// control added to a template needs a row in both.
const ExpectedDialog kDiscrete[] = {
    {3600,
     "Binomial",
     0x90cb0000,
     {36, 10, 109, 82},
     true,
     {
         {126, "x", nullptr},
         {136, "", "number of success "},
         {127, "n", nullptr},
         {137, "", "Sample size"},
         {157, "p", nullptr},
         {138, "", "probability of a success in a single trial"},
         {158, "Prob", nullptr},
         {139, "", "prob( X = x)"},
         {159, "P[x<=X]", nullptr},
         {140, "", "prob( X <= x)"},
         {156, "&G", nullptr},
         {1, "&Q", nullptr},
         {125, "&H", nullptr},
     }},
    {4000,
     "Poisson",
     0x90cb0000,
     {86, 63, 124, 73},
     true,
     {
         {126, "x", nullptr},
         {136, "", "Poisson variate, x"},
         {127, "Mean", nullptr},
         {137, "", "Mean"},
         {157, "Prob", nullptr},
         {138, "", "prob( X = x )"},
         {158, "P(x<=X]", nullptr},
         {139, "", "prob( X <= x)"},
         {156, "&Go", nullptr},
         {1, "&Q", nullptr},
         {125, "&H", nullptr},
     }},
    {3900,
     "Negative Binomial",
     0x90cb0000,
     {26, 10, 119, 84},
     true,
     {
         {126, "x", nullptr},
         {136, "", "number of failures before r successes"},
         {127, "r", nullptr},
         {137, "", "number of desired successes"},
         {157, "p", nullptr},
         {138, "", "probability of a success at each trial"},
         {158, "Prob", nullptr},
         {139, "", "prob( X = x )"},
         {159, "P[x<=X]", nullptr},
         {140, "", "prob( X <= x )"},
         {156, "&G", nullptr},
         {1, "&Q", nullptr},
         {125, "&H", nullptr},
     }},
    {3700,
     "Hypergeometric",
     0x90cb0000,
     {31, 10, 114, 96},
     true,
     {
         {126, "x", nullptr},
         {136, "", "number of defectives in sample"},
         {127, "n", nullptr},
         {137, "", "sample size taken without replacement"},
         {157, "K", nullptr},
         {138, "", "Number of defectives in population"},
         {158, "M", nullptr},
         {139, "", "Population size"},
         {159, "Prob", nullptr},
         {140, "", "prob( X = x )"},
         {160, "P[x<=X]", nullptr},
         {143, "", "prob( X <= x)"},
         {156, "&G", nullptr},
         {1, "&Q", nullptr},
         {125, "&H", nullptr},
     }},
    {3800,
     "Multinomial Probs",
     0x90cf0000,
     {8, 34, 300, 93},
     true,
     {
         {126, "Probs", nullptr},  {136, "", nullptr},
         {137, "", nullptr},       {138, "", nullptr},
         {139, "", nullptr},       {140, "", nullptr},
         {143, "", nullptr},       {144, "", nullptr},
         {145, "", nullptr},       {108, "", nullptr},
         {109, "", nullptr},       {127, "x's", nullptr},
         {110, "", nullptr},       {111, "", nullptr},
         {112, "", nullptr},       {114, "", nullptr},
         {115, "", nullptr},       {116, "", nullptr},
         {117, "", nullptr},       {118, "", nullptr},
         {119, "", nullptr},       {120, "", nullptr},
         {157, "k", nullptr},      {146, "", "number of categories "},
         {160, "Find?", nullptr},  {147, "", "Find a probability or Distribution Functiojn?"},
         {158, "Prob", nullptr},   {150, "", "prob( X1=x1, X2=x2, .... Xk=xk) or distribution function"},
         {134, "N", nullptr},      {135, "", "N - sample size"},
         {159, "Status", nullptr}, {132, "", nullptr, "@3D4"},
         {130, "", nullptr},       {156, "&G", nullptr},
         {1, "&Q", nullptr},       {125, "&H", nullptr},
     }},
};
// ValuesIn copies the five entries, so each parameterised test of DialogResourceCheck runs once
// per dialog. The number at the end of a test's name is the index in kDiscrete: /0 is template
// 3600 and /4 is 3800. Appending a dialog keeps those numbers, inserting one shifts them.
INSTANTIATE_TEST_SUITE_P(Discrete, DialogResourceCheck, ::testing::ValuesIn(kDiscrete));

// The kind, alignment (labels) and place of a control; a size of 0 is not checked (the
// multinomial's labels, whose sizes are not given).
struct Placed {
    // Has to equal the id of the control at the same index in the template, since controls are
    // paired by position and not looked up by id.
    int id;
    // Compared for equality, so a DefaultPushButton does not pass for a PushButton, nor a Result
    // for an Edit.
    ControlKind kind;
    // Holds alignment bits only: the test masks the template's flags with kRight and kCentre
    // before comparing. A 0 therefore demands that neither bit is set, as for labels 160 and 134
    // of the multinomial; it does not mean unchecked.
    std::uint32_t flags;
    // x and y are compared for every control. A cx of 0 drops the check of both cx and cy, so a
    // height given beside a zero width would go unnoticed.
    platform::DialogRect rect;
};

// One template's expected controls, kept apart from ExpectedDialog because that table carries
// texts and help lines while this one carries geometry.
struct Layout {
    // Looked up through ProgramTemplate, and put into the failure messages so that a failing
    // dialog can be told from the others.
    int templateId;
    // Must be complete and in template order: the test compares the count first and then goes
    // index by index.
    std::vector<Placed> controls;
};

// Rows keep an even pitch within a dialog, which helps when checking a number by eye: 14 in
// template 3600 (y = 3, 17, 31, 45, 59) and 15 in 4000 (4, 19, 34, 49). The multinomial's two rows
// of ten abut, each edit 26 wide from x = 34, so the second starts at 60 and the last ends at 268
// + 26 = 294, inside the dialog's 300. Ids jump within those rows (140 to 143, 145 to 108, 112 to
// 114), so a column can't be worked out from its id.
const Layout kLayouts[] = {
    {3600,
     {
         {126, ControlKind::Label, platform::kRight, {0, 3, 32, 12}},
         {136, ControlKind::Edit, 0, {36, 3, 40, 13}},
         {127, ControlKind::Label, platform::kRight, {0, 17, 32, 12}},
         {137, ControlKind::Edit, 0, {36, 17, 40, 13}},
         {157, ControlKind::Label, platform::kRight, {0, 31, 32, 12}},
         {138, ControlKind::Edit, 0, {36, 31, 40, 13}},
         {158, ControlKind::Label, platform::kRight, {0, 45, 32, 12}},
         {139, ControlKind::Result, 0, {36, 45, 40, 13}},
         {159, ControlKind::Label, platform::kRight, {0, 59, 32, 12}},
         {140, ControlKind::Result, 0, {36, 59, 40, 13}},
         {156, ControlKind::DefaultPushButton, 0, {81, 3, 20, 12}},
         {1, ControlKind::PushButton, 0, {81, 17, 20, 12}},
         {125, ControlKind::PushButton, 0, {81, 31, 20, 12}},
     }},
    {4000,
     {
         {126, ControlKind::Label, platform::kRight, {10, 4, 26, 12}},
         {136, ControlKind::Edit, 0, {46, 4, 40, 13}},
         {127, ControlKind::Label, platform::kRight, {10, 19, 26, 12}},
         {137, ControlKind::Edit, 0, {46, 19, 40, 13}},
         {157, ControlKind::Label, platform::kRight, {10, 34, 26, 12}},
         {138, ControlKind::Result, 0, {46, 34, 40, 13}},
         {158, ControlKind::Label, platform::kRight, {10, 49, 26, 12}},
         {139, ControlKind::Result, 0, {46, 49, 40, 13}},
         {156, ControlKind::DefaultPushButton, 0, {91, 4, 26, 14}},
         {1, ControlKind::PushButton, 0, {91, 20, 26, 14}},
         {125, ControlKind::PushButton, 0, {91, 35, 26, 14}},
     }},
    {3900,
     {
         {126, ControlKind::Label, platform::kRight, {8, 3, 32, 12}},
         {136, ControlKind::Edit, 0, {46, 3, 40, 13}},
         {127, ControlKind::Label, platform::kRight, {8, 17, 32, 12}},
         {137, ControlKind::Edit, 0, {46, 17, 40, 13}},
         {157, ControlKind::Label, platform::kRight, {8, 31, 32, 12}},
         {138, ControlKind::Edit, 0, {46, 31, 40, 13}},
         {158, ControlKind::Label, platform::kRight, {8, 45, 32, 12}},
         {139, ControlKind::Result, 0, {46, 45, 40, 13}},
         {159, ControlKind::Label, platform::kRight, {8, 59, 32, 12}},
         {140, ControlKind::Result, 0, {46, 59, 40, 13}},
         {156, ControlKind::DefaultPushButton, 0, {91, 3, 20, 12}},
         {1, ControlKind::PushButton, 0, {91, 17, 20, 12}},
         {125, ControlKind::PushButton, 0, {91, 31, 20, 12}},
     }},
    {3700,
     {
         {126, ControlKind::Label, platform::kRight, {0, 3, 31, 12}},
         {136, ControlKind::Edit, 0, {41, 3, 40, 13}},
         {127, ControlKind::Label, platform::kRight, {0, 17, 31, 12}},
         {137, ControlKind::Edit, 0, {41, 17, 40, 13}},
         {157, ControlKind::Label, platform::kRight, {0, 31, 31, 12}},
         {138, ControlKind::Edit, 0, {41, 31, 40, 13}},
         {158, ControlKind::Label, platform::kRight, {0, 45, 31, 12}},
         {139, ControlKind::Edit, 0, {41, 45, 40, 13}},
         {159, ControlKind::Label, platform::kRight, {0, 59, 31, 12}},
         {140, ControlKind::Result, 0, {41, 59, 40, 13}},
         {160, ControlKind::Label, platform::kRight, {0, 73, 31, 12}},
         {143, ControlKind::Result, 0, {41, 73, 40, 13}},
         {156, ControlKind::DefaultPushButton, 0, {86, 3, 20, 12}},
         {1, ControlKind::PushButton, 0, {86, 17, 20, 12}},
         {125, ControlKind::PushButton, 0, {86, 31, 20, 12}},
     }},
    {3800,
     {
         {126, ControlKind::Label, platform::kRight, {4, 10, 0, 0}},
         {136, ControlKind::Edit, 0, {34, 8, 26, 13}},
         {137, ControlKind::Edit, 0, {60, 8, 26, 13}},
         {138, ControlKind::Edit, 0, {86, 8, 26, 13}},
         {139, ControlKind::Edit, 0, {112, 8, 26, 13}},
         {140, ControlKind::Edit, 0, {138, 8, 26, 13}},
         {143, ControlKind::Edit, 0, {164, 8, 26, 13}},
         {144, ControlKind::Edit, 0, {190, 8, 26, 13}},
         {145, ControlKind::Edit, 0, {216, 8, 26, 13}},
         {108, ControlKind::Edit, 0, {242, 8, 26, 13}},
         {109, ControlKind::Edit, 0, {268, 8, 26, 13}},
         {127, ControlKind::Label, platform::kRight, {4, 25, 0, 0}},
         {110, ControlKind::Edit, 0, {34, 24, 26, 13}},
         {111, ControlKind::Edit, 0, {60, 24, 26, 13}},
         {112, ControlKind::Edit, 0, {86, 24, 26, 13}},
         {114, ControlKind::Edit, 0, {112, 24, 26, 13}},
         {115, ControlKind::Edit, 0, {138, 24, 26, 13}},
         {116, ControlKind::Edit, 0, {164, 24, 26, 13}},
         {117, ControlKind::Edit, 0, {190, 24, 26, 13}},
         {118, ControlKind::Edit, 0, {216, 24, 26, 13}},
         {119, ControlKind::Edit, 0, {242, 24, 26, 13}},
         {120, ControlKind::Edit, 0, {268, 24, 26, 13}},
         {157, ControlKind::Label, platform::kRight, {4, 41, 0, 0}},
         {146, ControlKind::Edit, 0, {34, 40, 26, 13}},
         {160, ControlKind::Label, 0, {123, 40, 0, 0}},
         {147, ControlKind::ComboList, 0, {152, 41, 51, 28}},
         {158, ControlKind::Label, platform::kRight, {7, 57, 0, 0}},
         {150, ControlKind::Result, 0, {34, 56, 35, 13}},
         {134, ControlKind::Label, 0, {75, 56, 0, 0}},
         {135, ControlKind::Result, 0, {95, 55, 32, 13}},
         {159, ControlKind::Label, platform::kRight, {1, 75, 0, 0}},
         {132, ControlKind::Status, 0, {32, 73, 260, 13}},
         {130, ControlKind::Frame3D, 0, {206, 38, 73, 28}},
         {156, ControlKind::DefaultPushButton, 0, {213, 45, 18, 16}},
         {1, ControlKind::PushButton, 0, {234, 45, 18, 16}},
         {125, ControlKind::PushButton, 0, {255, 45, 18, 16}},
     }},
};

// Walks both lists in step, so a control that is moved, dropped or reordered in a template shows
// up at its own index. Texts and help lines are left to the Discrete suite above.
TEST(DiscreteLayouts, EveryControlHasItsKindAlignmentAndPlace) {
    // The two alignment bits under test. Other flag bits of a control are masked away and may
    // change without failing here.
    constexpr std::uint32_t kAlignment = platform::kRight | platform::kCentre;
    for (const Layout &layout : kLayouts) {
        // The result is a pointer that is dereferenced from the next lines on, hence the fatal
        // check. An ASSERT leaves the whole test, so a missing template also keeps the layouts
        // after it from being compared.
        const platform::DialogResource *got = ProgramTemplate(layout.templateId);
        ASSERT_NE(got, nullptr) << layout.templateId;
        // The loop below indexes the template's controls by the table's size; with fewer controls
        // in the template it would read past the end, so a differing count has to stop the test
        // here.
        ASSERT_EQ(got->controls.size(), layout.controls.size()) << layout.templateId;
        for (std::size_t i = 0; i < layout.controls.size(); ++i) {
            const Placed &want = layout.controls[i];
            const platform::ControlTemplate &c = got->controls[i];
            // The checks below print bare values; the trace adds the template and the expected
            // control to each of their failures, for example "3800 control 147".
            SCOPED_TRACE(::testing::Message() << layout.templateId << " control " << want.id);
            // When a control has been inserted in or removed from the middle of a template and
            // another makes up the count, this is the check that shows where the order starts to
            // differ.
            EXPECT_EQ(c.id, want.id);
            EXPECT_EQ(c.kind, want.kind);
            // Applies to every kind and not just to labels: an Edit whose table entry says 0 fails
            // if its template carries kRight.
            EXPECT_EQ(c.flags & kAlignment, want.flags);
            EXPECT_EQ(c.rect.x, want.rect.x);
            EXPECT_EQ(c.rect.y, want.rect.y);
            // For label 126 of template 3800, tabled as {4, 10, 0, 0}, only the position 4, 10 is
            // compared.
            if (want.rect.cx != 0) {
                EXPECT_EQ(c.rect.cx, want.rect.cx);
                EXPECT_EQ(c.rect.cy, want.rect.cy);
            }
        }
    }
}

}  // namespace
}  // namespace kelvor
