#include "dibujo.h"

#include "CurvasGuardadas.h"
#include "EvaluadorCurva.h"
#include "Utilerias.h"
#include "ModCalculos.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"

#include "EnumeracionesEjes.h"
#include "PictureEjes.h"

#include "Entero16.h"
#include "QBColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Places on the legend panel.
constexpr std::array<double, 2> LugarLeyendaX{1, 3};
constexpr std::array<double, 2> LugarLeyendaY{1, 2.4};
constexpr std::array<double, 2> LugarRecuadroX{1, 1.7};
constexpr std::array<double, 2> LugarRecuadroY{1, 1.1};

// The most columns a surface can have (its pixel range).
constexpr long MaxColumnas = 65520;

std::string Unidad(double paso)
{
    return paso == 1 ? " unidad x marca" : " unids. x marca";
}

void Escribe(PictureEjes &panel, const std::string &texto, const std::array<double, 2> &lugar)
{
    panel.ImprimeEnCoor(QString::fromStdString(texto), lugar[0], lugar[1]);
}

void Borra(PictureEjes &panel, const std::string &texto, const std::array<double, 2> &lugar)
{
    panel.BorraEnCoor(QString::fromStdString(texto), lugar[0], lugar[1]);
}

// Whether the track at height nivel of the band strip has its label since
// the strip was last cleared, and from now on it has: the key of the curves
// and every band on a track share one label, drawn once.
bool RotuloPuesto(PictureEjes &franja, double nivel)
{
    static constexpr char Rotulos[] = "quorvaneRotulosFranja";
    if (!franja.property(Rotulos).isValid())
        QObject::connect(&franja, &PictureEjes::Borrada, &franja, [&franja] { franja.setProperty(Rotulos, 0); });
    const int bit = 1 << std::clamp(static_cast<int>(std::lround(nivel)), 0, 30);
    const int puestos = franja.property(Rotulos).toInt();
    franja.setProperty(Rotulos, puestos | bit);
    return (puestos & bit) != 0;
}

// Each ordinate within a quarter of a pixel of the truth, with its sign,
// or beyond the edge of graf the truth lies beyond.
double Tolerancia(const PictureEjes &graf)
{
    return (graf.PixelToReal(SOBREY, 0) - graf.PixelToReal(SOBREY, 1)) / 4;
}

void EnMarco(EvaluadorCurva &curva, const PictureEjes &graf)
{
    curva.Marco(graf.MinY(), graf.MaxY(), Tolerancia(graf));
}

// The curves drawn last: the drawing is the only user, on the window's thread.
CurvasGuardadas &Guardadas()
{
    static CurvasGuardadas guardadas;
    return guardadas;
}

void RotulosDeLectura(VentanaDibujo &ventana)
{
    if (!ventana.RecorreGraf())
        return;
    ventana.PicejeGraf3().ImprimeEnCoor(QStringLiteral("Coordenadas del cursor"), 43, 3);
    ventana.PicejeGraf3().ImprimeEnCoor(QStringLiteral("Punto sobre la gráfica"), 70, 3);
}

// The step for a tenth of a box's span: larger steps are rounded up by a half first.
double PasoRecuadro(double paso)
{
    return paso > 1 ? RedondeaEscala(paso + 0.5) : RedondeaEscala(paso);
}
} // namespace

double RedondeaEscala(double x)
{
    if (!std::isfinite(x))
        return x;
    if (std::fabs(x) > 1) {
        x = rt::RedondeaPar(x);
        int k = 0;
        while (std::fabs(x) > 10) {
            x = rt::RedondeaPar(x / 10);
            ++k;
        }
        for (int i = 0; i < k; ++i)
            x *= 10;
        return x;
    }
    if (x != 0 && std::fabs(x) < 1) {
        int k = 0;
        while (std::fabs(x) < 1) {
            x *= 10;
            ++k;
        }
        x = rt::RedondeaPar(x);
        // Read back from text, so that 4e-2 is the Double nearest to 0.04.
        char texto[64];
        char *fin = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, 0).ptr;
        *fin++ = 'e';
        *fin++ = '-';
        fin = std::to_chars(fin, texto + sizeof texto, k).ptr;
        double leido = 0.0;
        if (std::from_chars(texto, fin, leido).ec != std::errc())
            leido = x * std::pow(10.0, -k); // below the smallest normal Double
        return leido;
    }
    return x;
}

