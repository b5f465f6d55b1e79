#include "windows/Form1.h"
namespace windows {
void Form1::Cherche(const std::string&) {}
void Form1::CheckDrives() {}
void Form1::CheckDirectories() {}
void Form1::File1_PathChange() {}
}  // namespace windows
