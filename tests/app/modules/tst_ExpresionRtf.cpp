// Rich-text writing of the shared routines, checked character by character
// in a real rich text box: a typeset polynomial, infinity signs in interval
// sentences, and numbered lines with subscript indices.
#include "Collpolinomio.h"
#include "EscribeNumero.h"
#include "ExpresionRtf.h"
#include "Regional.h"
#include "RichTextBox.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <cmath>

namespace {

struct Formato {
    double tamano;
    int desplazamiento;
};

// Size and raise of every character, compared with an expected table.
void comparaTramos(const RichTextBox &caja, const QList<Formato> &esperado)
{
    QCOMPARE(QString::fromStdString(caja.Text()).toUcs4().size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        QCOMPARE(caja.TamanoCaracter(i), esperado[i].tamano);
        QCOMPARE(caja.DesplazamientoCaracter(i), esperado[i].desplazamiento);
    }
}

PoliPtr polinomio(std::initializer_list<std::pair<double, int>> terminos)
{
    PoliPtr p = Collpolinomio::Nuevo();
    for (auto [c, e] : terminos)
        p->Agrega(c, std::int16_t(e));
    return p;
}

const std::string Infinito = "\u221E";

// The polynomial written in x as the box used to receive it: the whole text
// with a "^" before each exponent, formatted through the selection, one
// exponent at a time. The reference for the one-pass writing.
void DespliegaPorSeleccion(const Collpolinomio &p, rt::CajaRtf &caja)
{
    std::string t;
    for (const auto &m : p) {
        const double c = m->coef();
        t += c < 0 ? "-" : "+";
        if (!((c == 1.0 || c == -1.0) && m->expon() != 0))
            t += EscribeNumero(std::fabs(c), 3, 3);
        if (m->expon() > 0)
            t += "x";
        if (m->expon() > 1)
            t += "^" + std::to_string(m->expon());
    }
    if (t.empty())
        t = "0";
    else if (t[0] == '+')
        t.erase(0, 1);
    caja.SetText(t);
    caja.SetSelStart(0);
    caja.SetSelLength(int(t.size()));
    caja.SetSelFontSize(12);
    caja.SetSelCharOffset(-40);
    caja.SetSelFontName("Lucida Sans Unicode");
    const auto eleva = [&](std::size_t inicio, std::size_t fin) {
        while (fin < t.size() && std::isdigit(static_cast<unsigned char>(t[fin])))
            ++fin;
        caja.SetSelStart(int(inicio));
        caja.SetSelLength(int(fin - inicio));
        caja.SetSelFontSize(9);
        caja.SetSelCharOffset(40);
        return fin;
    };
    for (auto q = t.find('^'); q != std::string::npos; q = t.find('^', eleva(q, q))) {
        caja.SetSelStart(int(q));
        caja.SetSelLength(1);
        caja.SetSelText("");
        t.erase(q, 1);
    }
    for (auto q = t.find('e'); q != std::string::npos; q = t.find('e', eleva(q, std::min(q + 2, t.size()))))
        ;
    caja.SetSelStart(int(t.size()));
}

// Every character of the document (break marks too) with its whole format,
// and the caret with its typing format.
QStringList Documento(const RichTextBox &caja)
{
    QStringList r;
    const QTextDocument *doc = caja.document();
    r << QStringLiteral("bloque %1").arg(QDebug::toString(doc->begin().charFormat().properties()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString formato = QDebug::toString(f.charFormat().properties());
            for (QChar ch : f.text())
                r << QStringLiteral("U+%1 %2").arg(ch.unicode(), 4, 16, QLatin1Char('0')).arg(formato);
        }
    const QTextCursor c = caja.textCursor();
    r << QStringLiteral("cursor %1-%2 %3")
             .arg(c.anchor())
             .arg(c.position())
             .arg(QDebug::toString(c.charFormat().properties()));
    return r;
}

} // namespace

Q_DECLARE_METATYPE(PoliPtr)

class TstExpresionRtf : public QObject {
    Q_OBJECT
private slots:
    void init() { rt::FijaSeparadorLocal('.'); }
    void despliegaPoliCaja();
    void despliegaDeUnaVez_data();
    void despliegaDeUnaVez();
    void infinitoEnIntervalos_data();
    void infinitoEnIntervalos();
    void infinitoConservaFormato();
    void lineasConSubindice();
    void cadaCajaSuLista();
};

// Two lists on screen at once (the report and an exercise) never mix.
void TstExpresionRtf::cadaCajaSuLista()
{
    RichTextBox informe, ejercicio;
    EscribeExpresionRtf(informe, "", 1);
    EscribeExpresionRtf(informe, "-1", 0);
    EscribeExpresionRtf(ejercicio, "", 1);
    EscribeExpresionRtf(ejercicio, "2", 0);
    EscribeExpresionRtf(informe, "3", 0);
    QCOMPARE(informe.Text(), std::string("x1= -1\nx2= 3\n"));
    QCOMPARE(ejercicio.Text(), std::string("x1= 2\n"));
}

void TstExpresionRtf::despliegaPoliCaja()
{
    RichTextBox caja;
    caja.setVisible(false);
    DespliegaPoliCaja(*polinomio({{3, 2}, {-1, 1}, {5, 0}}), caja);
    QVERIFY(caja.isVisible());
    QVERIFY(caja.Locked());
    QCOMPARE(caja.Text(), std::string("3x2-x+5"));
    const Formato n{12, -40}, e{9, 40};
    comparaTramos(caja, {n, n, e, n, n, n, n});
    for (int i = 0; i < 7; ++i)
        QCOMPARE(caja.FuenteCaracter(i), QStringLiteral("Lucida Sans Unicode"));

    DespliegaPoliCaja(*polinomio({{-1, 3}, {2.5, 1}, {-1, 0}}), caja);
    QCOMPARE(caja.Text(), std::string("-x3+2.5x-1"));
    comparaTramos(caja, {n, n, e, n, n, n, n, n, n, n});
}

void TstExpresionRtf::despliegaDeUnaVez_data()
{
    QTest::addColumn<PoliPtr>("p");
    QTest::addColumn<bool>("polinomio"); // a box that shows a polynomial (break marks, its own view)
    PoliPtr factores = polinomio({{1, 0}});
    for (int k = -49; k <= 50; ++k)
        factores = factores->Producto(*polinomio({{1, 1}, {k / 10.0, 0}}));
    const struct {
        const char *nombre;
        PoliPtr p;
    } casos[] = {
        {"cero", Collpolinomio::Nuevo()},
        {"grado 3", polinomio({{-1, 3}, {2.5, 1}, {-1, 0}})},
        {"exponentes de numeros", polinomio({{1.5e-07, 12}, {2e20, 2}, {-1.0 / 3, 1}, {1e-05, 0}})},
        {"(x+1)^100", polinomio({{1, 1}, {1, 0}})->Potencia(100)},
        {"(x-0.5)^100", polinomio({{1, 1}, {-0.5, 0}})->Potencia(100)},
        {"100 factores", factores},
    };
    for (const auto &c : casos) {
        QTest::addRow("%s, caja de polinomio", c.nombre) << c.p << true;
        QTest::addRow("%s, caja simple", c.nombre) << c.p << false;
    }
}

// Written at once, the box holds what formatting it run by run gave:
// the same characters with the same formats and caret. A polynomial's box
// opens on its first line; any other shows the caret.
void TstExpresionRtf::despliegaDeUnaVez()
{
    QFETCH(PoliPtr, p);
    QFETCH(bool, polinomio);
    RichTextBox antes, ahora;
    for (RichTextBox *caja : {&antes, &ahora}) {
        caja->resize(300, 120);
        caja->SetMuestraPolinomio(polinomio);
        caja->SetText("texto anterior");
        caja->show();
    }
    DespliegaPorSeleccion(*p, antes);
    p->Despliega(ahora, "");
    QCOMPARE(ahora.Text(), antes.Text());
    QCOMPARE(Documento(ahora), Documento(antes));
    if (polinomio)
        QCOMPARE(ahora.verticalScrollBar()->value(), 0);
    else
        QVERIFY(ahora.viewport()->rect().contains(ahora.cursorRect()));
}

void TstExpresionRtf::infinitoEnIntervalos_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("despues");
    const QString inf = QString::fromStdString(Infinito);
    QTest::newRow("izquierdo") << "En  (-I , 2) ;  P(x) es  Creciente"
                               << "En  (-" + inf + " , 2) ;  P(x) es  Creciente";
    QTest::newRow("derecho") << "[3 , I)" << "[3 , " + inf + ")";
    QTest::newRow("dos lineas") << "\nEn  (-I , 0) ;  P(x) es Convexa\nEn  (0 , I) ;  P(x) es Cóncava"
                                << "\nEn  (-" + inf + " , 0) ;  P(x) es Convexa\nEn  (0 , " + inf
                                       + ") ;  P(x) es Cóncava";
    // A capital I inside a word is not the marker.
    QTest::newRow("palabra") << "Intervalo (-I , 1)" << "Intervalo (-" + inf + " , 1)";
    QTest::newRow("sin marca") << "P(x) es positiva en todo el dominio" << "P(x) es positiva en todo el dominio";
}

