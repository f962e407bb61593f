/*
 * Builds the notice panel as a child of the work area: a filled background with a centred column
 * of name, tagline, rule and presentation lines. ajusta sizes it from the session's screen
 * measures, falling back on the parent's size when a measure is not usable. muestra calls ajusta,
 * makes the two top labels visible, shows the panel and lowers it beneath its sibling windows. The
 * session is held by reference, so it must outlive the panel.
 */
#include "frmAnuncio.h"

#include "Sesion.h"

#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

frmAnuncio::frmAnuncio(const Sesion &sesion, QWidget *area)
    : QWidget(area)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("frmAnuncio"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE6));
    setPalette(pal);

    m_lblProductName = new QLabel(QStringLiteral("Quorvane"), this);
    QFont grande = font();
    grande.setFamily(QStringLiteral("DejaVu Serif"));
    grande.setPointSize(40);
    grande.setBold(true);
    m_lblProductName->setFont(grande);
    m_lblProductName->setStyleSheet(QStringLiteral("color: #1e3c8c;"));

    m_lblLogo2 = new QLabel(QStringLiteral("Quorvane: el cálculo diferencial de los polinomios, paso a paso"), this);
    QFont media = font();
    media.setPointSize(14);
    m_lblLogo2->setFont(media);

    auto *linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);

    m_lblLogo1 = new QLabel(QStringLiteral("Taller de Matemática Interactiva"), this);
    m_lblLogo1->setFont(media);
    m_label1 = new QLabel(QStringLiteral("Programas para aprender matemáticas haciendo, a su propio ritmo."), this);
    m_lblCompany = new QLabel(QStringLiteral("Equipo de desarrollo de Quorvane"), this);

    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(60, 60, 60, 60);
    // A stretch of 1 above and 2 below places the block above the vertical centre.
    capa->addStretch(1);
    capa->addWidget(m_lblProductName, 0, Qt::AlignHCenter);
    capa->addWidget(m_lblLogo2, 0, Qt::AlignHCenter);
    capa->addSpacing(20);
    capa->addWidget(linea);
    capa->addSpacing(20);
    capa->addWidget(m_lblLogo1, 0, Qt::AlignHCenter);
    capa->addWidget(m_label1, 0, Qt::AlignHCenter);
    capa->addWidget(m_lblCompany, 0, Qt::AlignHCenter);
    capa->addStretch(2);
}

void frmAnuncio::ajusta()
{
    // Width of the screen less 50 twips, the usable height, at the top left.
    const int margen = plataforma::TwipsAPixeles(50);
    // For example, if AnchoPantalla is no larger than the margin, the parent's width is used
    // instead. Likewise, a height of zero or less falls back to the parent's height.
    const int ancho = m_sesion.AnchoPantalla > margen ? m_sesion.AnchoPantalla - margen : parentWidget()->width();
    const int alto = m_sesion.AltoUtil > 0 ? m_sesion.AltoUtil : parentWidget()->height();
    setGeometry(0, 0, ancho, alto);
}

void frmAnuncio::muestra()
{
    ajusta();
    // The two labels are exposed through accessors, so they are set visible again on every
    // showing.
    m_lblLogo2->setVisible(true);
    m_lblProductName->setVisible(true);
    show();
    // Lowering keeps the notice behind every other window in the area.
    lower();
}
