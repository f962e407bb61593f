// One table of answers to the constructions, as a student writes them.
// Short decimals ("0.5", "-0.1", "13.6") are exact as typed, so no
// rounding stands for a multiple zero that they miss: wrong answers
// written with them are refused as their fractions are, with "." and with
// ",". Rounded right answers are accepted however they are written
// (expanded, a negated group, x before or after a bracket, factored), and
// so is an exact right answer whose P' has triple zeros. Texts pasted with
// thousands of added decimals are refused by the bound of the work or
// judged as their short form is.
#include "EscenaConstruccion.h"
#include "RequisitosConstruccion.h"

#include "FilasMensajes.h"

#include <QClipboard>
#include <QGuiApplication>

#include <vector>

Q_DECLARE_METATYPE(std::vector<float>)

namespace {

using E = EscenaConstruccion;

// How the answer reaches the box: typed key by key, or pasted (a text too
// long to type); as p, or as q once p was accepted and "Sí" answered.
enum class Modo { Tecleada, Pegada, Segunda };

// The requirements, set by the draws as the windows draw them.
std::vector<float> Raices(const std::vector<int> &raices)
{
    return std::vector<float>{Cuantos(static_cast<int>(raices.size()), 6)} + Valores(raices, 10);
}
// Classes: minimum, maximum, inflection with a horizontal tangent.
enum Clase { Minimo, Maximo, Inflexion };
std::vector<float> Clases(const std::vector<int> &abscisas, const std::vector<Clase> &clases)
{
    std::vector<float> sorteos = std::vector<float>{abscisas.size() == 2 ? 0.1f : 0.4f} + Valores(abscisas, 9);
    for (Clase c : clases)
        sorteos.push_back(c == Minimo ? 0.0f : c == Maximo ? 0.4f : 0.7f);
    return sorteos;
}
std::vector<float> Inflexiones(const std::vector<int> &abscisas)
{
    return std::vector<float>{abscisas.size() == 2 ? 0.1f : 0.6f} + Valores(abscisas, 9);
}

constexpr int Raiz = 0, Signo = 1, Clasificacion = 7, PuntosInflexion = 9;

QString Exito(int n)
{
    return E::Exito(n);
}
QString Error(int n, const std::string &prefijo = {})
{
    return E::Error(n, prefijo);
}

// A long sum of decimals pasted after a short answer, to the given length.
QString Alargada(const QString &inicio, const QString &sumando, int largo)
{
    QString texto = inicio;
    while (texto.size() + sumando.size() <= largo)
        texto += sumando;
    return texto;
}

} // namespace

