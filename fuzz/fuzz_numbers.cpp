// The number rules on any text: reading never crashes, and a number shown reads back as the
// same text.
#include "app/rules.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = ritora::readNumber(text);
    if (!value)
        return 0;
    const std::string shown = ritora::showNumber(*value);
    const auto again = ritora::readNumber(shown);
    if (!again || ritora::showNumber(*again) != shown)
        std::abort();
    for (int decimals = 0; decimals <= 3; ++decimals)
        (void)ritora::roundHalfUp(*value, decimals);
    (void)ritora::snowRoundUp(*value);
    return 0;
}
