// A tab page: its identity and its data file kind.
#include "app/page.h"

#include "app/program.h"
#include "report/layout.h"
#include "sheets/sheet.h"

#include <algorithm>
#include <stdexcept>

namespace ritora {

Page::Page(Program& program, const PageEntry& entry)
    : Form(program, entry.name), m_entry(entry), m_caption(entry.caption) {
    // Every member page has its figure button; the figure is the front end's to draw.
    if (entry.figure != PageFigure::None)
        addCommand("figure", "説明図", [this] { this->program().ui().showFigure(id()); });
}

void Page::writeOutputs() {
    SheetWriter w(program());
    m_outputs.write([&w](const std::string& line) { w.line(line); });
}

ReportRequest Page::composeOutputs(std::string report) const {
    ReportRequest request{std::move(report), {}};
    const Layout* layout = findLayout(request.report);
    auto placed = [layout](const std::string& parameter) {
        return layout && std::any_of(layout->lines.begin(), layout->lines.end(),
                                     [&](const LayoutLine& line) { return line.parameter == parameter; });
    };
    for (auto& parameter : m_outputs.parameters())
        if (placed(parameter.first))
            request.parameters.push_back(std::move(parameter));
    return request;
}

bool Page::calculateFirst() {
    if (calculated())
        return true;
    // A page without a calculation has no results to be stale.
    if (!run("calc"))
        return true;
    return calculated();
}

void Page::addSheet(std::function<void()> write) {
    addCommand("write", "書込み(&W)", [this, write = std::move(write)] {
        if (calculateFirst())
            write();
    });
}

const PageEntry& pageEntry(PageId id) {
    for (const auto& entry : pageTable())
        if (entry.id == id)
            return entry;
    throw std::logic_error("no page " + std::to_string(tabIndex(id)));
}

const PageEntry* pageForExtension(std::string_view extension) {
    std::string ext(extension);
    // An extension matches whatever its case: "JOIST.NDA" is a joist file.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext.empty())
        return nullptr;
    for (const auto& entry : pageTable())
        if (ext == entry.extension)
            return &entry;
    return nullptr;
}

} // namespace ritora
