#pragma once
// For the tests: presses the compute button of a continuous distribution dialog, either on
// plain field texts or through a real dialog window driven by control id, so one table of
// cases checks both; and the form of each template.

#include <string>
#include <vector>

#include "kelvor/distributions/continuous_dialog.h"
#include "kelvor/distributions/continuous_form.h"
#include "kelvor/distributions/continuous_forms.h"
#include "kelvor/distributions/continuous_press_inputs.h"
#include "kelvor/fields/text_fields.h"
#include "platform/dialogkit/testing/dialog_driver.h"
#include "platform/framework/deferred_delete.h"

namespace kelvor {

class PressHarness {
public:
    enum class Kind { Texts, Dialog };
    static std::vector<Kind> Kinds() { return {Kind::Texts, Kind::Dialog}; }
    static std::string Name(Kind kind) { return kind == Kind::Texts ? "Texts" : "Dialog"; }

    explicit PressHarness(Kind kind) : kind_(kind) {}

    // The texts of the form's edits after one press, starting from `texts`.
    FieldTexts Press(const ContinuousForm &form, const FieldTexts &texts) const {
        return kind_ == Kind::Texts ? PressTexts(form, texts) : PressDialog(form, texts);
    }

    // What an input field holds of `typed`: a dialog's edit takes no more than a press reads.
    std::string Holds(const NumberInput &input, const std::string &typed) const {
        return kind_ == Kind::Texts ? typed : typed.substr(0, CharsOf(input.width));
    }

private:
    static FieldTexts PressTexts(const ContinuousForm &form, const FieldTexts &texts) {
        TextFields fields(texts);
        RunForm(form, fields);
        return fields.Texts();
    }

    static FieldTexts PressDialog(const ContinuousForm &form, const FieldTexts &texts) {
        auto *dialog = new ContinuousDialog(nullptr, form.templateId, form);
        dialog->Create();
        platform::DialogDriver driver(*dialog);
        for (const auto &[id, text] : texts) driver.SetText(id, QString::fromStdString(text));
        driver.Press(form.computeId);

        FieldTexts after;
        for (std::size_t i = 0; i < form.InputCount(); ++i)
            after[form.inputs[i].id] = driver.Text(form.inputs[i].id).toStdString();
        after[form.resultId] = driver.Text(form.resultId).toStdString();

        driver.Press(1);
        platform::RunDeferredDeletions();
        return after;
    }

    Kind kind_;
};

}  // namespace kelvor
