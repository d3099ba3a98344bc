// Multi-row tabs: fixed-width tabs in rows above a stack of pages, drawn with the style's tab shapes.
#include "gui/page_tabs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

namespace ritora {

// Shows one page of a QStackedWidget at a time under a strip of equal-width tabs that wraps into
// as many rows as the width requires. The row count, tab rectangles and page area are worked out
// afresh from the widget's width, the tab count and the current index; just the tab height is
// cached. Clicks and keys both end in setCurrentIndex, which switches the stack, repaints and then
// notifies. Whatever can alter the strip's height, such as a new tab, a resize or a font or style
// change, must run layoutPages, or the page would no longer meet the strip.
PageTabs::PageTabs(int tabWidth, QWidget* parent) : QWidget(parent), m_tabWidth(tabWidth) {
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("pageStack"));
    // Focus comes by the Tab key alone, so clicking a tab leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

int PageTabs::addTab(QWidget* page, const QString& text) {
    m_texts.push_back(text);
    // The stack makes its first page current by itself, so onCurrentChanged is not called here for
    // that page.
    const int index = m_stack->addWidget(page);
    // One more tab may start a new row, which pushes the pages down.
    layoutPages();
    update();
    return index;
}

int PageTabs::currentIndex() const {
    return m_stack->currentIndex();
}

void PageTabs::setCurrentIndex(int index) {
    // Choosing the current tab again returns here, so it causes no repaint and no callback.
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    update();
    // Called after the stack has switched, so currentIndex() already gives the new page inside the
    // callback.
    if (onCurrentChanged)
        onCurrentChanged(index);
}

QString PageTabs::tabText(int index) const {
    return index >= 0 && index < count() ? m_texts[static_cast<std::size_t>(index)] : QString();
}

QWidget* PageTabs::widget(int index) const {
    return m_stack->widget(index);
}

int PageTabs::tabsPerRow() const {
    // At least 1 even when narrower than one tab, because the row calculations divide by this
    // value.
    return std::max(1, width() / m_tabWidth);
}

int PageTabs::rowCount() const {
    // Rounds up: 10 tabs at 4 a row give (10 + 3) / 4 = 3 rows.
    return count() == 0 ? 0 : (count() + tabsPerRow() - 1) / tabsPerRow();
}

int PageTabs::tabHeight() const {
    // Measured once per font: the tabs' height is the only text metric the strip needs.
    if (m_tabHeight == 0) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        const int space = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
        const QSize text(m_tabWidth, fontMetrics().height() + space);
        m_tabHeight = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this).height();
    }
    return m_tabHeight;
}

int PageTabs::stripHeight() const {
    return rowCount() * tabHeight();
}

QRect PageTabs::tabRect(int index) const {
    if (index < 0 || index >= count())
        return {};
    // The current tab's row lies next to the page, so that the tab joins it; the other rows
    // keep their turn above it.
    const int perRow = tabsPerRow();
    const int rows = rowCount();
    const int currentRow = std::max(0, currentIndex()) / perRow;
    // Rotates the rows so that the current one comes out as rows - 1, the lowest. With 8 tabs at 3
    // a row and tab 4 current, rows 0, 1 and 2 are shown at 1, 2 and 0. Adding rows - 1 keeps the
    // left side of % from going negative.
    const int shownRow = (index / perRow - currentRow + rows - 1) % rows;
    return {(index % perRow) * m_tabWidth, shownRow * tabHeight(), m_tabWidth, tabHeight()};
}

int PageTabs::tabAt(const QPoint& position) const {
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(position))
            return i;
    // Reached for the empty space beside a short row as well as for points outside the strip.
    return -1;
}

QRect PageTabs::pageFrame() const {
    // The frame overlaps the strip by the style's overlap so the current tab joins its page.
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &option, this);
    return QRect(0, stripHeight() - overlap, width(), height() - stripHeight() + overlap);
}

void PageTabs::layoutPages() {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QRect area(0, stripHeight(), width(), height() - stripHeight());
    m_stack->setGeometry(area.adjusted(frame, frame, -frame, -frame));
}

