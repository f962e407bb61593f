// What a student waits for, offscreen, in a real session on the degree-5
// polynomial x^5 - 5x^3 + 4x: opening each of the thirteen exercise
// windows from the hub's concept panel and closing it with "Cancelar", as
// in the graph construction, where the hub is left as it stands; "Listo"
// with a right answer (the first one where an exercise takes several) until
// the success message is up (the moment the modal hook is asked to show
// it), and the hub's "El usuario construye la gráfica". Then, on an odd
// product of 15 factors and on one of 100 one-decimal factors, the
// polynomial proposed (Enter and "Continuar", which make its record: P,
// P', P'' and all their roots, and write P in the hub), each exercise
// opened and closed, and the hub's "Ver Gráfica y cualidades". Each is timed alone, everything around it untimed, in
// real time and in the CPU time of the whole program (every thread); a
// table at the end gives the median of each in milliseconds beside one
// frame (16 ms). The first opening of a session, which pays for what later
// ones find ready, is timed in a program of its own each time (the
// benchmark runs itself again for it), on both polynomials of degree 100.
#include "GradosAltos.h"
#include "Sesion.h"

#include "../tests/app/shell/tst_HubSesion.h"

#include "frmClaPtoCri.h"
#include "frmConcavidad.h"
#include "frmDerivada2.h"
#include "frmMaxMinAbs.h"
#include "frmMonotonia.h"
#include "frmParidad.h"
#include "frmPuntosCriticos.h"
#include "frmPuntosInfle.h"
#include "frmRango.h"
#include "frmderivada1.h"
#include "frmextension.h"
#include "frmposi.h"
#include "frmraices.h"

#include "Racional.h"
#include "UCDextavo.h"
#include "frmHistoria.h"
#include "frmpidepoli.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// The CPU time of the whole program so far, in seconds.
double Cpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One wait measured over several iterations: its medians in ms.
struct Muestras {
    std::vector<double> real, cpu;
    static double Mediana(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
};
std::map<std::string, Muestras> g_medidas;

// The moment a wait ended, when something else than its return marks it.
struct Marca {
    std::optional<Reloj::time_point> real;
    double cpu = 0;
    void Pon()
    {
        if (!real) {
            real = Reloj::now();
            cpu = Cpu();
        }
    }
};

// Times espera once, in real and CPU time, under nombre, up to the mark if
// one is given and set; returns the real time in seconds (the benchmark's
// own time).
double Mide(const std::string &nombre, const std::function<void()> &espera, const Marca *fin = nullptr)
{
    const double c0 = Cpu();
    const auto t0 = Reloj::now();
    espera();
    auto t1 = Reloj::now();
    double c1 = Cpu();
    if (fin && fin->real) {
        t1 = *fin->real;
        c1 = fin->cpu;
    }
    const double real = std::chrono::duration<double>(t1 - t0).count();
    Muestras &m = g_medidas[nombre];
    m.real.push_back(real * 1e3);
    m.cpu.push_back((c1 - c0) * 1e3);
    return real;
}

template <class T> T *Ventana() { return SesionPrueba::Ventana<T>(); }
frmPolical *Hub() { return SesionPrueba::Hub(); }
void Suelta()
{
    QCoreApplication::processEvents();
    SesionPrueba::Suelta();
}
void Pulsa(Usc *boton) { SesionPrueba::Pulsa(boton); }
void EscribePoli(RichTextPolin &caja, const QString &texto) { SesionPrueba::Escribe(caja, texto); }
void Escribe(UCDextavo *caja, const QString &texto)
{
    caja->Text(QString());
    QTest::keyClicks(caja->Caja(), texto);
}
// The ends of an interval and its quality (-1: none to choose).
void Intervalo(VentanaIntervalos *w, const QString &izq, const QString &der, int cualidad)
{
    Escribe(w->txtraices2(0), izq);
    Escribe(w->txtraices2(1), der);
    if (cualidad >= 0)
        w->OptCualidad(cualidad)->click();
}
QString Numero(double x) { return QString::number(x, 'f', 6); }

struct Grado {
    const char *nombre;
    QString texto;
    int repeticiones;
};

const Grado &GradoQuince()
{
    static const Grado g{"15", PolinomioGradoQuince(), 40};
    return g;
}

const Grado &GradoCien()
{
    static const Grado g{"100", PolinomioGradoCien(), 10};
    return g;
}

const Grado &GradoCienEnteros()
{
    static const Grado g{"100-enteros", PolinomioCienEnteros(), 10};
    return g;
}

const Grado *const kGradosAltos[] = {&GradoQuince(), &GradoCien(), &GradoCienEnteros()};

// Where x^5 - 5x^3 + 4x has its largest critical point and inflection.
const double kCritico = std::sqrt((15 + std::sqrt(145.0)) / 10);
const double kInflexion = std::sqrt(1.5);

// The session of the window tests on the polynomial; the first message
// shown after a press notes the time (a right answer shows only its
// success message).
struct SesionBanco : SesionPrueba {
    Marca exito;

