/*
 * Lets the student ask for a polynomial of a chosen kind: a degree from 1 to 12, a parity, and a
 * line of qualities, which are numbers of inflection points, critical points and roots. The
 * controls unlock in order. A change of degree enables the parity options, a parity click fills
 * the quality list for that degree, and picking a line enables "Listo". "Listo" freezes the
 * choices into m_grado, m_paridad and m_cualidad and draws a random polynomial. "Otro" draws
 * again, "Continuar" hands m_poliAzar to the session and the hub, and "Cancelar" gives up. Every
 * exit leaves m_contexto and sets m_saliendo before unloading, so alPedirDescarga lets the close
 * through.
 */
#include "frmDoyPoli.h"

#include "BotonVentana.h"
#include "GestorVentanas.h"
#include "HubSesion.h"
#include "ListasCualidades.h"
#include "NumerosPantalla.h"
#include "SesionPolinomio.h"

#include "Sesion.h"
#include "generapoli.h"

#include "RichTextBox.h"
#include "Twips.h"
#include "Usc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace {
using plataforma::TwipsAPixeles;

// All four buttons of the window are 1150 by 450 twips.
Usc *Boton(const QString &caption, const QString &nombre, QWidget *padre)
{
    return BotonVentana(caption, nombre, padre, 1150, 450);
}

// Width of the quality box that shows the longest line of any degree whole.
int AnchoCualidades(QComboBox *c)
{
    // The edit field's width is what the text gets. The rest of the combo's width (arrow and
    // frame) is its width minus that field.
    QStyleOptionComboBox opcion;
    opcion.initFrom(c);
    const int campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c).width();
    int texto = 0;
    // Scans every degree the spin box allows, with and without parity, so the box never needs to
    // change width when its list is refilled.
    for (int g = 1; g <= 12; ++g)
        for (bool sin : {false, true})
            for (const QString &linea : ListaCualidades(g, sin))
                texto = std::max(texto, c->fontMetrics().horizontalAdvance(linea));
    // For example, a combo 300 px wide with a 270 px field and a widest line of 400 px gives 400 +
    // 300 - 270 + 4 = 434. If every line fits, the current 300 is kept.
    return std::max(c->width(), texto + c->width() - campo + 4);
}
} // namespace

