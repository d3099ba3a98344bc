// The two explanatory figure dialogs and the readme dialog of the window.
#pragma once

#include "app/user_interface.h"

#include <QPointer>

class QDialog;
class QWidget;

namespace ritora {

// The dialogs' widgets are built on their first showing, so start-up does not pay for them;
// which figure the small dialog shows is kept from start. Each shows without blocking the
// window and keeps its place and state between showings.
class FigureDialogs {
public:
    FigureDialogs() = default;
    ~FigureDialogs();
    FigureDialogs(const FigureDialogs&) = delete;
    FigureDialogs& operator=(const FigureDialogs&) = delete;

    // A member's figure in the small dialog, the others hidden; the eaves and verge's in
    // the large one.
    void showFigure(Figure figure, QWidget* parent);
    void showReadme(QWidget* parent);

    // The figure the small dialog shows, or will show when first opened.
    Figure shownFigure() const { return m_figure; }

private:
    Figure m_figure = Figure::Joists;
    QPointer<QDialog> m_small;
    QPointer<QDialog> m_eaves;
    QPointer<QDialog> m_readme;
};

} // namespace ritora
