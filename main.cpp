// Velmora: the Qt back end, the Linux file services, then the program's start-up.
#include <QApplication>

#include "app/Application.h"
#include "platform/files/DriveTable.h"
#include "platform/files/LinuxFileSystem.h"
#include "platform/files/LinuxProgramLauncher.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char* argv[]) {
    // Qt needs its application object before any widget; declared first, it is also destroyed
    // last.
    QApplication application(argc, argv);
    platform::qt::QtBackend backend;
    const auto drives = platform::files::DriveTable::system();
    platform::files::LinuxFileSystem fileSystem(drives);
    platform::files::LinuxProgramLauncher launcher(drives);
    // Declared after the services it is given, so reverse destruction ends it before them.
    platform::Runtime runtime(backend, fileSystem, launcher);
    app::Application velmora(runtime);
    velmora.start();
    // Blocks in the event loop until the program quits; its result becomes the exit code.
    return application.exec();
}
