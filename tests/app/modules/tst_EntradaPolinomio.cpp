// Reading polynomial boxes, the empty-box and equal-polynomial checks, the
// table of values and the polynomial window in algebra mode.
#include "DoblesVentanas.h"
#include "EntradaPolinomio.h"
#include "EstadoCompartido.h"
#include "Sesion.h"
#include "ModCadena.h"

#include "ClsParserPoli.h"

#include "Grid.h"
#include "RichTextBox.h"
#include "RichTextPolin.h"
#include "UCDextavo.h"

#include "Azar.h"
#include "Regional.h"

#include <QtTest>

class tst_EntradaPolinomio : public QObject {
    Q_OBJECT

private:
    // Records the error window's messages; Ventanas().error hands out its address in init.
    VentanaMensajeGrabadora error;

    // Builds a polynomial from (coefficient, exponent) pairs, added in the order given.
    static PoliPtr Poli(std::initializer_list<std::pair<double, int>> terminos)
    {
        PoliPtr p = Collpolinomio::Nuevo();
        for (const auto &[c, e] : terminos)
            p->Agrega(c, static_cast<std::int16_t>(e));
        return p;
    }

    Sesion sesion; // a fresh run for each test

private slots:
    void init()
    {
        OlvidaEstadoCompartido();
        sesion = Sesion{};
        // Each row k from 0 to 224 is given the text "fila k", so a shown message tells which row
        // it came from.
        sesion.Errores.Redimensiona(224);
        for (int k = 0; k <= 224; ++k)
            sesion.Errores.PoneTexto(0, k, "fila " + std::to_string(k));
        error = VentanaMensajeGrabadora{};
        // Every window hook is cleared and only the error window is set, so other windows are not
        // reached unless a test sets them.
        Ventanas() = {};
        Ventanas().error = [this] { return &error; };
        // Programmed random draws are dropped so one test's draws do not reach the next.
        rt::OlvidaAzarProgramado();
        // The decimal separator is fixed to '.' so written numbers do not depend on the machine's
        // locale.
        rt::FijaSeparadorLocal('.');
    }
    void cleanup()
    {
        Ventanas() = {};
        rt::OlvidaAzarProgramado();
    }

    void cursorTrasElError()
    {
        // x^(12)+3x^(2)+1 with the fault on the last "1": two exponents
        // before it, six hidden characters.
        QCOMPARE(PosicionCursorError("x^(12)+3x^(2)+1", 14), 8);
        // An error before any "^" has no hidden characters ahead of it, so the position stays 2.
        QCOMPARE(PosicionCursorError("3x+x^(2)", 2), 2); // before the first "^"
        QCOMPARE(PosicionCursorError("", 0), 0);
        // The error reported on the end of that text.
        QCOMPARE(PosicionCursorError("x^(12)+3x^(2)+1", 15), 9);
        // A "^" just ahead of the error is not counted.
        QCOMPARE(PosicionCursorError("3x^(", 3), 3);
        // At the end of the same text the "^(" lies behind the error and is counted, taking the
        // position from 4 to 1.
        QCOMPARE(PosicionCursorError("3x^(", 4), 1);
    }

    void filasDelParser()
    {
        // Codes from 3 to 28 map to row 180 plus the code (3 to 183, 28 to 208); the
        // long-coefficient code maps to 227, and codes without a row fall back to 187.
        QCOMPARE(FilaErrorParser(3), std::int16_t(183));
        QCOMPARE(FilaErrorParser(18), std::int16_t(198));
        QCOMPARE(FilaErrorParser(27), std::int16_t(207));
        QCOMPARE(FilaErrorParser(28), std::int16_t(208));
        QCOMPARE(FilaErrorParser(ClsParserPoli::CodigoAnidamiento), std::int16_t(180 + ClsParserPoli::CodigoAnidamiento));
        QCOMPARE(FilaErrorParser(ClsParserPoli::CodigoCoeficientesLargos), std::int16_t(227));
        QCOMPARE(FilaErrorParser(29), std::int16_t(187)); // no row of its own
        QCOMPARE(FilaErrorParser(0), std::int16_t(187));
    }

    void cajaAceptadaSeLee()
    {
        RichTextPolin caja;
        caja.Text("3x+1");
        caja.Acepta();
        PoliPtr p;
        // A readable box returns false, gives the polynomial, shows nothing and stays locked.
        QVERIFY(!CajaPoliConError(sesion, caja, p));
        QVERIFY(p);
        QCOMPARE(p->Eval(2.0), 7.0);
        QCOMPARE(error.vecesMostrada, 0);
        QVERIFY(caja.Locked());
    }

