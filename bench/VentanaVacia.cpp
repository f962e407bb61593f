// A bare Qt window, what bench_arranque weighs the program's start-up
// against: the application and one main window over the screen's work area
// with nothing in it but a menu bar of two menus, so that its start loads
// the desktop's fonts as any window with text must.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Quorvane"));
    ventana.menuBar()->addMenu(QStringLiteral("&Inicio"));
    ventana.menuBar()->addMenu(QStringLiteral("&Salida"));
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        ventana.setGeometry(pantalla->availableGeometry());
    ventana.show();
    return app.exec();
}
