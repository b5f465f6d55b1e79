/*
 * Wires the result window's events to its handlers, load and close in the constructor and button
 * clicks in bindEvents, and centres the window when it loads.
 */
#include "windows/Form2.h"

#include "windows/Centring.h"
#include "windows/Program.h"

namespace windows {

Form2::Form2(Program& program) : platform::Form(program.runtime, Design()), program_(program) {
    onLoad = [this] { Form_Load(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
}

void Form2::bindEvents() {
    Command1().onClick = [this] { Command1_Click(); };
    Command2().onClick = [this] { Command2_Click(); };
}

void Form2::Form_Load() { CentreOnScreen(*this); }

}  // namespace windows