void TstExpresionRtf::infinitoEnIntervalos()
{
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    RichTextBox caja;
    caja.SetText(antes.toStdString());
    PoneInfinitoRtf(caja);
    QCOMPARE(QString::fromStdString(caja.Text()), despues);
    const QList<uint> puntos = despues.toUcs4();
    for (int i = 0; i < puntos.size(); ++i)
        QCOMPARE(caja.FuenteCaracter(i) == QLatin1String("Symbol"), puntos[i] == 0x221E);
    QCOMPARE(caja.SelStart(), int(puntos.size()));
    QCOMPARE(caja.SelLength(), 0);
}

void TstExpresionRtf::infinitoConservaFormato()
{
    // The sentence was written raised and at 11 points: only the sign's font
    // changes, and a sign that was already there also gets the font.
    RichTextBox caja;
    caja.SetText("(-I , " + Infinito + ")");
    caja.SetSelStart(0);
    caja.SetSelLength(8);
    caja.SetSelFontSize(11);
    caja.SetSelCharOffset(20);
    PoneInfinitoRtf(caja);
    QCOMPARE(caja.Text(), "(-" + Infinito + " , " + Infinito + ")");
    comparaTramos(caja, QList<Formato>(8, Formato{11, 20}));
    QCOMPARE(caja.FuenteCaracter(2), QStringLiteral("Symbol"));
    QCOMPARE(caja.FuenteCaracter(6), QStringLiteral("Symbol"));
    QCOMPARE(caja.FuenteCaracter(0), QStringLiteral("Arial"));
}

