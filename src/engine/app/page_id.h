// The tab pages by identity, in tab order.
#pragma once

namespace ritora {

enum class PageId {
    BasicData,
    Joists,
    Rafters,
    Purlins,
    SmallBeams,
    RoofBeams,
    EavesGirders,
    FloorBeams,
    Columns,
    Eaves,
    Chart,
    Top,
};

inline constexpr int kPageCount = static_cast<int>(PageId::Top) + 1;

// The page's position among the tabs.
constexpr int tabIndex(PageId id) {
    return static_cast<int>(id);
}
constexpr PageId pageAt(int tabIndex) {
    return static_cast<PageId>(tabIndex);
}

} // namespace ritora
