#pragma once
// "Ver Gráfica y cualidades": the graph of P drawn and the report of every
// concept beside it, the hub's menus held while it is on show.
#include <functional>

class ContextoVentana;
class MenusHub;
struct Sesion;

class GraficaYCualidades {
public:
    // ponZoom: whether the graph of P is on show, for the zoom key.
    GraficaYCualidades(Sesion &sesion, MenusHub &menus, ContextoVentana &contexto, std::function<void(bool)> ponZoom);

    void muestra();

private:
    Sesion &m_sesion;
    MenusHub &m_menus;
    ContextoVentana &m_contexto;
    std::function<void(bool)> m_ponZoom;
};
