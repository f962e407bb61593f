/*
 * Builds the cover window: a bold title, two animations stacked in the ratio 3:1 of the height,
 * and a "Cancelar" button at the bottom right. On load it turns off toolbar states 1 to 9 and the
 * main window's menus, enters the start screen context and places itself. termina is the only way
 * out, reached both from the button and from the frame's close. It stops both animations, unloads,
 * returns to context 1, shows the notice when one is registered and turns the menus back on.
 */
#include "frmPortada.h"

#include "AnimacionPortada.h"
#include "GestorVentanas.h"
#include "NumerosPantalla.h"

#include "Sesion.h"
#include "Usc.h"
#include "VentanaPrincipal.h"
#include "Ventanas.h"
#include "princip.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmPortada::frmPortada(Sesion &sesion)
    : VentanaBase(sesion)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    m_lblProductName = new QLabel(QStringLiteral("Quorvane"), this);
    QFont titulo(QStringLiteral("DejaVu Serif"));
    titulo.setPointSize(28);
    titulo.setBold(true);
    m_lblProductName->setFont(titulo);
    m_lblProductName->setAlignment(Qt::AlignCenter);

    m_shwaFla1 = new AnimacionPortada(AnimacionPortada::Pelicula::Curva, this);
    m_shwaFla2 = new AnimacionPortada(AnimacionPortada::Pelicula::Logos, this);
    m_shwaFla1->setMinimumSize(360, 260);
    m_shwaFla2->setMinimumSize(360, 90);

    m_cmdCancelar = new Usc(this);
    m_cmdCancelar->Caption(QStringLiteral("Cancelar"));
    m_cmdCancelar->BackColor(QColor(0xC0, 0xC0, 0xC0));
    m_cmdCancelar->setMinimumSize(110, 32);
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(m_lblProductName);
    capa->addWidget(m_shwaFla1, 3);
    capa->addWidget(m_shwaFla2, 1);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(m_cmdCancelar);
    capa->addLayout(abajo);
}

void frmPortada::alCargar()
{
    // Index 0 of EstadoBarra is left as it is; only entries 1 to 9 go off.
    for (std::size_t i = 1; i <= 9; ++i)
        sesion().EstadoBarra[i] = false;
    if (VentanaPrincipal *p = VentanaPrincipalActual())
        p->HabilitaMenus(false);
    EntraPantalla(sesion(), Ayuda::Inicio, Apoyo::Polinomio, sesion().EstadoBarra, "Quorvane");
    // The size has a floor of 480 by 420: with AnchoPantalla 1366 and AltoUtil 700 the cover is
    // 683 wide and 466 high.
    const int ancho = std::max(480, sesion().AnchoPantalla / 2);
    const int alto = std::max(420, sesion().AltoUtil * 2 / 3);
    // Placed 5% in from the screen's left and top: on a 1366 by 768 screen that is (68, 38).
    coloca(static_cast<int>(sesion().AnchoPantalla * 0.05), static_cast<int>(sesion().AltoPantalla * 0.05), ancho, alto);
}

void frmPortada::cmdCancelar_Click()
{
    termina();
}

void frmPortada::closeEvent(QCloseEvent *event)
{
    // Closing by the frame ends the cover the same way as "Cancelar".
    event->ignore();
    termina();
}

void frmPortada::termina()
{
    // A second call, such as the frame closed after "Cancelar", does nothing.
    if (m_terminada)
        return;
    m_terminada = true;
    // Fetched before the cover unloads, and used only at the end to turn the menus back on.
    VentanaPrincipal *p = VentanaPrincipalActual();
    m_shwaFla1->Playing(false);
    m_shwaFla2->Playing(false);
    descarga();
    RegresaPantalla(sesion(), 1);
    if (Ventanas().anuncio)
        Ventanas().anuncio();
    if (p)
        p->HabilitaMenus(true);
}

void frmPortada::alDescargar()
{
    // Stops the movies also when the cover is unloaded by a path other than termina.
    m_shwaFla1->Playing(false);
    m_shwaFla2->Playing(false);
}
