// Every window whole on the screen it opens on, on a classroom's 1024 by
// 768 screen and on a 1280 by 800 one beside it: the book, placed low as a
// window manager may place it, and the windows the program puts on top of
// the main one.
#include "PantallasSinDisplay.h"
#include "tst_HubSesion.h"

#include "frmAyuda.h"
#include "frmHistoria.h"

#include "LibroAyuda.h"
#include "AyudaLibro.h"
#include "princip.h"

#include <QAction>
#include <QFileInfo>
#include <QScreen>

class TstVentanasEnPantalla : public QObject {
    Q_OBJECT

    // The main window on that screen, as large as its free area.
    static void EnPantalla(SesionPrueba &s, const QScreen &pantalla)
    {
        s.principal->move(pantalla.availableGeometry().topLeft());
        s.principal->resize(pantalla.availableGeometry().size());
        s.principal->show();
        TomaMedidas(s.sesion);
    }
    static QString Donde(const QWidget &w)
    {
        const QRect r = w.frameGeometry();
        return QStringLiteral("%1 at %2,%3 %4x%5 on %6")
            .arg(w.windowTitle())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(w.screen() ? w.screen()->name() : QString());
    }

private slots:
    // The book is made once and kept: each row opens a fresh one.
    void cleanup()
    {
        OlvidaObjetoAyuda();
        FijaCarpetaPrograma({});
    }

    void libroYVentanasEnteros_data()
    {
        QTest::addColumn<int>("pantalla");
        QTest::newRow("1024x768") << 0;
        QTest::newRow("1280x800") << 1;
    }
    void libroYVentanasEnteros()
    {
        QFETCH(int, pantalla);
        QScreen *aula = QGuiApplication::screens().value(pantalla);
        QVERIFY(aula);
        const QRect libre = aula->availableGeometry();
        SesionPrueba s;
        EnPantalla(s, *aula);

        // "Ver Gráfica y cualidades" and the help key over it (its modal
        // wait answered at once: shown here as the wait would show it).
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        s.Hub()->mnuGrafyCuali()->trigger();
        s.principal->botonPorClave(QStringLiteral("ayuda"))->trigger();
        QVERIFY(frmAyuda::Existente());
        frmAyuda::Existente()->show();
        for (QWidget *w : {static_cast<QWidget *>(frmHistoria::Existente()), static_cast<QWidget *>(frmAyuda::Existente())}) {
            QVERIFY(w && w->isVisible());
            QVERIFY2(libre.contains(w->frameGeometry()), qPrintable(Donde(*w)));
        }

        // The book, from the program's folder as built.
        const QString datos = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data");
        if (!QFileInfo::exists(datos + QStringLiteral("/texto/Quorvane.qch")))
            QSKIP("the help book was not built (target quorvane_datos)");
        FijaCarpetaPrograma(datos.toStdString());
        QAction *libro = s.principal->botonPorClave(QStringLiteral("texto"));
        libro->trigger();
        LibroAyuda *visor = ObjAyuda();
        QVERIFY(visor && visor->isVisible());
        QVERIFY2(visor->screen()->availableGeometry().contains(visor->frameGeometry()), qPrintable(Donde(*visor)));
        // Closed, then opened again where a window manager put it, low on
        // this screen: it comes up whole.
        visor->close();
        visor->move(libre.left() + 100, libre.top() + 175);
        libro->trigger();
        QVERIFY(visor->isVisible());
        QCOMPARE(visor->screen(), aula);
        QVERIFY2(libre.contains(visor->frameGeometry()), qPrintable(Donde(*visor)));
    }
};

int main(int argc, char **argv)
{
    // A classroom's screen, and a wider one beside it.
    return EjecutaEnPantallas<TstVentanasEnPantalla>(argc, argv, R"({"screens": [
        {"name": "Aula", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Ancha", "x": 1024, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96,
         "dpr": 1}]})");
}

#include "tst_VentanasEnPantalla.moc"
