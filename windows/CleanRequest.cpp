// The clean request ("Clean now !"): searches the ticked file types, or says that none is ticked.
#include "search/CleanRequest.h"

#include <string>

#include "platform/forms/Runtime.h"
#include "windows/Form1.h"

namespace windows {

namespace {

class Form1CleanRequest final : public search::CleanRequest {
public:
    explicit Form1CleanRequest(Form1& form) : form_(form) {}

private:
    platform::CheckBox& Check(int k) override { return form_.Check(k); }
    platform::Menu& CleanItem(int k) override { return form_.CleanItem(k); }

    Form1& form_;
};

}  // namespace

void Form1::Command1_Click() {
    const std::string File = Form1CleanRequest(*this).TakeTickedTypes();
    if (!File.empty()) {
        Cherche(File);
        return;
    }
    runtime().MsgBox(
        "You didn't select anything ! Maybe you are looking for a bug ? Don't even dream about it !",
        platform::vbInformation, "Clean selected files");
}

}  // namespace windows
