// The numeric entry box driven by real key events: the key filter, the
// normalisation after each change, and the codes of Valida.
#include "Regional.h"
#include "TextoNumero.h"
#include "UCDextavo.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <random>

namespace {
const QString Inf = QString(QChar(0x221E));
constexpr double SinCambio = -12345;   // NumAceptado preset: the code must leave it
}

class TstUCDextavo : public QObject {
    Q_OBJECT
private slots:
    void init() { rt::FijaSeparadorLocal('.'); }
    void cleanup() { rt::FijaSeparadorLocal('.'); }
    void tecleo_data();
    void tecleo();
    void separadorComa();
    void marcaDecimal_data();
    void marcaDecimal();
    void sinInfinitoYSoloEntero();
    void enterNoInserta();
    void textoAsignado_data();
    void textoAsignado();
    void signoDentroDelTexto();
    void maxLength();
    void pegado_data();
    void pegado();
    void pegadoComoTecleado();
    void numeroMostradoVuelve();
    void validacionAlSalir();
    void soltarEnLaCaja();
    void controlASeleccionaTodo();
};

void TstUCDextavo::tecleo_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<double>("valor");

    QTest::newRow("exponente sin cifras") << "2e" << "2E" << 6 << 2.0;
    QTest::newRow("exponente con signo solo") << "2e-" << "2E-" << 6 << 2.0;
    QTest::newRow("exponente") << "2e5" << "2E5" << 0 << 200000.0;
    QTest::newRow("tercera cifra cortada") << "2e123" << "2E12" << 0 << 2e12;
    QTest::newRow("tercera cifra con signo") << "2e+123" << "2E+12" << 0 << 2e12;
    QTest::newRow("ni barra ni segunda E tras E") << "2e5/e3" << "2E53" << 0 << 2e53;
    QTest::newRow("E inicial se descarta") << "e5" << "5" << 0 << 5.0;
    QTest::newRow("menos tras cifras") << "3-" << "3" << 0 << 3.0;
    QTest::newRow("menos inicial") << "-3" << "-3" << 0 << -3.0;
    QTest::newRow("menos tipografico") << "\u22123" << "-3" << 0 << -3.0;
    QTest::newRow("fraccion") << "3/4" << "3/4" << 0 << 0.75;
    QTest::newRow("fraccion negativa") << "-3/4" << "-3/4" << 0 << -0.75;
    QTest::newRow("una sola barra") << "3//4" << "3/4" << 0 << 0.75;
    QTest::newRow("sin denominador") << "3/" << "3/" << 2 << SinCambio;
    QTest::newRow("sin numerador") << "/4" << "/4" << 1 << SinCambio;
    QTest::newRow("denominador separador") << "3/." << "3/." << 3 << SinCambio;
    QTest::newRow("denominador cero") << "3/0" << "3/0" << 4 << SinCambio;
    QTest::newRow("separador en cada lado") << "1.5/2.5." << "1.5/2.5" << 0 << 0.6;
    QTest::newRow("segundo separador") << "3.5.2" << "3.52" << 0 << 3.52;
    QTest::newRow("menos infinito") << "-i" << "-" + Inf << 0 << -1000000.271047;
    QTest::newRow("infinito mayuscula") << "I" << Inf << 0 << 1000000.271047;
    QTest::newRow("infinito borra cifras") << "5i" << Inf << 0 << 1000000.271047;
    QTest::newRow("tras infinito solo signos") << "i5-" << Inf << 0 << 1000000.271047;
    QTest::newRow("letras") << "abc" << "" << 5 << SinCambio;
    QTest::newRow("vacio") << "" << "" << 5 << SinCambio;
    QTest::newRow("solo signo") << "-" << "-" << 5 << SinCambio;
    QTest::newRow("solo separador") << "." << "." << 5 << SinCambio;
    // Texts that are no number at all return a code and never fail.
    QTest::newRow("signo y E") << "-e" << "-E" << 5 << SinCambio;
    QTest::newRow("separador y exponente") << ".e5" << ".E5" << 5 << SinCambio;
    QTest::newRow("mantisa desbordada") << QString(400, QLatin1Char('9')) << QString(400, QLatin1Char('9'))
                                        << 5 << SinCambio;
}

static void prepara(UCDextavo &caja)
{
    caja.show();
    caja.setFocus();
    // A valid number first, so that NumAceptado holds the preset mark.
    caja.Text(QString::number(SinCambio));
    QCOMPARE(caja.Valida(), std::int16_t(0));
    caja.Text(QString());
}