void MuestraEscalaEjes(const CollFuncPolin &fp)
{
    VentanaDibujo *ventana = VentanaGraficaActual();
    if (!ventana)
        return;
    PictureEjes &graf = ventana->picejGraf();
    graf.EjesVisibles(false);
    graf.EscalaVentana(fp.Xmin(), fp.Ymin(), fp.Xmax(), fp.Ymax());
    graf.Escx(RedondeaEscala((fp.Xmax() - fp.Xmin()) / 10 + 0.5));
    graf.Escy(RedondeaEscala((fp.Ymax() - fp.Ymin()) / 10 + 0.5));
    graf.EjesVisibles(true);

    PictureEjes &panel = ventana->PicejeGraf3();
    LeyendasEscala &l = ventana->Leyendas();
    Borra(panel, l.LeyendaX, LugarLeyendaX);
    Borra(panel, l.LeyendaY, LugarLeyendaY);
    l.LeyendaX = "Eje X: " + FormateaNumero(graf.Escx()) + Unidad(graf.Escx());
    l.LeyendaY = "Eje Y: " + FormateaNumero(graf.Escy()) + Unidad(graf.Escy());
    Escribe(panel, l.LeyendaX, LugarLeyendaX);
    Escribe(panel, l.LeyendaY, LugarLeyendaY);
    RotulosDeLectura(*ventana);
}

void MuestraEscalaRecuadro(PictureEjes &graf, double xinf, double xsup, double yinf, double ysup)
{
    graf.EjesVisibles(false);
    graf.EscalaVentana(xinf, yinf, xsup, ysup);
    graf.Escx(PasoRecuadro((xsup - xinf) / 10));
    graf.Escy(PasoRecuadro((ysup - yinf) / 10));
    graf.EjesVisibles(true);
    // Legends tell the steps just set, each with its own unit word.
    const std::string pasoX = FormateaNumero(graf.Escx()) + Unidad(graf.Escx());
    const std::string pasoY = FormateaNumero(graf.Escy()) + Unidad(graf.Escy());

    VentanaDibujo *ventana = VentanaGraficaActual();
    if (!ventana)
        return;
    PictureEjes &panel = ventana->PicejeGraf3();
    const auto zoomValido = [] { return Ventanas().escalaZoomValida && Ventanas().escalaZoomValida(); };
    // The panel tells the main graph's steps: another surface's window (the
    // algebra plot) leaves it, and the legends kept for it, as they are.
    if (&graf != &ventana->picejGraf() && !zoomValido())
        return;
    LeyendasEscala &l = ventana->Leyendas();
    if (zoomValido() && l.PosLeyendaX[1] == LugarRecuadroX[1]) {
        Borra(panel, l.LeyendaX, l.PosLeyendaX);
        Borra(panel, l.LeyendaY, l.PosLeyendaY);
    }
    if (zoomValido()) {
        l.LeyendaX = "Escala Recuadro; Eje X: " + pasoX;
        l.LeyendaY = "Escala Recuadro; Eje Y: " + pasoY;
        l.PosLeyendaX = LugarRecuadroX;
        l.PosLeyendaY = LugarRecuadroY;
    } else {
        panel.Limpia();
        l.LeyendaX = "Eje X: " + pasoX;
        l.LeyendaY = "Eje Y: " + pasoY;
        l.PosLeyendaX = LugarLeyendaX;
        l.PosLeyendaY = LugarLeyendaY;
        Escribe(panel, l.LeyendaX, l.PosLeyendaX);
        Escribe(panel, l.LeyendaY, l.PosLeyendaY);
    }
    RotulosDeLectura(*ventana);
}

std::vector<QPointF> VerticesCurva(const Collpolinomio &p, const PictureEjes &graf)
{
    const double xmin = graf.MinX();
    const double xmax = graf.MaxX();
    const double x0 = xmin - 0.00001;
    // One vertex per pixel column, counted in whole columns so that the
    // walk always ends.
    const double dx = graf.muevepixel(SOBREX, x0, 1) - x0;
    long n = 0;
    if (dx > 0 && std::isfinite(dx)) {
        const double columnas = std::floor((xmax - xmin) / dx + 1e-9);
        n = columnas < MaxColumnas ? static_cast<long>(columnas) : MaxColumnas;
    }
    std::vector<double> xs;
    xs.reserve(static_cast<std::size_t>(n) + 2);
    xs.push_back(x0);
    xs.push_back(xmin);
    for (long k = 1; k <= n; ++k)
        xs.push_back(xmin + static_cast<double>(k) * dx);

    std::vector<double> ys;
    Guardadas().Ordenadas(p.Exacto(), xs, graf.MinY(), graf.MaxY(), Tolerancia(graf), ys);
    std::vector<QPointF> vertices;
    vertices.reserve(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k)
        vertices.emplace_back(xs[k], ys[k]);
    return vertices;
}

