// The widget tests' report of an unscripted question: a QtTest failure of the running test.
#include "../engine/scripted_ui.h"

#include <QtTest>

namespace ritora::test {

void failUnscriptedQuestion(const std::string& text) {
    const std::string what = "no answer scripted for the question: " + text;
    QTest::qFail(what.c_str(), __FILE__, __LINE__);
}

} // namespace ritora::test
