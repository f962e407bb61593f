#include "VentanaProblema.h"

#include "HubSesion.h"
#include "Reinicio.h"

#include "CalculoAparte.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "PictureEjes.h"
#include "QBColor.h"

VentanaProblema::VentanaProblema(Sesion &sesion, QWidget *parent)
    : VentanaBase(sesion, parent)
{
}

void VentanaProblema::entraPantalla(Ayuda::Tema ayuda, Apoyo::Fila apoyo, const std::string &titulo)
{
    m_contexto.ayuda = ayuda;
    m_contexto.apoyo = apoyo;
    m_contexto.barra = sesion().EstadoBarra;
    m_contexto.titulo = titulo;
    m_contexto.entra();
    // The hub's ways to a polynomial and its problems wait while this works.
    if (HubSesion *hub = HubAbierto())
        hub->PoneEstadoMenus(EstadoHub::CaminoAbierto);
}

void VentanaProblema::ponAyuda(Ayuda::Tema ayuda, Apoyo::Fila apoyo)
{
    m_contexto.ayuda = ayuda;
    m_contexto.apoyo = apoyo;
    sesion().NumAyuda = ayuda;
    sesion().NumApoyo = apoyo;
}

void VentanaProblema::pidePoliAlumno()
{
    sesion().ModoAlgebra = false;
    HabilitaMenusPrincipal(false);
    if (AbrePidePoli())
        AbrePidePoli()(*this);
}

void VentanaProblema::recibePolinomio(const PoliPtr &p)
{
    sesion().PoliActual = RegistroAparte(sesion(), p);
    sesion().PoliDado = true;
}

void VentanaProblema::sinPolinomio()
{
    HabilitaMenusPrincipal(true);
}

void VentanaProblema::alActivar()
{
    m_contexto.aplica();
    // A polynomial is taken once: a later activation leaves the work alone.
    // The main window's menus stay off, as for every polynomial a student
    // gives, until the window is left.
    if (sesion().PoliDado) {
        sesion().PoliDado = false;
        alRecibirPolinomio();
    }
}

PictureEjes *VentanaProblema::superficie()
{
    VentanaDibujo *g = VentanaGraficaActual();
    return g ? &g->picejGraf() : nullptr;
}

PictureEjes *VentanaProblema::muestraGrafica()
{
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return nullptr;
    g->MuestraGrafica();
    g->picejGraf().Limpia();
    return &g->picejGraf();
}

void VentanaProblema::errorConDestello(const Collpolinomio &q, std::int16_t n)
{
    // Drawn twice by exclusive-or: the second drawing takes the first away.
    PictureEjes *graf = superficie();
    if (graf)
        GraficaPolinomio(q, *graf, rt::QBColor(5), 7);
    MuestraError(sesion(), "", n);
    if (graf)
        GraficaPolinomio(q, *graf, rt::QBColor(5), 7);
}

void VentanaProblema::sale()
{
    if (m_saliendo)
        return;
    m_saliendo = true;
    // A polynomial still being typed for this window goes with it.
    if (CierraPidePoliDe())
        CierraPidePoliDe()(*this);
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->RestauraDiseno();
    sesion().PoliActual.reset();
    sesion().PoliDado = false;
    sesion().PidePoliDesdeEjercicio = false;
    HabilitaMenusPrincipal(true);
    if (HubSesion *hub = HubAbierto())
        hub->MuestraLogos();
    m_contexto.sale();
    descarga();
}

void VentanaProblema::reinicia()
{
    RegresaAlInicio(sesion());
}

bool VentanaProblema::alPedirDescarga()
{
    if (m_saliendo)
        return true;
    sale();
    return false;
}

void VentanaProblema::alDescargar()
{
    m_contexto.sale();
    sesion().PidePoliDesdeEjercicio = false;
}
