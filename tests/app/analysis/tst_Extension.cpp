// The extension exercise, worked as a student: the two limits typed with
// the infinity key, each accepted on its own, the legends on the graph,
// wrong limits, a constant polynomial and the road from the graph of P'.
#include "EntornoEjercicios.h"
#include "Sesion.h"

#include "Grid.h"
#include "NumerosPantalla.h"
#include "PanelHerramientas.h"
#include "Utilerias.h"
#include "frmextension.h"

#include <QImage>
#include <QLabel>
#include <QTabWidget>

// Every test starts from its own EntornoEjercicios with P = -2x^3 + x, unless the test sets
// another polynomial before calling abre.
class tst_Extension : public QObject {
    Q_OBJECT

private:
    // Recreated by init and dropped by cleanup, so graph pictures and messages never cross between
    // tests.
    std::unique_ptr<EntornoEjercicios> e;

    // Concept 3 is the extension exercise. The path defaults to the analytic one, and the other
    // paths are chosen by the tests that need them.
    frmextension *abre(Camino camino = Camino::Analitico) { return e->Abre<frmextension>(3, camino); }
    // A null QString, passed as {}, leaves that limit box untouched, which is not the same as
    // typing an empty string. Both limits are then submitted in one click, and Asienta runs before
    // any check.
    void responde(frmextension &w, const QString &menos, const QString &mas)
    {
        if (!menos.isNull())
            Escribe(*w.txtLimite(0), menos);
        if (!mas.isNull())
            Escribe(*w.txtLimite(1), mas);
        Pulsa(*w.CmdExtensaListo());
        Asienta();
    }
    // Pixels changed between two pictures, within the rectangle.
    static int cambios(const QImage &a, const QImage &b, const QRect &zona)
    {
        int n = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

private slots:
    void init()
    {
        e = std::make_unique<EntornoEjercicios>();
        // P = -2x^3 + x: +infinity on the left, -infinity on the right.
        e->Polinomio({{-2, 3}, {1, 1}});
    }
    void cleanup() { e.reset(); }

    void unLimiteYLuegoElOtro()
    {
        frmextension *w = abre();
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("EXTENSION"));
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                             "Calculando la extensión de la función"));
        // The graph is cleared before the snapshot, so the only difference afterwards is what the
        // accepted limit draws.
        e->grafica.graf.Limpia();
        const QImage antes = e->grafica.graf.Imagen().copy();

        responde(*w, "+i", {});
        // The typed "+i" is shown in the box as "+∞", and the accepted box is locked.
        QCOMPARE(w->txtLimite(0)->Text(), QStringLiteral("+∞"));
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::UnLimiteCorrecto)});
        QVERIFY(w->LimResuelto(0));
        QVERIFY(w->txtLimite(0)->Locked());
        // The legend of the left limit, at the top left of the graph.
        const QImage conLeyenda = e->grafica.graf.Imagen().copy();
        // The left legend changes pixels in the top-left strip, while the top-right strip (x
        // 520..599) stays unchanged.
        QVERIFY(cambios(antes, conLeyenda, QRect(0, 0, 80, 30)) > 0);
        QCOMPARE(cambios(antes, conLeyenda, QRect(520, 0, 80, 30)), 0);

        responde(*w, {}, "-i");
        // No "one more to go" once both are in.
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::UnLimiteCorrecto), Exito(FilaExito::TerminoExtension)}));
        QVERIFY(e->sesion.ConceptoResuelto[3]);
        QCOMPARE(e->sesion.ConceptoActual, 4);
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{3});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmextension>());
    }

    // The right legend ends inside the graph, whatever its width.
    void leyendaDerechaCompleta()
    {
        // P = x^3 goes to +infinity on the right, so the right legend is drawn.
        e->Polinomio({{1, 3}});
        frmextension *w = abre();
        e->grafica.graf.Limpia();
        const QImage antes = e->grafica.graf.Imagen().copy();
        responde(*w, {}, "+i");
        QVERIFY(w->LimResuelto(1));
        const QImage despues = e->grafica.graf.Imagen();
        // The legend reaches into x 450..595 but leaves the last three columns (597..599)
        // untouched, so it is drawn entirely inside the 600-pixel width.
        QVERIFY(cambios(antes, despues, QRect(450, 0, 146, 30)) > 0);
        QCOMPARE(cambios(antes, despues, QRect(597, 0, 3, 30)), 0);
    }

    // "Graficar puntos" marks x = start, start + step, ... twenty steps on,
    // those within the graph's x range; a step of 0 marks the start alone.
    void graficarPuntos_data()
    {
        QTest::addColumn<QString>("paso");
        QTest::addColumn<int>("marcas");
        // At 20 pixels a unit, the window spans x from -25 to 5. Step 0 marks x = 0 once. Step -1
        // marks 0, -1, ..., -20, all 21 of them inside. Step 1 reaches 20, but only 0..5 fit,
        // giving 6 marks.
        QTest::newRow("paso 0") << "0" << 1;
        QTest::newRow("hacia la izquierda") << "-1" << 21;
        QTest::newRow("sólo los que caben") << "1" << 6;
    }
    void graficarPuntos()
    {
        QFETCH(QString, paso);
        QFETCH(int, marcas);
        // P = 1 is a flat line, so the changed columns come from the point marks being counted.
        e->Polinomio({{1, 0}});
        frmextension *w = abre();
        PanelHerramientas *h = w->herramientas();
        Escribe(*h->cajaInicio(), "0");
        Escribe(*h->cajaPaso(), paso);
        Pulsa(*h->cmdListoRango());
        // 20 pixels a unit: each mark stands apart from the next.
        e->grafica.graf.EscalaVentana(-25, -10, 5, 10);
        e->grafica.graf.Limpia();
        const QImage antes = e->grafica.graf.Imagen().copy();
        Pulsa(*h->cmdGraficaPtos());
        const QImage despues = e->grafica.graf.Imagen();
        int grupos = 0;
        bool enGrupo = false;
        // Each column with any changed pixel counts as marked. A group is counted where a marked
        // column follows an unmarked one, so marks that are 20 pixels apart count once each.
        for (int x = 0; x < despues.width(); ++x) {
            const bool marcada = cambios(antes, despues, QRect(x, 0, 1, despues.height())) > 0;
            grupos += marcada && !enGrupo;
            enGrupo = marcada;
        }
        QCOMPARE(grupos, marcas);
    }

    // A step too small to move x still marks its points and returns.
    void puntosConPasoDiminuto()
    {
        frmextension *w = abre();
        PanelHerramientas *h = w->herramientas();
        Escribe(*h->cajaInicio(), "1");
        // Adding 1E-20 to 1 leaves the double unchanged. This checks that drawing still marks the
        // start and returns, with no message.
        Escribe(*h->cajaPaso(), "1E-20");
        Pulsa(*h->cmdListoRango());
        // The accepted step is exactly 1e-20, not rounded to 0.
        QCOMPARE(h->cajaPaso()->NumAceptado(), 1e-20);
        e->grafica.graf.Limpia();
        const QImage antes = e->grafica.graf.Imagen().copy();
        Pulsa(*h->cmdGraficaPtos());
        QVERIFY(cambios(antes, e->grafica.graf.Imagen(), QRect(0, 0, 600, 400)) > 0);
        QVERIFY(e->mensajes.isEmpty());
    }

    void ambosEnUnClicSoloElOcho()
    {
        frmextension *w = abre();
        // Both limits right in one click give only the finish message, without the single-limit
        // one.
        responde(*w, "+i", "-i");
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::TerminoExtension)});
    }

    void limitesErroneos_data()
    {
        QTest::addColumn<QString>("menos");
        QTest::addColumn<QString>("mas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("menosAceptado");
        QTest::newRow("izquierdo al revés") << "-i" << QString() << QStringList{Error(FilaError::LimiteMenosInfinito)} << false;
        QTest::newRow("derecho al revés") << QString() << "+i" << QStringList{Error(FilaError::LimiteMasInfinito)} << false;
        // The right box is not looked at in the click that fails on the left.
        QTest::newRow("izquierdo mal, derecho bien") << "-i" << "-i" << QStringList{Error(FilaError::LimiteMenosInfinito)} << false;
        // The left limit is accepted and locked, and then the right one fails in the same click,
        // so LimResuelto(0) is true.
        QTest::newRow("izquierdo bien, derecho mal") << "+i" << "+i" << QStringList{Error(FilaError::LimiteMasInfinito)} << true;
        // A finite number for an infinite limit gets the same error as the wrong infinity.
        QTest::newRow("un número") << "1000" << QString() << QStringList{Error(FilaError::LimiteMenosInfinito)} << false;
        // A number near the size of the infinity mark is still a number.
        QTest::newRow("casi la marca de infinito") << "1000000.271" << QString() << QStringList{Error(FilaError::LimiteMenosInfinito)} << false;
        // A fraction with no denominator is rejected before any limit is compared.
        QTest::newRow("fracción sin denominador") << "1/" << QString() << QStringList{Error(FilaError::FaltaDenominador)} << false;
    }
    void limitesErroneos()
    {
        QFETCH(QString, menos);
        QFETCH(QString, mas);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, menosAceptado);
        frmextension *w = abre();
        responde(*w, menos, mas);
        QCOMPARE(e->mensajes, mensajes);
        QCOMPARE(w->LimResuelto(0), menosAceptado);
        QVERIFY(!w->LimResuelto(1));
        QVERIFY(!e->sesion.ConceptoResuelto[3]);
        QVERIFY(EntornoEjercicios::Abierta<frmextension>());
    }

    void enterConEntradaInvalidaUnSoloMensaje()
    {
        frmextension *w = abre();
        Escribe(*w->txtLimite(1), "2/0");
        QTest::keyClick(w->txtLimite(1)->Caja(), Qt::Key_Return);
        Asienta();
        // Enter on a bad entry in the right box gives exactly one message, the zero-denominator
        // one, and leaves that limit unsolved.
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::DenominadorCero)});
        QVERIFY(!w->LimResuelto(1));
    }

    void constanteSoloAceptaSuValor()
    {
        e->Polinomio({{5, 0}});
        frmextension *w = abre();
        e->grafica.graf.ForeColor(0xFF0000);
        e->grafica.graf.Limpia();
        const QImage antes = e->grafica.graf.Imagen().copy();
        // For the constant 5, both a wrong number and an infinity get the constant-limit error.
        responde(*w, "0", {});
        responde(*w, "+i", {});
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::LimiteDeConstante), Error(FilaError::LimiteDeConstante)}));
        responde(*w, "5", {});
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::UnLimiteCorrecto));
        QVERIFY(w->LimResuelto(0));
        // Even for a constant, a wrong right limit reports the right box's infinity error.
        responde(*w, {}, "-i");
        QCOMPARE(e->mensajes.last(), Error(FilaError::LimiteMasInfinito));
        // Within 0.01 of the constant.
        responde(*w, {}, "5.009");
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoExtension));
        QVERIFY(e->sesion.ConceptoResuelto[3]);
        // No infinity legend for a constant.
        QCOMPARE(cambios(antes, e->grafica.graf.Imagen(), QRect(0, 0, 600, 30)), 0);
    }

    void toleranciaDelLimiteFinito()
    {
        e->Polinomio({{0.5, 0}});
        frmextension *w = abre();
        // For the constant 0.5, a difference of 0.01 is rejected and 0.009 is accepted.
        responde(*w, "0.51", {});
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::LimiteDeConstante)});
        responde(*w, "0.509", {});
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::UnLimiteCorrecto));
    }

    void caminoDeLaDerivadaEvaluaPPrima()
    {
        frmextension *w = abre(Camino::GraficaDeri);
        // On the derivative-graph path, the polynomial box shows "¿...?" instead of P, and the
        // session records the matching support number.
        QCOMPARE(w->RtfDasPoli2()->Text(), std::string("¿...?"));
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: De gráfica de derivada a concepto: Calculando la Extensión de la Función"));
        QCOMPARE(e->sesion.NumApoyo, std::int16_t(Apoyo::ExtensionDesdeDerivada));
        // This path turns the cursor reading on, and the tools panel evaluates P' instead of P.
        QVERIFY(e->grafica.recorre);
        PanelHerramientas *h = w->herramientas();
        QCOMPARE(h->lblPuntual1()->text(), QStringLiteral("P'("));
        QCOMPARE(h->flxgrdRango()->TextMatrix(0, 1), QStringLiteral("P'(x)"));
        // P'(1) = -5 in the table from start 0 and step 1.
        QCOMPARE(h->flxgrdRango()->TextMatrix(2, 1), QString::fromStdString(NumeroATexto(-5, 6, 3)));
        // The points button is hidden on this path.
        QVERIFY(h->cmdGraficaPtos()->isHidden());
        Escribe(*h->cajaPunto(), "2");
        Pulsa(*h->cmdListoPuntual());
        // P'(2) = -6 * 4 + 1
        QCOMPARE(h->LblPuntual()->text(), QString::fromStdString(NumeroATexto(-23, 6, 3)));

        // The limits asked are still those of P.
        responde(*w, "+i", "-i");
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::TerminoExtension)});
        // Finishing from the derivative graph disables option 1, not option 3.
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{1});
    }

    void cancelarEnCadaCamino_data()
    {
        QTest::addColumn<int>("camino");
        QTest::addColumn<QList<int>>("desmarcadas");
        // What cancelling unchecks depends on the path: nothing on the analytic path, option 3
        // from the graph of P and option 1 from the graph of P'.
        QTest::newRow("analítico") << int(Camino::Analitico) << QList<int>{};
        QTest::newRow("gráfica de P") << int(Camino::GraficaPoli) << QList<int>{3};
        QTest::newRow("gráfica de P'") << int(Camino::GraficaDeri) << QList<int>{1};
    }
    void cancelarEnCadaCamino()
    {
        QFETCH(int, camino);
        QFETCH(QList<int>, desmarcadas);
        frmextension *w = abre(static_cast<Camino>(camino));
        Pulsa(*w->CmdExtensaCancelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, desmarcadas);
        QVERIFY(e->abridor.deshabilitadas.isEmpty());
        // Cancelling from the graph of P switches off the cursor reading that the path had turned
        // on.
        if (camino == int(Camino::GraficaPoli))
            QVERIFY(!e->grafica.recorre);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!e->sesion.ConceptoResuelto[3]);
    }
};

QTEST_MAIN(tst_Extension)
#include "tst_Extension.moc"
