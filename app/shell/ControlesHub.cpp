/*
 * Builds the hub's widgets on the given window and places them in twips turned into pixels. The
 * constructor stacks two menu rows above a body widget that holds the polynomial's frame, the
 * concept panel and the product labels. distribuye then sizes the polynomial's box to its lines,
 * sets the frame's height from it, places the panel below and ends in colocaLogos. MuestraLogos
 * and ocultaLogos only set the flag that colocaLogos reads, so the labels show only when that flag
 * is on and there is room for them.
 */
#include "ControlesHub.h"

#include "RichTextBox.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>

using plataforma::TwipsAPixeles;

// Each widget is parented to the window or one of its children; only the menus and the panel are
// held by unique_ptr.
ControlesHub::ControlesHub(QWidget &ventana)
    : m_ventana(ventana)
{
    auto *capa = new QVBoxLayout(&ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    // The five menus do not fit the panel's width in one row: two rows.
    auto *filasMenus = new QWidget(&ventana);
    auto *filas = new QVBoxLayout(filasMenus);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(0);
    barra = new QMenuBar(filasMenus);
    barra2 = new QMenuBar(filasMenus);
    filas->addWidget(barra);
    filas->addWidget(barra2);
    // setMenuBar keeps both rows above the body, outside the stretch the body gets.
    capa->setMenuBar(filasMenus);
    auto *cuerpo = new QWidget(&ventana);
    capa->addWidget(cuerpo, 1);
    m_menus = std::make_unique<MenusHub>(*barra, *barra2);

    fraTitulo = new QGroupBox(QStringLiteral("Función por analizar"), cuerpo);
    fraTitulo->setObjectName(QStringLiteral("fraTitulo"));
    lbldaspoli = new QLabel(QStringLiteral("P(x) ="), fraTitulo);
    QFont negrita = lbldaspoli->font();
    negrita.setBold(true);
    negrita.setPointSize(10);
    lbldaspoli->setFont(negrita);
    rtfDasPoli2 = new RichTextBox(fraTitulo);
    rtfDasPoli2->setObjectName(QStringLiteral("RtfDasPoli2"));
    rtfDasPoli2->SetLocked(true);
    rtfDasPoli2->SetMuestraPolinomio(true);

    // The panel gets the same bold 10-point font as the "P(x) =" label.
    m_panel = std::make_unique<PanelConceptos>(*cuerpo, negrita);

    lblProductName = new QLabel(QStringLiteral("Quorvane"), cuerpo);
    QFont producto(QStringLiteral("DejaVu Serif"));
    producto.setPointSize(26);
    producto.setBold(true);
    lblProductName->setFont(producto);
    lblProductName->setStyleSheet(QStringLiteral("color: #000080"));
    lblLogo2 = new QLabel(QStringLiteral("Cálculo diferencial de polinomios"), cuerpo);
    QFont logo(QStringLiteral("DejaVu Serif"));
    logo.setPointSize(14);
    logo.setItalic(true);
    lblLogo2->setFont(logo);
    lblLogo2->setStyleSheet(QStringLiteral("color: #008080"));
    // Sized to their text here, so the bottom that colocaLogos checks matches what is drawn.
    lblProductName->adjustSize();
    lblLogo2->adjustSize();
}

ControlesHub::~ControlesHub() = default;

void ControlesHub::distribuye()
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    const int ancho = m_ventana.width();
    fraTitulo->setGeometry(0, 0, std::max(1, ancho - T(50)), fraTitulo->height());
    lbldaspoli->setGeometry(T(50), T(380), T(660), T(400));
    // The polynomial's box as tall as its lines, as far as the concept panel
    // below leaves room; beyond that it scrolls.
    const int anchoCaja = std::max(1, fraTitulo->width() - lbldaspoli->width() - T(120));
    rtfDasPoli2->resize(anchoCaja, rtfDasPoli2->height());
    // The box's ceiling is the window's height less 6200, 300 and 140 twips, never below
    // RichTextBox::AltoMinimo, so the clamp below cannot be given a ceiling under its floor.
    const int tope = std::max(RichTextBox::AltoMinimo, m_ventana.height() - T(6200) - T(300) - T(140));
    const int altoCaja = std::clamp(rtfDasPoli2->sizeHint().height(), RichTextBox::AltoMinimo, tope);
    rtfDasPoli2->setGeometry(T(720), T(300), anchoCaja, altoCaja);
    // The frame is at least 1000 twips high, else the box's top plus its height plus a 140-twip
    // margin; a box of 800 twips gives 300 + 800 + 140 = 1240.
    fraTitulo->resize(fraTitulo->width(), std::max(T(1000), T(300) + altoCaja + T(140)));
    m_panel->coloca(fraTitulo->height(), ancho);
    colocaLogos();
}

void ControlesHub::MuestraLogos()
{
    m_conLogos = true;
    colocaLogos();
}

void ControlesHub::ocultaLogos()
{
    m_conLogos = false;
    colocaLogos();
}

void ControlesHub::colocaLogos()
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    const int separacion = T(120);
    // How far the frame, plus the gap, reaches past the labels' top of 2400 twips: a frame ending
    // at 2500 twips moves them 2500 + 120 - 2400 = 220 twips down.
    const int bajada = fraTitulo->isHidden()
                           ? 0
                           : std::max(0, fraTitulo->geometry().bottom() + 1 + separacion - T(2400));
    lblProductName->move(T(700), T(2400) + bajada);
    lblLogo2->move(T(150), T(3800) + bajada);
    // Only the lower label is checked, and both labels show or hide together.
    const bool caben = lblLogo2->geometry().bottom() < lblLogo2->parentWidget()->height();
    lblProductName->setVisible(m_conLogos && caben);
    lblLogo2->setVisible(m_conLogos && caben);
}
