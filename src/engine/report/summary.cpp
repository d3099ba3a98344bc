// The summary page "検定結果一覧": positioned texts, paginated, in the frame of the reports.
#include "report/summary.h"

#include "sheets/utf.h"

#include <algorithm>

namespace ritora {

namespace {

// The frame: title, notes, column headings, then the file lines down to the footer's band.
constexpr double kTitleY = 20;
constexpr double kNoteY = 28;
constexpr double kLineStep = 6;
constexpr double kLastLineY = 252;
constexpr double kRowSize = 9;

struct Column {
    double x;
    const char* heading;
    int width; // in half-width characters of the row's font
};
const Column kNumber{15, "No.", 4};
const Column kFile{23, "ファイル", 30};
const Column kCaption{75, "部材", 12};
const Column kLocation{98, "場所", 18};
const Column kVerdicts{130, "検定", 28};
const Column kResult{182, "判定", 4};
constexpr double kVerdictStep = 13;

// Half-width characters a code point takes: ASCII and half-width katakana one, others two.
int units(char32_t c) {
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

// The text cut to its column, the cut marked; a file name keeps its end, where its name is.
std::string fit(const std::string& text, int width, bool keepEnd = false) {
    std::u32string s = utf8To32(text);
    int total = 0;
    for (const char32_t c : s)
        total += units(c);
    if (total <= width)
        return text;
    const int room = width - 2; // "…" counted wide
    std::u32string kept;
    int used = 0;
    if (keepEnd)
        std::reverse(s.begin(), s.end());
    for (const char32_t c : s) {
        if (used + units(c) > room)
            break;
        used += units(c);
        kept += c;
    }
    if (keepEnd) {
        std::reverse(kept.begin(), kept.end());
        return "…" + utf32To8(kept);
    }
    return utf32To8(kept) + "…";
}

bool isRed(const SummaryEntry& entry) {
    return std::any_of(entry.verdicts.begin(), entry.verdicts.end(),
                       [](const SummaryVerdict& v) { return v.colour == colour::red; });
}

ReportPage startPage(const std::vector<std::string>& notes, double& y) {
    ReportPage page;
    page.name = "summary";
    page.texts.push_back({kTitleY, kNumber.x, 11, false, "検定結果一覧"});
    y = kNoteY;
    for (const auto& note : notes) {
        page.texts.push_back({y, kNumber.x + 5, 10, false, note});
        y += kLineStep;
    }
    y += 2;
    for (const Column* c : {&kNumber, &kFile, &kCaption, &kLocation, &kVerdicts, &kResult})
        page.texts.push_back({y, c->x, kRowSize, true, c->heading});
    y += kLineStep + 1;
    return page;
}

} // namespace

const char* colourName(Colour c) {
    if (c == colour::red)
        return "red";
    if (c == colour::blue)
        return "blue";
    return "default";
}

std::vector<ReportPage> composeSummary(const std::vector<SummaryEntry>& entries, const std::string& footer,
                                       const std::vector<std::string>& notes) {
    std::vector<ReportPage> pages;
    double y = 0;
    auto finish = [&] { pages.back().texts.push_back({265, 135, 10, false, footer}); };
    pages.push_back(startPage(notes, y));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (y > kLastLineY) {
            finish();
            pages.push_back(startPage(notes, y));
        }
        const SummaryEntry& e = entries[i];
        auto& texts = pages.back().texts;
        auto put = [&](double x, const std::string& text, Colour colour = 0) {
            if (!text.empty())
                texts.push_back({y, x, kRowSize, false, text, colour});
        };
        put(kNumber.x, std::to_string(i + 1));
        put(kFile.x, fit(e.file, kFile.width, true));
        put(kCaption.x, fit(e.caption, kCaption.width));
        put(kLocation.x, fit(e.location, kLocation.width));
        if (e.stopped) {
            put(kVerdicts.x, fit(*e.stopped, kVerdicts.width + kResult.width + 8));
        } else {
            double x = kVerdicts.x;
            for (const auto& v : e.verdicts) {
                put(x, fit(v.text, 7), v.colour == colour::red || v.colour == colour::blue ? v.colour : 0);
                x += kVerdictStep;
            }
            // A page without verdicts (the basic data) checks nothing to pass or fail.
            const bool red = isRed(e);
            if (!e.verdicts.empty())
                put(kResult.x, red ? "NG" : "OK", red ? colour::red : colour::blue);
        }
        y += kLineStep;
    }
    finish();
    return pages;
}

void numberPages(std::vector<ReportPage>& pages) {
    const std::string count = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].texts.push_back({265, 95, 10, false, std::to_string(i + 1) + " / " + count});
}

} // namespace ritora
