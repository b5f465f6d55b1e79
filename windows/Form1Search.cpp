// The main window's search procedures and its file list's PathChange: the search itself lives in
// search/, which reaches the two windows through the adapter below.
#include <string>

#include "search/DirectorySearch.h"
#include "search/SearchWindows.h"
#include "windows/Form1.h"
#include "windows/Program.h"

namespace windows {

namespace {

// Every accessor goes through the window's own, so a window that is not loaded loads on first touch.
class ProgramSearchWindows final : public search::SearchWindows {
public:
    explicit ProgramSearchWindows(Program& program) : program_(program) {}

    platform::Form& Form1() override { return program_.Form1; }
    platform::Frame& Frame1() override { return program_.Form1.Frame1(); }
    platform::Frame& Frame2() override { return program_.Form1.Frame2(); }
    platform::Label& Label3() override { return program_.Form1.Label3(); }
    platform::DriveListBox& Drive1() override { return program_.Form1.Drive1(); }
    platform::DirListBox& Dir1() override { return program_.Form1.Dir1(); }
    platform::FileListBox& File1() override { return program_.Form1.File1(); }

    platform::Form& Form2() override { return program_.Form2; }
    platform::ListBox& List1() override { return program_.Form2.List1(); }
    platform::CommandButton& Form2Command1() override { return program_.Form2.Command1(); }
    platform::Label& Form2Label2() override { return program_.Form2.Label2(); }

private:
    Program& program_;
};

}  // namespace

void Form1::Cherche(const std::string& File) {
    ProgramSearchWindows windows(program());
    search::DirectorySearch(windows).Cherche(File);
}

void Form1::CheckDrives() {
    ProgramSearchWindows windows(program());
    search::DirectorySearch(windows).CheckDrives();
}

void Form1::CheckDirectories() {
    ProgramSearchWindows windows(program());
    search::DirectorySearch(windows).CheckDirectories();
}

void Form1::File1_PathChange() {
    ProgramSearchWindows windows(program());
    search::DirectorySearch(windows).File1_PathChange();
}

}  // namespace windows