frmDoyPoli::frmDoyPoli(Sesion &sesion)
    : VentanaBase(sesion)
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    m_barra = new QMenuBar(this);
    capa->setMenuBar(m_barra);
    m_mnuSalidaEliges = m_barra->addAction(QStringLiteral("&Regresar"));
    m_mnuSalidaEliges->setObjectName(QStringLiteral("mnuSalidaEliges"));
    auto *cuerpo = new QWidget(this);
    capa->addWidget(cuerpo, 1);

    m_fragradoi = new QGroupBox(QStringLiteral("Elige el Grado"), cuerpo);
    // Positions are fixed twip rectangles inside cuerpo, converted to pixels; only the menu bar
    // and cuerpo are in a layout.
    m_fragradoi->setGeometry(T(120), T(120), T(2300), T(900));
    m_label1 = new QLabel(QStringLiteral("GRADO = "), m_fragradoi);
    m_label1->setGeometry(T(120), T(380), T(1000), T(360));
    m_updGrado = new QSpinBox(m_fragradoi);
    m_updGrado->setObjectName(QStringLiteral("UpdGrado"));
    m_updGrado->setRange(1, 12);
    m_updGrado->setValue(1);
    m_updGrado->setGeometry(T(1150), T(330), T(900), T(420));

    m_fraParidad = new QGroupBox(QStringLiteral("Elige Paridad"), cuerpo);
    m_fraParidad->setGeometry(T(2600), T(120), T(2700), T(900));
    m_optparidad1 = new QRadioButton(m_fraParidad);
    m_optparidad1->setObjectName(QStringLiteral("optparidad1"));
    m_optparidad1->setGeometry(T(120), T(380), T(1100), T(360));
    m_optparidad2 = new QRadioButton(QStringLiteral("Sin paridad"), m_fraParidad);
    m_optparidad2->setObjectName(QStringLiteral("optparidad2"));
    m_optparidad2->setGeometry(T(1300), T(380), T(1300), T(360));
    // Both can be clear: the window clears them itself.
    m_optparidad1->setAutoExclusive(false);
    m_optparidad2->setAutoExclusive(false);

    m_fraraices = new QGroupBox(QStringLiteral("Elige el Nº de puntos de inflexión, de críticos y de raíces"), cuerpo);
    m_fraraices->setGeometry(T(120), T(1200), T(5180), T(1000));
    m_cmbCualidades = new QComboBox(m_fraraices);
    m_cmbCualidades->setObjectName(QStringLiteral("CmbCualidades"));
    m_cmbCualidades->setGeometry(T(120), T(400), T(4940), T(420));
    // With index -1 the box shows this placeholder instead of a line.
    m_cmbCualidades->setPlaceholderText(QStringLiteral("                          CUALIDADES"));
    m_cmbCualidades->setCurrentIndex(-1);

    m_cmdListo = Boton(QStringLiteral("Listo"), QStringLiteral("cmdListo"), cuerpo);
    m_cmdotro = Boton(QStringLiteral("Otro"), QStringLiteral("cmdotro"), cuerpo);
    m_cmdPasa = Boton(QStringLiteral("Continuar"), QStringLiteral("CmdPasa"), cuerpo);
    m_cmdcancela = Boton(QStringLiteral("Cancelar"), QStringLiteral("cmdcancela"), cuerpo);
    m_cmdListo->move(T(180), T(2400));
    m_cmdotro->move(T(1460), T(2400));
    m_cmdPasa->move(T(2740), T(2400));
    m_cmdcancela->move(T(4020), T(2400));

    m_lbldoypoli2 = new QLabel(QStringLiteral("Expresión analítica del polinomio seleccionado:"), cuerpo);
    m_lbldoypoli2->setGeometry(T(120), T(3100), T(5180), T(360));
    m_lbldoypoli = new QLabel(QStringLiteral("P(x) ="), cuerpo);
    m_lbldoypoli->setGeometry(T(120), T(3650), T(700), T(360));
    QFont negrita = m_lbldoypoli->font();
    negrita.setBold(true);
    m_lbldoypoli->setFont(negrita);
    m_lbldoypoli2->setFont(negrita);
    m_rtfdoypoli = new RichTextBox(cuerpo);
    m_rtfdoypoli->setObjectName(QStringLiteral("rtfdoypoli"));
    m_rtfdoypoli->setGeometry(T(840), T(3550), T(4460), T(1000));
    m_rtfdoypoli->SetLocked(true);
    m_rtfdoypoli->SetMuestraPolinomio(true);

    // Fires on every change of degree, which is what unlocks the parity options.
    connect(m_updGrado, &QSpinBox::valueChanged, this, [this](int) { UpdGrado_Change(); });
    connect(m_optparidad1, &QRadioButton::clicked, this, [this] { optparidad_Click(false); });
    connect(m_optparidad2, &QRadioButton::clicked, this, [this] { optparidad_Click(true); });
    connect(m_cmbCualidades, &QComboBox::activated, this, [this](int) { CmbCualidades_Click(); });
    connect(m_cmdListo, &Usc::Click, this, [this](int) { cmdListo_Click(); });
    connect(m_cmdotro, &Usc::Click, this, [this](int) { cmdotro_Click(); });
    connect(m_cmdPasa, &Usc::Click, this, [this](int) { CmdPasa_Click(); });
    connect(m_cmdcancela, &Usc::Click, this, [this](int) { cmdcancela_Click(); });
    // The menu's "Regresar" does the same as "Cancelar".
    connect(m_mnuSalidaEliges, &QAction::triggered, this, &frmDoyPoli::cmdcancela_Click);
}

