// The views built from the pages' layout declarations, in the window: the Tab key visits the
// cells and commands in the declaration's order, and the pieces of a declared line stand on
// one row, left to right.
#include "window_session.h"

#include "app/page.h"
#include "app/program.h"
#include "app/screen_layout.h"
#include "gui/page_tabs.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

using namespace ritora;

namespace {

// The pages that declare their layout.
std::vector<PageId> laidOut(const Program& program) {
    std::vector<PageId> ids;
    for (const auto& page : program.pages())
        if (page->screenLayout())
            ids.push_back(page->id());
    return ids;
}

// The view's cells and commands in the order the Tab key takes them: a radio group's buttons
// ("sy.0", "sy.1") are their group's one place, a list's edit box its list's; a widget that is
// none of the form's cells and commands (the view's scroll area) is no place of the page. The
// chain is a ring through the whole window: walked from a widget outside the view.
QStringList focusChain(const Form& form, QWidget* outside, QWidget* view) {
    auto placeOfPage = [&form](const std::string& name) {
        return form.findCell(name) || std::ranges::any_of(form.commands(), [&name](const Form::Command& c) {
                   return c.name == name;
               });
    };
    QStringList chain;
    QWidget* w = outside;
    do {
        if (view->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QComboBox*>(w->parent())) {
            std::string name = w->objectName().toStdString();
            if (const auto dot = name.find('.'); dot != std::string::npos)
                name.resize(dot);
            if (placeOfPage(name) && (chain.empty() || chain.back() != QString::fromStdString(name)))
                chain.push_back(QString::fromStdString(name));
        }
        w = w->nextInFocusChain();
    } while (w && w != outside);
    return chain;
}

// The widgets of each declared line (a line or a row's line), by the cells and commands they show.
void linesOf(const Form& form, const screen::Block& b, std::vector<std::vector<std::string>>& lines) {
    auto names = [&form](const std::vector<screen::Item>& items) {
        std::vector<std::string> out;
        for (const auto& i : items)
            if (i.kind == screen::Item::Kind::Cell || i.kind == screen::Item::Kind::Command)
                out.push_back(i.name);
        return out;
    };
    if (b.kind == screen::Block::Kind::Line)
        lines.push_back(names(b.items));
    if (b.kind == screen::Block::Kind::Row)
        lines.push_back(names(form.rowNamed(b.name).screenLine()));
    for (const auto& line : b.lines)
        for (const auto& i : line)
            if (i.kind == screen::Item::Kind::Row)
                lines.push_back(names(form.rowNamed(i.name).screenLine()));
    for (const auto& inner : b.blocks)
        linesOf(form, inner, lines);
}

} // namespace

class ScreenViewsTest : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheDeclaration() {
        test::WindowSession s;
        QVERIFY(!laidOut(s.program).empty());
        for (PageId id : laidOut(s.program)) {
            Page& page = s.program.page(id);
            s.tabs()->setCurrentIndex(tabIndex(id));
            QWidget* view = s.tabs()->widget(tabIndex(id));
            QVERIFY(view);
            QStringList declared;
            for (const std::string& name : screen::tabOrder(page, *page.screenLayout()))
                declared.push_back(QString::fromStdString(name));
            QCOMPARE(focusChain(page, s.tabs(), view), declared);
        }
    }

    void aDeclaredLineStandsOnOneRowLeftToRight() {
        test::WindowSession s;
        QVERIFY(!laidOut(s.program).empty());
        for (PageId id : laidOut(s.program)) {
            Page& page = s.program.page(id);
            s.tabs()->setCurrentIndex(tabIndex(id));
            QWidget* view = s.tabs()->widget(tabIndex(id));
            QApplication::processEvents();
            std::vector<std::vector<std::string>> lines;
            linesOf(page, page.screenLayout()->root, lines);
            QVERIFY(!lines.empty());
            for (const auto& line : lines) {
                int left = -1;
                int middle = -1;
                for (const std::string& name : line) {
                    auto* w = view->findChild<QWidget*>(QString::fromStdString(name));
                    QVERIFY2(w, name.c_str());
                    if (!w->isVisibleTo(view))
                        continue;
                    const QRect at(w->mapTo(view, QPoint(0, 0)), w->size());
                    QVERIFY2(at.left() > left, name.c_str());
                    if (middle >= 0)
                        QVERIFY2(std::abs(at.center().y() - middle) <= 2, name.c_str());
                    left = at.left();
                    middle = at.center().y();
                }
            }
        }
    }
};

RITORA_GUI_TEST_MAIN(ScreenViewsTest)
#include "test_screen_views.moc"
