#include "LugarPersonaje.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <tuple>

namespace {

QRect EnPantalla(const QWidget &w, const QRect &r)
{
    return QRect(w.mapToGlobal(r.topLeft()), r.size());
}

// The lines a text box shows, each as wide as its text.
void LineasVisibles(const QTextEdit &caja, QList<QRect> &zonas)
{
    const QWidget &vista = *caja.viewport();
    const QRect visible = vista.rect();
    const QPoint desplazamiento(caja.horizontalScrollBar()->value(), caja.verticalScrollBar()->value());
    const QTextDocument &documento = *caja.document();
    QAbstractTextDocumentLayout *disposicion = documento.documentLayout();
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        const QRectF marco = disposicion->blockBoundingRect(bloque);
        if (marco.top() - desplazamiento.y() > visible.bottom())
            break;
        if (marco.bottom() - desplazamiento.y() < visible.top())
            continue;
        const QTextLayout *lineas = bloque.layout();
        for (int i = 0; lineas && i < lineas->lineCount(); ++i) {
            const QRectF linea = lineas->lineAt(i).naturalTextRect().translated(marco.topLeft());
            const QRect enVista = linea.toAlignedRect().translated(-desplazamiento) & visible;
            if (!enVista.isEmpty() && linea.width() > 0)
                zonas.append(EnPantalla(vista, enVista));
        }
    }
}

// A label's text (or picture) as its alignment places it; a label that
// shows nothing but its colour (the key to a curve) is read as a whole.
QRect ContenidoEtiqueta(const QLabel &etiqueta)
{
    const QRect caja = etiqueta.contentsRect();
    if (etiqueta.text().isEmpty())
        return etiqueta.pixmap().isNull() && !etiqueta.autoFillBackground() ? QRect() : caja;
    const int banderas = int(etiqueta.alignment()) | (etiqueta.wordWrap() ? int(Qt::TextWordWrap) : 0);
    return etiqueta.fontMetrics().boundingRect(caja, banderas, etiqueta.text()) & caja;
}

// The title a group box draws on its frame.
QRect TituloGrupo(const QGroupBox &grupo)
{
    if (grupo.title().isEmpty())
        return {};
    QStyleOptionGroupBox opcion;
    opcion.initFrom(&grupo);
    opcion.text = grupo.title();
    opcion.textAlignment = grupo.alignment();
    opcion.lineWidth = 1;
    opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (grupo.isFlat())
        opcion.features |= QStyleOptionFrame::Flat;
    return grupo.style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, &grupo);
}

bool EsControl(const QWidget &w)
{
    if (qobject_cast<const QAbstractButton *>(&w) || qobject_cast<const QLineEdit *>(&w)
        || qobject_cast<const QComboBox *>(&w) || qobject_cast<const QAbstractSpinBox *>(&w)
        || qobject_cast<const QTabBar *>(&w) || qobject_cast<const QAbstractItemView *>(&w)
        || qobject_cast<const QPlainTextEdit *>(&w))
        return true;
    // A control drawn by the program itself: it takes the keyboard focus
    // and holds no widgets of its own.
    if (!(w.focusPolicy() & Qt::TabFocus))
        return false;
    const QList<QWidget *> hijos = w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::none_of(hijos.begin(), hijos.end(), [](const QWidget *h) { return h->isVisible(); });
}

constexpr char kLectura[] = "quorvaneLectura";

// The zones of propias that lie within dentro and outside tapado.
void AgregaVisibles(const QList<QRect> &propias, const QRect &dentro, const QRegion &tapado, QList<QRect> &zonas)
{
    for (const QRect &z : propias) {
        const QRegion visible = QRegion(z & dentro).subtracted(tapado);
        for (const QRect &r : visible)
            zonas.append(r);
    }
}

void Recorre(const QWidget &w, QList<QRect> &zonas);

