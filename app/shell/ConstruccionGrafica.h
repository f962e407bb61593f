#pragma once
// "El usuario construye la gráfica": the hub's game in which every concept
// solved reveals a little more of the graph of P, kept secret until the
// concepts define it. It works the hub's concept panel and its menus.
#include <functional>
#include <optional>
#include <string>

class ContextoVentana;
class ControlesHub;
struct Sesion;

class ConstruccionGrafica {
public:
    // ponZoom: whether the graph of P is on show, for the zoom key.
    ConstruccionGrafica(Sesion &sesion, ControlesHub &controles, ContextoVentana &contexto, std::function<void(bool)> ponZoom);

    // The game starts: the axes and the key of the curves, every concept open.
    void inicia();
    // "Cancelar": its exercises go, the flags are cleared, the polynomial
    // stays chosen.
    void cancela();
    // "Graficar": the curve of the concept last solved, with its explanation.
    void grafica();
    // Reveals the graph when every concept is solved, while the
    // construction is under way.
    void compruebaTodoResuelto();
    // The main graph again, with the roots and critical points solved so far.
    void marcaConceptosResueltos();

private:
    Sesion &m_sesion;
    ControlesHub &m_controles;
    ContextoVentana &m_contexto;
    std::function<void(bool)> m_ponZoom;
    // The caption the hub had before the game, while it runs.
    std::optional<std::string> m_tituloElegido;
};
