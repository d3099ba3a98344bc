// The engine's files through its file access: memory in place of a disk, where the browser
// keeps them, with no current directory of the process involved.
#include "app/page.h"
#include "app/program.h"
#include "files/file_access.h"
#include "files/text_file.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ritora {
namespace {

namespace fs = std::filesystem;

TEST(MemoryFiles, KeepBytesByPathAndRefuseWhatADiskRefuses) {
    MemoryFiles memory;
    EXPECT_FALSE(memory.exists("/m/a.txt"));
    memory.write("/m/a.txt", std::string("\x82\xA0\r\n\0z", 6), AtLink::WriteThrough);
    EXPECT_TRUE(memory.exists("/m/./b/../a.txt"));
    EXPECT_EQ(memory.read("/m/a.txt", 6), std::string("\x82\xA0\r\n\0z", 6));
    try {
        memory.read("/m/a.txt", 5);
        ADD_FAILURE() << "a file past the limit was read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "/m/a.txt: ファイルが大きすぎます");
    }
    try {
        memory.read("/m/none.txt", 100);
        ADD_FAILURE() << "a missing file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("/m/none.txt: ") + std::strerror(ENOENT));
    }
}

// The engine's files as the browser holds them: a start folder that no disk has.
class InMemory : public ::testing::Test {
protected:
    InMemory() {
        for (const auto& entry : fs::directory_iterator(RITORA_SOURCE_DATA)) {
            std::ifstream in(entry.path(), std::ios::binary);
            memory.write(start / "data" / entry.path().filename(),
                         std::string(std::istreambuf_iterator<char>(in), {}), AtLink::WriteThrough);
        }
        useFiles(memory);
    }
    ~InMemory() override { useFiles(systemFiles()); }

    const fs::path start = "/nowhere-on-disk/start";
    MemoryFiles memory;
    test::ScriptedUi ui;
};

TEST_F(InMemory, TheProgramStartsLooksUpAndSavesWithoutTheDisk) {
    const fs::path before = fs::current_path();
    Program program(ui, start);
    program.start();
    EXPECT_EQ(ui.errors, std::vector<std::string>{});
    // The shipped deflection limits, read from memory.
    EXPECT_EQ(program.grid(1, 1).text(), "1/300");

    program.showPage(PageId::Joists);
    Page& joists = program.current();
    joists.cell("species").choose(0);
    EXPECT_FALSE(joists.cell("fb").text().empty());
    // A look-up returns to the start folder first: here that moves no directory of the process.
    EXPECT_EQ(fs::current_path(), before);

    ASSERT_TRUE(program.writeMemberFile((start / "a.nda").string()));
    EXPECT_FALSE(fs::exists(start));
    const std::vector<std::string> lines = readLines(start / "a.nda");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), joists.cell("species").text());
    EXPECT_NE(memory.read(start / "a.nda", 1 << 20).find("\r\n"), std::string::npos);
}

} // namespace
} // namespace ritora
