#pragma once
// For the tests: one press of a test dialog's compute button, either on a table of texts or
// through the real dialog window driven by control id, so one table of presses checks both. The
// press starts from the dialog's set-up; the given texts are typed over it (results too, as if a
// press before had shown them) and the given check boxes are clicked on.
#include "kelvor/fields/text_fields.h"
#include "kelvor/tests/test_dialog.h"
#include "kelvor/tests/test_form.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

#include <set>
#include <string>
#include <vector>

namespace kelvor::testing {

struct Typed {
    FieldTexts texts;
    std::set<int> checked;
};

class TestPressHarness {
public:
    enum class Kind { Texts, Dialog };
    static std::vector<Kind> Kinds() { return {Kind::Texts, Kind::Dialog}; }
    static std::string Name(Kind kind) { return kind == Kind::Texts ? "Texts" : "Dialog"; }

    explicit TestPressHarness(Kind kind) : kind_(kind) {}

    // The text of every control object of the form after the press.
    FieldTexts Press(const TestForm &form, const Typed &typed) const {
        return kind_ == Kind::Texts ? PressTexts(form, typed) : PressDialog(form, typed);
    }

private:
    static FieldTexts PressTexts(const TestForm &form, const Typed &typed) {
        TextFields fields;
        form.setUp(fields);
        for (const auto &[id, text] : typed.texts) fields.SetText(id, text);
        for (int id : typed.checked) fields.SetChecked(id, true);
        form.press(fields);
        FieldTexts after;
        for (const ControlObject &c : form.controls)
            after[c.id] = c.kind == ObjectKind::CheckBox ? (fields.IsChecked(c.id) ? "1" : "0") : fields.TextOf(c.id);
        return after;
    }

    static FieldTexts PressDialog(const TestForm &form, const Typed &typed) {
        auto *dialog = new TestDialog(nullptr, form.templateId, form);
        dialog->Create();
        platform::DialogDriver driver(*dialog);
        for (const auto &[id, text] : typed.texts) driver.SetText(id, QString::fromStdString(text));
        for (int id : typed.checked)
            if (!driver.IsChecked(id)) driver.Press(id);
        driver.Press(form.commands.compute);
        FieldTexts after;
        for (const ControlObject &c : form.controls)
            after[c.id] =
                c.kind == ObjectKind::CheckBox ? (driver.IsChecked(c.id) ? "1" : "0") : driver.Text(c.id).toStdString();
        driver.Press(1);
        platform::RunDeferredDeletions();
        return after;
    }

    Kind kind_;
};

}  // namespace kelvor::testing