void TstExpresionRtf::lineasConSubindice()
{
    RichTextBox caja;
    EscribeExpresionRtf(caja, "", 1);
    EscribeExpresionRtf(caja, "a", 0);
    EscribeExpresionRtf(caja, "b", 0);
    QCOMPARE(caja.Text(), std::string("x1= a\nx2= b\n"));
    const Formato t{10, 20}, s{7, -50};
    // The line breaks count as characters of the box; every character is
    // in the box's own font.
    const QList<Formato> esperado{t, s, t, t, t, t, t, s, t, t, t, t};
    for (int i = 0; i < esperado.size(); ++i) {
        if (caja.Text()[std::size_t(i)] == '\n')
            continue;
        QCOMPARE(caja.TamanoCaracter(i), esperado[i].tamano);
        QCOMPARE(caja.DesplazamientoCaracter(i), esperado[i].desplazamiento);
        QCOMPARE(caja.FuenteCaracter(i), QStringLiteral("Arial"));
    }
    // A list given at once is the same box as its lines given one by one,
    // a "%" in a text included.
    RichTextBox deUnaVez;
    EscribeExpresionRtf(deUnaVez, "", 1);
    EscribeListaRtf(deUnaVez, {"a", "b"});
    QCOMPARE(Documento(deUnaVez), Documento(caja));
    EscribeListaRtf(deUnaVez, {"50%"});
    QCOMPARE(deUnaVez.Text(), std::string("x1= a\nx2= b\nx3= 50%\n"));
    // Starting a new list forgets the lines but leaves the box alone.
    EscribeExpresionRtf(caja, "", 1);
    QCOMPARE(caja.Text(), std::string("x1= a\nx2= b\n"));
    EscribeExpresionRtf(caja, "c", 0);
    QCOMPARE(caja.Text(), std::string("x1= c\n"));

    // Two-digit line numbers are one subscript run.
    EscribeExpresionRtf(caja, "", 1);
    for (int k = 1; k <= 10; ++k)
        EscribeExpresionRtf(caja, "v", 0);
    const std::string texto = caja.Text();
    const int p = int(texto.rfind("x10"));
    QCOMPARE(caja.TamanoCaracter(p + 1), 7.0);
    QCOMPARE(caja.TamanoCaracter(p + 2), 7.0);
    QCOMPARE(caja.TamanoCaracter(p + 3), 10.0);
    QCOMPARE(texto.substr(std::size_t(p)), std::string("x10= v\n"));
    EscribeExpresionRtf(caja, "", 1);
}

QTEST_MAIN(TstExpresionRtf)
#include "tst_ExpresionRtf.moc"
