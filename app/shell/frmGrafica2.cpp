/*
 * Lays out and runs the graph window: a main PictureEjes graph, a band strip below it and a
 * read-out strip at the bottom, plus a hidden concept frame and a notice picture. The constructor
 * builds the widgets, and alCargar and resizeEvent place them through distribuye. RestauraDiseno
 * returns the window to its idle look with the notice shown. While RecorreGraf(true) holds, mouse
 * moves print the cursor's world position in the read-out strip. A press snaps the pointer to the
 * current polynomial's curve and marks that point in exclusive-or mode; m_hayMarca and m_marcaX/Y
 * remember the mark so the next press can erase it.
 */
#include "frmGrafica2.h"

#include "ColorRgb.h"
#include "GestorVentanas.h"

#include "Sesion.h"
#include "Utilerias.h"
#include "dibujo.h"

#include "LugarPersonaje.h"
#include "PictureEjes.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "Twips.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace {
using plataforma::TwipsAPixeles;

// Height of each of the two strips under the main graph.
constexpr int AltoFranjaTwips = 900;
// The drawn polynomial's frame and box as designed (one line).
constexpr int AnchoMarcoTwips = 7210;
constexpr int AltoMarcoTwips = 800;
constexpr int AnchoCajaTwips = 6400;
constexpr int AltoCajaTwips = 480;

// Formats a point as "( x, y)", each coordinate passed through NumeroATexto with the arguments 3,
// 3.
QString Lectura(double x, double y)
{
    return QStringLiteral("( ") + QString::fromStdString(NumeroATexto(x, 3, 3)) + QStringLiteral(", ")
        + QString::fromStdString(NumeroATexto(y, 3, 3)) + QStringLiteral(")");
}

// The notice's picture: a cubic with its axes, drawn once.
QPixmap DibujoAnuncio()
{
    // The axes cross at pixel (113, 56), and 40 pixels make one x unit. So px 10 gives x = -2.575,
    // y = x³ - 3x ≈ -9.35 and py ≈ 186.9, below the picture.
    QPixmap imagen(227, 113);
    imagen.fill(QColor(241, 241, 241));
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(10, 56, 217, 56);
    p.drawLine(113, 6, 113, 107);
    QPainterPath curva;
    for (int px = 10; px <= 217; ++px) {
        const double x = (px - 113) / 40.0;
        const double y = x * x * x - 3 * x;
        const double py = 56 - y * 14;
        if (px == 10)
            curva.moveTo(px, py);
        else
            curva.lineTo(px, py);
    }
    // The curve's ends fall far outside the 113-pixel height, as the px 10 case shows, so drawing
    // is clipped to the picture.
    p.setClipRect(0, 0, 227, 113);
    p.setPen(QPen(QColor(0, 128, 128), 2));
    p.drawPath(curva);
    return imagen;
}
} // namespace

