// Entry point of DEZA zizovi.

#include <QApplication>
#include <QGuiApplication>

#include "DEZA_Startup.h"

int main(int argc, char** argv)
{
    // Help and option errors need no display: they are answered here, on
    // the terminal, before the window system is touched.
    DezaAnswerCommandLine(argc, argv);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    return DezaRunApplication(application, application.arguments());
}
