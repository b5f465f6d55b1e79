#include "windows/Form1.h"
namespace windows {
void Form1::Command1_Click() {}
}  // namespace windows
