/*
 * Wires the about box's events to their handlers: the constructor sets the window's own,
 * bindEvents() those of the button and the picture, and loading centres the window.
 */
#include "windows/About.h"

#include "windows/Centring.h"
#include "windows/Program.h"

namespace windows {

About::About(Program& program) : platform::Form(program.runtime, Design()), program_(program) {
    onLoad = [this] { Form_Load(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
}

void About::bindEvents() {
    Command1().onClick = [this] { Command1_Click(); };
    Picture1().onClick = [this] { Picture1_Click(); };
}

void About::Form_Load() { CentreOnScreen(*this); }

}  // namespace windows
