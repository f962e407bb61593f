// Time of a redraw of the plotting surface: axes with numbers and grid,
// then P, P' and P'' of a degree-5 polynomial with the pen two pixels
// wide, one vertex per pixel column: segment by segment, and as one
// polyline each with its ordinates from the curve evaluator, as the graph
// window draws them; beside a bare QPainter drawing the same three curves
// as polylines on a QImage of the same size. The same redraw for the
// products of 30 and 100 consecutive factors, whose doubles about zero
// cancel, so that their ordinates come from P re-expanded about the
// middles of a few stretches; and their repaint on an unchanged window,
// with the ordinates kept from the first redraw. At the end two tables
// give the CPU times per width and the ratio of each redraw to the
// painter's at that width; the time per column shows whether the cost
// grows linearly with the width.
#include "ClsParserPoli.h"
#include "Collpolinomio.h"
#include "CurvasGuardadas.h"
#include "EvaluadorCurva.h"
#include "SuperficieEjes.h"
#include "TiemposPorNombre.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cstdio>
#include <vector>

namespace {

constexpr int kAlto = 800;
constexpr double kXmin = -3, kXmax = 3, kYmin = -12, kYmax = 12;
const std::int32_t kColores[3] = {0x0000FF, 0x00A000, 0xFF0000};

// P = x^5 - 5x^3 + 4x = x (x^2 - 1)(x^2 - 4), with P' and P''.
double Evalua(int derivada, double x)
{
    const double x2 = x * x;
    switch (derivada) {
    case 0: return x * (x2 * (x2 - 5) + 4);
    case 1: return x2 * (5 * x2 - 15) + 4;
    default: return x * (20 * x2 - 30);
    }
}

// Redraws of the surface, each curve d drawn by traza(s, d, ancho, dx) with
// dx the world width of one pixel column.
template <typename Traza>
void Redibujos(benchmark::State &estado, Traza traza)
{
    const int ancho = static_cast<int>(estado.range(0));
    SuperficieEjes s;
    s.Redimensiona(ancho, kAlto);
    s.EscalaVentana(kXmin, kYmin, kXmax, kYmax);
    s.ReticulaVisible(true);
    s.NumDeEscVisible(true);
    for (auto _ : estado) {
        s.Redibuja();
        s.DrawWidth(2);
        const double dx = s.muevepixel(SOBREX, kXmin, 1) - kXmin;
        for (int d = 0; d < 3; ++d)
            traza(s, d, ancho, dx);
        s.DrawWidth(1);
        benchmark::DoNotOptimize(s.Lienzo().Imagen().constBits());
    }
}

void Superficie(benchmark::State &estado)
{
    Redibujos(estado, [](SuperficieEjes &s, int d, int ancho, double dx) {
        double x0 = kXmin, y0 = Evalua(d, x0);
        for (int k = 1; k < ancho; ++k) {
            const double x = kXmin + k * dx;
            const double y = Evalua(d, x);
            s.Linea(x0, y0, x, y, kColores[d]);
            x0 = x;
            y0 = y;
        }
    });
}

// P, P' and P'' of the typed text.
std::vector<PoliPtr> Curvas(const std::string &texto)
{
    PoliPtr p;
    int ut = 0;
    ParserPoli().Polinomio(texto, p, ut);
    return {p, p->Prima(), p->Prima()->Prima()};
}

// One polyline per curve, its ordinates within a quarter of a pixel: from
// a fresh curve evaluator, as the graph window draws a curve first, or,
// given the curves kept, from those, as a repaint of an unchanged window.
void PolilineasEvaluadas(SuperficieEjes &s, const std::vector<PoliPtr> &curvas, double xmin, int d, int ancho,
                         double dx, CurvasGuardadas *guardadas = nullptr)
{
    std::vector<double> xs(static_cast<std::size_t>(ancho)), ys;
    for (int k = 0; k < ancho; ++k)
        xs[static_cast<std::size_t>(k)] = xmin + k * dx;
    const Collpolinomio &p = *curvas[static_cast<std::size_t>(d)];
    const double pixel = s.PixelToReal(SOBREY, 0) - s.PixelToReal(SOBREY, 1);
    if (guardadas) {
        guardadas->Ordenadas(p.Exacto(), xs, s.MinY(), s.MaxY(), pixel / 4, ys);
    } else {
        EvaluadorCurva curva(p);
        curva.Marco(s.MinY(), s.MaxY(), pixel / 4);
        curva.Ordenadas(xs, ys);
    }
    std::vector<QPointF> vertices;
    vertices.reserve(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k)
        vertices.emplace_back(xs[k], ys[k]);
    s.Polilinea(vertices, kColores[d]);
}

// The same curves, each drawn as one polyline of the surface.
void SuperficiePolilinea(benchmark::State &estado)
{
    const std::vector<PoliPtr> curvas = Curvas("x^(5)-5x^(3)+4x");
    Redibujos(estado, [&curvas](SuperficieEjes &s, int d, int ancho, double dx) {
        PolilineasEvaluadas(s, curvas, kXmin, d, ancho, dx);
    });
}

// The products of 30 and 100 consecutive factors, (x - 1)...(x - n), over
// [0, n + 4], the frame a tenth of the largest value on [1, n] high; with
// guardadas, repainted with the curves kept from the first redraw.
void GradosAltos(benchmark::State &estado, CurvasGuardadas *guardadas)
{
    const int ancho = static_cast<int>(estado.range(0));
    const int n = static_cast<int>(estado.range(1));
    std::string texto;
    for (int k = 1; k <= n; ++k)
        texto += "(x-" + std::to_string(k) + ")";
    const std::vector<PoliPtr> curvas = Curvas(texto);
    const double xmax = n + 4, ymax = n == 30 ? 1e29 : 1e155;
    SuperficieEjes s;
    s.Redimensiona(ancho, kAlto);
    s.EscalaVentana(0, -ymax, xmax, ymax);
    s.ReticulaVisible(true);
    s.NumDeEscVisible(true);
    for (auto _ : estado) {
        s.Redibuja();
        s.DrawWidth(2);
        const double dx = s.muevepixel(SOBREX, 0, 1);
        for (int d = 0; d < 3; ++d)
            PolilineasEvaluadas(s, curvas, 0, d, ancho, dx, guardadas);
        s.DrawWidth(1);
        benchmark::DoNotOptimize(s.Lienzo().Imagen().constBits());
    }
}

void GradoAlto(benchmark::State &estado) { GradosAltos(estado, nullptr); }

void GradoAltoRepintado(benchmark::State &estado)
{
    CurvasGuardadas guardadas;
    GradosAltos(estado, &guardadas);
}

void QPainterSolo(benchmark::State &estado)
{
    const int ancho = static_cast<int>(estado.range(0));
    QImage imagen(ancho, kAlto, QImage::Format_RGB32);
    for (auto _ : estado) {
        imagen.fill(Qt::white);
        QPainter pintor(&imagen);
        for (int d = 0; d < 3; ++d) {
            QPolygonF linea;
            linea.reserve(ancho);
            for (int k = 0; k < ancho; ++k) {
                const double x = kXmin + (kXmax - kXmin) * k / (ancho - 1);
                const double y = Evalua(d, x);
                linea << QPointF(k, (kYmax - y) / (kYmax - kYmin) * (kAlto - 1));
            }
            pintor.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(kColores[d])), 2));
            pintor.drawPolyline(linea);
        }
        pintor.end();
        benchmark::DoNotOptimize(imagen.constBits());
    }
}


} // namespace

