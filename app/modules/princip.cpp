/*
 * Starts a session and keeps its stack of screen contexts, each holding the toolbar buttons'
 * enabled states, the main window's caption and the help and support numbers. Inicia takes the
 * window's measures and reads four text tables. ArranquePrograma then resets the stack to the
 * start screen. EntraPantalla saves the context on screen at the next level of PilaPantallas and
 * applies a new one. RegresaPantalla applies saved contexts going back down, with NivelPila
 * marking the top.
 */
#include "princip.h"

#include "CajaMensaje.h"
#include "Sesion.h"
#include "LlamadasVentana.h"
#include "Modarch.h"
#include "NumerosPantalla.h"
#include "VentanaPrincipal.h"
#include "Ventanas.h"

#include "Azar.h"
#include "Entero16.h"
#include "Regional.h"

#include <QString>

namespace {
constexpr const char *TituloInicial = "Quorvane";
// Buttons that the start context disables.
constexpr int BotonesApagadosAlInicio[] = {2, 3, 4, 7, 8};

// The start screen: the session's toolbar states with buttons 2, 3, 4, 7 and 8 off, the start help
// topic and the polynomial support.
ContextoPantalla ContextoInicial(const Sesion &sesion)
{
    ContextoPantalla c;
    c.ayuda = Ayuda::Inicio;
    c.apoyo = Apoyo::Polinomio;
    c.barra = sesion.EstadoBarra;
    for (int i : BotonesApagadosAlInicio)
        c.barra[static_cast<std::size_t>(i)] = false;
    c.titulo = TituloInicial;
    return c;
}

// Buttons are numbered from 1, so index 0 of barra is never shown. The help and support numbers
// are set even without a main window.
void Aplica(Sesion &sesion, const ContextoPantalla &c)
{
    if (VentanaPrincipal *v = VentanaPrincipalActual()) {
        for (int i = 1; i <= NumBotonesBarra; ++i)
            v->HabilitaBoton(i, c.barra[static_cast<std::size_t>(i)]);
        v->PoneTitulo(c.titulo);
    }
    sesion.NumAyuda = c.ayuda;
    sesion.NumApoyo = c.apoyo;
}

// Reads the context as it stands on screen, so a later return restores what was really shown.
// Without a main window, the buttons and caption stay as a new ContextoPantalla has them.
ContextoPantalla ContextoEnVigor(const Sesion &sesion)
{
    ContextoPantalla c;
    if (const VentanaPrincipal *v = VentanaPrincipalActual()) {
        for (int i = 1; i <= NumBotonesBarra; ++i)
            c.barra[static_cast<std::size_t>(i)] = v->BotonHabilitado(i);
        c.titulo = v->Titulo();
    }
    c.ayuda = sesion.NumAyuda;
    c.apoyo = sesion.NumApoyo;
    return c;
}

// One start-up table: its reader, file, destination, fatal message and the last row the program
// needs (0 for the two pair lists).
struct TablaInicial {
    bool (*lector)(std::string_view, TablaTextos &);
    const char *archivo;
    TablaTextos *tabla;
    const char *mensaje;
    int ultimaUsada; // the table must reach this row
};
} // namespace

void TomaMedidas(Sesion &sesion)
{
    const VentanaPrincipal *v = VentanaPrincipalActual();
    if (!v)
        return;
    sesion.AnchoPantalla = v->Ancho();
    sesion.AltoPantalla = v->Alto();
    // For example, a window 800 high with a 30-pixel toolbar leaves 800 - 57 = 743. A 1280-wide
    // window gives a 512 panel, with the graph from 768.
    sesion.AltoUtil = rt::CLng(sesion.AltoPantalla - 1.9 * v->AltoBarra());
    sesion.AnchoPanel = rt::CLng(sesion.AnchoPantalla * 0.4);
    sesion.IzqGrafica = sesion.AnchoPantalla - sesion.AnchoPanel;
    const int anchoEscritorio = v->AnchoEscritorio();
    sesion.Pantalla1024 = anchoEscritorio == 1024;
    if (anchoEscritorio > 1024)
        sesion.PantallaMayor = true;
}