class tst_RedondeoConstrucciones : public QObject {
    Q_OBJECT

private:
    static void Fila(const char *que, int concepto, const std::vector<float> &sorteos, const QString &respuesta,
                     const QStringList &mensajes, Modo modo = Modo::Tecleada, const QString &primera = {})
    {
        QTest::addRow("%s: %s", que, qPrintable(respuesta.left(60)))
            << concepto << sorteos << respuesta << mensajes << static_cast<int>(modo) << primera;
    }
    // The row with "." and again with "," as the decimal mark.
    static void ConAmbasMarcas(const char *que, int concepto, const std::vector<float> &sorteos,
                               const QString &respuesta, const QStringList &mensajes)
    {
        Fila(que, concepto, sorteos, respuesta, mensajes);
        if (respuesta.contains(QLatin1Char('.')))
            Fila(que, concepto, sorteos, QString(respuesta).replace(QLatin1Char('.'), QLatin1Char(',')), mensajes);
    }

private slots:
    void juicio_data()
    {
        QTest::addColumn<int>("concepto");
        QTest::addColumn<std::vector<float>>("sorteos");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QStringList>("mensajes"); // the one shown, any of them
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("primera"); // p, where q is judged

        // Wrong answers with short decimals, and their fractions: a zero
        // beside a required double or triple root, an extremum where an
        // "i" is asked, P' or P'' touching zero with a sign change beside
        // it.
        const QStringList otraRaiz{Error(FilaError::OtrasRaicesReales)};
        ConAmbasMarcas("signo, 3 dos veces, + +", Signo, RequisitoSigno({3, 3}, false), "0.5x^2-3.25x+5.25", otraRaiz);
        Fila("signo, 3 dos veces, + +", Signo, RequisitoSigno({3, 3}, false), "1/2(x-3)(x-7/2)", otraRaiz);
        ConAmbasMarcas("signo, 3 dos veces, - -", Signo, RequisitoSigno({3, 3}, true), "-0.2x^2+1.3x-2.1", otraRaiz);
        Fila("signo, 3 dos veces, - -", Signo, RequisitoSigno({3, 3}, true), "-1/5(x-3)(x-7/2)", otraRaiz);
        ConAmbasMarcas("signo, 2 dos veces y 5", Signo, RequisitoSigno({2, 2, 5}, false), "-0.1x^3+1x^2-3.1x+3",
                       otraRaiz);
        Fila("signo, 2 dos veces y 5", Signo, RequisitoSigno({2, 2, 5}, false), "-1/10(x-2)(x-3)(x-5)", otraRaiz);
        ConAmbasMarcas("signo, 2 dos veces", Signo, RequisitoSigno({2, 2}, false), "(x-2)(0.2x-0.5)", otraRaiz);
        Fila("signo, 2 dos veces", Signo, RequisitoSigno({2, 2}, false), "(x-2)(1/5x-1/2)", otraRaiz);
        ConAmbasMarcas("signo, 4 tres veces, - +", Signo, RequisitoSigno({4, 4, 4}, true), "0.3x^3-3.5x^2+13.6x-17.6",
                       otraRaiz);
        Fila("signo, 4 tres veces, - +", Signo, RequisitoSigno({4, 4, 4}, true), "3/10(x-4)^2(x-11/3)", otraRaiz);
        ConAmbasMarcas("signo, 1 tres veces, + -", Signo, RequisitoSigno({1, 1, 1}, false),
                       "-0.5x^3+1.5x^2-1.495x+0.495", otraRaiz);
        Fila("signo, 1 tres veces, + -", Signo, RequisitoSigno({1, 1, 1}, false), "-1/2(x-9/10)(x-1)(x-11/10)",
             otraRaiz);
        const QStringList claseEn4{Error(FilaError::TipoDePuntoEquivocado, "4")};
        ConAmbasMarcas("clasificacion, 0 m, 4 i", Clasificacion, Clases({0, 4}, {Minimo, Inflexion}),
                       "0.3x^4-3.6x^3+12x^2", claseEn4);
        Fila("clasificacion, 0 m, 4 i", Clasificacion, Clases({0, 4}, {Minimo, Inflexion}), "3/10x^4-18/5x^3+12x^2",
             claseEn4);
        const QStringList claseEn2{Error(FilaError::TipoDePuntoEquivocado, "2")};
        ConAmbasMarcas("clasificacion, -2 m, 2 i", Clasificacion, Clases({-2, 2}, {Minimo, Inflexion}),
                       "0.3x^4-x^3-2.4x^2+12x", claseEn2);
        Fila("clasificacion, -2 m, 2 i", Clasificacion, Clases({-2, 2}, {Minimo, Inflexion}),
             "3/10x^4-x^3-12/5x^2+12x", claseEn2);
        const QStringList claseEn3{Error(FilaError::TipoDePuntoEquivocado, "3")};
        ConAmbasMarcas("clasificacion, 0 M, 3 m", Clasificacion, Clases({0, 3}, {Maximo, Minimo}),
                       "0.12x^5-1.425x^4+6x^3-9.45x^2", claseEn3);
        Fila("clasificacion, 0 M, 3 m", Clasificacion, Clases({0, 3}, {Maximo, Minimo}),
             "3/25x^5-57/40x^4+6x^3-189/20x^2", claseEn3);
        ConAmbasMarcas("inflexion, 0 y 3", PuntosInflexion, Inflexiones({0, 3}), "0.4x^6-6x^5+33x^4-72x^3+x",
                       claseEn3);
        Fila("inflexion, 0 y 3", PuntosInflexion, Inflexiones({0, 3}), "2/5x^6-6x^5+33x^4-72x^3+x", claseEn3);

        // Rounded right answers whose digits cancel at the point: the
        // larger cluster of the parity asked stands for the root.
        const QStringList signoBien{Exito(FilaExito::CumpleLoPedido)};
        ConAmbasMarcas("signo, 1 una vez, + -", Signo, RequisitoSigno({1}, false), "-0.333333x^3+x^2-x+0.333333",
                       signoBien);
        ConAmbasMarcas("signo, 1 una vez, + -", Signo, RequisitoSigno({1}, false), "-0.3333333x^3+x^2-x+0.3333333",
                       signoBien);
        ConAmbasMarcas("signo, 1 dos veces, + +", Signo, RequisitoSigno({1, 1}, false),
                       "0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", signoBien);
        ConAmbasMarcas("signo, 2 una vez, + -", Signo, RequisitoSigno({2}, false), "(x-2)(-0.33333x^2+1.33333x-1.33333)",
                       signoBien);
        ConAmbasMarcas("signo, -2 y 1, - + -", Signo, RequisitoSigno({-2, 1}, true),
                       "(x+2)(x-1)(-0.333333x^2+0.666667x-0.333333)", signoBien);

        // Exact: P' = -x^3 (x + 3)^3 (x + 5)^3, a minimum at -3, a maximum at 0.
        const QStringList clasesBien{Exito(FilaExito::TienePuntosCriticos)};
        ConAmbasMarcas("clasificacion exacta, -3 m, 0 M", Clasificacion, Clases({-3, 0}, {Minimo, Maximo}),
                       "-0.1x^10-8/3x^9-29.625x^8-176x^7-592.5x^6-1080x^5-843.75x^4", clasesBien);

        // 5/6 (x - 3)^5 rounded, however it is written.
        const QStringList raicesBien{Exito(FilaExito::CumpleYPregunta)};
        for (const std::vector<int> &raices : {std::vector<int>{3}, std::vector<int>{3, 3, 3, 3, 3}}) {
            const char *que = raices.size() == 1 ? "raices, 3" : "raices, 3 cinco veces";
            for (const char *forma : {"0.83333333x^5-12.5x^4+75x^3-225x^2+337.5x-202.5",
                                      "-(-0.83333333x^5+12.5x^4-75x^3+225x^2-337.5x+202.5)",
                                      "(0.83333333x^4-12.5x^3+75x^2-225x+337.5)x-202.5",
                                      "x(0.83333333x^4-12.5x^3+75x^2-225x+337.5)-202.5",
                                      "-x(-0.83333333x^4+12.5x^3-75x^2+225x-337.5)-202.5", "0.83333333(x-3)^5"})
                ConAmbasMarcas(que, Raiz, Raices(raices), QString::fromLatin1(forma), raicesBien);
        }
        for (const char *forma :
             {"-0.66666667x^5+10x^4-60x^3+180x^2-270x+162", "-(0.66666667x^5-10x^4+60x^3-180x^2+270x-162)"})
            ConAmbasMarcas("signo, 3 cinco veces, + -", Signo, RequisitoSigno({3, 3, 3, 3, 3}, false),
                           QString::fromLatin1(forma), signoBien);
        for (const char *forma : {"0.0033333x^3+0.03x^2+0.09x+0.09", "-(-0.0033333x^3-0.03x^2-0.09x-0.09)"})
            ConAmbasMarcas("signo, -3 tres veces, - +", Signo, RequisitoSigno({-3, -3, -3}, true),
                           QString::fromLatin1(forma), signoBien);

        // Pasted to the box's length: refused by the bound of the work, or
        // judged as the short answer is.
        const QString corta = QStringLiteral("(x-1)^2+0.0000001");
        const QStringList acotada{Error(FilaError::RaicesDemasiadoJuntas), Exito(FilaExito::CumpleYPregunta)};
        Fila("raices, 1 dos veces, corta", Raiz, Raices({1, 1}), corta, {Exito(FilaExito::CumpleYPregunta)});
        for (const char *sumando : {"+0.001-0.001", "+0.5-0.5"})
            Fila("raices, 1 dos veces, pegada", Raiz, Raices({1, 1}),
                 Alargada(corta, QString::fromLatin1(sumando), 32767), acotada, Modo::Pegada);
        Fila("raices, 1 dos veces, segunda pegada", Raiz, Raices({1, 1}),
             Alargada(corta, QStringLiteral("+0.001-0.001"), 32765),
             {Error(FilaError::RaicesDemasiadoJuntas), Exito(FilaExito::SegundoCumple)}, Modo::Segunda,
             QStringLiteral("2(x-1)^2"));
        // Degree 51, its fraction written with 15 digits: judged, not
        // refused by the bound.
        const PoliExacto grado51 =
            Factores(Racional(1, 3), {{-1, 1}, {1, 2}}) * PoliExacto::DesdeCoeficientes({1, 0, 1}).Potencia(24);
        Fila("signo, -1 y 1 dos veces, grado 51", Signo, RequisitoSigno({-1, 1, 1}, true), Redondeado(grado51, 15),
             signoBien, Modo::Pegada);
    }

