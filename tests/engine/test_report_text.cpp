// The report page as text: the form golden cases compare, so its numbers must not drift.
#include "report/layout.h"

#include <gtest/gtest.h>

namespace ritora {
namespace {

TEST(ReportPageText, NumbersShortestUnderlineFlagAndFigureLast) {
    ReportPage page{"report2",
                    {{157, 45, 10, true, "M/Z=1/2"}, {12.5, 0.25, 10.5, false, "荷重"}},
                    ReportFigure{"joist", 15, 120, 72, 72}};
    EXPECT_EQ(pageText(page), "157\t45\t10\tU\tM/Z=1/2\n"
                              "12.5\t0.25\t10.5\t-\t荷重\n"
                              "figure\tjoist\t15\t120\t72\t72\n");
    page.figure.reset();
    page.texts.pop_back();
    EXPECT_EQ(pageText(page), "157\t45\t10\tU\tM/Z=1/2\n");
}

} // namespace
} // namespace ritora