frmGrafica2::frmGrafica2(Sesion &sesion)
    : VentanaBase(sesion)
{
    setWindowTitle(QStringLiteral("Gráfica"));
    m_picejGraf = new PictureEjes(this);
    m_picejGraf->setObjectName(QStringLiteral("picejGraf"));
    m_picejGraf->MaxX(20);
    m_picejGraf->BackColor(Rgb(241, 241, 241));
    m_picejGraf->ColorEjes(Rgb(0, 0, 0));
    m_picejGraf->FontName(QStringLiteral("MS Sans Serif"));

    // Band strip: its y range 0..3 gives the three tracks their heights. RestauraDiseno sets the
    // range again.
    m_picejegraf2 = new PictureEjes(this);
    m_picejegraf2->setObjectName(QStringLiteral("Picejegraf2"));
    m_picejegraf2->MinY(0);
    m_picejegraf2->MaxY(3);
    m_picejegraf2->EjesVisibles(false);
    m_picejegraf2->BackColor(Rgb(192, 192, 192));
    m_picejegraf2->FontName(QStringLiteral("Arial"));

    // Read-out strip: a fixed 0..100 by 0..3 world, so the read-outs sit at x 45 and 73 and y 2.2,
    // whatever the window's width.
    m_picejeGraf3 = new PictureEjes(this);
    m_picejeGraf3->setObjectName(QStringLiteral("PicejeGraf3"));
    m_picejeGraf3->MinX(0);
    m_picejeGraf3->MaxX(100);
    m_picejeGraf3->MinY(0);
    m_picejeGraf3->MaxY(3);
    m_picejeGraf3->EjesVisibles(false);
    m_picejeGraf3->BackColor(Rgb(192, 192, 192));
    m_picejeGraf3->ForeColor(Rgb(0, 0, 255));
    m_picejeGraf3->FontName(QStringLiteral("Arial"));
    // The key of the bands and the scale are read: the assistant keeps off them.
    LugarPersonaje::MarcaLectura(*m_picejegraf2);
    LugarPersonaje::MarcaLectura(*m_picejeGraf3);

    m_fraGrafiConcepto = new QFrame(this);
    m_fraGrafiConcepto->setObjectName(QStringLiteral("fraGrafiConcepto"));
    m_fraGrafiConcepto->setFrameShape(QFrame::Box);
    m_fraGrafiConcepto->setAutoFillBackground(true);
    // The frame's design size in twips is 7210 by 800. MuestraGrafiConcepto keeps the margins this
    // gives the box when it widens or grows the frame.
    m_fraGrafiConcepto->setGeometry(0, TwipsAPixeles(7560), TwipsAPixeles(AnchoMarcoTwips), TwipsAPixeles(AltoMarcoTwips));
    m_lblGrafi6 = new QLabel(QStringLiteral("  Polinomio               Graficado"), m_fraGrafiConcepto);
    m_lblGrafi6->setGeometry(TwipsAPixeles(60), 2, TwipsAPixeles(7000), TwipsAPixeles(260));
    m_lblgrafi5 = new QLabel(QStringLiteral("q(x) ="), m_fraGrafiConcepto);
    m_lblgrafi5->setGeometry(TwipsAPixeles(60), TwipsAPixeles(330), TwipsAPixeles(620), TwipsAPixeles(360));
    QFont negrita = m_lblgrafi5->font();
    negrita.setBold(true);
    m_lblgrafi5->setFont(negrita);
    m_lblGrafi6->setFont(negrita);
    m_rtfDasPoli2 = new RichTextBox(m_fraGrafiConcepto);
    m_rtfDasPoli2->setObjectName(QStringLiteral("RtfDasPoli2"));
    m_rtfDasPoli2->setGeometry(TwipsAPixeles(700), TwipsAPixeles(280), TwipsAPixeles(AnchoCajaTwips), TwipsAPixeles(AltoCajaTwips));
    m_rtfDasPoli2->SetLocked(true);
    m_rtfDasPoli2->SetMuestraPolinomio(true);
    m_fraGrafiConcepto->hide();

    m_fraAnuncio = new QFrame(this);
    m_fraAnuncio->setObjectName(QStringLiteral("fraAnuncio"));
    m_fraAnuncio->setFrameShape(QFrame::StyledPanel);
    m_fraAnuncio->setGeometry(TwipsAPixeles(7320), TwipsAPixeles(2040), TwipsAPixeles(4335), TwipsAPixeles(3495));
    m_image1 = new QLabel(m_fraAnuncio);
    m_image1->setPixmap(DibujoAnuncio());
    // The picture is centered in the notice frame. The frame's size is fixed here, so this happens
    // once.
    m_image1->setGeometry((m_fraAnuncio->width() - 227) / 2, (m_fraAnuncio->height() - 113) / 2, 227, 113);
    m_fraAnuncio->hide();

    connect(m_picejGraf, &PictureEjes::MouseMove, this, &frmGrafica2::picejGraf_MouseMove);
    connect(m_picejGraf, &PictureEjes::MouseDown, this, &frmGrafica2::picejGraf_MouseDown);
    // Whoever clears the graph takes the point mark with it: the next press
    // must not draw it again (in exclusive-or) where nothing is left.
    connect(m_picejGraf, &PictureEjes::Borrada, this, [this] { m_hayMarca = false; });
}

