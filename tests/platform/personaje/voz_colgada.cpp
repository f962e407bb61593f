// The assistant speaking through an engine that hangs (MotorColgado), then
// the program's own end. Run by tst_SalidaVozColgada as a child process.
// Usage: voz_colgada fin|frase   (leave after the three sentences, or
// while the first is up). Prints "dicho MS TEXT" for every sentence shown,
// "cola MS" once all have passed, "saliendo" just before the end, and
// leaves "fin" in the output's buffer for the end to write out; its status
// is 7.
#include "Personaje.h"
#include "TerminaConVoz.h"
#include "VozQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(QUORVANE_PLUGINS_PRUEBA));
    const bool enFrase = argc > 1 && qstrcmp(argv[1], "frase") == 0;

    // The character waits long for its voice: what moves it on here is the
    // voice giving up on an engine that does not start its sentence.
    Personaje genio([] { return std::make_unique<VozQt>(QStringLiteral("colgado"), 500); });
    genio.fijaRitmo({10, 300, 0, 20000});
    QElapsedTimer reloj;
    reloj.start();
    QObject::connect(&genio, &Personaje::dicho, &app, [&](const QString &frase) {
        std::printf("dicho %lld %s\n", static_cast<long long>(reloj.elapsed()), qPrintable(frase));
        std::fflush(stdout);
        if (enFrase)
            QTimer::singleShot(100, &app, [] { QCoreApplication::exit(7); });
    });
    QObject::connect(&genio, &Personaje::colaVacia, &app, [&] {
        std::printf("cola %lld\n", static_cast<long long>(reloj.elapsed()));
        QCoreApplication::exit(7);
    });
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });

    genio.muestra();
    genio.habla(QStringLiteral("Soy el ayudante de Quorvane"));
    genio.habla(QStringLiteral("¿Deseas que te guie o incursionas solo?"));
    genio.habla(QStringLiteral("Da un click con el botón derecho sobre mí, para elegir"));
    const int estado = app.exec();
    std::printf("saliendo\n");
    std::fflush(stdout);
    std::printf("fin\n");
    return TerminaConVoz(estado);
}
