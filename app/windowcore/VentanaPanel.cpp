/*
 * Builds the shared frame of a panel window. The constructor sets the caption, a vertical column,
 * an in-window menu bar holding "&Regresar", and a bold, wrapped title as the column's first
 * widget. Derived panels then add menu items with agregaRegreso, place themselves with ocupaPanel,
 * and append a Listo/Cancelar row with filaListoCancelar.
 */
#include "VentanaPanel.h"

#include "Sesion.h"

#include "Usc.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <utility>

VentanaPanel::VentanaPanel(Sesion &sesion, const QString &titulo, QWidget *parent)
    : VentanaBase(sesion, parent)
{
    setWindowTitle(titulo);
    m_columna = new QVBoxLayout(this);

    auto *barra = new QMenuBar(this);
    barra->setNativeMenuBar(false);
    // setMenuBar puts the bar above every item of the column, so the title added next sits under
    // it.
    m_columna->setMenuBar(barra);
    m_mnuRegreso = barra->addMenu(QStringLiteral("&Regresar"));

    m_lbltitulo = new QLabel(titulo, this);
    m_lbltitulo->setAlignment(Qt::AlignCenter);
    // A long heading in a narrow panel goes on to a second line, never cut.
    m_lbltitulo->setWordWrap(true);
    QFont f = m_lbltitulo->font();
    f.setBold(true);
    f.setPointSize(14);
    m_lbltitulo->setFont(f);
    m_columna->addWidget(m_lbltitulo);
}

QAction *VentanaPanel::agregaRegreso(const QString &texto, std::function<void()> accion)
{
    QAction *a = m_mnuRegreso->addAction(texto);
    // The lambda owns the moved callable for as long as the connection lasts.
    connect(a, &QAction::triggered, this, [accion = std::move(accion)] { accion(); });
    return a;
}

void VentanaPanel::ocupaPanel()
{
    // Until both sizes are positive the call leaves the geometry as it is.
    if (sesion().AnchoPanel > 0 && sesion().AltoUtil > 0)
        coloca(0, 0, sesion().AnchoPanel, sesion().AltoUtil);
}

QHBoxLayout *VentanaPanel::filaListoCancelar(QBoxLayout &donde, Usc *&listo, Usc *&cancelar,
                                             std::function<void()> alCancelar)
{
    auto *fila = new QHBoxLayout;
    // Both buttons are written through the caller's references; only "Cancelar" gets a handler
    // here.
    listo = new Usc(this);
    listo->Caption(QStringLiteral("Listo"));
    cancelar = new Usc(this);
    cancelar->Caption(QStringLiteral("Cancelar"));
    fila->addWidget(listo);
    fila->addWidget(cancelar);
    // In a crowded panel the buttons keep their height; the tools give way.
    for (Usc *b : {listo, cancelar})
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    donde.addLayout(fila);
    // Click's int argument is ignored.
    connect(cancelar, &Usc::Click, this, [alCancelar = std::move(alCancelar)](int) { alCancelar(); });
    return fila;
}