void frmGrafica2::alCargar()
{
    // The frame is needed only when it differs from the window itself. Only then are its flags
    // replaced, leaving a title and no close box.
    colocaJuntoAlPanel();
    // Not closed by itself (see alPedirDescarga): its frame shows no close box.
    QWidget *marco = GestorVentanas::instancia().marcoDe(this);
    if (marco != this)
        marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    distribuye();
    // Tracing starts off. RecorreGraf(true) is what takes the screen rectangle the mouse handlers
    // need.
    m_recorre = false;
}

void frmGrafica2::RestauraDiseno()
{
    m_picejGraf->Limpia();
    m_picejegraf2->Limpia();
    // The band strip's y range goes back to 0..3 after it is cleared, which undoes any range set
    // while drawing.
    m_picejegraf2->MinY(0);
    m_picejegraf2->MaxY(3);
    m_picejeGraf3->Limpia();
    m_fraGrafiConcepto->hide();
    m_hayMarca = false;
    m_lecturaCursor.clear();
    m_lecturaPunto.clear();
    // Turning tracing off here stops the mouse handlers. MuestraAnuncio then hides the graph
    // behind the notice.
    RecorreGraf(false);
    MuestraAnuncio();
}

void frmGrafica2::resizeEvent(QResizeEvent *evento)
{
    VentanaBase::resizeEvent(evento);
    distribuye();
}

void frmGrafica2::distribuye()
{
    // The strips keep their height; the main graph takes the rest.
    const int franja = TwipsAPixeles(AltoFranjaTwips);
    // Each strip is franja pixels high. The main graph gets the rest, clamped to at least 1 pixel
    // so a tiny window gives no negative size. The width leaves a 60-twip margin on the right.
    const int ancho = std::max(1, width() - TwipsAPixeles(60));
    const int alto = std::max(1, height() - 2 * franja);
    m_picejGraf->setGeometry(0, 0, ancho, alto);
    m_picejegraf2->setGeometry(0, alto + 1, ancho, franja);
    // The band strip starts 1 pixel below the graph, and the read-out strip 5 pixels below the
    // band strip.
    m_picejeGraf3->setGeometry(0, alto + franja + 5, ancho, franja);
    m_picejeGraf3->show();
}

void frmGrafica2::RecorreGraf(bool valor)
{
    m_recorre = valor;
    if (valor) {
        QWidget *interior = m_picejGraf->hWnd();
        // The graph's inner area is mapped to screen coordinates once, when tracing is switched
        // on. MouseDown adds it to EscalaX/EscalaY results to move the real cursor.
        m_rectGraf = QRect(interior->mapToGlobal(QPoint(0, 0)), interior->size());
    }
}

void frmGrafica2::MuestraAnuncio()
{
    m_picejGraf->hide();
    m_fraAnuncio->move(TwipsAPixeles(1500), TwipsAPixeles(1500));
    m_fraAnuncio->show();
    m_fraAnuncio->raise();
}

void frmGrafica2::MuestraGrafica()
{
    m_fraAnuncio->hide();
    m_picejGraf->show();
}

void frmGrafica2::MuestraGrafiConcepto(int arribaTwips, int izquierdaTwips)
{
    m_fraGrafiConcepto->move(TwipsAPixeles(izquierdaTwips), TwipsAPixeles(arribaTwips));
    m_fraGrafiConcepto->show();
    m_fraGrafiConcepto->raise();
    // No wider than the window; shown, the box has its width and so its
    // lines: it grows to them, and the frame with it, as far as the
    // window's bottom.
    const int margenDerecho = TwipsAPixeles(AnchoMarcoTwips) - m_rtfDasPoli2->x() - TwipsAPixeles(AnchoCajaTwips);
    // In twips, the box keeps its 110-twip right margin (7210 - 700 - 6400) and its 40-twip bottom
    // margin (800 - 280 - 480) after the width is cut to what fits in the window.
    const int ancho = std::min(TwipsAPixeles(AnchoMarcoTwips), width() - m_fraGrafiConcepto->x());
    m_fraGrafiConcepto->resize(ancho, m_fraGrafiConcepto->height());
    m_rtfDasPoli2->resize(ancho - m_rtfDasPoli2->x() - margenDerecho, m_rtfDasPoli2->height());
    const int arribaCaja = m_rtfDasPoli2->y();
    const int altoDiseno = TwipsAPixeles(AltoCajaTwips);
    const int margenAbajo = TwipsAPixeles(AltoMarcoTwips) - arribaCaja - altoDiseno;
    const int maximo = std::max(altoDiseno, height() - m_fraGrafiConcepto->y() - arribaCaja - margenAbajo);
    // The box's height is its content's size hint, held between the 480-twip design height and the
    // room left to the window's bottom. The maximum never falls below the design height, so
    // clamp's bounds stay ordered.
    const int alto = std::clamp(m_rtfDasPoli2->sizeHint().height(), altoDiseno, maximo);
    m_rtfDasPoli2->resize(m_rtfDasPoli2->width(), alto);
    m_fraGrafiConcepto->resize(m_fraGrafiConcepto->width(), arribaCaja + alto + margenAbajo);
}

