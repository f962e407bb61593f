// The report of solved concepts through the real toolbar and hub: what the
// student has solved so far ("pasado"), the summary of every concept ("Ver
// Gráfica y cualidades"), its ways out, and "texto" moving it aside.
#include "tst_HubSesion.h"

#include "NumerosPantalla.h"
#include "princip.h"

#include "frmHistoria.h"
#include "frmParidad.h"

#include "Sesion.h"
#include "Utilerias.h"

#include "PictureEjes.h"

#include "../../platform/LineasVisibles.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <utility>

namespace {
// Converts the box's std::string to a QString as UTF-8, so accented words and the infinity sign
// compare equal to the literals in the checks below.
QString Texto(const RichTextBox *caja)
{
    return QString::fromStdString(caja->Text());
}

// Gathers the data keys of the enabled actions among toolbar buttons 1 to 8, in button order,
// skipping slots with no action. A comparison against this list therefore depends on the order as
// well as on the keys.
QStringList BotonesEncendidos(const frmMdiCalcDife &principal)
{
    QStringList claves;
    for (int i = 1; i <= 8; ++i)
        if (QAction *a = principal.boton(i); a && a->isEnabled())
            claves << a->data().toString();
    return claves;
}

// P given and the hub's "Ver Gráfica y cualidades" chosen.
frmHistoria *Resumen(SesionPrueba &s, const QString &p)
{
    // The polynomial has to be in the session before the hub's summary menu is triggered. The
    // result is null when no report opened.
    s.DaPolinomio(p);
    s.Hub()->mnuGrafyCuali()->trigger();
    return frmHistoria::Existente();
}

// The parity exercise of P open from the graph construction.
void AbreParidad(SesionPrueba &s, const QString &p)
{
    // Option 2 of the hub's concept choice is clicked only after the graph construction menu has
    // been triggered.
    s.DaPolinomio(p);
    s.Hub()->mnuConsGraf()->trigger();
    QTest::mouseClick(s.Hub()->OptCalcConcepto(2), Qt::LeftButton);
}

// The product (x - 1)(x - 2)...(x - n), typed as its factors.
QString Producto(int n)
{
    // For example, 3 gives "(x-1)(x-2)(x-3)": a polynomial of degree n with the real roots 1 to n.
    QString p;
    for (int i = 1; i <= n; ++i)
        p += QStringLiteral("(x-%1)").arg(i);
    return p;
}

// A result box as the student reads it: with its tab in front.
const RichTextBox *Vista(frmHistoria *h, RichTextBox *caja)
{
    // Brings forward the tab whose page holds the box. If no page holds it, the current tab stays
    // as it is. The events are then processed so that the tab's change takes effect before the box
    // is read.
    QTabWidget *pestanas = h->sstabHistoria();
    for (int k = 0; k < pestanas->count(); ++k)
        if (pestanas->widget(k)->isAncestorOf(caja))
            pestanas->setCurrentIndex(k);
    QCoreApplication::processEvents();
    return caja;
}

// A number as the report writes it, read back from its box (which gives
// its no-break spaces as blanks).
QString Numero(double x)
{
    // FormateaNumero's output with each U+00A0 turned into a plain space, so it matches text read
    // back from a box.
    return QString::fromStdString(FormateaNumero(x)).replace(QChar(0x00A0), QLatin1Char(' '));
}

// The image of the picture file of the report's limits.
QImage Figura(const char *archivo)
{
    // The path is built with backslash separators under the program folder. A missing file gives a
    // null QImage.
    return QImage(QString::fromStdString(RutaPrograma(std::string("\\figura\\") + archivo).string()));
}
} // namespace