    QString actual = QStringLiteral("x^5-5x^3+4x");

    SesionBanco()
    {
        principal->resize(1280, 800);
        DaPolinomio(actual);
        alMensaje = [this] { exito.Pon(); };
        for (int n = 0; n <= sesion.Exitos.UltimaFila(); ++n)
            if (!sesion.Exitos.Texto(0, n).empty())
                textosExito << QString::fromStdString(sesion.Exitos.Texto(0, n));
    }

    QStringList textosExito;

    // The first message since the press was a success message.
    bool PrimeroExito() const { return !mensajes.isEmpty() && textosExito.contains(mensajes.front()); }

    // The polynomial under study becomes texto, unless it is already.
    void Usa(const QString &texto)
    {
        if (actual == texto)
            return;
        DejaConceptos();
        DaPolinomio(texto);
        actual = texto;
    }

    // The hub as it was before the concept was worked, the one it needs
    // (if any) worked already.
    void Olvida(int concepto, int previo)
    {
        if (previo >= 0)
            sesion.ConceptoResuelto[static_cast<std::size_t>(previo)] = true;
        sesion.ConceptoResuelto[static_cast<std::size_t>(concepto)] = false;
        Hub()->OptCalcConcepto(concepto)->setEnabled(true);
        Hub()->OptCalcConcepto(concepto)->setChecked(false);
    }

