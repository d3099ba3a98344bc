// One member data file calculated on a fresh start of the program, as a user would do it.
#pragma once

#include "app/program.h"
#include "cli/cli_ui.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ritora::cli {

// Exit statuses; a worse outcome of any file decides the status of the whole call.
enum class Outcome { Ok = 0, Red = 1, Failed = 2 };
Outcome worse(Outcome a, Outcome b);

// The page that reads files of this name's extension, or nothing.
const PageEntry* pageForFile(const std::filesystem::path& file);
// The extensions of every data file kind, in tab order.
std::string knownExtensions(const char* separator);

// The answer line of a file that was not read or not calculated: its name, the caption of its
// extension's page (empty for no known kind) and the reason.
std::string refusedLine(const std::string& file, const std::string& why);

// A basic-data file for --basic: of the basic-data kind, read and calculated to its end on a
// fresh start; otherwise false, the reason on stderr.
bool checkBasicData(const std::string& file, const std::filesystem::path& startFolder,
                    const StartTables* tables);

// The program one thread of a batch calculates its files on: started once, and taken back to
// that start before each file after the first. Where it cannot go back (a form that does not
// name what it holds, a start that said something, a file that threw) every file gets a new
// start, as without it.
class StartedProgram {
public:
    StartedProgram(std::filesystem::path startFolder, const StartTables* tables);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The next file throws, or may leave the program anywhere: it is not taken back.
    void discard() { m_reusable = false; }

private:
    friend class MemberRun;
    // The program at its start, its user speaking for the file; false when the start failed.
    bool ready(const std::string& file, std::string* stderrSink);

    std::filesystem::path m_startFolder;
    const StartTables* m_tables;
    std::unique_ptr<CliUi> m_ui;
    std::unique_ptr<Program> m_program;
    bool m_reusable = false;
};

class MemberRun {
public:
    // A new program started in the current folder: tables loaded, fixed basic data restored
    // and pushed, as at the program's start.
    // With tables, the start takes them as the batch read them once for the current folder.
    // With a basic-data file, that file is opened and calculated on the basic-data page
    // before the member file, in place of the fixed basic data.
    MemberRun(const std::string& file, const std::filesystem::path& startFolder,
              const StartTables* tables = nullptr, std::string* stderrSink = nullptr,
              const std::string* basicFile = nullptr);
    // The same on a batch thread's program, taken back to its start.
    MemberRun(const std::string& file, StartedProgram& started, std::string* stderrSink = nullptr,
              const std::string* basicFile = nullptr);

    // Shows the page of the file's kind and reads the file into it as the open command does;
    // with a basic-data file, its calculation's push then writes into the member page again.
    // False (reported on stderr) when the kind is unknown or a file cannot be read.
    bool open();
    // "荷重入力" on a point-loaded beam page: the load dialog as showing it activates it, then
    // its "荷重計算" and "OK". On the column and eaves pages the wind pressure dialog as the
    // page's "風圧力w" or "風圧力ω" opens it, then its "計  算" and "OK"; when that calculation
    // stops, nothing is handed over and the page is not calculated. False (reported on stderr)
    // on a page without a dialog, or when the wind dialog has no roughness category chosen.
    bool runLoadDialog();
    // Runs the page's calculate button; false when the guard stopped it or any message was
    // shown since the start (while the file was read, too).
    bool calculate();

    // "name<TAB>caption<TAB>verdicts" or, after a stop or for a file that was not read, the
    // message in place of the verdicts (the caption empty for a name of no known kind).
    std::string answerLine() const;
    Outcome outcome() const;
    bool calculated() const { return m_calculated; }
    // Why the file was refused or its calculation stopped: the message shown since the
    // start, else the command line's own complaint.
    std::string problem() const;

    // The text pane after "書込み(&W)": the sheet appended to the empty pane of the start,
    // nothing after a calculation that stopped.
    bool writeSheet(std::vector<std::string>& lines);
    // The page's member data file under the same file name in the folder; a symbolic link
    // standing under that name is refused.
    bool saveInto(const std::filesystem::path& folder);

    Program& program() { return m_program; }
    CliUi& ui() { return m_ui; }

private:
    MemberRun(const std::string& file, std::unique_ptr<StartedProgram>&& own, StartedProgram* shared,
              std::string* stderrSink, const std::string* basicFile);
    bool openBasicData();
    bool runWindDialog();

    std::unique_ptr<StartedProgram> m_own;
    StartedProgram& m_start;
    std::string m_file;
    const std::string* m_basicFile;
    bool m_started;
    CliUi& m_ui;
    Program& m_program;
    std::size_t m_saidAtStart = 0;
    // Not read (yet), or its page cannot do what was asked: no verdicts to answer with.
    bool m_refused = true;
    bool m_calculated = false;
    bool m_dialogStopped = false;
};

} // namespace ritora::cli
