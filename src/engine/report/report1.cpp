// The layout of the basic-data report.
#include "report/layout.h"

namespace ritora {

// Builds the basic-data layout as one braced list that alternates headings with the parameter
// lines oa1 to oa11. The x position shows the nesting: the title at 25, headings at 30 or 35,
// values at 40.
Layout report1Layout() {
    // The braces follow Layout's member order of name, lines and figure. The empty last member
    // means pageText writes no figure line for this report.
    return Layout{"report1",
                  {
                      fixedLine(25, 25, "荷重データ (N/㎡)", 11),
                      fixedLine(35, 30, "固定荷重Ｇ"),
                      fixedLine(42, 35, "・屋根"),
                      parameterLine(48, 40, "oa1"),
                      parameterLine(54, 40, "oa2"),
                      parameterLine(60, 40, "oa3"),
                      fixedLine(70, 35, "・床"),
                      parameterLine(76, 40, "oa4"),
                      parameterLine(82, 40, "oa5"),
                      parameterLine(88, 40, "oa6"),
                      fixedLine(98, 35, "・壁"),
                      parameterLine(104, 40, "oa7"),
                      fixedLine(114, 35, "積載荷重Ｐ"),
                      parameterLine(120, 40, "oa8"),
                      fixedLine(130, 35, "積雪荷重Ｓ"),
                      parameterLine(136, 40, "oa9"),
                      parameterLine(142, 40, "oa10"),
                      parameterLine(149, 40, "oa11"),
                  },
                  std::nullopt};
}

} // namespace ritora
