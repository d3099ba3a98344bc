// Every member data file kind as the command line takes it: opened on a fresh start, calculated,
// its sheet written and the file saved. The input's first line names the kind by its
// extension ("nda"), any other first line picks one by its bytes, so a new kind of the page
// table is fuzzed without a target of its own. A file the program wrote must read back and
// write again byte for byte.
#include "app/program.h"
#include "files/text_file.h"
#include "fuzz_support.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::vector<ritora::PageId>& kinds() {
    static const std::vector<ritora::PageId> ids = [] {
        std::vector<ritora::PageId> list;
        for (const auto& entry : ritora::pageTable())
            if (*entry.extension != '\0')
                list.push_back(entry.id);
        return list;
    }();
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ritora;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = all.find('\n');
    if (eol == std::string_view::npos)
        return 0;
    const PageEntry* named = pageForExtension(all.substr(0, eol));
    const PageId id = named && *named->extension ? named->id : kinds()[eol % kinds().size()];
    const std::filesystem::path& folder = fuzz::startFolder();
    const std::string ext = pageEntry(id).extension;
    const auto input = folder / ("in." + ext);
    fuzz::writeBytes(input, data + eol + 1, size - eol - 1);

    fuzz::QuietUi ui;
    Program program(ui, folder);
    program.clock = [] { return std::string("2024/05/17 9:03:27"); };
    program.start();
    program.showPage(id);
    if (!program.current().fileKind() || !program.readMemberFile(input.string()))
        return 0;
    program.current().run("calc");
    program.current().run("write");
    (void)program.current().composeReport();
    const auto first = folder / ("first." + ext);
    if (!program.writeMemberFile(first.string()))
        return 0;

    fuzz::QuietUi again;
    Program second(again, folder);
    second.start();
    second.showPage(id);
    const auto copy = folder / ("second." + ext);
    if (!second.readMemberFile(first.string()) || !second.writeMemberFile(copy.string()) ||
        bytesOf(first) != bytesOf(copy))
        std::abort();
    return 0;
}