BENCHMARK(Superficie)->Arg(320)->Arg(640)->Arg(1280)->Arg(2560)->Unit(benchmark::kMillisecond);
BENCHMARK(SuperficiePolilinea)->Arg(320)->Arg(640)->Arg(1280)->Arg(2560)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterSolo)->Arg(320)->Arg(640)->Arg(1280)->Arg(2560)->Unit(benchmark::kMillisecond);
BENCHMARK(GradoAlto)->ArgsProduct({{1280, 2560}, {30, 100}})->Unit(benchmark::kMillisecond);
BENCHMARK(GradoAltoRepintado)->ArgsProduct({{1280, 2560}, {100}})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // CPU times, side by side from one run: a loaded machine moves them least.
    TiemposPorNombre tabla([](const TiemposPorNombre &t) {
        std::printf("\n%-7s %14s %14s %14s %8s %16s\n", "ancho", "tramos ms", "polilinea ms", "QPainter ms",
                    "razon", "us por columna");
        for (int ancho : {320, 640, 1280, 2560}) {
            const std::string a = std::to_string(ancho);
            const double s = t.TiempoCpu("Superficie/" + a);
            const double l = t.TiempoCpu("SuperficiePolilinea/" + a);
            const double q = t.TiempoCpu("QPainterSolo/" + a);
            if (s > 0 && l > 0 && q > 0)
                std::printf("%-7d %14.3f %14.3f %14.3f %8.2f %16.3f\n", ancho, s, l, q, l / q, l * 1000 / ancho);
        }
        std::printf("\n%-7s %8s %14s %14s %8s %16s\n", "ancho", "grado", "polilinea ms", "QPainter ms", "razon",
                    "us por columna");
        for (const char *nombre : {"GradoAlto", "GradoAltoRepintado"})
            for (int ancho : {1280, 2560})
                for (int grado : {30, 100}) {
                    const std::string a = std::to_string(ancho);
                    const double g = t.TiempoCpu(std::string(nombre) + "/" + a + "/" + std::to_string(grado));
                    const double q = t.TiempoCpu("QPainterSolo/" + a);
                    if (g > 0 && q > 0)
                        std::printf("%-7d %8d %14.3f %14.3f %8.2f %16.3f%s\n", ancho, grado, g, q, g / q,
                                    g * 1000 / ancho, std::string(nombre) == "GradoAltoRepintado" ? "  repintado" : "");
                }
    });
    benchmark::RunSpecifiedBenchmarks(&tabla);
    benchmark::Shutdown();
}
