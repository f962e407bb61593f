#pragma once
// The hub's widgets: its two rows of menus, the frame that shows the
// polynomial, the concept panel and the product labels, and where each
// stands as the panel's size and the polynomial's lines change.
#include "MenusHub.h"
#include "PanelConceptos.h"

#include <memory>

class QGroupBox;
class QLabel;
class QMenuBar;
class QWidget;
class RichTextBox;

class ControlesHub {
public:
    explicit ControlesHub(QWidget &ventana);
    ~ControlesHub();

    MenusHub &menus() { return *m_menus; }
    const MenusHub &menus() const { return *m_menus; }
    PanelConceptos &panel() { return *m_panel; }
    const PanelConceptos &panel() const { return *m_panel; }

    // Every widget at its place for the window's size.
    void distribuye();
    // The product labels, while they are on: at their places, or below the
    // polynomial's box where it has grown over them; hidden where even
    // there they would not fit whole. Nothing is drawn over P.
    void MuestraLogos();
    void ocultaLogos();
    void colocaLogos();

    QMenuBar *barra = nullptr;
    QMenuBar *barra2 = nullptr;
    QGroupBox *fraTitulo = nullptr;
    QLabel *lbldaspoli = nullptr;
    RichTextBox *rtfDasPoli2 = nullptr;
    QLabel *lblProductName = nullptr;
    QLabel *lblLogo2 = nullptr;

private:
    QWidget &m_ventana;
    std::unique_ptr<MenusHub> m_menus;
    std::unique_ptr<PanelConceptos> m_panel;
    bool m_conLogos = true;
};
