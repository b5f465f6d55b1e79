// The start-up sequence on a fake clock: what loads when, what shows when, both waits counted from
// the one noted start, across midnight too, and what runs inside the waits.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempTree.h"

namespace {

using velmora::test::Harness;

// One start of the program with everything the sequence does written down as it happens.
class RecordedStart {
public:
    struct Pass {  // one DoEvents of a wait
        double time;
        bool form1Shown;
        bool splashShown;
        int pointer;
    };
    struct LoadSeen {
        std::string form;
        bool anyOfTheThreeShown;
        bool splashShown;
        std::size_t topmostCalls;
        int pointer;
        int doEvents;
    };

    explicit RecordedStart(platform::files::FileSystem& fs, double startTime = 12 * 3600.0) : h(fs) {
        h.backend.setTime(startTime);
        h.backend.perDoEvents = 0.25;
        watchLoad(h.program.Form1);
        watchLoad(h.program.Form2);
        watchLoad(h.program.about);
        h.program.Splash.onQueryUnload = [this](int&, int) { splashGone = h.backend.time(); };
        h.backend.onDoEvents = [this] {
            // A sequence that never ends its wait would spin forever: end it instead.
            if (h.backend.doEventsCount() > 10000) throw platform::EndProgram{};
            passes.push_back(Pass{h.backend.time(), h.program.Form1.visible(), h.program.Splash.visible(),
                                  h.runtime.mousePointer()});
            if (duringSecondWait && !queuedSecondWait && h.program.Form1.visible()) {
                queuedSecondWait = true;
                h.backend.queue(duringSecondWait);
            }
        };
    }

    void start() {
        t0 = h.backend.time();
        h.start();
    }

    // Seconds after the noted start.
    std::optional<double> shownAfter() const {
        for (const Pass& p : passes) {
            if (p.form1Shown) return p.time - t0;
        }
        return std::nullopt;
    }
    int passesBeforeShow() const {
        int n = 0;
        for (const Pass& p : passes) n += p.form1Shown ? 0 : 1;
        return n;
    }
    int passesAfterShow() const { return static_cast<int>(passes.size()) - passesBeforeShow(); }
    std::vector<std::string> loadOrder() const {
        std::vector<std::string> names;
        for (const LoadSeen& l : loads) names.push_back(l.form);
        return names;
    }

    Harness h;
    double t0 = 0;
    std::vector<Pass> passes;
    std::vector<LoadSeen> loads;
    std::optional<double> splashGone;
    // Queued once, at the first pass that finds Form1 shown.
    std::function<void()> duringSecondWait;
    // Clock jump inside about's Load, the last load of the font set-up.
    double jumpInLastLoad = 0;

private:
    void watchLoad(platform::Form& form) {
        const auto original = form.onLoad;
        form.onLoad = [this, &form, original] {
            windows::Program& p = h.program;
            loads.push_back(LoadSeen{form.name(), p.Form1.visible() || p.Form2.visible() || p.about.visible(),
                                     p.Splash.visible(), h.backend.topmost().size(), h.runtime.mousePointer(),
                                     h.backend.doEventsCount()});
            original();
            if (&form == &p.about) h.backend.advance(jumpInLastLoad);
        };
    }

