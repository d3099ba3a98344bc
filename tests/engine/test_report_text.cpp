// The report page as text: the form golden cases compare, so its numbers must not drift; and
// the escapes that keep each of its texts, and the command line's fields, whole.
#include "app/field_text.h"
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

TEST(ReportPageText, AControlCharacterOrTabOfATextStaysInItsField) {
    const ReportPage page{"report2", {{25, 25, 11, false, "○根太：2階\x1b[2J\t床"}}, std::nullopt};
    EXPECT_EQ(pageText(page), "25\t25\t11\t-\t○根太：2階\\x1b[2J\\t床\n");
}

TEST(FieldText, ControlCharactersEscapedBackslashOnlyInAField) {
    const struct {
        std::string text;
        const char* field;
        const char* controls;
    } cases[] = {
        {"すぎ　無等級材 1/300", "すぎ　無等級材 1/300", "すぎ　無等級材 1/300"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd", "a\\tb\\nc\\rd"},
        {"C:\\x", "C:\\\\x", "C:\\x"},
        {"\x1b[31m", "\\x1b[31m", "\\x1b[31m"},
        {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
        {"\x7f\x01\x1f", "\\x7f\\x01\\x1f", "\\x7f\\x01\\x1f"},
        {"\u009b2J \u0085", "\\u009b2J \\u0085", "\\u009b2J \\u0085"},
        {"\u00a0é\xc2", "\u00a0é\xc2", "\u00a0é\xc2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeField(c.text), c.field) << c.field;
        EXPECT_EQ(escapeControls(c.text), c.controls) << c.controls;
    }
}

} // namespace
} // namespace ritora
