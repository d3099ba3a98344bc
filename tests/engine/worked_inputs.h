// The worked members' inputs, typed by the engine tests into the page model and by the window
// job through the widgets: one member, so a changed input is changed for both.
#pragma once

#include "app/program.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace ritora::worked {

using Inputs = std::vector<std::pair<const char*, const char*>>;

inline Inputs joined(std::initializer_list<Inputs> parts) {
    Inputs all;
    for (const Inputs& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A 45 × 60 rafter, 2 m on plan at 21.8°, 455 centres, in a heavy-snow area.
inline const Inputs kRafter = {{"width", "4.5"},      {"height", "6"},       {"length", "200"},
                               {"spacing", "45.5"},   {"pitch", "21.8"},     {"longG", "500"},
                               {"snowShortG", "500"}, {"snowShortS", "600"}, {"snowLongG", "500"},
                               {"snowLongS", "420"}};

// A 4.5 × 6 rafter under a 30° roof, 60 overhang, ＠45.5, spans 90 and 91, struts 182.
inline const Inputs kEaves = {{"pitch", "30"},    {"width", "4.5"},        {"height", "6"},
                              {"overhang", "60"}, {"spacing", "45.5"},     {"l1", "90"},
                              {"l2", "91"},       {"strutSpacing", "182"}, {"roofWeight", "600"}};

// A column 300 long with a 3 × 9 tenon under a 30° roof: its size, its loads per ㎡ and the
// areas and widths they act on.
inline const Inputs kColumnSize = {{"lk", "300"}, {"pitch", "30"}, {"tenonDepth", "3"}, {"tenonWidth", "9"}};
inline const Inputs kColumnLoads = {{"longRoof", "600"},
                                    {"longBeamCeiling", "300"},
                                    {"snowShortRoof", "600"},
                                    {"snowShortBeamCeiling", "300"},
                                    {"snowShortSnow", "600"},
                                    {"snowLongRoof", "600"},
                                    {"snowLongBeamCeiling", "300"},
                                    {"snowLongSnow", "420"},
                                    {"bendFloorG", "1200"},
                                    {"bendFloorP", "1300"},
                                    {"horizFloorG", "1200"},
                                    {"horizFloorP", "600"},
                                    {"wallOuter", "400"},
                                    {"wallFrame", "150"},
                                    {"wallInner", "300"}};
inline const Inputs kColumnAreas = {
    {"roofArea", "3.3"}, {"floorArea", "3.3"}, {"wallArea", "5.46"}, {"windWidth", "1.82"}, {"nh", "1500"}};

// The basic data's unit weights the beams' load dialogs build on: roof 600, beams and ceiling
// 150, snow 1200 short- and 360 long-term, walls 200 + 150 + 100, floor 600, live loads 1800 for
// beams and 1300 for deflection.
inline void setBasicWeights(WindowValues& v) {
    v.e1 = 600;
    v.e2 = 150;
    v.e3 = 1200;
    v.e4 = 360;
    v.e5 = 200;
    v.e6 = 150;
    v.e7 = 100;
    v.e8 = 600;
    v.e9 = 1800;
    v.e10 = 1300;
}

} // namespace ritora::worked
