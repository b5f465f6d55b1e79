// The main window: drive and file-type selection, the search panel, the two hidden lists that
// the search moves through the tree, and the menus. Its handlers live beside the behaviour they
// belong to: the search (search/), the clean request, the drive change, the Clean menu, the quit
// confirmation and the help menu each in a file of their own.
#pragma once

#include <cstddef>
#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"

namespace windows {

class Program;

class Form1 : public platform::Form {
public:
    // Controls in design order, which is their stacking order, bottom first; menus last.
    enum Index : std::size_t {
        kPicture1,
        kFrame1,
        kLabel2,
        kOption1,
        kCheck1,  // kCheck1 + k - 1 is the box of file type k
        kCheck9 = kCheck1 + 8,
        kOption2,
        kCommand1,
        kDrive1,
        kFrame2,
        kLabel1,
        kLabel3,
        kDir1,
        kFile1,
        kFileMenu,
        kFile_Exit,
        kCleanMenu,
        kClean_Bak,  // kClean_Bak + k - 1 is the Clean menu item of file type k
        kClean_da0 = kClean_Bak + 8,
        kSep,
        kClean_All,
        kHelpMenu,
        kHelp_read,
        kSep2,
        kHelp_About,
        kControlCount
    };

    explicit Form1(Program& program);
    static const platform::FormDesign& Design();

    platform::PictureBox& Picture1() { return control<platform::PictureBox>(kPicture1); }
    platform::Frame& Frame1() { return control<platform::Frame>(kFrame1); }
    platform::Label& Label2() { return control<platform::Label>(kLabel2); }
    platform::OptionButton& Option1() { return control<platform::OptionButton>(kOption1); }
    // The check box of file type k, 1 to 9.
    platform::CheckBox& Check(int k) { return control<platform::CheckBox>(kCheck1 + static_cast<std::size_t>(k - 1)); }
    platform::CheckBox& Check1() { return Check(1); }
    platform::CheckBox& Check2() { return Check(2); }
    platform::CheckBox& Check3() { return Check(3); }
    platform::CheckBox& Check4() { return Check(4); }
    platform::CheckBox& Check5() { return Check(5); }
    platform::CheckBox& Check6() { return Check(6); }
    platform::CheckBox& Check7() { return Check(7); }
    platform::CheckBox& Check8() { return Check(8); }
    platform::CheckBox& Check9() { return Check(9); }
    platform::OptionButton& Option2() { return control<platform::OptionButton>(kOption2); }
    platform::CommandButton& Command1() { return control<platform::CommandButton>(kCommand1); }
    platform::DriveListBox& Drive1() { return control<platform::DriveListBox>(kDrive1); }
    platform::Frame& Frame2() { return control<platform::Frame>(kFrame2); }
    platform::Label& Label1() { return control<platform::Label>(kLabel1); }
    platform::Label& Label3() { return control<platform::Label>(kLabel3); }
    platform::DirListBox& Dir1() { return control<platform::DirListBox>(kDir1); }
    platform::FileListBox& File1() { return control<platform::FileListBox>(kFile1); }
    platform::Menu& File_Exit() { return control<platform::Menu>(kFile_Exit); }
    // The numbered Clean menu item of file type k, 1 to 9.
    platform::Menu& CleanItem(int k) { return control<platform::Menu>(kClean_Bak + static_cast<std::size_t>(k - 1)); }
    platform::Menu& Clean_All() { return control<platform::Menu>(kClean_All); }
    platform::Menu& Help_read() { return control<platform::Menu>(kHelp_read); }
    platform::Menu& Help_About() { return control<platform::Menu>(kHelp_About); }

    // The search (search/).
    void Cherche(const std::string& File);
    void CheckDrives();
    void CheckDirectories();
    void File1_PathChange();

    // The selection reset: Option1, the nine boxes and their menu items, Command1.
    void SelectionReset();

    // Handlers.
    void Form_Load();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Command1_Click();
    void Drive1_Change();
    void CleanItem_Click(int k);
    void Clean_All_Click();
    void Option2_Click();
    void File_Exit_Click();
    void Help_About_Click();
    void Help_read_Click();
    void Picture1_Click();

    Program& program() const { return program_; }

protected:
    void bindEvents() override;

private:
    Program& program_;
};

}  // namespace windows
