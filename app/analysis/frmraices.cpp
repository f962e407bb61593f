/*
 * The real roots exercise window, built on VentanaPuntos, with two phases kept in m_pideCuantas.
 * alIniciar picks the first phase by road and loads the program's roots as the points still
 * missing. Each typed value goes through revisa to revisaCuantas (the count) or revisaRaiz (a
 * root). A valid count calls pasaARaices, which switches the box and tools to the root phase.
 * Accepted roots gather in m_dadas, are redrawn by marcaDadas whenever the graph is cleared, and
 * are dropped or replaced by the full answer in alSalir.
 */
#include "frmraices.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"
#include "modTexto.h"

#include "Azar.h"
#include "PictureEjes.h"
#include "QBColor.h"
#include "Twips.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {
constexpr std::int32_t ColorRaiz = 0x008000;  // RGB(0, 128, 0)
constexpr std::int32_t ColorFallo = 0x0000FF; // RGB(255, 0, 0)
// A root is a typed value within half a percent of it (0.005 absolute at 0).
constexpr double ToleranciaRaiz = 0.005;
// A wrong value within 10 % of a root is told it is close.
constexpr double ToleranciaCerca = 0.1;

// Built before the base exists, since the constructor passes it on: the tab title, the mark for
// accepted roots (size 5, root colour) and the graph-points tool.
VentanaPuntos::Reglas reglas()
{
    VentanaPuntos::Reglas r;
    r.pestana = QStringLiteral("&Raíces reales dadas");
    r.marca = {5, ColorRaiz, true};
    r.herramientas.puntosGrafica = true;
    return r;
}

} // namespace

frmraices::frmraices(Sesion &sesion)
    : VentanaPuntos(sesion, QStringLiteral("RAÍCES"), reglas())
{
    // Clearing the graph would erase the marks of roots already accepted, so they are drawn again
    // at once.
    herramientas()->AlLimpiarGrafica([this] { marcaDadas(); });
}

DatosCamino frmraices::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.opcion = 0;
    d.actual = 1;
    // Items 1 to 6 are on for both roads; the graph road then adds 7 off and 8 on, the analytic
    // road the reverse.
    d.barra = {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}};
    if (camino == Camino::GraficaPoli) {
        d.instruccion = Instruccion::RaicesEnGrafica;
        d.ayuda = Ayuda::RaizReal;
        d.apoyo = Apoyo::RaicesEnGrafica;
        d.titulo = "Quorvane: A partir de la gráfica del polinomio y su tabulación, calcular las raíces.";
        d.recorre = true;
        d.barra.insert(d.barra.end(), {{7, false}, {8, true}});
    } else {
        d.instruccion = Instruccion::RaicesNumero;
        d.ayuda = Ayuda::NumeroRaices;
        d.apoyo = Apoyo::NumeroRaices;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calcular las Raíces Reales";
        d.barra.insert(d.barra.end(), {{7, true}, {8, false}});
    }
    return d;
}

void frmraices::alIniciar()
{
    UCDextavo *caja = txtRespuesta();
    caja->Text(QString());
    const bool grafica = camino() == Camino::GraficaPoli;
    // Only the analytic road starts by asking how many roots there are.
    m_pideCuantas = !grafica;
    if (m_pideCuantas) {
        caja->setFixedSize(plataforma::TwipsAPixeles(850), plataforma::TwipsAPixeles(375));
        caja->SoloEntero(true);
        // Room for the count of a polynomial of degree 100, all its roots
        // real: (x-1)^(100) has only 100 for an answer.
        caja->MaxLength(3);
        // Hidden during the count; pasaARaices shows them again.
        CmdOk()->hide();
        fraHerramienta()->hide();
    } else {
        caja->setFixedSize(plataforma::TwipsAPixeles(1600), plataforma::TwipsAPixeles(375));
        caja->SoloEntero(false);
        caja->MaxLength(8);
        // On the graph road the student only reads roots off the graph, so the plotting buttons
        // are hidden.
        herramientas()->cmdGraficaPtos()->hide();
        herramientas()->cmdLimpiaGraf()->hide();
    }

    m_dadas.clear();
    // With no polynomial in the session there are no roots to find.
    const std::vector<double> raices = sesion().PoliActual ? RaicesReales(*sesion().PoliActual) : std::vector<double>{};
    fijaFaltantes(raices);
}

void frmraices::revisa(double x)
{
    if (m_pideCuantas)
        revisaCuantas(x);
    else
        revisaRaiz(x);
}