    // The hub's concept panel on show, as in the graph construction, where
    // a student opens the exercises from it.
    static void MuestraConceptos()
    {
        if (Hub()->UCMarcoMedio()->isHidden()) {
            Hub()->mnuConsGraf()->trigger();
            Suelta();
        }
    }
    // The hub as it stands outside the graph construction.
    static void DejaConceptos()
    {
        if (!Hub()->UCMarcoMedio()->isHidden()) {
            Hub()->cmdCancelar_Click();
            Suelta();
        }
    }
};

// Made by the first benchmark that needs it and ended by main while the
// application still stands: its windows (the assistant's among them) must
// not outlive it.
std::unique_ptr<SesionBanco> g_sesion;

SesionBanco &LaSesion()
{
    if (!g_sesion)
        g_sesion = std::make_unique<SesionBanco>();
    return *g_sesion;
}

// One exercise: its concept in the hub, how a right answer is given, and
// how it is left unanswered.
struct Ejercicio {
    const char *nombre;
    int concepto;
    std::function<QWidget *()> ventana;
    std::function<void()> responde;
    std::function<Usc *()> listo;
    std::function<Usc *()> cancelar;
    int previo = -1; // a concept that must be worked first
};

const Ejercicio kEjercicios[] = {
    {"derivada1", 4, [] { return Ventana<frmderivada1>(); },
     [] { EscribePoli(*Ventana<frmderivada1>()->RtpPidePoliR(), QStringLiteral("5x^4-15x^2+4")); },
     [] { return Ventana<frmderivada1>()->cmdListo(); }, [] { return Ventana<frmderivada1>()->cmdCancelar(); }},
    {"Derivada2", 8, [] { return Ventana<frmDerivada2>(); },
     [] { EscribePoli(*Ventana<frmDerivada2>()->RtpPidePoliR(), QStringLiteral("20x^3-30x")); },
     [] { return Ventana<frmDerivada2>()->cmdListo(); }, [] { return Ventana<frmDerivada2>()->cmdCancelar(); }},
    {"Paridad", 2, [] { return Ventana<frmParidad>(); }, [] { Ventana<frmParidad>()->OptParidad(0)->click(); },
     [] { return Ventana<frmParidad>()->cmdListo(); }, [] { return Ventana<frmParidad>()->cmdCancelar(); }},
    {"extension", 3, [] { return Ventana<frmextension>(); },
     [] {
         QTest::keyClicks(Ventana<frmextension>()->txtLimite(0)->Caja(), QStringLiteral("-i"));
         QTest::keyClicks(Ventana<frmextension>()->txtLimite(1)->Caja(), QStringLiteral("+i"));
     },
     [] { return Ventana<frmextension>()->CmdExtensaListo(); },
     [] { return Ventana<frmextension>()->CmdExtensaCancelar(); }},
    // The first right answer of the exercises that take several.
    {"raices", 0, [] { return Ventana<frmraices>(); },
     [] { Escribe(Ventana<frmraices>()->txtRespuesta(), QStringLiteral("5")); },
     [] { return Ventana<frmraices>()->cmdListo(); }, [] { return Ventana<frmraices>()->cmdcalcelar(); }},
    {"posi", 1, [] { return Ventana<frmposi>(); },
     [] { Intervalo(Ventana<frmposi>(), QStringLiteral("2"), QStringLiteral("i"), 0); },
     [] { return Ventana<frmposi>()->cmdListo(); }, [] { return Ventana<frmposi>()->cmdCancelar(); }},
    {"PuntosCriticos", 5, [] { return Ventana<frmPuntosCriticos>(); },
     [] { Escribe(Ventana<frmPuntosCriticos>()->txtRespuesta(), Numero(kCritico)); },
     [] { return Ventana<frmPuntosCriticos>()->cmdListo(); },
     [] { return Ventana<frmPuntosCriticos>()->cmdcalcelar(); }},
    {"Monotonia", 6, [] { return Ventana<frmMonotonia>(); },
     [] { Intervalo(Ventana<frmMonotonia>(), Numero(kCritico), QStringLiteral("i"), 0); },
     [] { return Ventana<frmMonotonia>()->cmdListo(); }, [] { return Ventana<frmMonotonia>()->cmdCancelar(); }},
    // The first critical point in order is a maximum; the critical points
    // must have been found.
    {"ClaPtoCri", 7, [] { return Ventana<frmClaPtoCri>(); }, [] { Ventana<frmClaPtoCri>()->OptParidad(1)->click(); },
     [] { return Ventana<frmClaPtoCri>()->cmdListo(); }, [] { return Ventana<frmClaPtoCri>()->cmdCancelar(); }, 5},
    {"PuntosInfle", 9, [] { return Ventana<frmPuntosInfle>(); },
     [] { Escribe(Ventana<frmPuntosInfle>()->txtRespuesta(), QStringLiteral("0")); },
     [] { return Ventana<frmPuntosInfle>()->cmdListo(); }, [] { return Ventana<frmPuntosInfle>()->cmdcalcelar(); }},
    {"Concavidad", 10, [] { return Ventana<frmConcavidad>(); },
     [] { Intervalo(Ventana<frmConcavidad>(), Numero(kInflexion), QStringLiteral("i"), 0); },
     [] { return Ventana<frmConcavidad>()->cmdListo(); }, [] { return Ventana<frmConcavidad>()->cmdCancelar(); }},
    {"Rango", 11, [] { return Ventana<frmRango>(); },
     [] { Intervalo(Ventana<frmRango>(), QStringLiteral("-i"), QStringLiteral("i"), -1); },
     [] { return Ventana<frmRango>()->cmdListo(); }, [] { return Ventana<frmRango>()->cmdCancelar(); }},
    // An odd degree has no absolute extrema.
    {"MaxMinAbs", 12, [] { return Ventana<frmMaxMinAbs>(); }, [] { Ventana<frmMaxMinAbs>()->OptMaxMin(1)->click(); },
     [] { return Ventana<frmMaxMinAbs>()->cmdListo(); }, [] { return Ventana<frmMaxMinAbs>()->cmdCancelar(); }},
};

std::string Nombre(const char *que, const Ejercicio &e, const Grado *g)
{
    return std::string(que) + "/" + e.nombre + (g ? std::string("/") + g->nombre : std::string());
}

// The exercise opened from the concept panel (timed), then closed with its
// "Cancelar" (timed apart, under Cierra/).
void Abre(benchmark::State &estado, const Ejercicio &e, const Grado *g)
{
    SesionBanco &s = LaSesion();
    if (g)
        s.Usa(g->texto);
    SesionBanco::MuestraConceptos();
    for (auto _ : estado) {
        s.Olvida(e.concepto, e.previo);
        Suelta();
        estado.SetIterationTime(Mide(Nombre("Abre", e, g), [&e] {
            Hub()->OptCalcConcepto(e.concepto)->click();
            Suelta();
        }));
        Mide(Nombre("Cierra", e, g), [&e] {
            Pulsa(e.cancelar());
            Suelta();
        });
    }
}

void Listo(benchmark::State &estado, const Ejercicio &e)
{
    SesionBanco &s = LaSesion();
    s.Usa(QStringLiteral("x^5-5x^3+4x"));
    SesionBanco::MuestraConceptos();
    for (auto _ : estado) {
        s.Olvida(e.concepto, e.previo);
        Hub()->OptCalcConcepto(e.concepto)->click();
        Suelta();
        e.responde();
        Suelta();
        s.exito = {};
        s.mensajes.clear();
        estado.SetIterationTime(Mide(Nombre("Listo", e, nullptr), [&e] { Pulsa(e.listo()); }, &s.exito));
        if (!s.exito.real || !s.PrimeroExito())
            estado.SkipWithError("the right answer was not taken");
        Suelta();
        if (e.ventana())
            Pulsa(e.cancelar());
        Suelta();
    }
}

// The polynomial typed in "El usuario propone un polinomio" (untimed),
// then Enter and "Continuar": the record and the hub's analysis.
void Propone(benchmark::State &estado, const Grado *g)
{
    SesionBanco &s = LaSesion();
    SesionBanco::DejaConceptos();
    for (auto _ : estado) {
        Hub()->mnutupropo()->trigger();
        frmpidepoli *w = Ventana<frmpidepoli>();
        SesionPrueba::Escribe(*w->RtpPidepoli1(), g->texto);
        Suelta();
        estado.SetIterationTime(Mide(std::string("Propone/") + g->nombre, [w] {
            QTest::keyClick(w->RtpPidepoli1()->Caja(), Qt::Key_Return);
            Pulsa(w->CmdContinuar());
            Suelta();
        }));
    }
    s.actual = g->texto;
}

void ConstruyeGrafica(benchmark::State &estado)
{
    LaSesion().Usa(QStringLiteral("x^5-5x^3+4x"));
    SesionBanco::DejaConceptos();
    for (auto _ : estado) {
        Suelta();
        estado.SetIterationTime(Mide("ConstruyeGrafica", [] {
            Hub()->mnuConsGraf()->trigger();
            Suelta();
        }));
        Hub()->cmdCancelar_Click();
        Suelta();
    }
}

// The hub's "Ver Gráfica y cualidades" until the graph is drawn and the
// report of every concept is up; the report is closed with its "Regresar"
// (untimed).
void VerGraficaYCualidades(benchmark::State &estado, const Grado *g)
{
    SesionBanco &s = LaSesion();
    s.Usa(g->texto);
    SesionBanco::DejaConceptos();
    const std::string nombre = std::string("GraficaYCualidades/") + g->nombre;
    const std::string pestana = std::string("PestanaHistoria/") + g->nombre;
    const std::string pestanaPeor = pestana + "/cada";
    for (auto _ : estado) {
        Suelta();
        estado.SetIterationTime(Mide(nombre, [] {
            Hub()->mnuGrafyCuali()->trigger();
            Suelta();
        }));
        frmHistoria *h = frmHistoria::Existente();
        if (!h) {
            estado.SkipWithError("the report did not open");
            break;
        }
        // Every other tab brought to the front once, as the student leafs
        // through the report, each box written then: the slowest tab.
        for (int k = 1; k < 13; ++k)
            Mide(pestanaPeor, [h, k] {
                h->sstabHistoria()->setCurrentIndex(k);
                Suelta();
            });
        Muestras &peor = g_medidas[pestanaPeor];
        Muestras &serie = g_medidas[pestana];
        serie.real.push_back(*std::max_element(peor.real.begin(), peor.real.end()));
        serie.cpu.push_back(*std::max_element(peor.cpu.begin(), peor.cpu.end()));
        g_medidas.erase(pestanaPeor);
        h->sstabHistoria()->setCurrentIndex(13);
        Pulsa(h->cmdCancelar());
        Suelta();
    }
}

// Legendre's P100 in exact fractions, as a teacher copies it: 4,764
// characters, "^(n)" for the exponents.
QString LegendreCien()
{
    const int n = 100;
    const auto binomial = [](int m, int k) {
        Racional b(1);
        for (int i = 1; i <= k; ++i)
            b = b * Racional(m - k + i, i);
        return b;
    };
    Racional dosALaN(1);
    for (int i = 0; i < n; ++i)
        dosALaN = dosALaN * Racional(2);
    QString texto;
    for (int k = 0; 2 * k <= n; ++k) {
        const Racional c = binomial(n, k) * binomial(2 * n - 2 * k, n) / dosALaN;
        const int e = n - 2 * k;
        if (k > 0)
            texto += k % 2 ? QLatin1Char('-') : QLatin1Char('+');
        texto += QString::fromStdString(c.Texto());
        if (e > 0)
            texto += QLatin1Char('x');
        if (e > 1)
            texto += QStringLiteral("^(%1)").arg(e);
    }
    return texto;
}

// The box's limit, 32,767 characters: P100 six times over, then "+x" to
// the last character.
QString PegadoMaximo()
{
    const QString p = LegendreCien();
    QString texto = p;
    for (int i = 1; i < 6; ++i)
        texto += QLatin1Char('+') + p;
    while (texto.size() < 32767)
        texto += QStringLiteral("+x");
    texto.truncate(32767);
    return texto;
}

struct Pegado {
    const char *nombre;
    QString texto;
};

const Pegado &PegadoLegendre()
{
    static const Pegado p{"Pega/polinomio/4764", LegendreCien()};
    return p;
}

const Pegado &PegadoLimite()
{
    static const Pegado p{"Pega/polinomio/32767", PegadoMaximo()};
    return p;
}

// A long text pasted with Ctrl+V into the box of "El usuario propone un
// polinomio", until the window has drawn it; the box is emptied between
// iterations (untimed).
void PegaPolinomio(benchmark::State &estado, const Pegado *p)
{
    LaSesion();
    SesionBanco::DejaConceptos();
    Hub()->mnutupropo()->trigger();
    Suelta();
    frmpidepoli *w = Ventana<frmpidepoli>();
    RichTextPolin *caja = w->RtpPidepoli1();
    QGuiApplication::clipboard()->setText(p->texto);
    for (auto _ : estado) {
        caja->Text(QString());
        caja->Locked(false);
        caja->setFocus();
        Suelta();
        estado.SetIterationTime(Mide(p->nombre, [caja] {
            QTest::keyClick(caja->Caja(), Qt::Key_V, Qt::ControlModifier);
            Suelta();
        }));
        if (caja->Text().isEmpty())
            estado.SkipWithError("the paste was refused");
    }
    Pulsa(w->cmdCancelar());
    Suelta();
}

// 32,767 digits pasted into a numeric box, as into the roots exercise's.
void PegaNumero(benchmark::State &estado)
{
    UCDextavo caja;
    caja.show();
    const QString cifras = QStringLiteral("-0,") + QString(32764, QLatin1Char('5'));
    QGuiApplication::clipboard()->setText(cifras);
    for (auto _ : estado) {
        caja.Text(QString());
        caja.setFocus();
        Suelta();
        estado.SetIterationTime(Mide("Pega/numero/32767", [&caja] {
            QTest::keyClick(caja.Caja(), Qt::Key_V, Qt::ControlModifier);
            Suelta();
        }));
        if (caja.Text().size() != cifras.size())
            estado.SkipWithError("the paste was refused");
    }
}

// The first opening of a session: the exercises whose first opening is
// timed, and the option of the program run for one.
const char *const kPrimeras[] = {"raices", "posi"};
const QString kOpcionPrimera = QStringLiteral("--primera-apertura=");

const Ejercicio *EjercicioLlamado(const QString &nombre)
{
    for (const Ejercicio &e : kEjercicios)
        if (nombre == QLatin1String(e.nombre))
            return &e;
    return nullptr;
}

const Grado *GradoLlamado(const QString &nombre)
{
    for (const Grado *g : kGradosAltos)
        if (nombre == QLatin1String(g->nombre))
            return g;
    return nullptr;
}

// In the program run for it: a fresh session on the polynomial, the hub's
// concept panel shown, then the exercise opened once (timed) and closed;
// writes the real and CPU milliseconds of the opening.
int MidePrimeraApertura(const QString &que)
{
    const QStringList partes = que.split(QLatin1Char('/'));
    const Ejercicio *e = partes.size() == 2 ? EjercicioLlamado(partes[0]) : nullptr;
    const Grado *g = partes.size() == 2 ? GradoLlamado(partes[1]) : nullptr;
    if (!e || !g)
        return 2;
    SesionBanco &s = LaSesion();
    s.Usa(g->texto);
    SesionBanco::MuestraConceptos();
    Suelta();
    const std::string nombre = Nombre("Primera", *e, g);
    Mide(nombre, [e] {
        Hub()->OptCalcConcepto(e->concepto)->click();
        Suelta();
    });
    Pulsa(e->cancelar());
    Suelta();
    const Muestras &m = g_medidas[nombre];
    std::printf("%.6f %.6f\n", m.real.front(), m.cpu.front());
    return 0;
}

// The first opening, each time in a fresh run of this program.
void Primera(benchmark::State &estado, const Ejercicio &e, const Grado *g)
{
    const std::string nombre = Nombre("Primera", e, g);
    for (auto _ : estado) {
        QProcess hijo;
        hijo.start(QCoreApplication::applicationFilePath(),
                   {kOpcionPrimera + QLatin1String(e.nombre) + QLatin1Char('/') + QLatin1String(g->nombre)});
        double real = 0, cpu = 0;
        if (!hijo.waitForFinished(60000) || hijo.exitCode() != 0
            || std::sscanf(hijo.readAllStandardOutput().constData(), "%lf %lf", &real, &cpu) != 2) {
            estado.SkipWithError("the first opening could not be timed");
            break;
        }
        Muestras &m = g_medidas[nombre];
        m.real.push_back(real);
        m.cpu.push_back(cpu);
        estado.SetIterationTime(real * 1e-3);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QUORVANE_DATA_DIR"))
        qputenv("QUORVANE_DATA_DIR", QUORVANE_DATOS);
    QApplication app(argc, argv);
    for (const QString &argumento : QCoreApplication::arguments())
        if (argumento.startsWith(kOpcionPrimera)) {
            const int estado = MidePrimeraApertura(argumento.mid(kOpcionPrimera.size()));
            g_sesion.reset();
            return estado;
        }
    // CI's brief run: a few of each.
    const bool breve = !qEnvironmentVariableIsEmpty("QUORVANE_MEDICION_BREVE");
    auto veces = [breve](int n) { return breve ? 2 : n; };
    for (const Ejercicio &e : kEjercicios) {
        benchmark::RegisterBenchmark(Nombre("Abre", e, nullptr).c_str(), Abre, e, nullptr)
            ->UseManualTime()
            ->Iterations(veces(40))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Nombre("Listo", e, nullptr).c_str(), Listo, e)
            ->UseManualTime()
            ->Iterations(veces(40))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("ConstruyeGrafica", ConstruyeGrafica)
        ->UseManualTime()
        ->Iterations(veces(40))
        ->Unit(benchmark::kMillisecond);
    for (const Grado *g : kGradosAltos) {
        benchmark::RegisterBenchmark((std::string("Propone/") + g->nombre).c_str(), Propone, g)
            ->UseManualTime()
            ->Iterations(veces(5))
            ->Unit(benchmark::kMillisecond);
        for (const Ejercicio &e : kEjercicios)
            benchmark::RegisterBenchmark(Nombre("Abre", e, g).c_str(), Abre, e, g)
                ->UseManualTime()
                ->Iterations(veces(g->repeticiones))
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("GraficaYCualidades/") + g->nombre).c_str(), VerGraficaYCualidades, g)
            ->UseManualTime()
            ->Iterations(veces(g->repeticiones))
            ->Unit(benchmark::kMillisecond);
    }
    for (const Pegado *p : {&PegadoLegendre(), &PegadoLimite()})
        benchmark::RegisterBenchmark(p->nombre, PegaPolinomio, p)
            ->UseManualTime()
            ->Iterations(veces(10))
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pega/numero/32767", PegaNumero)
        ->UseManualTime()
        ->Iterations(veces(10))
        ->Unit(benchmark::kMillisecond);
    for (const Grado *g : {&GradoCien(), &GradoCienEnteros()})
        for (const char *nombre : kPrimeras)
            benchmark::RegisterBenchmark(Nombre("Primera", *EjercicioLlamado(QLatin1String(nombre)), g).c_str(),
                                         Primera, *EjercicioLlamado(QLatin1String(nombre)), g)
                ->UseManualTime()
                ->Iterations(veces(10))
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Medians of every iteration; the proposal's goal is a tenth of a
    // second, every other wait's one frame of CPU time.
    std::printf("\n%-28s %10s %10s %8s\n", "espera", "ms", "ms CPU", "meta");
    auto fila = [](const std::string &nombre, double meta) {
        const auto it = g_medidas.find(nombre);
        if (it == g_medidas.end())
            return;
        const double cpu = Muestras::Mediana(it->second.cpu);
        std::printf("%-28s %10.3f %10.3f %5.0f %s\n", nombre.c_str(), Muestras::Mediana(it->second.real), cpu,
                    meta, cpu < meta ? "si" : "NO");
    };
    for (const Ejercicio &e : kEjercicios) {
        fila(Nombre("Abre", e, nullptr), 16);
        fila(Nombre("Cierra", e, nullptr), 16);
        fila(Nombre("Listo", e, nullptr), 16);
    }
    fila("ConstruyeGrafica", 16);
    for (const Grado *g : kGradosAltos) {
        fila(std::string("Propone/") + g->nombre, 100);
        for (const Ejercicio &e : kEjercicios) {
            fila(Nombre("Primera", e, g), 16);
            fila(Nombre("Abre", e, g), 16);
            fila(Nombre("Cierra", e, g), 16);
        }
        fila(std::string("GraficaYCualidades/") + g->nombre, 16);
        fila(std::string("PestanaHistoria/") + g->nombre, 16);
    }
    // A paste of any length up to the box's limit: a tenth of a second.
    for (const char *pegado : {"Pega/polinomio/4764", "Pega/polinomio/32767", "Pega/numero/32767"})
        fila(pegado, 100);
    g_sesion.reset();
    benchmark::Shutdown();
}
