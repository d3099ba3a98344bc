// What the rafter and purlin tests share: small tables of our own, a started program showing
// the page, the cells by name and the bytes of a written file.
#pragma once

#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ritora::test {

using Lines = std::vector<std::string>;

inline const std::string notFilled(kNotFilled);

inline std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file's expected bytes: code page 932, every line ended by CR LF.
inline std::string cp932Lines(const Lines& lines) {
    std::string out;
    for (const auto& l : lines)
        out += toCp932(l) + "\r\n";
    return out;
}

class RoofMemberTest : public ::testing::Test {
protected:
    explicit RoofMemberTest(PageId id) : m_id(id) {
        writeLines(folder.data("jyusyu.txt"),
                   {"すぎ　無等級材,17.7,13.5,22.2,1.8,7000", "ひのき　無等級材,20.7,16.2,26.7,2.1,9000"});
        // Each member's row its own limits, so that a limit taken from the wrong row shows.
        writeLines(folder.data("tawa.txt"),
                   {"1/300,-,-", "1/200,1/150,1/200", "1/250,1/175,1/225", "1/300,-,-", "1/200,1/150,1/200",
                    "1/200,1/150,1/200", "1/300,1/225,1/300"});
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

    StartFolder folder;
    ScriptedUi ui;
    std::unique_ptr<Program> program;

private:
    PageId m_id;
};

} // namespace ritora::test
