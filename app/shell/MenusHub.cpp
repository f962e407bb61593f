/*
 * Builds the hub's five menus across two menu bars and keeps each entry in a named member.
 * PoneEstado switches the top-level menus and the "new polynomial" entry for each hub state.
 * disponible reports whether every menu on the way to a tour action is enabled. Both methods read
 * the actions' current enabled flags, so what one call leaves on or off shapes the next. Entries
 * that open windows from elsewhere in the program are enabled only if an opener is registered
 * under their object name. Clicking one of them calls AbreDesdeHub with that name.
 */
#include "MenusHub.h"

#include "AbridoresHub.h"


#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

MenusHub::MenusHub(QMenuBar &fila1, QMenuBar &fila2)
{
    // Captions are UTF-8 for the accents; the Latin-1 object name is the key that HayAbridorHub
    // and AbreDesdeHub look up.
    auto entrada = [](QMenu *menu, const char *nombre, const char *caption) {
        QAction *a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(nombre));
        return a;
    };
    auto superior = [&fila1, &fila2](const char *nombre, const char *caption) {
        // The first row takes menus until it holds two. With an empty first row, "propuesto" and
        // "Graficar" go there, and the other three go to the second row.
        QMenuBar *fila = fila1.actions().size() < 2 ? &fila1 : &fila2;
        QMenu *m = fila->addMenu(QString::fromUtf8(caption));
        m->menuAction()->setObjectName(QString::fromLatin1(nombre));
        return m;
    };

    QMenu *propo = superior("mnuSePropoPoli", "&Trabajar con un polinomio propuesto");
    mnuSePropoPoli = propo->menuAction();
    mnutupropo = entrada(propo, "mnutupropo", "El &usuario propone un polinomio");
    // A submenu's action gets no object name from addMenu, so one is set by hand on the next
    // lines.
    QMenu *genera = propo->addMenu(QStringLiteral("&Quorvane  genera el polinomio"));
    mnuPolicalPropo = genera->menuAction();
    mnuPolicalPropo->setObjectName(QStringLiteral("mnuPolicalPropo"));
    mnuTuEliges = entrada(genera, "mnuTuEliges", "El &usuario elige las cualidades del polinomio");
    mnuPolicalElige = entrada(genera, "mnuPolicalElige", "&Quorvane elige las cualidades del polinomio");

    QMenu *grafica = superior("mnuMenuConPoli", "&Graficar un polinomio");
    mnuMenuConPoli = grafica->menuAction();
    mnuConsGraf = entrada(grafica, "mnuConsGraf", "El usuario construye la gráfica");
    mnuGrafyCuali = entrada(grafica, "mnuGrafyCuali", "Ver Gráfica y cualidades");

    QMenu *inversos = superior("mnuSinPoli", "Problemas &inversos");
    mnuSinPoli = inversos->menuAction();
    mnuConceptos = entrada(inversos, "mnuConceptos", "&Construir un polinomio con base en sus características");
    QMenu *identifica = inversos->addMenu(QStringLiteral("&Identificar características de un polinomio"));
    mnuIdentCarac = identifica->menuAction();
    mnuIdentCarac->setObjectName(QStringLiteral("mnuIdentCarac"));
    mnuDoyGrafiPoli = entrada(identifica, "mnuDoyGrafiPoli", "Por su &gráfica y tabulación");
    mnuGrafiDeri = entrada(identifica, "mnuGrafiDeri", "Por la gráfica de su &derivada y tabulación");

    QMenu *otros = superior("mnuProbDiver", "&Otros Problemas");
    mnuProbDiver = otros->menuAction();
    mnuIdentificoGrafis = entrada(otros, "mnuIdentificoGrafis", "&Identificar las gráficas de f, f' y f''");
    mnuRectang = entrada(otros, "mnuRectang", "Recta &tangente a la gráfica de un polinomio");
    mnuRectaNormal = entrada(otros, "mnuRectaNormal", "Recta &normal a la gráfica de un polinomio");

    QMenu *salida = superior("mnupoliadios", "&Salida");
    mnupoliadios = salida->menuAction();
    mnuRegInicio = entrada(salida, "mnuRegInicio", "Regresar a &Inicio");
    mnuRegNuevoPoli = entrada(salida, "mnuRegNuevoPoli", "Regresar a proponer un &polinomio");

    // The graph menu starts off and only comes on when PoneEstado gets Elegido.
    interruptor(mnuMenuConPoli, false);

    // Windows of other parts of the program: available once they register.
    mnuGrafyCuali->setEnabled(HayAbridorHub(QStringLiteral("frmHistoria")));
    // Availability is checked once, here, so only openers registered before the menus are built
    // enable an entry. The lambda reads objectName at click time to find the opener.
    for (QAction *a : {mnuConceptos, mnuDoyGrafiPoli, mnuGrafiDeri, mnuIdentificoGrafis, mnuRectang, mnuRectaNormal}) {
        a->setEnabled(HayAbridorHub(a->objectName()));
        QObject::connect(a, &QAction::triggered, a, [a] { AbreDesdeHub(a->objectName()); });
    }
}

