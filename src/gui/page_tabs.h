// A tab control whose fixed-width tabs wrap into rows, so that every page's tab stays in view.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QStackedWidget;
class QStyleOptionTab;

namespace ritora {

class PageTabs : public QWidget {
public:
    explicit PageTabs(int tabWidth, QWidget* parent = nullptr);

    // The first page added becomes the current one without a notification.
    int addTab(QWidget* page, const QString& text);
    int count() const { return static_cast<int>(m_texts.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    QWidget* widget(int index) const;

    int tabsPerRow() const;
    int rowCount() const;
    // In this widget's coordinates; an empty rectangle for an index out of range.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& position) const;

    // Called after the current page changed, whoever changed it.
    std::function<void(int)> onCurrentChanged;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int tabHeight() const;
    int stripHeight() const;
    QRect pageFrame() const;
    void initOption(QStyleOptionTab& option, int index) const;
    void layoutPages();

    int m_tabWidth;
    mutable int m_tabHeight = 0;
    std::vector<QString> m_texts;
    QStackedWidget* m_stack;
};

} // namespace ritora