bool Inicia(Sesion &sesion)
{
    sesion.SeparadorDecimal.assign(1, rt::SeparadorDecimal());
    TomaMedidas(sesion);
    sesion.EstadoBarra.fill(true);
    sesion.NivelPila = 0;
    sesion.PilaPantallas.assign(1, ContextoInicial(sesion));

    const TablaInicial tablas[] = {
        {LeeTablaPares, "\\apoyo\\ListaApoyos.txt", &sesion.ListaApoyos,
         "No se pudo encontrar el archivo ListaApoyos", 0},
        {LeeTablaPares, "\\apoyo\\listaSaltos.txt", &sesion.ListaSaltos,
         "No se pudo encontrar el archivo ListaSaltos", 0},
        {LeeTablaIndexada, "\\Errores y Exitos\\Errores.txt", &sesion.Errores,
         "No se pudo encontrar el archivo de errores", UltimoErrorUsado},
        {LeeTablaIndexada, "\\Errores y Exitos\\Exitos.txt", &sesion.Exitos,
         "No se pudo encontrar el archivo de exitos", UltimoExitoUsado},
    };
    // Tables are read in order. The first that fails or stops short of its last needed row ends
    // start-up with a fatal message, and the later ones stay unread.
    for (const TablaInicial &t : tablas) {
        if (!t.lector(t.archivo, *t.tabla) || t.tabla->UltimaFila() < t.ultimaUsada) {
            plataforma::CajaMensaje(QString::fromUtf8(t.mensaje),
                                    plataforma::CajaSoloAceptar | plataforma::CajaIconoAlto,
                                    QStringLiteral("ERRor Fatal"));
            return false;
        }
    }
    return true;
}

bool ArranquePrograma(Sesion &sesion)
{
    if (!Inicia(sesion))
        return false;
    // Reached only after a successful Inicia: a failed start shows no start screen.
    RegresaPantalla(sesion, 0);
    rt::Randomize();
    return true;
}

void EntraPantalla(Sesion &sesion, std::int16_t ayuda, std::int16_t apoyo, const std::array<bool, 10> &habilitados,
                   const std::string &titulo)
{
    auto &pila = sesion.PilaPantallas;
    if (pila.empty())
        pila.assign(1, ContextoInicial(sesion));
    ++sesion.NivelPila;
    // The stack grows one slot at a time. Slots above the level are kept and are overwritten by
    // later pushes.
    if (pila.size() <= static_cast<std::size_t>(sesion.NivelPila))
        pila.resize(static_cast<std::size_t>(sesion.NivelPila) + 1);
    pila[static_cast<std::size_t>(sesion.NivelPila)] = ContextoEnVigor(sesion);

    ContextoPantalla nuevo;
    nuevo.ayuda = ayuda;
    nuevo.apoyo = apoyo;
    nuevo.barra = habilitados;
    nuevo.titulo = titulo;
    Aplica(sesion, nuevo);
}

void RegresaPantalla(Sesion &sesion, int niveles)
{
    if (niveles == 0) {
        sesion.NivelPila = 0;
        // Turned off in the session's own states too, so the push below keeps them off.
        for (int i : BotonesApagadosAlInicio)
            sesion.EstadoBarra[static_cast<std::size_t>(i)] = false;
        // The start context lies under every level, so that no pop can go
        // below it; applying it first makes the push below save it too.
        sesion.PilaPantallas.assign(1, ContextoInicial(sesion));
        Aplica(sesion, sesion.PilaPantallas.front());
        if (Ventanas().anuncio)
            Ventanas().anuncio();
        EntraPantalla(sesion, Ayuda::Inicio, Apoyo::Polinomio, sesion.EstadoBarra, TituloInicial);
        sesion.ConceptoResuelto.fill(false);
        sesion.ConceptoActual = 0;
        return;
    }
    if (sesion.PilaPantallas.empty())
        sesion.PilaPantallas.assign(1, ContextoInicial(sesion));
    // Each step applies the context saved when the current level was entered, then drops a level.
    // At level 0 the start context is applied again and the level stays 0. For example, going back
    // 1 from level 2 shows what level 1 showed.
    for (int i = 0; i < niveles; ++i) {
        Aplica(sesion, sesion.PilaPantallas[static_cast<std::size_t>(sesion.NivelPila)]);
        if (sesion.NivelPila > 0)
            --sesion.NivelPila;
    }
}

QPoint PuntoCentral(int izquierda, int arriba, int derecha, int abajo)
{
    // Summed in double so that large coordinates cannot overflow int. A half pixel is rounded by
    // rt::CLng.
    const double x = (static_cast<double>(izquierda) + derecha) / 2.0;
    const double y = (static_cast<double>(arriba) + abajo) / 2.0;
    return QPoint(rt::CLng(x), rt::CLng(y));
}

void CentraCursor(QWidget &ventana)
{
    const plataforma::RectanguloPantalla r = plataforma::RectanguloVentana(ventana);
    plataforma::MueveCursor(PuntoCentral(r.izquierda, r.arriba, r.derecha, r.abajo));
}
