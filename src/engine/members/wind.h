// The wind pressure dialog "風圧力計算": velocity pressure q by the roughness category, the
// column's wall pressure w and the eaves' uplift pressures w1 and w2.
#pragma once

#include "app/form.h"
#include "app/page_id.h"
#include "app/rows.h"

#include <string>
#include <vector>

namespace ritora {

struct FileKind;

// The dialog's 32 lines in a page's data file, named "kaze.<cell>"; the category an index line.
void addWindBlock(FileKind& kind);

class WindDialog : public Form {
public:
    explicit WindDialog(Program& program);

    static constexpr const char* kTitle = "風圧力計算";

    // The four lines of the category list, index 0 to 3.
    static const std::vector<std::string>& roughnessItems();
    // The cells of the column band and of the eaves band, as the view groups them.
    static const std::vector<const char*>& columnBand();
    static const std::vector<const char*>& eavesBand();

    // Opened from the column page or the eaves page: shown, that page's band alone visible, and
    // that page's pitch over the basic-data pitch the activation took.
    void openFrom(PageId page);
    // The window system's activation: a dialog that comes back to the front takes the
    // basic-data pitch again. Activations while it stays active change nothing.
    void activated();
    void deactivated() { m_active = false; }

    // A category is chosen: without one "計  算" works out nothing past the mean height.
    bool categoryChosen() const;

    // Working values kept between presses.
    double zb() const { return m_zb; }
    double zg() const { return m_zg; }
    double alpha() const { return m_alpha; }
    double gf() const { return m_gf; }
    double pitchTerm() const { return m_pitchTerm; }

private:
    void calculate();
    void clear();
    void accept();
    void takeBasicPitch();
    void close();

    WindBlock* m_block = nullptr;
    bool m_active = false;
    double m_zb = 0;
    double m_zg = 0;
    double m_alpha = 0;
    double m_gf = 0;
    double m_pitchTerm = 0;
};

} // namespace ritora
