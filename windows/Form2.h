// The result window: the sorted result list with every found file preselected, the status line
// with the wasted size, and its three ways out (delete, return, close).
#pragma once

#include <cstddef>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

namespace windows {

class Program;

class Form2 : public platform::Form {
public:
    enum Index : std::size_t { kLabel1, kList1, kCommand2, kCommand1, kLabel2, kControlCount };

    explicit Form2(Program& program);
    static const platform::FormDesign& Design();

    platform::Label& Label1() { return control<platform::Label>(kLabel1); }
    platform::ListBox& List1() { return control<platform::ListBox>(kList1); }
    platform::CommandButton& Command2() { return control<platform::CommandButton>(kCommand2); }
    platform::CommandButton& Command1() { return control<platform::CommandButton>(kCommand1); }
    platform::Label& Label2() { return control<platform::Label>(kLabel2); }

    void Form_Load();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Command1_Click();
    void Command2_Click();

protected:
    void bindEvents() override;

private:
    Program& program_;
};

}  // namespace windows
