// Laying a page's parameters out by its report's layout.
#include "report/layout.h"

#include "app/field_text.h"
#include "app/rules.h"
#include "report/summary.h"

namespace ritora {

// The result points into the list from layouts() and is not owned by the caller. Should a name
// occur twice, the first layout wins.
const Layout* findLayout(std::string_view name) {
    for (const auto& layout : layouts())
        if (layout.name == name)
            return &layout;
    return nullptr;
}

std::optional<ReportPage> layOut(const ReportRequest& request, const std::string& footer) {
    const Layout* layout = findLayout(request.report);
    if (!layout)
        return std::nullopt;
    ReportPage page;
    page.name = layout->name;
    page.figure = layout->figure;
    // A pointer distinguishes a parameter that was not given from an empty one and avoids copying
    // the text. The first entry with the name counts.
    auto value = [&](const std::string& parameter) -> const std::string* {
        for (const auto& [name, text] : request.parameters)
            if (name == parameter)
                return &text;
        return nullptr;
    };
    for (const auto& line : layout->lines) {
        const std::string* text = line.parameter.empty() ? &line.fixedText : value(line.parameter);
        // Missing and empty texts are both dropped here, so a page holds no blank entries apart
        // from a possibly empty footer.
        if (!text || text->empty())
            continue;
        page.texts.push_back({line.y, line.x, line.size, line.underline, *text, 0, line.inFigure});
    }
    // The footer "di" sits at the same place on every report.
    page.texts.push_back({265, 135, 10, false, footer});
    return page;
}

// Colour 0 adds no field, so an uncoloured line has five fields and a coloured one six. The figure
// line is written only when the layout has a figure.
std::string pageText(const ReportPage& page) {
    std::string out;
    for (const auto& text : page.texts)
        out += shortestText(text.y) + "\t" + shortestText(text.x) + "\t" + shortestText(text.size) + "\t" +
               (text.underline ? "U" : "-") + "\t" + escapeField(text.text) +
               (text.colour == 0 ? std::string() : std::string("\t") + colourName(text.colour)) + "\n";
    if (const auto& figure = page.figure)
        out += "figure\t" + figure->id + "\t" + shortestText(figure->y) + "\t" + shortestText(figure->x) +
               "\t" + shortestText(figure->width) + "\t" + shortestText(figure->height) + "\n";
    return out;
}

} // namespace ritora
