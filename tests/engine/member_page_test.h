// A member page on a fresh program in a start folder of its own, with small tables of the
// test's own, so that its figures do not follow the shipped data.
#pragma once

#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ritora::test {

using Lines = std::vector<std::string>;
inline const std::string notFilled(kNotFilled);
// The stop message with its second line: where the calculation stopped and why ("巾：空欄").
inline std::string stopped(const std::string& detail) {
    return notFilled + "\n" + detail;
}

// Fb 2220, Fs 180, E 700000 for the first species; Fb 2670, Fs 210, E 900000 for the second.
inline const std::vector<std::string> kTestSpecies = {"すぎ　無等級材,17.7,13.5,22.2,1.8,7000",
                                                      "ひのき　無等級材,20.7,16.2,26.7,2.1,9000"};

inline std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file's expected bytes: code page 932, every line ended by CR LF.
inline std::string cp932Lines(const Lines& lines) {
    std::string out;
    for (const auto& l : lines)
        out += toCp932(l) + "\r\n";
    return out;
}

// The text pane from the sheet's first line ("○柱：1階 X2Y3") on; nothing when it is not there.
inline Lines paneFrom(Program& program, const std::string& firstLine) {
    const Lines& lines = program.textPane().lines();
    return {std::find(lines.begin(), lines.end(), firstLine), lines.end()};
}

class MemberPageTest : public ::testing::Test {
protected:
    StartFolder folder;
    ScriptedUi ui;
    std::unique_ptr<Program> program;

    MemberPageTest(PageId id, const std::vector<std::string>& limits) : m_id(id) {
        writeLines(folder.data("jyusyu.txt"), kTestSpecies);
        writeLines(folder.data("tawa.txt"), limits);
        program = startProgram();
    }

    std::unique_ptr<Program> startProgram() {
        auto p = std::make_unique<Program>(ui, folder.path());
        p->clock = [] { return std::string("2024/05/17 9:03:27"); };
        p->start();
        p->showPage(m_id);
        return p;
    }

    Page& page() { return program->page(m_id); }
    Cell& cell(const std::string& name) { return page().cell(name); }
    const std::string& text(const std::string& name) { return cell(name).text(); }
    void set(const std::string& name, const std::string& value) { cell(name).setText(value); }
    void setAll(const std::vector<std::pair<const char*, std::string>>& values) {
        for (const auto& [name, value] : values)
            set(name, value);
    }
    void expectTexts(const std::vector<std::pair<const char*, const char*>>& expected,
                     const std::string& where = {}) {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(name), value) << where << " " << name;
    }

private:
    PageId m_id;
};

// The rafter and purlin pages: each member's row of the limit grid its own limits, so that a
// limit taken from the wrong row shows.
class RoofMemberTest : public MemberPageTest {
protected:
    explicit RoofMemberTest(PageId id)
        : MemberPageTest(id, {"1/300,-,-", "1/200,1/150,1/200", "1/250,1/175,1/225", "1/300,-,-",
                              "1/200,1/150,1/200", "1/200,1/150,1/200", "1/300,1/225,1/300"}) {}
};

} // namespace ritora::test
