// Verdicts of the constructions on right answers that rounding used to
// refuse (high multiplicities, factors without real roots, coefficients in
// the billions, fractions typed as rounded decimals), beside the really
// wrong answers next to them, which keep their messages.
#include "EscenaConstruccion.h"

#include "frmConClaPtoCriti.h"
#include "frmConConcavidad.h"
#include "frmConExtension.h"
#include "frmConMaxMinAbs.h"
#include "frmConMonotonia.h"
#include "frmConParidad.h"
#include "frmConPosi.h"
#include "frmConPtoCritico.h"
#include "frmConPuntosInfle.h"
#include "frmConRaices.h"
#include "frmConRango.h"

#include "../analysis/SemillasPrueba.h"
#include "FactoresExactos.h"

#include "Collpolinomio.h"
#include "FilasMensajes.h"
#include "Regional.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace {

using E = EscenaConstruccion;

// The draws of a list of whole numbers below tope, one sign draw and one
// size draw each (CInt(10 r) odd gives a negative value).
std::vector<float> Valores(const std::vector<int> &valores, int tope)
{
    std::vector<float> sorteos;
    for (int v : valores) {
        sorteos.push_back(v < 0 ? 0.1f : 0.0f);
        sorteos.push_back((std::abs(v) + 0.5f) / static_cast<float>(tope));
    }
    return sorteos;
}

// The draw of EnteroAzar1(tope) giving n.
float Cuantos(int n, int tope)
{
    return (n - 0.5f) / static_cast<float>(tope);
}

template <class T> T *Elige(EscenaConstruccion &s, int concepto, std::vector<float> sorteos)
{
    for (float r : sorteos)
        rt::ProgramaAzar({r});
    frmConceptos *selector = s.Ventana<frmConceptos>() ? s.Ventana<frmConceptos>() : s.abreSelector();
    selector->OptConcepto(concepto)->click();
    SesionPrueba::Suelta();
    return SesionPrueba::Ventana<T>();
}

std::vector<float> operator+(std::vector<float> a, const std::vector<float> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sign construction's draws: how many roots, the roots, the first sign.
std::vector<float> RequisitoSigno(const std::vector<int> &raices, bool negativo)
{
    return std::vector<float>{Cuantos(static_cast<int>(raices.size()), 8)} + Valores(raices, 5) +
           std::vector<float>{negativo ? 0.1f : 0.0f};
}

// p written out term by term, each coefficient as its exact fraction.
QString Desarrollado(const Collpolinomio &p)
{
    const PoliExacto &e = p.Exacto();
    QString texto;
    for (int k = e.Grado(); k >= 0; --k) {
        const Racional c = e.Coeficiente(k);
        if (c.EsCero())
            continue;
        if (!texto.isEmpty() && c.Signo() > 0)
            texto += QLatin1Char('+');
        texto += QString::fromStdString(c.Texto());
        if (k > 0)
            texto += QStringLiteral("x^%1").arg(k);
    }
    return texto;
}

// p written out with each coefficient rounded to cifras significant
// digits, as a student types a fraction; exacto gets what the text says.
QString Redondeado(const PoliExacto &e, int cifras = 8, PoliExacto *exacto = nullptr)
{
    QString texto;
    std::vector<Racional> tecleados(static_cast<std::size_t>(e.Grado() + 1), Racional(0));
    for (int k = e.Grado(); k >= 0; --k) {
        const double c = e.Coeficiente(k).ADouble();
        if (c == 0)
            continue;
        // Written out in full: the parser reads no exponents.
        const int decimales = std::max(0, cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(c)))));
        const QString numero = QString::number(c, 'f', decimales);
        tecleados[static_cast<std::size_t>(k)] = *Racional::DesdeTexto(numero.toStdString());
        if (!texto.isEmpty() && c > 0)
            texto += QLatin1Char('+');
        texto += numero;
        if (k > 0)
            texto += QStringLiteral("x^%1").arg(k);
    }
    if (exacto)
        *exacto = PoliExacto::DesdeCoeficientes(tecleados);
    return texto;
}
QString Redondeado(const Collpolinomio &p)
{
    return Redondeado(p.Exacto());
}

// c prod (x - r)^m, exactly.
PoliExacto Factores(const Racional &c, const std::map<double, int> &factores)
{
    PoliExacto p = PoliExacto::Constante(c);
    for (auto [r, m] : factores)
        p = p * PoliExacto::Lineal(Racional::DesdeDouble(r)).Potencia(m);
    return p;
}

// principal * prod (x - r)^m, integrated once.
PoliPtr Primitiva(double principal, const std::vector<std::pair<double, int>> &factores)
{
    auto p = Collpolinomio::Nuevo();
    p->Agrega(principal, 0);
    for (auto [r, m] : factores)
        for (int k = 0; k < m; ++k) {
            auto f = Collpolinomio::Nuevo();
            f->Agrega(1, 1);
            if (r != 0)
                f->Agrega(-r, 0);
            p = p->Producto(*f);
        }
    return p->Integral();
}

// An answer and the message it must bring: success or error row n,
// the error with its prefix.
struct Caso {
    QString respuesta;
    bool exito;
    int n;
    std::string prefijo = {};
    QString mensaje() const { return exito ? E::Exito(n) : E::Error(n, prefijo); }
};
Caso Bien(const QString &respuesta, int n)
{
    return {respuesta, true, n};
}
Caso Mal(const QString &respuesta, int n, const std::string &prefijo = {})
{
    return {respuesta, false, n, prefijo};
}

template <class T> void Juzga(int concepto, const std::vector<float> &sorteos, const std::vector<Caso> &casos)
{
    for (const Caso &c : casos) {
        EscenaConstruccion s;
        T *w = Elige<T>(s, concepto, sorteos);
        QVERIFY(w);
        QCOMPARE(s.responde(*w, c.respuesta), QStringList{c.mensaje()});
    }
}

// Random classroom answers: whole roots drawn from a small range, so that
// they crowd, with multiplicities up to 4 and leading coefficients whose
// expansion reaches the billions.
struct Azar {
    std::mt19937 gen{20261211};
    int entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
    std::vector<int> valores(int n, int tope, bool distintos)
    {
        std::vector<int> v;
        while (static_cast<int>(v.size()) < n) {
            const int x = entero(1 - tope, tope - 1);
            if (!distintos || std::find(v.begin(), v.end(), x) == v.end())
                v.push_back(x);
        }
        return v;
    }
    QString principal()
    {
        static const char *const principales[] = {"1/3", "2/7", "0.1", "1000/7", "3000/7", "250000/3", "7/9"};
        return QString::fromLatin1(principales[entero(0, 6)]);
    }
};

// c (x - r)^m ... as the student types it.
QString Producto(const QString &principal, const std::map<double, int> &factores, const QString &extra = {})
{
    QString t = principal;
    for (auto [r, m] : factores)
        if (m > 0)
            t += QStringLiteral("(x%1%2)^%3").arg(r > 0 ? "-" : "+").arg(std::abs(r)).arg(m);
    return t + extra;
}

std::string Numero(double r)
{
    return QString::number(r).toStdString();
}

// The distinct values with how often each was drawn.
std::map<double, int> Cuenta(const std::vector<int> &valores)
{
    std::map<double, int> m;
    for (int v : valores)
        ++m[v];
    return m;
}

using factores::Factorizado;

