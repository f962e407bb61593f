/*
 * Builds and runs the modal message window in either of its two kinds. The constructor makes a
 * rich text box (error) or a word-wrapped label (success) and keeps it in m_mensaje, so the layout
 * code treats both alike. It also makes the "Detalles" and "Cerrar" buttons and a detail frame,
 * then distribuye places everything from the session's measures with the frame hidden below the
 * window. MuestraModal waits and then destroys the window; "Detalles" unfolds the frame and grows
 * the window to take it.
 */
#include "frmMensaje.h"

#include "Sesion.h"
#include "Twips.h"
#include "princip.h"

#include "EsperaModal.h"
#include "LlamadasVentana.h"
#include "RichTextBox.h"
#include "Usc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QFrame>
#include <QLabel>
#include <QPointer>

using plataforma::TwipsAPixeles;

namespace {
// Every measure in this file is given in twips and converted to pixels here.
int tw(int twips) { return TwipsAPixeles(twips); }
} // namespace

frmMensaje::frmMensaje(const Sesion &sesion, Tipo tipo, QWidget *parent)
    : QDialog(parent)
    , m_sesion(sesion)
    , m_tipo(tipo)
{
    setObjectName(tipo == Tipo::Error ? QStringLiteral("frmerror") : QStringLiteral("frmexito"));
    setWindowTitle(tipo == Tipo::Error ? QStringLiteral("Quorvane: Error") : QStringLiteral("Quorvane: ¡Muy bien!"));
    // Closing the window deletes it, so each message needs a new instance; MuestraModal guards
    // against that deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    if (tipo == Tipo::Error) {
        m_rtbError = new RichTextBox(this);
        m_rtbError->setObjectName(QStringLiteral("rtbError"));
        m_rtbError->SetFuente(QStringLiteral("Arial"), 12);
        m_rtbError->SetLocked(true);
        m_rtbError->setStyleSheet(QStringLiteral("color: #8b0000;"));
        m_mensaje = m_rtbError;
    } else {
        m_lblExito = new QLabel(this);
        m_lblExito->setObjectName(QStringLiteral("lblExito"));
        m_lblExito->setWordWrap(true);
        m_lblExito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f = m_lblExito->font();
        f.setPointSize(12);
        m_lblExito->setFont(f);
        m_lblExito->setStyleSheet(QStringLiteral("color: #005a1e;"));
        m_mensaje = m_lblExito;
    }

    m_cmdDetalles = new Usc(this);
    m_cmdDetalles->setObjectName(QStringLiteral("cmdDetalles"));
    m_cmdDetalles->Caption(QStringLiteral("Detalles"));
    m_cmdCancelar = new Usc(this);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    m_cmdCancelar->Caption(QStringLiteral("Cerrar"));
    for (Usc *b : {m_cmdDetalles, m_cmdCancelar}) {
        b->resize(tw(1300), tw(400));
        b->BackColor(QColor(0xC0, 0xC0, 0xC0));
    }
    connect(m_cmdDetalles, &Usc::Click, this, [this](int) { cmdDetalles_Click(); });
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });

    m_marco = new QFrame(this);
    m_marco->setObjectName(QStringLiteral("UCMarco1"));
    m_marco->setFrameShape(QFrame::StyledPanel);
    m_lbldetalles = new QLabel(m_marco);
    m_lbldetalles->setObjectName(QStringLiteral("Lbldetalles"));
    m_lbldetalles->setWordWrap(true);
    m_lbldetalles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lbldetalles->setGeometry(tw(120), tw(120), tw(1000), tw(1200));
    // Starting height only: on 1024 screens distribuye sets the frame to 1700 twips.
    m_marco->resize(tw(2000), tipo == Tipo::Error ? tw(1440) : tw(1380));

    distribuye();
}

bool frmMensaje::pantallaGrande() const
{
    // Either flag of the session counts as a large screen.
    return m_sesion.Pantalla1024 || m_sesion.PantallaMayor;
}

