// The polynomial entry box driven by real keys: raised exponents, the key
// filter, and the linear text handed out on acceptance.
#include "ClsParserPoli.h"
#include "Entero16.h"
#include "PoliExacto.h"
#include "Racional.h"
#include "Regional.h"
#include "RichTextBox.h"
#include "RichTextPolin.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

class TstRichTextPolin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linealAlAceptar_data();
    void linealAlAceptar();
    void formatoDeLosTramos();
    void aceptarVacio();
    void barraDeFraccion();
    void seleccionNoSeReemplaza();
    void marcaDecimal_data();
    void marcaDecimal();
    void pegado_data();
    void pegado();
    void pegadoRechazadoDiceDonde_data();
    void pegadoRechazadoDiceDonde();
    void pegadoSobreSeleccion();
    void pegadoLargo();
    void textoLinealPropio_data();
    void textoLinealPropio();
    void copiaYPegaElMismo();
    void nadaSeSuelta();
    void textoDelAnfitrion();
    void textoDemasiadoLargo();
    void teclasConModificador();
    void unaSolaLinea();
    void controlASeleccionaTodo();
    void aceptadoDesdeSuPrincipio();

private:
    // Types a script: "^" stands for the Up arrow, "_" for the Down arrow.
    static void escribe(RichTextPolin &caja, const QString &guion);
    RichTextPolin *m_caja = nullptr;
};

void TstRichTextPolin::init()
{
    rt::FijaSeparadorLocal('.');
    m_caja = new RichTextPolin;
    m_caja->show();
    QApplication::setActiveWindow(m_caja);
    QVERIFY(QTest::qWaitForWindowActive(m_caja));
    m_caja->setFocus();
}

void TstRichTextPolin::cleanup()
{
    delete m_caja;
    rt::FijaSeparadorLocal('.');
}

