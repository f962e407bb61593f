// The guided tour on a classroom's small screen, 1024 by 768 pixels, where
// the character's first place lies on the main window's toolbar: while it
// greets the student, neither the figure nor its balloon covers a button,
// nor what the student reads in a window beside the one in front.
#include "PantallasSinDisplay.h"
#include "tst_HubSesion.h"

#include "../analysis/PuntosPrueba.h"

#include "frmGrafiConcepto.h"
#include "frmIdentifica.h"
#include "frmraices.h"

#include "GuiaGenio.h"
#include "Reinicio.h"

#include "FiguraPersonaje.h"
#include "GloboPersonaje.h"
#include "Personaje.h"
#include "VozGrabada.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {
QRect EnPantalla(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint()), w->size());
}

// The main window in front and the assistant quick.
Personaje &AlFrente(SesionPrueba &s)
{
    s.principal->show();
    s.principal->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(s.principal.get())); }();
    Personaje &genio = *s.principal->guia()->personaje();
    genio.fijaRitmo({0, 0, 0});
    return genio;
}

// The introduction, with each sentence said while the figure or its
// balloon covers one of zonas; the figure's place at the end last.
QStringList IntroduccionSobre(SesionPrueba &s, Personaje &genio, const std::function<QList<QRect>()> &zonas)
{
    QStringList cubiertas;
    const auto cubre = [&](const QRect &r) {
        const QList<QRect> z = zonas();
        return std::any_of(z.begin(), z.end(), [&](const QRect &b) { return r.intersects(b); });
    };
    QObject::connect(&genio, &Personaje::dicho, s.principal.get(), [&](const QString &frase) {
        if (!genio.globo()->isVisible() || cubre(genio.globo()->geometry()) || cubre(genio.figura()->geometry()))
            cubiertas << frase;
    });
    s.principal->mnuAyudante()->trigger();
    if (!QTest::qWaitFor([&] { return !genio.ocupado(); }, 10000))
        cubiertas << QStringLiteral("(sin terminar)");
    QObject::disconnect(&genio, &Personaje::dicho, s.principal.get(), nullptr);
    if (!genio.figura()->isVisible() || cubre(genio.figura()->geometry()))
        cubiertas << QStringLiteral("(al final)");
    return cubiertas;
}
} // namespace

