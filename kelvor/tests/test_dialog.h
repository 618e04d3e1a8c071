#pragma once
// The dialog class of the test dialogs: the control objects, set-up and press of its form.
#include "kelvor/dialogbase/problem_dialog.h"
#include "kelvor/tests/test_form.h"

namespace kelvor {

class TestDialog : public ProblemDialog {
public:
    TestDialog(QWidget *parent, int resourceId, const TestForm &form, platform::TModule *module = nullptr);

protected:
    void SetupFields(Fields &fields) override { form_.setUp(fields); }
    void Compute(Fields &fields) override { form_.press(fields); }

private:
    const TestForm &form_;
};

// One class per dialog, named as the menu's command table names it.
template <const TestForm &Form>
class TestDialogOf final : public TestDialog {
public:
    TestDialogOf(QWidget *parent, int resourceId, platform::TModule *module = nullptr)
        : TestDialog(parent, resourceId, Form, module) {}
};

}  // namespace kelvor
