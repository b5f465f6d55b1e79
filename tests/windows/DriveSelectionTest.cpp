// The drive change: the selection reset on every change, the floppy refusal on the four exact
// values, the drive error for a drive that cannot be read, and the fall-back to c:, also when c:
// itself cannot be selected.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/files/FaultInjectingFileSystem.h"
#include "platform/forms/Runtime.h"
#include "tests/windows/MainWindowTesting.h"

namespace velmora::test {
namespace {

using platform::files::FaultInjectingFileSystem;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using Op = FaultInjectingFileSystem::Operation;

const char* const kFloppy = "Velmora won't clean a floopy disk. What would be the way to do it ?";
const char* const kDriveError = "Drive error, can't read.";

// Passes everything to a real file system, except that the drive list may show a drive under a
// text of the test's choosing (an alias), which the Linux drive table would never produce ("A:",
// "a: "). Records every drive it was asked to probe.
class AliasedDrives : public platform::files::FileSystem {
public:
    AliasedDrives(platform::files::FileSystem& inner, std::map<std::string, std::string> aliases)
        : inner_(inner), aliases_(std::move(aliases)) {}

    std::vector<std::string> probed;

    const std::vector<platform::files::Drive>& drives() const override { return inner_.drives(); }
    std::string initialDrive() const override { return inner_.initialDrive(); }
    std::string initialDirectory() const override { return inner_.initialDirectory(); }
    std::string resolveDrive(std::string_view text) const override {
        return aliases_.contains(std::string(text)) ? std::string(text) : inner_.resolveDrive(text);
    }
    void probeDrive(std::string_view text) override {
        probed.emplace_back(text);
        inner_.probeDrive(unalias(std::string(text)));
    }
    std::string resolveDirectory(std::string_view written, std::string_view current) const override {
        return inner_.resolveDirectory(unalias(std::string(written)), current);
    }
    std::shared_ptr<const platform::files::Listing> readDirectory(const std::string& p) override {
        return inner_.readDirectory(p);
    }
    std::int64_t fileLen(const std::string& p) override { return inner_.fileLen(p); }
    void setAttrNormal(const std::string& p) override { inner_.setAttrNormal(p); }
    void kill(const std::string& p) override { inner_.kill(p); }
    std::string curDir() const override { return inner_.curDir(); }

private:
    // "<alias>" or "<alias>\..." in the target drive's terms.
    std::string unalias(const std::string& text) const {
        for (const auto& [alias, target] : aliases_) {
            if (text == alias) return target;
            if (text.starts_with(alias + "\\")) return target + text.substr(alias.size());
        }
        return text;
    }

    platform::files::FileSystem& inner_;
    std::map<std::string, std::string> aliases_;
};

class DriveSelectionTest : public MainWindowTest {
protected:
    std::string driveC() { return fs_->resolveDrive("c:"); }
    std::string driveD() { return fs_->resolveDrive("d:"); }

    // Some of the selection state away from the reset, so that the reset shows.
    void tickSome() {
        h->user([&] { form1().Check3().userClick(); });
        h->user([&] { form1().CleanItem(7).userClick(); });
        ASSERT_NE(SelectionState::of(form1()), SelectionState::reset());
    }

    void expectOnC() {
        EXPECT_EQ(form1().Drive1().drive(), driveC());
        EXPECT_EQ(form1().Dir1().path(), "c:\\");
        EXPECT_EQ(form1().File1().path(), "c:\\");
        EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
        EXPECT_FALSE(h->ended());
    }
};

TEST_F(DriveSelectionTest, AReadableDrivePointsBothListsAtItsRootAndResetsTheSelection) {
    tickSome();
    pickDrive("d:");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(form1().Drive1().drive(), driveD());
    EXPECT_EQ(form1().Dir1().path(), "d:\\");
    EXPECT_EQ(form1().File1().path(), "d:\\");
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
}

TEST_F(DriveSelectionTest, ChoosingTheDriveAlreadyShownChangesNothing) {
    pickDrive("d:");
    tickSome();
    const SelectionState before = SelectionState::of(form1());
    for (const std::string& same : {driveD(), std::string("d:"), std::string("D:")}) {
        pickDrive(same);
        EXPECT_EQ(SelectionState::of(form1()), before) << same;
    }
    EXPECT_THAT(messages(), IsEmpty());
}

// Each floppy value is refused with the floppy message and never probed; the run for c: that the
// refusal sets off leaves the lists at c:'s root.
class FloppyValueTest : public DriveSelectionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FloppyValueTest, IsRefusedForDriveC) {
    auto floppies = c.fileSystem("d=" + d.root() + ";a=;b=");
    AliasedDrives fs(*floppies, {{"A:", "a:"}, {"B:", "b:"}});
    startOver(fs);
    pickDrive("d:");
    tickSome();
    fs.probed.clear();

