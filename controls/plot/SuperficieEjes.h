#pragma once
// The plotting surface without its widget: its properties, checked and
// reported as they are written, over the inner box (LienzoImagen), the
// world window (EscalaMundo), the drawing in world units (DibujoMundo) and
// the axes (TrazoEjes). PictureEjes hands it its size and mouse; tests
// drive it directly.
#include "DibujoMundo.h"
#include "EnumeracionesEjes.h"
#include "EscalaMundo.h"
#include "Exporta.h"
#include "LienzoImagen.h"
#include "TrazoEjes.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class PLOTRANE_EXPORTA SuperficieEjes {
public:
    SuperficieEjes();
    // Its parts hold on to its box.
    SuperficieEjes(const SuperficieEjes &) = delete;
    SuperficieEjes &operator=(const SuperficieEjes &) = delete;

    LienzoImagen &Lienzo() { return m_caja; }
    const LienzoImagen &Lienzo() const { return m_caja; }
    // The inner box takes the control's size; then a redraw.
    void Redimensiona(int ancho, int alto);
    // Told the name of each property whose stored value a write changed.
    std::function<void(const QString &)> AlCambiarPropiedad;
    // Told each time the box is cleared: whatever was drawn is gone.
    std::function<void()> AlBorrar;

    double MinX() const { return m_escala.MinX(); }
    void MinX(double valor) { ValidaExtremo(valor, MINIMAX); }
    double MaxX() const { return m_escala.MaxX(); }
    void MaxX(double valor) { ValidaExtremo(valor, MAXIMAX); }
    double MinY() const { return m_escala.MinY(); }
    void MinY(double valor) { ValidaExtremo(valor, MINIMAY); }
    double MaxY() const { return m_escala.MaxY(); }
    void MaxY(double valor) { ValidaExtremo(valor, MAXIMAY); }
    double Escx() const { return m_ajustes.escx; }
    void Escx(double valor) { ValidaEscala(valor, QStringLiteral("EscX")); }
    double Escy() const { return m_ajustes.escy; }
    void Escy(double valor) { ValidaEscala(valor, QStringLiteral("EscY")); }

    bool EjesVisibles() const { return m_ajustes.ejesVisibles; }
    void EjesVisibles(bool valor);
    bool ReticulaVisible() const { return m_ajustes.reticulaVisible; }
    void ReticulaVisible(bool valor);
    bool NumDeEscVisible() const { return m_ajustes.numerosVisibles; }
    void NumDeEscVisible(bool valor);
    int FrecNumEscX() const { return m_ajustes.frecX; }
    void FrecNumEscX(int valor);
    int FrecNumEscY() const { return m_ajustes.frecY; }
    void FrecNumEscY(int valor);
    QString EtiquetaX() const { return m_ajustes.etiquetaX; }
    void EtiquetaX(const QString &valor);
    QString EtiquetaY() const { return m_ajustes.etiquetaY; }
    void EtiquetaY(const QString &valor);
    std::int32_t ColorEjes() const { return m_ajustes.colorEjes; }
    void ColorEjes(std::int32_t valor);

    // Settings of the inner box that the surface passes through.
    void AutoReDraw(bool valor);
    void BackColor(std::int32_t valor);
    void DrawWidth(int valor);
    void DrawMode(int valor);
    void DrawStyle(int valor);
    void FillColor(std::int32_t valor);
    void FillStyle(int valor);
    void ForeColor(std::int32_t valor);
    void Font(const QFont &valor);

    double Xactual() const { return m_dibujo.Xactual(); }
    void Xactual(double valor) { m_dibujo.Xactual(valor); }
    double Yactual() const { return m_dibujo.Yactual(); }
    void Yactual(double valor) { m_dibujo.Yactual(valor); }

    double PixelToReal(int eje, int p) const { return m_escala.PixelToReal(eje, p); }
    int EscalaX(double x) const { return m_escala.EscalaX(x); }
    int EscalaY(double y) const { return m_escala.EscalaY(y); }
    // The world window; an axis whose ends are not ordered is reported and
    // keeps its own.
    void EscalaVentana(double xinf, double yinf, double xsup, double ysup);
    double muevepixel(int eje, double coorR, int despl) const { return m_escala.muevepixel(eje, coorR, despl); }

    void Linea(double x1, double y1, double x2, double y2, std::int32_t color = -1)
    {
        m_dibujo.Linea(x1, y1, x2, y2, color);
    }
    void Polilinea(const std::vector<QPointF> &puntos, std::int32_t color = -1) { m_dibujo.Polilinea(puntos, color); }
    void Rectangulo(double x1, double y1, double x2, double y2, std::int32_t color = -1)
    {
        m_dibujo.Rectangulo(x1, y1, x2, y2, color);
    }
    void Punto(double x, double y, std::int32_t color) { m_dibujo.Punto(x, y, color); }
    void Circulo(double x, double y, double r, std::int32_t color,
                 float ini = 0.0f, float fin = 0.0f, float asp = 1.0f)
    {
        m_dibujo.Circulo(x, y, r, color, ini, fin, asp);
    }
    void disco(double x, double y, int rpix, std::int32_t color, bool lleno = false)
    {
        m_dibujo.disco(x, y, rpix, color, lleno);
    }
    double AnchoTexto(const QString &cad) const { return m_dibujo.AnchoTexto(cad); }
    void imprime(const QString &cad) { m_dibujo.imprime(cad); }
    void imprimeEntre(const QString &cad, double desde, double hasta) { m_dibujo.imprimeEntre(cad, desde, hasta); }
    void ImprimeEnCoor(const QString &cad, double x, double y) { m_dibujo.ImprimeEnCoor(cad, x, y); }
    void BorraEnCoor(const QString &cad, double x, double y) { m_dibujo.BorraEnCoor(cad, x, y); }
    void Limpia() { Redibuja(); }
    void TrazaEjes(double Posx, double Posy) { m_trazo.Traza(Posx, Posy); }

    // Clear the box and, with EjesVisibles, draw the axes.
    void Redibuja();

private:
    void ValidaExtremo(double nuevo, int indice);
    void ValidaEscala(double nuevo, const QString &nombre);
    void Notifica(const QString &nombre);

    LienzoImagen m_caja;
    EscalaMundo m_escala{m_caja};
    AjustesEjes m_ajustes;
    DibujoMundo m_dibujo{m_caja, m_escala};
    TrazoEjes m_trazo{m_caja, m_escala, m_ajustes};
};
