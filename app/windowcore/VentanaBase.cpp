#include "VentanaBase.h"

#include "GestorVentanas.h"

#include "Sesion.h"

#include "EnteraEnPantalla.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

VentanaBase::VentanaBase(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
{
}

void VentanaBase::coloca(int izquierda, int arriba, int ancho, int alto)
{
    QWidget *marco = GestorVentanas::instancia().marcoDe(this);
    marco->setGeometry(izquierda, arriba, ancho, alto);
}

void VentanaBase::colocaEnPanel()
{
    coloca(0, 0, sesion().AnchoPanel, sesion().AltoUtil);
}

void VentanaBase::colocaJuntoAlPanel()
{
    coloca(sesion().AnchoPanel, 0, sesion().IzqGrafica, sesion().AltoUtil);
}

void VentanaBase::colocaSobreArea(int izquierda, int arriba)
{
    QPoint punto(izquierda, arriba);
    if (QMdiArea *area = GestorVentanas::instancia().area())
        punto = area->mapToGlobal(punto);
    move(punto);
    // Near a small screen's edge the point leaves the window partly off it.
    plataforma::EnteraEnPantalla(*this);
}

void VentanaBase::descarga()
{
    GestorVentanas::instancia().descarga(this);
}

void VentanaBase::cierraAlReiniciar()
{
    descarga();
}

void VentanaBase::closeEvent(QCloseEvent *event)
{
    // Closing by the frame is the same as unloading: ask, then unload.
    event->ignore();
    if (alPedirDescarga())
        GestorVentanas::instancia().descarga(this, false);
}