void PageTabs::initOption(QStyleOptionTab& option, int index) const {
    option.initFrom(this);
    // initFrom copies the whole widget's state, which would otherwise show focus or hover on every
    // tab.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.shape = QTabBar::RoundedNorth;
    option.text = tabText(index);
    option.rect = tabRect(index);
    option.row = index / tabsPerRow();
    const int column = index % tabsPerRow();
    // Column of the last tab in this row, which may be short: for 10 tabs at 4 a row, row 2 gives
    // min(10, 12) - 1 - 8 = 1.
    const int last = std::min(count(), (option.row + 1) * tabsPerRow()) - 1 - option.row * tabsPerRow();
    option.position = last == 0        ? QStyleOptionTab::OnlyOneTab
                      : column == 0    ? QStyleOptionTab::Beginning
                      : column == last ? QStyleOptionTab::End
                                       : QStyleOptionTab::Middle;
    const int current = currentIndex();
    // The column tests stop tabs that are consecutive but wrap onto different rows from being
    // drawn as neighbours.
    option.selectedPosition = current == index - 1 && column > 0      ? QStyleOptionTab::PreviousIsSelected
                              : current == index + 1 && column < last ? QStyleOptionTab::NextIsSelected
                                                                      : QStyleOptionTab::NotAdjacent;
    if (index == current) {
        option.state |= QStyle::State_Selected;
        if (hasFocus())
            option.state |= QStyle::State_HasFocus;
    }
}

void PageTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pageFrame();
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    // The current tab last, so that it overlaps its neighbours and the frame's top line, but
    // not the page below it.
    painter.setClipRect(QRect(0, 0, width(), pageFrame().top() + frame.lineWidth));
    QStyleOptionTab option;
    for (int i = 0; i < count(); ++i) {
        if (i == currentIndex())
            continue;
        initOption(option, i);
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
    if (currentIndex() >= 0) {
        initOption(option, currentIndex());
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void PageTabs::resizeEvent(QResizeEvent*) {
    // A new width can change the tabs per row, and with it the strip's height.
    layoutPages();
}

void PageTabs::mousePressEvent(QMouseEvent* event) {
    const int index = event->button() == Qt::LeftButton ? tabAt(event->position().toPoint()) : -1;
    if (index < 0) {
        event->ignore();
        return;
    }
    setCurrentIndex(index);
}

void PageTabs::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+PgDown/PgUp reach here from any widget on the pages
    // that leaves them alone; the arrow keys move while the strip itself has the focus.
    int step = 0;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    if ((control && (key == Qt::Key_Tab || key == Qt::Key_PageDown)) || (hasFocus() && key == Qt::Key_Right))
        step = 1;
    else if ((control && (key == Qt::Key_Backtab || key == Qt::Key_PageUp)) ||
             (hasFocus() && key == Qt::Key_Left))
        step = -1;
    if (step == 0 || count() == 0) {
        event->ignore();
        return;
    }
    // Wraps at both ends; adding count() first keeps the step back from tab 0 positive, as in (0 -
    // 1 + 8) % 8 = 7.
    setCurrentIndex((currentIndex() + step + count()) % count());
}

void PageTabs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Zero marks the height as unmeasured, so it must be cleared before layoutPages asks for
        // it again.
        m_tabHeight = 0;
        layoutPages();
        update();
    }
    QWidget::changeEvent(event);
}

// Wide enough for two rows; no narrower than three tabs a row.
QSize PageTabs::sizeHint() const {
    const QSize page = m_stack->sizeHint();
    return {std::max(page.width(), m_tabWidth * ((count() + 1) / 2)), page.height() + 2 * tabHeight()};
}

QSize PageTabs::minimumSizeHint() const {
    constexpr int kNarrowest = 3;
    // Rows needed at the narrowest width, rounded up and at least one: 8 tabs need 3.
    const int rows = std::max(1, (count() + kNarrowest - 1) / kNarrowest);
    return {m_tabWidth * kNarrowest, rows * tabHeight() + m_stack->minimumSizeHint().height()};
}

} // namespace ritora
