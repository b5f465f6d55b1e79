// The program through real widgets on the Qt back end: the start-up with its real clock and event
// pump, and a whole clean of a temporary drive from ticking two boxes to the deletion's report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/qt/QtProgram.h"

namespace {

using namespace platform;
using velmora::test::QtProgram;

QStringList rows(QListView& view) {
    QStringList texts;
    for (int i = 0; i < view.model()->rowCount(); ++i) texts << view.model()->index(i, 0).data().toString();
    return texts;
}

TEST(WholeProgram, StartUpShowsTheSplashOnTopThenHandsOverToForm1) {
    QtProgram p(true);
    windows::Program& w = p.program;
    bool early = false, late = false;
    // Both run inside the start-up's waits, which must process timers as any event.
    QTimer::singleShot(1000, [&] {
        early = true;
        qt::FormWindow* splash = p.window(w.Splash);
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_TRUE(splash->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_FALSE(w.Form1.visible());
        EXPECT_TRUE(w.Form2.isLoaded() && w.about.isLoaded());
    });
    QTimer::singleShot(3000, [&] {
        late = true;
        EXPECT_TRUE(p.window(w.Form1)->isVisible());
        EXPECT_TRUE(p.window(w.Splash)->isVisible());
    });
    p.application.start();
    EXPECT_TRUE(early && late);
    EXPECT_FALSE(w.Splash.isLoaded());
    EXPECT_TRUE(p.window(w.Form1)->isVisible());
    EXPECT_FALSE(p.window(w.Form2)->isVisible());
    EXPECT_FALSE(p.window(w.about)->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The contact line of the about box that the start-up loaded has the face it set.
    EXPECT_EQ(p.widget(w.about.Label6())->font().family(), "Zyme");
}

TEST(WholeProgram, ACleanListsTheMatchesAndDeletesTheSelectedOnes) {
    QtProgram p;
    p.tree.file("setup.bak", 1000);
    p.tree.file("docs/letter.tmp", 234);
    p.tree.file("docs/keep.txt", 50);
    p.tree.file("docs/old/report.bak", 100);
    p.tree.file("games/~dfsave.tmp", 10);
    windows::Program& w = p.program;
    w.Form1.show();

    QTest::mouseClick(p.widget(w.Form1.Check1()), Qt::LeftButton);
    QTest::mouseClick(p.widget(w.Form1.Check3()), Qt::LeftButton);
    QTest::mouseClick(p.widget(w.Form1.Command1()),
                      Qt::LeftButton);  // "Clean now !": the search runs in here
    p.settle();

    ASSERT_TRUE(w.Form2.isLoaded());
    EXPECT_TRUE(p.window(w.Form2)->isVisible());
    EXPECT_FALSE(w.Form1.enabled());
    EXPECT_FALSE(p.widget(w.Form1.Check1())->isEnabled()) << "a used type's box is disabled";
    EXPECT_EQ(p.widget<QLabel>(w.Form1.Label3())->text(), "c:\\games") << "the last directory entered";
    auto* list = p.widget<QListView>(w.Form2.List1());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows(*list),
              (QStringList{"c:\\docs\\letter.tmp", "c:\\docs\\old\\report.bak", "c:\\setup.bak"}));
    EXPECT_EQ(list->selectionModel()->selectedIndexes().size(), 3);
    EXPECT_EQ(p.widget<QLabel>(w.Form2.Label2())->text(), "   Total wasted size :  1334  bytes");

    // Keep the report: a click takes it out of the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    QTest::mouseClick(p.widget(w.Form2.Command1()), Qt::LeftButton);  // "Delete selected file(s)"

    ASSERT_EQ(p.backend.messages().size(), 1u);
    EXPECT_EQ(p.backend.messages()[0].prompt, "Selected Files have been correctly killed.");
    EXPECT_EQ(p.backend.messages()[0].style, 64);
    EXPECT_EQ(p.backend.messages()[0].title, "Report of delete selected files");
    EXPECT_FALSE(p.tree.exists("setup.bak"));
    EXPECT_FALSE(p.tree.exists("docs/letter.tmp"));
    EXPECT_TRUE(p.tree.exists("docs/old/report.bak"));
    EXPECT_TRUE(p.tree.exists("docs/keep.txt"));
    EXPECT_TRUE(p.tree.exists("games/~dfsave.tmp"));
    EXPECT_FALSE(w.Form2.isLoaded());
    EXPECT_TRUE(w.Form1.enabled());
    EXPECT_TRUE(p.window(w.Form1)->isVisible());
}

}  // namespace
