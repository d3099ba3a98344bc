// The scripted user's report viewer keeps every page it is shown.
#include "scripted_ui.h"

#include "app/form.h"
#include "report/report.h"

namespace ritora::test {

void ScriptedUi::showReport(const ReportPage& page) {
    reports.push_back(page.name);
    shownReports.push_back(page);
}

void ScriptedUi::showDialog(Form& dialog) {
    dialogsShown.push_back(dialog.name());
}

void ScriptedUi::closeDialog(Form& dialog) {
    dialogsClosed.push_back(dialog.name());
}

} // namespace ritora::test
