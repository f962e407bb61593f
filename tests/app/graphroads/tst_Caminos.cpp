// The two graph roads from the hub: the hidden polynomial and its graph,
// the exercises opened from each chooser and what a finish or a cancel does
// to its option, the reveal once the road's concepts are solved, and every
// way out.
#include "EscenaGraficas.h"
#include "Sesion.h"

#include "../analysis/PuntosPrueba.h"
#include "NumerosPantalla.h"

#include "PanelHerramientas.h"
#include "frmClaPtoCri.h"
#include "frmGrafiConcepto.h"
#include "frmGrafiDeri.h"
#include "frmMonotonia.h"
#include "frmextension.h"
#include "frmPuntosCriticos.h"
#include "frmraices.h"

#include "ColorOle.h"
#include "LlamadasVentana.h"
#include "princip.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace {

// Draws of a road's problem for x^3 - 3x: degree 3, recipe 0, 0, then the
// sign and the two magnitudes 1 and 3.
void ProgramaCubica()
{
    // The queued values feed the next draws in order, so this is called just before the action
    // that proposes the problem: inside AbreCaminoP before the hub menu fires, and on the
    // derivative road after the window opens but before mnuMaquinaPropone.
    rt::ProgramaAzar({0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f});
}

// Opens the road from the polynomial's graph with the cubic queued first, so the hidden polynomial
// is x^3 - 3x; returns the graph window SesionPrueba::Ventana finds, or null when none opened.
frmGrafiConcepto *AbreCaminoP(SesionPrueba &s)
{
    ProgramaCubica();
    s.Hub()->mnuDoyGrafiPoli()->trigger();
    return SesionPrueba::Ventana<frmGrafiConcepto>();
}

// Opens the derivative road without queuing draws: the window starts with no polynomial, option 1
// off and the notice shown, until a proposal comes from mnuMaquinaPropone or mnuTuPropones.
frmGrafiDeri *AbreCaminoDeri(SesionPrueba &s)
{
    s.Hub()->mnuGrafiDeri()->trigger();
    return SesionPrueba::Ventana<frmGrafiDeri>();
}

// The road from the graph of the derivative, the entry window open for
// the student's derivative.
frmpidepoli *PideDerivada(SesionPrueba &s, frmGrafiDeri *&w)
{
    // The road window goes back through the reference before anything else can fail, so a caller
    // that gets a null entry window still holds the road.
    w = AbreCaminoDeri(s);
    if (!w)
        return nullptr;
    // "Tu propones" is the path that opens the entry window; the lookup returns null if it did not
    // open.
    w->mnuTuPropones()->trigger();
    return SesionPrueba::Ventana<frmpidepoli>();
}

// Reads the coefficient of x^e through ElementoExponente, so e must be a term the polynomial
// holds; the tests use it on PoliActual and on the road's derivative.
double Coef(const PoliPtr &p, int e)
{
    return p->ElementoExponente(static_cast<std::int16_t>(e))->coef();
}

// A finished exercise leaves its option disabled and painted with palette entry 7, while a
// cancelled one is enabled again, so this tells a finish from a cancel.
bool Gris(const QRadioButton *o)
{
    return !o->isEnabled() && o->palette().color(o->backgroundRole()) == ColorDeOle(rt::QBColor(7));
}

// Counts only the main graph's image; the strip under it (Picejegraf2) is counted separately where
// a test needs it.
int Pixeles(SesionPrueba &s, int color)
{
    return PixelesDeColor(s.Grafica()->picejGraf().Imagen(), color);
}

// The toolbar's "zoom" key (the eighth) is on.
bool ZoomActivo(const SesionPrueba &s)
{
    // Expected on with the polynomial road open and off while the derivative road shows P'.
    return s.principal->boton(8)->isEnabled();
}

// The pointer rests in the middle of the button.
bool CursorEn(const QWidget &boton)
{
    // True only when the last position the program moved the pointer to is the centre of the
    // button's screen rectangle.
    const plataforma::RectanguloPantalla r = plataforma::RectanguloVentana(boton);
    return plataforma::UltimaPosicionCursor() == PuntoCentral(r.izquierda, r.arriba, r.derecha, r.abajo);
}