QLineEdit *frmDoyPoli::Txtgrado() const
{
    // The spin box's own edit line, looked up among its children; nullptr if there is none.
    return m_updGrado->findChild<QLineEdit *>();
}

void frmDoyPoli::alCargar()
{
    // The quality frame grows with its box when the font is wider than designed.
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    // Sizes are set at load time from the real font. The quality frame gets the box's width plus
    // 240 twips, the polynomial box is stretched to the frame's right edge, and the window is at
    // least 5490 twips wide and no taller than AltoUtil.
    const int anchoLista = AnchoCualidades(m_cmbCualidades);
    m_cmbCualidades->resize(anchoLista, m_cmbCualidades->height());
    m_fraraices->resize(anchoLista + T(240), m_fraraices->height());
    m_rtfdoypoli->resize(m_fraraices->x() + m_fraraices->width() - m_rtfdoypoli->x(), m_rtfdoypoli->height());
    const int ancho = std::max(T(5490), m_fraraices->x() + m_fraraices->width() + T(190));
    coloca(0, 0, ancho, std::min(sesion().AltoUtil, T(7305)));
    if (HubSesion *hub = HubAbierto())
        hub->PoneEstadoMenus(EstadoHub::AOrden);
    setWindowTitle(QStringLiteral("Elegir grado y cualidades del polinomio por analizar"));
    m_fragradoi->setTitle(QStringLiteral("Elegir Grado"));
    m_fraParidad->setTitle(QStringLiteral("Elegir Paridad"));
    m_fraraices->setTitle(QStringLiteral("Elegir el Nº de puntos de inflexión, de críticos y de raíces"));
    m_lbldoypoli2->hide();
    m_lbldoypoli->hide();
    m_rtfdoypoli->hide();
    m_cmdListo->Enabled(false);
    m_cmdPasa->Enabled(false);
    m_cmdotro->Enabled(false);
    m_updGrado->setEnabled(true);
    m_optparidad1->setChecked(false);
    m_optparidad2->setChecked(false);
    // Both options read what they stand for from the start, for the degree
    // shown (1 at first), though they wait for a change of degree.
    m_optparidad1->setText(m_updGrado->value() % 2 != 0 ? QStringLiteral("Impar ") : QStringLiteral("Par "));
    m_optparidad1->setEnabled(false);
    m_optparidad2->setEnabled(false);
    m_cmbCualidades->setEnabled(false);

    m_contexto.ayuda = Ayuda::PolinomioAMedida;
    m_contexto.apoyo = Apoyo::EscribirPolinomio;
    m_contexto.barra = ContextoVentana::Barra({true, true, true, false, true, false, false, false});
    m_contexto.titulo = "Quorvane: Propone un polinomio";
    // The same bar flags go into the session before the context is entered.
    sesion().EstadoBarra = m_contexto.barra;
    m_contexto.entra();
}

void frmDoyPoli::alActivar()
{
    // The context is applied again each time the window becomes active.
    m_contexto.aplica();
}

void frmDoyPoli::UpdGrado_Change()
{
    m_optparidad1->setChecked(false);
    m_optparidad2->setChecked(false);
    m_cmbCualidades->setEnabled(false);
    // The previous degree's list is dropped, and "Listo" is disabled until a new line is picked.
    m_cmbCualidades->clear();
    m_cmbCualidades->setPlaceholderText(QStringLiteral("CUALIDADES"));
    m_cmbCualidades->setCurrentIndex(-1);
    m_optparidad1->setEnabled(true);
    m_optparidad2->setEnabled(true);
    // m_grado is set only here. The parity options are enabled only after this, so the quality
    // list is always built for the degree shown.
    m_grado = static_cast<std::int16_t>(m_updGrado->value());
    m_optparidad1->setText(m_grado % 2 != 0 ? QStringLiteral("Impar ") : QStringLiteral("Par "));
    m_optparidad2->setText(QStringLiteral("Sin paridad"));
    m_cmdListo->Enabled(false);
}