void TstRichTextPolin::escribe(RichTextPolin &caja, const QString &guion)
{
    for (QChar c : guion) {
        if (c == QLatin1Char('^'))
            QTest::keyClick(caja.Caja(), Qt::Key_Up);
        else if (c == QLatin1Char('_'))
            QTest::keyClick(caja.Caja(), Qt::Key_Down);
        else if (c.unicode() < 128)
            QTest::keyClicks(caja.Caja(), QString(c));
        else // a key of a layout that writes it, as a typographic minus
            QTest::sendKeyEvent(QTest::Click, caja.Caja(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void TstRichTextPolin::linealAlAceptar_data()
{
    QTest::addColumn<QString>("guion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("cadPol");
    QTest::newRow("cuadrado") << "x^2" << "x2" << "x^(2)";
    QTest::newRow("exponente al final") << "3x^10" << "3x10" << "3x^(10)";
    QTest::newRow("dos exponentes") << "x^3-x^2+1" << "x3-x2+1" << "x^(3)-x^(2)+1";
    QTest::newRow("bajada con flecha") << "3x^2_-5x+1" << "3x2-5x+1" << "3x^(2)-5x+1";
    QTest::newRow("bajada con cifra") << "x^2_5" << "x25" << "x^(2)5";
    QTest::newRow("mayuscula") << "2X^4" << "2X4" << "2x^(4)";
    QTest::newRow("letra o separador cierran") << "x^2x^3.5" << "x2x3.5" << "x^(2)x^(3).5";
    QTest::newRow("parentesis") << "(x+1)^2" << "(x+1)2" << "(x+1)^(2)";
    QTest::newRow("flecha arriba en caja vacia") << "^2x" << "2x" << "2x";
    QTest::newRow("rechazados") << "a x^ y2z" << "x2" << "x^(2)";
    QTest::newRow("menos tipografico") << "x^2_\u22121" << "x2-1" << "x^(2)-1";
}

void TstRichTextPolin::linealAlAceptar()
{
    QFETCH(QString, guion);
    QFETCH(QString, texto);
    QFETCH(QString, cadPol);
    QSignalSpy enter(m_caja, &RichTextPolin::TeclaEnter);
    escribe(*m_caja, guion);
    QCOMPARE(m_caja->Text(), texto);
    QCOMPARE(m_caja->CadPol(), QString());
    QTest::keyClick(m_caja->Caja(), Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(m_caja->CadPol(), cadPol);
    QVERIFY(m_caja->Locked());
    QCOMPARE(m_caja->SelStart(), long(texto.size()));
    // Locked: nothing more can be typed until the host unlocks the box.
    QTest::keyClicks(m_caja->Caja(), "1");
    QCOMPARE(m_caja->Text(), texto);
    m_caja->Locked(false);
    QTest::keyClicks(m_caja->Caja(), "+1");
    QCOMPARE(m_caja->Text(), texto + "+1");
}

void TstRichTextPolin::formatoDeLosTramos()
{
    escribe(*m_caja, "3x^12-x");
    const RichTextBox *c = m_caja->Caja();
    const struct { double tamano; int desp; } esperado[] = {
        {12, -35}, {12, -35}, {9, 40}, {9, 40}, {12, -35}, {12, -35}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(c->TamanoCaracter(i), esperado[i].tamano);
        QCOMPARE(c->DesplazamientoCaracter(i), esperado[i].desp);
    }
    QCOMPARE(c->FuenteCaracter(0), QStringLiteral("Lucida Sans Unicode"));
}

void TstRichTextPolin::aceptarVacio()
{
    QSignalSpy enter(m_caja, &RichTextPolin::TeclaEnter);
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), QString());
    QVERIFY(m_caja->Locked());
    QCOMPARE(enter.count(), 1);
}

void TstRichTextPolin::barraDeFraccion()
{
    // Only right after a normal-size digit.
    escribe(*m_caja, "/3/4x/+/x^2/");
    QCOMPARE(m_caja->Text(), QStringLiteral("3/4x+x2"));
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), QStringLiteral("3/4x+x^(2)"));
}

void TstRichTextPolin::seleccionNoSeReemplaza()
{
    escribe(*m_caja, "12");
    m_caja->Caja()->SetSelStart(0);
    m_caja->Caja()->SetSelLength(1);
    QTest::keyClick(m_caja->Caja(), Qt::Key_Up);   // nothing with a selection
    QCOMPARE(m_caja->Caja()->SelLength(), 1);
    QTest::keyClicks(m_caja->Caja(), "3");
    QCOMPARE(m_caja->Text(), QStringLiteral("312"));
    QCOMPARE(m_caja->Caja()->TamanoCaracter(0), 12.0);
}

// Either decimal mark, typed or pasted, goes in as the desktop's separator:
// "0,5x+1" is never confirmed as 5x+1.
void TstRichTextPolin::marcaDecimal_data()
{
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("escrito");
    for (char sep : {'.', ','}) {
        const QByteArray l = QByteArray("'") + sep + "' ";
        QTest::newRow(l + "coma") << sep << "0,5x+1";
        QTest::newRow(l + "punto") << sep << "0.5x+1";
    }
}

void TstRichTextPolin::marcaDecimal()
{
    QFETCH(char, separador);
    QFETCH(QString, escrito);
    rt::FijaSeparadorLocal(separador);
    const QString esperado = QStringLiteral("0") + QLatin1Char(separador) + QStringLiteral("5x+1");
    escribe(*m_caja, escrito);
    QCOMPARE(m_caja->Text(), esperado);
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), esperado);

    m_caja->Text(QString());
    m_caja->Locked(false);
    QGuiApplication::clipboard()->setText(escrito);
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text(), esperado);
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), esperado);
}

