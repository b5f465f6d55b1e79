// Failures that no handler expects: the run time shows what reaches it from a person's input in a
// message box and the program goes on; the person can still leave the result window, search again
// and find what is left. Out of memory inside the walk is a failure like any other of the walk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HandlerFailureTest : public HostileProgram {
protected:
    // Back to the main window by the way still open, then a fresh search of the same type.
    void searchAgain() {
        if (form2().isLoaded() && form2().visible()) {
            harness.user([this] { form2().Command2().userClick(); });
        }
        ASSERT_TRUE(form1().enabled());
        forgetBoxes();
        search({1});
    }
};

TEST_F(HandlerFailureTest, OutOfMemoryDuringTheDeletionIsShownAndTheProgramGoesOn) {
    tree.file("1.bak", 1);
    tree.file("2.bak", 1);
    tree.file("3.bak", 1);
    search({1});
    files.before = [&](Operation op, const std::string& path) {
        if (op == Operation::setAttrNormal && path == dos("2.bak")) throw std::bad_alloc();
    };
    deleteSelected();
    files.before = nullptr;

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(std::get<1>(boxes()[0]), platform::vbCritical);
    EXPECT_FALSE(harness.ended());
    EXPECT_FALSE(tree.exists("1.bak"));
    EXPECT_TRUE(tree.exists("2.bak"));
    EXPECT_TRUE(tree.exists("3.bak"));

    searchAgain();
    EXPECT_THAT(entries(), ElementsAre("c:\\2.bak", "c:\\3.bak"));
}

TEST_F(HandlerFailureTest, AFileServiceFailingUnderAPersonsPickIsShownAndTheProgramGoesOn) {
    tree.file("x.bak", 1);
    files.failPath(Operation::resolveDrive, "d:", platform::kDeviceUnavailable);
    harness.user([&] { form1().Drive1().userChoose("d:"); });

    EXPECT_THAT(
        boxes(),
        ElementsAre(Box{"Run-time error '68':\n\nDevice unavailable: d:", platform::vbCritical, "Velmora"}));
    EXPECT_FALSE(harness.ended());
    EXPECT_EQ(form1().Drive1().drive(), files.initialDrive());

    searchAgain();
    EXPECT_THAT(entries(), ElementsAre("c:\\x.bak"));
}

TEST_F(HandlerFailureTest, OutOfMemoryInsideTheWalkEndsTheWalkLikeAnyFailureOfIt) {
    tree.file("a/1.bak", 1);
    tree.file("b/2.bak", 1);
    files.before = [&](Operation op, const std::string& path) {
        if (op == Operation::readDirectory && path == dos("b")) throw std::bad_alloc();
    };
    search({1});
    files.before = nullptr;

    // As after any failure inside the walk: no message, what was collected, the main window back.
    EXPECT_TRUE(boxes().empty());
    EXPECT_THAT(entries(), ElementsAre("c:\\a\\1.bak"));
    EXPECT_TRUE(form2().visible());
    EXPECT_TRUE(form1().Frame1().visible());
    EXPECT_FALSE(form1().Frame2().visible());
    EXPECT_EQ(harness.runtime.mousePointer(), platform::vbDefault);

    searchAgain();
    EXPECT_THAT(entries(), ElementsAre("c:\\a\\1.bak", "c:\\b\\2.bak"));
}

}  // namespace
}  // namespace velmora::test
