// What a back end gives the run time: peers for loaded windows, modal message boxes, the event
// pump, the screen, the pointer, the clock and the end of the program.
// The headless back end (tests) and the Qt back end (the program) implement it.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/Peer.h"

namespace platform {

class Form;

class Backend {
public:
    virtual ~Backend() = default;

    // A peer for a window that has just been built; nullptr when nothing is rendered.
    virtual std::unique_ptr<FormPeer> createPeer(Form& form) = 0;
    // Modal; returns 1 OK, 6 Yes, 7 No.
    virtual int messageBox(const std::string& prompt, int style, const std::string& title) = 0;
    // Runs every pending event to its end, then returns.
    virtual void doEvents() = 0;
    virtual double screenWidth() const = 0;   // twips
    virtual double screenHeight() const = 0;  // twips
    virtual void mousePointerChanged(int pointer) = 0;
    // Seconds since midnight.
    virtual float timer() = 0;
    virtual void setTopmost(Form& form) = 0;
    // Stops the program at once: no further event of any window runs.
    [[noreturn]] virtual void end() = 0;
};

}  // namespace platform