class TstGuiaPantalla : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FabricaDeVoz() = [] { return std::make_unique<VozGrabada>(); };
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(pantalla.size(), QSize(1024, 768));
    }

    void introduccionLibreDeLaBarra()
    {
        SesionPrueba s;
        RegresaAlInicio(s.sesion);
        SesionPrueba::Suelta();
        s.principal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        Personaje &genio = *s.principal->guia()->personaje();
        genio.fijaRitmo({0, 0, 0});

        QList<QRect> botones;
        for (const QToolButton *b : s.principal->findChild<QToolBar *>(QStringLiteral("Tlbpoli"))
                                        ->findChildren<QToolButton *>())
            if (b->isVisible())
                botones << QRect(b->mapToGlobal(QPoint()), b->size());
        QVERIFY(botones.size() >= 6);
        // The first place is on the toolbar: the figure has to move.
        QVERIFY(std::any_of(botones.begin(), botones.end(), [&](const QRect &b) {
            return QRect(QPoint(70, 70), genio.figura()->size()).intersects(b);
        }));

        QStringList cubiertas;
        const auto cubre = [&](const QRect &r) {
            return std::any_of(botones.begin(), botones.end(), [&](const QRect &b) { return r.intersects(b); });
        };
        connect(&genio, &Personaje::dicho, this, [&](const QString &frase) {
            if (!genio.globo()->isVisible() || cubre(genio.globo()->geometry()) || cubre(genio.figura()->geometry()))
                cubiertas << frase;
        });
        s.principal->mnuAyudante()->trigger();
        QTRY_VERIFY(!genio.ocupado());
        QCOMPARE(cubiertas, QStringList());
        QVERIFY(genio.figura()->isVisible());
        QVERIFY(!cubre(genio.figura()->geometry()));
    }

    // The curve puzzle proposed by the program: the colour swatches beside
    // the answer boxes, the only key to which curve is which, stay in view.
    void libreDeLasMuestrasDeColor()
    {
        SesionPrueba s;
        Personaje &genio = AlFrente(s);
        s.Hub()->mnuIdentificoGrafis()->trigger();
        auto *w = SesionPrueba::Ventana<frmIdentifica>();
        QVERIFY(w);
        w->mnuQuorvaPropone()->trigger();
        QVERIFY(w->LblIdentificaColor(0)->isVisible());
        const auto muestras = [&] {
            QList<QRect> r;
            for (int i = 0; i < 3; ++i)
                r << EnPantalla(w->LblIdentificaColor(i));
            return r;
        };
        QCOMPARE(IntroduccionSobre(s, genio, muestras), QStringList());
    }

    // The polynomial window once "2x+1" is accepted: the locked entry box
    // and the box that asks to confirm it are read whole, not only where
    // their short text stands.
    void libreDeLasCajasDelPolinomio()
    {
        SesionPrueba s;
        Personaje &genio = AlFrente(s);
        frmpidepoli *w = s.Propone(QStringLiteral("2x+1"));
        QVERIFY(w);
        QVERIFY(w->rtfpidepoli2()->isVisible());
        const auto cajas = [&] { return QList<QRect>{EnPantalla(w->RtpPidepoli1()), EnPantalla(w->rtfpidepoli2())}; };
        QCOMPARE(IntroduccionSobre(s, genio, cajas), QStringList());
    }

    // The chooser of the road from P's graph, behind no window but not the
    // active one once an exercise solved from it has closed: its prompt and
    // options stay in view without the student clicking it first.
    void libreDelSelectorDeConceptos()
    {
        SesionPrueba s;
        Personaje &genio = AlFrente(s);
        rt::ProgramaAzar({0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f}); // x^3 - 3x
        s.Hub()->mnuDoyGrafiPoli()->trigger();
        auto *w = SesionPrueba::Ventana<frmGrafiConcepto>();
        QVERIFY(w);
        w->OptGraCon(0)->click();
        auto *r = SesionPrueba::Ventana<frmraices>();
        QVERIFY(r);
        for (const char *x : {"-1.732", "0", "1.732"})
            Da(*r, QString::fromLatin1(x));
        PulsaTerminar(*r);
        QVERIFY(!SesionPrueba::Ventana<frmraices>());
        QVERIFY(w->isVisible());
        // As on the desktop once the message has gone: the graph window is
        // the active one.
        auto *grafica = qobject_cast<QMdiSubWindow *>(GestorVentanas::instancia().marcoDe(s.Grafica()));
        QVERIFY(grafica);
        grafica->mdiArea()->setActiveSubWindow(grafica);
        const auto selector = [&] {
            QList<QRect> z;
            for (int k = 0; k < 11; ++k)
                z << EnPantalla(w->OptGraCon(k));
            for (const QLabel *l : w->findChildren<QLabel *>())
                if (l->isVisible() && l->text().startsWith(QStringLiteral("Elige")))
                    z << QRect(l->mapToGlobal(QPoint()), QSize(l->sizeHint().width(), l->height()));
            return z;
        };
        QCOMPARE(selector().size(), 12);
        QCOMPARE(IntroduccionSobre(s, genio, selector), QStringList());
    }
};

int main(int argc, char **argv)
{
    // Qt's screen without a display, as large as the classroom's.
    return EjecutaEnPantallas<TstGuiaPantalla>(argc, argv, R"({"screens": [{"name": "Aula", "x": 0, "y": 0,
        "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
}

#include "tst_GuiaPantalla.moc"
