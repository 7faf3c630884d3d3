#include <QApplication>
#include <QMainWindow>

#include "plexa_version.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plexa");
    QApplication::setApplicationVersion(PLEXA_VERSION_STRING);

    QMainWindow window;
    window.setWindowTitle("Plexa");
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