void frmGrafica2::picejGraf_MouseMove(int, int, double x, double y)
{
    if (!m_recorre || !sesion().PoliActual)
        return;
    // The old read-out is erased at the same world spot before the new one is printed, so the
    // texts do not pile up.
    m_picejeGraf3->BorraEnCoor(m_lecturaCursor, 45, 2.2);
    m_lecturaCursor = Lectura(x, y);
    m_picejeGraf3->ImprimeEnCoor(m_lecturaCursor, 45, 2.2);
}

void frmGrafica2::picejGraf_MouseDown(int, int, double x, double)
{
    if (!m_recorre || !sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    PictureEjes &graf = *m_picejGraf;
    // The pressed y is ignored: the mark and the read-out use the curve's own value at x.
    const double yCurva = OrdenadaCurva(*sesion().PoliActual->Polin(), graf, x);
    const int modo = graf.DrawMode();
    graf.DrawMode(7); // exclusive-or: drawing the mark again removes it
    if (m_hayMarca) {
        // Drawn in exclusive-or, redrawing the mark at its old place with the same color removes
        // it.
        dibujaMarca(m_marcaX, m_marcaY, rt::QBColor(11));
        m_hayMarca = false;
    }

    // The pointer goes onto the curve, or just outside the graph's edge.
    const int sx = graf.EscalaX(x) + m_rectGraf.left();
    // When the curve leaves the graph at x, the pointer goes 10 pixels past the top or bottom edge
    // instead of off to a far point.
    int sy = graf.EscalaY(yCurva) + m_rectGraf.top();
    if (sy < m_rectGraf.top())
        sy = m_rectGraf.top() - 10;
    else if (sy > m_rectGraf.bottom())
        sy = m_rectGraf.bottom() + 10;
    QCursor::setPos(sx, sy);

    // The mark is drawn only for a value strictly inside the graph's y range. Outside it,
    // m_hayMarca stays false, so the next press erases nothing.
    if (graf.MinY() < yCurva && yCurva < graf.MaxY()) {
        dibujaMarca(x, yCurva, rt::QBColor(11));
        m_hayMarca = true;
        m_marcaX = x;
        m_marcaY = yCurva;
    }
    m_picejeGraf3->BorraEnCoor(m_lecturaPunto, 73, 2.2);
    m_lecturaPunto = Lectura(x, yCurva);
    m_picejeGraf3->ImprimeEnCoor(m_lecturaPunto, 73, 2.2);
    // The graph's own draw mode comes back after every press, so other drawing is not left in
    // exclusive-or.
    graf.DrawMode(modo);
}

void frmGrafica2::dibujaMarca(double x, double y, std::int32_t color)
{
    PictureEjes &graf = *m_picejGraf;
    // Draws a rectangle from -4 to +4 pixels around the point, converted to world units through
    // muevepixel: 0 for the x value, 1 for the y value.
    graf.Rectangulo(graf.muevepixel(0, x, -4), graf.muevepixel(1, y, -4), graf.muevepixel(0, x, 4),
                    graf.muevepixel(1, y, 4), color);
}
