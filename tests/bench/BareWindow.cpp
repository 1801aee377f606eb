// What the start benchmark measures the programs against: a bare Qt window of
// the main window's size with a menu bar and a status bar, nothing else.
#include "platform/qt/StartProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&File", "&Mode", "&Options", "&User", "&Help"})
        window.menuBar()->addMenu(menu)->addAction("&Item");
    window.statusBar()->showMessage("Ready");
    window.setFixedSize(640, 480);
    platform::WatchStart(&window);
    window.show();
    return app.exec();
}