// Every subwindow of the work area from the top down, what the ones above
// it cover left out: the student reads the windows beside and behind the
// active one too.
void RecorreArea(const QMdiArea &area, QList<QRect> &zonas)
{
    const QWidget &vista = *area.viewport();
    const QRect dentro = EnPantalla(vista, vista.rect());
    QRegion tapado;
    const QList<QMdiSubWindow *> subventanas = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = subventanas.crbegin(); it != subventanas.crend(); ++it) {
        const QMdiSubWindow &sub = **it;
        if (!sub.isVisible())
            continue;
        QList<QRect> propias;
        // Its title bar: the caption and the buttons that shrink or close it.
        const QWidget *contenido = sub.widget();
        const int titulo = sub.isMinimized() || !contenido || !contenido->isVisible() ? sub.height()
                                                                                        : contenido->geometry().top();
        if (titulo > 0)
            propias.append(EnPantalla(sub, QRect(0, 0, sub.width(), titulo)));
        if (!sub.isMinimized())
            Recorre(sub, propias);
        AgregaVisibles(propias, dentro, tapado, zonas);
        tapado += EnPantalla(sub, sub.rect());
    }
    for (const QWidget *barra : {static_cast<const QWidget *>(area.horizontalScrollBar()),
                                 static_cast<const QWidget *>(area.verticalScrollBar())})
        if (barra->isVisible())
            zonas.append(EnPantalla(*barra, barra->rect()));
}

void Recorre(const QWidget &w, QList<QRect> &zonas)
{
    const QList<QWidget *> hijos = w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *hijo : hijos) {
        if (!hijo->isVisible() || hijo->isWindow())
            continue;
        if (hijo->property(kLectura).toBool()) {
            zonas.append(EnPantalla(*hijo, hijo->rect()));
        } else if (const auto *area = qobject_cast<const QMdiArea *>(hijo)) {
            RecorreArea(*area, zonas);
        } else if (const auto *pagina = qobject_cast<const QTextBrowser *>(hijo)) {
            // A page that fills its viewer is read by its lines and the
            // scroll bars that bring the rest of it into view.
            LineasVisibles(*pagina, zonas);
            for (const QScrollBar *barra : {pagina->verticalScrollBar(), pagina->horizontalScrollBar()})
                if (barra->isVisible())
                    zonas.append(EnPantalla(*barra, barra->rect()));
        } else if (qobject_cast<const QTextEdit *>(hijo)) {
            // A box the student types into or reads is kept clear whole,
            // empty or not, locked or not, as a line edit is: its text may
            // grow or be written there at any moment.
            zonas.append(EnPantalla(*hijo, hijo->rect()));
        } else if (const auto *barra = qobject_cast<const QMenuBar *>(hijo)) {
            // Its titles, not the empty rest of the bar.
            for (QAction *titulo : barra->actions())
                if (titulo->isVisible() && !barra->actionGeometry(titulo).isEmpty())
                    zonas.append(EnPantalla(*barra, barra->actionGeometry(titulo)));
        } else if (const auto *etiqueta = qobject_cast<const QLabel *>(hijo)) {
            const QRect contenido = ContenidoEtiqueta(*etiqueta);
            if (!contenido.isEmpty())
                zonas.append(EnPantalla(*etiqueta, contenido));
        } else if (EsControl(*hijo)) {
            zonas.append(EnPantalla(*hijo, hijo->rect()));
        } else {
            if (const auto *grupo = qobject_cast<const QGroupBox *>(hijo)) {
                const QRect titulo = TituloGrupo(*grupo);
                if (!titulo.isEmpty())
                    zonas.append(EnPantalla(*grupo, titulo));
            }
            Recorre(*hijo, zonas);
        }
    }
}

// How much of zonas a figure at r covers, in square pixels.
qint64 Cubierto(const QRect &r, const QList<QRect> &zonas)
{
    qint64 area = 0;
    for (const QRect &z : zonas) {
        const QRect comun = r & z;
        if (!comun.isEmpty())
            area += qint64(comun.width()) * comun.height();
    }
    return area;
}

} // namespace

