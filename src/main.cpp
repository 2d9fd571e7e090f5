// Entry point of DEZA zizovi.

#include <QApplication>
#include <QGuiApplication>

#include "DEZA_Startup.h"

int main(int argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    return DezaRunApplication(application, application.arguments());
}
