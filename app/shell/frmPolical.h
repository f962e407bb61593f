#pragma once
// The hub: the panel in which the student works on one polynomial. It
// offers the three ways of getting the current polynomial (typed, to order,
// at random), the thirteen concepts that open the analysis exercises, the
// graph construction in which solving concepts reveals the graph step by
// step, and the menus to the other problems. The hub wires its parts and
// keeps its intent methods; each part has its own class: ControlesHub (the
// widgets and their places, with MenusHub and PanelConceptos),
// ConstruccionGrafica and GraficaYCualidades.
#include "ConstruccionGrafica.h"
#include "ContextoVentana.h"
#include "ControlesHub.h"
#include "GraficaYCualidades.h"
#include "HubSesion.h"
#include "LlamadorPolinomio.h"
#include "VentanaBase.h"

#include "Collpolinomio.h"
#include "NumerosPantalla.h"

#include <cstdint>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenuBar;
class QRadioButton;
class RichTextBox;
class Usc;

class frmPolical : public VentanaBase, public HubSesion, public LlamadorPolinomio {
    Q_OBJECT
public:
    explicit frmPolical(Sesion &sesion);

    // An action the guided tour leaves for the next activation: 0 none,
    // 2 polynomial to order, 3 graph construction, 4 graph and qualities.
    std::uint8_t AccionPendiente = 0;
    // HubSesion: what other windows ask of the hub instead of setting its
    // widgets one by one.
    FaltaHub PideAccion(std::uint8_t n) override;
    void PoneEstadoMenus(EstadoHub estado) override;
    void MuestraLogos() override;
    void AlFrente() override;

    void alCargar() override;
    void alActivar() override;
    // Closing the hub by its frame is its "Regresar a &Inicio".
    bool alPedirDescarga() override;
    // Leaving, whatever the way: the exercises it opened leave first (as
    // their "Cancelar"), then the hub pops its own context.
    void alDescargar() override;

    // The concept options as the opener of the exercises.
    ListaOpciones &opciones() { return m_controles.panel().lista(); }

    // LlamadorPolinomio: "Continuar" in the entry window makes the typed
    // polynomial current; "Cancelar" goes back to choosing.
    void recibePolinomio(const PoliPtr &p) override;
    void sinPolinomio() override;

    // Controls.
    QGroupBox *fraTitulo() const { return m_controles.fraTitulo; }
    QLabel *lbldaspoli() const { return m_controles.lbldaspoli; }
    RichTextBox *RtfDasPoli2() const { return m_controles.rtfDasPoli2; }
    QFrame *UCMarcoMedio() const { return m_controles.panel().UCMarcoMedio; }
    QFrame *FraConceptos() const { return m_controles.panel().FraConceptos; }
    QLabel *Lblconceptos1() const { return m_controles.panel().Lblconceptos1; }
    QRadioButton *OptCalcConcepto(int k) const { return m_controles.panel().opcion(k); }
    Usc *cmdCancelar() const { return m_controles.panel().cmdCancelar; }
    Usc *CmdGraficar() const { return m_controles.panel().CmdGraficar; }
    QLabel *lblProductName() const { return m_controles.lblProductName; }
    QLabel *LblLogo2() const { return m_controles.lblLogo2; }

    // Menus: the five top menus and their entries.
    // The menu rows: the ways to a polynomial and its graph; the problems and the way out.
    QMenuBar *barraMenus() const { return m_controles.barra; }
    QMenuBar *barraMenus2() const { return m_controles.barra2; }
    QAction *mnuSePropoPoli() const { return m_controles.menus().mnuSePropoPoli; }
    QAction *mnutupropo() const { return m_controles.menus().mnutupropo; }
    QAction *mnuPolicalPropo() const { return m_controles.menus().mnuPolicalPropo; }
    QAction *mnuTuEliges() const { return m_controles.menus().mnuTuEliges; }
    QAction *mnuPolicalElige() const { return m_controles.menus().mnuPolicalElige; }
    QAction *mnuMenuConPoli() const { return m_controles.menus().mnuMenuConPoli; }
    QAction *mnuConsGraf() const { return m_controles.menus().mnuConsGraf; }
    QAction *mnuGrafyCuali() const { return m_controles.menus().mnuGrafyCuali; }
    QAction *mnuSinPoli() const { return m_controles.menus().mnuSinPoli; }
    QAction *mnuConceptos() const { return m_controles.menus().mnuConceptos; }
    QAction *mnuIdentCarac() const { return m_controles.menus().mnuIdentCarac; }
    QAction *mnuDoyGrafiPoli() const { return m_controles.menus().mnuDoyGrafiPoli; }
    QAction *mnuGrafiDeri() const { return m_controles.menus().mnuGrafiDeri; }
    QAction *mnuProbDiver() const { return m_controles.menus().mnuProbDiver; }
    QAction *mnuIdentificoGrafis() const { return m_controles.menus().mnuIdentificoGrafis; }
    QAction *mnuRectang() const { return m_controles.menus().mnuRectang; }
    QAction *mnuRectaNormal() const { return m_controles.menus().mnuRectaNormal; }
    QAction *mnupoliadios() const { return m_controles.menus().mnupoliadios; }
    QAction *mnuRegInicio() const { return m_controles.menus().mnuRegInicio; }
    QAction *mnuRegNuevoPoli() const { return m_controles.menus().mnuRegNuevoPoli; }

    // Handlers.
    void CmdGraficar_Click();
    void cmdCancelar_Click();
    void mnutupropo_Click();
    void mnuTuEliges_Click();
    void mnuPolicalElige_Click();
    void mnuConsGraf_Click();
    void mnuGrafyCuali_Click();
    void mnuRegInicio_Click();
    void mnuRegNuevoPoli_Click();

    // An exercise left for another polynomial: the hub and the graph
    // window start over, the hub waiting for a polynomial.
    static void OtroPolinomio(Sesion &sesion);

    // Reveals the graph when every concept is solved.
    void CompruebaTodoResuelto();
    // The main graph again, with the roots and critical points solved so far.
    void MarcaConceptosResueltos();

    // The polynomial just given, shown in the title frame (nothing is
    // drawn: the graph is the construction game's secret); the graph menu on.
    void MuestraPolinomio() override;
    // Help topic and support row while the hub is in front (a polynomial
    // given changes them).
    void PoneAyuda(Ayuda::Tema ayuda, Apoyo::Fila apoyo);
    void PoneTitulo(const std::string &titulo);
    const ContextoVentana &contexto() const { return m_contexto; }

protected:
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void ejecutaAccion(std::uint8_t n);
    FaltaHub faltaPara(std::uint8_t n) const;
    // The zoom key follows the graph of P: on while the hub has drawn P and
    // the graph is on show, off otherwise (the graph kept secret).
    void ponZoom(bool graficaDeP);

    ContextoVentana m_contexto{sesion()};
    ControlesHub m_controles;
    ConstruccionGrafica m_construccion;
    GraficaYCualidades m_graficaYCualidades;
    bool m_graficaDeP = false;
};