// Each test builds its own SesionPrueba and reaches the report only through the main window's
// toolbar buttons or the hub's menus. Each way out is followed by SesionPrueba::Suelta before
// anything is checked.
class tst_HistoriaVentana : public QObject {
    Q_OBJECT

private slots:
    // Every heading on one line, with the measures of a 1024 by 768 screen
    // (the narrowest report) and of a wider one.
    void titulosEnUnaLinea_data()
    {
        // The rows come from FilasDePantalla. The test reads them through a QSize column named
        // pantalla.
        FilasDePantalla();
    }
    void titulosEnUnaLinea()
    {
        QFETCH(QSize, pantalla);
        SesionPrueba s;
        s.principal->resize(pantalla);
        s.principal->show();
        // The main window is resized and shown before the measures are taken. The report is opened
        // only after that.
        TomaMedidas(s.sesion);
        AbreParidad(s, QStringLiteral("x^3-3x"));
        s.principal->botonPorClave(QStringLiteral("pasado"))->trigger();
        frmHistoria *h = frmHistoria::Existente();
        QVERIFY(h);
        // There are 13 headings, indices 0 to 12. Index 12 is the heading of the absolute maxima
        // and minima, as soloLoResuelto shows.
        for (int k = 0; k < 13; ++k) {
            QLabel *t = h->LblHisto2(k);
            // The text's advance in its own font must not exceed the label's content width. On
            // failure the heading's text is printed.
            QVERIFY2(t->fontMetrics().horizontalAdvance(t->text()) <= t->contentsRect().width(), qPrintable(t->text()));
            QVERIFY(t->font().pointSizeF() >= 7);
        }
    }

    // A long product's lists open at their first row and fit their page:
    // the last row they show whole, their scroll bar inside the window.
    void listasLargasDesdeSuPrimeraFila_data()
    {
        FilasDePantalla();
    }
    void listasLargasDesdeSuPrimeraFila()
    {
        QFETCH(QSize, pantalla);
        SesionPrueba s;
        s.principal->resize(pantalla);
        s.principal->show();
        TomaMedidas(s.sesion);
        // A product of 30 factors has 30 real roots, so every list gets far more rows than its box
        // can show.
        frmHistoria *h = Resumen(s, Producto(30));
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        int listas = 0;
        // Roots, sign, critical points, monotonicity, classification.
        for (const auto &[pestana, caja] : {std::pair{0, 0}, {1, 1}, {5, 4}, {6, 5}, {7, 6}}) {
            h->sstabHistoria()->setCurrentIndex(pestana);
            // The tab switch and the layout are processed before the box's visibility and geometry
            // are read.
            QCoreApplication::processEvents();
            const RichTextBox *c = h->RtbHisto1(caja);
            QVERIFY(c->isVisible());
            const QString donde = h->sstabHistoria()->tabText(pestana);
            // A maximum above zero means the list scrolls. A value of zero means it opens at its
            // first row.
            QVERIFY2(c->verticalScrollBar()->maximum() > 0, qPrintable(donde));
            QVERIFY2(c->verticalScrollBar()->value() == 0, qPrintable(donde));
            const QWidget *pagina = h->sstabHistoria()->currentWidget();
            // The box's rectangle, mapped into the page and then into the whole window, must lie
            // inside each of them.
            QVERIFY2(pagina->rect().contains(QRect(c->mapTo(pagina, QPoint()), c->size())), qPrintable(donde));
            QVERIFY2(h->rect().contains(QRect(c->mapTo(h, QPoint()), c->size())), qPrintable(donde));
            const LineasVisibles v = LineasVisibles::De(*c);
            // LineasVisibles must report more than one whole line, no cut line, and a scroll bar.
            QVERIFY2(v.enteras > 1 && v.cortadas == 0 && v.barra, qPrintable(donde));
            ++listas;
        }
        // Confirms that all five pairs were checked.
        QCOMPARE(listas, 5);
    }

    // A tab's list is written the first time it shows; leafing back to it
    // finds it as the student left it, scrolled where it was.
    void pestanaVueltaAVerSigueIgual()
    {
        SesionPrueba s;
        frmHistoria *h = Resumen(s, Producto(30));
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        const RichTextBox *signo = Vista(h, h->RtbHisto1(1));
        // The product has degree 30 and a positive leading coefficient, so it is positive left of
        // its first root, 1.
        const QString texto = Texto(signo);
        QVERIFY(texto.startsWith(QStringLiteral("de  (- ∞ , 1),  P(x) es positiva;")));
        QScrollBar *barra = signo->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        // Scrolls to the bottom. After leaving the tab and coming back, both the text and this
        // position must be unchanged.
        barra->setValue(barra->maximum());
        const int abajo = barra->value();
        Vista(h, h->RtbHisto1(0));
        Vista(h, h->RtbHisto1(1));
        QCOMPARE(Texto(signo), texto);
        QCOMPARE(barra->value(), abajo);
    }