void ResuelveMenos(Sesion &sesion, std::initializer_list<int> conceptos, int falta)
{
    // Each listed concept is marked solved except falta; concepts outside the list are left as
    // they are. With falta 11, ten are solved and 11 is not; with -1, which matches no concept,
    // all are solved.
    for (int c : conceptos)
        sesion.ConceptoResuelto[static_cast<std::size_t>(c)] = c != falta;
}

} // namespace

// Each slot builds its own SesionPrueba, so no window, flag or stack level carries over from one
// test to the next.
class tst_Caminos : public QObject {
    Q_OBJECT

private slots:
    void caminoDesdePolinomioOcultaYDibuja()
    {
        SesionPrueba s;
        s.sesion.ConceptoResuelto.fill(true); // work on an earlier polynomial
        // Taken before the road opens, so the check below sees the one level the road pushes.
        const int nivel = s.sesion.NivelPila;
        frmGrafiConcepto *w = AbreCaminoP(s);
        QVERIFY(w);
        // x^3 - 3x: the x^3 coefficient 1 and the x coefficient -3, as drawn by ProgramaCubica.
        QCOMPARE(Coef(s.sesion.PoliActual->Polin(), 3), 1.0);
        QCOMPARE(Coef(s.sesion.PoliActual->Polin(), 1), -3.0);
        // Opening the road clears every solved concept, even though all were set true beforehand.
        QVERIFY(std::none_of(s.sesion.ConceptoResuelto.begin(), s.sesion.ConceptoResuelto.end(), [](bool b) { return b; }));
        // PoliDado stays false: the polynomial is hidden on this road.
        QVERIFY(!s.sesion.PoliDado);
        QCOMPARE(s.sesion.NivelPila, nivel + 1);
        QCOMPARE(s.principal->windowTitle(),
                 QStringLiteral("Quorvane: A partir de la gráfica del polinomio, identifica cada concepto"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::CaminoGrafica));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::CaminoGrafica));
        QVERIFY(ZoomActivo(s));
        QCOMPARE(w->LblGrafiCon()->text(), Instrucciones(Instruccion::CaminoGrafica));
        // The text says where the graph is, and it is there.
        QVERIFY(w->LblGrafiCon()->text().startsWith(QStringLiteral("En el plano cartesiano de la derecha ")));
        // The graph's left edge, in screen coordinates, lies at or right of the window's right
        // edge.
        QVERIFY(s.Grafica()->mapToGlobal(QPoint(0, 0)).x() >= w->mapToGlobal(QPoint(w->width(), 0)).x());
        QVERIFY(w->fraPoli()->isHidden());
        // More than 50 pixels in palette entry 1 means the curve of P is drawn, not only axes.
        QVERIFY(Pixeles(s, 1) > 50);
        QVERIFY(s.Grafica()->RecorreGraf());
        // The key of the curves on the strip.
        QVERIFY(PixelesDeColor(s.Grafica()->Picejegraf2().Imagen(), 2) > 50);
        // The hub's polynomial menus stay off while the road is open.
        for (QAction *a : {s.Hub()->mnuSePropoPoli(), s.Hub()->mnuMenuConPoli(), s.Hub()->mnuSinPoli(),
                           s.Hub()->mnuProbDiver()})
            QVERIFY(!a->isEnabled());
        QCOMPARE(w->OptGraCon(7)->text(), QStringLiteral("Puntos de  Inflexión"));
        QCOMPARE(w->OptGraCon(10)->text(), QStringLiteral("Rango"));
    }

    void raicesEnElCaminoGrisanSuOpcion()
    {
        SesionPrueba s;
        frmGrafiConcepto *w = AbreCaminoP(s);
        // Taken after the road opens, so the exercise must leave the stack where the road put it.
        const int nivel = s.sesion.NivelPila;
        w->OptGraCon(0)->click();
        auto *r = SesionPrueba::Ventana<frmraices>();
        QVERIFY(r);
        // The exercise shows a placeholder instead of the polynomial, which stays hidden.
        QCOMPARE(QString::fromStdString(r->RtfDasPoli2()->Text()).trimmed(), QStringLiteral("¿...?"));
        // The graph's read-out is on during an exercise on this road.
        QVERIFY(s.Grafica()->RecorreGraf());
        // The roots of x^3 - 3x are 0 and ±sqrt(3), about ±1.732.
        for (const char *x : {"-1.732", "0", "1.732"})
            Da(*r, QString::fromLatin1(x));
        PulsaTerminar(*r);
        // Three roots give only two EsRaiz messages: the last accepted root is followed by the
        // completion and finish messages.
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::EsRaiz), Exito(FilaExito::EsRaiz),
                                          Exito(FilaExito::CompletoRaices), Exito(FilaExito::TerminoRaices)}));
        QVERIFY(s.sesion.ConceptoResuelto[0]);
        QVERIFY(Gris(w->OptGraCon(0)));
        QVERIFY(!w->OptGraCon(0)->isChecked());
        QCOMPARE(s.sesion.NivelPila, nivel);
        // Closing the exercise makes the road window the current one again, with the pointer on
        // its cancel button.
        QCOMPARE(GestorVentanas::instancia().actual(), static_cast<VentanaBase *>(w));
        QVERIFY(CursorEn(*w->cmdCancelar()));

        // A cancel frees the option again and switches the read-out off.
        w->OptGraCon(5)->click();
        auto *m = SesionPrueba::Ventana<frmMonotonia>();
        QVERIFY(m);
        // A cancel instead of a finish: the option must not be greyed.
        SesionPrueba::Pulsa(m->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmMonotonia>());
        QVERIFY(w->OptGraCon(5)->isEnabled());
        QVERIFY(!w->OptGraCon(5)->isChecked());
        // The read-out, on during the exercise, is off again after the cancel.
        QVERIFY(!s.Grafica()->RecorreGraf());
        QCOMPARE(s.sesion.NivelPila, nivel);
    }

    void revelaConLosOnceConceptos()
    {
        SesionPrueba s;
        frmGrafiConcepto *w = AbreCaminoP(s);
        // Concepts 4 and 8 are not in the list; the reveal checks they are still unsolved.
        const std::initializer_list<int> once = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12};
        // One missing: the next activation changes nothing.
        ResuelveMenos(s.sesion, once, 11);
        // The reveal is checked when the road window becomes active again, so opening and
        // cancelling an exercise is the way to fire it.
        w->OptGraCon(5)->click();
        SesionPrueba::Pulsa(SesionPrueba::Ventana<frmMonotonia>()->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(w->fraPoli()->isHidden());
        // No pixels in palette entry 3 means nothing of the reveal was drawn.
        QCOMPARE(Pixeles(s, 3), 0);

        // -1 matches no concept, so all eleven are solved.
        ResuelveMenos(s.sesion, once, -1);
        w->OptGraCon(5)->click();
        SesionPrueba::Pulsa(SesionPrueba::Ventana<frmMonotonia>()->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!s.sesion.ConceptoResuelto[4] && !s.sesion.ConceptoResuelto[8]);
        // After the reveal, curves in palette entry 3 appear on the graph.
        QVERIFY(Pixeles(s, 3) > 50);
        QCOMPARE(w->LblGrafiCon()->text(), Instrucciones(Instruccion::CaminoTerminadoConEcuacion));
        QCOMPARE(w->LblGrafiCon()->font().pointSize(), 10);
        QVERIFY(w->fraPoli()->isVisible());
        QCOMPARE(w->LblPx()->text(), QStringLiteral("p(x) ="));
        QVERIFY(QString::fromStdString(w->RtbPidePoliR()->Text()).contains(QStringLiteral("3x")));
    }

    void cancelarVuelveAlHub()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        frmGrafiConcepto *w = AbreCaminoP(s);
        QVERIFY(w);
        SesionPrueba::Pulsa(w->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmGrafiConcepto>());
        QCOMPARE(s.sesion.NivelPila, nivel);
        // The graph is back behind its notice, and its image is empty.
        QVERIFY(s.Grafica()->fraAnuncio()->isVisible());
        QVERIFY(!s.Grafica()->picejGraf().isVisible());
        QCOMPARE(Pixeles(s, 1), 0);
        QVERIFY(s.Hub()->lblProductName()->isVisible());
        QVERIFY(s.Hub()->LblLogo2()->isVisible());
        // The hub's menus come back on once the road is left.
        QVERIFY(s.Hub()->mnuSePropoPoli()->isEnabled());
        QVERIFY(s.Hub()->mnuSinPoli()->isEnabled());
        QVERIFY(!s.sesion.PoliDado);
        QVERIFY(!s.sesion.PidePoliDesdeEjercicio);
        // The hidden polynomial is not shown by the hub.
        QVERIFY(!s.Hub()->mnuMenuConPoli()->isEnabled());
    }

    // Every option of either chooser shows its caption whole, on a
    // classroom's 1024 by 768 screen and on a wider one.
    void opcionesEnteras_data()
    {
        // Each size gives two rows, one per road, named like "1024x768 P" and "1024x768 P'".
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<bool>("desdeDerivada");
        for (const QSize &t : {QSize(1024, 768), QSize(1280, 800)}) {
            const QString medida = QStringLiteral("%1x%2").arg(t.width()).arg(t.height());
            QTest::newRow(qPrintable(medida + QStringLiteral(" P"))) << t << false;
            QTest::newRow(qPrintable(medida + QStringLiteral(" P'"))) << t << true;
        }
    }
    void opcionesEnteras()
    {
        QFETCH(QSize, pantalla);
        QFETCH(bool, desdeDerivada);
        SesionPrueba s;
        // Resized before show, so the window appears at the screen size under test.
        s.principal->resize(pantalla);
        s.principal->show();
        // Called after resize and show, so it runs against the window at its test size.
        TomaMedidas(s.sesion);
        VentanaCamino *w = nullptr;
        if (desdeDerivada) {
            frmGrafiDeri *d = AbreCaminoDeri(s);
            // Queued after the road opens, so the draws feed the proposal, not the opening.
            ProgramaCubica();
            d->mnuMaquinaPropone()->trigger();
            w = d;
        } else {
            w = AbreCaminoP(s);
        }
        QVERIFY(w);
        // Waits until the window is exposed and events are handled, so the geometry checked below
        // is final.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        int vistas = 0;
        // Options the window lacks come back null and are skipped; the count below shows 5 on the
        // derivative road and 11 on the other.
        for (int k = 0; k < 11; ++k) {
            const QRadioButton *o = w->OptGraCon(k);
            if (!o)
                continue;
            ++vistas;
            // A width below the size hint would cut the caption; the caption is printed on
            // failure.
            QVERIFY2(o->width() >= o->sizeHint().width(), qPrintable(o->text()));
            QVERIFY(o->font().pointSizeF() >= 7);
            // The option's rectangle in window coordinates must lie inside the window.
            const QRect enVentana(o->mapTo(w, QPoint(0, 0)), o->size());
            QVERIFY2(w->rect().contains(enVentana), qPrintable(o->text()));
        }
        QCOMPARE(vistas, desdeDerivada ? 5 : 11);
    }

    // The classification on either graph road: its question and its tools
    // show whole, each row at its full height inside its frame.
    void clasificacionSeVeEntera_data()
    {
        QTest::addColumn<bool>("desdeDerivada");
        QTest::newRow("gráfica de P") << false;
        QTest::newRow("gráfica de P'") << true;
    }
    void clasificacionSeVeEntera()
    {
        QFETCH(bool, desdeDerivada);
        SesionPrueba s;
        if (desdeDerivada) {
            frmGrafiDeri *w = AbreCaminoDeri(s);
            ProgramaCubica();
            w->mnuMaquinaPropone()->trigger();
            // On the derivative road option 4 opens the classification; on the polynomial road it
            // is option 6.
            w->OptGraCon(4)->click();
        } else {
            AbreCaminoP(s)->OptGraCon(6)->click();
        }
        auto *c = SesionPrueba::Ventana<frmClaPtoCri>();
        QVERIFY(c);
        QVERIFY(QTest::qWaitForWindowExposed(c));
        QCoreApplication::processEvents();
        PanelHerramientas *h = c->herramientas();
        // The three parity options and the tool panel's box, buttons and three choice options,
        // each checked as a row.
        const QList<QWidget *> filas{c->OptParidad(0), c->OptParidad(1), c->OptParidad(2), h->cajaPunto(),
                                     h->cmdListoPuntual(), h->cmdLimpiaPuntual(), h->OptPuntPolioDeri(0),
                                     h->OptPuntPolioDeri(1), h->OptPuntPolioDeri(2)};
        for (QWidget *f : filas) {
            // A height below the minimum size hint would clip the row; the class name is printed
            // on failure.
            QVERIFY2(f->height() >= f->minimumSizeHint().height(), f->metaObject()->className());
            const QRect enVentana(f->mapTo(c, QPoint(0, 0)), f->size());
            QVERIFY(c->rect().contains(enVentana));
        }
        const QRect herramienta(h->mapTo(c, QPoint(0, 0)), h->size());
        // The panel's parent is the frame it sits in; the panel must lie inside that frame, not
        // only inside the window.
        const QWidget *fraHerramienta = h->parentWidget();
        const QRect marco(fraHerramienta->mapTo(c, QPoint(0, 0)), fraHerramienta->size());
        QVERIFY(marco.contains(herramienta));
        QVERIFY(h->height() >= h->minimumSizeHint().height());
    }

    void caminoDesdeDerivadaPropuestaYRevelada()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        frmGrafiDeri *w = AbreCaminoDeri(s);
        QVERIFY(w);
        QCOMPARE(w->LblGrafiCon()->text(), Instrucciones(Instruccion::CaminoDerivada));
        QCOMPARE(w->LblDeri()->text(), QStringLiteral("AVISO"));
        // Option 1 stays off until a derivative is proposed.
        QVERIFY(!w->OptGraCon(1)->isEnabled());
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::CaminoDerivada));
        // Queued after the road opens, so the draws feed mnuMaquinaPropone.
        ProgramaCubica();
        w->mnuMaquinaPropone()->trigger();
        s.sesion.ConceptoResuelto[0] = true;
        QCOMPARE(Coef(s.sesion.PoliActual->Polin(), 3), 1.0);
        // The derivative of x^3 - 3x is 3x^2 - 3.
        QCOMPARE(Coef(w->FuncDerivada()->Polin(), 2), 3.0);
        QCOMPARE(Coef(w->FuncDerivada()->Polin(), 0), -3.0);
        // Fitted to P', drawn in cyan.
        QCOMPARE(s.Grafica()->picejGraf().MinY(), w->FuncDerivada()->Ymin());
        QVERIFY(Pixeles(s, 3) > 50);
        QVERIFY(!w->mnuElige()->isEnabled());
        QVERIFY(w->UCMarcoMedio()->isVisible());
        QVERIFY(w->LblDeri()->isHidden());
        QCOMPARE(w->lblGrafiDeri()->text(), QStringLiteral("Elige el concepto que desees: "));
        for (int k = 1; k <= 5; ++k)
            QVERIFY(w->OptGraCon(k)->isEnabled());
        // The zoom key is off on this road, unlike the polynomial road.
        QVERIFY(!ZoomActivo(s));

        w->OptGraCon(2)->click();
        auto *c = SesionPrueba::Ventana<frmPuntosCriticos>();
        QVERIFY(c);
        // The read-out is off in this road's critical points exercise.
        QVERIFY(!s.Grafica()->RecorreGraf());
        // The critical points of x^3 - 3x are the zeros of 3x^2 - 3, that is -1 and 1.
        Da(*c, QStringLiteral("-1"));
        Da(*c, QStringLiteral("1"));
        PulsaTerminar(*c);
        // Two points: one EsPuntoCritico, then completion and finish.
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::EsPuntoCritico), Exito(FilaExito::CompletoPuntosCriticos),
                                          Exito(FilaExito::TerminoPuntosCriticos)}));
        QVERIFY(Gris(w->OptGraCon(2)));
        // The polynomial's box stays hidden until the reveal.
        QVERIFY(w->rtfPolin()->isHidden());

        // An exercise's band on the f' track, at the derivative's scale.
        DibujaBandaSigno(-1, 2, 1, "+", "");
        QVERIFY(PixelesDeColor(s.Grafica()->Picejegraf2().Imagen(), 3) > 0);

        // The other concepts of the road solved: the next activation reveals.
        for (int k : {3, 6, 7, 12})
            s.sesion.ConceptoResuelto[static_cast<std::size_t>(k)] = true;
        w->OptGraCon(3)->click();
        SesionPrueba::Pulsa(SesionPrueba::Ventana<frmMonotonia>()->cmdCancelar());
        SesionPrueba::Suelta();
        // The reveal refits the graph to P's own range.
        QCOMPARE(s.Grafica()->picejGraf().MinY(), s.sesion.PoliActual->Ymin());
        // The reveal draws curves in palette entries 4 and 6.
        QVERIFY(Pixeles(s, 4) > 50);
        QVERIFY(Pixeles(s, 6) > 50);
        // The tracks follow the graph to P's scale: the band written at the
        // old one is gone, the key is back across the new width.
        const PictureEjes &franja = s.Grafica()->Picejegraf2();
        QCOMPARE(franja.MinX(), s.Grafica()->picejGraf().MinX());
        QCOMPARE(franja.MaxX(), s.Grafica()->picejGraf().MaxX());
        // The band, drawn at the old scale, is gone, while the key in palette entry 2 is drawn
        // again.
        QCOMPARE(PixelesDeColor(franja.Imagen(), 3), 0);
        QVERIFY(PixelesDeColor(franja.Imagen(), 2) > 50);
        QVERIFY(w->rtfPolin()->isVisible());
        QVERIFY(QString::fromStdString(w->rtfPolin()->Text()).contains(QStringLiteral("3x")));
        QVERIFY(QString::fromStdString(w->rtfPolder()->Text()).contains(QStringLiteral("3x")));
        QVERIFY(w->LblGrafiCon()->text().startsWith(QStringLiteral("Bravo, ha concluido con éxito esta parte.")));
        // After the reveal the cancel button becomes the way out, captioned "Hasta luego".
        QCOMPARE(w->cmdCancelar()->Caption(), QStringLiteral("Hasta luego"));

        SesionPrueba::Pulsa(w->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmGrafiDeri>());
        QVERIFY(s.sesion.ConceptoResuelto[0]);
        // Leaving clears every concept but the first, and the current polynomial with them.
        for (std::size_t k = 1; k < s.sesion.ConceptoResuelto.size(); ++k)
            QVERIFY(!s.sesion.ConceptoResuelto[k]);
        QVERIFY(!s.sesion.PoliActual);
        QCOMPARE(s.sesion.NivelPila, nivel);
    }

    // Each row gives the typed derivative and the expected primitive with constant 0, for example
    // 3x^2-2 gives x^3 - 2x, so {0, -2, 0, 1}; x^2-0.1 gives x^3/3 - 0.1x.
    void derivadaPropuestaPorElAlumno_data()
    {
        QTest::addColumn<QString>("derivada");
        QTest::addColumn<QList<double>>("p"); // coefficients of x^0..x^3
        QTest::newRow("3x^2-2") << QStringLiteral("3x^2-2") << QList<double>{0, -2, 0, 1};
        QTest::newRow("constante") << QStringLiteral("5") << QList<double>{0, 5, 0, 0};
        QTest::newRow("x^2-0.1") << QStringLiteral("x^2-0.1") << QList<double>{0, -0.1, 0, 1.0 / 3};
    }
    void derivadaPropuestaPorElAlumno()
    {
        QFETCH(QString, derivada);
        QFETCH(QList<double>, p);
        SesionPrueba s;
        frmGrafiDeri *w = AbreCaminoDeri(s);
        QVERIFY(w);
        w->mnuTuPropones()->trigger();
        // Types, accepts and continues in the entry window, which must then be closed.
        DaPolinomioEnEntrada(derivada);
        QVERIFY(!SesionPrueba::Ventana<frmpidepoli>());
        QVERIFY(s.sesion.PoliActual);
        for (int e = 0; e < p.size(); ++e)
            QCOMPARE(Coef(s.sesion.PoliActual->Polin(), e), p[e]);
        // Exactly the primitive, a third included: its derivative is the
        // typed one.
        QVERIFY(s.sesion.PoliActual->Polin()->Exacto().Coeficiente(0).EsCero());
        // Here 1/3 cannot be written exactly as a double, so the exact primitive's derivative is
        // compared with the rationals -1/10, 0 and 1.
        if (derivada == QStringLiteral("x^2-0.1"))
            QVERIFY(s.sesion.PoliActual->Polin()->Exacto().Derivada()
                    == PoliExacto::DesdeCoeficientes({Racional(-1, 10), Racional(0), Racional(1)}));
        // The number of terms must equal the nonzero coefficients of the row: 2, 1 and 2.
        QCOMPARE(s.sesion.PoliActual->Polin()->Cuenta(), static_cast<long>(std::count_if(p.begin(), p.end(), [](double c) {
                                                    return c != 0;
                                                })));
        QVERIFY(!s.sesion.PoliDado);
        QVERIFY(Pixeles(s, 3) > 50);
        QVERIFY(w->OptGraCon(1)->isEnabled());
        // The student gave the derivative: the main window's menus stay off,
        // in the road's exercises too, until the road is left.
        QVERIFY(!MenusPrincipalesActivos(s));
        // Option 1 opens the extension exercise; the menus stay off through it and its cancel.
        w->OptGraCon(1)->click();
        QVERIFY(SesionPrueba::Ventana<frmextension>());
        QVERIFY(!MenusPrincipalesActivos(s));
        SesionPrueba::Pulsa(SesionPrueba::Ventana<frmextension>()->CmdExtensaCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!MenusPrincipalesActivos(s));
        SesionPrueba::Pulsa(w->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(MenusPrincipalesActivos(s));
    }

    // A derivative whose primitive the bound of the work refuses (P' easy
    // by itself, P with three roots about 10^-100 apart) is refused in the
    // entry window with the bound's own message, and nothing is drawn; a
    // classroom derivative then goes through, its primitive and its own
    // record as they were made when it was accepted.
    void derivadaCuyaPrimitivaRebasaLaCota()
    {
        SesionPrueba s;
        frmGrafiDeri *w = nullptr;
        frmpidepoli *p = PideDerivada(s, w);
        QVERIFY(p);
        // %1 is replaced in both places by the same run of 100 zeros.
        SesionPrueba::Escribe(*p->RtpPidepoli1(), QStringLiteral("100x^99-6%1(1%1x-1)^2").arg(QString(100, QLatin1Char('0'))));
        QTest::keyClick(p->RtpPidepoli1()->Caja(), Qt::Key_Return);
        // Exactly one message, the bound's own; nothing else is reported.
        QCOMPARE(s.mensajes, QStringList{SesionPrueba::Error(FilaError::RaicesDemasiadoJuntas)});
        // Continuar stays hidden and the box stays editable, so the student can try again.
        QVERIFY(!p->CmdContinuar()->isVisible());
        QVERIFY(!p->RtpPidepoli1()->Locked());
        // Nothing proposed, no derivative and no curve in palette entry 3.
        QVERIFY(!s.sesion.PoliPropuesto);
        QVERIFY(!w->FuncDerivada());
        QCOMPARE(Pixeles(s, 3), 0);

        // Clears the entry window for another polynomial.
        p->cmdotro_Click();
        DaPolinomioEnEntrada(QStringLiteral("3x^2-2"));
        // The accepted derivative adds no message.
        QCOMPARE(s.mensajes.size(), 1);
        QVERIFY(s.sesion.PoliActual && w->FuncDerivada());
        // The exact primitive of 3x^2 - 2 is x^3 - 2x, and the road's derivative equals its exact
        // derivative.
        QVERIFY(s.sesion.PoliActual->Polin()->Exacto() == PoliExacto::DesdeCoeficientes({Racional(0), Racional(-2), Racional(0), Racional(1)}));
        QVERIFY(w->FuncDerivada()->Polin()->Exacto() == s.sesion.PoliActual->Polin()->Exacto().Derivada());
        QCOMPARE(w->FuncDerivada()->Cuenta(0), 2L);
        QVERIFY(Pixeles(s, 3) > 50);
        QVERIFY(w->OptGraCon(1)->isEnabled());
    }

    void derivadaCanceladaDejaElegirOtraVez()
    {
        SesionPrueba s;
        frmGrafiDeri *w = nullptr;
        frmpidepoli *p = PideDerivada(s, w);
        QVERIFY(p);
        QVERIFY(!MenusPrincipalesActivos(s));
        // Cancel without giving a derivative: the menus come back, Elige is on again, option 1
        // stays off and nothing is drawn.
        SesionPrueba::Pulsa(p->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmpidepoli>());
        QVERIFY(MenusPrincipalesActivos(s));
        QVERIFY(w->mnuElige()->isEnabled());
        QVERIFY(!w->OptGraCon(1)->isEnabled());
        QVERIFY(w->UCMarcoMedio()->isHidden());
        QCOMPARE(Pixeles(s, 3), 0);
    }

    void alInicioDesdeUnEjercicioDelCamino()
    {
        for (bool desdeP : {true, false}) {
            SesionPrueba s;
            if (desdeP) {
                // Option 4 on the polynomial road and option 2 on the derivative road both open
                // the critical points exercise.
                AbreCaminoP(s)->OptGraCon(4)->click();
            } else {
                ProgramaCubica();
                frmGrafiDeri *w = AbreCaminoDeri(s);
                w->mnuMaquinaPropone()->trigger();
                w->OptGraCon(2)->click();
            }
            auto *c = SesionPrueba::Ventana<frmPuntosCriticos>();
            QVERIFY(c);
            // Reinicio goes back to the start; Suelta lets the windows' closing finish before the
            // checks.
            c->mnuReinicio()->trigger();
            SesionPrueba::Suelta();
            QVERIFY(!SesionPrueba::Ventana<frmGrafiConcepto>());
            QVERIFY(!SesionPrueba::Ventana<frmGrafiDeri>());
            QVERIFY(!SesionPrueba::Ventana<frmPuntosCriticos>());
            QCOMPARE(s.sesion.NivelPila, 1); // the start context only
            QVERIFY(!s.sesion.PidePoliDesdeEjercicio);
            QVERIFY(MenusPrincipalesActivos(s));
            // A new session works on the analytic road again.
            s.principal->mnupoli_Click();
            s.DaPolinomio(QStringLiteral("x^3-3x"));
            s.Hub()->OptCalcConcepto(5)->click();
            auto *analitico = SesionPrueba::Ventana<frmPuntosCriticos>();
            QVERIFY(analitico);
            // On the analytic road the exercise shows the polynomial instead of the placeholder.
            QCOMPARE(analitico->camino(), Camino::Analitico);
            QVERIFY(analitico->RtfDasPoli2()->Text() != "¿...?");
        }
    }

    void otroPolinomioDesdeUnEjercicioDelCamino()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        AbreCaminoP(s)->OptGraCon(4)->click();
        auto *c = SesionPrueba::Ventana<frmPuntosCriticos>();
        QVERIFY(c);
        // Choosing another polynomial from the exercise closes it and the road, and leaves the hub
        // at the level it had before the road.
        c->mnuReProPoli()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmGrafiConcepto>());
        QVERIFY(!SesionPrueba::Ventana<frmPuntosCriticos>());
        QVERIFY(s.Hub());
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(!s.sesion.PidePoliDesdeEjercicio);
        QVERIFY(s.Grafica()->fraAnuncio()->isVisible());
    }
};

// Builds the test application and runs every slot of tst_Caminos.
QTEST_MAIN(tst_Caminos)
#include "tst_Caminos.moc"
