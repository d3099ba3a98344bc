// The roof beam page: its data file, sheet and report over the shared beam page.
#include "members/roof_beams.h"

#include "files/member_file.h"

namespace ritora {

namespace {

// limitRow is this member's row in the table of deflection limits. roundLog admits a member
// without a height, which the output texts below treat as a round log.
const BeamPageShape kShape{.dialog = roofBeamDialogShape(), .limitRow = 5, .roundLog = true};

} // namespace

// The shared beam page has already set up its cells when this body runs; only the side panel, the
// texts and the file order are particular to this page.
RoofBeamPage::RoofBeamPage(Program& program, const PageEntry& entry) : BeamPage(program, entry, kShape) {
    add(CellKind::Display, "sidePanel").setCaption("サイドパネル");
    declareSidePanel();
    declareOutputTexts();

    // The slots are stored by quantity, not slot by slot: five distances, then five long-term
    // loads, then five snow short-term loads. The call order is the file's order.
    declareFile([this](FileKind& k) {
        addBasicInputLines(k);
        // The page had five slots once: the sixth and seventh share line 35 with slot 5's
        // snow long-term load.
        for (const char* load : {"Distance", "Long", "SnowShort"})
            for (int i = 1; i <= 5; ++i)
                addTexts(k, {LoadDialog::slotName(i) + load});
        // Stops at slot 4, since slot 5's value opens the shared list below and would otherwise be
        // stored twice.
        for (int i = 1; i <= 4; ++i)
            addTexts(k, {LoadDialog::slotName(i) + "SnowLong"});
        addList(k,
                {"slot5SnowLong", "slot6Distance", "slot6Long", "slot6SnowShort", "slot6SnowLong",
                 "slot7Distance", "slot7Long", "slot7SnowShort", "slot7SnowLong"},
                "slot5SnowLong");
        addAllowanceLines(k);
        addResultRowLines(k, false);
        addTexts(k, {"sidePanel"});
        // The effective area sits between the first and second shear rows, so the three rows
        // cannot be folded into one loop.
        addRow(k, *m_shear[0]);
        addTexts(k, {"ae"});
        addRow(k, *m_shear[1]);
        addRow(k, *m_shear[2]);
        addLocationLines(k);

        // The dialog's slots 5 to 7 share its line of slot 5's snow long-term load the same way.
        addDialogLines(k, 4);
        // Dialog cells are addressed by the dialog's name, a dot and the cell's name, which keeps
        // its slots apart from the page's cells of the same name.
        const std::string d = std::string(dialog().name()) + ".";
        for (const char* name : {"Distance", "Area", "Long", "SnowShort"})
            addTexts(k, {d + "slot5" + name});
        // Here the distances and areas of slots 6 and 7 come before their loads, unlike the page's
        // own list, which finishes slot 6 first. The two orders are not interchangeable.
        addList(k,
                {d + "slot5SnowLong", d + "slot6Distance", d + "slot6Area", d + "slot7Distance",
                 d + "slot7Area", d + "slot6Long", d + "slot6SnowShort", d + "slot6SnowLong", d + "slot7Long",
                 d + "slot7SnowShort", d + "slot7SnowLong"},
                d + "slot5SnowLong");
    });
}

void RoofBeamPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        // Both conditions are evaluated when an output is composed, so they follow the cells as
        // they then stand.
        const auto shear = [this] { return shearChecked(); };
        // An empty height is a round log.
        const auto roundLog = [this] { return text("height").empty(); };
        o.both("of1", [this] { return "○小屋梁：" + text("location"); });
        o.empty();
        o.both("of2", [this] { return captioned("species", " "); });
        o.both("of3", [this] { return strengthText(); }).indented("  ");
        o.both("of4", [this, roundLog] { return sizeText(roundLog()); }).indented("  ");
        o.both("of5", [this] { return notchText(); }).indented("  ").unlessEmpty();
        o.both("of6", [this] { return jointText(); }).indented("  ").when(shear);
        o.both("of7", [this] { return zText(); }).indented("  ");
        o.both("of8", [this] { return iText(); }).indented("  ");
        // The sheet and the report differ only for a round log, where the report's text starts
        // with one more space.
        o.both("of9",
               [this, roundLog](Output out) {
                   if (!roundLog())
                       return aeText();
                   return (out == Output::Report ? " " : "") + roundLogAeText();
               })
            .indented("  ")
            .when(shear);
        o.empty();
        o.sheet(" 荷重");
        // Gives "of10" to "of12", one for each load case.
        for (std::size_t k = 0; k < 3; ++k)
            o.both("of" + std::to_string(10 + k), [this, k] { return unitLoadTexts()[k]; });
        o.empty();
        // Gives "of13" to "of19". An unused slot still yields a placeholder, "1: -" for the first
        // and for example "2:距離 -" for the second, and has to match it exactly to be left out.
        for (int i = 1; i <= 7; ++i)
            o.both("of" + std::to_string(12 + i), [this, i] { return slotText(i); })
                .indented("  ")
                .unlessEmpty(i == 1 ? "1: -" : std::to_string(i) + ":距離 -");
        o.empty();
        // The snow long-term moment line has no leading "・" on this report.
        declareResultOutputs(o, "of", 20, {.snowLongBending = "積雪時長期："});
    });
}

std::optional<ReportRequest> RoofBeamPage::composeReport() {
    return composeOutputs("report6");
}

} // namespace ritora
