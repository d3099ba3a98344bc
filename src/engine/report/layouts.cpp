// The layouts of the reports the program carries.
#include "report/layout.h"

namespace ritora {

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        report1Layout(),
        report2Layout(),
    };
    return all;
}

} // namespace ritora
