// Code page 932 files: the bytes on disk, line ends, and writes that must not damage a file.
#include "files/text_file.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace ritora {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and raw access to the bytes. Reading and writing
// around the functions under test keeps a mistake made alike in both directions from cancelling
// itself out.
class TextFile : public ::testing::Test {
protected:
    TextFile() {
        // An array and not a pointer to a literal, because mkdtemp writes the name it chose over
        // the X characters.
        char pattern[] = "/tmp/ritora-text-XXXXXX";
        dir = ::mkdtemp(pattern);
    }
    // Runs after a failed assertion too, so no folder is left behind.
    ~TextFile() override { fs::remove_all(dir); }

    static std::string bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void putBytes(const fs::path& path, const std::string& raw) {
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // when the function returns.
        std::ofstream(path, std::ios::binary) << raw;
    }

    fs::path dir;
};

TEST_F(TextFile, UnitAndFullWidthSignsKeepTheirCodes) {
    // Their code page 932 codes: the row 13 signs exist only there, and the full-width minus and
    // wave dash are where other Shift JIS tables differ.
    const struct {
        const char* text;
        const char* cp932;
    } cases[] = {
        {"㎡", "\x87\x75"}, {"㎝", "\x87\x70"}, {"①", "\x87\x40"},  {"≦", "\x81\x85"}, {"＞", "\x81\x84"},
        {"－", "\x81\x7C"}, {"　", "\x81\x40"}, {"～", "\x81\x60"}, {"ｱ", "\xB1"},
    };
    const fs::path file = dir / "signs.txt";
    for (const auto& c : cases) {
        writeLines(file, {c.text});
        // The bytes are checked before the reading back: a wrong code used in both directions
        // would survive the round trip. For ㎡ the file holds 87 75 0D 0A.
        EXPECT_EQ(bytes(file), std::string(c.cp932) + "\r\n") << c.text;
        EXPECT_EQ(readLines(file), std::vector<std::string>{c.text}) << c.text;
    }
}

TEST_F(TextFile, EveryLineEndsInCrLfAndAnyLineEndReads) {
    const fs::path file = dir / "lines.txt";
    writeLines(file, {"名称：", "", "a"});
    // The empty line is written as a bare CR LF and is not dropped.
    EXPECT_EQ(bytes(file), "\x96\xBC\x8F\xCC\x81\x46\r\n\r\na\r\n");

    // A break ends a line and does not start another, so a break at the end of the file adds no
    // empty line, and a last line without one still counts.
    const struct {
        const char* name;
        const char* raw;
        std::vector<std::string> lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"no break after the last line", "a\r\nb", {"a", "b"}},
        {"an empty line in the middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        putBytes(file, c.raw);
        EXPECT_EQ(readLines(file), c.lines) << c.name;
    }
}