// A paste reads "^(n)" and "^n" as the raised exponent n; a text holding a
// character the box refuses is refused whole, the box left as it was.
void TstRichTextPolin::pegado_data()
{
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("guion");    // typed first
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("cadPol");   // with "." for the separator; "" when the paste is refused
    const struct {
        const char *nombre, *guion, *pegado, *cadPol;
    } casos[] = {
        {"exponentes entre parentesis", "", "(x-1)^(50)(x-1.000001)^(50)", "(x-1)^(50)(x-1.000001)^(50)"},
        {"exponentes sueltos", "", "x^20-210X^19+1", "x^(20)-210x^(19)+1"},
        {"cifras tras el exponente", "", "x^(2)3+3^2", "x^(2)3+3^(2)"},
        {"fraccion y coma", "", "3/4x^3-1,5", "3/4x^(3)-1.5"},
        {"sigue el exponente tecleado", "2x^", "3+x", "2x^(3)+x"},
        {"tras lo tecleado", "2x^2_", "+x^(3)", "2x^(2)+x^(3)"},
        {"blanco", "", "x^2 + 1", ""},
        {"letra", "", "x^2+y", ""},
        {"linea copiada", "", " x+1\r\n", "x+1"},
        {"salto de linea dentro", "", "x+\n1", ""},
        {"exponente sin cifras", "", "x^a", ""},
        {"exponente al final", "", "x^", ""},
        {"parentesis sin cerrar", "", "x^(2", ""},
        {"parentesis vacio", "", "x^()", ""},
        {"exponente negativo", "", "x^(-1)", ""},
        {"exponente decimal", "", "x^(1.5)", ""},
        {"exponente de exponente", "", "x^2^3", ""},
        {"exponente tras el tecleado", "x^2", "^3", ""},
        {"exponente al principio", "", "^2x", ""},
        {"barra tras exponente", "", "x^(2)/3", ""},
        {"barra tras exponente tecleado", "2x^3", "/4", ""},
        {"barra al principio", "", "/3", ""},
        {"barra tras signo", "", "3/ + x", ""},
        {"doble asterisco", "", "x**2", ""},
        {"superindice", "", "x\u00B2", ""},
        // A copy from a page or a PDF: the typographic minus and dashes.
        {"menos tipografico", "", "x^2\u22123x\u22121", "x^(2)-3x-1"},
        {"rayas", "", "\u2014x^(3)\u2012x\u20132\uFE63x\uFF0D1", "-x^(3)-x-2-x-1"},
        {"menos tras lo tecleado", "x^2_", "\u22121", "x^(2)-1"},
        // The no-break blank that groups the thousands of a number shown.
        {"miles", "", "537\u00A0032.938x-1\u00A0234", "537032.938x-1234"},
        {"miles tras lo tecleado", "2", "\u00A0000x", "2000x"},
        {"miles en decimales", "", "0.123\u00A0456", ""},
        {"miles tras separador tecleado", "0.1", "23\u00A0456", ""},
        {"miles en exponente", "", "x^2\u00A0000", ""},
        {"miles tras x", "", "x\u00A0234", ""},
    };
    for (char sep : {'.', ','})
        for (const auto &c : casos)
            QTest::newRow((QByteArray("'") + sep + "' " + c.nombre).constData())
                << sep << QString::fromUtf8(c.guion) << QString::fromUtf8(c.pegado) << QString::fromUtf8(c.cadPol);
}

void TstRichTextPolin::pegado()
{
    QFETCH(char, separador);
    QFETCH(QString, guion);
    QFETCH(QString, pegado);
    QFETCH(QString, cadPol);
    rt::FijaSeparadorLocal(separador);
    cadPol.replace(QLatin1Char('.'), QLatin1Char(separador));
    escribe(*m_caja, guion);
    const QString antes = m_caja->Text();
    QGuiApplication::clipboard()->setText(pegado);
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    if (cadPol.isEmpty()) {
        QCOMPARE(m_caja->Text(), antes);
        return;
    }
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), cadPol);
}

