// The two explanatory figure dialogs and the readme dialog of the window.
#pragma once

#include "app/page_id.h"

#include <QPointer>

#include <map>

class QDialog;
class QWidget;

namespace ritora {

// The dialogs' widgets are built on their first showing, so start-up does not pay for them.
// Each shows without blocking the
// window and keeps its place and state between showings.
class FigureDialogs {
public:
    FigureDialogs() = default;
    ~FigureDialogs();
    FigureDialogs(const FigureDialogs&) = delete;
    FigureDialogs& operator=(const FigureDialogs&) = delete;

    // The page's figure as its page table row says: in the small dialog, the others hidden,
    // or in a large dialog of its own (the eaves and verge's).
    void showFigure(PageId page, QWidget* parent);
    void showReadme(QWidget* parent);

private:
    QPointer<QDialog> m_small;
    std::map<PageId, QPointer<QDialog>> m_large;
    QPointer<QDialog> m_readme;
};

} // namespace ritora
