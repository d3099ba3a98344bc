// Minimum dialog widths from their titles, message boxes included.
#include "gui/dialog_title.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace ritora {

namespace {
// The title bar's icon and its close, maximise and minimise buttons.
constexpr int kTitleBarControls = 150;
} // namespace

void fitTitle(QDialog* dialog) {
    // Title bars are commonly set a little larger and bold.
    QFont font = dialog->font();
    font.setBold(true);
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 6 / 5);
    else
        font.setPointSizeF(font.pointSizeF() * 1.2);
    const int width = QFontMetrics(font).horizontalAdvance(dialog->windowTitle()) + kTitleBarControls;
    // A message box fixes its own size from its layout, so the width goes into that layout.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        return;
    }
    dialog->setMinimumWidth(width);
}

} // namespace ritora
