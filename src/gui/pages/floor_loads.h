// The load group the floor member views share: "長期曲げ用" and "長期たわみ用" rows of
// the cells "<row>G", "<row>P", "<row>S", "<row>W", "変更確認" and "荷重直接入力".
#pragma once

class QGroupBox;
class QWidget;

namespace ritora {

class ViewKit;

QGroupBox* floorLoadGroup(ViewKit& kit, QWidget* body);

} // namespace ritora
