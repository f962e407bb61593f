// The range exercise, worked as a student: the range typed as two ends,
// the sentence and the green segment on the y axis, the tolerance of each
// road, a constant's closed interval and every wrong range.
#include "IntervalosPrueba.h"
#include "Sesion.h"

#include "PanelHerramientas.h"
#include "frmRango.h"

#include "QBColor.h"
#include "Utilerias.h"

// Each slot starts with a fresh EntornoEjercicios from init and loses it in cleanup, so messages,
// session, graph and opener records never carry over between test functions or data rows.
class tst_Rango : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EntornoEjercicios> e;

    // Opens the range window as exercise 11 on the given road, analytic unless a road is passed.
    frmRango *abre(Camino camino = Camino::Analitico) { return e->Abre<frmRango>(11, camino); }
    // P = x^2 - 4x + 1: range [-3, inf).
    void parabola() { e->Polinomio({{1, 2}, {-4, 1}, {1, 0}}); }
    // Reads the graph image at the pixel column of x = 0 and the row of y, and is true only for
    // exactly (0, 128, 0), so it tells whether the y axis is marked green at that height.
    bool verdeEn(double y)
    {
        PictureEjes &g = e->grafica.graf;
        return QColor(g.Imagen().pixel(g.EscalaX(0), g.EscalaY(y))) == QColor(0, 128, 0);
    }