    void juicio()
    {
        QFETCH(int, concepto);
        QFETCH(std::vector<float>, sorteos);
        QFETCH(QString, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(int, modo);
        QFETCH(QString, primera);

        EscenaConstruccion s;
        Elige<VentanaConstruccion>(s, concepto, sorteos);
        VentanaConstruccion *w = ConstruccionAbierta();
        QVERIFY(w);
        if (static_cast<Modo>(modo) == Modo::Segunda) {
            QCOMPARE(s.responde(*w, primera).size(), 1);
            QCOMPARE(w->IndiceCaja(), 1);
            SesionPrueba::Pulsa(w->CmdSi());
        }
        QStringList vistos;
        if (static_cast<Modo>(modo) == Modo::Tecleada) {
            vistos = s.responde(*w, respuesta);
        } else {
            s.mensajes.clear();
            RichTextPolin &caja = *w->RtpPidePoliR(w->IndiceCaja());
            caja.Text(QString());
            caja.setFocus();
            QGuiApplication::clipboard()->setText(respuesta);
            QTest::keyClick(caja.Caja(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(caja.Text().size() > 1000, true);
            QTest::keyClick(caja.Caja(), Qt::Key_Return);
            vistos = s.mensajes;
        }
        QCOMPARE(vistos.size(), 1);
        QVERIFY2(mensajes.contains(vistos.front()), qPrintable(vistos.front()));
    }
};

QTEST_MAIN(tst_RedondeoConstrucciones)
#include "tst_RedondeoConstrucciones.moc"
