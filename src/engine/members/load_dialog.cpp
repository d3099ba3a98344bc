// The load dialogs of the point-loaded beam pages, one model for the three shapes.
#include "members/load_dialog.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/file_access.h"
#include "files/text_file.h"

#include <cmath>
#include <filesystem>

namespace ritora {

namespace {

constexpr long double kDegree = 0.017453292519943295769L;

// A conversion outside a guarded block: its message ends the handler.
struct ConversionFailed {
    std::string message;
};

// The dialog's own cos θ, θ times its degree constant; 0 at an odd multiple of 90°, as
// cosDegrees gives it.
long double cosOfPitch(double degrees) {
    return oddRightAngle(degrees) ? 0 : extendedCos(kDegree * degrees);
}

double convert(const Cell& cell) {
    const auto value = readNumber(cell.text());
    if (!value)
        throw ConversionFailed{"'" + cell.text() + "' は有効な浮動小数点数ではありません"};
    return *value;
}

const char* const kCases[] = {"Long", "SnowShort", "SnowLong"};

const LoadDialogShape kRoofBeam{
    .title = "小屋梁荷重計算",
    .roofSlots = 7,
    .scratchFile = "data/fm1.txt",
    .areaCaption = "負担面積計算",
    .areaButton = "計　算",
};
const LoadDialogShape kEavesGirder{
    .title = "軒桁荷重計算",
    .roofSlots = 5,
    .wallLine = true,
    .roofStrip = true,
    .wallStrip = true,
    .scratchFile = "data/fm2.txt",
    .areaCaption = "負担面積",
    .areaButton = "計算",
};
const LoadDialogShape kFloorBeam{
    .title = "床梁・胴差荷重計算",
    .roofSlots = 3,
    .floorSlots = 3,
    .wallLine = true,
    .floorLines = true,
    .roofStrip = true,
    .wallStrip = true,
    .floorStrip = true,
    .barOnAnyWidth = true,
    .scratchFile = "data/fm3.txt",
    .areaCaption = "負担面積計算",
    .areaButton = "計　算",
};

} // namespace

const LoadDialogShape& roofBeamDialogShape() {
    return kRoofBeam;
}
const LoadDialogShape& eavesGirderDialogShape() {
    return kEavesGirder;
}
const LoadDialogShape& floorBeamDialogShape() {
    return kFloorBeam;
}

LoadDialog::LoadDialog(Program& program, const PageEntry& page, const LoadDialogShape& shape)
    : Form(program, page.dialog), m_page(page), m_shape(shape) {
    holds(m_figure, m_areas, m_cosine, m_span, m_widthRoof, m_widthWall, m_widthFloor, m_changed);
    m_units = &declareRow<UnitLoadGroup>("units");
    if (shape.floorLines) {
        for (const auto& [line, caption] :
             {std::pair{"floorBend", "床 曲げ用"}, std::pair{"floorDefl", "床 たわみ用"}}) {
            add(CellKind::Input, std::string(line) + "Dead").setCaption(std::string(caption) + " 固定荷重");
            add(CellKind::Input, std::string(line) + "Live").setCaption(std::string(caption) + " 積載荷重");
            add(CellKind::Display, std::string(line) + "Unit").setCaption(std::string(caption) + " 単位荷重");
        }
    }
    if (shape.wallLine) {
        for (const auto& [name, caption] :
             {std::pair{"wallOuter", "壁 外"}, std::pair{"wallFrame", "壁 軸組"},
              std::pair{"wallInner", "壁 内"}})
            add(CellKind::Input, name).setCaption(caption);
        add(CellKind::Display, "wallUnit").setCaption("壁 単位荷重");
    }
    add(CellKind::Display, "span");
    for (const auto& [name, caption] :
         {std::pair{"calcA", " 1"}, std::pair{"calcB", " 2"}, std::pair{"calcC", " ="}})
        add(CellKind::Input, name).setCaption(std::string(shape.areaCaption) + caption);
    add(CellKind::Input, "scratch").setCaption(shape.areaCaption);
    for (int i = 1; i <= slotCount(); ++i) {
        const std::string p = slotName(i);
        if (isFloorSlot(i)) {
            for (const char* name : {"Distance", "Area", "Bend", "Defl"})
                add(CellKind::Input, p + name);
        } else {
            declareRow<DialogSlot>(p);
        }
    }
    if (shape.roofStrip || shape.wallStrip || shape.floorStrip) {
        if (shape.roofStrip)
            add(CellKind::Input, "roofWidth").setCaption("負担巾 屋根");
        if (shape.wallStrip)
            add(CellKind::Input, "wallWidth").setCaption("負担巾 壁");
        if (shape.floorStrip)
            add(CellKind::Input, "floorWidth").setCaption("負担巾 床");
        for (const auto& name : uniformCells())
            add(CellKind::Input, name);
        // The wall's and the floor's loads are one value for every case: their snow rows hold
        // hidden copies.
        for (const auto& strip : strips())
            if (strip != "roof")
                for (const char* c : {"SnowShort", "SnowLong"})
                    cell(strip + c).setVisible(false);
    }
    for (const auto& name : copiedCells())
        cell(name).setCaption(loadCellCaption(name));
    for (int i = 1; i <= slotCount(); ++i)
        cell(slotName(i) + "Area").setCaption(loadCellCaption(slotName(i) + "Area"));
    m_areas.assign(static_cast<std::size_t>(slotCount()), 0);
    notStored({"span", "calcA", "calcB", "calcC", "scratch"});

    addCommand("change", "変更", [this] { change(); });
    addCommand("areaCalc", shape.areaButton, [this] { areaCalc(); });
    addCommand("areaAdd", "追加", [this] { areaAdd(); });
    addCommand("areaClear", "クリア", [this] {
        for (const char* name : {"calcA", "calcB", "calcC"})
            cell(name).setText("");
    });
    addCommand("clearScratch", "", [this] { cell("scratch").setText(""); });
    addCommand("clear", "クリア", [this] { clearTables(); });
    addCommand("loads", "荷重計算", [this] { computeLoads(); });
    addCommand("cancel", "キャンセル", [this] { cancel(); });
    addCommand("ok", "OK", [this] { ok(); });
}

std::string LoadDialog::loadCellCaption(const std::string& name) {
    static const std::pair<const char*, const char*> kWhat[] = {
        {"Distance", "距離"}, {"Area", "負担面積"}, {"SnowShort", "雪短期"}, {"SnowLong", "雪長期"},
        {"Long", "長期"},     {"Bend", "曲げ用"},   {"Defl", "たわみ用"}};
    static const std::pair<const char*, const char*> kStrips[] = {{"roof", "等分布 屋根"},
                                                                  {"wall", "等分布 壁"},
                                                                  {"floorBend", "等分布 床 曲げ"},
                                                                  {"floorDefl", "等分布 床 たわみ"}};
    if (name.starts_with("slot")) {
        const std::size_t end = name.find_first_not_of("0123456789", 4);
        for (const auto& [suffix, caption] : kWhat)
            if (name.compare(end, std::string::npos, suffix) == 0)
                return std::string(caption) + " " + name.substr(4, end - 4);
    }
    for (const auto& [strip, stripCaption] : kStrips)
        if (name.starts_with(strip))
            for (const auto& [suffix, caption] : kWhat)
                if (name.compare(std::string_view(strip).size(), std::string::npos, suffix) == 0)
                    return std::string(stripCaption) + " " + caption;
    return name;
}

std::vector<std::string> LoadDialog::slotLoadCells(int i) const {
    const std::string p = slotName(i);
    if (isFloorSlot(i))
        return {p + "Bend", p + "Defl"};
    return {p + "Long", p + "SnowShort", p + "SnowLong"};
}

std::vector<std::string> LoadDialog::strips() const {
    std::vector<std::string> strips;
    if (m_shape.roofStrip)
        strips.emplace_back("roof");
    if (m_shape.wallStrip)
        strips.emplace_back("wall");
    if (m_shape.floorStrip) {
        strips.emplace_back("floorBend");
        strips.emplace_back("floorDefl");
    }
    return strips;
}

std::vector<std::string> LoadDialog::uniformCells() const {
    std::vector<std::string> cells;
    for (const auto& strip : strips())
        for (const char* c : kCases)
            cells.push_back(strip + c);
    return cells;
}

std::vector<std::string> LoadDialog::copiedCells() const {
    std::vector<std::string> cells;
    for (int i = 1; i <= slotCount(); ++i) {
        cells.push_back(slotName(i) + "Distance");
        for (auto& c : slotLoadCells(i))
            cells.push_back(std::move(c));
    }
    for (auto& c : uniformCells())
        cells.push_back(std::move(c));
    return cells;
}

Form& LoadDialog::page() const {
    return program().page(m_page.id);
}

void LoadDialog::create() {
    m_areas.assign(m_areas.size(), 0);
    m_changed.clear();
    program().returnToStartFolder();
    try {
        const auto lines = readLines(program().startFolder() / m_shape.scratchFile);
        // Each line ends with its break, so that an empty last line stays a line when OK writes.
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        cell("scratch").setText(text);
        m_unreadScratch.clear();
    } catch (const FileError& e) {
        program().ui().error(e.what());
        m_unreadScratch = files().exists(program().startFolder() / m_shape.scratchFile) ? e.what() : "";
    }
}

void LoadDialog::showUnitLoads(double cosine) {
    for (const UnitLoadGroup::Line* l : {&m_units->longTerm, &m_units->snowShort, &m_units->snowLong}) {
        long double u = ext(convert(*l->roof)) / cosine + convert(*l->beamCeiling);
        if (l->snow)
            u += convert(*l->snow);
        show(*l->unit, snowRoundUp(stored(u)));
    }
    if (m_shape.wallLine)
        show(cell("wallUnit"), snowRoundUp(stored(ext(convert(cell("wallOuter"))) +
                                                  convert(cell("wallFrame")) + convert(cell("wallInner")))));
    if (m_shape.floorLines)
        for (const std::string line : {"floorBend", "floorDefl"})
            show(cell(line + "Unit"),
                 snowRoundUp(stored(ext(convert(cell(line + "Dead"))) + convert(cell(line + "Live")))));
}

void LoadDialog::activate() {
    const WindowValues& v = program().values();
    try {
        const std::string& pitch = page().cell("pitch").text();
        for (const UnitLoadGroup::Line* l : {&m_units->longTerm, &m_units->snowShort, &m_units->snowLong})
            l->pitch->setText(pitch.empty() ? "0" : pitch);

        if (v.tm[static_cast<std::size_t>(m_page.beam - 1)].empty() && m_changed.empty()) {
            for (const UnitLoadGroup::Line* l :
                 {&m_units->longTerm, &m_units->snowShort, &m_units->snowLong}) {
                l->roof->setText(showNumber(v.e1));
                l->beamCeiling->setText(showNumber(v.e2));
            }
            m_units->snowShort.snow->setText(showNumber(v.e3));
            m_units->snowLong.snow->setText(showNumber(v.e4));
            if (m_shape.wallLine) {
                cell("wallOuter").setText(showNumber(v.e5));
                cell("wallFrame").setText(showNumber(v.e6));
                cell("wallInner").setText(showNumber(v.e7));
            }
            if (m_shape.floorLines) {
                cell("floorBendDead").setText(showNumber(v.e8));
                cell("floorDeflDead").setText(showNumber(v.e8));
                cell("floorBendLive").setText(showNumber(v.e9));
                cell("floorDeflLive").setText(showNumber(v.e10));
            }
        }

        const Cell& shownPitch = *m_units->longTerm.pitch;
        m_cosine = shownPitch.text() != "0" ? stored(cosOfPitch(convert(shownPitch))) : 1.0;
        showUnitLoads(m_cosine);

        m_figure.frame = true;
        if (onFigureChanged)
            onFigureChanged();

        const Cell& span = page().cell("span");
        if (span.text().empty())
            return;
        m_span = convert(span);
        cell("span").setText(showNumber(m_span) + " ㎝");
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
    } catch (const CalcFault& f) {
        program().ui().error(f.what());
    }
}

void LoadDialog::change() {
    try {
        m_cosine = stored(cosOfPitch(convert(page().cell("pitch"))));
        showUnitLoads(m_cosine);
        m_changed = m_units->snowShort.roof->text();
        program().values().f[static_cast<std::size_t>(m_page.beam)] = convert(*m_units->snowLong.snow);
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
    } catch (const CalcFault& f) {
        program().ui().error(f.what());
    }
}

void LoadDialog::whiten() {
    m_figure.bar = false;
    m_figure.arrows.clear();
    if (onFigureChanged)
        onFigureChanged();
}

void LoadDialog::drawArrow(double distance, double span) {
    const long double x = std::nearbyintl(finite(ext(distance) * 230 / span + 50));
    m_figure.arrows.push_back(static_cast<int>(std::fmax(-1e6L, std::fmin(1e6L, x))));
    if (onFigureChanged)
        onFigureChanged();
}

void LoadDialog::computeLoads() {
    for (int i = 1; i <= slotCount(); ++i)
        for (const auto& c : slotLoadCells(i))
            cell(c).setText("");
    for (const auto& c : uniformCells())
        cell(c).setText("");
    whiten();

    guarded(program().ui(), [this] {
        for (int i = 1; i <= slotCount(); ++i) {
            const Cell& area = cell(slotName(i) + "Area");
            if (!area.text().empty())
                m_areas[static_cast<std::size_t>(i - 1)] = num(area);
        }
        auto width = [this](const char* name, bool has, double& kept) {
            if (has && !cell(name).text().empty())
                kept = stored(ext(num(cell(name))) / 100);
        };
        width("roofWidth", m_shape.roofStrip, m_widthRoof);
        width("wallWidth", m_shape.wallStrip, m_widthWall);
        width("floorWidth", m_shape.floorStrip, m_widthFloor);

        auto product = [](const Cell& unit, double factor) {
            return roundHalfUp(stored(finite(ext(num(unit)) * factor)), 2);
        };
        const Cell* units[] = {m_units->longTerm.unit, m_units->snowShort.unit, m_units->snowLong.unit};
        for (int i = 1; i <= slotCount(); ++i) {
            if (cell(slotName(i) + "Area").text().empty())
                continue;
            const double a = m_areas[static_cast<std::size_t>(i - 1)];
            const auto loads = slotLoadCells(i);
            if (isFloorSlot(i)) {
                show(cell(loads[0]), product(cell("floorBendUnit"), a));
                show(cell(loads[1]), product(cell("floorDeflUnit"), a));
            } else {
                for (std::size_t c = 0; c < 3; ++c)
                    show(cell(loads[c]), product(*units[c], a));
            }
        }

        auto given = [this](const char* name, bool has) { return has && !cell(name).text().empty(); };
        const bool roof = given("roofWidth", m_shape.roofStrip);
        const bool wall = given("wallWidth", m_shape.wallStrip);
        const bool floor = given("floorWidth", m_shape.floorStrip);
        if (roof)
            for (int c = 0; c < 3; ++c)
                show(cell(std::string("roof") + kCases[c]), product(*units[c], m_widthRoof));
        if (wall) {
            show(cell("wallLong"), product(cell("wallUnit"), m_widthWall));
            cell("wallSnowShort").setText(cell("wallLong").text());
            cell("wallSnowLong").setText(cell("wallLong").text());
        }
        if (floor) {
            for (const std::string line : {"floorBend", "floorDefl"}) {
                show(cell(line + "Long"), product(cell(line + "Unit"), m_widthFloor));
                cell(line + "SnowShort").setText(cell(line + "Long").text());
                cell(line + "SnowLong").setText(cell(line + "Long").text());
            }
        }
        const bool anyStrip = m_shape.roofStrip || m_shape.wallStrip || m_shape.floorStrip;
        const bool bar = m_shape.barOnAnyWidth
                             ? (roof || wall || floor)
                             : anyStrip && (roof || !m_shape.roofStrip) && (wall || !m_shape.wallStrip) &&
                                   (floor || !m_shape.floorStrip);
        if (bar) {
            m_figure.bar = true;
            if (onFigureChanged)
                onFigureChanged();
        }

        for (int i = 1; i <= slotCount(); ++i) {
            const Cell& distance = cell(slotName(i) + "Distance");
            const Cell& area = cell(slotName(i) + "Area");
            const bool both = !distance.text().empty() && !area.text().empty();
            if (both)
                drawArrow(num(distance), m_span);
            if (!both || distance.text() == "0" || area.text() == "0")
                for (const auto& c : slotLoadCells(i))
                    cell(c).setText("");
        }

        auto emptyStrip = [this](const char* width, bool has, std::vector<std::string> prefixes) {
            if (!has || !(cell(width).text().empty() || cell(width).text() == "0"))
                return;
            for (const auto& p : prefixes)
                for (const char* c : kCases)
                    cell(p + c).setText("");
        };
        emptyStrip("roofWidth", m_shape.roofStrip, {"roof"});
        emptyStrip("wallWidth", m_shape.wallStrip, {"wall"});
        emptyStrip("floorWidth", m_shape.floorStrip, {"floorBend", "floorDefl"});
    });
}

void LoadDialog::clearTables() {
    whiten();
    for (int i = 1; i <= slotCount(); ++i) {
        cell(slotName(i) + "Distance").setText("");
        cell(slotName(i) + "Area").setText("");
        for (const auto& c : slotLoadCells(i))
            cell(c).setText("");
    }
    for (const char* width : {"roofWidth", "wallWidth", "floorWidth"})
        if (Cell* c = findCell(width))
            c->setText("");
    for (const auto& c : uniformCells())
        cell(c).setText("");
}

void LoadDialog::selectPage() {
    if (program().currentPage() != m_page.id)
        program().showPage(m_page.id);
}

void LoadDialog::close() {
    if (onClose)
        onClose();
}

void LoadDialog::ok() {
    program().returnToStartFolder();
    Form& target = page();
    for (const auto& name : copiedCells())
        target.cell(name).setText(cell(name).text());
    try {
        program().values().f[static_cast<std::size_t>(m_page.beam)] = convert(*m_units->snowLong.snow);
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
        return;
    }
    selectPage();
    std::vector<std::string> lines;
    const std::string& text = cell("scratch").text();
    if (!text.empty()) {
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        // A list's lines: the break that ends the last one opens none.
        if (start < text.size())
            lines.push_back(text.substr(start));
    }
    // Until that file is mended or gone, OK fails as a write would.
    if (!m_unreadScratch.empty() && files().exists(program().startFolder() / m_shape.scratchFile)) {
        program().ui().error(m_unreadScratch);
        return;
    }
    try {
        writeLines(program().startFolder() / m_shape.scratchFile, lines);
    } catch (const FileError& e) {
        program().ui().error(e.what());
        return;
    }
    close();
}

void LoadDialog::cancel() {
    selectPage();
    close();
}

void LoadDialog::areaCalc() {
    Cell& a = cell("calcA");
    Cell& b = cell("calcB");
    if (a.text().empty() && b.text().empty())
        return;
    try {
        show(cell("calcC"), roundHalfUp(stored(ext(convert(a)) * convert(b)), 2));
        program().ui().setClipboardText(cell("calcC").text());
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
    } catch (const CalcFault& f) {
        program().ui().error(f.what());
    }
}

void LoadDialog::areaAdd() {
    const std::string line = cell("calcA").text() + "×" + cell("calcB").text() + "=" + cell("calcC").text();
    Cell& list = cell("scratch");
    // A break that ends the last line opens none (as OK writes the lines): the new line follows it.
    const std::string& text = list.text();
    list.setText(text.empty() || text.back() == '\n' ? text + line : text + "\n" + line);
}

bool LoadDialog::drawAfterOpen(double drawingSpan) {
    const bool roof = m_shape.roofStrip && !cell("roofWidth").text().empty();
    const bool wall = m_shape.wallStrip && !cell("wallWidth").text().empty();
    const bool floor = m_shape.floorStrip && !cell("floorWidth").text().empty();
    if (roof || wall || floor) {
        m_figure.bar = true;
        if (onFigureChanged)
            onFigureChanged();
    }
    // With no span ever loaded the arrows have no place: none are drawn.
    if (drawingSpan == 0)
        return true;
    try {
        for (int i = 1; i <= slotCount(); ++i) {
            const Cell& distance = cell(slotName(i) + "Distance");
            if (!distance.text().empty())
                drawArrow(convert(distance), drawingSpan);
        }
    } catch (const ConversionFailed& f) {
        program().ui().error(f.message);
        return false;
    } catch (const CalcFault&) {
    }
    return true;
}

} // namespace ritora