void frmDoyPoli::optparidad_Click(bool sinParidad)
{
    // autoExclusive is off, so the window checks one option and clears the other itself.
    QRadioButton *elegida = sinParidad ? m_optparidad2 : m_optparidad1;
    QRadioButton *otra = sinParidad ? m_optparidad1 : m_optparidad2;
    elegida->setChecked(true);
    otra->setChecked(false);
    m_cmbCualidades->setEnabled(true);
    m_cmbCualidades->clear();
    m_cmbCualidades->setCurrentIndex(-1);
    m_cmbCualidades->addItems(ListaCualidades(m_grado, sinParidad));
    // Adding items to an empty combo makes the first one current. The index is cleared again so
    // the placeholder shows until the student picks a line.
    m_cmbCualidades->setCurrentIndex(-1);
    // A new list: a line must be chosen again.
    m_cmdListo->Enabled(false);
}

void frmDoyPoli::CmbCualidades_Click()
{
    // activated can report a choice with no valid line; only a real line enables "Listo".
    if (m_cmbCualidades->currentIndex() >= 0)
        m_cmdListo->Enabled(true);
}

void frmDoyPoli::cmdListo_Click()
{
    if (m_cmbCualidades->currentIndex() < 0)
        return;
    m_updGrado->setEnabled(false);
    m_cmbCualidades->setEnabled(false);
    m_cmdotro->Enabled(true);
    // "Listo" is hidden, not just disabled; "Otro" and "Continuar" take over from here.
    m_cmdListo->hide();
    m_cmdPasa->Enabled(true);
    // 0 when the first option (Par or Impar) is checked, 1 for "Sin paridad". For example, degree
    // 3 with Impar checked gives 0.
    m_paridad = m_optparidad1->isChecked() ? 0 : 1;
    m_optparidad1->setEnabled(false);
    m_optparidad2->setEnabled(false);
    // The index of the line within the list built for m_grado and that parity;
    // DamePolinomioProblema receives this index.
    m_cualidad = static_cast<std::int16_t>(m_cmbCualidades->currentIndex());
    m_lbldoypoli2->show();
    m_lbldoypoli->show();
    m_rtfdoypoli->show();
    // The first polynomial is drawn as soon as the choice is made.
    cmdotro_Click();
}

void frmDoyPoli::cmdotro_Click()
{
    // Each call replaces m_poliAzar with a new draw and writes it into the read-only box.
    m_poliAzar = DamePolinomioProblema(m_grado, m_paridad, m_cualidad);
    m_poliAzar->Despliega(*m_rtfdoypoli, "");
}

void frmDoyPoli::CmdPasa_Click()
{
    // Nothing happens until "Listo" has drawn a polynomial.
    if (!m_poliAzar)
        return;
    TomaPoliActual(sesion(), m_poliAzar);
    if (HubSesion *hub = HubAbierto()) {
        hub->PoneEstadoMenus(EstadoHub::Elegido);
        hub->MuestraPolinomio();
    }
    // The context is left before the session's help, support and tour step are set for the next
    // screen.
    m_contexto.sale();
    sesion().NumAyuda = Ayuda::PolinomioDado;
    sesion().NumApoyo = Apoyo::Conceptos;
    sesion().PasoGuia = "instrucciones";
    // Set before descarga, so alPedirDescarga lets this unload through.
    m_saliendo = true;
    descarga();
}

void frmDoyPoli::cmdcancela_Click()
{
    if (HubSesion *hub = HubAbierto())
        hub->PoneEstadoMenus(EstadoHub::Eligiendo);
    m_contexto.sale();
    m_saliendo = true;
    descarga();
}

// A close that does not come from a button is turned into a cancel. The request itself is refused,
// and cmdcancela_Click unloads the window with m_saliendo set.
bool frmDoyPoli::alPedirDescarga()
{
    if (m_saliendo)
        return true;
    cmdcancela_Click();
    return false;
}

void frmDoyPoli::alDescargar()
{
    // Leaves the context on unload too, whichever path led here.
    m_contexto.sale();
}
