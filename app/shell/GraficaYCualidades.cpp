/*
 * Draws the graph of P on the graph window, turns off two of the hub's menus and opens frmHistoria
 * from the hub, with the session marked as being in the summary mode.
 */
#include "GraficaYCualidades.h"

#include "AbridoresHub.h"
#include "ContextoVentana.h"
#include "GestorVentanas.h"
#include "MenusHub.h"
#include "frmGrafica2.h"

#include "Sesion.h"
#include "dibujo.h"

#include "QBColor.h"

#include "PictureEjes.h"

#include <utility>

GraficaYCualidades::GraficaYCualidades(Sesion &sesion, MenusHub &menus, ContextoVentana &contexto,
                                       std::function<void(bool)> ponZoom)
    : m_sesion(sesion), m_menus(menus), m_contexto(contexto), m_ponZoom(std::move(ponZoom))
{
}

void GraficaYCualidades::muestra()
{
    if (!m_sesion.PoliActual)
        return;
    // Both menus stay off while the summary is on show.
    MenusHub::interruptor(m_menus.mnuMenuConPoli, false);
    MenusHub::interruptor(m_menus.mnupoliadios, false);
    // With no graph window nothing is drawn, yet zoom, context and the summary window still go
    // ahead.
    if (frmGrafica2 *g = GestorVentanas::instancia().existente<frmGrafica2>()) {
        g->MuestraGrafica();
        MuestraEscalaEjes(*m_sesion.PoliActual);
        GraficaPolinomio(*m_sesion.PoliActual->Polin(), g->picejGraf(), rt::QBColor(1), 13);
    }
    m_ponZoom(true);
    m_contexto.aplica();
    // The summary shows every concept by itself: the student's flags stay.
    m_sesion.ModoGrafCualidades = true;
    AbreDesdeHub(QStringLiteral("frmHistoria"));
}