TEST_F(TextFile, LinesPastTheCountAreNotKeptYetStillDecoded) {
    const fs::path file = dir / "count.txt";
    // Mixes CR LF and LF and leaves the last line without a break. The empty second line counts
    // towards the limit like any other.
    putBytes(file, "a\r\n\r\nb\nc");
    EXPECT_EQ(readLines(file, 2), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(readLines(file, 0), std::vector<std::string>{});
    // A limit above the four lines there are gives them all, without padding.
    EXPECT_EQ(readLines(file, 9), (std::vector<std::string>{"a", "", "b", "c"}));
    // A byte code page 932 cannot read stops the file wherever it stands.
    putBytes(file, "a\r\nb\r\n\xFF\r\n");
    EXPECT_THROW(readLines(file, 1), FileError);
}

TEST_F(TextFile, ALinkIsWrittenThroughOrRefusedAsTheWriterSays) {
    const struct {
        const char* name;
        bool link;
        bool targetExists;
        AtLink atLink;
        bool written;
    } cases[] = {
        {"a link to a file, written through", true, true, AtLink::WriteThrough, true},
        {"a dangling link, written through", true, false, AtLink::WriteThrough, true},
        {"a link to a file, refused", true, true, AtLink::Refuse, false},
        {"a dangling link, refused", true, false, AtLink::Refuse, false},
        {"a plain file under a refusing writer", false, true, AtLink::Refuse, true},
        {"no file under a refusing writer", false, false, AtLink::Refuse, true},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty folder. The link and its target lie in different folders,
        // so a temporary file beside the name can be counted apart from the target.
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        fs::create_directories(dir / "elsewhere");
        const fs::path name = dir / "out" / "a.nda";
        // Where the new bytes must land: behind the link if there is one, else under the name
        // itself.
        const fs::path target = c.link ? dir / "elsewhere" / "v.txt" : name;
        if (c.targetExists)
            putBytes(target, "old");
        if (c.link)
            fs::create_symlink("../elsewhere/v.txt", name);
        bool refused = false;
        try {
            writeLines(name, {"new"}, c.atLink);
        } catch (const FileError& e) {
            refused = true;
            // The message must name the path the caller gave, which is the link and not its
            // target.
            EXPECT_NE(std::string(e.what()).find(name.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(refused, !c.written) << c.name;
        // is_symlink looks at the name itself without following it. Renaming a new file over the
        // name would turn the link into a plain file and fail here.
        EXPECT_EQ(fs::is_symlink(name), c.link) << c.name << ": the link must stay";
        if (c.written)
            EXPECT_EQ(bytes(target), "new\r\n") << c.name;
        else if (c.targetExists)
            EXPECT_EQ(bytes(target), "old") << c.name;
        else
            EXPECT_FALSE(fs::exists(target)) << c.name;
        // One entry is expected in all six cases, the link or the written file; a leftover
        // temporary file would make two.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()),
                  c.link || c.written)
            << c.name << ": a temporary file stayed behind";
    }
}

TEST_F(TextFile, FailedWritesLeaveTheOldFile) {
    const fs::path file = dir / "kept.txt";
    writeLines(file, {"old"});

    // U+4E02 is a JIS X 0212 kanji that code page 932 lacks; the emoji is outside it too.
    for (const char* missing : {"丂", "😀"}) {
        try {
            // The first line can be encoded and the second cannot, so a writer that put out line
            // by line into the file itself would already have lost the old text.
            writeLines(file, {"new", std::string("x") + missing});
            ADD_FAILURE() << missing << " was written";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
        EXPECT_EQ(bytes(file), "old\r\n");
        // The old file alone is left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "a temporary file stayed behind";
    }

    try {
        writeLines(dir / "no-such-folder" / "a.txt", {"a"});
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileError& e) {
        // Compared with the system's own text for the error, so the test does not depend on its
        // wording or language.
        EXPECT_NE(std::string(e.what()).find(std::strerror(ENOENT)), std::string::npos) << e.what();
    }
    try {
        readLines(dir / "missing.txt");
        ADD_FAILURE() << "read a missing file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(std::strerror(ENOENT)), std::string::npos) << e.what();
    }
}

TEST_F(TextFile, AReadOnlyFileIsNotReplaced) {
    // A file the user may not write stays as it is, although the folder would let a new file
    // be renamed over it. Root may write anything: the write is tried as another user.
    const fs::path file = dir / "locked.txt";
    writeLines(file, {"old"});
    // The folder is open to everyone, so a refusal can come only from the file's own permissions.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Giving up root cannot be taken back, so it is done in a child process and the test itself
    // keeps its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, the group can no longer be
        // changed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        // The child leaves through _exit on each path. A normal return would run the fixture's
        // destructor and delete the folder while the parent still needs it.
        try {
            writeLines(file, {"new"});
            ::_exit(1);
        } catch (const FileError& e) {
            ::_exit(std::string(e.what()).find(std::strerror(EACCES)) != std::string::npos ? 0 : 2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: another message, 3: no other user";
    EXPECT_EQ(bytes(file), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "a temporary file stayed behind";
}

TEST_F(TextFile, ANameAtTheFileSystemsLimitIsWrittenAndReplaced) {
    // The temporary name beside the target must not pass the limit the target's name meets.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"255 ASCII bytes", std::string(251, 'a') + ".nda"},
        {"85 kanji in UTF-8",
         [] {
             std::string n;
             for (int i = 0; i < 84; ++i)
                 n += "邸";
             return n + "a.t";
         }()},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.file.size(), 255u) << c.name;
        const fs::path file = dir / c.file;
        // The first write creates the file and the second replaces it, since both have to cope
        // with the long name.
        writeLines(file, {"old"});
        writeLines(file, {"new"});
        EXPECT_EQ(bytes(file), "new\r\n") << c.name;
    }
    // One file from each case, both still in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "a temporary file stayed behind";
}

} // namespace
} // namespace ritora
