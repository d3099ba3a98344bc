// The engine tests' report of an unscripted question: a GoogleTest failure.
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace ritora::test {

void failUnscriptedQuestion(const std::string& text) {
    ADD_FAILURE() << "no answer scripted for the question: " << text;
}

} // namespace ritora::test
