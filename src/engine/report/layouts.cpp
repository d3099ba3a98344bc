// The layouts of the reports the program carries, gathered from the page table.
#include "report/layout.h"

namespace ritora {

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = [] {
        std::vector<Layout> list;
        for (const auto& entry : pageTable())
            for (const auto make : entry.layouts)
                list.push_back(make());
        return list;
    }();
    return all;
}

} // namespace ritora