// One answer typed into a fresh construction, with the decimal comma where
// asked: the messages it brings.
template <class T> QStringList Veredicto(int concepto, const std::vector<float> &sorteos, QString texto, bool coma)
{
    std::optional<rt::ConSeparadorLocal> separador;
    if (coma) {
        separador.emplace(',');
        texto.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    EscenaConstruccion s;
    T *w = Elige<T>(s, concepto, sorteos);
    return w ? s.responde(*w, texto) : QStringList{QStringLiteral("(no window)")};
}

// How the random answers of one kind were judged against what their
// factors say; every answer is typed, and the differences are told
// together at the end, so that one run counts them all.
struct Recuento {
    explicit Recuento(const QString &c) : clase(c) {}
    QString clase;
    int juzgadas = 0;
    int otroVeredicto = 0;
    int dudosas = 0;
    QStringList ejemplos;

    void Anota(const QString &requisito, const Caso &esperado, const QStringList &visto, bool coma)
    {
        ++juzgadas;
        if (visto == QStringList{esperado.mensaje()})
            return;
        ++otroVeredicto;
        if (ejemplos.size() < 6)
            ejemplos << QStringLiteral("    %1: %2%3 expected \"%4\", got \"%5\"")
                            .arg(requisito, esperado.respuesta, coma ? QStringLiteral(" (comma)") : QString(),
                                 esperado.mensaje(), visto.join(QStringLiteral(" / ")));
    }
    QString Resumen() const
    {
        QString r = QStringLiteral("%1: %2 of %3 judged otherwise than their factors say")
                        .arg(clase)
                        .arg(otroVeredicto)
                        .arg(juzgadas);
        if (dudosas > 0)
            r += QStringLiteral("; %1 more not typed, their digits may round a right answer").arg(dudosas);
        return ejemplos.isEmpty() ? r : r + QLatin1Char('\n') + ejemplos.join(QLatin1Char('\n'));
    }
};

// Each kind's count, with a few of its answers judged otherwise, in the
// log; a kind with any such answer fails the test.
void Informa(const std::vector<const Recuento *> &recuentos)
{
    QStringList otros;
    for (const Recuento *r : recuentos) {
        qInfo().noquote() << r->Resumen();
        if (r->otroVeredicto > 0)
            otros << QStringLiteral("%1: %2 of %3").arg(r->clase).arg(r->otroVeredicto).arg(r->juzgadas);
    }
    QVERIFY2(otros.isEmpty(), qPrintable(QStringLiteral("judged otherwise than their factors say, ") +
                                         otros.join(QStringLiteral("; "))));
}

// Each form's primitive of the order asked, no terms below x^orden, under
// one leading coefficient of P with a short decimal from 0.1 to 2.5 (the
// form's sign kept), chosen where every coefficient of each has an exact
// decimal: else some are typed as their fractions.
std::vector<PoliExacto> Primitivas(const std::vector<Factorizado> &formas, int orden, Azar &azar)
{
    std::vector<Racional> principales{Racional(1, 4), Racional(3, 4), Racional(5, 4)};
    for (int k = 1; k <= 25; ++k)
        principales.emplace_back(k, 10);
    std::shuffle(principales.begin(), principales.end(), azar.gen);
    std::vector<PoliExacto> primitivas;
    for (const Racional &principal : principales) {
        primitivas.clear();
        bool decimales = true;
        for (Factorizado f : formas) {
            Racional c = principal;
            for (int i = 0; i < orden; ++i)
                c = c * Racional(f.Grado() + orden - i);
            f.principal = f.principal.Signo() < 0 ? -c : c;
            PoliExacto p = f.Exacto();
            for (int i = 0; i < orden; ++i)
                p = p.Integral(Racional(0));
            for (int k = 0; k <= p.Grado(); ++k)
                decimales = decimales && factores::Decimal(p.Coeficiente(k)).has_value();
            primitivas.push_back(p);
        }
        if (decimales)
            break;
    }
    return primitivas;
}

const Racional Millonesima(1, 1000000);

std::string Numero(const Racional &r)
{
    return Numero(r.ADouble());
}

// The first point, in ascending order, where |P^(orden)| exceeds tol.
std::optional<Racional> PrimeroSinAnularse(const PoliExacto &p, int orden, const std::vector<Racional> &puntos,
                                           const Racional &tol)
{
    PoliExacto d = p;
    for (int i = 0; i < orden; ++i)
        d = d.Derivada();
    for (const Racional &a : puntos)
        if (d.Evalua(a).Abs() > tol)
            return a;
    return std::nullopt;
}

// The first band (0 left of every point, k right of them) whose sign is
// not the one asked, or which a root of odd multiplicity away from the
// points splits; and the band's right end, as the messages name it.
std::optional<Racional> BandaRota(const Factorizado &f, const std::vector<Racional> &puntos, const std::vector<int> &signos)
{
    const std::size_t k = puntos.size();
    for (std::size_t j = 0; j <= k; ++j) {
        const Racional desde = j == 0 ? puntos.front() - Racional(1000) : puntos[j - 1];
        const Racional hasta = j == k ? puntos.back() + Racional(1000) : puntos[j];
        const int signo = j == 0 ? f.SignoAIzquierda() : f.SignoADerecha(desde);
        if (signo != signos[j] || f.CambiaEntre(desde, hasta))
            return j == k ? puntos.back() + Racional(1) : puntos[j];
    }
    return std::nullopt;
}

// The signs of the bands from the first one across the points, each
// changing at a point of odd multiplicity.
std::vector<int> Signos(int primero, const std::vector<int> &multiplicidades)
{
    std::vector<int> signos{primero};
    for (int m : multiplicidades)
        signos.push_back(m % 2 == 1 ? -signos.back() : signos.back());
    return signos;
}

QString Lista(const std::vector<int> &valores)
{
    QStringList l;
    for (int v : valores)
        l << QString::number(v);
    return l.join(QLatin1Char(' '));
}

// The draw of Int(variedad r + 2) giving n.
float Cuantos2(int n, int variedad)
{
    return (n - 1.5f) / static_cast<float>(variedad);
}

// ε from 0.01 to 1 either way, in hundredths.
Racional Desvio(Azar &azar)
{
    return Racional(azar.entero(1, 100), 100) * Racional(azar.entero(0, 1) == 1 ? 1 : -1);
}

// What a random answer is typed into: the construction's concept and
// draws, the requirement as the report names it, and the decimal mark.
struct Pedido {
    int concepto;
    std::vector<float> sorteos;
    QString requisito;
    bool coma;
};

// A factor typed in front of the rest expanded, as (x - 2)(0.2x - 0.5).
struct Delante {
    PoliExacto poli = PoliExacto::Constante(Racional(1));
    QString texto;
};

// Each point whose zero the split changed, with the order of the Taylor
// coefficient of the expanded part (behind (x - r)^fuera) that a rounding
// would have to cancel there to give it back the parity asked.
std::vector<std::pair<Racional, int>> Cambiados(const Factorizado &bien, const Factorizado &mal,
                                                const std::vector<Racional> &puntos, int orden,
                                                const Racional &r = Racional(0), int fuera = 0)
{
    std::vector<std::pair<Racional, int>> cambiados;
    for (const Racional &x : puntos)
        if (mal.Multiplicidad(x) != bien.Multiplicidad(x))
            cambiados.emplace_back(x, orden + mal.Multiplicidad(x) - (x == r ? fuera : 0));
    return cambiados;
}

// One random answer, f, typed (delante)(parte) into construction T and
// noted against what verdad(f, the typed polynomial, the text) says; left
// out where some rounding of its digits could cancel the Taylor
// coefficient of parte at one of the points cambiados.
template <class T, class Verdad>
void Anota(Recuento &recuento, const Pedido &pedido, const Verdad &verdad, const Factorizado &f, const PoliExacto &parte,
           const Delante &delante = {}, const std::vector<std::pair<Racional, int>> &cambiados = {})
{
    const factores::Tecleado t = factores::Teclea(parte);
    for (const auto &[x, orden] : cambiados)
        if (factores::RedondeoPuedeAnular(parte, t.unidades, x, orden)) {
            ++recuento.dudosas;
            return;
        }
    const QString texto = delante.texto.isEmpty() ? t.texto : QStringLiteral("%1(%2)").arg(delante.texto, t.texto);
    const Caso esperado = verdad(f, delante.poli * parte, texto);
    recuento.Anota(pedido.requisito, esperado,
                   Veredicto<T>(pedido.concepto, pedido.sorteos, esperado.respuesta, pedido.coma), pedido.coma);
}

// The monotonicity (orden 1) or concavity (orden 2) construction answered
// at random, see monotoniaErroneaAzar.
template <class T>
void BandasErroneas(int concepto, int orden, int variedad, int maximo, const Racional &tol, int errorCero,
                    int errorSigno, bool prefijo, unsigned semilla, Recuento &partidas, Recuento &enteras)
{
    Azar azar;
    azar.gen.seed(semilla);
    for (int prueba = 0; prueba < Semillas(40); ++prueba) {
        const int n = azar.entero(2, maximo);
        std::vector<int> abscisas = azar.valores(n, 10, true);
        std::sort(abscisas.begin(), abscisas.end());
        Factorizado bien{Racional(1), {}};
        std::vector<Racional> puntos;
        for (int x : abscisas) {
            puntos.emplace_back(x);
            bien.raices[puntos.back()] = azar.entero(0, 3) == 0 ? 3 : 1;
        }
        const int primerSigno = azar.entero(0, 1) == 1 ? -1 : 1;
        if (bien.SignoAIzquierda() != primerSigno)
            bien.principal = Racional(-1);
        const std::vector<int> signos = Signos(primerSigno, std::vector<int>(puntos.size(), 1));
        const Racional a = puntos[static_cast<std::size_t>(azar.entero(0, n - 1))];
        const Factorizado mal = bien.Partido(a, Desvio(azar));
        const bool coma = azar.entero(0, 2) == 0;
        const std::vector<PoliExacto> p = Primitivas({bien, mal}, orden, azar);
        const std::vector<float> sorteos = std::vector<float>{Cuantos2(n, variedad)} + Valores(abscisas, 10) +
                                           std::vector<float>{primerSigno < 0 ? 0.1f : 0.0f};
        const auto verdad = [&](const Factorizado &d, const PoliExacto &q, const QString &t) {
            if (const std::optional<Racional> x = PrimeroSinAnularse(q, orden, puntos, tol))
                return Mal(t, errorCero, Numero(*x));
            if (const std::optional<Racional> fin = BandaRota(d, puntos, signos))
                return Mal(t, errorSigno, prefijo ? Numero(*fin) : std::string());
            return Bien(t, FilaExito::CumpleLoPedido);
        };
        const Pedido pedido{concepto, sorteos,
                            QStringLiteral("abscissas %1, first band %2").arg(Lista(abscisas)).arg(primerSigno > 0 ? '+' : '-'),
                            coma};
        Anota<T>(enteras, pedido, verdad, bien, p[0]);
        Anota<T>(partidas, pedido, verdad, mal, p[1], {}, Cambiados(bien, mal, puntos, orden));
    }
}

} // namespace

