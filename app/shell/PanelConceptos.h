#pragma once
// The hub's concept panel: the thirteen options in two columns that open
// the analysis exercises, with "Cancelar" and "Graficar" under them. The
// options are the opener of the exercises they open.
#include "ListaOpciones.h"

class QFont;
class QFrame;
class QLabel;
class QRadioButton;
class QWidget;
struct Sesion;
class Usc;

class PanelConceptos {
public:
    PanelConceptos(QWidget &padre, const QFont &negrita);

    // The panel below the polynomial's frame, as wide as the hub leaves it:
    // every caption on one line.
    void coloca(int arriba, int anchoVentana);

    // Option k clicked: its exercise opens on the analytic road.
    void eligeConcepto(int k);
    // Back from the exercise last opened: its option greyed when it was
    // solved (and "Graficar" on), unchecked either way.
    void vuelveDelEjercicio(const Sesion &sesion);

    QRadioButton *opcion(int k) const { return m_lista.opcion(k); }
    ListaOpciones &lista() { return m_lista; }
    const ListaOpciones &lista() const { return m_lista; }

    QFrame *UCMarcoMedio = nullptr;
    QFrame *FraConceptos = nullptr;
    QLabel *Lblconceptos1 = nullptr;
    Usc *cmdCancelar = nullptr;
    Usc *CmdGraficar = nullptr;

private:
    ListaOpciones m_lista;
    int m_ultimaOpcion = 0;
};