void frmMensaje::distribuye()
{
    // Large screens: the window stands at the bottom of the screen, as wide
    // as the exercise panel; others: beside the panel, under the toolbar.
    int izquierda, arriba = tw(450), ancho;
    if (pantallaGrande()) {
        izquierda = tw(10);
        // When the panel width is not yet known (0 or less), 6000 twips are used.
        ancho = m_sesion.AnchoPanel > 0 ? m_sesion.AnchoPanel : tw(6000);
    } else {
        izquierda = m_sesion.AnchoPanel + tw(50);
        // The window fills the gap between the panel and the graph, less 75 twips; if IzqGrafica
        // is 75 twips or less, 6000 twips are used.
        ancho = m_sesion.IzqGrafica > tw(75) ? m_sesion.IzqGrafica - tw(75) : tw(6000);
    }
    // Example on a small screen: the message is 950 twips high and the buttons 400, so the buttons
    // sit at 1050 and the window is 400 + 950 + 250 = 1600 twips high.
    const int anchoMensaje = ancho - tw(150);
    const int altoMensaje = pantallaGrande() ? tw(1600) : tw(950);
    m_mensaje->setGeometry(tw(50), 0, anchoMensaje, altoMensaje);
    m_cmdDetalles->move(tw(200), altoMensaje + tw(100));
    m_cmdCancelar->move(ancho - m_cmdCancelar->width() - tw(300), altoMensaje + tw(100));
    const int alto = m_cmdDetalles->height() + altoMensaje + tw(250);
    if (pantallaGrande()) {
        // The window's foot is 80 twips above the screen's height.
        arriba = m_sesion.AltoPantalla - alto - tw(80);
        // Never below the usable screen (a panel or taskbar may take its foot).
        if (QScreen *pantalla = QGuiApplication::primaryScreen())
            arriba = std::min(arriba, pantalla->availableGeometry().bottom() + 1 - alto);
    }
    setFixedSize(ancho, alto);
    // A negative top, from a window taller than the screen, is held at 0.
    move(izquierda, std::max(0, arriba));

    m_marco->resize(anchoMensaje, m_sesion.Pantalla1024 ? tw(1700) : m_marco->height());
    m_lbldetalles->resize(anchoMensaje - tw(250), m_sesion.Pantalla1024 ? tw(1450) : tw(1200));
    // The frame starts just below the window's visible height, hidden until "Detalles" moves and
    // shows it.
    m_marco->move(tw(50), alto);
    m_marco->hide();
}

void frmMensaje::PoneMensaje(const std::string &texto)
{
    // Only the error window has a rich text box; the success window writes into its label.
    if (m_rtbError)
        m_rtbError->SetText(texto);
    else
        m_lblExito->setText(QString::fromStdString(texto));
}

QString frmMensaje::mensaje() const
{
    return m_rtbError ? QString::fromStdString(m_rtbError->Text()) : m_lblExito->text();
}

void frmMensaje::PoneDetalle(const std::string &texto)
{
    m_lbldetalles->setText(QString::fromStdString(texto));
}

void frmMensaje::MuestraBotonDetalles(bool visible)
{
    m_cmdDetalles->setVisible(visible);
}

void frmMensaje::PonEncima()
{
    plataforma::PoneEncima(*this);
}

void frmMensaje::MuestraModal()
{
    // The window deletes itself when closed, so the wait may already have destroyed it; the guard
    // then holds null and the delete does nothing.
    QPointer<frmMensaje> guarda(this);
    plataforma::EsperaModal(*this);
    // Whatever ended the wait, the window goes: the next message loads a
    // fresh one, laid out again with its detail frame folded.
    delete guarda.data();
}

void frmMensaje::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each time the window shows, the keyboard focus is on "Cerrar".
    m_cmdCancelar->setFocus();
}

void frmMensaje::cmdDetalles_Click()
{
    // The frame unfolds under the buttons; on large screens the window
    // grows upwards so that its bottom edge stays where it was.
    const int alto = height() + m_marco->height() + tw(20);
    const QRect antes = geometry();
    m_marco->move(tw(50), m_cmdCancelar->y() + m_cmdCancelar->height() + tw(50));
    setFixedSize(width(), alto);
    if (pantallaGrande())
        setGeometry(antes.x(), std::max(0, antes.bottom() + 1 - alto), antes.width(), alto);
    // The button hides, so the frame can unfold only once per window.
    m_cmdDetalles->hide();
    m_marco->show();
    m_cmdCancelar->setFocus();
    CentraCursor(*m_cmdCancelar);
}

void frmMensaje::cmdCancelar_Click()
{
    // The modal wait ends with Accepted before the window closes.
    done(QDialog::Accepted);
    close();
}