    // A tab first shown after the session let go of its polynomial (a road
    // left with the report open) shows the polynomial the report tells of.
    void pestanaTardiaDelPolinomioDelInforme()
    {
        SesionPrueba s;
        frmHistoria *h = Resumen(s, QStringLiteral("x^3-3x"));
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        // The session's current polynomial is dropped before the derivative tabs are first shown.
        // The boxes must still be written from the report's own polynomial.
        s.sesion.PoliActual.reset();
        // For x³−3x the first derivative is 3x²−3 and the second is 6x. The box writes the
        // exponent without a caret.
        QCOMPARE(Texto(Vista(h, h->RtbHisto(0))), QStringLiteral("3x2-3"));
        QCOMPARE(Texto(Vista(h, h->RtbHisto(1))), QStringLiteral("6x"));
    }

    void soloLoResuelto()
    {
        SesionPrueba s;
        AbreParidad(s, QStringLiteral("x^3-3x"));
        QVERIFY(SesionPrueba::Ventana<frmParidad>());
        // The real roots exercise is not in the program yet: its flag
        // stands for it.
        s.sesion.ConceptoResuelto[0] = true;
        // The exercise's caption and help number are recorded so they can be compared once the
        // report has been left.
        const QString tituloEjercicio = s.principal->windowTitle();
        const int ayudaEjercicio = s.sesion.NumAyuda;

        QAction *pasado = s.principal->botonPorClave(QStringLiteral("pasado"));
        QVERIFY(pasado->isEnabled());
        pasado->trigger();
        frmHistoria *h = frmHistoria::Existente();
        QVERIFY(h);
        QVERIFY(h->isVisible());
        QVERIFY(s.sesion.HistoriaAbierta);
        QVERIFY(!h->resumen());
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Resolución de conceptos "));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::Historia));
        QVERIFY(h->windowFlags() & Qt::WindowStaysOnTopHint);
        const QPoint area = s.principal->area()->mapToGlobal(QPoint(0, 0));
        // The position is taken relative to the top-left corner of the main window's area, in
        // global coordinates. This report of solved concepts sits at (400, 90).
        QCOMPARE(h->pos() - area, QPoint(400, 90));

        QCOMPARE(h->sstabHistoria()->count(), 14);
        QCOMPARE(h->sstabHistoria()->tabText(0), QStringLiteral("Raíces Reales"));
        QCOMPARE(h->sstabHistoria()->tabText(13), QStringLiteral("Salida"));
        QCOMPARE(h->LblHisto2(12)->text(), QStringLiteral("* * * MAXIMOS Y MINIMOS ABSOLUTOS DEL POLINOMIO * * *"));
        // x³−3x = x(x²−3) has the real roots −√3 ≈ −1.732, 0 and √3 ≈ 1.732, and no complex ones.
        QCOMPARE(h->LblHistoria5(0)->text(), QStringLiteral("La función tiene 3 raíces reales y 0 raíces complejas"));
        QCOMPARE(Texto(h->RtbHisto1(0)), QStringLiteral("x1= -1.732\nx2= 0\nx3= 1.732\n"));
        QVERIFY(!h->RtbHisto1(0)->isHidden());

        // Every other tab only asks.
        QCOMPARE(h->LblHistoria5(1)->text(), QStringLiteral("Tiene que determinar los intervalos en donde la función "
                                                            "es positiva y negativa para poder mostrarlos."));
        QCOMPARE(h->LblHistoria5(7)->text(), QStringLiteral("La historia sólo muestra lo hecho."));
        // The unsolved concepts' boxes are hidden and empty.
        for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10}) {
            QVERIFY2(h->RtbHisto1(i)->isHidden(), qPrintable(QString::number(i)));
            QCOMPARE(Texto(h->RtbHisto1(i)), QString());
        }
        // The two derivative boxes are visible but empty in this report.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!h->RtbHisto(i)->isHidden());
            QCOMPARE(Texto(h->RtbHisto(i)), QString());
        }
        // Only the fixed pictures of the limits.
        QVERIFY(!h->Imext(0)->pixmap().isNull());
        QVERIFY(h->Imext(2)->pixmap().isNull() && h->Imext(2)->text().isEmpty());

        // "Regresar" pops one level: the exercise's screen is back.
        SesionPrueba::Pulsa(h->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!frmHistoria::Existente());
        QVERIFY(!s.sesion.HistoriaAbierta);
        QCOMPARE(s.principal->windowTitle(), tituloEjercicio);
        QCOMPARE(s.sesion.NumAyuda, ayudaEjercicio);
        QVERIFY(SesionPrueba::Ventana<frmParidad>());
        // The flag set by hand survives the report's closing.
        QVERIFY(s.sesion.ConceptoResuelto[0]);
    }

    void pasadoSinPolinomioNoAbre()
    {
        SesionPrueba s;
        // No polynomial has been given, so the "pasado" button opens no report.
        s.principal->botonPorClave(QStringLiteral("pasado"))->trigger();
        QVERIFY(!frmHistoria::Existente());
    }

    void resumenDeLaCubica()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        s.sesion.ConceptoResuelto[2] = true; // the student's own progress
        // A copy of the flags, taken to show that the summary neither solves nor clears any
        // concept.
        const auto antes = s.sesion.ConceptoResuelto;
        s.Hub()->mnuGrafyCuali()->trigger();
        frmHistoria *h = frmHistoria::Existente();
        QVERIFY(h);
        QVERIFY(h->resumen());
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Muestra gráfica y conceptos"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::GraficaCualidades));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::Resumen));
        // While the summary is open, only these five buttons are enabled, in this order.
        QCOMPARE(BotonesEncendidos(*s.principal), (QStringList{"ayuda", "apoyo", "texto", "logo", "zoom"}));
        QVERIFY(h->windowFlags() & Qt::WindowStaysOnTopHint);
        const QPoint area = s.principal->area()->mapToGlobal(QPoint(0, 0));
        // The summary sits at (5, 170), unlike the report of solved concepts at (400, 90).
        QCOMPARE(h->pos() - area, QPoint(5, 170));
        QVERIFY(!s.Hub()->mnuMenuConPoli()->isEnabled());
        QVERIFY(!s.Hub()->mnupoliadios()->isEnabled());
        QCOMPARE(s.sesion.ConceptoResuelto, antes);

        // Every tab filled.
        for (int k = 0; k < 13; ++k)
            QVERIFY2(!h->LblHistoria5(k)->text().startsWith(QStringLiteral("Es necesario")), qPrintable(QString::number(k)));
        QCOMPARE(h->LblHistoria5(1)->text(), QStringLiteral("El signo de la función es:"));
        // Sample values fix the signs: P(−2) = −2, P(−1) = 2, P(1) = −2 and P(2) = 2.
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(1))), QStringLiteral("de  (- ∞ , -1.732),  P(x) es negativa;  \n"
                                                       "de  (-1.732 , 0),  P(x) es positiva;  \n"
                                                       "de  (0 , 1.732),  P(x) es negativa;  \n"
                                                       "de  (1.732 , + ∞),  P(x) es positiva;  \n"));
        // The file's image is converted to the shown pixmap's format, so that both sides being
        // compared share one format.
        QCOMPARE(h->Imext(2)->pixmap().toImage(), Figura("simb-minf.gif").convertToFormat(h->Imext(2)->pixmap().toImage().format()));
        QCOMPARE(h->Imext(3)->pixmap().toImage(), Figura("simb-inf.gif").convertToFormat(h->Imext(3)->pixmap().toImage().format()));
        QVERIFY(Texto(Vista(h, h->RtbHisto(0))).contains(QStringLiteral("3x")));
        QVERIFY(!Texto(Vista(h, h->RtbHisto(1))).isEmpty());
        // P′(x) = 3x²−3 is zero at ±1. P(−1) = −1+3 = 2 is the maximum.
        QVERIFY(Texto(Vista(h, h->RtbHisto1(6))).startsWith(QStringLiteral("x1= -1 un máximo y se localiza en\n P(-1) = 2;\n")));
        // The degree is odd, so the range is every real number.
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(9))), QStringLiteral("El conjunto de todas las imágenes de P(x) es:\n(- ∞  ,  + ∞)"));
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(10))), QStringLiteral(" la función propuesta no tiene cotas. Es decir no tiene "
                                                        "máximo absoluto ni mínimo absoluto."));
        QVERIFY(s.Grafica()->picejGraf().isVisible());

        // "Regresar": the hub's menus on, the graph idle, the flags as before.
        h->sstabHistoria()->setCurrentIndex(13);
        SesionPrueba::Pulsa(h->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!frmHistoria::Existente());
        QVERIFY(s.Hub()->mnuMenuConPoli()->isEnabled());
        QVERIFY(s.Hub()->mnupoliadios()->isEnabled());
        QVERIFY(!s.Grafica()->picejGraf().isVisible());
        QCOMPARE(s.sesion.ConceptoResuelto, antes);
    }

    void resumenPorPolinomio_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("etiqueta");
        QTest::addColumn<QString>("rotulo");
        // Each row gives the polynomial, the RtbHisto1 index and its text, then the LblHistoria5
        // index and its caption. The two indices differ for the same concept.
        QTest::newRow("x²+1 raíces") << "x^2+1" << 0 << " La función propuesta no tiene raíces reales" << 0
                                      << "La función tiene sólo raíces complejas";
        QTest::newRow("x²+1 signo") << "x^2+1" << 1 << "P(x) es positiva en todo el dominio" << 1 << "";
        QTest::newRow("2x+1 críticos") << "2x+1" << 4 << " La función propuesta no tiene puntos críticos." << 5 << "";
        QTest::newRow("5 rango") << "5" << 9 << "El conjunto de todas las imágenes de P(x) es:\n[5  ,  5]" << 11
                                 << "El rango del polinomio P(x) es: ";
        QTest::newRow("5 extremos") << "5" << 10
                                    << " la función propuesta es constante. Es decir, todos sus puntos son máximos o "
                                       "mínimos absolutos."
                                    << 12 << "Como se puede observar,";
    }

    void resumenPorPolinomio()
    {
        // Each row reads one box through Vista, so that its tab is shown first, and then one
        // caption.
        QFETCH(QString, p);
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(int, etiqueta);
        QFETCH(QString, rotulo);
        SesionPrueba s;
        frmHistoria *h = Resumen(s, p);
        QVERIFY(h);
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(caja))), texto);
        QCOMPARE(h->LblHistoria5(etiqueta)->text(), rotulo);
    }

    // Extreme values past a million are values like any other: infinity
    // stands only where P is unbounded, on either desktop.
    void extremosMasAllaDelMillon()
    {
        SesionPrueba s;
        // P′ = 4x³−6000x is zero at x² = 1500, so x ≈ ±38.73. P = 1500²−3000·1500 = −2250000.
        frmHistoria *h = Resumen(s, QStringLiteral("x^4-3000x^2"));
        QVERIFY(h);
        // The decimal separator comes from rt::SeparadorLocal, so the expected text follows the
        // desktop's locale.
        const QString a = QStringLiteral("-38") + QChar::fromLatin1(rt::SeparadorLocal()) + QStringLiteral("73");
        const QString minimo = Numero(-2250000);
        // Only the sign, the leading digit and the last three zeros are checked. The grouping is
        // left to FormateaNumero.
        QVERIFY(minimo.startsWith(QStringLiteral("-2")) && minimo.endsWith(QStringLiteral("000")));
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(9))),
                 "El conjunto de todas las imágenes de P(x) es:\n[" + minimo + "  ,  + ∞)");
        QCOMPARE(h->LblHistoria5(12)->text(),
                 QStringLiteral("La función no tiene máximo absoluto y el mínimo absoluto se localiza en: "));
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(10))), "x = " + a + ",  P(" + a + ")= " + minimo);
        QVERIFY(Texto(Vista(h, h->RtbHisto1(6))).startsWith("x1= " + a + " un mínimo y se localiza en\n P(" + a + ") = " + minimo + ";\n"));
        // The report is closed and released before the next polynomial's summary opens.
        h->close();
        SesionPrueba::Suelta();

        // The minimum is at x = 0, where P(0) = −2000000.
        h = Resumen(s, QStringLiteral("x^4-2000000"));
        QVERIFY(h);
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(9))),
                 "El conjunto de todas las imágenes de P(x) es:\n[" + Numero(-2000000) + "  ,  + ∞)");
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(10))), "x = 0,  P(0)= " + Numero(-2000000));
        h->close();
        SesionPrueba::Suelta();

        // A constant past a million tends to itself.
        h = Resumen(s, QStringLiteral("2000000"));
        QVERIFY(h);
        // Labels 2 and 3 show the formatted value as text. It is compared with FormateaNumero
        // directly, since it is not read back through a box.
        for (int i = 2; i < 4; ++i)
            QCOMPARE(h->Imext(i)->text(), QString::fromStdString(FormateaNumero(2000000)));
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(9))),
                 "El conjunto de todas las imágenes de P(x) es:\n[" + Numero(2000000) + "  ,  " + Numero(2000000) + "]");
    }

    // A long product's minimum, far below -1000000, is the least value its
    // own classification lists: the range and the extrema say the same.
    void productosConMinimoLejano_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("12") << 12;
        QTest::newRow("100") << 100;
    }
    void productosConMinimoLejano()
    {
        QFETCH(int, n);
        SesionPrueba s;
        frmHistoria *h = Resumen(s, Producto(n));
        QVERIFY(h);
        QCOMPARE(h->LblHistoria5(12)->text(),
                 QStringLiteral("La función no tiene máximo absoluto y el mínimo absoluto se localiza en: "));
        const QString extremo = Texto(Vista(h, h->RtbHisto1(10)));
        // The text before the first comma, without its leading "x = ". For example, "x = 0,  P(0)=
        // −2000000" gives "0".
        const QString a = extremo.section(QStringLiteral(","), 0, 0).mid(4);
        // Everything after ")= " is taken as the minimum. The next line rebuilds the whole text
        // from both parts to confirm that shape.
        const QString minimo = extremo.section(QStringLiteral(")= "), 1);
        QVERIFY2(extremo == "x = " + a + ",  P(" + a + ")= " + minimo && !minimo.isEmpty(), qPrintable(extremo));
        QVERIFY2(!minimo.contains(QStringLiteral("∞")) && minimo.startsWith(QStringLiteral("-")), qPrintable(minimo));
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(9))),
                 "El conjunto de todas las imágenes de P(x) es:\n[" + minimo + "  ,  + ∞)");
        QVERIFY2(Texto(Vista(h, h->RtbHisto1(6))).contains(a + " un mínimo y se localiza en\n P(" + a + ") = " + minimo + ";"),
                 qPrintable(extremo));
        // For 100 factors the minimum is written in exponential form.
        if (n == 100)
            QVERIFY2(minimo.contains(QStringLiteral("E+154")), qPrintable(minimo));
    }

    void rectaSinClasificacion()
    {
        SesionPrueba s;
        frmHistoria *h = Resumen(s, QStringLiteral("2x+1"));
        QVERIFY(h);
        // A line has no critical points, so label 7 of the classification is hidden.
        QVERIFY(h->LblHistoria5(7)->isHidden());
        QCOMPARE(Texto(Vista(h, h->RtbHisto1(6))), QStringLiteral(" La función propuesta no tiene puntos críticos."));
    }

    void constanteMuestraSuValor()
    {
        SesionPrueba s;
        frmHistoria *h = Resumen(s, QStringLiteral("5"));
        QVERIFY(h);
        for (int i = 2; i < 4; ++i) {
            // A constant has no infinite limits, so each limit label shows the value as text with
            // no picture.
            QCOMPARE(h->Imext(i)->text(), QStringLiteral("5"));
            QVERIFY(h->Imext(i)->pixmap().isNull());
        }
    }

    void figuraQueFaltaMuestraSuTexto()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        QTemporaryDir vacia;
        // The program folder is an empty directory, so the picture files cannot be found.
        FijaCarpetaPrograma(vacia.path().toStdString());
        s.Hub()->mnuGrafyCuali()->trigger();
        frmHistoria *h = frmHistoria::Existente();
        // The folder is restored before any check, because a failing QVERIFY returns at once and
        // would leave it set for later tests.
        FijaCarpetaPrograma({});
        QVERIFY(h);
        // Without the pictures, the limits are written as text with the minus sign U+2212.
        QCOMPARE(h->Imext(2)->text(), QStringLiteral("−∞"));
        QCOMPARE(h->Imext(3)->text(), QStringLiteral("+∞"));
    }

    void menuRegresarYCierreDelMarco()
    {
        SesionPrueba s;
        frmHistoria *h = Resumen(s, QStringLiteral("x^2+1"));
        QVERIFY(h);
        h->mnuSalidaGrafYConce()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!frmHistoria::Existente());
        QVERIFY(s.Hub()->mnuMenuConPoli()->isEnabled());

        // Closing by the frame leaves the same way.
        h = Resumen(s, QStringLiteral("x^2+1"));
        QVERIFY(h);
        h->close();
        SesionPrueba::Suelta();
        QVERIFY(!frmHistoria::Existente());
        QVERIFY(!s.sesion.HistoriaAbierta);
        QVERIFY(s.Hub()->mnuMenuConPoli()->isEnabled());
        // Closing by the frame must also have taken away the summary's caption.
        QVERIFY(s.principal->windowTitle() != QStringLiteral("Quorvane: Muestra gráfica y conceptos"));
    }

    void textoApartaElInforme()
    {
        SesionPrueba s;
        AbreParidad(s, QStringLiteral("x^3-3x"));
        s.principal->botonPorClave(QStringLiteral("pasado"))->trigger();
        frmHistoria *h = frmHistoria::Existente();
        QVERIFY(h);
        s.principal->botonPorClave(QStringLiteral("texto"))->trigger();
        QVERIFY(h->isVisible());
        // "texto" keeps the report visible but drops its stay-on-top flag. It also moves the
        // report to (5, 170).
        QVERIFY(!(h->windowFlags() & Qt::WindowStaysOnTopHint));
        const QPoint area = s.principal->area()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(h->pos() - area, QPoint(5, 170));

        // "Historia" again: one report, built anew, on top at its place.
        s.sesion.ConceptoResuelto[1] = true;
        s.principal->botonPorClave(QStringLiteral("pasado"))->trigger();
        SesionPrueba::Suelta();
        h = frmHistoria::Existente();
        QVERIFY(h);
        // Only one report exists among the main window's children after the rebuild.
        QCOMPARE(s.principal->findChildren<frmHistoria *>().size(), 1);
        QVERIFY(h->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(h->pos() - area, QPoint(400, 90));
        QCOMPARE(h->LblHistoria5(1)->text(), QStringLiteral("El signo de la función es:"));
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Resolución de conceptos "));
    }

    void alReiniciarSeVa()
    {
        SesionPrueba s;
        frmHistoria *h = Resumen(s, QStringLiteral("x^3-3x"));
        QVERIFY(h);
        // The hub's restart menu closes the open summary and clears the session's flag.
        s.Hub()->mnuRegInicio()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!frmHistoria::Existente());
        QVERIFY(!s.sesion.HistoriaAbierta);
    }
    // The summary left by each of its ways, round after round: the stack,
    // the caption and the hub's menus come back as they were.
    void resumenCadaSalida_data()
    {
        QTest::addColumn<QString>("salida");
        // Six ways out: the report's own button, its menu and its frame, and the hub's frame,
        // restart and new polynomial menus.
        for (const char *s : {"regresar", "menu", "marco", "hubMarco", "hubInicio", "hubProponer"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void resumenCadaSalida()
    {
        QFETCH(QString, salida);
        SesionPrueba s;
        // The stack level before any polynomial. Most rounds must come back to it.
        const int inicio = s.sesion.NivelPila;
        for (int ronda = 0; ronda < 3; ++ronda) {
            // Exits through the hub can close it, so it is opened again through the main window
            // before the next round.
            if (!s.Hub())
                s.principal->mnupoli_Click();
            s.DaPolinomio(QStringLiteral("x^3-3x"));
            const int nivel = s.sesion.NivelPila;
            const QString titulo = s.principal->windowTitle();
            s.Hub()->mnuGrafyCuali()->trigger();
            QPointer<frmHistoria> h = frmHistoria::Existente();
            QVERIFY(h);
            // Opening the summary adds one level to the stack.
            QCOMPARE(s.sesion.NivelPila, nivel + 1);
            if (salida == QLatin1String("regresar"))
                SesionPrueba::Pulsa(h->cmdCancelar());
            else if (salida == QLatin1String("menu"))
                h->mnuSalidaGrafYConce()->trigger();
            else if (salida == QLatin1String("marco"))
                h->close();
            else if (salida == QLatin1String("hubMarco"))
                GestorVentanas::instancia().marcoDe(s.Hub())->close();
            else if (salida == QLatin1String("hubInicio"))
                s.Hub()->mnuRegInicio()->trigger();
            else {
                QVERIFY(s.Hub()->mnuRegNuevoPoli()->isEnabled());
                s.Hub()->mnuRegNuevoPoli()->trigger();
            }
            SesionPrueba::Suelta();
            // QPointer becomes null once the report is destroyed.
            QVERIFY(!h);
            QVERIFY(!s.sesion.HistoriaAbierta);
            if (salida.startsWith(QLatin1String("hub"))) {
                // Proposing a new polynomial returns to the starting level, while the other hub
                // exits leave level 1. Restarting then settles the stack at 1 before the next
                // round.
                QCOMPARE(s.sesion.NivelPila, salida == QLatin1String("hubProponer") ? inicio : 1);
                if (s.Hub())
                    s.Hub()->mnuRegInicio()->trigger();
                SesionPrueba::Suelta();
                QCOMPARE(s.sesion.NivelPila, 1);
                continue;
            }
            // Leaving the report itself restores the level and caption that the hub had before the
            // summary.
            QCOMPARE(s.sesion.NivelPila, nivel);
            QCOMPARE(s.principal->windowTitle(), titulo);
            QVERIFY(s.Hub()->mnuMenuConPoli()->isEnabled());
            QVERIFY(s.Hub()->mnuGrafyCuali()->isEnabled());
            QVERIFY(s.Hub()->mnupoliadios()->isEnabled());
            // A new polynomial then brings the stack back to its starting level.
            s.Hub()->mnuRegNuevoPoli()->trigger();
            SesionPrueba::Suelta();
            QCOMPARE(s.sesion.NivelPila, inicio);
        }
    }
    // The exercise left while its report of solved concepts is still up:
    // once both are gone the stack and the caption are the hub's again.
    void ejercicioDejadoConElInformeAbierto()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        s.Hub()->mnuConsGraf()->trigger();
        // The level and caption recorded with the graph construction open. Each round must return
        // to them.
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        for (int ronda = 0; ronda < 3; ++ronda) {
            QTest::mouseClick(s.Hub()->OptCalcConcepto(2), Qt::LeftButton);
            QPointer<frmParidad> p = SesionPrueba::Ventana<frmParidad>();
            QVERIFY(p);
            s.principal->botonPorClave(QStringLiteral("pasado"))->trigger();
            QPointer<frmHistoria> h = frmHistoria::Existente();
            QVERIFY(h);
            // The exercise is left first, while its report is still up.
            SesionPrueba::Pulsa(p->cmdCancelar());
            SesionPrueba::Suelta();
            QVERIFY(!p);
            // The report may already have gone with the exercise, or may still be open and need
            // its own button. Either case is accepted.
            if (h)
                SesionPrueba::Pulsa(h->cmdCancelar());
            SesionPrueba::Suelta();
            QVERIFY(!frmHistoria::Existente());
            QCOMPARE(s.sesion.NivelPila, nivel);
            QCOMPARE(s.principal->windowTitle(), titulo);
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot in order.
QTEST_MAIN(tst_HistoriaVentana)
#include "tst_HistoriaVentana.moc"