    void cajaRechazadaMuestraElErrorYDesbloquea()
    {
        RichTextPolin caja;
        caja.Text("3x+)");
        caja.Acepta();
        QVERIFY(!caja.CadPol().isEmpty());
        PoliPtr p;
        LeeCajaPoli(sesion, caja, p);
        // A refused box sets ErrorPoli and shows the message from row 18.
        QVERIFY(sesion.ErrorPoli);
        QCOMPARE(error.vecesMostrada, 1);
        QVERIFY(error.mensaje.rfind("fila 18", 0) == 0);
        QVERIFY(caja.SelStart() >= 0 && caja.SelStart() <= 4);

        // With the flag cleared, the check reports the error by returning true, leaves ErrorPoli
        // unset, unlocks the box and gives an empty polynomial.
        sesion.ErrorPoli = false;
        QVERIFY(CajaPoliConError(sesion, caja, p));
        QVERIFY(!sesion.ErrorPoli);
        QVERIFY(!caja.Locked());
        QVERIFY(p && p->Cuenta() == 0);
    }

    void cursorSobreElErrorConExponentes()
    {
        RichTextPolin caja;
        // Shown so the key events reach the editor.
        caja.show();
        QWidget *editor = caja.Caja();
        editor->setFocus();
        QTest::keyClick(editor, 'x');
        // Up starts an exponent and Down ends it, which the box turns into "^(...)" as CadPol
        // shows.
        QTest::keyClick(editor, Qt::Key_Up);
        QTest::keyClicks(editor, "12");
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClicks(editor, "+3x");
        QTest::keyClick(editor, Qt::Key_Up);
        QTest::keyClick(editor, '2');
        QTest::keyClick(editor, Qt::Key_Down);
        QTest::keyClicks(editor, "+)");
        caja.Acepta();
        QCOMPARE(caja.CadPol(), QString("x^(12)+3x^(2)+)"));
        PoliPtr p;
        LeeCajaPoli(sesion, caja, p);
        QVERIFY(sesion.ErrorPoli);
        // The selection lands on the ")" in the visible text, where exponents carry no "^(" marks.
        QCOMPARE(caja.Text().mid(int(caja.SelStart()), 1), QString(")"));
    }

