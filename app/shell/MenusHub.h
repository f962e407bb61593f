#pragma once
// The hub's five menus in two rows, and every switch of them: the menus a
// state of the hub leaves on, and whether the way to a tour's action is on.
#include "HubSesion.h"

#include <cstdint>

class QAction;
class QMenuBar;

class MenusHub {
public:
    // The menus built into the two rows (the five do not fit one row of the
    // panel). The entries that open other folders' windows open them here;
    // the hub connects its own.
    MenusHub(QMenuBar &fila1, QMenuBar &fila2);

    void PoneEstado(EstadoHub estado);
    // Whether the menu of the tour's action n is on, every menu on the way
    // as the student would reach it; the menus of a polynomial need one
    // (conPolinomio).
    bool disponible(std::uint8_t n, bool conPolinomio) const;
    static void interruptor(QAction *menu, bool encendido);

    QAction *mnuSePropoPoli = nullptr;
    QAction *mnutupropo = nullptr;
    QAction *mnuPolicalPropo = nullptr;
    QAction *mnuTuEliges = nullptr;
    QAction *mnuPolicalElige = nullptr;
    QAction *mnuMenuConPoli = nullptr;
    QAction *mnuConsGraf = nullptr;
    QAction *mnuGrafyCuali = nullptr;
    QAction *mnuSinPoli = nullptr;
    QAction *mnuConceptos = nullptr;
    QAction *mnuIdentCarac = nullptr;
    QAction *mnuDoyGrafiPoli = nullptr;
    QAction *mnuGrafiDeri = nullptr;
    QAction *mnuProbDiver = nullptr;
    QAction *mnuIdentificoGrafis = nullptr;
    QAction *mnuRectang = nullptr;
    QAction *mnuRectaNormal = nullptr;
    QAction *mnupoliadios = nullptr;
    QAction *mnuRegInicio = nullptr;
    QAction *mnuRegNuevoPoli = nullptr;
};