    pickDrive(GetParam());

    EXPECT_THAT(messages(), ElementsAre(FieldsAre(kFloppy, 48, "Select a drive")));
    EXPECT_EQ(form1().Drive1().drive(), floppies->resolveDrive("c:"));
    EXPECT_EQ(form1().Dir1().path(), "c:\\");
    EXPECT_EQ(form1().File1().path(), "c:\\");
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
    for (const std::string& drive : fs.probed) EXPECT_EQ(drive[0], 'c') << drive;
}

INSTANTIATE_TEST_SUITE_P(FourValues, FloppyValueTest, ::testing::Values("a:", "A:", "b:", "B:"));

// Only the four exact texts are floppy values: anything else is probed and taken, whatever it
// looks like.
TEST_F(DriveSelectionTest, OnlyTheExactFloppyValuesAreRefused) {
    const std::vector<std::string> lookalikes{"a: ", " a:", "a", "A:\\x", "ab:", "a;"};
    std::map<std::string, std::string> aliases;
    for (const auto& text : lookalikes) aliases[text] = driveD();
    AliasedDrives fs(*fs_, aliases);
    startOver(fs);
    for (const std::string& text : lookalikes) {
        pickDrive(text);
        EXPECT_THAT(messages(), IsEmpty()) << text;
        EXPECT_EQ(form1().Drive1().drive(), text);
        EXPECT_EQ(form1().Dir1().path(), "d:\\") << text;
        EXPECT_EQ(fs.probed.back(), text);
        pickDrive("c:");
    }
}

TEST_F(DriveSelectionTest, ADriveOtherThanCThatCannotBeReadFallsBackToC) {
    auto fs = c.fileSystem("d=" + d.root() + ";e=" + c.native("no such medium"));
    startOver(*fs);
    pickDrive("d:");
    tickSome();

    pickDrive("e:");

    EXPECT_THAT(messages(), ElementsAre(FieldsAre(kDriveError, 16, "Select a drive")));
    EXPECT_EQ(form1().Drive1().drive(), fs->resolveDrive("c:"));
    EXPECT_EQ(form1().Dir1().path(), "c:\\");
    EXPECT_EQ(form1().File1().path(), "c:\\");
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
}

// A probe that passes but a root that cannot be listed goes the same way.
TEST_F(DriveSelectionTest, APathSettingThatFailsIsADriveErrorToo) {
    FaultInjectingFileSystem fs(fs_);
    fs.failPath(Op::readDirectory, "d:\\", platform::kPathFileAccessError);
    startOver(fs);
    pickDrive("d:");
    EXPECT_THAT(messages(), ElementsAre(FieldsAre(kDriveError, 16, "Select a drive")));
    expectOnC();
}

TEST_F(DriveSelectionTest, TheResetUndoesACleanRequestAndAnAllTypesSearch) {
    c.file("old.bak");
    c.file("x.tmp");
    d.file("stale.old");
    // A clean request of two types, back through the result window's close box.
    h->user([&] { form1().Check1().userClick(); });
    h->user([&] { form1().Check4().userClick(); });
    h->user([&] { form1().Command1().userClick(); });
    ASSERT_TRUE(h->program.Form2.visible());
    h->user([&] { h->program.Form2.userClose(); });
    ASSERT_TRUE(form1().enabled());
    ASSERT_FALSE(form1().Check1().enabled());
    pickDrive("d:");
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());

