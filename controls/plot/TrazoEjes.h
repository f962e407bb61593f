#pragma once
// The axes of the plotting surface: lines with arrowheads, tick marks,
// tick numbers, grid dots and labels, drawn on the inner box through the
// world window.
#include "EscalaMundo.h"
#include "Exporta.h"
#include "LienzoImagen.h"

#include <QString>

#include <cstdint>

// What the axes show, as the surface's properties set it.
struct AjustesEjes {
    QString etiquetaX = QStringLiteral("X");
    QString etiquetaY = QStringLiteral("Y");
    int frecX = 2;
    int frecY = 2;
    double escx = 1;
    double escy = 1;
    bool ejesVisibles = true;
    bool reticulaVisible = false;
    bool numerosVisibles = true;
    std::int32_t colorEjes = 0xC0C0C0;
};

class PLOTRANE_EXPORTA TrazoEjes {
public:
    TrazoEjes(LienzoImagen &caja, const EscalaMundo &escala, AjustesEjes &ajustes)
        : m_caja(caja), m_escala(escala), m_ajustes(ajustes)
    {
    }

    // The axes through (Posx, Posy). A scale whose marks would come closer
    // than 10 pixels is replaced in the settings by a tenth of its axis.
    void Traza(double Posx, double Posy);

private:
    void TrazaMarcas(double &escx, double &escy, std::int32_t color);
    void TrazaNumeros(double escx, double escy);
    void TrazaReticula(double escx, double escy, std::int32_t color);
    void TrazaEtiquetas(const QString &etiquetaX, const QString &etiquetaY);
    // Text at a pixel, its top-left corner there (32-bit pixel arithmetic).
    void EscribeEn(const QString &texto, double px, double py, bool saltoLinea = false);

    LienzoImagen &m_caja;
    const EscalaMundo &m_escala;
    AjustesEjes &m_ajustes;
};
