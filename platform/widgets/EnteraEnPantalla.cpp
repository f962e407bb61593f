#include "EnteraEnPantalla.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace plataforma {

namespace {

// The window manager's frame round the window (none yet: all 0).
QMargins Marco(const QWidget &ventana)
{
    const QRect marco = ventana.frameGeometry();
    const QRect dentro = ventana.geometry();
    return {dentro.left() - marco.left(), dentro.top() - marco.top(), marco.right() - dentro.right(),
            marco.bottom() - dentro.bottom()};
}

// The frame the window will have: its own once the window manager has put
// it round, else that of another framed window of the program (the same
// window manager frames them alike).
QMargins MarcoProbable(const QWidget &ventana)
{
    const QMargins propio = Marco(ventana);
    if (!propio.isNull())
        return propio;
    for (const QWidget *otra : QApplication::topLevelWidgets())
        if (otra != &ventana && otra->isVisible() && !Marco(*otra).isNull())
            return Marco(*otra);
    return {};
}

// Whether the window's frame starts on its screen (the window manager has
// placed it).
bool Colocada(const QWidget &ventana)
{
    const QScreen *pantalla = ventana.screen();
    const QRect marco = ventana.frameGeometry();
    return !pantalla || (marco.left() >= pantalla->geometry().left() && marco.top() >= pantalla->geometry().top());
}

// Shrinks the window where its frame cannot fit the screen's free area,
// then, with mueve, moves it in.
void AjustaAPantalla(QWidget &ventana, bool mueve = true)
{
    const QScreen *pantalla = ventana.screen();
    if (!pantalla)
        return;
    const QRect libre = pantalla->availableGeometry();
    const QMargins bordes = MarcoProbable(ventana);
    const QRect dentro = ventana.geometry();
    const int ancho = std::min(dentro.width(), libre.width() - bordes.left() - bordes.right());
    const int alto = std::min(dentro.height(), libre.height() - bordes.top() - bordes.bottom());
    if (ancho != dentro.width() || alto != dentro.height())
        ventana.resize(std::max(ancho, ventana.minimumWidth()), std::max(alto, ventana.minimumHeight()));
    if (!mueve)
        return;
    const QRect marco = ventana.geometry().marginsAdded(bordes);
    const int izquierda =
        std::clamp(marco.left(), libre.left(), std::max(libre.left(), libre.right() + 1 - marco.width()));
    const int arriba = std::clamp(marco.top(), libre.top(), std::max(libre.top(), libre.bottom() + 1 - marco.height()));
    // A window's position is its frame's.
    if (izquierda != marco.left() || arriba != marco.top())
        ventana.move(izquierda, arriba);
}

// Watches one window while it opens: as it is shown, with the frame it
// will probably have (a window the program has not placed is only shrunk:
// the window manager places it); then once more when the window manager
// has framed and placed it.
class GuardaEnPantalla : public QObject {
public:
    explicit GuardaEnPantalla(QWidget &ventana) : QObject(&ventana), m_ventana(ventana)
    {
        setObjectName(QStringLiteral("GuardaEnPantalla"));
        ventana.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
            if (objeto == &m_ventana) {
                m_abriendo = true;
                AjustaAPantalla(m_ventana, m_ventana.testAttribute(Qt::WA_Moved));
                // Its showing on the screen tells whether a frame is to come.
                if (QWindow *nativa = m_ventana.windowHandle(); nativa && nativa != m_nativa) {
                    m_nativa = nativa;
                    nativa->installEventFilter(this);
                }
            }
            break;
        case QEvent::Expose:
            // On the screen without a frame: it has none to come. With one,
            // its place is known only as the window manager's move arrives.
            if (m_abriendo && Marco(m_ventana).isNull())
                m_abriendo = false;
            break;
        case QEvent::Move:
            // Framed but still at the corner it was made at (its frame above
            // and left of the screen) it is not placed yet.
            if (m_abriendo && m_ventana.isVisible() && !m_ajustando && !Marco(m_ventana).isNull()
                && Colocada(m_ventana)) {
                m_ajustando = true;
                AjustaAPantalla(m_ventana);
                m_ajustando = false;
                m_abriendo = false;
            }
            break;
        case QEvent::Hide:
            if (objeto == &m_ventana)
                m_abriendo = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget &m_ventana;
    QPointer<QWindow> m_nativa;
    bool m_abriendo = false;
    bool m_ajustando = false;
};

} // namespace

void EnteraEnPantalla(QWidget &ventana)
{
    if (!ventana.isWindow())
        return;
    if (!ventana.findChild<QObject *>(QStringLiteral("GuardaEnPantalla"), Qt::FindDirectChildrenOnly))
        new GuardaEnPantalla(ventana);
    if (ventana.isVisible())
        AjustaAPantalla(ventana);
}

} // namespace plataforma
