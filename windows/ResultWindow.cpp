#include "windows/Form2.h"
namespace windows {
void Form2::Form_QueryUnload(int&, int) {}
void Form2::Command1_Click() {}
void Form2::Command2_Click() {}
}  // namespace windows
