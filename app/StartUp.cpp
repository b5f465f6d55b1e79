#include "app/StartUp.h"

#include <cstdint>

#include "app/PolicesInit.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/User32.h"
#include "windows/Centring.h"

namespace app {

namespace {

constexpr float kSecondsPerDay = 86400.0f;
constexpr float kFirstWait = 2.0f;  // Form1 is shown this long after the start

void Splash_Load(windows::Program& program) {
    platform::Runtime& rt = program.runtime;
    rt.setMousePointer(platform::vbHourglass);
    const std::int16_t handOverDelay = 4;
    const float start = rt.Timer();

    windows::CentreOnScreen(program.Splash);
    program.Splash.show();
    // The result is of no use: a splash that is not topmost is still a splash.
    platform::SetWindowPos(static_cast<std::int32_t>(program.Splash.hWnd()), platform::HWND_TOPMOST, 0, 0, 0,
                           0, platform::SWP_NOMOVE | platform::SWP_NOSIZE);

    Polices_Init(program);

    // Both waits count from the one start time, so the work above is part of them, not added.
    while (ElapsedSince(start, rt.Timer()) < kFirstWait) rt.DoEvents();
    windows::CentreOnScreen(program.Form1);
    program.Form1.show();
    while (ElapsedSince(start, rt.Timer()) < static_cast<float>(handOverDelay)) rt.DoEvents();

    program.Splash.unload();
    rt.setMousePointer(platform::vbDefault);
}

}  // namespace

float ElapsedSince(float start, float now) {
    const float elapsed = now - start;
    return elapsed < 0.0f ? elapsed + kSecondsPerDay : elapsed;
}

void InstallStartUp(windows::Program& program) {
    program.Splash.onLoad = [&program] { Splash_Load(program); };
}

}  // namespace app
