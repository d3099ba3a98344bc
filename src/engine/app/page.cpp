// A tab page's cells and commands.
#include "app/page.h"

#include "app/program.h"

#include <stdexcept>

namespace ritora {

Page::Page(Program& program, int index, std::string caption)
    : m_program(program), m_index(index), m_caption(std::move(caption)) {}

Page::~Page() = default;

Cell& Page::add(CellKind kind, std::string name, std::string text) {
    if (findCell(name))
        throw std::logic_error("duplicate cell " + name);
    m_cells.push_back(std::make_unique<Cell>(kind, std::move(name), std::move(text)));
    return *m_cells.back();
}

Cell* Page::findCell(std::string_view name) const {
    for (const auto& c : m_cells)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

Cell& Page::cell(std::string_view name) const {
    if (Cell* c = findCell(name))
        return *c;
    throw std::logic_error("no cell " + std::string(name) + " on page " + m_caption);
}

Cell* Page::resolve(std::string_view name) const {
    if (Cell* c = findCell(name))
        return c;
    return m_program.findWindowCell(name);
}

void Page::addCommand(std::string name, std::string caption, std::function<void()> run) {
    m_commands.push_back({std::move(name), std::move(caption), std::move(run)});
}

bool Page::run(std::string_view name) {
    for (auto& command : m_commands) {
        if (command.name == name) {
            command.run();
            return true;
        }
    }
    return false;
}

void Page::fillFrom(std::string cell, std::string table) {
    m_choiceSources.push_back({std::move(cell), std::move(table)});
}

} // namespace ritora
