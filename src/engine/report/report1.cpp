// The layout of the basic-data report.
#include "report/layout.h"

namespace ritora {

Layout report1Layout() {
    auto fixed = [](double y, double x, const char* text, double size = 10) {
        return LayoutLine{y, x, "", text, size, false};
    };
    auto parameter = [](double y, double x, const char* name) {
        return LayoutLine{y, x, name, "", 10, false};
    };
    return Layout{"report1",
                  {
                      fixed(25, 25, "荷重データ (N/㎡)", 11),
                      fixed(35, 30, "固定荷重Ｇ"),
                      fixed(42, 35, "・屋根"),
                      parameter(48, 40, "oa1"),
                      parameter(54, 40, "oa2"),
                      parameter(60, 40, "oa3"),
                      fixed(70, 35, "・床"),
                      parameter(76, 40, "oa4"),
                      parameter(82, 40, "oa5"),
                      parameter(88, 40, "oa6"),
                      fixed(98, 35, "・壁"),
                      parameter(104, 40, "oa7"),
                      fixed(114, 35, "積載荷重Ｐ"),
                      parameter(120, 40, "oa8"),
                      fixed(130, 35, "積雪荷重Ｓ"),
                      parameter(136, 40, "oa9"),
                      parameter(142, 40, "oa10"),
                      parameter(149, 40, "oa11"),
                  },
                  std::nullopt};
}

} // namespace ritora