// A refused paste tells its host where: the first character the box cannot
// take at its place in the text less the blanks around it, the box left as
// it was.
void TstRichTextPolin::pegadoRechazadoDiceDonde_data()
{
    QTest::addColumn<QString>("guion");   // typed first
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<int>("posicion");
    QTest::newRow("superindice") << "" << "x\u00B2+1" << 1;
    QTest::newRow("funcion") << "" << "f(x)=x^2" << 0;
    QTest::newRow("producto con asterisco") << "" << "(x-1)*(x+1)" << 5;
    QTest::newRow("blanco dentro, fuera no cuentan") << "" << "  x^2 \u2212 1\n" << 3;
    QTest::newRow("letra del exponente") << "" << "x^a" << 2;
    QTest::newRow("signo en el exponente") << "" << "x^(-1)" << 3;
    QTest::newRow("exponente al final") << "" << "3x^" << 2;
    QTest::newRow("exponente de exponente") << "" << "x^2^3" << 3;
    QTest::newRow("barra tras signo") << "" << "1+/2" << 2;
    QTest::newRow("barra tras lo tecleado") << "x" << "/2" << 0;
    QTest::newRow("fuera del plano basico") << "" << "2\U0001D465+1" << 1;
}

void TstRichTextPolin::pegadoRechazadoDiceDonde()
{
    QFETCH(QString, guion);
    QFETCH(QString, pegado);
    QFETCH(int, posicion);
    escribe(*m_caja, guion);
    QSignalSpy rechazos(m_caja, &RichTextPolin::PegadoRechazado);
    QGuiApplication::clipboard()->setText(pegado);
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text(), guion);
    QCOMPARE(rechazos.count(), 1);
    QCOMPARE(rechazos.first().at(0).toString(), pegado.trimmed());
    QCOMPARE(rechazos.first().at(1).toInt(), posicion);
}

// Over the whole text a paste replaces it, and a refused one keeps it; over
// part of it, it goes in at the selection's start, as typing does.
void TstRichTextPolin::pegadoSobreSeleccion()
{
    escribe(*m_caja, "x^2_-1");
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("x y"));
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text(), QStringLiteral("x2-1"));
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("5x^3"));
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text(), QStringLiteral("5x3"));
    m_caja->Caja()->SetSelStart(1);
    m_caja->Caja()->SetSelLength(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("+1"));
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text(), QStringLiteral("5+1x3"));
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), QStringLiteral("5+1x^(3)"));
}

// The box holds at most 32767 characters, as typing does: a paste that
// would pass them is refused whole.
void TstRichTextPolin::pegadoLargo()
{
    const QString largo = QStringLiteral("1") + QString(32765, QLatin1Char('0')) + QStringLiteral("x");
    QGuiApplication::clipboard()->setText(largo);
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text().size(), 32767);
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    QSignalSpy rechazos(m_caja, &RichTextPolin::PegadoRechazado);
    QTest::keyClick(m_caja->Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_caja->Text().size(), 32767);
    // No character to name: the box only beeps.
    QCOMPARE(rechazos.count(), 0);
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), largo);
}

// The box's own linear text of a degree-100 polynomial, typed key by key,
// pasted into another box gives back the same text, formats and polynomial.
void TstRichTextPolin::textoLinealPropio_data()
{
    QTest::addColumn<char>("separador");
    QTest::newRow("'.'") << '.';
    QTest::newRow("','") << ',';
}