    bool queuedSecondWait = false;
};

class StartUp : public ::testing::Test {
protected:
    velmora::test::TempTree tree;
    std::shared_ptr<platform::files::LinuxFileSystem> fs = tree.fileSystem();
};

TEST_F(StartUp, LoadsTheThreeWindowsHiddenUnderTheTopmostSplash) {
    RecordedStart run(*fs);
    run.start();
    ASSERT_TRUE(run.h.ready());
    windows::Program& p = run.h.program;

    ASSERT_EQ(run.loadOrder(), (std::vector<std::string>{"Form1", "Form2", "about"}));
    for (const auto& l : run.loads) {
        SCOPED_TRACE(l.form);
        EXPECT_FALSE(l.anyOfTheThreeShown);
        EXPECT_TRUE(l.splashShown);
        EXPECT_EQ(l.topmostCalls, 1u);  // made topmost before the font set-up
        EXPECT_EQ(l.pointer, platform::vbHourglass);
        EXPECT_EQ(l.doEvents, 0);  // all inside the font set-up, before the first wait
    }
    // The one SetWindowPos reached the splash by its handle.
    ASSERT_EQ(run.h.backend.topmost().size(), 1u);
    EXPECT_EQ(run.h.backend.topmost()[0], &p.Splash);

    // Steady state.
    EXPECT_FALSE(p.Splash.isLoaded());
    EXPECT_TRUE(p.Form1.visible());
    EXPECT_TRUE(p.Form2.isLoaded());
    EXPECT_FALSE(p.Form2.visible());
    EXPECT_TRUE(p.about.isLoaded());
    EXPECT_FALSE(p.about.visible());
    EXPECT_EQ(run.h.backend.pointerHistory(), (std::vector<int>{platform::vbHourglass, platform::vbDefault}));
    EXPECT_TRUE(run.h.backend.messages().empty());
    platform::Runtime& rt = run.h.runtime;
    EXPECT_EQ(p.Form1.top(), (rt.screenHeight() - p.Form1.height()) / 2);
    EXPECT_EQ(p.Form1.left(), (rt.screenWidth() - p.Form1.width()) / 2);
}

TEST_F(StartUp, CentresTheSplashByItsOwnSizeBeforeShowingIt) {
    RecordedStart run(*fs);
    run.h.backend.setScreen(9001, 6001);
    std::optional<double> top, left;
    run.h.program.Splash.onQueryUnload = [&](int&, int) {
        top = run.h.program.Splash.top();
        left = run.h.program.Splash.left();
    };
    run.start();
    ASSERT_TRUE(top && left);
    // No frame: the outer size is the design size, 6105 x 3630.
    EXPECT_EQ(*top, (6001 - 3630) / 2.0);
    EXPECT_EQ(*left, (9001 - 6105) / 2.0);
}

TEST_F(StartUp, ShowsForm1AtTwoSecondsAndDropsTheSplashAtFour) {
    RecordedStart run(*fs);
    run.start();
    ASSERT_TRUE(run.h.ready());
    EXPECT_EQ(run.shownAfter(), 2.0);
    EXPECT_EQ(run.splashGone.value_or(-1) - run.t0, 4.0);
    EXPECT_EQ(run.passesBeforeShow(), 8);  // 0, 0.25, ... 1.75
    EXPECT_EQ(run.passesAfterShow(), 8);   // 2, 2.25, ... 3.75
    for (const auto& pass : run.passes) {
        EXPECT_EQ(pass.form1Shown, pass.time - run.t0 >= 2.0) << pass.time - run.t0;
        EXPECT_TRUE(pass.splashShown);
        EXPECT_EQ(pass.pointer, platform::vbHourglass);
    }
}

// The time the font set-up takes is part of the waits, not added to them.
TEST_F(StartUp, ASlowFontSetUpShortensTheWaits) {
    struct Case {
        double fontSetUp;  // seconds the loads take
        int before, after;
        double shown, gone;
    };
    const Case cases[] = {
        {1.0, 4, 8, 2.0, 4.0}, {2.0, 0, 8, 2.0, 4.0},  // the test comes first: no pass at exactly 2 s
        {2.5, 0, 6, 2.5, 4.0}, {4.0, 0, 0, 4.0, 4.0}, {4.5, 0, 0, 4.5, 4.5},  // neither wait pumps events
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSetUp);
        RecordedStart run(*fs);
        run.jumpInLastLoad = c.fontSetUp;
        run.start();
        ASSERT_TRUE(run.h.ready());
        EXPECT_EQ(run.passesBeforeShow(), c.before);
        EXPECT_EQ(run.passesAfterShow(), c.after);
        if (c.after > 0) {
            EXPECT_EQ(run.shownAfter(), c.shown);
        }
        EXPECT_EQ(run.splashGone.value_or(-1) - run.t0, c.gone);
    }
}

