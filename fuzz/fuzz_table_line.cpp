// Table lines and table files: splitting and the code page 932 reading take any bytes.
#include "files/text_file.h"
#include "fuzz_support.h"
#include "loads/ref_table.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)ritora::splitFields(bytes);
    const auto path = ritora::fuzz::startFolder() / "table.txt";
    ritora::fuzz::writeBytes(path, data, size);
    try {
        for (const auto& line : ritora::readLines(path))
            (void)ritora::splitFields(line);
    } catch (const ritora::FileError&) {
    }
    return 0;
}