void TstRichTextPolin::textoLinealPropio()
{
    QFETCH(char, separador);
    rt::FijaSeparadorLocal(separador);
    // Odd powers k + 1/2 as a decimal, even ones (2k + 1)/3 as a fraction,
    // the signs alternating.
    std::vector<Racional> verdad(101);
    QString guion;
    for (int k = 100; k >= 0; --k) {
        const bool impar = k % 2 != 0;
        verdad[std::size_t(k)] = Racional(impar ? 2 * k + 1 : -(2 * k + 1), impar ? 2 : 3);
        guion += impar ? QStringLiteral("+%1").arg(k) + QLatin1Char(separador) + QLatin1Char('5')
                       : QStringLiteral("-%1/3").arg(2 * k + 1);
        if (k > 0)
            guion += QLatin1Char('x');
        if (k > 1)
            guion += QStringLiteral("^%1_").arg(k);
    }
    escribe(*m_caja, guion);
    m_caja->Acepta();
    const QString lineal = m_caja->CadPol();

    RichTextPolin otra;
    otra.show();
    otra.setFocus();
    QGuiApplication::clipboard()->setText(lineal);
    QTest::keyClick(otra.Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(otra.Text(), m_caja->Text());
    for (int i = 0; i < int(otra.Text().size()); ++i) {
        QCOMPARE(otra.Caja()->TamanoCaracter(i), m_caja->Caja()->TamanoCaracter(i));
        QCOMPARE(otra.Caja()->DesplazamientoCaracter(i), m_caja->Caja()->DesplazamientoCaracter(i));
    }
    otra.Acepta();
    QCOMPARE(otra.CadPol(), lineal);

    PoliPtr p;
    int ut = 0;
    QCOMPARE(ParserPoli().Polinomio(otra.CadPol().toStdString(), p, ut), 0);
    QCOMPARE(p->Exacto().Grado(), 100);
    for (int k = 0; k <= 100; ++k)
        QVERIFY2(p->Exacto().Coeficiente(k) == verdad[std::size_t(k)], qPrintable(QString::number(k)));
}

// Ctrl+C writes the selection's linear text: pasted back, in this box or
// another, it is the same polynomial, a raised constant included ("2^(3)x"
// would otherwise come back as 23x).
void TstRichTextPolin::copiaYPegaElMismo()
{
    escribe(*m_caja, "2^3_x-(x+1)^2_+0.5^2");
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_caja->Caja(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2^(3)x-(x+1)^(2)+0.5^(2)"));

    RichTextPolin otra;
    otra.show();
    otra.setFocus();
    QTest::keyClick(otra.Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(otra.Text(), m_caja->Text());
    otra.Acepta();
    m_caja->Acepta();
    QCOMPARE(otra.CadPol(), m_caja->CadPol());

    // Part of the text, from inside an exponent, and from the locked box.
    QTextCursor c = m_caja->Caja()->textCursor();
    c.setPosition(1);
    c.setPosition(4, QTextCursor::KeepAnchor);
    m_caja->Caja()->setTextCursor(c);
    QTest::keyClick(m_caja->Caja(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("^(3)x-"));
}

// A dragged number (the calculator's read-out) is refused: passed through
// the filter it would be another polynomial ("1E+25" as 1 + 25).
void TstRichTextPolin::nadaSeSuelta()
{
    // A drag looks for a widget that takes drops from the one under the
    // pointer up to the window: none does.
    QWidget *v = m_caja->Caja()->viewport();
    for (QWidget *w = v; w; w = w->parentWidget())
        QVERIFY2(!w->acceptDrops(), w->metaObject()->className());
    QMimeData lectura;
    lectura.setText(QStringLiteral("1E+25"));
    QDropEvent suelta(QPointF(5, 5), Qt::CopyAction, &lectura, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &suelta);
    QVERIFY(m_caja->Text().isEmpty());
}

void TstRichTextPolin::textoDelAnfitrion()
{
    m_caja->Text(QStringLiteral("X2+1"));
    QCOMPARE(m_caja->Text(), QStringLiteral("X2+1"));
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), QStringLiteral("x2+1"));
    // Writing the text does not change the last accepted one.
    m_caja->Text(QString());
    QCOMPARE(m_caja->CadPol(), QStringLiteral("x2+1"));
    m_caja->SelStart(0);
    QCOMPARE(m_caja->SelStart(), 0L);
}

void TstRichTextPolin::textoDemasiadoLargo()
{
    // Acceptance counts in 16 bits: typing stops at 32767 characters, a
    // longer text from the host fails in Acepta, and Enter only beeps.
    m_caja->Text(QString(32767, QLatin1Char('1')));
    m_caja->Caja()->SetSelStart(32767);
    QTest::keyClicks(m_caja->Caja(), "2");
    QCOMPARE(m_caja->Text().size(), 32767);
    m_caja->Text(QString(32768, QLatin1Char('1')));
    QVERIFY_THROWS_EXCEPTION(rt::ErrorDesbordamiento, m_caja->Acepta());
    m_caja->Locked(false);
    QTest::keyClick(m_caja->Caja(), Qt::Key_Return);
    QCOMPARE(m_caja->CadPol(), QString());
}

void TstRichTextPolin::teclasConModificador()
{
    // Alt with a key is a menu or button key, never text; Ctrl keys are
    // the box's own commands and insert nothing either.
    escribe(*m_caja, "2x");
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(m_caja->Caja(), Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(m_caja->Caja(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(m_caja->Text(), QStringLiteral("2x"));
    // Characters composed by a dead key or an input method pass the filter.
    QInputMethodEvent compuesto(QString(), {});
    compuesto.setCommitString(QStringLiteral("\u00E1+3"));
    QCoreApplication::sendEvent(m_caja->Caja(), &compuesto);
    QCOMPARE(m_caja->Text(), QStringLiteral("2x+3"));
}

// Ctrl+A selects the whole text, which what is typed next replaces (a
// student writing a new answer over the old one); a key the filter refuses
// leaves the text as it was.
void TstRichTextPolin::controlASeleccionaTodo()
{
    escribe(*m_caja, "x^2_-1");
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_caja->Caja()->SelLength(), 4);
    QTest::keyClick(m_caja->Caja(), Qt::Key_Shift);   // on its way to a capital X
    QCOMPARE(m_caja->Caja()->SelLength(), 4);
    QTest::keyClicks(m_caja->Caja(), "a");
    QCOMPARE(m_caja->Text(), QStringLiteral("x2-1"));
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    escribe(*m_caja, "5x^3");
    QCOMPARE(m_caja->Text(), QStringLiteral("5x3"));
    QCOMPARE(m_caja->Caja()->TamanoCaracter(0), RichTextPolin::TamanoNormal);
    QCOMPARE(m_caja->Caja()->TamanoCaracter(2), RichTextPolin::TamanoExponente);
    m_caja->Acepta();
    QCOMPARE(m_caja->CadPol(), QStringLiteral("5x^(3)"));
    // Locked, it still selects all, and Backspace on an open box empties it.
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_caja->Caja()->SelLength(), 3);
    m_caja->Locked(false);
    QTest::keyClick(m_caja->Caja(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_caja->Caja(), Qt::Key_Backspace);
    QCOMPARE(m_caja->Text(), QString());
}

// An accepted polynomial longer than the box is shown from its start, the
// caret (hidden in the locked box) staying at its end.
void TstRichTextPolin::aceptadoDesdeSuPrincipio()
{
    m_caja->resize(200, 34);
    escribe(*m_caja, "7x(x+2)(x-9)(x+8)(x-7)^2_(x+4)(x-3)(x+11)");
    QVERIFY(m_caja->Caja()->horizontalScrollBar()->value() > 0);
    m_caja->Acepta();
    QCoreApplication::processEvents();
    QCOMPARE(m_caja->SelStart(), long(m_caja->Text().size()));
    QCOMPARE(m_caja->Caja()->horizontalScrollBar()->value(), 0);
    QCOMPARE(m_caja->Caja()->cursorWidth(), 0);
    // Reading it with the keyboard still brings the rest into view.
    QTest::keyClick(m_caja->Caja(), Qt::Key_Home);
    QTest::keyClick(m_caja->Caja(), Qt::Key_End);
    QVERIFY(m_caja->Caja()->horizontalScrollBar()->value() > 0);
}

void TstRichTextPolin::unaSolaLinea()
{
    // A polynomial longer than the box stays on one line, and the box
    // follows the caret so that what is typed can be seen.
    m_caja->resize(200, 34);
    escribe(*m_caja, "3x^2_+7x^11_+7x^12_+7x^13_+7x^14_+7x^15_-2/3x");
    const QTextBlock bloque = m_caja->Caja()->document()->firstBlock();
    QCOMPARE(bloque.layout()->lineCount(), 1);
    const QRect caret = m_caja->Caja()->cursorRect();
    QVERIFY(m_caja->Caja()->viewport()->rect().contains(caret.center()));
}

QTEST_MAIN(TstRichTextPolin)
#include "tst_RichTextPolin.moc"
