// The about box: the program's name and credits, a picture of two faces, and the way back to the
// main window.
#pragma once

#include <cstddef>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

namespace windows {

class Program;

class About : public platform::Form {
public:
    // Each value is the position of a row in Design()'s control list, counted from 0, so both must
    // change together. Label3 comes before Label2 in both, giving them 2 and 3, and kControlCount
    // comes out as 9, the number of rows.
    enum Index : std::size_t {
        kPicture1,
        kLabel1,
        kLabel3,
        kLabel2,
        kLabel4,
        kFrame1,
        kLabel5,
        kLabel6,
        kCommand1,
        kControlCount
    };

    explicit About(Program& program);
    static const platform::FormDesign& Design();

    platform::PictureBox& Picture1() { return control<platform::PictureBox>(kPicture1); }
    platform::Label& Label1() { return control<platform::Label>(kLabel1); }
    platform::Label& Label3() { return control<platform::Label>(kLabel3); }
    platform::Label& Label2() { return control<platform::Label>(kLabel2); }
    platform::Label& Label4() { return control<platform::Label>(kLabel4); }
    platform::Frame& Frame1() { return control<platform::Frame>(kFrame1); }
    platform::Label& Label5() { return control<platform::Label>(kLabel5); }
    platform::Label& Label6() { return control<platform::Label>(kLabel6); }
    platform::CommandButton& Command1() { return control<platform::CommandButton>(kCommand1); }

    void Form_Load();
    // Cancel is a reference all the way from the onQueryUnload callback, so what the handler
    // writes reaches the caller.
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Command1_Click();
    void Picture1_Click();

protected:
    void bindEvents() override;

private:
    // Held by reference, so the Program must outlive this window.
    Program& program_;
};

}  // namespace windows
