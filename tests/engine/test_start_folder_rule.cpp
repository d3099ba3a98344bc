// The start folder rule: the current folder with data/ wins; else the user's folder, seeded once.
#include "app/start_folder_rule.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace ritora {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, so a test can name a deep path at once. The temporary
// stream closes at the end of its statement, so the bytes are on disk when put returns.
void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// An installed share/ritora with one table and a help page, a user's home and a work folder.
class StartFolderRule : public ::testing::Test {
protected:
    StartFolderRule() {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/ritora-rule-XXXXXX";
        root = ::mkdtemp(pattern);
        // Only the current and installed folders get created here. The user's folder and its
        // parent home stay absent, so each test starts as a first run.
        places = {root / "work", root / "home" / "ritora", root / "share" / "ritora"};
        fs::create_directories(places.current);
        put(places.installed / "data" / "seki.txt", "installed\r\n");
        put(places.installed / "help" / "help.htm", "<p>help</p>");
    }
    ~StartFolderRule() override {
        // The error_code overload reports failure without throwing, and an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path root;
    StartFolderPlaces places;
};

TEST_F(StartFolderRule, ACurrentFolderHoldingDataWinsAndTheUserFolderIsNotMade) {
    fs::create_directories(places.current / "data");
    const StartFolderChoice choice = chooseStartFolder(places);
    EXPECT_EQ(choice.error, "");
    EXPECT_EQ(choice.folder, places.current);
    EXPECT_FALSE(fs::exists(places.user));
}

TEST_F(StartFolderRule, AnEmptyUserFolderGetsTheInstalledTablesAndHelp) {
    const StartFolderChoice choice = chooseStartFolder(places);
    EXPECT_EQ(choice.error, "");
    EXPECT_EQ(choice.folder, places.user);
    EXPECT_EQ(bytesOf(places.user / "data" / "seki.txt"), "installed\r\n");
    EXPECT_EQ(bytesOf(places.user / "help" / "help.htm"), "<p>help</p>");
    // Only the two folders: no temporary copy left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(places.user), fs::directory_iterator()), 2);
}

TEST_F(StartFolderRule, AnExistingDataFolderIsKeptWhileAMissingHelpIsAdded) {
    put(places.user / "data" / "seki.txt", "edited\r\n");
    const StartFolderChoice choice = chooseStartFolder(places);
    EXPECT_EQ(choice.error, "");
    EXPECT_EQ(bytesOf(places.user / "data" / "seki.txt"), "edited\r\n");
    EXPECT_EQ(bytesOf(places.user / "help" / "help.htm"), "<p>help</p>");
}

TEST_F(StartFolderRule, ReadOnlyInstalledTablesAreCopiedWritable) {
    fs::permissions(places.installed / "data" / "seki.txt", fs::perms::owner_read | fs::perms::group_read);
    // This has to be an ASSERT: for a missing file, status gives unknown permissions with every
    // bit set, and the check below would pass without a copy.
    ASSERT_EQ(chooseStartFolder(places).error, "");
    EXPECT_NE(fs::status(places.user / "data" / "seki.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(StartFolderRule, NoInstalledTablesIsAnErrorNamingWhereTheyWereLookedFor) {
    fs::remove_all(places.installed);
    const StartFolderChoice choice = chooseStartFolder(places);
    EXPECT_EQ(choice.error, (places.installed / "data").string() + ": No such file or directory");
    EXPECT_FALSE(fs::exists(places.user / "data"));
}

TEST_F(StartFolderRule, AUserFolderThatCannotBeMadeGivesTheSystemText) {
    // A regular file named home blocks the making of home/ritora, which fails for every account,
    // root included.
    put(root / "home", "a file where the folder should be");
    const StartFolderChoice choice = chooseStartFolder(places);
    EXPECT_EQ(choice.folder, fs::path());
    EXPECT_NE(choice.error.find("Not a directory"), std::string::npos) << choice.error;
}

TEST(InstalledShareFolder, IsShareRitoraOfTheExecutablesPrefix) {
    EXPECT_EQ(installedShareFolder("/opt/x/bin/ritora"), fs::path("/opt/x/share/ritora"));
    // Paths compare element by element, so the ".." must be resolved before bin/ritora is
    // replaced: /usr/bin/../bin becomes /usr/bin, whose prefix is /usr.
    EXPECT_EQ(installedShareFolder("/usr/bin/../bin/ritora"), fs::path("/usr/share/ritora"));
}

} // namespace
} // namespace ritora