namespace LugarPersonaje {

QList<QRect> ZonasOcupadas(const QWidget &ventana)
{
    QList<QRect> zonas;
    Recorre(ventana, zonas);
    return zonas;
}

void MarcaLectura(QWidget &superficie)
{
    superficie.setProperty(kLectura, true);
}

QList<QRect> ZonasDelPrograma(const QWidget *frente, const QList<const QWidget *> &propias)
{
    // The window in front, then those that stand on top of another (their
    // parent), then the main windows under them all.
    QList<const QWidget *> ventanas;
    QList<const QWidget *> debajo;
    const auto cuenta = [&](const QWidget *w) {
        return w && w->isVisible() && !w->isMinimized() && !propias.contains(w)
               && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
               && w->windowType() != Qt::Desktop && !ventanas.contains(w) && !debajo.contains(w);
    };
    if (cuenta(frente))
        ventanas.append(frente);
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (cuenta(w))
            (w->parentWidget() ? ventanas : debajo).append(w);
    ventanas += debajo;

    QList<QRect> zonas;
    QRegion tapado;
    for (const QWidget *w : ventanas) {
        QList<QRect> propiasDe = ZonasOcupadas(*w);
        // The title bar the desktop draws over it.
        const QRect marco = w->frameGeometry();
        const int titulo = w->geometry().top() - marco.top();
        if (titulo > 0)
            propiasDe.append(QRect(marco.left(), marco.top(), marco.width(), titulo));
        AgregaVisibles(propiasDe, marco, tapado, zonas);
        tapado += marco;
    }
    return zonas;
}

QRect LugarGlobo(QSize tamano, const QRect &figura, const QRect &util, const QList<QRect> &zonas, bool *arriba)
{
    // Its tail reaches a little over the figure; it starts a third of its
    // width left of the figure's middle.
    constexpr int kSobreFigura = 6;
    const int x = std::clamp(figura.center().x() - tamano.width() / 3, util.left(),
                             std::max(util.left(), util.right() + 1 - tamano.width()));
    const QRect encima(QPoint(x, figura.top() - tamano.height() + kSobreFigura), tamano);
    const QRect debajo(QPoint(x, figura.bottom() + 1 - kSobreFigura), tamano);
    // Above first, then below; a side where the screen has no room for it
    // would put it over the figure.
    using Cuenta = std::tuple<bool, qint64, int>;
    const Cuenta arribaCuenta{encima.top() < util.top(), Cubierto(encima, zonas), 0};
    const Cuenta abajoCuenta{debajo.bottom() > util.bottom(), Cubierto(debajo, zonas), 1};
    const bool sube = arribaCuenta < abajoCuenta;
    if (arriba)
        *arriba = sube;
    QRect lugar = sube ? encima : debajo;
    lugar.moveTop(std::clamp(lugar.top(), util.top(), std::max(util.top(), util.bottom() + 1 - tamano.height())));
    return lugar;
}

QPoint Elige(QPoint pedido, QSize tamano, const QRect &util, const QList<QRect> &zonas, QSize globo)
{
    // Figure first, then its balloon, then the distance to pedido.
    using Cuenta = std::tuple<qint64, qint64, qint64>;
    const auto cuenta = [&](QPoint p) {
        const QRect figura(p, tamano);
        const QPoint d = p - pedido;
        return Cuenta{Cubierto(figura, zonas),
                      globo.isEmpty() ? 0 : Cubierto(LugarGlobo(globo, figura, util, zonas), zonas),
                      qint64(d.x()) * d.x() + qint64(d.y()) * d.y()};
    };
    if (cuenta(pedido) == Cuenta{0, 0, 0})
        return pedido;
    // Every place of the screen on a grid of a few pixels, its edges
    // included.
    constexpr int kPaso = 8;
    const int ultimaX = std::max(util.left(), util.right() + 1 - tamano.width());
    const int ultimaY = std::max(util.top(), util.bottom() + 1 - tamano.height());
    QPoint mejor = pedido;
    Cuenta menor = cuenta(pedido);
    const auto libre = [](const Cuenta &c) { return std::get<0>(c) == 0 && std::get<1>(c) == 0; };
    for (int y = util.top();; y = std::min(y + kPaso, ultimaY)) {
        for (int x = util.left();; x = std::min(x + kPaso, ultimaX)) {
            const Cuenta c = cuenta(QPoint(x, y));
            if (c < menor) {
                menor = c;
                mejor = QPoint(x, y);
            }
            if (x == ultimaX)
                break;
        }
        if (y == ultimaY)
            break;
    }
    if (libre(menor))
        return mejor;
    // Nowhere clear: a corner, out of the way, where it covers least.
    for (const QPoint esquina : {QPoint(util.left(), util.top()), QPoint(ultimaX, util.top()),
                                 QPoint(util.left(), ultimaY), QPoint(ultimaX, ultimaY)}) {
        const Cuenta c = cuenta(esquina);
        if (esquina == QPoint(util.left(), util.top()) || c < menor) {
            menor = c;
            mejor = esquina;
        }
    }
    return mejor;
}

} // namespace LugarPersonaje
