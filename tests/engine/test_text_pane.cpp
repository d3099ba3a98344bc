// The text pane: its file name rules, clearing, widening, the clipboard and printing.
#include "app/window_state.h"
#include "files/text_file.h"
#include "scripted_ui.h"
#include "sheets/text_pane.h"

#include <cstring>
#include <gtest/gtest.h>

namespace ritora {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Drives a TextPane through a scripted user interface and reads back what it did: the dialogs it
// raised, the lines it holds, the files it wrote and the size of the window. A test queues chosen
// files in ui.files and yes or no answers in ui.answers before it runs a command; a file dialog
// with nothing queued counts as cancelled. The dialog records pile up over a test, so the expected
// counts are totals since its start unless the test empties them.
class TextPaneTest : public ::testing::Test {
protected:
    TextPaneTest() {
        char pattern[] = "/tmp/ritora-pane-XXXXXX";
        dir = ::mkdtemp(pattern);
        pane.setTextByUser("①根太\n曲げ≦OK");
    }
    ~TextPaneTest() override { fs::remove_all(dir); }

    fs::path dir;
    test::ScriptedUi ui;
    WindowState window;
    // Members are built in the order they are declared, so the pane must come after the ui and the
    // window it is given.
    TextPane pane{ui, window};
};

TEST_F(TextPaneTest, SaveAsksForANameUntilOneIsKnown) {
    // No file is queued, so this dialog is cancelled: nothing gets a name and "*.txt" goes on
    // standing for "no file yet".
    pane.save();
    ASSERT_EQ(ui.fileChoices.size(), 1u) << "save before any file must ask like save as";
    EXPECT_EQ(ui.fileChoices[0].fileName, "*.txt");
    EXPECT_EQ(ui.fileChoices[0].filter, "テキスト(*.txt)|*.txt");
    EXPECT_EQ(pane.fileName(), "*.txt");

    // A name without extension is used as typed.
    const std::string typed = (dir / "sheet").string();
    ui.files.push_back(typed);
    pane.save();
    ASSERT_EQ(ui.fileChoices.size(), 2u);
    EXPECT_EQ(readLines(typed), (Lines{"①根太", "曲げ≦OK"}));
    EXPECT_FALSE(fs::exists(typed + ".txt"));
    EXPECT_EQ(pane.fileName(), typed);
    EXPECT_FALSE(pane.modified());

    // Now save writes back without a dialog and leaves the modified mark alone.
    pane.appendLine("たわみ");
    pane.save();
    EXPECT_EQ(ui.fileChoices.size(), 2u);
    EXPECT_EQ(readLines(typed).back(), "たわみ");
    EXPECT_TRUE(pane.modified());

    // A cancelled save as forgets the name, so the next save asks again.
    pane.saveAs();
    EXPECT_EQ(pane.fileName(), "*.txt");
    pane.save();
    // Four dialogs in all: the two saves without a name, the save as, and this last save. The save
    // that knew its name added none.
    EXPECT_EQ(ui.fileChoices.size(), 4u);
    EXPECT_EQ(ui.errors, Lines{});
}

TEST_F(TextPaneTest, OpenWidensReplacesAndBecomesTheSaveTarget) {
    const fs::path file = dir / "old.txt";
    writeLines(file, {"既存", "シート"});
    window.setSize(601, 655);
    ui.answers = {true, true, true}; // the pane holds a change until a file replaced it

    pane.open(); // cancelled
    EXPECT_EQ(window.width, 900);
    EXPECT_EQ(pane.lines(), (Lines{"①根太", "曲げ≦OK"}));

    ui.files.push_back((dir / "missing.txt").string());
    pane.open();
    EXPECT_EQ(ui.errors, Lines{(dir / "missing.txt").string() + ": " + std::strerror(ENOENT)});
    EXPECT_EQ(pane.lines(), (Lines{"①根太", "曲げ≦OK"}));
    EXPECT_EQ(pane.fileName(), "*.txt");

    ui.files.push_back(file.string());
    pane.open();
    EXPECT_EQ(pane.lines(), (Lines{"既存", "シート"}));
    EXPECT_FALSE(pane.modified());
    pane.appendLine("追記");
    pane.save();
    EXPECT_EQ(ui.fileChoices.size(), 3u) << "save after open must not ask";
    EXPECT_EQ(readLines(file), (Lines{"既存", "シート", "追記"}));
}

// Opening replaces the pane: a change not saved is asked about first, No by default, as on
// closing; No leaves the pane and shows no dialog.
TEST_F(TextPaneTest, OpenAsksBeforeReplacingAChangedPane) {
    const fs::path file = dir / "old.txt";
    writeLines(file, {"既存"});
    ui.answers = {false};
    ui.files.push_back(file.string());
    pane.open();
    EXPECT_EQ(ui.discarding, Lines{"現在の内容を破棄します。よろしいですか。"});
    EXPECT_TRUE(ui.fileChoices.empty());
    EXPECT_EQ(pane.lines(), (Lines{"①根太", "曲げ≦OK"}));
    EXPECT_TRUE(pane.modified());
    EXPECT_EQ(window.width, 900);

    ui.answers = {true};
    pane.open();
    EXPECT_EQ(pane.lines(), Lines{"既存"});

    // Saved or just opened, nothing is lost: no question (an unscripted one fails the test).
    writeLines(file, {"二度目"});
    ui.files.push_back(file.string());
    pane.open();
    EXPECT_EQ(pane.lines(), Lines{"二度目"});
    pane.appendLine("追記");
    ui.files.push_back((dir / "saved.txt").string());
    pane.saveAs();
    ui.files.push_back(file.string());
    pane.open();
    EXPECT_EQ(ui.questions.size(), 2u);
}

TEST_F(TextPaneTest, ClearAsksAndOnYesNarrowsTheWindow) {
    window.setSize(900, 700);
    // Answers are used in order: the first clear is refused and must change nothing, the second
    // goes through.
    ui.answers = {false, true};
    pane.clear();
    EXPECT_EQ(pane.lines(), (Lines{"①根太", "曲げ≦OK"}));
    EXPECT_EQ(window.width, 900);
    EXPECT_EQ(window.height, 700);
    pane.clear();
    EXPECT_TRUE(pane.lines().empty());
    EXPECT_EQ(pane.firstLine(), "");
    EXPECT_EQ(window.width, 601);
    EXPECT_EQ(window.height, 655);
    EXPECT_EQ(ui.questions, (Lines{"現在のテキスト内容を消去します。よろしいですか。",
                                   "現在のテキスト内容を消去します。よろしいですか。"}));
    EXPECT_EQ(ui.discarding, ui.questions) << "Yes throws the text away";

    // An empty pane is asked about all the same; Yes narrows the window.
    for (const std::string& left : {std::string(), std::string("\n\n")}) {
        // Emptied for each round, so that one question is expected and not the sum of all rounds.
        ui.questions.clear();
        ui.answers = {true};
        pane.setTextByUser(left);
        window.setSize(900, 700);
        pane.clear();
        EXPECT_EQ(ui.questions, Lines{"現在のテキスト内容を消去します。よろしいですか。"})
            << "pane holding \"" << left << "\"";
        EXPECT_EQ(window.width, 601);
    }
}

TEST_F(TextPaneTest, ClipboardCommandsWorkOnCodePoints) {
    enum class Op { Copy, Cut, Paste };
    // Positions count code points of the text with "\n" between lines.
    const struct {
        const char* name;
        const char* text;
        // The range runs from start up to but not including end. In "①根太\n曲げ≦OK", 2 to 5 covers 太,
        // the line break and 曲, so cutting it joins the two lines.
        std::size_t start, end;
        Op op;
        const char* clipboardBefore;
        Lines lines;
        const char* clipboardAfter;
        // The caret after a cut or paste. A pasted CR LF counts as one position: "小梁\r\n床\r柱"
        // becomes six code points, so a paste at 1 ends at 7, while the clipboard keeps its own
        // breaks.
        std::size_t caret;
    } cases[] = {
        {"copy two kanji", "①根太\n曲げ≦OK", 1, 3, Op::Copy, "", {"①根太", "曲げ≦OK"}, "根太", 1},
        {"copy nothing keeps the clipboard", "①根太", 2, 2, Op::Copy, "前", {"①根太"}, "前", 2},
        {"cut across the line break", "①根太\n曲げ≦OK", 2, 5, Op::Cut, "", {"①根げ≦OK"}, "太\n曲", 2},
        {"paste replaces the selection",
         "①根太\n曲げ≦OK",
         1,
         3,
         Op::Paste,
         "小梁",
         {"①小梁", "曲げ≦OK"},
         "小梁",
         3},
        {"paste at the caret inserts", "≦OK", 1, 1, Op::Paste, "＞", {"≦＞OK"}, "＞", 2},
        {"paste with an empty clipboard does nothing", "①根太", 0, 1, Op::Paste, "", {"①根太"}, "", 0},
        // Copied text may end its lines in CR LF or CR: no carriage return may stay inside a line.
        {"pasted CR LF and CR break lines",
         "≦OK",
         1,
         1,
         Op::Paste,
         "小梁\r\n床\r柱",
         {"≦小梁", "床", "柱OK"},
         "小梁\r\n床\r柱",
         7},
        {"a trailing empty line survives a cut", "a\nb\n", 2, 3, Op::Cut, "", {"a", "", ""}, "b", 2},
    };
    for (const auto& c : cases) {
        pane.setTextByUser(c.text);
        pane.setSelection(c.start, c.end);
        ui.clipboard = c.clipboardBefore;
        switch (c.op) {
        case Op::Copy:
            pane.copy();
            break;
        case Op::Cut:
            pane.cut();
            break;
        case Op::Paste:
            pane.paste();
            break;
        }
        EXPECT_EQ(pane.lines(), c.lines) << c.name;
        EXPECT_EQ(ui.clipboard, c.clipboardAfter) << c.name;
        // After a copy the selection may still stand, so the caret is compared only for the
        // commands that change the text.
        if (c.op != Op::Copy)
            EXPECT_EQ(pane.selectionStart(), c.caret) << c.name;
        // Copy and cut must leave paste enabled exactly when the clipboard holds something, also
        // when an empty selection left the old content there.
        if (c.op != Op::Paste)
            EXPECT_EQ(pane.pasteEnabled(), !ui.clipboard.empty()) << c.name;
    }
}

TEST_F(TextPaneTest, EditsKeepTheLinesTheTextShows) {
    // Empty lines at the start, in the middle and at the end, where joining and splitting lines
    // most easily gains or loses one.
    const Lines shapes[] = {{"a", ""}, {"a", "", ""}, {"", "b"}, {"①", "", "②"}};
    for (const auto& lines : shapes) {
        // An emptied pane has no lines, so the first appended line must become line one, even when
        // it is itself empty.
        pane.setTextByUser("");
        for (const auto& l : lines)
            pane.appendLine(l);
        // Feeds the pane its own text: splitting it again must give the very lines that were
        // appended.
        pane.setTextByUser(pane.text());
        EXPECT_EQ(pane.lines(), lines) << pane.text();
    }
}

TEST_F(TextPaneTest, PrintSendsEveryLineAndAnEmptyPaneAnEmptyJob) {
    pane.print();
    pane.setTextByUser("");
    pane.print();
    ASSERT_EQ(ui.printed.size(), 2u);
    EXPECT_EQ(ui.printed[0], (Lines{"①根太", "曲げ≦OK"}));
    // The job is still sent, but it holds no lines, not one empty line.
    EXPECT_TRUE(ui.printed[1].empty());
}

} // namespace
} // namespace ritora
