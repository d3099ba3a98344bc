// A tab page: its identity and its data file kind.
#include "app/page.h"

#include "app/program.h"

#include <algorithm>
#include <stdexcept>

namespace ritora {

Page::Page(Program& program, const PageEntry& entry)
    : Form(program, entry.name), m_entry(entry),
      m_caption(entry.caption), m_fileKind{entry.extension, entry.fileDescription, {}} {
    // Every member page has its figure button; the figure is the front end's to draw.
    if (const auto figure = figureOf(entry.id))
        addCommand("figure", "説明図", [this, f = *figure] { this->program().ui().showFigure(f); });
}

std::optional<Figure> figureOf(PageId id) {
    switch (id) {
    case PageId::Joists:
        return Figure::Joists;
    case PageId::Rafters:
        return Figure::Rafters;
    case PageId::Purlins:
        return Figure::Purlins;
    case PageId::SmallBeams:
        return Figure::SmallBeams;
    case PageId::RoofBeams:
        return Figure::RoofBeams;
    case PageId::EavesGirders:
        return Figure::EavesGirders;
    case PageId::FloorBeams:
        return Figure::FloorBeams;
    case PageId::Columns:
        return Figure::Columns;
    case PageId::Eaves:
        return Figure::Eaves;
    case PageId::BasicData:
    case PageId::Chart:
    case PageId::Top:
        break;
    }
    return std::nullopt;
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
