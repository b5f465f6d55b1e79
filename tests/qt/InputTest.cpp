// A person's input through real widgets reaches the run time's entry points, and nothing else:
// a disabled window refuses its controls, menus and close box; a window unloaded by a handler
// that one of its own widgets started goes without harm; the screen, the pointer and End.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "tests/qt/QtProgram.h"

namespace {

using namespace platform;
using velmora::test::QtProgram;

QAction* menuAction(QtProgram& p, const Control& item) {
    return p.window(item.form())->findChild<QAction*>(QString::fromStdString(item.name()));
}

TEST(Input, ClicksGoThroughTheModelAndItsRules) {
    QtProgram p;
    windows::Form1& f = p.program.Form1;
    f.show();
    auto* check1 = p.widget<QCheckBox>(f.Check1());
    QTest::mouseClick(check1, Qt::LeftButton);
    EXPECT_EQ(f.Check1().value(), 1);
    EXPECT_TRUE(check1->isChecked());

    // A disabled box shows its tick and takes no click.
    f.Check1().setEnabled(false);
    QTest::mouseClick(check1, Qt::LeftButton);
    EXPECT_EQ(f.Check1().value(), 1);

    // Code ticks a box through the model; the widget follows.
    f.Check2().setValue(1);
    EXPECT_TRUE(p.widget<QCheckBox>(f.Check2())->isChecked());

    // A menu item ticks its hidden box's twin the same way a click would.
    menuAction(p, f.CleanItem(3))->trigger();
    EXPECT_EQ(f.Check3().value(), 1);
    EXPECT_TRUE(p.widget<QCheckBox>(f.Check3())->isChecked());
}

TEST(Input, EnterPressesOnlyTheFocusedButtonAndEscapeNone) {
    QtProgram p;
    windows::Form1& f = p.program.Form1;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.window(f)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Check1 has the focus
    EXPECT_TRUE(p.backend.messages().empty());
    p.widget(f.Command1())->setFocus();
    QTest::keyClick(p.widget(f.Command1()), Qt::Key_Return);  // "Clean now !" with nothing ticked
    ASSERT_EQ(p.backend.messages().size(), 1u);
    EXPECT_EQ(p.backend.messages()[0].title, "Clean selected files");
}

TEST(Input, TheDriveListShowsTheDriveTheListEndsUpOn) {
    QtProgram p(false, "a=");
    windows::Form1& f = p.program.Form1;
    f.show();
    auto* drives = p.widget<QComboBox>(f.Drive1());
    ASSERT_NE(drives, nullptr);
    ASSERT_EQ(drives->count(), 2);
    EXPECT_EQ(drives->currentText().toStdString(), f.Drive1().drive());
    ASSERT_EQ(drives->findText("a:"), drives->currentIndex() - 1);
    // A person picks the floppy: the run time's Change refuses it with a message and goes back to c:.
    QTest::keyClick(drives, Qt::Key_Up);
    ASSERT_EQ(p.backend.messages().size(), 1u);
    EXPECT_EQ(p.backend.messages()[0].title, "Select a drive");
    EXPECT_EQ(f.Drive1().drive().substr(0, 2), "c:");
    EXPECT_EQ(drives->currentText().toStdString(), f.Drive1().drive());
}

TEST(Input, ADisabledWindowRefusesItsControlsMenusAndCloseBox) {
    QtProgram p;
    windows::Form1& f = p.program.Form1;
    f.show();
    qt::FormWindow* window = p.window(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    f.setEnabled(false);

    QTest::mouseClick(p.widget(f.Check1()), Qt::LeftButton);
    QTest::keyClick(p.widget(f.Check1()), Qt::Key_Space);
    EXPECT_EQ(f.Check1().value(), 0);
    QTest::mouseClick(p.widget(f.Picture1()), Qt::LeftButton);  // would show the banner message

    // The menu bar does not open, by mouse or access key.
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(0)).center());
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The close box asks nothing and closes nothing.
    window->close();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(p.backend.messages().empty());

    // Enabled again, the close box asks the quit question; No keeps the window.
    f.setEnabled(true);
    p.answers = {vbNo};
    window->close();
    ASSERT_EQ(p.backend.messages().size(), 1u);
    EXPECT_EQ(p.backend.messages()[0].prompt, "Do you really wanna quit Velmora ?");
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(p.ended);
}

TEST(Input, AWindowUnloadedFromItsOwnButtonGoesAndComesBackFresh) {
    QtProgram p;
    p.program.Form1.show();
    windows::Form2& r = p.program.Form2;
    r.List1().addItem("c:\\a.bak");
    r.show();
    p.program.Form1.setEnabled(false);
    QPointer<qt::FormWindow> first = p.window(r);
    auto* back = p.widget<QPushButton>(r.Command2());
    QTest::mouseClick(back, Qt::LeftButton);  // "Return to main menu" unloads Form2 inside the click
    EXPECT_FALSE(r.isLoaded());
    EXPECT_TRUE(p.program.Form1.enabled());
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    p.settle();
    EXPECT_TRUE(first.isNull()) << "deleted once Qt got back to its loop";

    r.show();
    ASSERT_NE(p.window(r), nullptr);
    EXPECT_EQ(r.List1().listCount(), 0);
    EXPECT_TRUE(p.window(r)->isVisible());
}

TEST(Input, TheListMirrorsTheModelAndAClickTogglesOneEntry) {
    QtProgram p;
    windows::Form2& r = p.program.Form2;
    for (const char* name : {"c:\\b.tmp", "c:\\a.bak", "c:\\c.old"}) r.List1().addItem(name);
    for (int i = 0; i < 3; ++i) r.List1().setSelected(i, true);
    r.show();
    p.settle();
    auto* view = p.widget<QListView>(r.List1());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), "c:\\a.bak");  // sorted
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 3);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    EXPECT_TRUE(r.List1().selected(0));
    EXPECT_FALSE(r.List1().selected(1));
    EXPECT_TRUE(r.List1().selected(2));
    QTest::keyClick(view, Qt::Key_Space);  // the clicked entry is current: Space selects it again
    EXPECT_TRUE(r.List1().selected(1));
    p.settle();
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 3);

    r.List1().setEnabled(false);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_TRUE(r.List1().selected(0));
}

TEST(Input, TheScreenIsInTwipsAndThePointerHoldsOverEveryWindow) {
    QtProgram p;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(p.runtime.screenWidth(), screen.width() * 15.0);
    EXPECT_EQ(p.runtime.screenHeight(), screen.height() * 15.0);

    p.runtime.setMousePointer(vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    p.runtime.setMousePointer(vbHourglass);
    p.runtime.setMousePointer(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "set twice, restored once";
}

TEST(Input, ExitHidesEveryWindowAndEndsTheProgram) {
    QtProgram p;
    p.program.Form1.show();
    p.program.about.show();
    p.answers = {vbYes, vbOK};
    menuAction(p, p.program.Form1.File_Exit())->trigger();
    EXPECT_TRUE(p.ended);
    ASSERT_EQ(p.backend.messages().size(), 2u);
    EXPECT_EQ(p.backend.messages()[1].prompt, "Thanks for using Velmora. See ya...");
    EXPECT_FALSE(p.window(p.program.Form1)->isVisible());
    EXPECT_FALSE(p.window(p.program.about)->isVisible());
}

}  // namespace
