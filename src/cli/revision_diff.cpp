// Revision differences of member data files, read through the page declaration of their kind.
#include "cli/revision_diff.h"

#include "cli/member_run.h"
#include "files/text_file.h"
#include "report/summary.h"

#include <cstdio>
#include <optional>

namespace ritora::cli {

namespace {

// Compares two member data files line by line and prints what differs to standard output as
// tab-separated rows. Both files must first open through a MemberRun; the comparison itself then
// works on their raw lines, and the opened page serves to tell which line belongs to which cell
// and caption. Verdicts go first, text and colour joined in one row, and the lines they cover are
// marked so that the closing pass over the remaining lines skips them.
void out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The line of the kind that stores this cell in this way.
std::optional<std::size_t> lineOf(const FileKind& kind, ValueKind valueKind, const std::string& cell) {
    // A line that names several cells is matched by its first one only.
    for (std::size_t i = 0; i < kind.lines.size(); ++i)
        if (kind.lines[i].kind == valueKind && kind.lines[i].cells.front() == cell)
            return i;
    return std::nullopt;
}

// A colour line as the screen shows it; a text that is no colour as it stands.
std::string colourText(const std::string& line) {
    try {
        std::size_t used = 0;
        const long value = std::stol(line, &used);
        // stol stops at the first character it cannot use, so the whole line must have been
        // consumed: "255" becomes a colour name, while "255x" comes back unchanged. An empty or
        // out-of-range text makes stol throw and also comes back as it stands.
        if (used == line.size())
            return colourName(static_cast<Colour>(value));
    } catch (const std::exception&) {
    }
    return line;
}

} // namespace

int diffFiles(const std::filesystem::path& startFolder, const std::string& oldFile,
              const std::string& newFile) {
    const PageEntry* oldKind = pageForFile(oldFile);
    const PageEntry* newKind = pageForFile(newFile);
    if (oldKind && newKind && oldKind->id != newKind->id) {
        complainAbout(newFile, std::string("not of the kind of ") + escapeField(oldFile) + " (" +
                                   newKind->extension + ", not " + oldKind->extension + ")");
        return static_cast<int>(Outcome::Failed);
    }
    // Both files are read as the open command reads them: what it refuses, diff refuses.
    MemberRun oldRun(oldFile, startFolder);
    MemberRun newRun(newFile, startFolder);
    const bool oldOpened = oldRun.open();
    if (!newRun.open() || !oldOpened)
        return static_cast<int>(Outcome::Failed);
    std::string oldText;
    std::string newText;
    try {
        oldText = readText(oldFile);
        newText = readText(newFile);
    } catch (const FileError& e) {
        complainAbout({}, e.what());
        return static_cast<int>(Outcome::Failed);
    }

    const Page& page = oldRun.program().current();
    const FileKind& kind = *page.fileKind();
    // The kind's lines are kept for the verdicts; the lines past them are compared one by
    // one as they come, so a file of many lines costs no more than its text.
    LineCursor oldCursor(oldText);
    LineCursor newCursor(newText);
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::string_view line;
    while (before.size() < kind.lines.size() && oldCursor.next(line))
        before.emplace_back(line);
    while (after.size() < kind.lines.size() && newCursor.next(line))
        after.emplace_back(line);
    // A missing line reads as empty, as the reader takes it.
    const std::size_t count = kind.lines.size();
    auto lineText = [](const std::vector<std::string>& lines, std::size_t i) {
        return i < lines.size() ? lines[i] : std::string();
    };
    std::vector<bool> reported(count, false);
    bool differ = false;

    for (const Cell* verdict : page.verdictCells()) {
        const auto textLine = lineOf(kind, ValueKind::Text, verdict->name());
        const auto colourLine = lineOf(kind, ValueKind::Colour, verdict->name());
        std::string line = verdict->name() + "\t" + verdict->caption();
        bool changed = false;
        if (textLine) {
            reported[*textLine] = true;
            const std::string a = lineText(before, *textLine);
            const std::string b = lineText(after, *textLine);
            changed = a != b;
            line += " " + (changed ? escapeField(a) + " → " + escapeField(b) : escapeField(a));
        }
        if (colourLine) {
            reported[*colourLine] = true;
            const std::string a = lineText(before, *colourLine);
            const std::string b = lineText(after, *colourLine);
            if (a != b) {
                changed = true;
                line += "\t" + escapeField(colourText(a)) + " → " + escapeField(colourText(b));
            }
        }
        if (changed) {
            out(line + "\n");
            differ = true;
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        const std::string a = lineText(before, i);
        const std::string b = lineText(after, i);
        if (reported[i] || a == b)
            continue;
        differ = true;
        std::string names;
        std::string captions;
        for (const auto& name : kind.lines[i].cells) {
            const Cell* cell = page.resolve(name);
            names += (names.empty() ? "" : ",") + name;
            captions += (captions.empty() ? "" : ",") + (cell ? cell->caption() : name);
        }
        out(std::to_string(i + 1) + "\t" + names + "\t" + captions + "\t" + escapeField(a) + " → " +
            escapeField(b) + "\n");
    }
    // Past the kind's lines no cell is named.
    std::string_view a;
    std::string_view b;
    for (std::size_t i = count;; ++i) {
        const bool moreOld = oldCursor.next(a);
        const bool moreNew = newCursor.next(b);
        if (!moreOld && !moreNew)
            break;
        if (!moreOld)
            a = {};
        if (!moreNew)
            b = {};
        if (a == b)
            continue;
        differ = true;
        out(std::to_string(i + 1) + "\t-\t-\t" + escapeField(std::string(a)) + " → " +
            escapeField(std::string(b)) + "\n");
    }
    return differ ? 1 : 0;
}

} // namespace ritora::cli
