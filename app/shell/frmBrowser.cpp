/*
 * Builds a browsing window for the tour's local pages: a menu with "Salir", a toolbar made from
 * kBotones, an editable address list and a NavegadorGuia filling the rest. Every navigation goes
 * through navega. It sets m_cargando around setSource or reload so the sourceChanged signal raised
 * during the load is ignored. It then calls navegacionTerminada once itself, which stores the full
 * address in the session and moves the address to the top of the list. The 200 ms timer keeps the
 * busy caption while a load is under way, then stops and shows the page's name. alCargar sets the
 * tour's entrance path, which the "Inicio" key needs.
 */
#include "frmBrowser.h"

#include "GestorVentanas.h"
#include "NavegadorGuia.h"

#include "Sesion.h"
#include "RutaPrograma.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// One toolbar key. clave becomes the action's objectName, which boton and tbToolBar_ButtonClick
// match on. texto is the caption, read as UTF-8. icono is a standard pixmap of the style.
struct BotonNavegador {
    const char *clave;
    const char *texto;
    QStyle::StandardPixmap icono;
};
// The keys go on the toolbar in this order, left to right.
const BotonNavegador kBotones[] = {
    {"Atras", "Atrás", QStyle::SP_ArrowBack},
    {"Adelante", "Adelante", QStyle::SP_ArrowForward},
    {"Detener", "Detener", QStyle::SP_BrowserStop},
    {"Actualizar", "Actualizar", QStyle::SP_BrowserReload},
    {"Inicio", "Inicio", QStyle::SP_DirHomeIcon},
    {"Cerrar", "Cerrar", QStyle::SP_DialogCloseButton},
};

// Builds the path to a tour page from the tour folder's relative path, which starts with a
// backslash, plus the page name, passed through RutaPrograma.
QString RutaGuia(const char *pagina)
{
    return QString::fromStdString(RutaPrograma(std::string("\\genio\\mis webs\\_private\\") + pagina).string());
}
} // namespace

frmBrowser::frmBrowser(Sesion &sesion)
    : VentanaBase(sesion)
{
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Quorvane: recorrido"));

    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(2);

    auto *menus = new QMenuBar(this);
    QMenu *archivo = menus->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("mnuArchivo"));
    m_mnuSalir = archivo->addAction(QStringLiteral("&Salir"));
    m_mnuSalir->setObjectName(QStringLiteral("mnuSalir"));
    connect(m_mnuSalir, &QAction::triggered, this, [this] { descarga(); });
    capa->setMenuBar(menus);

    m_tbToolBar = new QToolBar(this);
    m_tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_tbToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const BotonNavegador &b : kBotones) {
        const QString clave = QString::fromLatin1(b.clave);
        QAction *a = m_tbToolBar->addAction(style()->standardIcon(b.icono), QString::fromUtf8(b.texto));
        a->setObjectName(clave);
        // clave is captured by value, so each action reports its own key.
        connect(a, &QAction::triggered, this, [this, clave] { tbToolBar_ButtonClick(clave); });
    }
    capa->addWidget(m_tbToolBar);

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(6, 0, 6, 0);
    m_lblAddress = new QLabel(QStringLiteral("&Dirección:"), this);
    m_lblAddress->setObjectName(QStringLiteral("lblAddress"));
    m_cboAddress = new QComboBox(this);
    m_cboAddress->setObjectName(QStringLiteral("cboAddress"));
    m_cboAddress->setEditable(true);
    // The list is kept by the window: most recent first, no repeats.
    m_cboAddress->setInsertPolicy(QComboBox::NoInsert);
    m_cboAddress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lblAddress->setBuddy(m_cboAddress);
    barra->addWidget(m_lblAddress);
    barra->addWidget(m_cboAddress, 1);
    capa->addLayout(barra);

    m_navegador = new NavegadorGuia(this);
    capa->addWidget(m_navegador, 1);

    // Choosing an entry from the list and pressing Enter in its edit line both go to
    // cboAddress_Click.
    connect(m_cboAddress, &QComboBox::activated, this, [this] { cboAddress_Click(); });
    connect(m_cboAddress->lineEdit(), &QLineEdit::returnPressed, this, [this] { cboAddress_Click(); });
    // This also fires inside navega's setSource, while m_cargando is true, and navegacionTerminada
    // then returns at once.
    connect(m_navegador, &QTextBrowser::sourceChanged, this, [this] { navegacionTerminada(); });
    connect(m_navegador, &QTextBrowser::backwardAvailable, boton(QStringLiteral("Atras")), &QAction::setEnabled);
    connect(m_navegador, &QTextBrowser::forwardAvailable, boton(QStringLiteral("Adelante")), &QAction::setEnabled);
    // There is no history yet, so both keys start disabled; the two connections above keep them in
    // step with the history afterwards.
    boton(QStringLiteral("Atras"))->setEnabled(false);
    boton(QStringLiteral("Adelante"))->setEnabled(false);
    m_timTimer.setInterval(200);
    connect(&m_timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });
}

