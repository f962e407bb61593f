#pragma once
// Qt's screens without a display, as large as a test needs them: a test
// program's main runs its tests on the screens described (the offscreen
// platform's JSON: name, x, y, width, height, logicalDpi, logicalBaseDpi,
// dpr of each).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

template <class Prueba>
int EjecutaEnPantallas(int argc, char **argv, const char *pantallas)
{
    QTemporaryDir carpeta;
    const QString config = carpeta.filePath(QStringLiteral("pantallas.json"));
    QFile archivo(config);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(pantallas) < 0)
        return 1;
    archivo.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Prueba prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
