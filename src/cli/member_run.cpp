// The fresh start, open and calculation of one member data file for the command line.
#include "cli/member_run.h"

#include "app/colour.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace ritora::cli {

namespace {

// Extensions by page index; the chart and Top pages have no kind of their own.
constexpr std::array<const char*, 10> kExtensions = {"khn", "nda", "tru", "moy", "kbr",
                                                     "khr", "nkt", "yhr", "hsr", "nok"};

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace

Outcome worse(Outcome a, Outcome b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

int pageForFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    if (ext.size() < 2)
        return -1;
    ext.erase(0, 1);
    // The original ran on a case-insensitive file system: "JOIST.NDA" is a joist file.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::size_t i = 0; i < kExtensions.size(); ++i)
        if (ext == kExtensions[i])
            return static_cast<int>(i);
    return -1;
}

MemberRun::MemberRun(const std::string& file)
    : m_file(file), m_program(m_ui, std::filesystem::current_path()) {
    m_ui.context = file;
    const std::size_t before = m_ui.errors.size();
    m_program.start();
    m_started = m_ui.errors.size() == before;
}

bool MemberRun::open() {
    if (!m_started)
        return false;
    const int index = pageForFile(m_file);
    if (index < 0) {
        m_ui.complain("not a member data file (khn, nda, tru, moy, kbr, khr, nkt, yhr, hsr, nok)");
        return false;
    }
    m_program.showPage(index);
    if (!m_program.current().fileKind()) {
        m_ui.complain("the page \"" + m_program.current().caption() + "\" cannot read data files yet");
        return false;
    }
    return m_program.readMemberFile(m_file);
}

bool MemberRun::calculate() {
    const std::size_t before = m_ui.messages.size();
    if (!m_program.current().run("calc")) {
        m_ui.complain("the page \"" + m_program.current().caption() + "\" has no calculation");
        return false;
    }
    m_calculated = m_ui.messages.size() == before;
    return m_calculated;
}

std::string MemberRun::answerLine() const {
    const Page& page = m_program.current();
    std::string tail;
    if (!m_calculated && !m_ui.messages.empty()) {
        tail = m_ui.messages.back();
    } else {
        std::vector<std::string> verdicts;
        for (const Cell* cell : page.verdictCells())
            verdicts.push_back(cell->text());
        tail = join(verdicts, ' ');
    }
    return m_file + "\t" + page.caption() + "\t" + tail;
}

Outcome MemberRun::outcome() const {
    if (!m_calculated)
        return Outcome::Failed;
    for (const Cell* cell : m_program.current().verdictCells())
        if (cell->fontColour() == colour::red)
            return Outcome::Red;
    return Outcome::Ok;
}

bool MemberRun::writeSheet(std::vector<std::string>& lines) {
    if (!m_program.current().run("write")) {
        m_ui.complain("the page \"" + m_program.current().caption() + "\" has no sheet");
        return false;
    }
    lines = m_program.textPane().lines();
    return true;
}

bool MemberRun::saveInto(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        m_ui.complain(folder.string() + ": " + ec.message());
        return false;
    }
    return m_program.writeMemberFile((folder / std::filesystem::path(m_file).filename()).string());
}

} // namespace ritora::cli
