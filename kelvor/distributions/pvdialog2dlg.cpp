/*
 * Computes a normal probability from three edits and shows it in a fourth. Find maps each command
 * to its handler and passes unknown ones to the base class; CmGo reads the inputs, standardizes x
 * and lets Probnorm write the result text.
 */
#include "kelvor/distributions/pvdialog2dlg.h"

#include "kelvor/shell/number_fields.h"
#include "ormund.h"
#include "platform/system/help_engine.h"

namespace kelvor {

PVdialog2Dlg::PVdialog2Dlg(QWidget *parent, int resourceId, platform::TModule *module)
    : PVDialog(parent, resourceId, module) {
    Edit1 = new platform::TEdit(this, 101, 81);
    Edit2 = new platform::TEdit(this, 102, 81);
    Edit3 = new platform::TEdit(this, 103, 81);
    Edit4 = new platform::TEdit(this, 104, 81);
}

PVdialog2Dlg::~PVdialog2Dlg() = default;

bool PVdialog2Dlg::Find(int command) {
    static constexpr platform::Response<PVdialog2Dlg> table[] = {
        {105, &PVdialog2Dlg::CmGo},
        {1, &PVdialog2Dlg::CmQuit},
        {107, &PVdialog2Dlg::CmHelp},
    };
    return platform::Respond(*this, table, command) || PVDialog::Find(command);
}

void PVdialog2Dlg::SetupWindow() {
    PVDialog::SetupWindow();
    Edit1->SetText("");
    Edit2->SetText("");
    Edit3->SetText("");
    platform::pvSetComputeButton(GetViewHandle(), 105);
}

void PVdialog2Dlg::CmGo() {
    double x = 0, mean = 0, sd = 1;
    char buffer[40] = {};
    FillBlanks(buffer, 40);
    // Adding the counts, rather than stopping at the first failure, lets one press mark every
    // unreadable field.
    int errors = ReadEditDouble(Edit1, x) + ReadEditDouble(Edit2, mean) + ReadEditDouble(Edit3, sd);
    // An unreadable sd keeps its default of 1 and passes, so its "Error" mark is not overwritten;
    // 0 and negative values are replaced here.
    if (!(sd > 0.0)) {
        Edit3->SetText("s>0.0");
        ++errors;
    }
    if (errors != 0) {
        Edit4->SetText("Error");
        return;
    }
    const double z = (x - mean) / sd;
    if (Probnorm(buffer, z) != 0)
        Edit4->SetText("Overflow");
    else
        Edit4->SetText(buffer);
}

void PVdialog2Dlg::CmQuit() { CloseView(1); }

void PVdialog2Dlg::CmHelp() { platform::WinHelp(GetHandle(), "dist.hlp", platform::HelpCommand::Context, kHelpContext); }

} // namespace kelvor