long CurvasEvaluadas() { return Guardadas().Evaluadas(); }

double OrdenadaCurva(const Collpolinomio &p, const PictureEjes &graf, double x)
{
    EvaluadorCurva curva(p);
    EnMarco(curva, graf);
    return curva.Ordenada(x);
}

double OrdenadaCurva(const Collpolinomio &p, double x)
{
    if (VentanaDibujo *ventana = VentanaGraficaActual())
        return OrdenadaCurva(p, ventana->picejGraf(), x);
    return ValorExacto(p, x);
}

void GraficaPolinomio(const Collpolinomio &p, PictureEjes &graf, std::int32_t color, int modo)
{
    const std::vector<QPointF> vertices = VerticesCurva(p, graf);
    // One shape, so that in exclusive-or mode the joints between the
    // columns are not inverted twice.
    graf.DrawWidth(2);
    graf.DrawMode(modo);
    graf.Polilinea(vertices, color);
    graf.DrawWidth(1);
    graf.DrawMode(13);
}

void MarcaAbscisas(double x, double y, int tam, bool conLinea, std::int32_t color)
{
    VentanaDibujo *ventana = VentanaGraficaActual();
    if (!ventana)
        return;
    PictureEjes &graf = ventana->picejGraf();
    if (!(graf.MinX() <= x && x <= graf.MaxX()))
        return;
    graf.disco(x, y, tam, color);
    if (conLinea) {
        graf.DrawStyle(2);
        graf.Linea(x, y, x, 0, ColorLineaMarca);
        graf.DrawStyle(0);
    }
}

void ColorRgbMarca(const std::vector<double> &xs, const std::vector<double> &ys, int n)
{
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k >= xs.size() || k >= ys.size())
            return;
        MarcaAbscisas(xs[k], ys[k], 5, false, ColorLineaMarca);
    }
}

void DibujaBandaSigno(double xini, double y, double xfin, const std::string &marca, const std::string &rotulo)
{
    VentanaDibujo *ventana = VentanaGraficaActual();
    if (!ventana || marca.empty())
        return;
    PictureEjes &franja = ventana->Picejegraf2();
    franja.ForeColor(ColorRotuloBanda);
    franja.FontSize(12);
    if (!RotuloPuesto(franja, y)) {
        franja.Xactual(ventana->picejGraf().MinX());
        franja.Yactual(y);
        franja.FontBold(true);
        franja.imprime(QString::fromStdString(rotulo));
    }
    franja.FontBold(false);

    franja.Yactual(y);
    RepiteMarca(franja, marca, xini, xfin, 0);
}

void RepiteMarca(PictureEjes &franja, const std::string &marca, double desde, double hasta, double paso)
{
    const QString texto = QString::fromStdString(marca);
    const double fin = std::min(hasta, franja.MaxX());
    if (texto.isEmpty() || !(fin > desde))
        return;
    const double ancho = franja.AnchoTexto(texto);
    // A strip is a few thousand pixels at most: this bounds a tiny step.
    constexpr int MaximoMarcas = 4000;
    int escritas = 0;
    for (double x = desde; x + ancho <= fin && escritas < MaximoMarcas;) {
        franja.Xactual(x);
        franja.imprimeEntre(texto, desde, fin);
        ++escritas;
        const double siguiente = franja.Xactual() + paso;
        if (!(siguiente > x))
            break;
        x = siguiente;
    }
    if (escritas == 0) {
        franja.Xactual((desde + fin - ancho) / 2);
        franja.imprimeEntre(texto, desde, fin);
    }
}

void DibujaLeyendaCurvas()
{
    VentanaDibujo *ventana = VentanaGraficaActual();
    if (!ventana)
        return;
    PictureEjes &banda = ventana->Picejegraf2();
    const PictureEjes &graf = ventana->picejGraf();
    banda.ForeColor(rt::QBColor(2));
    banda.FontBold(true);
    banda.MinY(0);
    banda.MaxY(3);
    banda.MinX(graf.MinX());
    banda.MaxX(graf.MaxX());
    const char *curvas[3] = {"f", "f'", "f''"};
    for (int nivel = 3; nivel >= 1; --nivel) {
        banda.Linea(banda.MinX(), nivel, banda.MaxX(), nivel, rt::QBColor(2));
        if (RotuloPuesto(banda, nivel))
            continue;
        banda.Xactual(banda.MinX());
        banda.Yactual(nivel);
        banda.imprime(QString::fromLatin1(curvas[3 - nivel]));
    }
    banda.ForeColor(rt::QBColor(3));
}
