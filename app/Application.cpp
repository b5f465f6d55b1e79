/*
 * Hooks the start-up sequence to the splash before start() can load it.
 */
#include "app/Application.h"

#include "app/StartUp.h"

namespace app {

Application::Application(platform::Runtime& runtime) : program_(runtime) {
    InstallStartUp(program_);
}

void Application::start() {
    program_.Splash.load();
}

}  // namespace app
