#pragma once
// The program's frame window: menus, the main toolbar and the work area in
// which the panel windows and the graph window stand. It runs the program
// on the session it is given, which it hands to the window manager.
#include "VentanaPrincipal.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>

#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class GuiaGenio;
struct Sesion;

class frmMdiCalcDife : public QMainWindow, public VentanaPrincipal {
    Q_OBJECT
public:
    explicit frmMdiCalcDife(Sesion &sesion, QWidget *parent = nullptr);
    ~frmMdiCalcDife() override;

    // Start-up: sizes the window, runs the start-up routine, shows the
    // splash and the cover. False when the program must end.
    bool MDIForm_Load();

    // Toolbar buttons by index 1..8 (keys "ayuda", "apoyo", "texto",
    // "calculadora", "logo", "adios", "pasado", "zoom").
    QAction *boton(int indice) const;
    QAction *botonPorClave(const QString &clave) const;
    void Tlbpoli_ButtonClick(const QString &clave);

    QMenu *mnuInicio() const { return m_mnuInicio; }
    QAction *mnuAyudante() const { return m_mnuAyudante; }
    QAction *mnupoliAccion() const { return m_mnupoli; }
    QAction *mnuSalida() const { return m_mnuSalida; }
    QToolBar *Tlbpoli() const { return m_tlbpoli; }
    QMdiArea *area() const { return m_area; }
    Sesion &sesion() const { return m_sesion; }

    // Both top menus are always switched together.
    void habilitaMenus(bool si);

    // VentanaPrincipal: the main window as the shared routines and the
    // tour reach it.
    std::string Titulo() const override;
    void PoneTitulo(const std::string &titulo) override;
    bool BotonHabilitado(int boton) const override;
    void HabilitaBoton(int boton, bool habilitado) override;
    // The window's inner size (menu bar, toolbar and work area); the
    // routines take the usable height as this less 1.9 toolbar heights.
    int Ancho() const override;
    int Alto() const override;
    int AltoBarra() const override;
    int AnchoEscritorio() const override;
    void HabilitaMenus(bool si) override;
    void AbreSesion() override;
    void SesionAbierta(bool abierta) override;

    void mnupoli_Click();
    void mnuSalida_Click();

    // The assistant character: "In&troducción", handed to the guided tour,
    // which also takes the character's own events.
    void mnuAyudante_Click();
    GuiaGenio *guia() const { return m_guia.get(); }

signals:
    void programaTerminado();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void creaMenus();
    void creaBarra();
    // The screen's rectangle for the whole window, title bar and borders
    // included: the available width, the screen's height less 420 twips
    // (never more than the available height), at the top left.
    QRect lugarDelMarco() const;
    // Puts the frame on that rectangle with the borders known so far.
    void colocaMarco();
    // Most window managers put their frame round the window only once it
    // shows: the first time its borders are known, the window is placed
    // again and the layout measures are taken again from it.
    void sigueAlMarco();
    // Unloads every window and ends the program; false when already ending.
    bool termina();

    Sesion &m_sesion;
    QMdiArea *m_area = nullptr;
    QMenu *m_mnuInicio = nullptr;
    QAction *m_mnuInicioAccion = nullptr;
    QAction *m_mnuAyudante = nullptr;
    QAction *m_mnupoli = nullptr;
    QAction *m_mnuSalida = nullptr;
    QToolBar *m_tlbpoli = nullptr;
    QList<QAction *> m_botones;
    QMargins m_bordes;
    bool m_marcoEnSuSitio = false;
    bool m_terminando = false;
    std::unique_ptr<GuiaGenio> m_guia;
};
