// The main window's layout, its tab pages built on first show, and its link to the program.
#include "gui/window.h"

#include "app/program.h"
#include "gui/binding.h"
#include "gui/page_tabs.h"
#include "gui/pages/page_view_list.h"
#include "gui/pages/view_kit.h"
#include "gui/qt_ui.h"
#include "gui/text_pane_view.h"
#include "gui/top_page.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace ritora {

namespace {

// The clear button's Alt+C belongs to the text pane: with the focus there it presses the button,
// elsewhere the key is left to the page, whose "計　算(&C)" shares the letter.
class PaneMnemonic : public QObject {
public:
    PaneMnemonic(QPushButton* button, std::initializer_list<QWidget*> area)
        : QObject(button), m_button(button) {
        // Kept out of the window's shortcuts, where it would make Alt+C ambiguous.
        button->setShortcut(QKeySequence());
        for (QWidget* w : area)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_C || key->modifiers() != Qt::AltModifier)
            return false;
        // Taking the override keeps the window's shortcuts from seeing the key at all.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            m_button->setFocus(Qt::ShortcutFocusReason);
            m_button->animateClick();
        }
        return true;
    }

private:
    QPushButton* m_button;
};

// Holds the splitter at no less than the width its pages need: a narrow window hides the text
// pane past its right edge instead of squeezing the pages.
class EdgeHolder : public QWidget {
public:
    explicit EdgeHolder(QWidget* parent) : QWidget(parent) {}

    void hold(QSplitter* splitter) {
        m_splitter = splitter;
        splitter->setParent(this);
    }
    QSize sizeHint() const override { return m_splitter ? m_splitter->sizeHint() : QSize(); }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (!m_splitter)
            return;
        // The pages' width as the splitter holds them, and the least the pane can take beside it.
        const QList<int> sizes = m_splitter->sizes();
        const int pages = sizes.isEmpty() ? 0 : sizes.front();
        QWidget* pane = m_splitter->widget(1);
        const int rest = pane ? pane->minimumSizeHint().width() : 0;
        m_splitter->setGeometry(0, 0, std::max(width(), pages + m_splitter->handleWidth() + rest), height());
    }

private:
    QSplitter* m_splitter = nullptr;
};

} // namespace

MainWindow::MainWindow(Program& program, QtUi* ui) : m_program(program), m_ui(ui) {
    setObjectName(QStringLiteral("mainWindow"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    setFont(font);
    buildCentre();
    buildControlBar();
    if (ui) {
        ui->setParent(this);
        ui->setPrintFont(m_text->font());
    }
    m_program.window().onChange = [this] { windowStateChanged(); };
    m_program.onPageShown = [this] { pageShown(); };
    windowStateChanged();
    pageShown();
}

MainWindow::~MainWindow() {
    // The program state may outlive its window (tests build several windows over one).
    m_program.window().onChange = nullptr;
    m_program.onPageShown = nullptr;
    m_program.onDataFile = nullptr;
}

void MainWindow::buildCentre() {
    // Built inside the window from the start: a tree built apart measures its texts in the
    // application's font first and loads that font and its fallbacks for nothing.
    auto* holder = new EdgeHolder(this);
    holder->setObjectName(QStringLiteral("centre"));
    auto* splitter = new QSplitter(Qt::Horizontal, holder);
    splitter->setObjectName(QStringLiteral("mainSplitter"));
    splitter->setHandleWidth(2);

    // Fixed-width tabs in rows, so that all twelve show at once in the tab area's width.
    constexpr int kTabWidth = 90;
    m_tabs = new PageTabs(kTabWidth, splitter);
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_built.assign(m_program.pages().size(), false);
    // Every tab starts as an empty holder; its view is built when it is first shown, so
    // that start-up does not pay for the widgets of pages nobody opens.
    for (const auto& page : m_program.pages()) {
        auto* holder = new QWidget;
        holder->setObjectName(QStringLiteral("page%1").arg(tabIndex(page->id())));
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        m_tabs->addTab(holder, toQt(page->caption()));
    }

    auto* right = new QSplitter(Qt::Vertical, splitter);
    right->setObjectName(QStringLiteral("textSplitter"));
    m_text = new QPlainTextEdit(right);
    m_text->setObjectName(QStringLiteral("textPane"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textView = new TextPaneView(m_text, m_program.textPane());
    auto* clear = new QPushButton(QStringLiteral("テキスト消去(&C)"), right);
    clear->setObjectName(QStringLiteral("clearTextButton"));
    connect(clear, &QPushButton::clicked, this, [this] { m_program.textPane().clear(); });
    new PaneMnemonic(clear, {m_text, clear});
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 0);

    // The tabs keep their width; a narrow window hides the text pane past its right edge.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({591, 338});
    holder->hold(splitter);
    setCentralWidget(holder);

    m_tabs->onCurrentChanged = [this](int index) { tabChanged(index); };
}

void MainWindow::ensurePageBuilt(int index) {
    if (index < 0 || index >= static_cast<int>(m_built.size()) || m_built[index])
        return;
    m_built[index] = true;
    QWidget* holder = m_tabs->widget(index);
    const PageId id = pageAt(index);
    QWidget* view = nullptr;
    if (id == PageId::Top) {
        TopPageActions actions;
        actions.showFigure = [this](PageId page) { m_program.ui().showFigure(page); };
        if (m_ui)
            actions.showReadme = [ui = m_ui] { ui->showReadme(); };
        view = makeTopPage(holder, actions);
    } else {
        view = makePageView(m_program.page(id), holder);
    }
    holder->layout()->addWidget(view);
    finishView(view);
}

void MainWindow::tabChanged(int index) {
    ensurePageBuilt(index);
    if (!m_syncingTab && pageAt(index) != m_program.currentPage())
        m_program.showPage(pageAt(index));
}

void MainWindow::pageShown() {
    m_syncingTab = true;
    const PageId id = m_program.currentPage();
    ensurePageBuilt(tabIndex(id));
    m_tabs->setCurrentIndex(tabIndex(id));
    m_syncingTab = false;
    // A page without report layouts (the chart, Top): greyed out rather than silently doing nothing.
    m_report->setEnabled(!m_program.current().entry().layouts.empty());
}

void MainWindow::windowStateChanged() {
    const WindowState& state = m_program.window();
    const QString caption = toQt(state.caption);
    // Outer sizes leave out the frame the window system adds (none before the first show).
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize wanted(state.width - (state.outerWidth ? frame.width() : 0),
                       state.widthOnly ? height() : state.height - (state.outerHeight ? frame.height() : 0));
    // A page change only sets the caption and must not undo the user's resizing; a size
    // command applies even when it repeats the last size.
    setWindowTitle(caption);
    if (state.sizeCommands != m_appliedSizeCommands) {
        resize(wanted);
        m_appliedSizeCommands = state.sizeCommands;
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    // Centred on the desktop when first shown, at the size the start-up gave it; later size
    // commands keep the position.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen* screen = this->screen()) {
            // A window larger than the desktop keeps its title bar on it.
            const QRect desktop = screen->availableGeometry();
            QRect frame(QPoint(), size());
            frame.moveCenter(desktop.center());
            move(std::max(frame.left(), desktop.left()), std::max(frame.top(), desktop.top()));
        }
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_program.queryClose())
        event->accept();
    else
        event->ignore();
}

} // namespace ritora