    // A refused paste names the character it could not take and what
    // stands before it, as the student pasted it.
    void lugarDelPegadoRechazado_data()
    {
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<int>("posicion");
        QTest::addColumn<QString>("texto");
        QTest::newRow("superindice") << "3x\u00B2+1" << 2 << "el carácter «²», justo después de «3x».";
        QTest::newRow("al principio") << "f(x)=x^2" << 0 << "el carácter «f», al principio de lo que pegó.";
        QTest::newRow("blanco") << "x^2 - 1" << 3 << "un espacio, justo después de «x^2».";
        QTest::newRow("blanco de miles") << "0.5\u00A0001" << 3 << "un espacio, justo después de «0.5».";
        QTest::newRow("tabulador") << "x\t+1" << 1 << "un tabulador, justo después de «x».";
        QTest::newRow("salto de linea") << "x+\n1" << 2 << "un salto de línea, justo después de «x+».";
        QTest::newRow("invisible") << "x\u200B+1" << 1 << "un carácter que no se ve (U+200B), justo después de «x».";
        QTest::newRow("fuera del plano basico") << "2\U0001D465" << 1 << "el carácter «\U0001D465», justo después de «2».";
        // At most twelve characters before the refused one are quoted: "0)-210x^(19)" is twelve,
        // so an ellipsis marks the cut.
        QTest::newRow("doce antes a lo mas") << "x^(20)-210x^(19)*x" << 16
                                             << "el carácter «*», justo después de «…0)-210x^(19)».";
        // Twelve units back fall inside a character beyond 16 bits.
        const QString x = QStringLiteral("\U0001D465");
        // Seven astral x's take 14 UTF-16 units, with "+" at 14 and "=" at 15; twelve back is unit
        // 3, the second half of a pair, so the quote starts at unit 4: five x's and "+".
        QTest::newRow("sin partir un caracter") << x.repeated(7) + "+=" << 15
                                                << "el carácter «=», justo después de «…" + x.repeated(5) + "+».";
    }
    void lugarDelPegadoRechazado()
    {
        QFETCH(QString, pegado);
        QFETCH(int, posicion);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(LugarRechazado(pegado, posicion)), texto);
    }

    void cajaVaciaConSorteos()
    {
        RichTextPolin oculta;
        // A hidden box counts as empty and uses a draw without showing a message.
        oculta.hide();
        RichTextPolin vacia;
        vacia.Locked(true);
        UCDextavo numero;
        numero.Text("2");
        RichTextBox respuesta;

        // Int(20 r): 0.1 -> 2 (even, 125), 0.05 -> 1 (odd, 224). The hidden
        // box uses its draw too.
        rt::ProgramaAzar({0.1f, 0.05f, 0.1f, 0.3f, 0.97f});
        bool v = false;
        CajaVacia(sesion, oculta, v);
        QVERIFY(v);
        QCOMPARE(error.vecesMostrada, 0);
        // A locked empty box takes 0.05, Int(20 r) = 1, odd, so row 224 is shown and the box is
        // unlocked.
        CajaVacia(sesion, vacia, v);
        QVERIFY(v);
        QCOMPARE(error.mensajes.back(), std::string("fila 224"));
        QVERIFY(!vacia.Locked());
        // The next draw, 0.1, gives 2, even, so row 125 is shown.
        CajaVacia(sesion, vacia, v);
        QCOMPARE(error.mensajes.back(), std::string("fila 125"));
        // A box holding "2" is not empty and shows nothing, but it uses the 0.3 draw, leaving 0.97
        // for the next box.
        CajaVacia(sesion, numero, v);
        QVERIFY(!v);
        QCOMPARE(error.vecesMostrada, 2);
        respuesta.SetLocked(true);
        CajaVacia(sesion, respuesta, v); // 0.97 -> 19, odd
        QVERIFY(v);
        QCOMPARE(error.mensajes.back(), std::string("fila 224"));
        QVERIFY(!respuesta.Locked());
    }

    void polinomiosIguales()
    {
        RichTextPolin caja;
        caja.Locked(true);
        const PoliPtr p = Poli({{1, 2}, {-3, 0}});
        bool igual = false;
        // A difference of 0.0000005 in the x term still counts as equal: row 79 is shown and the
        // box is unlocked.
        PoliIgualError(sesion, *p, *Poli({{1, 2}, {0.0000005, 1}, {-3, 0}}), caja, igual);
        QVERIFY(igual);
        QCOMPARE(error.mensaje, std::string("fila 79"));
        QVERIFY(!caja.Locked());
        // A difference of 0.00001 makes them differ, and no further message is shown.
        PoliIgualError(sesion, *p, *Poli({{1, 2}, {0.00001, 1}, {-3, 0}}), caja, igual);
        QVERIFY(!igual);
        QCOMPARE(error.vecesMostrada, 1);
    }

    void decimalesDeLaTabla_data()
    {
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("paso");
        QTest::addColumn<int>("decimales");
        QTest::newRow("-2, 0.25") << -2.0 << 0.25 << 3;
        QTest::newRow("0.5, 0.0001") << 0.5 << 0.0001 << 4;
        QTest::newRow("0, 0.0001") << 0.0 << 0.0001 << 3;
        QTest::newRow("0.00001, 1") << 0.00001 << 1.0 << 5;
        // A zero step gives 15 decimals.
        QTest::newRow("1, 0") << 1.0 << 0.0 << 15;
    }
    void decimalesDeLaTabla()
    {
        QFETCH(double, desde);
        QFETCH(double, paso);
        QFETCH(int, decimales);
        QCOMPARE(int(DecimalesTabla(desde, paso)), decimales);
    }

    void tablaVertical()
    {
        plataforma::Grid tabla;
        // Bold is set first to prove the fill turns it off.
        tabla.SetFontBold(true);
        // The headings are the window's: a table of P' keeps its own.
        tabla.SetRows(21);
        tabla.SetCols(2);
        tabla.SetTextMatrix(0, 0, QStringLiteral("x"));
        tabla.SetTextMatrix(0, 1, QStringLiteral("P'(x)"));
        const PoliPtr p = Poli({{1, 2}}); // x^2
        // With 21 rows there are 20 values: row 20 holds -2 + 19 × 0.25 = 2.75, and 2.75² = 7.5625
        // is written with three decimals as 7.562.
        LlenaTablaValores(tabla, *p, -2, 0.25);
        QVERIFY(!tabla.FontBold());
        QCOMPARE(tabla.FontSize(), 9.0);
        QCOMPARE(tabla.Rows(), 21);
        QCOMPARE(tabla.TextMatrix(0, 0), QString("x"));
        QCOMPARE(tabla.TextMatrix(0, 1), QString("P'(x)"));
        QCOMPARE(tabla.TextMatrix(1, 0), QString("-2"));
        QCOMPARE(tabla.TextMatrix(1, 1), QString("4"));
        QCOMPARE(tabla.TextMatrix(20, 0), QString("2.75"));
        QCOMPARE(tabla.TextMatrix(20, 1), QString("7.562"));
        QCOMPARE(tabla.TextMatrix(2, 0), QString("-1.75"));
        // Widths follow the longest text of each column (5 characters).
        QVERIFY(qAbs(tabla.ColWidth(0) - (5 * 120 + 100)) <= 15);
        QVERIFY(qAbs(tabla.ColWidth(1) - (5 * 120 + 100)) <= 15);

        // With ',' as separator the second row is written 0,5001.
        rt::FijaSeparadorLocal(',');
        LlenaTablaValores(tabla, *p, 0.5, 0.0001);
        QCOMPARE(tabla.TextMatrix(2, 0), QString("0,5001"));
        // The separator is set back to '.' before the test ends.
        rt::FijaSeparadorLocal('.');
    }

    void pideElPolinomioEnModoAlgebra()
    {
        sesion.AnchoPanel = 400;
        int izquierda = -1;
        Ventanas().pidePolinomio = [&](int x) { izquierda = x; };
        PidePolinomio(sesion);
        QVERIFY(sesion.ModoAlgebra);
        // The window's left edge lands just past the 400 of the panel width.
        QVERIFY(izquierda > 400 && izquierda < 410); // 40 twips beyond the panel
    }
};

QTEST_MAIN(tst_EntradaPolinomio)
#include "tst_EntradaPolinomio.moc"
