// Every window built by the Qt back end against its design table: client size, frame, and each
// control's pixel geometry, caption and font, row by row.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "platform/forms/Form.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/FontTable.h"
#include "platform/qt/FrameView.h"
#include "platform/qt/Pictures.h"
#include "tests/qt/QtProgram.h"

namespace {

using namespace platform;
using velmora::test::QtProgram;

int px(double twips) {
    return qRound(twips / 15.0);
}

// The pointers refer to forms inside p and are valid only while p lives.
std::vector<Form*> windowsOf(QtProgram& p) {
    return {&p.program.Splash, &p.program.Form1, &p.program.Form2, &p.program.about};
}

// Reads the caption back from the widget by its class; check boxes, option buttons and push
// buttons share the QAbstractButton branch. A widget of another class gives an empty string.
QString shownCaption(QWidget& w) {
    if (auto* label = qobject_cast<QLabel*>(&w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) return button->text();
    if (auto* frame = dynamic_cast<qt::FrameView*>(&w)) return frame->caption();
    return {};
}

// Keep this in step with shownCaption(): a kind added here whose widget has no branch there would
// have its caption compared with an empty string.
bool hasCaption(Kind kind) {
    return kind == Kind::Label || kind == Kind::Frame || kind == Kind::CheckBox ||
           kind == Kind::OptionButton || kind == Kind::CommandButton;
}

// Loads each window without showing it, settles it so that coalesced changes reach the widgets,
// then compares each design row with the widget found by the control's name. The traces put form
// and row names into a failure message.
TEST(WindowDesign, EveryControlStandsWhereItsDesignRowSays) {
    QtProgram p;
    for (Form* form : windowsOf(p)) {
        form->load();
        p.settle();
        qt::FormWindow* window = p.window(*form);
        ASSERT_NE(window, nullptr) << form->name();
        SCOPED_TRACE(form->name());
        const FormDesign& d = form->design();

        EXPECT_EQ(window->client().size(), QSize(px(d.clientWidth), px(d.clientHeight)));
        EXPECT_EQ(window->windowTitle().toStdString(), d.caption);
        // Equal minimum and maximum sizes are what fix a window's size in Qt.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";

        for (const auto& c : form->controls()) {
            const ControlDesign& row = c->design();
            SCOPED_TRACE(row.name);
            // Menu rows have no widget with a place of its own to compare; their captions are
            // checked through the menu bar's actions in a later test.
            if (row.kind == Kind::Menu) continue;
            QWidget* w = p.widget(*c);
            ASSERT_NE(w, nullptr);
            // A control sits directly on the client area unless its row names a container. The
            // parent matters for the next check, since pos() is relative to it: left and top of a
            // contained control count from its container.
            QWidget* expectedParent = &window->client();
            if (!row.container.empty())
                expectedParent = window->findChild<QWidget*>(QString::fromStdString(row.container));
            EXPECT_EQ(w->parentWidget(), expectedParent);
            EXPECT_EQ(w->pos(), QPoint(px(row.left), px(row.top)));

            // A row without a font of its own is expected in kDefaultFont, here and in the pixel
            // size below.
            const QFont font = qt::FontTable::toQFont(row.font.value_or(kDefaultFont));
            EXPECT_EQ(w->font().family(), font.family());
            EXPECT_EQ(w->font().pixelSize(), qt::FontTable::pixelSize(row.font.value_or(kDefaultFont).size));
            EXPECT_EQ(w->font().bold(), font.bold());
            EXPECT_EQ(w->font().italic(), font.italic());

            if (hasCaption(row.kind)) {
                EXPECT_EQ(shownCaption(*w).toStdString(), row.caption);
            }

            if (row.kind == Kind::Label && row.autoSize) {
                // Width and height follow the caption in its font; left and top stay.
                const QSize text =
                    QFontMetrics(w->font()).size(Qt::TextSingleLine, QString::fromStdString(row.caption));
                // The frame takes its width on both sides, hence twice in each direction: a 60 by
                // 13 text with a frame width of 1 needs 62 by 15.
                EXPECT_EQ(w->size(), text + QSize(2 * static_cast<QLabel*>(w)->frameWidth(),
                                                  2 * static_cast<QLabel*>(w)->frameWidth()));
            } else if (row.kind == Kind::PictureBox && row.autoSize) {
                // A picture that failed to load would have size 0 by 0 and make the expected size
                // a misleading 4 by 4, so the test stops first.
                const QPixmap picture = qt::Pictures::load(row.picture);
                ASSERT_FALSE(picture.isNull()) << row.picture;
                EXPECT_EQ(w->size(), picture.size() + QSize(4, 4));  // the picture plus the default border
            } else {
                EXPECT_EQ(w->size(), QSize(px(row.width), px(row.height)));
            }
            // isHidden() reflects the widget's own state, whereas isVisible() also needs its
            // window to be shown, and this test only loads the windows.
            EXPECT_EQ(!w->isHidden(), row.visible);
        }
    }
}

TEST(WindowDesign, FramesButtonsAndTaskbarEntriesFollowTheWindowTable) {
    QtProgram p;
    struct Row {
        Form* form;
        bool frameless, minimize, taskbar;
    };
    for (const Row& r :
         {Row{&p.program.Splash, true, false, false}, Row{&p.program.Form1, false, true, true},
          Row{&p.program.Form2, false, false, false}, Row{&p.program.about, false, false, false}}) {
        r.form->load();
        SCOPED_TRACE(r.form->name());
        const Qt::WindowFlags flags = p.window(*r.form)->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), r.frameless);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), r.minimize);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), !r.frameless);
        // Only a plain window gets a taskbar entry; dialogs and the splash do not.
        const Qt::WindowType type = static_cast<Qt::WindowType>(int(flags & Qt::WindowType_Mask));
        // Compares the whole type value, because Qt::Dialog and Qt::SplashScreen contain the
        // Qt::Window bit too and a testFlag() check would accept them.
        EXPECT_EQ(type == Qt::Window, r.taskbar);
    }
    // The splash is black; the about box light grey.
    EXPECT_EQ(p.window(p.program.Splash)->client().palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(p.window(p.program.about)->client().palette().color(QPalette::Window), QColor(192, 192, 192));
}

