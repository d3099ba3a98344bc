// The fixed basic data as the start restores and pushes it: any data/kihon.txt ends the start
// with a message at worst.
#include "app/program.h"
#include "fuzz_support.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ritora;
    const std::filesystem::path& folder = fuzz::startFolder();
    fuzz::writeBytes(folder / "data" / "kihon.txt", data, size);
    fuzz::QuietUi ui;
    Program program(ui, folder);
    program.start();
    program.showPage(PageId::BasicData);
    program.current().run("calc");
    return 0;
}
