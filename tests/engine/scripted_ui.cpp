// The scripted user's report viewer keeps every page it is shown.
#include "scripted_ui.h"

#include "report/report.h"

namespace ritora::test {

void ScriptedUi::showReport(const ReportPage& page) {
    reports.push_back(page.name);
    shownReports.push_back(page);
}

} // namespace ritora::test
