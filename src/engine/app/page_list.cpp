// The twelve tab pages in order: the one place a page is added.
#include "app/program.h"
#include "loads/basic_data.h"
#include "members/joists.h"

namespace ritora {

namespace {

// A page whose checks are not part of the program yet: its caption and an empty body.
class EmptyPage : public Page {
public:
    using Page::Page;
};

} // namespace

std::vector<std::unique_ptr<Page>> makePages(Program& program) {
    std::vector<std::unique_ptr<Page>> pages;
    pages.push_back(std::make_unique<BasicDataPage>(program));
    pages.push_back(std::make_unique<JoistPage>(program));
    pages.push_back(std::make_unique<EmptyPage>(program, 2, "②垂木"));
    pages.push_back(std::make_unique<EmptyPage>(program, 3, "③もや・棟木"));
    pages.push_back(std::make_unique<EmptyPage>(program, 4, "④床の小梁"));
    pages.push_back(std::make_unique<EmptyPage>(program, 5, "⑤小屋梁"));
    pages.push_back(std::make_unique<EmptyPage>(program, 6, "⑥軒桁"));
    pages.push_back(std::make_unique<EmptyPage>(program, 7, "⑦床梁・胴差"));
    pages.push_back(std::make_unique<EmptyPage>(program, 8, "柱"));
    pages.push_back(std::make_unique<EmptyPage>(program, 9, "軒、けらば"));
    pages.push_back(std::make_unique<EmptyPage>(program, 10, ""));
    pages.push_back(std::make_unique<EmptyPage>(program, 11, "Top"));
    return pages;
}

} // namespace ritora