void frmraices::revisaCuantas(double x)
{
    // The count is rounded, then checked in this order: not above the degree, same parity as the
    // degree, not below the roots the program found. Degree 5: 3 passes, 4 fails parity, 6 fails
    // the degree.
    const long cuantas = std::lround(x);
    const long grado = sesion().PoliActual->Polin()->Grado();
    const bool cabe = cuantas <= grado;
    const bool paridad = (grado - cuantas) % 2 == 0;
    if (!cabe || !paridad || cuantas < numFaltantes()) {
        MuestraError(sesion(), "", !cabe      ? FilaError::MasRaicesQueGrado
                         : !paridad ? FilaError::RaicesNoRealesEnPares
                                    : FilaError::MasRaicesReales);
        vaciaRespuesta(true);
        return;
    }
    MuestraExito(sesion(), cuantas == grado ? FilaExito::NumeroRaicesIgualGrado : FilaExito::NumeroRaicesPosible);
    pasaARaices();
}

void frmraices::pasaARaices()
{
    UCDextavo *caja = txtRespuesta();
    CmdOk()->show();
    herramientas()->cmdGraficaPtos()->show();
    herramientas()->cmdLimpiaGraf()->show();
    fraHerramienta()->show();
    m_pideCuantas = false;
    // The box is read for the count before vaciaRespuesta empties it, so this step must come
    // first.
    lblraicesm()->setText(
        QString::fromStdString(TextoInstrucciones(Instruccion::RaicesValores, caja->Text().toStdString())));
    caja->setFixedSize(plataforma::TwipsAPixeles(1600), plataforma::TwipsAPixeles(375));
    caja->SoloEntero(false);
    caja->MaxLength(8);
    vaciaRespuesta(true);
    entraContexto(Ayuda::RaizReal, Apoyo::RaizReal,
                  "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                  "Calculando las Raíces Reales");
}

void frmraices::revisaRaiz(double x)
{
    if (numFaltantes() == 0) {
        MuestraError(sesion(), "", FilaError::NoQuedanRaices);
        return;
    }
    // A non-negative index is a still-missing root within ToleranciaRaiz; acepta removes it and
    // returns the program's value, which is what m_dadas stores.
    const int i = buscaFaltante(x, ToleranciaRaiz);
    if (i >= 0) {
        m_dadas.push_back(acepta(i, x));
        MuestraExito(sesion(), numFaltantes() == 0 ? FilaExito::CompletoRaices : FilaExito::EsRaiz);
        vaciaRespuesta(true);
        return;
    }
    // Given before: typed again with no root left for it, or exactly a
    // root already given.
    if (i == Repetido || std::find(m_dadas.begin(), m_dadas.end(), x) != m_dadas.end()) {
        MuestraError(sesion(), "", FilaError::RaizRepetida);
        vaciaRespuesta(true);
        return;
    }
    // Closeness is judged only against roots still missing.
    const bool cerca = std::any_of(puntosFaltantes().begin(), puntosFaltantes().end(),
                                   [x](double r) { return CasiIgual(x, r, ToleranciaCerca); });
    const auto error =
        static_cast<std::int16_t>((cerca ? FilaError::CercaDeRaiz : FilaError::NoEsRaiz) + rt::EnteroAzar0(3));
    // The wrong value is marked on the curve at (x, P(x)), smaller than an accepted root, in the
    // failure colour.
    MarcaAbscisas(x, OrdenadaCurva(*sesion().PoliActual->Polin(), x), 3, true, ColorFallo);
    MuestraError(sesion(), "", error);
    vaciaRespuesta(true);
}

void frmraices::termina()
{
    // Refused only while some distinct root is missing; missing copies of a multiple root alone
    // still let the exercise end.
    if (numFaltantes() != 0 && faltaDistinto()) {
        MuestraError(sesion(), "", FilaError::FaltaRaiz);
        return;
    }
    // Every distinct root was given; a multiple one perhaps fewer times
    // than its multiplicity.
    Termina(0, numFaltantes() != 0 ? FilaExito::TerminoRaicesSinMultiplicidad : FilaExito::TerminoRaices);
}

void frmraices::marcaDadas() const
{
    if (!sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    for (double r : m_dadas)
        MarcaAbscisas(r, OrdenadaCurva(*sesion().PoliActual->Polin(), r), 5, false, ColorRaiz);
}

void frmraices::alSalir(bool terminado)
{
    // The base exit runs first, whatever the session holds.
    VentanaPuntos::alSalir(terminado);
    if (!sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    // When left unfinished, the accepted roots are dropped; on the analytic road the graph is
    // cleared as well.
    if (!terminado) {
        // The accepted roots are forgotten with the graph's marks.
        m_dadas.clear();
        if (camino() == Camino::Analitico)
            herramientas()->cmdLimpiaGraf_Click(1);
        return;
    }
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return;
    // When finished, the graph is redrawn from scratch and every real root of P is marked on the x
    // axis (ordinate 0).
    g->picejGraf().Limpia();
    MuestraEscalaEjes(*sesion().PoliActual);
    // The secret is out: the graph road shows P at last.
    if (camino() == Camino::GraficaPoli)
        GraficaPolinomio(*sesion().PoliActual->Polin(), g->picejGraf(), rt::QBColor(1), 13);
    for (double r : RaicesReales(*sesion().PoliActual))
        MarcaAbscisas(r, 0, 5, false, ColorRaiz);
}
