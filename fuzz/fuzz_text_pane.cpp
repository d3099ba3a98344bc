// The text pane's open on any file, then its edits: nothing the file holds breaks them.
#include "app/program.h"
#include "fuzz_support.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ritora;
    const std::filesystem::path& folder = fuzz::startFolder();
    const auto path = folder / "pane.txt";
    fuzz::writeBytes(path, data, size);
    fuzz::QuietUi ui;
    ui.openFile = path.string();
    WindowState window;
    TextPane pane(ui, window);
    pane.open();
    const std::size_t length = pane.text().size();
    pane.setSelection(length / 3, length / 2);
    pane.copy();
    pane.cut();
    pane.paste();
    pane.appendLine("ritora");
    return 0;
}
