// One row per dialog command of menu 99. To add a dialog class, include its header
// here and replace the row's nullptr by Open<ItsClass>.
#include "kelvor/shell/command_table.h"

#include "kelvor/distributions/continuous_dialogs.h"
#include "kelvor/distributions/discrete_dialogs.h"
#include "kelvor/fit/pvgoodfitdlg.h"
#include "kelvor/power/power_dialogs.h"
#include "kelvor/power/pvfennickdlg.h"
#include "kelvor/power/pvfetpowdlg.h"
#include "kelvor/shell/pvaboutdlg.h"
#include "kelvor/tests/test_dialogs.h"

#include <algorithm>

namespace kelvor {
namespace {

// Rows ascend by command, with a gap at 1047, while the template ids follow no such order: 1001
// opens template 2900 and 1002 template 100. Each Open<...> is a separate function with the same
// signature, which lets one array hold factories for different classes. Keep commands unique,
// because a lookup stops at the first match.
constexpr DialogCommand commands[] = {
    // command template  opens
    {1001, 2900, Open<PVdialog1Dlg>},
    {1002, 100, Open<PVdialog2Dlg>},
    {1003, 200, Open<PVdialog3Dlg>},
    {1004, 300, Open<PVdialog4Dlg>},
    {1005, 400, Open<PVdialog5Dlg>},
    {1006, 500, Open<PVdialog6Dlg>},
    {1007, 600, Open<PVdialog7Dlg>},
    {1008, 700, Open<PVdialog8Dlg>},
    {1009, 800, Open<PVdialog9Dlg>},
    {1010, 900, Open<PVdialog10Dlg>},
    {1011, 1000, Open<PVdialog11Dlg>},
    {1012, 1100, Open<PVdialog12Dlg>},
    {1013, 1200, Open<PVdialog14Dlg>},
    {1014, 1300, Open<PVdialog15Dlg>},
    {1015, 1400, Open<PVdialog16Dlg>},
    {1016, 1500, Open<PVdialog17Dlg>},
    {1017, 1600, Open<PVdialog18Dlg>},
    {1018, 1700, Open<PVdialog19Dlg>},
    {1019, 1800, Open<PVdialog20Dlg>},
    {1020, 3500, Open<PVbetaqdlgDlg>},
    {1021, 3600, Open<PVbinomialDlg>},
    {1022, 4000, Open<PVpoissonDlg>},
    {1023, 3900, Open<PVnegbinDlg>},
    {1024, 3700, Open<PVhypergeoDlg>},
    {1025, 3800, Open<PVmultinomDlg>},
    {1026, 2100, Open<PVpower1zDlg>},
    {1027, 2200, Open<PVpower2zDlg>},
    {1028, 2000, Open<PVpowert1Dlg>},
    {1029, 1900, Open<PVpowerDlg>},
    {1030, 3200, Open<PVfennickDlg>},
    {1031, 2300, Open<PVmarrickp1p2Dlg>},
    {1032, 3000, Open<PVfetpowDlg>},
    {1033, 3300, Open<PVwilcoxpDlg>},
    {1034, 4400, Open<PVwestmeanDlg>},
    {1035, 4500, Open<PVwestpropDlg>},
    {1036, 2400, Open<PVztest1_dlgDlg>},
    {1037, 2500, Open<PVttest1_dlgDlg>},
    {1038, 2700, Open<PVztest_dlgDlg>},
    {1039, 2600, Open<PVttest_dlgDlg>},
    {1040, 4300, Open<PVptest1_dlgDlg>},
    {1041, 4100, Open<PVexactp1_dlgDlg>},
    {1042, 4200, Open<PVptest_dlgDlg>},
    {1043, 3100, Open<PVfetwDlg>},
    {1044, 3400, Open<PVwilcox2xktestDlg>},
    {1045, 4600, Open<PVgoodfitDlg>},
    {1046, 4700, Open<PVrxctableDlg>},
    {1048, 2800, Open<PVaboutDlg>},
};

}  // namespace

// A view of the static array, not a copy, so the span and pointers to its rows stay valid for the
// whole run.
std::span<const DialogCommand> DialogCommands() { return commands; }

// Searches the rows from the front, comparing their command member. For 1002 it returns the
// address of the second row; for 1047 the search reaches the end and the result is nullptr, so
// callers must test it before use. The pointer leads into the table itself, so it equals the
// address of the row seen through DialogCommands().
const DialogCommand *FindDialogCommand(int command) {
    const auto it = std::ranges::find(commands, command, &DialogCommand::command);
    return it == std::end(commands) ? nullptr : &*it;
}

}  // namespace kelvor
