/*
 * Wires the main window: the constructor sets the load and unload handlers, bindEvents() those of
 * the controls and menus, and loading centres the window.
 */
#include "windows/Form1.h"

#include "windows/Centring.h"
#include "windows/Program.h"

namespace windows {

Form1::Form1(Program& program) : platform::Form(program.runtime, Design()), program_(program) {
    onLoad = [this] { Form_Load(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
}

void Form1::bindEvents() {
    Picture1().onClick = [this] { Picture1_Click(); };
    Option2().onClick = [this] { Option2_Click(); };
    Command1().onClick = [this] { Command1_Click(); };
    Drive1().onChange = [this] { Drive1_Change(); };
    File1().onPathChange = [this] { File1_PathChange(); };
    File_Exit().onClick = [this] { File_Exit_Click(); };
    // k is captured by value, so each item keeps its own number: the third calls
    // CleanItem_Click(3), which ticks Check3. A reference would dangle once the loop ends.
    for (int k = 1; k <= 9; ++k) CleanItem(k).onClick = [this, k] { CleanItem_Click(k); };
    Clean_All().onClick = [this] { Clean_All_Click(); };
    Help_read().onClick = [this] { Help_read_Click(); };
    Help_About().onClick = [this] { Help_About_Click(); };
}

void Form1::Form_Load() { CentreOnScreen(*this); }

}  // namespace windows
