// Message boxes by style number, as a person meets them: buttons, icon, default button, title and
// prompt, what Escape and the close box do, and the answer returned.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/forms/Runtime.h"
#include "tests/qt/QtProgram.h"

namespace {

using namespace platform;
using velmora::test::QtProgram;

// One row pairs a style with what its box must show and answer. For example, 4 + 32 + 256 expects
// Yes and No, the question icon and No as the default button, so Enter answers vbNo.
struct Case {
    int style;
    QMessageBox::Icon icon;
    bool yesNo;
    QMessageBox::StandardButton defaultButton;
    int onEnter;  // the answer when the default button is pressed
};

class MessageBoxStyle : public ::testing::TestWithParam<Case> {};

TEST_P(MessageBoxStyle, ShowsWhatTheStyleNamesAndAnswersByTheButtonPressed) {
    const Case c = GetParam();
    QtProgram p;
    // Removes the scripted answer that QtProgram's constructor installs, so that the answer has to
    // come from the button pressed in the hook below.
    p.backend.answer = nullptr;
    // The expectations inside the hook count only if it runs; checking this flag afterwards makes
    // a hook that was never called fail the test.
    bool inspected = false;
    // Runs while MsgBox is still waiting for its answer, so it has to end by pressing a button.
    p.backend.onMessageBoxShown = [&](QMessageBox& box) {
        inspected = true;
        EXPECT_EQ(box.windowTitle(), "A title");
        EXPECT_EQ(box.text(), "A prompt, as given");
        EXPECT_EQ(box.icon(), c.icon);
        QList<QMessageBox::StandardButton> buttons;
        for (QAbstractButton* b : box.buttons()) buttons.push_back(box.standardButton(b));
        const QList<QMessageBox::StandardButton> expected =
            c.yesNo ? QList{QMessageBox::Yes, QMessageBox::No} : QList{QMessageBox::Ok};
        // Compares order as well as content: Yes has to come before No.
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(box.standardButton(box.defaultButton()), c.defaultButton);
        if (c.yesNo) {
            // Neither Escape nor the close box leaves a Yes/No box.
            QTest::keyClick(&box, Qt::Key_Escape);
            box.close();
            EXPECT_TRUE(box.isVisible());
        }
        QTest::keyClick(box.defaultButton(), Qt::Key_Enter);
    };
    EXPECT_EQ(p.runtime.MsgBox("A prompt, as given", c.style, "A title"), c.onEnter);
    EXPECT_TRUE(inspected);
    // Stops here on a wrong count, because the lines below index the first message.
    ASSERT_EQ(p.backend.messages().size(), 1u);
    EXPECT_EQ(p.backend.messages()[0].prompt, "A prompt, as given");
    EXPECT_EQ(p.backend.messages()[0].style, c.style);
    EXPECT_EQ(p.backend.messages()[0].title, "A title");
}

INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxStyle,
                         ::testing::Values(Case{0, QMessageBox::NoIcon, false, QMessageBox::Ok, vbOK},
                                           Case{16, QMessageBox::Critical, false, QMessageBox::Ok, vbOK},
                                           Case{48, QMessageBox::Warning, false, QMessageBox::Ok, vbOK},
                                           Case{64, QMessageBox::Information, false, QMessageBox::Ok, vbOK},
                                           Case{4 + 32, QMessageBox::Question, true, QMessageBox::Yes, vbYes},
                                           Case{4 + 32 + 256, QMessageBox::Question, true, QMessageBox::No,
                                                vbNo}));

TEST(MessageBox, EscapeAnswersOkOnAnOkBoxAndTheOtherButtonOfAYesNoBoxCanBePressed) {
    QtProgram p;
    p.backend.answer = nullptr;
    p.backend.onMessageBoxShown = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    EXPECT_EQ(p.runtime.MsgBox("Escape", 64, "t"), vbOK);

    // 292 is 256 + 32 + 4, a Yes/No box with No as default. Clicking Yes therefore shows that the
    // answer follows the button pressed and not the default.
    p.backend.onMessageBoxShown = [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); };
    EXPECT_EQ(p.runtime.MsgBox("Quit?", 292, "t"), vbYes);
}

}  // namespace