class tst_Veredictos : public QObject {
    Q_OBJECT
private slots:
    // The answer's real roots come from its record, not from dividing the
    // required ones out with a rounded remainder.
    void signo()
    {
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4, 4, 4}, true),
                          {Bien("-1/3(x-3)(x-4)^7", 43),
                           Mal("-1/3(x-3)(x-4)^7(x-4.5)^2", 126),
                           Mal("1/3(x-3)(x-4)^7", 84, "3"),
                           Mal("-1/3(x-3)(x-4.5)^7", 83, "4")});
        Juzga<frmConPosi>(1, RequisitoSigno({-1, 2, 3, 4, 4}, true),
                          {Bien("1/3(x+1)(x-2)(x-3)(x-4)^8", 43),
                           Bien("2/7(x+1)(x-2)(x-3)(x-4)^4(x^2-12x+37)", 43),
                           Mal("2/7(x+1)(x-2)(x-3)(x-4)^4(x^2-12x+35)", 126)});
        // Neighbouring roots of multiplicity 6 to 8, which the record alone
        // may take for one cluster between them.
        Juzga<frmConPosi>(1, RequisitoSigno({-4, -4, -3, -3}, true),
                          {Bien("-1/3(x+3)^6(x+4)^8", 43), Mal("-1/3(x+3)^6(x+4)^8(x-1)^2", 126)});
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4, 4}, false), {Bien("-1/3(x-3)^7(x-4)^8", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({-4, -2, -2, 2, 3, 3}, false),
                          {Bien("1/3(x+4)(x+2)^2(x-2)(x-3)^6", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({-3, 0, 0, 2, 3, 3}, true),
                          {Bien("-1/3x^2(x+3)(x-2)(x-3)^6", 43),
                           Mal("-1/3x^2(x+3)(x-2)(x-3)^6(x+1)", 126)});
    }

    // P(r) = 0 within what rounding leaves of terms of 1e11.
    void raicesGrandes()
    {
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(1, 6)} + Valores({9}, 10),
                            {Bien("0.1(x-9)^10", 40),
                             Bien("(x-9)^14", 40),
                             Mal("0.1(x-9)^10+1", 78, "9"),
                             Mal("0.1(x-8)^10", 78, "9")});
        // Both limits +inf: an even number of points, 8 and 9.
        Juzga<frmConExtension>(3, std::vector<float>{0, 0, Cuantos(2, 4)} + Valores({8, 9}, 10),
                               {Bien("0.1(x-8)(x-9)^9", 40), Mal("0.1(x-8)^2(x-10)^8", 78, "9")});
    }

    // Flat answers near a required root: P there is decided exactly and
    // held against the check's own 1e-6, and a root must lie within 1/1000
    // of it, so (x - 8.9)^8 (P(9) = 1e-8) has no root at 9 either.
    void cerosPlanos()
    {
        const auto raiz = [](int r) { return std::vector<float>{Cuantos(1, 6)} + Valores({r}, 10); };
        Juzga<frmConRaices>(0, raiz(9),
                            {Mal("(x-8.9)^8", 78, "9"), Mal("(x-8.8)^8", 78, "9"), Mal("(x-9.2)^8", 78, "9"),
                             Mal("(x-8.7)^9", 78, "9"), Mal("(x-8.5)^10", 78, "9")});
        Juzga<frmConRaices>(0, raiz(-9),
                            {Mal("3(x+9.2)^4(x+8.8)^3", 78, "-9"), Mal("0.1(x+9.3)^4(x+9.4)^4", 78, "-9")});
        Juzga<frmConRaices>(0, raiz(8), {Mal("10(x-8.1)^4(x-8.3)^2(x-7.6)", 78, "8")});
    }

    // Other real roots in the sign construction: the exact roots of the
    // answer that no required root's cluster holds. 4.00005 beside the
    // double 4 makes the triple root asked for, but is another root where a
    // simple one is asked and the answer already vanishes at 4; a zero
    // whose cluster's mean moves more than 1/1000 stands for nothing.
    void otrasRaicesExactas()
    {
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4, 4, 4}, true), {Bien("-1/3(x-3)(x-4)^7", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4, 4, 4}, false),
                          {Bien("(x-3)(x-4)^2(x-4.00005)", 43), Mal("(x-3)(x-4)^2(x-4.004)", 126)});
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4}, false),
                          {Mal("(x-3)(x-4)^2(x-4.00005)", 126), Bien("(x-3)(x-4)^3", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({3}, true), {Mal("0.0000001(x-3)(x-5)^2", 126)});
        Juzga<frmConPosi>(1, RequisitoSigno({-4, -4, -3, -3}, false), {Bien("(x+3)^6(x+4)^8", 43)});
    }

    // A tiny or flat answer whose roots lie a tenth or more off the
    // required ones meets none of them, however small P is there, even
    // where every band keeps its sign; a double root lifted off the axis
    // (a minimum of |P| at the root) still meets it. A root that moved by
    // less than 1/1000 stands at its place, and the bands are judged whole
    // around it. The monotonicity and concavity constructions judge P'
    // and P'' alike.
    void bandasEnteras()
    {
        // Double root 0, both bands +; 4, 4 the same.
        Juzga<frmConPosi>(1, RequisitoSigno({0, 0}, false),
                          {Mal("-0.000000001(x-9)(x+9)", 83, "0"), Mal("0.0000000001(x+9)^2(x-9)^2", 83, "0"),
                           Mal("0.0000001(x-1)^2(x+1)^2", 83, "0"), Mal("0.000001(x-0.9)^2(x+0.9)^2", 83, "0"),
                           Mal("0.0000001(x-0.5)^2", 83, "0"), Bien("x^2", 43), Bien("x^2+0.0000001", 43),
                           Bien("(x-0.0005)^2+0.0000001", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({4, 4}, false),
                          {Mal("-0.0000001(x-3)(x-5)", 83, "4"), Mal("0.0000001(x-3)^2(x-5)^2", 83, "4"),
                           Mal("0.0000001(x-3.5)^2(x-4.5)^2", 83, "4"), Mal("0.0000001(x-4.5)^2", 83, "4"),
                           Bien("0.0000001(x-4)^2", 43)});
        // A single root 3, + then -.
        Juzga<frmConPosi>(1, RequisitoSigno({3}, false), {Mal("-0.5(x-2.9)^9", 83, "3"), Bien("-0.5(x-3)^9", 43)});
        // 3, 4, 4, 4 with -, +, -.
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4, 4, 4}, true),
                          {Mal("-(x-3)(x-4.1)^9", 83, "4"), Bien("-(x-3)(x-4)^9", 43)});
        // Inflections -2 and 1, negative first: P'' = -12(x + 2)(x - 1.0000001).
        Juzga<frmConConcavidad>(10, std::vector<float>{0.1f} + Valores({-2, 1}, 10) + std::vector<float>{0.1f},
                                {Bien("-x^4-1.9999998x^3+12.0000012x^2", 43), Bien("-x^4-2x^3+12x^2", 43)});
    }

    // Extreme values decided exactly against the required end: a flat
    // tenth power is exactly its value there, and a ten-thousandth off is
    // another value.
    void extremosPlanos()
    {
        // Range kind (Int(3 r) + 1), sign (CInt(10 r) even +), size (Int(10 r)).
        const std::vector<float> desdeTres{0.7f, 0, 0.35f}, desdeCero{0.7f, 0, 0.05f}, hastaCinco{0.4f, 0, 0.55f};
        Juzga<frmConRango>(11, desdeTres,
                           {Bien("0.1(x-9)^10+3", 50), Mal("0.1(x-9)^10+3.0001", 218),
                            Mal("0.1(x-9)^10+2.9999", 223)});
        Juzga<frmConRango>(11, desdeCero, {Bien("0.1(x-9)^10", 50), Mal("0.1(x-9)^10-0.0001", 223)});
        // (x - 1)^2/3 + 3: its minimum is 3 only as fractions or factored,
        // as the help page tells; rounded decimals leave the range.
        Juzga<frmConRango>(11, desdeTres,
                           {Bien("1/3x^2-2/3x+10/3", 50), Bien("0.33333333(x-1)^2+3", 50),
                            Mal("0.33333333x^2-0.66666667x+3.3333333", 223)});
        Juzga<frmConRango>(11, hastaCinco,
                           {Bien("-0.1(x-9)^10+5", 50), Mal("-0.1(x-9)^10+5.0001", 223),
                            Mal("-0.1(x-9)^10+4.9999", 220)});
        // Absolute minimum -4.
        const std::vector<float> minimoMenosCuatro{0.7f, 0.1f, 0.45f};
        Juzga<frmConMaxMinAbs>(12, minimoMenosCuatro,
                               {Bien("0.1(x-9)^10-4", 78), Mal("0.1(x-9)^10-3.9999", 215),
                                Mal("0.1(x-9)^10-4.0001", 215)});
    }

    // Flat answers, one factor of multiplicity 7 to 10 a tenth to a half
    // off the required root: refused, whether or not the factors put
    // |P(r)| within 1e-6, since the root lies off; large flat minima meet
    // a required range end exactly, and a ten-thousandth off they do not.
    void propiedadPlana()
    {
        Azar azar;
        for (int prueba = 0; prueba < Semillas(20); ++prueba) {
            const int r = azar.entero(-9, 9);
            const int m = azar.entero(7, 10);
            const int decimas = azar.entero(1, 5) * (azar.entero(0, 1) ? 1 : -1);
            const QString respuesta = Producto(azar.principal(), {{r + decimas / 10.0, m}});
            const std::vector<float> sorteos = std::vector<float>{Cuantos(1, 6)} + Valores({r}, 10);
            Juzga<frmConRaices>(0, sorteos, {Mal(respuesta, 78, Numero(r))});
        }
        for (int prueba = 0; prueba < Semillas(10); ++prueba) {
            const int e = azar.entero(0, 9);
            const QString c = azar.principal();
            const QString plano =
                QStringLiteral("%1(x-%2)^%3").arg(c).arg(azar.entero(1, 9)).arg(2 * azar.entero(3, 6));
            const std::vector<float> desde{0.7f, 0, (e + 0.5f) / 10};
            Juzga<frmConRango>(11, desde,
                               {Bien(plano + QStringLiteral("+%1").arg(e), 50),
                                Mal(plano + QStringLiteral("+%1.0001").arg(e), 218)});
        }
    }

    // P'(a) and P''(a) of answers of degree 13 to 15 with coefficients of
    // 1e9 to 1e11, zero but for rounding.
    void derivadasGrandes()
    {
        Juzga<frmConPtoCritico>(5, Valores({-3, 5, 8}, 9),
                                {Bien("10/3(x+3)^4(x-5)^4(x-8)^4(x-1)", 47),
                                 Mal("10/3(x+3)^4(x-5)^4(x-8.5)^4(x-1)", 95, "8")});
        Juzga<frmConPuntosInfle>(9, std::vector<float>{0.1f} + Valores({-1, 2}, 9),
                                 {Bien("3000/7(x+1)^5(x-2)^7(x-4)^3", 49),
                                  Mal("3000/7(x+1)^5(x-2)^6(x-4)^3", 98, "2"),
                                  Mal("3000/7(x+1)^5(x-2.5)^7(x-4)^3", 100, "2")});
    }

    // On small polynomials the checks' own bounds stand: |P'(a)| up to
    // 1e-5 at a critical point and |P''(a)| up to 1e-5 where the concavity
    // changes; P'' = -12(x^2 + x - 2.00000075) changes its concavity a
    // quarter of a millionth beyond -2 and 1, which stands at them.
    void toleranciasPropias()
    {
        // Critical points -1, 0, 2: P' = 12x(x + 1)(x - 2) + e.
        Juzga<frmConPtoCritico>(5, Valores({-1, 0, 2}, 9),
                                {Bien("3x^4-4x^3-12x^2+0.000009x", 47),
                                 Mal("3x^4-4x^3-12x^2+0.000011x", 95, "-1")});
        // Inflections -2 and 1, negative first: P'' = -12(x + 2)(x - 1) + e.
        Juzga<frmConConcavidad>(10, std::vector<float>{0.1f} + Valores({-2, 1}, 10) + std::vector<float>{0.1f},
                                {Bien("-x^4-2x^3+12.0000045x^2", 43),
                                 Mal("-x^4-2x^3+12.0000055x^2", 117, "-2")});
    }

    // Right answers whose fractions (1/3, 1/6, 1/7, 1/12 from the
    // primitives) are typed with 7 or 8 decimals move each required zero by
    // a few 1e-8 and are accepted; the truth is the factors they round, and
    // each table ends with an answer whose zero moved a tenth off, with P,
    // P' or P'' still within the tolerance at the required point.
    void decimalesRedondeados()
    {
        const auto dosVeces = [](double principal, std::vector<std::pair<double, int>> factores) {
            return Desarrollado(*Primitiva(principal, factores)->Integral());
        };
        // Roots -2, 1: (x + 2)(x - 1)/3.
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(2, 6)} + Valores({-2, 1}, 10),
                            {Bien("0.3333333x^2+0.3333333x-0.6666667", 40),
                             Bien("0.33333333x^2+0.33333333x-0.66666667", 40),
                             Mal("0.0000001(x+2.5)^2(x-1)", 78, "-2")});
        // Signs: 4 with +, -; -1, -2 and -1, 1, 2 from a negative first band.
        Juzga<frmConPosi>(1, RequisitoSigno({4}, false),
                          {Bien("-0.3333333x+1.333333", 43), Bien("-0.33333333x+1.3333333", 43),
                           Mal("-0.0000001(x-4.1)", 83, "4")});
        Juzga<frmConPosi>(1, RequisitoSigno({-2, -1}, true), {Bien("-0.3333333x^2-x-0.6666667", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({-1, 1, 2}, true),
                          {Bien("0.1428571x^3-0.2857143x^2-0.1428571x+0.2857143", 43),
                           Bien("0.14285714x^3-0.28571429x^2-0.14285714x+0.28571429", 43)});
        // Critical points -2, 1, 3: P' = (x + 2)(x - 1)(x - 3).
        Juzga<frmConPtoCritico>(5, Valores({-2, 1, 3}, 9),
                                {Bien("0.25x^4-0.6666667x^3-2.5x^2+6x", 47),
                                 Bien("0.25x^4-0.66666667x^3-2.5x^2+6x", 47),
                                 Mal("0.1(x+2)^2(x-1)^2(x-3.1)^8", 95, "3")});
        // Monotonicity -2, 1 with +, -, +: P' = (x + 2)(x - 1).
        Juzga<frmConMonotonia>(6, std::vector<float>{0.1f} + Valores({-2, 1}, 10) + std::vector<float>{0},
                               {Bien("0.3333333x^3+0.5x^2-2x", 43), Bien("0.33333333x^3+0.5x^2-2x", 43),
                                Mal(Desarrollado(*Primitiva(0.1, {{-2, 1}, {1.1, 9}})), 120, "1")});
        // Inflections 0, 1 and -1, 2: P'' = x(x - 1), (x + 1)(x - 2); the
        // 1e-6 of this construction takes 8 decimals for -1, 2.
        Juzga<frmConPuntosInfle>(9, std::vector<float>{0.1f} + Valores({0, 1}, 9),
                                 {Bien("0.0833333x^4-0.1666667x^3", 49)});
        Juzga<frmConPuntosInfle>(9, std::vector<float>{0.1f} + Valores({-1, 2}, 9),
                                 {Bien("0.08333333x^4-0.16666667x^3-x^2", 49),
                                  Mal(dosVeces(1, {{-1, 1}, {2.1, 7}}), 100, "2")});
        // Concavity -2, 1 with -, +, -: P'' = -(x + 2)(x - 1).
        Juzga<frmConConcavidad>(10, std::vector<float>{0.1f} + Valores({-2, 1}, 10) + std::vector<float>{0.1f},
                                {Bien("-0.0833333x^4-0.1666667x^3+x^2", 43),
                                 Bien("-0.08333333x^4-0.16666667x^3+x^2", 43),
                                 Mal(dosVeces(-1, {{-2, 1}, {1.1, 9}}), 117, "1")});
    }

    // Right answers are always accepted; moving one required root by half
    // a unit (or lowering the multiplicity that makes P' or P'' vanish)
    // is refused at that root.
    void propiedadAzar()
    {
        Azar azar;
        for (int prueba = 0; prueba < Semillas(25); ++prueba) {
            // Roots: any multiplicity, a crowded extra root half a unit off.
            const std::vector<int> raices = azar.valores(azar.entero(1, 6), 10, false);
            std::map<double, int> bien = Cuenta(raices);
            for (auto &[r, m] : bien)
                m = azar.entero(1, 3);
            int grado = 0;
            for (auto [r, m] : bien)
                grado += m;
            if (grado < static_cast<int>(raices.size()))
                bien.begin()->second += static_cast<int>(raices.size()) - grado;
            auto movida = bien;
            const double r = std::next(bien.begin(), azar.entero(0, static_cast<int>(bien.size()) - 1))->first;
            movida[r + 0.5] += movida[r];
            movida.erase(r);
            const QString c = azar.principal();
            std::vector<float> sorteos{Cuantos(static_cast<int>(raices.size()), 6)};
            sorteos = sorteos + Valores(raices, 10);
            Juzga<frmConRaices>(0, sorteos, {Bien(Producto(c, bien), 40)});
            if (movida.count(r) == 0)
                Juzga<frmConRaices>(0, sorteos, {Mal(Producto(c, movida), 78, Numero(r))});
        }
        for (int prueba = 0; prueba < Semillas(25); ++prueba) {
            // Critical points: each a root of P of multiplicity 2 to 4; one
            // left simple is no critical point.
            const std::vector<int> criticos = azar.valores(3, 9, false);
            std::map<double, int> bien = Cuenta(criticos);
            for (auto &[r, m] : bien)
                m = azar.entero(2, 4);
            const QString c = azar.principal();
            const QString extra = azar.entero(0, 1) ? QStringLiteral("(x^2+1)") : QStringLiteral("(x-9)");
            Juzga<frmConPtoCritico>(5, Valores(criticos, 9), {Bien(Producto(c, bien, extra), 47)});
            auto simple = bien;
            const double r = std::next(bien.begin(), azar.entero(0, static_cast<int>(bien.size()) - 1))->first;
            simple[r] = 1;
            if (bien.size() > 1 || extra.size() > 5)
                Juzga<frmConPtoCritico>(5, Valores(criticos, 9), {Mal(Producto(c, simple, extra), 95, Numero(r))});
        }
        for (int prueba = 0; prueba < Semillas(25); ++prueba) {
            // Inflections: roots of P of odd multiplicity 3 or 5; a double one
            // leaves P'' away from zero there.
            const int n = azar.entero(2, 3);
            const std::vector<int> inflexiones = azar.valores(n, 9, true);
            std::map<double, int> bien = Cuenta(inflexiones);
            for (auto &[r, m] : bien)
                m = 2 * azar.entero(1, 2) + 1;
            const QString c = azar.principal();
            const std::vector<float> sorteos = std::vector<float>{n == 2 ? 0.1f : 0.6f} + Valores(inflexiones, 9);
            Juzga<frmConPuntosInfle>(9, sorteos, {Bien(Producto(c, bien), 49)});
            auto doble = bien;
            const double r = std::next(bien.begin(), azar.entero(0, n - 1))->first;
            doble[r] = 2;
            Juzga<frmConPuntosInfle>(9, sorteos, {Mal(Producto(c, doble), 100, Numero(r))});
        }
        for (int prueba = 0; prueba < Semillas(25); ++prueba) {
            // Signs: each root with a multiplicity of the same parity, maybe
            // a factor without real roots, the leading sign to match.
            const std::vector<int> raices = azar.valores(azar.entero(1, 6), 5, false);
            std::map<double, int> bien = Cuenta(raices);
            for (auto &[r, m] : bien)
                m += 2 * azar.entero(0, 1);
            const QString extra = azar.entero(0, 1) ? QStringLiteral("(x^2-2x+5)") : QString();
            int grado = extra.isEmpty() ? 0 : 2;
            for (auto [r, m] : bien)
                grado += m;
            const bool negativo = azar.entero(0, 1) == 1;
            const bool principalNegativo = negativo != (grado % 2 == 1);
            const QString c = (principalNegativo ? QStringLiteral("-") : QString()) + azar.principal();
            const std::vector<float> sorteos = RequisitoSigno(raices, negativo);
            Juzga<frmConPosi>(1, sorteos, {Bien(Producto(c, bien, extra), 43)});
            auto movida = bien;
            const double r = std::next(bien.begin(), azar.entero(0, static_cast<int>(bien.size()) - 1))->first;
            movida[r + 0.5] = movida[r];
            movida.erase(r);
            Juzga<frmConPosi>(1, sorteos, {Mal(Producto(c, movida, extra), 83, Numero(r))});
        }
    }

    // Right answers with a double or triple zero at a required point, their
    // fractions typed as 7- or 8-digit decimals (the zero splits by 3e-3 to
    // 2e-2, complex zeros among the parts), or P within the tolerance at
    // the point; each table ends with the same factors, the multiple zero
    // moved 0.0015 to 0.004 off, which the zero test still passes.
    void cerosMultiplesRedondeados()
    {
        const auto una = [](double principal, std::vector<std::pair<double, int>> factores) {
            return Desarrollado(*Primitiva(principal, factores));
        };
        const auto dosVeces = [](double principal, std::vector<std::pair<double, int>> factores) {
            return Desarrollado(*Primitiva(principal, factores)->Integral());
        };
        // Sign: 2, 2, 2 and 4 with +, -: -(x - 2)^3/3, -(x - 4)^3/7.
        Juzga<frmConPosi>(1, RequisitoSigno({2, 2, 2}, false),
                          {Bien("-0.33333333x^3+2x^2-4x+2.6666667", 43), Mal("-1/3(x-2.0035)^3", 83, "2")});
        Juzga<frmConPosi>(1, RequisitoSigno({4}, false),
                          {Bien("-0.14285714x^3+1.7142857x^2-6.8571429x+9.1428571", 43),
                           Mal("-1/7(x-4.003)^3", 83, "4")});
        // Roots -3, 1, 1, 1: (x + 3)(x - 1)^3/3; 8, 8, 8: (x - 8)^3 + 5e-7.
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(4, 6)} + Valores({-3, 1, 1, 1}, 10),
                            {Bien("0.33333333x^4-2x^2+2.6666667x-1", 40), Mal("1/3(x+3)(x-1.003)^3", 78, "1")});
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(3, 6)} + Valores({8, 8, 8}, 10),
                            {Bien("x^3-24x^2+192x-512+1/2000000", 40), Mal("(x-8.003)^3", 78, "8")});
        // Critical points -1, 0, 1 with P' = 2/3 (x + 1) x^2 (x - 1)^3, and
        // 1, 1, 2 with P' = (x - 1)^2 (x - 2) + 5e-6.
        Juzga<frmConPtoCritico>(5, Valores({-1, 0, 1}, 9),
                                {Bien("0.095238095x^7-0.22222222x^6+0.33333333x^4-0.22222222x^3", 47),
                                 Mal(una(2.0 / 3, {{-1, 1}, {0, 2}, {1.004, 3}}), 95, "1")});
        Juzga<frmConPtoCritico>(5, Valores({1, 1, 2}, 9),
                                {Bien("1/4x^4-4/3x^3+5/2x^2-399999/200000x", 47),
                                 Mal(una(1, {{1.0015, 2}, {2, 1}}), 95, "1")});
        // Monotonicity -2, 4, negative first: P' = -(x + 2)^3 (x - 4)/7.
        Juzga<frmConMonotonia>(
            6, std::vector<float>{0.1f} + Valores({-2, 4}, 10) + std::vector<float>{0.1f},
            {Bien("-0.028571429x^5-0.071428571x^4+0.57142857x^3+2.8571429x^2+4.5714286x", 43),
             Mal(una(-1.0 / 7, {{-2.003, 3}, {4, 1}}), 120, "-2")});
        // Concavity -1, 2, negative first: P'' = -(x + 1)^3 (x - 2)/2.
        Juzga<frmConConcavidad>(10, std::vector<float>{0.1f} + Valores({-1, 2}, 10) + std::vector<float>{0.1f},
                                {Bien("-0.01666667x^6-0.025x^5+0.125x^4+0.4166667x^3+0.5x^2", 43),
                                 Mal(dosVeces(-0.5, {{-1.003, 3}, {2, 1}}), 117, "-1")});
        // Inflections -1, 2: P'' = (x + 1)^3 (x - 2)^3/10.
        Juzga<frmConPuntosInfle>(9, std::vector<float>{0.1f} + Valores({-1, 2}, 9),
                                 {Bien(Redondeado(*Primitiva(0.1, {{-1, 3}, {2, 3}})->Integral()), 49),
                                  Mal(dosVeces(0.1, {{-1, 3}, {2.003, 3}}), 100, "2")});
        // Extension, both limits +inf, points 8 and 9: (x - 8)(x - 9)/3;
        // parity, odd, roots 0, 2, -2: x (x^2 - 4)/3; a flat answer whose
        // zeros lie 0.1 off is refused in both, P within 1e-6 there.
        Juzga<frmConExtension>(3, std::vector<float>{0, 0, Cuantos(2, 4)} + Valores({8, 9}, 10),
                               {Bien("0.33333333x^2-5.6666667x+24", 40), Mal("0.0000001(x-8)(x-9.1)", 78, "9")});
        Juzga<frmConParidad>(2, {0.1f, 0.4f, 0.2f},
                             {Bien("0.33333333x^3-1.3333333x", 40), Mal("0.0000001x(x^2-4.41)", 78, "2")});
    }

    // Right answers at multiple zeros typed as a student may write them:
    // partly factored, with rounded factors, with the cluster split by
    // hand, or with a constant of integration; the exact truth is the
    // factors. Beside them, twins whose zero moved beyond the cluster.
    void formasNaturales()
    {
        const auto raices = [](const std::vector<int> &r) {
            return std::vector<float>{Cuantos(static_cast<int>(r.size()), 6)} + Valores(r, 10);
        };
        // Roots 2, 2: (x - 2)^2/3, and sqrt(2)(x - 2) rounded, squared.
        Juzga<frmConRaices>(0, raices({2, 2}),
                            {Bien("0.33333333x^2-1.3333333x+1.3333333", 40),
                             Bien("0.3333333x^2-1.333333x+1.333333", 40), Bien("(1.4142136x-2.8284271)^2", 40), Mal("1/3(x-2.003)^2", 78, "2")});
        // Roots -3, 1, 1, 1: (x + 3)(x - 1)^3/3. The construction asks only
        // that P vanish at each point, so a simple zero beside the exact
        // double one does not matter there.
        Juzga<frmConRaices>(0, raices({-3, 1, 1, 1}),
                            {Bien("(x+3)(0.33333333x^3-x^2+x-0.33333333)", 40),
                             Bien("(x+3)(x-1)(0.33333333x^2-0.66666667x+0.33333333)", 40),
                             Bien("(0.33333333x^2+0.66666667x-1)(x-1)^2", 40),
                             Bien("(x+3)(0.69336127x-0.69336127)^3", 40), Bien("(x+3)(x-0.9999999)^3", 40),
                             Bien("(x+3)(x-1)(x-0.9999999)(x-1.0000001)", 40),
                             Bien("(x+3)(x^2-2x+1.0000001)(x-1)", 40), Bien("(x+3)(x-1)^2(x-1.0045)", 40),
                             Mal("(x+3)(x-1.003)^3", 78, "1")});
        // Sign, 2, 2, 2 with +, -; 2, 2 with +, +; -1, 2, 2 with +, -, -:
        // a rounded quadratic factor whose zeros left the axis or split.
        Juzga<frmConPosi>(1, RequisitoSigno({2, 2, 2}, false),
                          {Bien("(x-2)(-0.33333333x^2+1.3333333x-1.3333333)", 43),
                           Bien("(2-x)(0.33333333x^2-1.3333333x+1.3333333)", 43), Bien("-(x-2)^2(x-2.0000001)", 43),
                           Bien("-0.33333333(x-2)(x^2-4x+4.0000001)", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({2, 2}, false),
                          {Bien("0.3333333x^2-1.333333x+1.333333", 43), Bien("0.33333333x^2-1.33333333x+1.3333333", 43),
                           Mal("1/3(x-2.003)^2", 83, "2")});
        Juzga<frmConPosi>(1, RequisitoSigno({-1, 2, 2}, false),
                          {Bien("-(x+1)(0.33333333x^2-1.3333333x+1.3333333)", 43),
                           Bien("-0.33333333x^3+x^2-1.3333333", 43)});
        // Critical points 1, 1, 2: P' = (x - 1)^2 (x - 2); classification 1
        // minimum, 2 inflection: P' = (x - 1)(x - 2)^2/4; monotonicity -2,
        // 4: P' = -(x + 2)^3 (x - 4)/7; each with a constant added.
        Juzga<frmConPtoCritico>(5, Valores({1, 1, 2}, 9),
                                {Bien("0.25x^4-1.3333333x^3+2.5x^2-2x", 47),
                                 Bien("0.25x^4-1.33333333x^3+2.5x^2-2x+7", 47)});
        Juzga<frmConClaPtoCriti>(7, std::vector<float>{0.1f} + Valores({1, 2}, 9) + std::vector<float>{0, 0.7f},
                                 {Bien("0.0625x^4-0.41666667x^3+x^2-x+5", 47)});
        Juzga<frmConMonotonia>(6, std::vector<float>{0.1f} + Valores({-2, 4}, 10) + std::vector<float>{0.1f},
                               {Bien("-0.028571429x^5-0.071428571x^4+0.57142857x^3+2.8571429x^2+4.5714286x+3", 43)});
    }

    // Random right answers with roots of multiplicity 2 to 5 under leading
    // coefficients from 1/300 to 200/7, their expansion typed with 4 to 8
    // significant digits, some with the decimal comma: accepted wherever
    // the typed polynomial passes the zero test at every required root (the
    // check's own tolerance), as the factors say; with 7 or 8 digits, one
    // multiple root moved whole by 0.05 is refused there where the zero
    // test refuses it, and earlier roots keep their verdict.
    void propiedadRedondeada()
    {
        Azar azar;
        static const char *const principales[] = {"1/300", "1/12", "1/7", "2/7", "1/3", "3/11", "5/3", "200/7"};
        const Racional tol = *Racional::DesdeTexto("0.000001");
        for (int prueba = 0; prueba < Semillas(20); ++prueba) {
            const bool signo = prueba % 2 == 1;
            // Up to 6 listed roots in the roots construction, 8 in the sign one.
            const int maximo = signo ? 8 : 6;
            std::map<double, int> bien;
            int grado = 0;
            for (int r : azar.valores(azar.entero(1, 3), 4, true)) {
                const int m = std::min(bien.empty() ? azar.entero(2, 5) : azar.entero(1, 5), maximo - grado);
                if (m > 0)
                    bien[r] = m, grado += m;
            }
            std::vector<int> raices;
            for (auto [r, m] : bien)
                raices.insert(raices.end(), static_cast<std::size_t>(m), static_cast<int>(r));
            Racional c = *Racional::DesdeTexto(principales[azar.entero(0, 7)]);
            const bool negativo = azar.entero(0, 1) == 1;
            if (signo && negativo != (grado % 2 == 1))
                c = -c;
            const int cifras = azar.entero(4, 8);
            const bool coma = azar.entero(0, 2) == 0;
            const double movida = std::find_if(bien.begin(), bien.end(), [](auto f) { return f.second > 1; })->first;
            auto lejos = bien;
            lejos.erase(movida);
            lejos[movida + 0.05] = bien.at(movida);
            for (const bool desplazada : {false, true}) {
                if (desplazada && cifras < 7)
                    continue;
                PoliExacto tecleado;
                QString texto = Redondeado(Factores(c, desplazada ? lejos : bien), cifras, &tecleado);
                // Where the moved answer still passes the zero test at its
                // point, rounding under a small leading coefficient may
                // spread its zeros as far as it moved (one of them may
                // land on the point), and the digits cannot tell it from a
                // rounded right answer: only the zero test's refusal is
                // expected.
                if (desplazada && tecleado.Evalua(Racional::DesdeDouble(movida)).Abs() <= tol)
                    continue;
                std::optional<double> primera;
                for (auto [r, m] : bien)
                    if (!primera && (tecleado.Evalua(Racional::DesdeDouble(r)).Abs() > tol || (desplazada && r == movida)))
                        primera = r;
                const std::vector<float> sorteos =
                    signo ? RequisitoSigno(raices, negativo)
                          : std::vector<float>{Cuantos(static_cast<int>(raices.size()), 6)} + Valores(raices, 10);
                std::optional<rt::ConSeparadorLocal> separador;
                if (coma) {
                    separador.emplace(',');
                    texto.replace(QLatin1Char('.'), QLatin1Char(','));
                }
                const Caso caso = !primera ? Bien(texto, signo ? 43 : 40)
                                           : Mal(texto, signo ? 83 : 78, Numero(*primera));
                if (signo)
                    Juzga<frmConPosi>(1, sorteos, {caso});
                else
                    Juzga<frmConRaices>(0, sorteos, {caso});
            }
        }
    }

    // A rounded multiple zero whose typed digits cancel exactly at the
    // point (P, P' vanishes there once) or split it into real zeros apart
    // is the zero of the multiplicity asked there: the cluster of that
    // count, or at an "i" point of even count, is sought first. Typed so
    // that the split is complex it was accepted already. Only digits that
    // show rounding (four significant or more) carry it.
    void multiplicidadPedida()
    {
        const auto monotonia = [](int a, int b, bool negativo) {
            return std::vector<float>{0.1f} + Valores({a, b}, 10) + std::vector<float>{negativo ? 0.1f : 0.0f};
        };
        // -1, 0, first -: P' = -2/3 (x + 1)^3 x, with 8, 7 and 4 digits. With
        // 3 or 2 the decimals are exact as typed, and P' crosses zero beside
        // -1 too (at -1.08 and -0.93, or -1.29 and -0.79): a band broken.
        const PoliExacto menosUnoCero = Factores(Racional(-2, 3), {{-1, 3}, {0, 1}}).Integral(Racional(0));
        std::vector<Caso> casos{Bien("-0.13333333x^5-0.5x^4-0.66666667x^3-0.33333333x^2", 43),
                                Mal("-0.13x^5-0.5x^4-0.67x^3-0.33x^2", FilaError::DerivadaSignoEquivocado, "-1")};
        for (int cifras : {7, 4})
            casos.push_back(Bien(Redondeado(menosUnoCero, cifras), 43));
        for (int cifras : {3, 2})
            casos.push_back(Mal(Redondeado(menosUnoCero, cifras), FilaError::DerivadaSignoEquivocado, "-1"));
        Juzga<frmConMonotonia>(6, monotonia(-1, 0, true), casos);
        // -1, 1, first +: P' = 2/3 (x + 1)(x - 1)^3.
        Juzga<frmConMonotonia>(6, monotonia(-1, 1, false),
                               {Bien("0.13333333x^5-0.33333333x^4+0.66666667x^2-0.66666667x", 43)});
        // Classification: -1 "i", 1 maximum; P' = -5/6 (x + 1)^2 (x - 1)^3.
        Juzga<frmConClaPtoCriti>(
            7, std::vector<float>{0.1f} + Valores({-1, 1}, 9) + std::vector<float>{0.7f, 0.4f},
            {Bien("-0.13888889x^6+0.16666667x^5+0.41666667x^4-0.55555556x^3-0.41666667x^2+0.83333333x", 47)});
        // Sign, 1, 1, 1 with +, -: -(x - 1)^3/3 with 6 and 5 digits.
        Juzga<frmConPosi>(1, RequisitoSigno({1, 1, 1}, false),
                          {Bien("-0.333333x^3+x^2-x+0.333333", 43), Bien("-0.33333x^3+x^2-x+0.33333", 43)});
        // 2, 2, 2 with +, -: a factor typed, the rest with 4 to 6 digits;
        // its split complex or real.
        Juzga<frmConPosi>(1, RequisitoSigno({2, 2, 2}, false),
                          {Bien("(x-2)(-0.33333x^2+1.33333x-1.33333)", 43),
                           Bien("(x-2)(-0.3333x^2+1.3333x-1.3333)", 43),
                           Bien("(x-2)(-0.333333x^2+1.333333x-1.333333)", 43),
                           Bien("(x-2)(-0.33333x^2+1.33333x-1.33334)", 43)});
        {
            const rt::ConSeparadorLocal coma(',');
            Juzga<frmConPosi>(1, RequisitoSigno({2, 2, 2}, false),
                              {Bien("(x-2)(-0,33333x^2+1,33333x-1,33333)", 43)});
        }
        // -2, 1, each triple, first +: (x + 2)^3 (x - 1)^3/7.
        Juzga<frmConPosi>(
            1, RequisitoSigno({-2, -2, -2, 1, 1, 1}, false),
            {Bien("0.14285714x^6+0.42857143x^5-0.42857143x^4-1.5714286x^3+0.85714286x^2+1.7142857x-1.1428571", 43)});
    }

    // A cluster holds exactly the count asked, exact zero or not: three
    // real zeros within 3e-5 of a root asked once are other real roots,
    // as the exact double zero beside 4.00005 is.
    void racimoDeLoPedido()
    {
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4}, false),
                          {Mal("(x-3)(x-4)^2(x-4.00005)", 126), Mal("(x-3)(x-4.00001)^2(x-4.00005)", 126),
                           Mal("(x-3)(x-3.99999)(x-4.00001)(x-4.00003)", 126), Bien("(x-3)(x-4)^3", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({3, 4, 4, 4}, false), {Bien("(x-3)(x-4.00001)^2(x-4.00005)", 43)});
    }

    // Where rounding the typed digits explains a cluster's spread, the
    // caps on it give way: higher zeros and small leading coefficients,
    // their mean within 1e-7 of the point. Flat answers typed exactly
    // (or whose digits cannot round to the point) keep their refusal.
    void dispersionDelRedondeo()
    {
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(5, 6)} + Valores({3, 3, 3, 3, 3}, 10),
                            {Bien("0.83333333x^5-12.5x^4+75x^3-225x^2+337.5x-202.5", 40)});
        Juzga<frmConPosi>(1, RequisitoSigno({3, 3, 3, 3, 3}, false),
                          {Bien("-0.66666667x^5+10x^4-60x^3+180x^2-270x+162", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({-3, -3, -3}, true), {Bien("0.0033333x^3+0.03x^2+0.09x+0.09", 43)});
        Juzga<frmConPtoCritico>(
            5, Valores({1, 3, 4}, 9),
            {Bien("0.0005555556x^6-0.01066667x^5+0.0825x^4-0.3244444x^3+0.6666667x^2-0.64x", 47)});
        Juzga<frmConMonotonia>(6, std::vector<float>{0.1f} + Valores({-1, 2}, 10) + std::vector<float>{0.0f},
                               {Bien("0.00014285714x^7-0.0015x^6+0.006x^5-0.01x^4+0.024x^2-0.032x", 43)});
        Juzga<frmConPosi>(1, RequisitoSigno({4, 4}, false),
                          {Mal("0.0000001((x-4)^2-0.25)", 83, "4"), Mal("0.0000001(x-4.1)(x-3.9)", 83, "4")});
        Juzga<frmConPosi>(1, RequisitoSigno({2, 2}, false), {Mal("1/2000((x-2)^2-0.0016)", 83, "2")});
    }

    // |P(r)| of exactly 1e-6 passes, however unevenly another factor pulls
    // the zeros of the cluster.
    void bordeDeLaTolerancia()
    {
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(4, 6)} + Valores({-1, 8, 8, 8}, 10),
                            {Bien("x^4-23x^3+168x^2-320x-511999999/1000000", 40),
                             Bien("x^4-23x^3+168x^2-320x-5119999991/10000000", 40),
                             Mal("x^4-23x^3+168x^2-320x-5119999989/10000000", 78, "-1")});
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(4, 6)} + Valores({2, 2, 2, 2}, 10),
                            {Bien("(x-2)^4(x+5)+1/1000000", 40), Mal("(x-2)^4(x+5)+1000001/1000000000000", 78, "2")});
        Juzga<frmConPosi>(1, RequisitoSigno({1, 1, 1, 2, 2}, true), {Bien("(x-1)^3(x-2)^2-1/1000000", 43)});
    }

    // The test is held to the bound on the work: 100 crowded rational
    // roots from 1/98 to 100/197, tiny at 0 but with no zero there, whose
    // complex roots would take Arb long, are refused with message 228.
    void trabajoAcotado()
    {
        QString texto;
        for (int k = 1; k <= 100; ++k)
            texto += QStringLiteral("(x-%1/%2)").arg(k).arg(97 + k);
        Juzga<frmConRaices>(0, std::vector<float>{Cuantos(1, 6)} + Valores({0}, 10),
                            {Mal(texto, FilaError::RaicesDemasiadoJuntas)});
    }

    // The classification construction on the same rule: the class from
    // the sign of P' on both sides of its cluster at each abscissa, so a
    // horizontal inflection typed with 7 or 8 digits (its double zero of
    // P' split or lifted) stays one, and a flat P' whose zeros lie off the
    // abscissas meets none of them.
    void clasificacionRedondeada()
    {
        // Classes: minimum 0, maximum 0.4, inflection 0.7.
        const auto clases = [](const std::vector<int> &abscisas, const std::vector<float> &tipos) {
            return std::vector<float>{abscisas.size() == 2 ? 0.1f : 0.4f} + Valores(abscisas, 9) + tipos;
        };
        Juzga<frmConClaPtoCriti>(7, clases({1, 2}, {0, 0.7f}),
                                 {Bien("0.0625x^4-0.41666667x^3+x^2-x", 47), Bien("0.0625x^4-0.4166667x^3+x^2-x", 47),
                                  Mal(Desarrollado(*Primitiva(0.25, {{1, 1}, {2.0015, 2}})), 97, "2")});
        Juzga<frmConClaPtoCriti>(7, clases({-1, 4}, {0, 0.7f}),
                                 {Bien("0.083333333x^4-0.77777778x^3+1.3333333x^2+5.3333333x", 47)});
        Juzga<frmConClaPtoCriti>(7, clases({-3, -1}, {0.4f, 0.7f}),
                                 {Bien("-0.083333333x^4-0.55555556x^3-1.1666667x^2-x", 47)});
        Juzga<frmConClaPtoCriti>(7, clases({1, 3}, {0.4f, 0.7f}), {Bien("-0.5x^4+4.6666667x^3-15x^2+18x", 47)});
        Juzga<frmConClaPtoCriti>(7, clases({0, 3}, {0.4f, 0}),
                                 {Mal("1/6000000x^3-0.00000075x^2+0.00000052x", 97, "0"),
                                  Bien("1/3x^3-3/2x^2", 47)});
    }

    // Classes from the multiplicity of each root of P': -7 a double root
    // (no extremum), -6, -5 and -4 triple roots with P' changing sign again
    // within a quarter unit; P'' there is all rounding.
    void clasificacionPlana()
    {
        const std::vector<float> sorteos = std::vector<float>{0.7f} + Valores({-7, -6, -5, -4}, 9) +
                                           std::vector<float>{0.7f, 0, 0.4f, 0.4f};
        const auto p = [](double principal, std::vector<std::pair<double, int>> factores) {
            return Desarrollado(*Primitiva(principal, factores));
        };
        Juzga<frmConClaPtoCriti>(
            7, sorteos,
            {Bien(p(-1, {{-4, 3}, {-5, 3}, {-6, 3}, {-7, 2}, {-4.25, 1}, {-6.25, 1}}), 47),
             Mal(p(1, {{-4, 3}, {-5, 3}, {-6, 3}, {-7, 2}, {-4.25, 1}, {-6.25, 1}}), 98, "-6"),
             Mal(p(-1, {{-4, 3}, {-5, 3}, {-6, 3}, {-7, 3}, {-4.25, 1}, {-6.25, 1}}), 98, "-7"),
             Mal(p(-1, {{-4, 3}, {-5, 3}, {-6, 2}, {-7, 2}, {-4.25, 1}, {-6.25, 1}}), 98, "-6")});
    }

    // Random wrong answers beside a required multiple root, as students
    // type them: lead (x - r)^(m - 1) (x - r - e) times the other roots,
    // m 2 or 3, e from 0.01 to 1 either way, the lead from 0.1 to 2.5
    // with its short decimal, expanded with the exact decimals this makes
    // (or with (x - r)^(m - 1) left as a factor), some with the decimal
    // comma. Their factors decide: the zero at r is of the other parity
    // and r + e is another root, so they are refused, as typed exactly
    // they always were. Beside each, the same factors whole, typed alike,
    // are accepted. A wrong answer is left out where its digits, rounded
    // or cut, could stand for a right one: where some choice of them
    // within a unit of their last digit gives back the zero's parity at
    // each point the split changed.
    void signoErroneoAzar()
    {
        Azar azar;
        azar.gen.seed(20261213);
        Recuento partidas{QStringLiteral("sign, a double or triple root split")};
        Recuento enteras{QStringLiteral("sign, the same factors whole")};
        for (int prueba = 0; prueba < Semillas(60); ++prueba) {
            const std::vector<int> distintas = azar.valores(azar.entero(1, 3), 5, true);
            Factorizado bien{Racional(1), {}};
            const Racional r(distintas.front());
            int grado = bien.raices[r] = azar.entero(2, 3);
            for (std::size_t i = 1; i < distintas.size(); ++i)
                if (const int m = std::min(azar.entero(1, 3), 8 - grado); m > 0)
                    bien.raices[Racional(distintas[i])] = m, grado += m;
            const int primerSigno = azar.entero(0, 1) == 1 ? -1 : 1;
            if (bien.SignoAIzquierda() != primerSigno)
                bien.principal = Racional(-1);
            const Factorizado mal = bien.Partido(r, Desvio(azar));
            // (x - r)^fuera stays a factor in front of the rest expanded.
            const int fuera = azar.entero(0, 3) == 0 ? mal.Multiplicidad(r) : 0;
            const bool coma = azar.entero(0, 2) == 0;
            Factorizado parteBien = bien, parteMal = mal;
            parteBien.raices[r] -= fuera;
            parteMal.raices[r] -= fuera;
            const std::vector<PoliExacto> partes = Primitivas({parteBien, parteMal}, 0, azar);
            const QString factor =
                r.EsCero() ? QStringLiteral("x")
                           : QStringLiteral("(x%1%2)").arg(r.Signo() > 0 ? "-" : "+").arg(std::abs(r.ADouble()));
            const Delante delante{PoliExacto::Lineal(r).Potencia(fuera),
                                  fuera == 0 ? QString() : fuera == 1 ? factor : QStringLiteral("%1^%2").arg(factor).arg(fuera)};
            std::vector<int> raices;
            std::vector<Racional> puntos;
            std::vector<int> multiplicidades;
            for (const auto &[x, m] : bien.raices) {
                raices.insert(raices.end(), static_cast<std::size_t>(m), static_cast<int>(x.ADouble()));
                puntos.push_back(x);
                multiplicidades.push_back(m);
            }
            const std::vector<int> signos = Signos(primerSigno, multiplicidades);
            const auto verdad = [&](const Factorizado &f, const PoliExacto &p, const QString &t) {
                if (const std::optional<Racional> a = PrimeroSinAnularse(p, 0, puntos, Millonesima))
                    return Mal(t, FilaError::NoEsRaizDeSuPolinomio, Numero(*a));
                for (const auto &[x, m] : f.raices)
                    if (bien.raices.count(x) == 0)
                        return Mal(t, FilaError::OtrasRaicesReales);
                if (const std::optional<Racional> fin = BandaRota(f, puntos, signos))
                    return Mal(t, FilaError::SignoEquivocadoEnBanda, Numero(*fin));
                return Bien(t, FilaExito::CumpleLoPedido);
            };
            const Pedido pedido{1, RequisitoSigno(raices, primerSigno < 0),
                                QStringLiteral("roots %1, first band %2").arg(Lista(raices)).arg(primerSigno > 0 ? '+' : '-'),
                                coma};
            Anota<frmConPosi>(enteras, pedido, verdad, bien, partes[0], delante);
            Anota<frmConPosi>(partidas, pedido, verdad, mal, partes[1], delante,
                              Cambiados(bien, mal, puntos, 0, r, fuera));
        }
        Informa({&partidas, &enteras});
    }

    // Random wrong classifications: P' = lead prod (x - a)^m, an extremum a
    // simple or triple zero, an "i" a double one, a simple zero halfway to
    // the next abscissa where the classes on the right would turn an
    // extremum the other way; then at one abscissa the zero of P' split by
    // e from 0.01 to 1: an extremum where "i" is asked, or P' touching zero
    // with a sign change beside it where an extremum is. P's lead is a
    // short decimal from 0.1 to 2.5 chosen so that its coefficients are
    // exact decimals. The class comes from the parity of the zero of P' at each
    // abscissa and the sign of P' right of it; the whole factors, typed
    // alike, are accepted.
    void clasificacionErroneaAzar()
    {
        Azar azar;
        azar.gen.seed(20261214);
        Recuento porInflexion{QStringLiteral("classification, an extremum where \"i\" is asked")};
        Recuento porExtremo{
            QStringLiteral("classification, P' touching zero beside a sign change where an extremum is asked")};
        Recuento enteras{QStringLiteral("classification, the same factors whole")};
        // Classes as drawn: Int(3 r) 0 minimum, 1 maximum, 2 "i".
        static const float sorteosClase[] = {0.0f, 0.4f, 0.7f};
        static const char *const letras[] = {"m", "M", "i"};
        for (int prueba = 0; prueba < Semillas(40); ++prueba) {
            const int n = azar.entero(2, 4);
            std::vector<int> abscisas = azar.valores(n, 9, true);
            std::sort(abscisas.begin(), abscisas.end());
            std::vector<int> clases;
            for (int i = 0; i < n; ++i)
                clases.push_back(azar.entero(0, 2));
            // The sign of P' right of each abscissa, from the right.
            int signo = clases.back() == 0 ? 1 : clases.back() == 1 ? -1 : (azar.entero(0, 1) == 1 ? 1 : -1);
            Factorizado bien{Racional(signo), {}};
            std::vector<Racional> puntos;
            for (int i = n - 1; i >= 0; --i) {
                const Racional a(abscisas[static_cast<std::size_t>(i)]);
                const int clase = clases[static_cast<std::size_t>(i)];
                if (clase != 2 && signo != (clase == 0 ? 1 : -1)) {
                    bien.raices[a + Racional(1, 2)] = 1;
                    signo = -signo;
                }
                const int m = clase == 2 ? 2 : azar.entero(0, 3) == 0 ? 3 : 1;
                bien.raices[a] = m;
                if (m % 2 == 1)
                    signo = -signo;
                puntos.insert(puntos.begin(), a);
            }
            std::vector<int> inflexiones, extremos;
            for (int i = 0; i < n; ++i)
                (clases[static_cast<std::size_t>(i)] == 2 ? inflexiones : extremos).push_back(i);
            const bool porI = extremos.empty() || (!inflexiones.empty() && azar.entero(0, 1) == 1);
            const std::vector<int> &candidatas = porI ? inflexiones : extremos;
            const int elegida = candidatas[static_cast<std::size_t>(azar.entero(0, static_cast<int>(candidatas.size()) - 1))];
            const Racional a = puntos[static_cast<std::size_t>(elegida)];
            const Factorizado mal = bien.Partido(a, Desvio(azar));
            const bool coma = azar.entero(0, 2) == 0;
            const std::vector<PoliExacto> p = Primitivas({bien, mal}, 1, azar);
            std::vector<float> sorteos = std::vector<float>{Cuantos2(n, 3)} + Valores(abscisas, 9);
            QStringList requisito;
            for (int i = 0; i < n; ++i) {
                sorteos.push_back(sorteosClase[clases[static_cast<std::size_t>(i)]]);
                requisito << QStringLiteral("%1 %2")
                                 .arg(abscisas[static_cast<std::size_t>(i)])
                                 .arg(letras[clases[static_cast<std::size_t>(i)]]);
            }
            const auto verdad = [&](const Factorizado &d, const PoliExacto &q, const QString &t) {
                if (const std::optional<Racional> x = PrimeroSinAnularse(q, 1, puntos, Millonesima))
                    return Mal(t, FilaError::DerivadaNoSeAnulaEnClasificado, Numero(*x));
                for (int i = 0; i < n; ++i) {
                    const Racional &x = puntos[static_cast<std::size_t>(i)];
                    const int clase = d.Multiplicidad(x) % 2 == 0 ? 2 : d.SignoADerecha(x) > 0 ? 0 : 1;
                    if (clase != clases[static_cast<std::size_t>(i)])
                        return Mal(t, FilaError::TipoDePuntoEquivocado, Numero(x));
                }
                return Bien(t, FilaExito::TienePuntosCriticos);
            };
            const Pedido pedido{7, sorteos, requisito.join(QStringLiteral(", ")), coma};
            Anota<frmConClaPtoCriti>(enteras, pedido, verdad, bien, p[0]);
            Anota<frmConClaPtoCriti>(porI ? porInflexion : porExtremo, pedido, verdad, mal, p[1], {},
                                     Cambiados(bien, mal, puntos, 1));
        }
        Informa({&porInflexion, &porExtremo, &enteras});
    }

    // Random wrong monotonicity and concavity: P' (P'') = lead prod (x - a)^m
    // over the abscissas, m 1 or 3, its sign that of the first band; then
    // at one abscissa touching zero with a sign change e from 0.01 to 1
    // beside it. The band that change lies in, or the first whose sign is
    // not the one asked, is the one refused; the whole factors, typed
    // alike, are accepted.
    void monotoniaErroneaAzar()
    {
        Recuento partidas{QStringLiteral("monotonicity, P' touching zero beside a sign change")};
        Recuento enteras{QStringLiteral("monotonicity, the same factors whole")};
        BandasErroneas<frmConMonotonia>(6, 1, 3, 4, Millonesima, FilaError::DerivadaNoSeAnulaEnCambio,
                                        FilaError::DerivadaSignoEquivocado, true, 20261215, partidas, enteras);
        Informa({&partidas, &enteras});
    }
    void concavidadErroneaAzar()
    {
        Recuento partidas{QStringLiteral("concavity, P'' touching zero beside a sign change")};
        Recuento enteras{QStringLiteral("concavity, the same factors whole")};
        BandasErroneas<frmConConcavidad>(10, 2, 2, 3, Racional(1, 100000), FilaError::SegundaDerivadaNoSeAnulaEnCambio,
                                         FilaError::ConcavidadIncorrecta, false, 20261216, partidas, enteras);
        Informa({&partidas, &enteras});
    }

    // Random wrong inflections: P'' = lead prod (x - a)^m, m 1 or 3, then at
    // one abscissa touching zero with a sign change e from 0.01 to 1
    // beside it: no inflection there, where the zero of P'' is even.
    void inflexionErroneaAzar()
    {
        Azar azar;
        azar.gen.seed(20261217);
        Recuento partidas{QStringLiteral("inflection, P'' touching zero beside a sign change")};
        Recuento enteras{QStringLiteral("inflection, the same factors whole")};
        for (int prueba = 0; prueba < Semillas(40); ++prueba) {
            const int n = azar.entero(2, 3);
            std::vector<int> abscisas = azar.valores(n, 9, true);
            std::sort(abscisas.begin(), abscisas.end());
            Factorizado bien{Racional(azar.entero(0, 1) == 1 ? 1 : -1), {}};
            std::vector<Racional> puntos;
            for (int x : abscisas) {
                puntos.emplace_back(x);
                bien.raices[puntos.back()] = azar.entero(0, 3) == 0 ? 3 : 1;
            }
            const Racional a = puntos[static_cast<std::size_t>(azar.entero(0, n - 1))];
            const Factorizado mal = bien.Partido(a, Desvio(azar));
            const bool coma = azar.entero(0, 2) == 0;
            const std::vector<PoliExacto> p = Primitivas({bien, mal}, 2, azar);
            const auto verdad = [&](const Factorizado &d, const PoliExacto &q, const QString &t) {
                if (const std::optional<Racional> x = PrimeroSinAnularse(q, 2, puntos, Millonesima))
                    return Mal(t, FilaError::SegundaDerivadaNoSeAnula, Numero(*x));
                for (const Racional &x : puntos)
                    if (d.Multiplicidad(x) % 2 == 0)
                        return Mal(t, FilaError::TipoDePuntoEquivocado, Numero(x));
                return Bien(t, FilaExito::TienePuntosInflexion);
            };
            const Pedido pedido{9, std::vector<float>{Cuantos2(n, 2)} + Valores(abscisas, 9),
                                QStringLiteral("abscissas %1").arg(Lista(abscisas)), coma};
            Anota<frmConPuntosInfle>(enteras, pedido, verdad, bien, p[0]);
            Anota<frmConPuntosInfle>(partidas, pedido, verdad, mal, p[1], {}, Cambiados(bien, mal, puntos, 2));
        }
        Informa({&partidas, &enteras});
    }
};

QTEST_MAIN(tst_Veredictos)
#include "tst_Veredictos.moc"
