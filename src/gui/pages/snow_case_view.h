// What the rafter and purlin views share: the three load rows, the three allowances and a
// result panel of three bending and three deflection lines.
#pragma once

#include "gui/pages/view_kit.h"

#include <QString>

#include <string>

class QGroupBox;
class QVBoxLayout;
class QWidget;

namespace ritora {

// "荷重": per case ( G ×cos θ [+ S ×cos² θ] ) × s /100 = w, or with "/cos" and S alone.
QGroupBox* snowCaseLoads(ViewKit& kit, QWidget* body, bool cosSquared);
// The allowance lines Lfb, SSfb and SLfb, with the sy cells where the page has them.
void addAllowances(ViewKit& kit, QVBoxLayout* column, bool withSy);
// The six result lines of the panel whose rows begin with prefix ("" or "tip"), shown while its
// cells are visible.
QWidget* resultPanel(ViewKit& kit, QWidget* body, const std::string& prefix, const QString& title);

} // namespace ritora
