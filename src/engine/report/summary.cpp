// The summary page "検定結果一覧": positioned texts, paginated, in the frame of the reports.
#include "report/summary.h"

#include "sheets/utf.h"

#include <algorithm>
#include <string_view>

namespace ritora {

namespace {

// The frame: title, notes, column headings, then the file lines down to the footer's band.
constexpr double kTitleY = 20;
constexpr double kNoteY = 28;
constexpr double kLineStep = 6;
// A file's further lines (verdicts wrapped, a long message) sit closer than the files do.
constexpr double kWrapStep = 4.5;
constexpr double kLastLineY = 252;
constexpr double kRowSize = 9;
constexpr double kRightEdge = 200; // the reports' 10 mm right margin
// Room left between a column's text and the next column.
constexpr double kGap = 1.5;

struct Column {
    double x;
    const char* heading;
};
const Column kNumber{15, "No."};
const Column kFile{23, "ファイル"};
const Column kCaption{75, "部材"};
const Column kLocation{98, "場所"};
const Column kVerdicts{130, "検定"};
const Column kResult{182, "判定"};
// Three verdicts a line between 検定 and 判定, as the members give them: one check over its
// three load cases (long-term, snow short-term, snow long-term); more take further lines.
constexpr double kVerdictStep = 13;
constexpr int kVerdictsPerLine = 3;

// Advance widths of the printable ASCII characters in the report font (Liberation Sans, the
// metrics of Arial), in thousandths of an em, from the space on.
constexpr short kAsciiWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};     // p..~

// A character's width in ems: ASCII by the table, half-width katakana half an em, every other
// character (Japanese, full-width forms) at most a whole em.
double ems(char32_t c) {
    if (c >= 0x20 && c < 0x7F)
        return kAsciiWidths[c - 0x20] / 1000.0;
    if (c >= 0xFF61 && c <= 0xFF9F)
        return 0.5;
    return 1.0;
}

constexpr double kMmPerEm = kRowSize * 25.4 / 72;

double widthMm(std::u32string_view text) {
    double w = 0;
    for (const char32_t c : text)
        w += ems(c);
    return w * kMmPerEm;
}

// The text cut to the room it has, the cut marked; a file name keeps its end, where its name is.
std::string fit(const std::string& text, double room, bool keepEnd = false) {
    std::u32string s = utf8To32(text);
    if (widthMm(s) <= room)
        return text;
    const double left = room - ems(U'…') * kMmPerEm;
    if (keepEnd)
        std::reverse(s.begin(), s.end());
    std::u32string kept;
    double used = 0;
    for (const char32_t c : s) {
        used += ems(c) * kMmPerEm;
        if (used > left)
            break;
        kept += c;
    }
    if (keepEnd) {
        std::reverse(kept.begin(), kept.end());
        return "…" + utf32To8(kept);
    }
    return utf32To8(kept) + "…";
}

// The text in lines of the room given: broken at the last space of a line when it has one,
// else where the room ends (Japanese runs on without spaces).
std::vector<std::string> wrap(const std::string& text, double room) {
    std::vector<std::string> lines;
    std::u32string rest = utf8To32(text);
    while (!rest.empty()) {
        std::size_t end = 0;
        double used = 0;
        while (end < rest.size() && used + ems(rest[end]) * kMmPerEm <= room)
            used += ems(rest[end++]) * kMmPerEm;
        if (end == 0)
            end = 1; // a character wider than the room still takes a line of its own
        std::size_t next = end;
        if (end < rest.size()) {
            const std::size_t space = rest.find_last_of(U' ', end);
            if (space != std::u32string::npos && space > 0 && space <= end) {
                end = space;
                next = space + 1;
            }
        }
        lines.push_back(utf32To8(rest.substr(0, end)));
        rest.erase(0, next);
    }
    return lines;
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

// The lines of the 検定 column of one file, each a list of (x, text, colour).
struct Placed {
    double x;
    std::string text;
    Colour colour;
};
std::vector<std::vector<Placed>> verdictLines(const SummaryEntry& e) {
    std::vector<std::vector<Placed>> lines;
    if (e.stopped) {
        for (auto& line : wrap(*e.stopped, kRightEdge - kVerdicts.x))
            lines.push_back({{kVerdicts.x, std::move(line), 0}});
        return lines;
    }
    for (std::size_t i = 0; i < e.verdicts.size(); ++i) {
        const std::size_t column = i % kVerdictsPerLine;
        if (column == 0)
            lines.emplace_back();
        const SummaryVerdict& v = e.verdicts[i];
        const Colour c = v.colour == colour::red || v.colour == colour::blue ? v.colour : 0;
        lines.back().push_back(
            {kVerdicts.x + static_cast<double>(column) * kVerdictStep, fit(v.text, kVerdictStep - kGap), c});
    }
    return lines;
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
        const SummaryEntry& e = entries[i];
        const auto verdicts = verdictLines(e);
        // A file's lines stay together on one page.
        const double height = verdicts.size() > 1 ? kWrapStep * static_cast<double>(verdicts.size() - 1) : 0;
        if (y + height > kLastLineY) {
            finish();
            pages.push_back(startPage(notes, y));
        }
        auto& texts = pages.back().texts;
        auto put = [&](double at, double x, const std::string& text, Colour colour = 0) {
            if (!text.empty())
                texts.push_back({at, x, kRowSize, false, text, colour});
        };
        put(y, kNumber.x, std::to_string(i + 1));
        put(y, kFile.x, fit(e.file, kCaption.x - kFile.x - kGap, true));
        put(y, kCaption.x, fit(e.caption, kLocation.x - kCaption.x - kGap));
        put(y, kLocation.x, fit(e.location, kVerdicts.x - kLocation.x - kGap));
        double at = y;
        for (const auto& line : verdicts) {
            for (const Placed& p : line)
                put(at, p.x, p.text, p.colour);
            at += kWrapStep;
        }
        // A page without verdicts (the basic data) checks nothing to pass or fail.
        if (!e.stopped && !e.verdicts.empty()) {
            const bool red = isRed(e);
            put(y, kResult.x, red ? "NG" : "OK", red ? colour::red : colour::blue);
        }
        y += height + kLineStep;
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
