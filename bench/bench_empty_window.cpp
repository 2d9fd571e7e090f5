// The reference of the launch measurement (measure_launch.sh): a plain Qt
// program that shows an empty QMainWindow titled by its first argument and
// runs until it is ended.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("empty window"));
    window.resize(1280, 720);
    window.show();
    return application.exec();
}
