#include "windows/Form1.h"
namespace windows {
void Form1::SelectionReset() {}
}  // namespace windows