// Ctrl+A selects all, and what is typed then replaces the old answer: the
// filter judges the text the character joins, without the selection.
void TstUCDextavo::controlASeleccionaTodo()
{
    UCDextavo caja;
    prepara(caja);
    QTest::keyClicks(caja.Caja(), "-1");
    QTest::keyClick(caja.Caja(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(caja.Caja()->selectedText(), QStringLiteral("-1"));
    QTest::keyClicks(caja.Caja(), "5");
    QCOMPARE(caja.Text(), QStringLiteral("5"));
    QTest::keyClicks(caja.Caja(), ".25");
    QTest::keyClick(caja.Caja(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja.Caja(), ".7");
    QCOMPARE(caja.Text(), QStringLiteral(".7"));
    QCOMPARE(caja.Valida(), std::int16_t(0));
    QCOMPARE(caja.NumAceptado(), 0.7);
    // A locked box selects all too, and takes nothing.
    caja.Locked(true);
    QTest::keyClick(caja.Caja(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja.Caja(), "3");
    QCOMPARE(caja.Caja()->selectedText(), QStringLiteral(".7"));
}

void TstUCDextavo::tecleo()
{
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    QFETCH(double, valor);
    UCDextavo caja;
    prepara(caja);
    for (QChar c : teclas) {
        if (c.unicode() < 128)
            QTest::keyClicks(caja.Caja(), QString(c));
        else // a key of a layout that writes it, as a typographic minus
            QTest::sendKeyEvent(QTest::Click, caja.Caja(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    QCOMPARE(caja.Text(), texto);
    QCOMPARE(int(caja.Valida()), codigo);
    QCOMPARE(caja.NumAceptado(), valor);
}

void TstUCDextavo::separadorComa()
{
    rt::FijaSeparadorLocal(',');
    UCDextavo caja;
    prepara(caja);
    QTest::keyClicks(caja.Caja(), "3,5,.");
    QCOMPARE(caja.Text(), QStringLiteral("3,5"));
    QCOMPARE(caja.Valida(), std::int16_t(0));
    QCOMPARE(caja.NumAceptado(), 3.5);
}

// Either decimal mark, typed, pasted or assigned, is the desktop's
// separator: "-0,5" is never read as -5 in a "." desktop, nor "-0.5" in a
// "," one.
void TstUCDextavo::marcaDecimal_data()
{
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("texto");   // "S" stands for the separator
    QTest::addColumn<double>("valor");
    for (char sep : {'.', ','}) {
        const QByteArray l = QByteArray("'") + sep + "' ";
        QTest::newRow(l + "coma") << sep << "-0,5" << "-0S5" << -0.5;
        QTest::newRow(l + "punto") << sep << "-0.5" << "-0S5" << -0.5;
        QTest::newRow(l + "una marca por numero") << sep << "3,5.1" << "3S51" << 3.51;
        QTest::newRow(l + "una por lado de la fraccion") << sep << "1,5/2.5," << "1S5/2S5" << 0.6;
        QTest::newRow(l + "fraccion con coma") << sep << "1,5/4" << "1S5/4" << 0.375;
        QTest::newRow(l + "fraccion con punto") << sep << "1.5/4" << "1S5/4" << 0.375;
        QTest::newRow(l + "con exponente") << sep << ",5e2" << "S5E2" << 50.0;
    }
}

void TstUCDextavo::marcaDecimal()
{
    QFETCH(char, separador);
    QFETCH(QString, escrito);
    QFETCH(QString, texto);
    QFETCH(double, valor);
    rt::FijaSeparadorLocal(separador);
    texto.replace(QLatin1Char('S'), QLatin1Char(separador));
    UCDextavo caja;
    prepara(caja);
    QTest::keyClicks(caja.Caja(), escrito);
    QCOMPARE(caja.Text(), texto);
    QCOMPARE(caja.Valida(), std::int16_t(0));
    QCOMPARE(caja.NumAceptado(), valor);

    // Assigned by the host, the text passes the same filter.
    caja.Text(escrito);
    QCOMPARE(caja.Text(), texto);
    // Pasted, it goes in when typing keeps every character, and is
    // refused whole when typing drops one (a second mark).
    caja.Text(QString());
    QString escritoConSeparador = escrito.toUpper();
    escritoConSeparador.replace(QLatin1Char(','), QLatin1Char(separador)).replace(QLatin1Char('.'), QLatin1Char(separador));
    QGuiApplication::clipboard()->setText(escrito);
    QTest::keyClick(caja.Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja.Text(), escritoConSeparador == texto ? texto : QString());

    // Whole numbers take neither mark.
    caja.Text(QString());
    caja.SoloEntero(true);
    QTest::keyClicks(caja.Caja(), "1,2.3");
    QCOMPARE(caja.Text(), QStringLiteral("123"));
}

void TstUCDextavo::sinInfinitoYSoloEntero()
{
    UCDextavo caja;
    prepara(caja);
    caja.HayInfinito(false);
    QTest::keyClicks(caja.Caja(), "i1I");
    QCOMPARE(caja.Text(), QStringLiteral("1"));

    // Whole numbers only, switched on and off while the box is in use.
    caja.Text(QString());
    caja.SoloEntero(true);
    QTest::keyClicks(caja.Caja(), "-1./2Ei3");
    QCOMPARE(caja.Text(), QStringLiteral("123"));
    QTest::keyClick(caja.Caja(), Qt::Key_Backspace);
    QCOMPARE(caja.Text(), QStringLiteral("12"));
    caja.SoloEntero(false);
    QTest::keyClicks(caja.Caja(), ".5");
    QCOMPARE(caja.Text(), QStringLiteral("12.5"));
}

void TstUCDextavo::enterNoInserta()
{
    UCDextavo caja;
    prepara(caja);
    QSignalSpy enter(&caja, &UCDextavo::TeclaEnter);
    QTest::keyClicks(caja.Caja(), "12");
    QTest::keyClick(caja.Caja(), Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(caja.Text(), QStringLiteral("12"));
    // A carriage return in an assigned text raises the event during the assignment.
    caja.Text(QStringLiteral("4\r5"));
    QCOMPARE(enter.count(), 2);
    QCOMPARE(caja.Text(), QStringLiteral("45"));
    // Alt with a key is a menu or button key: nothing is typed.
    QTest::keyClick(caja.Caja(), Qt::Key_7, Qt::AltModifier);
    QCOMPARE(caja.Text(), QStringLiteral("45"));
    // Characters composed by a dead key or an input method pass the filter.
    QInputMethodEvent compuesto(QString(), {});
    compuesto.setCommitString(QStringLiteral("\u00E9.5"));
    QCoreApplication::sendEvent(caja.Caja(), &compuesto);
    QCOMPARE(caja.Text(), QStringLiteral("45.5"));
}

void TstUCDextavo::textoAsignado_data()
{
    QTest::addColumn<QString>("asignado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");
    QTest::newRow("letra filtrada") << "3/4x" << "3/4" << 0.75;
    QTest::newRow("barra sola") << "/" << "" << SinCambio;
    QTest::newRow("exponente sin cifras vacia la caja") << "2E" << "" << 2.0;
    QTest::newRow("infinito por letra") << "-i" << "-" + Inf << -1000000.271047;
    QTest::newRow("vacio") << "" << "" << SinCambio;
}

void TstUCDextavo::textoAsignado()
{
    QFETCH(QString, asignado);
    QFETCH(QString, texto);
    QFETCH(double, valor);
    UCDextavo caja;
    prepara(caja);
    caja.Text(asignado);
    QCOMPARE(caja.Text(), texto);
    QCOMPARE(caja.NumAceptado(), valor);
}

void TstUCDextavo::signoDentroDelTexto()
{
    UCDextavo caja;
    prepara(caja);
    QTest::keyClicks(caja.Caja(), "12");
    QTest::keyClick(caja.Caja(), Qt::Key_Home);
    QTest::keyClick(caja.Caja(), Qt::Key_Minus, Qt::NoModifier);
    QCOMPARE(caja.Text(), QStringLiteral("-12"));
    // A sign typed in the middle goes at once, and the caret stays put.
    QTest::keyClick(caja.Caja(), Qt::Key_Right);
    QTest::keyClicks(caja.Caja(), "+");
    QCOMPARE(caja.Text(), QStringLiteral("-12"));
    QCOMPARE(caja.Caja()->cursorPosition(), 2);
    QTest::keyClicks(caja.Caja(), "5");
    QCOMPARE(caja.Text(), QStringLiteral("-152"));
    // Before the infinity sign only a sign can be typed, and it stays.
    caja.Text(QString());
    QTest::keyClicks(caja.Caja(), "i");
    QTest::keyClick(caja.Caja(), Qt::Key_Home);
    QTest::keyClicks(caja.Caja(), "7+");
    QCOMPARE(caja.Text(), "+" + Inf);
}

void TstUCDextavo::maxLength()
{
    UCDextavo caja;
    prepara(caja);
    caja.MaxLength(3);
    QTest::keyClicks(caja.Caja(), "12345");
    QCOMPARE(caja.Text(), QStringLiteral("123"));
    caja.MaxLength(-1);
    QCOMPARE(caja.MaxLength(), std::int16_t(3));
    caja.MaxLength(0);
    QTest::keyClicks(caja.Caja(), "45");
    QCOMPARE(caja.Text(), QStringLiteral("12345"));
}

// A paste goes in whole when typing it would have left every character
// where it was typed, and is refused whole otherwise: a number is never
// pasted as another with characters taken out.
void TstUCDextavo::pegado_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("caret");     // -1: the whole text selected
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("despues");
    QTest::newRow("numero") << "" << 0 << "-1.5e-7" << "-1.5E-7";
    QTest::newRow("fraccion") << "" << 0 << "-3/4" << "-3/4";
    QTest::newRow("menos tipografico") << "" << 0 << "\u22121.5e\u20137" << "-1.5E-7";
    QTest::newRow("infinito") << "" << 0 << "-i" << "-" + Inf;
    QTest::newRow("en medio") << "12" << 1 << "5.5" << "15.52";
    QTest::newRow("sobre la seleccion") << "7.25" << -1 << "8,5" << "8.5";
    QTest::newRow("dos separadores") << "" << 0 << "1.5.2" << "";
    QTest::newRow("letras") << "" << 0 << "x1.5y" << "";
    QTest::newRow("blanco") << "" << 0 << "1 000" << "";
    QTest::newRow("linea copiada") << "" << 0 << " 0.5\n" << "0.5";
    QTest::newRow("salto de linea dentro") << "" << 0 << "0.\n5" << "";
    QTest::newRow("signo en medio") << "" << 0 << "3-4" << "";
    QTest::newRow("signo ante un signo") << "-5" << 0 << "+" << "-5";
    // Typed, the "2" would take the place of the sign, which then goes.
    QTest::newRow("cifra ante el signo") << "-5" << 0 << "2e" << "-5";
    QTest::newRow("tercera cifra del exponente") << "" << 0 << "2e123" << "";
    QTest::newRow("cifras ante infinito") << "" << 0 << "5i" << "";
    QTest::newRow("segundo separador con la caja") << "2.5" << 3 << ".1" << "2.5";
    QTest::newRow("barra tras exponente") << "2E5" << 3 << "/3" << "2E5";
    QTest::newRow("seleccion rechazada queda") << "7.25" << -1 << "8..5" << "7.25";
    // The no-break blank that groups the thousands of a number shown.
    QTest::newRow("miles") << "" << 0 << "-537\u00A0032.938" << "-537032.938";
    QTest::newRow("miles de fraccion") << "" << 0 << "1\u00A0234/5\u00A0000" << "1234/5000";
    QTest::newRow("miles tras cifras") << "1" << 1 << "\u00A0234" << "1234";
    QTest::newRow("miles en decimales") << "" << 0 << "0.123\u00A0456" << "";
    QTest::newRow("miles tras separador en la caja") << "0.1" << 3 << "23\u00A0456" << "0.1";
    QTest::newRow("miles en exponente") << "" << 0 << "1E1\u00A0234" << "";
    QTest::newRow("miles sin cifra antes") << "" << 0 << "-\u00A0234" << "";
    QTest::newRow("miles dobles") << "" << 0 << "1\u00A0\u00A0234" << "";
}

void TstUCDextavo::pegado()
{
    QFETCH(QString, antes);
    QFETCH(int, caret);
    QFETCH(QString, pegado);
    QFETCH(QString, despues);
    UCDextavo caja;
    prepara(caja);
    caja.Text(antes);
    if (caret < 0)
        caja.Caja()->selectAll();
    else
        caja.Caja()->setCursorPosition(caret);
    QGuiApplication::clipboard()->setText(pegado);
    QTest::keyClick(caja.Caja(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja.Text(), despues);

    // On desktops with a selection clipboard the middle button pastes it.
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    caja.Text(antes);
    caja.Caja()->setCursorPosition(std::max(caret, 0));
    QGuiApplication::clipboard()->setText(pegado, QClipboard::Selection);
    QTest::mouseClick(caja.Caja(), Qt::MiddleButton);
    if (caret >= 0)
        QCOMPARE(caja.Text(), despues);
}

// Short texts of the characters that matter, pasted and typed into the same
// box at the same place: a paste goes in exactly when typing gives the text
// as written, and then gives what typing gives (the blanks around a pasted
// text are not typed).
void TstUCDextavo::pegadoComoTecleado()
{
    const QString letras = QStringLiteral("0123456789.,eE+-/iI x");
    const QStringList bases = {"", "5", "-5", "2.5", "3/4", "2E5", "2E-1", "-i", "i", "1.5/2"};
    std::mt19937 azar(7);
    const auto hasta = [&azar](int n) { return int(azar() % unsigned(n)); };
    UCDextavo pegada, tecleada;
    prepara(pegada);
    prepara(tecleada);
    for (char sep : {'.', ','}) {
        rt::FijaSeparadorLocal(sep);
        for (int vez = 0; vez < 1500; ++vez) {
            QString texto;
            for (int k = 1 + hasta(5); k > 0; --k)
                texto += letras.at(hasta(int(letras.size())));
            pegada.Text(bases.at(vez % bases.size()));
            tecleada.Text(bases.at(vez % bases.size()));
            const QString base = pegada.Text();
            const int caret = hasta(int(base.size()) + 1);
            pegada.Caja()->setCursorPosition(caret);
            tecleada.Caja()->setCursorPosition(caret);
            QGuiApplication::clipboard()->setText(texto);
            QTest::keyClick(pegada.Caja(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(tecleada.Caja(), texto.trimmed());

            QString escrito = texto.trimmed().toUpper();
            escrito.replace(QLatin1Char('.'), QLatin1Char(sep)).replace(QLatin1Char(','), QLatin1Char(sep));
            escrito.replace(QLatin1Char('I'), Inf.at(0));
            const bool comoEscrito = tecleada.Text() == base.left(caret) + escrito + base.mid(caret);
            const QString esperado = comoEscrito ? tecleada.Text() : base;
            QVERIFY2(pegada.Text() == esperado,
                     qPrintable(QStringLiteral("'%1' pegado en '%2' en %3: '%4', tecleado '%5'")
                                    .arg(texto, base).arg(caret).arg(pegada.Text(), tecleada.Text())));
        }
    }
}

// A number as the windows show it, its thousands grouped, pasted into the
// box reads as the same number, whichever the desktop's separator.
void TstUCDextavo::numeroMostradoVuelve()
{
    UCDextavo caja;
    prepara(caja);
    for (char sep : {'.', ','}) {
        rt::FijaSeparadorLocal(sep);
        for (double v : {537032.938, 1234.0, -1234567.5, 1000000.271}) {
            const std::string mostrado = rt::Formato(v, std::floor(v) == v ? "###,###,###,##0" : "##,###,###,##0.###");
            QVERIFY(mostrado.find(sep == '.' ? ',' : '.') == std::string::npos);
            caja.Text(QStringLiteral("7"));
            caja.Caja()->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromStdString(mostrado));
            QTest::keyClick(caja.Caja(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(caja.Valida(), std::int16_t(0));
            QCOMPARE(caja.NumAceptado(), v);
        }
    }
}

void TstUCDextavo::validacionAlSalir()
{
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *caja = new UCDextavo(&ventana);
    auto *otra = new QLineEdit(&ventana);
    capa->addWidget(caja);
    capa->addWidget(otra);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    int llamadas = 0;
    bool cancelar = true;
    connect(caja, &UCDextavo::Validate, caja, [&](bool &cancel) {
        ++llamadas;
        cancel = cancelar;
    });
    caja->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return caja->Caja()->hasFocus(); }));
    otra->setFocus(Qt::TabFocusReason);
    QCOMPARE(llamadas, 1);
    QVERIFY(QTest::qWaitFor([&] { return caja->Caja()->hasFocus(); }));
    cancelar = false;
    otra->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    QVERIFY(otra->hasFocus());
}

void TstUCDextavo::soltarEnLaCaja()
{
    UCDextavo caja;
    prepara(caja);
    QSignalSpy soltado(&caja, &UCDextavo::DragDrop);
    QMimeData datos;
    datos.setText(QStringLiteral("12.5"));
    QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caja.Caja(), &entra);
    QVERIFY(entra.isAccepted());
    QDropEvent suelta(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caja.Caja(), &suelta);
    QCOMPARE(soltado.count(), 1);
    QCOMPARE(soltado.at(0).at(1).toString(), QStringLiteral("12.5"));
    QCOMPARE(caja.Text(), QString());   // the host decides what the drop means
}

QTEST_MAIN(TstUCDextavo)
#include "tst_UCDextavo.moc"