    // All types, back through the deletion, which keeps the selection.
    h->backend.answer({platform::vbYes});
    h->user([&] { form1().Clean_All().userClick(); });
    ASSERT_TRUE(h->program.Form2.visible());
    h->user([&] { h->program.Form2.Command1().userClick(); });
    ASSERT_TRUE(form1().enabled());
    ASSERT_FALSE(d.exists("stale.old"));
    ASSERT_EQ(SelectionState::of(form1()), SelectionState::allTypes());
    pickDrive("c:");
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
    EXPECT_FALSE(h->ended());
}

TEST_F(DriveSelectionTest, TheRootCollectionFillsTheHiddenListWhichTheNextSearchClears) {
    d.file("one.bak");
    d.file("notes.txt");
    pickDrive("d:");
    // Before any search the file list lists everything.
    EXPECT_THAT(Entries(h->program.Form2.List1()), ElementsAre("d:\\notes.txt", "d:\\one.bak"));
    EXPECT_FALSE(h->program.Form2.visible());

    h->user([&] { form1().Check1().userClick(); });
    h->user([&] { form1().Command1().userClick(); });
    EXPECT_THAT(Entries(h->program.Form2.List1()), ElementsAre("d:\\one.bak"));
}

// When c: cannot be selected either there is no further fall-back to c:: the drive list goes back
// to the drive that Dir1 still stands on, the last one that could be read, after one drive error.
struct WithoutC {
    const char* name;
    Op fault;  // what makes c: unselectable
    const char* pick;
    std::vector<std::string> prompts;
};

class WithoutCTest : public DriveSelectionTest, public ::testing::WithParamInterface<WithoutC> {};

TEST_P(WithoutCTest, GoesBackToTheLastReadableDrive) {
    auto drives = c.fileSystem("d=" + d.root() + ";e=" + c.native("no such medium") + ";a=");
    auto fs = std::make_shared<FaultInjectingFileSystem>(drives);
    startOver(*fs);
    pickDrive("d:");
    fs->failPath(GetParam().fault, "c:", platform::kDiskNotReady);

    pickDrive(GetParam().pick);

    std::vector<std::string> prompts;
    for (const auto& m : messages()) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, GetParam().prompts);
    EXPECT_EQ(form1().Drive1().drive(), drives->resolveDrive("d:"));
    EXPECT_EQ(form1().Dir1().path(), "d:\\");
    EXPECT_EQ(form1().File1().path(), "d:\\");
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
    EXPECT_FALSE(h->ended());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutCTest,
    ::testing::Values(WithoutC{"UnreadableDriveCUnreadable", Op::probeDrive, "e:", {kDriveError}},
                      WithoutC{"DriveCItselfPicked", Op::probeDrive, "c:", {kDriveError}},
                      WithoutC{"FloppyThenCUnreadable", Op::probeDrive, "a:", {kFloppy, kDriveError}},
                      WithoutC{"NoDriveC", Op::resolveDrive, "e:", {kDriveError}}),
    [](const ::testing::TestParamInfo<WithoutC>& p) { return std::string(p.param.name); });

// Nothing readable left: one drive error, no loop, and the program goes on.
TEST_F(DriveSelectionTest, NothingReadableLeftEndsAfterOneDriveError) {
    auto drives = c.fileSystem("e=" + c.native("no such medium"));
    auto fs = std::make_shared<FaultInjectingFileSystem>(drives);
    startOver(*fs);
    fs->failPath(Op::probeDrive, "c:", platform::kDiskNotReady);

    pickDrive("e:");

    EXPECT_THAT(messages(), ElementsAre(FieldsAre(kDriveError, 16, "Select a drive")));
    EXPECT_EQ(form1().Drive1().drive(), drives->resolveDrive("e:"));
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::reset());
    EXPECT_FALSE(h->ended());
    EXPECT_TRUE(form1().enabled());
}

}  // namespace
}  // namespace velmora::test