void MenusHub::interruptor(QAction *menu, bool encendido)
{
    if (menu)
        menu->setEnabled(encendido);
}

// Each state maps to six flags. CaminoAbierto and AOrden keep some flags as they already stand by
// reading the action back, so their result depends on the previous state. m{} leaves all six false
// for a state not listed.
void MenusHub::PoneEstado(EstadoHub estado)
{
    struct Menus {
        bool sePropoPoli, menuConPoli, sinPoli, probDiver, poliadios, regNuevoPoli;
    };
    Menus m{};
    switch (estado) {
    case EstadoHub::Eligiendo:
        m = {true, false, true, true, true, false};
        break;
    case EstadoHub::Elegido:
        m = {false, true, false, false, true, true};
        break;
    case EstadoHub::Construccion:
        m = {false, false, false, false, true, true};
        break;
    case EstadoHub::CaminoAbierto:
        m = {false, false, false, false, true, mnuRegNuevoPoli->isEnabled()};
        break;
    case EstadoHub::Proponiendo:
        m = {false, false, false, false, true, true};
        break;
    case EstadoHub::AOrden:
        // AOrden also turns off the Salida menu, while its "Regresar a Inicio" entry is still set
        // on below.
        m = {false, false, mnuSinPoli->isEnabled(), false, false, mnuRegNuevoPoli->isEnabled()};
        break;
    }
    interruptor(mnuSePropoPoli, m.sePropoPoli);
    interruptor(mnuMenuConPoli, m.menuConPoli);
    interruptor(mnuSinPoli, m.sinPoli);
    interruptor(mnuProbDiver, m.probDiver);
    interruptor(mnupoliadios, m.poliadios);
    interruptor(mnuRegNuevoPoli, m.regNuevoPoli);
    // "Regresar a &Inicio" is always there while the hub is.
    interruptor(mnuRegInicio, true);
}

// Action 2 is "generate a polynomial, user picks qualities", 3 is building the graph, and 4 is the
// graph-and-qualities view. Any other n gives false. For example, n = 3 with conPolinomio false
// returns false before any menu is checked. A null action counts as off.
bool MenusHub::disponible(std::uint8_t n, bool conPolinomio) const
{
    auto encendidos = [](std::initializer_list<const QAction *> menus) {
        for (const QAction *m : menus)
            if (!m || !m->isEnabled())
                return false;
        return true;
    };
    if (n == 2)
        return encendidos({mnuSePropoPoli, mnuPolicalPropo, mnuTuEliges});
    if (n == 3)
        return conPolinomio && encendidos({mnuMenuConPoli, mnuConsGraf});
    if (n == 4)
        return conPolinomio && encendidos({mnuMenuConPoli, mnuGrafyCuali});
    return false;
}