// Flattens the menu bar into one list, each top entry followed by its items, and compares it with
// the captions of the Menu rows in table order. Only one level below the bar is walked, and a
// separator counts as "-", the caption its row must have.
TEST(WindowDesign, MenusCarryTheirAccessKeysAndSeparatorsInOrder) {
    QtProgram p;
    p.program.Form1.load();
    QMenuBar* bar = p.window(p.program.Form1)->menuBar();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> shown;
    for (QAction* top : bar->actions()) {
        shown.push_back(top->text().toStdString());
        for (QAction* item : top->menu()->actions())
            shown.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    }
    std::vector<std::string> designed;
    for (const ControlDesign& row : p.program.Form1.design().controls)
        if (row.kind == Kind::Menu) designed.push_back(row.caption);
    EXPECT_EQ(shown, designed);
    // Form2 has to end up without a menu bar at all, not with an empty one.
    p.program.Form2.load();
    EXPECT_EQ(p.window(p.program.Form2)->menuBar(), nullptr);
}

// Records the focused widget's object name before each Tab. There are 14 stops, so the fifteenth
// entry, Check1 again, proves that the order wraps round.
TEST(WindowDesign, TabWalksTheFocusOrderFromTheFirstControl) {
    QtProgram p;
    p.program.Form1.show();
    qt::FormWindow* window = p.window(p.program.Form1);
    // Without an active window there may be no focus widget, and the loop below would send its key
    // clicks to a null pointer.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::vector<std::string> order;
    for (int i = 0; i < 15; ++i) {
        order.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                    : "");
        // The key goes to whichever widget has the focus now, so each step starts where the
        // previous Tab led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<std::string> expected{"Check1",  "Check2", "Check3", "Check4",   "Picture1",
                                            "Check7",  "Check5", "Check6", "Check8",   "Option1",
                                            "Option2", "Drive1", "Check9", "Command1", "Check1"};
    EXPECT_EQ(order, expected);
}

}  // namespace
