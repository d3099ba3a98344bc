// Leaving a choice list in the shown window on a real X display: the key press comes from the
// X server as a user's would, so the focus moves the way the window's own events move it.
#include "window_session.h"

#include "app/page.h"
#include "app/program.h"
#include "files/text_file.h"
#include "gui/binding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <fstream>

using namespace ritora;

namespace {

constexpr xcb_keysym_t kTabSym = 0xff09;
constexpr xcb_keysym_t kDownSym = 0xff54;

// The keycode of a key symbol in the display's keyboard mapping.
xcb_keycode_t keycodeOf(xcb_connection_t* x, xcb_keysym_t sym) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t found = 0;
    for (int k = 0; k < count && !found; ++k)
        for (int s = 0; s < reply->keysyms_per_keycode; ++s)
            if (syms[k * reply->keysyms_per_keycode + s] == sym) {
                found = static_cast<xcb_keycode_t>(setup->min_keycode + k);
                break;
            }
    std::free(reply);
    return found;
}

// A key press and release delivered by the X server to the window, as a keyboard's would be.
void pressKey(QWidget* window, xcb_keysym_t sym) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY2(x11, "the test runs on an X display");
    xcb_connection_t* x = x11->connection();
    const xcb_keycode_t code = keycodeOf(x, sym);
    QVERIFY(code != 0);
    const auto id = static_cast<xcb_window_t>(window->windowHandle()->winId());
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = code;
        event.time = XCB_CURRENT_TIME;
        event.root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        event.event = id;
        event.child = XCB_NONE;
        event.same_screen = 1;
        static_assert(sizeof event == 32);
        xcb_send_event(x, 0, id, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(x);
}

} // namespace

class LeavingListsTest : public QObject {
    Q_OBJECT

private slots:
    // A list that shows a name without a choice (an opened file, a restored page), clicked into
    // and left by Tab: the values beside it stay as typed.
    void tabOutOfAListKeepsTypedValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("joist species")
            << tabIndex(PageId::Joists) << "species" << QStringList{"fb=2000", "e=650000"};
        QTest::newRow("basic roof") << tabIndex(PageId::BasicData) << "roofName"
                                    << QStringList{"roofWeight=700"};
        QTest::newRow("basic live load") << tabIndex(PageId::BasicData) << "useName"
                                         << QStringList{"liveJoist=2000", "liveBeam=1500", "liveDefl=700"};
    }
    void tabOutOfAListKeepsTypedValues() {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(QStringList, typed);
        test::WindowSession s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.program.showPage(pageAt(page));
        Page& p = s.program.page(pageAt(page));
        // The name as a file or the fixed data leaves it: the list's text, no item chosen.
        Cell& named = p.cell(fromQt(list));
        QVERIFY(!named.items().empty());
        named.setText(named.items().front());
        for (const QString& t : typed)
            p.cell(fromQt(t.section(u'=', 0, 0))).setText(fromQt(t.section(u'=', 1)));

        auto* combo = s.window->findChild<QComboBox*>(list);
        QVERIFY(combo);
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(combo->hasFocus());
        pressKey(s.window.get(), kTabSym);
        QTRY_VERIFY(!combo->hasFocus());
        QTest::qWait(50);

        for (const QString& t : typed) {
            const std::string name = fromQt(t.section(u'=', 0, 0));
            QCOMPARE(toQt(p.cell(name).text()), t.section(u'=', 1));
            QCOMPARE(s.window->findChild<QLineEdit*>(toQt(name))->text(), t.section(u'=', 1));
        }
        QCOMPARE(named.index(), -1);
        QVERIFY2(s.watchdog.unexpected().isEmpty(), qPrintable(s.watchdog.unexpected().join(u'\n')));
    }

    // The arrow key is the user's choice: it still looks the item up.
    void arrowKeyInAListChooses() {
        test::WindowSession s;
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.program.showPage(PageId::Joists);
        Page& p = s.program.page(PageId::Joists);
        p.cell("fb").setText("2000");
        auto* combo = s.window->findChild<QComboBox*>("species");
        QVERIFY(combo);
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(combo->hasFocus());
        pressKey(s.window.get(), kDownSym);
        // The shipped table's first species: Fb 22.2, E 7000 N/mm² times 100.
        QTRY_COMPARE(p.cell("species").index(), 0);
        QCOMPARE(p.cell("fb").text(), std::string("2220"));
        QCOMPARE(p.cell("e").text(), std::string("700000"));
    }
};

RITORA_GUI_TEST_MAIN(LeavingListsTest)
#include "test_leaving_lists.moc"