private slots:
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup() { e.reset(); }

    // For P = x^2 - 4x + 1 the vertex is at x = 2, where P(2) = 4 - 8 + 1 = -3, so the range is
    // [-3, inf).
    void rangoYTerminar()
    {
        parabola();
        frmRango *w = abre();
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("RANGO"));
        QCOMPARE(w->lblposi3()->text(), QStringLiteral("  ("));
        QCOMPARE(w->cmdBorrar()->Caption(), QStringLiteral("Borrar"));
        QVERIFY(!w->txtraices2(0)->Caja()->acceptDrops());
        // The graph is cleared first so any green read afterwards comes from this answer alone.
        e->grafica.graf.Limpia();
        DaIntervalo(*w, "-3", "i", -1);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::EsElRango)});
        QCOMPARE(Oraciones(*w), QStringLiteral("\nP(x) e  [-3 , inf]"));
        // Once the range is accepted, the left box is emptied.
        QVERIFY(w->txtraices2(0)->Text().isEmpty());
        // Green from -3 up to the top of the graph, not below.
        QVERIFY(verdeEn(-3));
        // 9.9 is checked near the top of the graph and -5 below the minimum, so the mark starts at
        // -3 and does not fill the whole axis.
        QVERIFY(verdeEn(9.9));
        QVERIFY(!verdeEn(-5));

        // The same range typed again after acceptance is refused rather than counted a second
        // time.
        DaIntervalo(*w, "-3", "i", -1);
        QCOMPARE(e->mensajes.last(), Error(FilaError::RangoYaEncontrado));
        Pulsa(*w->CmdOk());
        // Asienta lets the events queued by the click run before the finish is checked.
        Asienta();
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoRango));
        // Finishing marks concept 11 solved, moves the current concept to 13, disables entry 11 in
        // the opener, returns the stack to the opener's level and closes the window.
        QVERIFY(e->sesion.ConceptoResuelto[11]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(13));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{11});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmRango>());
    }

    // Pressing OK before any range is accepted gives an error and leaves the window open.
    void terminarAntesDeTiempo()
    {
        parabola();
        frmRango *w = abre();
        Pulsa(*w->CmdOk());
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::RangoSinEncontrar)});
        QVERIFY(EntornoEjercicios::Abierta<frmRango>());
    }

    // The tolerance is relative: -3.005 is about 0.17% off -3 and passes on the analytic road,
    // while -3.09 is 3% off and passes only on the graph road.
    void extremos_data()
    {
        QTest::addColumn<Camino>("camino");
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("-3.005 analítico") << Camino::Analitico << "-3.005" << "i" << Exito(FilaExito::EsElRango);
        QTest::newRow("-3.09 analítico") << Camino::Analitico << "-3.09" << "i" << Error(FilaError::InferiorDemasiadoPequeno);
        QTest::newRow("-3.09 gráfica") << Camino::GraficaPoli << "-3.09" << "i" << Exito(FilaExito::EsElRango);
        QTest::newRow("por encima") << Camino::Analitico << "-2" << "i" << Error(FilaError::InferiorDemasiadoGrande);
        QTest::newRow("derecho finito") << Camino::Analitico << "-3" << "8" << Error(FilaError::RangoSuperiorEquivocado);
        QTest::newRow("al revés") << Camino::Analitico << "2" << "1" << Error(FilaError::IzquierdoMayorQueDerecho);
        QTest::newRow("iguales") << Camino::Analitico << "2" << "2" << Error(FilaError::ExtremosIguales);
        QTest::newRow("izquierdo infinito") << Camino::Analitico << "i" << "i" << Error(FilaError::RevisaInfinito);
        QTest::newRow("izquierdo vacío") << Camino::Analitico << "" << "i" << Error(FilaError::FaltaExtremoIzquierdo);
        QTest::newRow("derecho vacío") << Camino::Analitico << "-3" << "" << Error(FilaError::FaltaExtremoDerecho);
        QTest::newRow("fracción sin denominador") << Camino::Analitico << "-3" << "4/" << Error(FilaError::FaltaDenominador);
    }
    // An accepted range leaves no interval pending and the sentence shows -3 even when -3.005 was
    // typed. A refused one keeps one interval, and its left box is empty only when nothing was
    // typed.
    void extremos()
    {
        QFETCH(Camino, camino);
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(QString, mensaje);
        parabola();
        frmRango *w = abre(camino);
        DaIntervalo(*w, izq, der, -1);
        QCOMPARE(e->mensajes, QStringList{mensaje});
        const bool aceptado = mensaje == Exito(FilaExito::EsElRango);
        QCOMPARE(w->NumIntervalos(), aceptado ? 0 : 1);
        // The sentence shows the range, not what was typed.
        if (aceptado)
            QCOMPARE(Oraciones(*w), QStringLiteral("\nP(x) e  [-3 , inf]"));
        else
            QCOMPARE(w->txtraices2(0)->Text().isEmpty(), izq.isEmpty());
    }

    // A flat minimum, 0.1(x - 9)^10 - 4: exactly -4, held against the
    // typed end with the road's 1%.
    void minimoPlano_data()
    {
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("-4") << "-4" << Exito(FilaExito::EsElRango);
        QTest::newRow("-4.039") << "-4.039" << Exito(FilaExito::EsElRango);
        QTest::newRow("-4.041") << "-4.041" << Error(FilaError::InferiorDemasiadoPequeno);
        QTest::newRow("-3.959") << "-3.959" << Error(FilaError::InferiorDemasiadoGrande);
    }
    // For the analytic road's 1%: -4.039 is 0.975% off -4 and passes, while -4.041 and -3.959 are
    // 1.025% off on either side. P is built from exact rationals so its minimum is exactly -4.
    void minimoPlano()
    {
        QFETCH(QString, izq);
        QFETCH(QString, mensaje);
        const PoliExacto plano = Racional(1, 10) * PoliExacto::Lineal(9).Potencia(10);
        // The session's polynomial is set directly from the exact form, with PoliDado marking it
        // as given, instead of going through e->Polinomio.
        e->sesion.PoliActual = CreaFuncPolin(Collpolinomio::DesdeExacto(plano - PoliExacto::Constante(4)));
        e->sesion.PoliDado = true;
        frmRango *w = abre();
        DaIntervalo(*w, izq, "i", -1);
        QCOMPARE(e->mensajes, QStringList{mensaje});
    }

    // x^3 - 3x has odd degree, so its range is the whole line, typed as "-i" to "i" and written
    // "-inf , + inf".
    void gradoImparTodaLaRecta()
    {
        e->Polinomio({{1, 3}, {-3, 1}});
        frmRango *w = abre();
        e->grafica.graf.Limpia();
        DaIntervalo(*w, "-i", "i", -1);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::EsElRango)});
        QCOMPARE(Oraciones(*w), QStringLiteral("\nP(x) e  [-inf , + inf ]"));
        QVERIFY(verdeEn(-9.9));
        QVERIFY(verdeEn(9.9));
    }

    // A minimum past a million is a value: the sentence shows it and the y
    // axis is marked from it up, not whole.
    void minimoMasAllaDelMillon()
    {
        // The minimum is at x^2 = 1500, where P = 1500^2 - 3000 * 1500 = 2250000 - 4500000 =
        // -2250000.
        e->Polinomio({{1, 4}, {-3000, 2}}); // x^4 - 3000x^2: [-2250000, inf)
        frmRango *w = abre();
        PictureEjes &g = e->grafica.graf;
        // The window is widened to ±3,000,000 so the minimum fits on the y scale, and it is
        // cleared after rescaling.
        g.EscalaVentana(-10, -3000000, 10, 3000000);
        g.Limpia();
        DaIntervalo(*w, "-2250000", "i", -1);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::EsElRango)});
        // The box gives the number's no-break spaces back as blanks.
        const QString minimo = QString::fromStdString(FormateaNumero(-2250000)).replace(QChar(0x00A0), QLatin1Char(' '));
        QCOMPARE(Oraciones(*w), "\nP(x) e  [" + minimo + " , inf]");
        // Green at -2200000 and 2900000 but not at -2300000 or -2900000, so the mark begins at the
        // minimum.
        QVERIFY(verdeEn(-2200000));
        QVERIFY(verdeEn(2900000));
        QVERIFY(!verdeEn(-2300000));
        QVERIFY(!verdeEn(-2900000));
    }

    // Infinity typed with "i" is a mark, never a value near a million:
    // it matches only an unbounded side, and a number only a bounded one.
    void infinitoSoloPorSuMarca_data()
    {
        QTest::addColumn<bool>("cubica");
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cúbica, -1000000 por -i") << true << "-1000000" << "i" << Error(FilaError::InferiorDemasiadoGrande);
        QTest::newRow("cúbica, 1000000 por i") << true << "-i" << "1000000" << Error(FilaError::RangoSuperiorEquivocado);
        QTest::newRow("cúbica, -5000000") << true << "-5000000" << "i" << Error(FilaError::InferiorDemasiadoGrande);
        QTest::newRow("cúbica, -i e i") << true << "-i" << "i" << Exito(FilaExito::EsElRango);
        // x^2 - 1000000.5 has its minimum at -1000000.5, past a million but still bounded, so only
        // that number matches the left end.
        QTest::newRow("mínimo -1000000.5, -i") << false << "-i" << "i" << Error(FilaError::InferiorDemasiadoGrande);
        QTest::newRow("mínimo -1000000.5") << false << "-1000000.5" << "i" << Exito(FilaExito::EsElRango);
    }
    void infinitoSoloPorSuMarca()
    {
        QFETCH(bool, cubica);
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(QString, mensaje);
        if (cubica)
            e->Polinomio({{1, 3}, {-3, 1}});
        else
            e->Polinomio({{1, 2}, {-1000000.5, 0}});
        frmRango *w = abre();
        DaIntervalo(*w, izq, der, -1);
        QCOMPARE(e->mensajes, QStringList{mensaje});
    }

    // -x^4 + 2 has a maximum of 2. The sentence for a bounded upper end ends in "] " with a
    // trailing blank.
    void maximoFinito()
    {
        e->Polinomio({{-1, 4}, {2, 0}});
        frmRango *w = abre();
        DaIntervalo(*w, "-i", "2", -1);
        QCOMPARE(Oraciones(*w), QStringLiteral("\nP(x) e  [-inf , 2] "));
    }

    // For P = 5, 4.99 is 0.2% off and is accepted, 4 is another value, and 5 to 6 spans more than
    // one value.
    void constante_data()
    {
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("5, 5") << "5" << "5" << Exito(FilaExito::ConstanteConRango);
        QTest::newRow("casi 5") << "4.99" << "5" << Exito(FilaExito::ConstanteConRango);
        QTest::newRow("4, 4") << "4" << "4" << Error(FilaError::RangoConstanteOtroValor);
        QTest::newRow("5, 6") << "5" << "6" << Error(FilaError::RangoConstanteUnValor);
    }
    // A constant shows "[" and "]" instead of the "  (" seen for the parabola, and on acceptance
    // the label becomes "Intervalo [". Only accepted rows go on to finish.
    void constante()
    {
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(QString, mensaje);
        e->Polinomio({{5, 0}});
        frmRango *w = abre();
        QCOMPARE(w->lblposi3()->text(), QStringLiteral("["));
        QCOMPARE(w->lblgrafica3()->text(), QStringLiteral("]"));
        DaIntervalo(*w, izq, der, -1);
        QCOMPARE(e->mensajes, QStringList{mensaje});
        const bool aceptado = mensaje == Exito(FilaExito::ConstanteConRango);
        QCOMPARE(w->lblposi3()->text(), aceptado ? QStringLiteral("Intervalo [") : QStringLiteral("["));
        QCOMPARE(w->NumIntervalos(), aceptado ? 0 : 1);
        if (!aceptado)
            return;
        Pulsa(*w->CmdOk());
        Asienta();
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoRango));
    }

    void caminos_data()
    {
        QTest::addColumn<Camino>("camino");
        QTest::addColumn<int>("opcion");
        QTest::newRow("gráfica de P") << Camino::GraficaPoli << 10;
        QTest::newRow("gráfica de P'") << Camino::GraficaDeri << 6;
    }
    // On graph roads the polynomial box shows "¿...?". Cancel returns the stack to the opener's
    // level and unchecks the option given in the row for that road.
    void caminos()
    {
        QFETCH(Camino, camino);
        QFETCH(int, opcion);
        parabola();
        frmRango *w = abre(camino);
        QCOMPARE(QString::fromStdString(w->RtfDasPoli2()->Text()), QStringLiteral("¿...?"));
        Pulsa(*w->cmdCancelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, QList<int>{opcion});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }
};

// QTEST_MAIN supplies the main function that runs every private slot of tst_Rango.
QTEST_MAIN(tst_Rango)
#include "tst_Rango.moc"