frmBrowser *frmBrowser::Existente()
{
    return GestorVentanas::instancia().existente<frmBrowser>();
}

QString frmBrowser::TituloOcupado()
{
    return QStringLiteral("Dame un minuto, Estoy tratando de transmitir el material ...");
}

// Linear search of the toolbar's actions by objectName; returns nullptr for a key that is not in
// kBotones.
QAction *frmBrowser::boton(const QString &clave) const
{
    for (QAction *a : m_tbToolBar->actions())
        if (a->objectName() == clave)
            return a;
    return nullptr;
}

void frmBrowser::alCargar()
{
    // Set here rather than in the constructor; the "Inicio" key navigates to it.
    m_inicioGuia = RutaGuia("Entrada.htm");
    m_navegador->fijaCarpeta(QFileInfo(m_inicioGuia).absolutePath());
    // The whole screen the desktop leaves to windows.
    if (QScreen *pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);

    // Any other value of PaginaGuia keeps DireccionGuia as navegacionTerminada last stored it.
    if (sesion().PaginaGuia == "1") {
        sesion().DireccionGuia = m_inicioGuia.toStdString();
    } else if (sesion().PaginaGuia == "2") {
        sesion().DireccionGuia = RutaGuia("raices.htm").toStdString();
        sesion().PasoGuia = "raices";
    }
    // The address goes into the bar as the page shows.
    if (!sesion().DireccionGuia.empty())
        navega(QString::fromStdString(sesion().DireccionGuia));
}

void frmBrowser::navega(const QString &direccion)
{
    m_timTimer.start();
    m_cargando = true;
    setWindowTitle(TituloOcupado());
    const QUrl url = m_navegador->comoUrl(direccion);
    // An address equal to the current source is reloaded explicitly.
    if (url == m_navegador->source())
        m_navegador->reload();
    else
        m_navegador->setSource(url);
    // Cleared before the direct call below, so that call is not ignored.
    m_cargando = false;
    // Local pages load at once: the navigation has ended (the same address
    // again brings no change of source to report it).
    navegacionTerminada();
}

void frmBrowser::navegacionTerminada()
{
    if (m_cargando)
        return;
    setWindowTitle(m_navegador->nombreUbicacion());
    const QString direccion = m_navegador->direccion();
    if (direccion.isEmpty())
        return;
    // The full address is kept in the session, and alCargar opens it again next time.
    sesion().DireccionGuia = m_navegador->direccionCompleta().toStdString();
    // While the list is being rearranged, cboAddress_Click does nothing.
    m_sinNavegar = true;
    // Keeps the list free of repeats and newest first. For example, with [b, a] shown and a
    // visited again, a is found at 1, removed and reinserted at 0, giving [a, b].
    const int ya = m_cboAddress->findText(direccion);
    if (ya >= 0)
        m_cboAddress->removeItem(ya);
    m_cboAddress->insertItem(0, direccion);
    m_cboAddress->setCurrentIndex(0);
    m_sinNavegar = false;
}

void frmBrowser::cboAddress_Click()
{
    // Blank or whitespace-only text navigates nowhere.
    if (m_sinNavegar || m_cboAddress->currentText().trimmed().isEmpty())
        return;
    navega(m_cboAddress->currentText());
}

void frmBrowser::timTimer_Timer()
{
    // navega clears m_cargando before it returns, so after a local load the first tick usually
    // stops the timer and puts the page's name back.
    if (m_cargando) {
        setWindowTitle(TituloOcupado());
        return;
    }
    m_timTimer.stop();
    setWindowTitle(m_navegador->nombreUbicacion());
}

void frmBrowser::tbToolBar_ButtonClick(const QString &clave)
{
    // Every key starts the timer; "Detener" and "Cerrar" stop it again at once.
    m_timTimer.start();
    if (clave == QLatin1String("Atras")) {
        m_navegador->backward();
    } else if (clave == QLatin1String("Adelante")) {
        m_navegador->forward();
    } else if (clave == QLatin1String("Actualizar")) {
        m_navegador->reload();
        setWindowTitle(m_navegador->nombreUbicacion());
    } else if (clave == QLatin1String("Inicio")) {
        // The tour's home: its entrance page.
        navega(m_inicioGuia);
    } else if (clave == QLatin1String("Detener")) {
        m_timTimer.stop();
        setWindowTitle(m_navegador->nombreUbicacion());
    } else if (clave == QLatin1String("Cerrar")) {
        m_timTimer.stop();
        descarga();
    }
}