TEST_F(StartUp, CountsOnAcrossMidnight) {
    for (const double start : {86397.0, 86399.0, 86399.75}) {
        SCOPED_TRACE(start);
        RecordedStart run(*fs, start);
        run.start();
        ASSERT_FALSE(run.h.ended()) << "a wait never ended";
        ASSERT_TRUE(run.h.ready());
        EXPECT_EQ(run.shownAfter(), 2.0);
        EXPECT_EQ(run.splashGone.value_or(-1) - run.t0, 4.0);
        EXPECT_EQ(run.passes.size(), 16u);
    }
}

TEST(ElapsedSince, GrowsAcrossMidnight) {
    struct Case {
        float start, now, elapsed;
    };
    const Case cases[] = {
        {43200.0f, 43202.5f, 2.5f}, {86397.0f, 86399.0f, 2.0f}, {86397.0f, 0.0f, 3.0f},
        {86399.75f, 3.75f, 4.0f},   {0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ElapsedSince(c.start, c.now), c.elapsed) << c.start << " " << c.now;
}

// Form1 answers the user inside the second wait; a handler still running at 4 seconds holds the
// splash until it returns.
TEST_F(StartUp, AHandlerInTheSecondWaitHoldsTheSplashUntilItReturns) {
    RecordedStart run(*fs);
    std::optional<double> messageAt;
    bool splashUpDuringMessage = false;
    run.h.backend.responder = [&](const platform::headless::MessageBoxCall&) {
        messageAt = run.h.backend.time() - run.t0;
        splashUpDuringMessage = run.h.program.Splash.visible();
        run.h.backend.advance(3.0);  // the user reads the message for 3 seconds
        return platform::vbOK;
    };
    run.duringSecondWait = [&] { run.h.program.Form1.Picture1().userClick(); };
    run.start();
    ASSERT_TRUE(run.h.ready());
    ASSERT_EQ(run.h.backend.messages().size(), 1u);
    EXPECT_EQ(messageAt, 2.0);
    EXPECT_TRUE(splashUpDuringMessage);
    EXPECT_EQ(run.passesAfterShow(), 1);
    EXPECT_EQ(run.splashGone.value_or(-1) - run.t0, 2.0 + 3.0 + 0.25);  // at the next test
}

TEST_F(StartUp, QuittingInTheSecondWaitEndsTheProgramThere) {
    RecordedStart run(*fs);
    run.h.backend.answer({platform::vbYes});
    run.duringSecondWait = [&] { run.h.program.Form1.File_Exit().userClick(); };
    run.start();
    EXPECT_TRUE(run.h.ended());
    EXPECT_FALSE(run.h.ready());
    ASSERT_EQ(run.h.backend.messages().size(), 2u);  // the question and the farewell
    EXPECT_FALSE(run.splashGone.has_value());        // no further step ran
    EXPECT_TRUE(run.h.program.Splash.isLoaded());
    EXPECT_EQ(run.h.backend.pointerHistory(), (std::vector<int>{platform::vbHourglass}));
    // No event follows the end.
    run.h.user([&] { run.h.program.Form1.Picture1().userClick(); });
    EXPECT_EQ(run.h.backend.messages().size(), 2u);
}

TEST_F(StartUp, Check1HasTheFocusWhenForm1IsFirstShown) {
    RecordedStart run(*fs);
    run.start();
    ASSERT_TRUE(run.h.ready());
    const platform::Control* first = nullptr;
    for (const auto& c : run.h.program.Form1.controls()) {
        if (c->design().tabIndex < 0 || !c->canTakeInput()) continue;
        if (first == nullptr || c->design().tabIndex < first->design().tabIndex) first = c.get();
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Check1");
}

}  // namespace
