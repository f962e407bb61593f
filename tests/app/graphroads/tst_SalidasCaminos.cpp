// Every way out of the graph roads, the construction chooser and the
// construction exercises (the real roots and the eight on derivatives, with
// their algebra window open where they offer one), round after round: the
// screen contexts come back to where they were, the main caption is the one
// of the screen left under it, and no window stays loaded. The report and
// the calculator on top of each window, closed by each of their ways.
#include "EscenaGraficas.h"
#include "Sesion.h"

#include "frmConRaices.h"
#include "frmConceptos.h"
#include "frmGrafiConcepto.h"
#include "frmGrafiDeri.h"
#include "frmHistoria.h"
#include "frmcalculadora.h"

#include "GestorVentanas.h"
#include "VentanaBase.h"

#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Construccion + k is the construction of concept k.
enum class Ventanilla { CaminoP, CaminoDeri, Selector, Construccion };

// Maps concept k to an enum value past Construccion, which the enum's int underlying type allows:
// Construccion(4) is 3 + 4 = 7, and Abre subtracts the 3 back to get k = 4.
Ventanilla Construccion(int k)
{
    return static_cast<Ventanilla>(static_cast<int>(Ventanilla::Construccion) + k);
}

// Every value at or past Construccion counts as a construction, so Construccion(12), the value 15,
// does too.
bool EsConstruccion(Ventanilla v)
{
    return v >= Ventanilla::Construccion;
}
// The ways out that cadaSalidaDejaTodoComoEstaba takes, one per case of its switch;
// caminoDeriDejadoConLaEntradaAbierta uses only five of them.
enum class Salida {
    Cancelar,
    Anterior,
    Inicio,
    CierreMarco,
    HubCerrado,
    Adios,
    MenuSalida,
    IniciarSesion,
    HubAlInicio,
    HubNuevoPoli,
    Programa
};

// Opens the window from the hub's menus and returns it. For a construction it opens the chooser,
// clicks concept k and returns the first loaded VentanaConstruccion, or nullptr when none is
// loaded, which the callers' QVERIFY catches.
VentanaBase *Abre(SesionPrueba &s, Ventanilla v)
{
    switch (v) {
    case Ventanilla::CaminoP:
        s.Hub()->mnuDoyGrafiPoli()->trigger();
        return SesionPrueba::Ventana<frmGrafiConcepto>();
    case Ventanilla::CaminoDeri:
        s.Hub()->mnuGrafiDeri()->trigger();
        return SesionPrueba::Ventana<frmGrafiDeri>();
    case Ventanilla::Selector:
        s.Hub()->mnuConceptos()->trigger();
        return SesionPrueba::Ventana<frmConceptos>();
    default:
        break;
    }
    // Only constructions get here, so k is at least 0: CaminoP, CaminoDeri and Selector all return
    // from the switch.
    const int k = static_cast<int>(v) - static_cast<int>(Ventanilla::Construccion);
    s.Hub()->mnuConceptos()->trigger();
    // Concept 0's random draws are programmed before its option is clicked, so the construction
    // opens on a fixed problem.
    if (k == 0)
        rt::ProgramaAzar({0.5f, 0.5f, 0.5f, 0.5f});
    SesionPrueba::Ventana<frmConceptos>()->OptConcepto(k)->click();
    // The search starts after the click, so it finds the construction the click just loaded.
    for (VentanaBase *w : GestorVentanas::instancia().cargadas())
        if (auto *c = qobject_cast<VentanaConstruccion *>(w)) {
            // Its algebra window open beside it, where it has one.
            if (c->CmdExpande())
                SesionPrueba::Pulsa(c->CmdExpande());
            // The construction is returned even when its algebra window is open, so the tests hold
            // the construction in w while the window in front may be the algebra window.
            return c;
        }
    return nullptr;
}

// The window's own ways out: "Cancelar", "al menú anterior", "al inicio".
struct Salidas {
    // The fields stay null for any window type that SalidasDe does not recognise.
    Usc *cancelar = nullptr;
    QAction *anterior = nullptr;
    QAction *inicio = nullptr;
};

// Recognises the three window families in turn. On a construction, "anterior" is mnuReConceptos,
// back to the chooser, and "inicio" is mnuReinicio.
Salidas SalidasDe(VentanaBase *w)
{
    if (auto *c = qobject_cast<VentanaCamino *>(w))
        return {c->cmdCancelar(), c->mnuAnterior(), c->mnuInicio()};
    if (auto *c = qobject_cast<frmConceptos *>(w))
        return {c->cmdCancelar(), c->mnuAnterior(), c->mnuInicio()};
    if (auto *c = qobject_cast<VentanaConstruccion *>(w))
        return {c->cmdCancelar(), c->mnuReConceptos(), c->mnuReinicio()};
    return {};
}

Usc *Cancelar(VentanaBase *w)
{
    return SalidasDe(w).cancelar;
}

// Row names and windows: the two roads, the chooser and constructions 0, 4 to 10 and 12. The data
// functions cross these 12 entries with 11 exits (132 rows) and with 7 report and calculator cases
// (84 rows).
const std::pair<const char *, Ventanilla> kVentanas[] = {{"caminoP", Ventanilla::CaminoP},
                                                         {"caminoDeri", Ventanilla::CaminoDeri},
                                                         {"selector", Ventanilla::Selector},
                                                         {"construccion", Construccion(0)},
                                                         {"construccion1aDerivada", Construccion(4)},
                                                         {"construccionCriticos", Construccion(5)},
                                                         {"construccionMonotonia", Construccion(6)},
                                                         {"construccionClasificacion", Construccion(7)},
                                                         {"construccion2aDerivada", Construccion(8)},
                                                         {"construccionInflexion", Construccion(9)},
                                                         {"construccionConcavidad", Construccion(10)},
                                                         {"construccionExtremos", Construccion(12)}};

// Windows on screen other than the hub, the graph and the main ones.
QStringList Sobrantes()
{
    // The class names of visible, loaded windows other than the hub and the graph. The tests join
    // them and compare the result with an empty string, so a failure names each window left over.
    QStringList l;
    for (VentanaBase *v : GestorVentanas::instancia().cargadas())
        if (v != SesionPrueba::Hub() && v != SesionPrueba::Grafica()
            && GestorVentanas::instancia().marcoDe(v)->isVisible())
            l << QString::fromLatin1(v->metaObject()->className());
    return l;
}

} // namespace

// QTest::addColumn and QFETCH can only carry the two enums once they are registered here.
Q_DECLARE_METATYPE(Ventanilla)
Q_DECLARE_METATYPE(Salida)

class tst_SalidasCaminos : public QObject {
    Q_OBJECT

private slots:
    // Each row is named "window-exit", for example "selector-adios".
    void cadaSalidaDejaTodoComoEstaba_data()
    {
        QTest::addColumn<Ventanilla>("ventana");
        QTest::addColumn<Salida>("salida");
        const std::pair<const char *, Salida> salidas[] = {
            {"cancelar", Salida::Cancelar},        {"anterior", Salida::Anterior},
            {"inicio", Salida::Inicio},            {"cierreMarco", Salida::CierreMarco},
            {"hubCerrado", Salida::HubCerrado},    {"adios", Salida::Adios},
            {"menuSalida", Salida::MenuSalida},
            {"iniciarSesion", Salida::IniciarSesion},
            {"hubAlInicio", Salida::HubAlInicio},  {"hubNuevoPoli", Salida::HubNuevoPoli},
            {"programa", Salida::Programa}};
        for (const auto &[nv, v] : kVentanas)
            for (const auto &[ns, s] : salidas)
                QTest::addRow("%s-%s", nv, ns) << v << s;
    }

    // Each row repeats three rounds in one session, so state that one exit leaves wrong shows up
    // when the next round opens. The stack level and the caption recorded at the start are the
    // baseline that every round returns to.
    void cadaSalidaDejaTodoComoEstaba()
    {
        QFETCH(Ventanilla, ventana);
        QFETCH(Salida, salida);
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        for (int ronda = 0; ronda < 3; ++ronda) {
            // After an exit that leaves no hub (Inicio, HubCerrado, HubAlInicio), the next round
            // reopens the hub before opening its window.
            if (!s.Hub()) {
                s.principal->mnupoli_Click();
                SesionPrueba::Suelta();
            }
            QVERIFY(s.Hub());
            QCOMPARE(s.sesion.NivelPila, nivel);
            QPointer<VentanaBase> w = Abre(s, ventana);
            SesionPrueba::Suelta();
            QVERIFY(w);
            // Opening the window must push at least one stack level above the hub's.
            QVERIFY(s.sesion.NivelPila > nivel);
            // The window in front: the one opened, or its algebra window.
            const QPointer<VentanaBase> delante = GestorVentanas::instancia().actual();
            // A step of work: the report and the calculator on top, both closed.
            s.principal->botonPorClave(QStringLiteral("pasado"))->trigger();
            if (frmHistoria *h = frmHistoria::Existente())
                h->cmdCancelar_Click();
            s.principal->botonPorClave(QStringLiteral("calculadora"))->trigger();
            if (auto *c = SesionPrueba::Ventana<frmcalculadora>())
                SesionPrueba::Pulsa(c->cmdcalculadora());
            SesionPrueba::Suelta();
            QVERIFY(w);
            // alHub says whether the exit should land back on the hub; hecho says whether the exit
            // actually acted. A false hecho sends the round through the Cancelar below it.
            bool alHub = true;
            bool hecho = true;
            switch (salida) {
            case Salida::Cancelar:
                SesionPrueba::Pulsa(Cancelar(w));
                break;
            case Salida::Anterior:
                SalidasDe(w).anterior->trigger();
                break;
            case Salida::Inicio:
                SalidasDe(w).inicio->trigger();
                // Going to the start leaves no hub, so the round is checked against stack level 1
                // and the active main menus.
                alHub = false;
                break;
            case Salida::CierreMarco:
                GestorVentanas::instancia().marcoDe(w)->close();
                break;
            case Salida::HubCerrado:
                // Closing the hub's frame is expected to take the open window with it and to leave
                // no hub.
                GestorVentanas::instancia().marcoDe(s.Hub())->close();
                alHub = false;
                break;
            case Salida::IniciarSesion:
                // Iniciar sesión is off while a session is open: the road
                // stays in front as it stands.
                s.principal->mnupoliAccion()->trigger();
                SesionPrueba::Suelta();
                QVERIFY(w);
                QCOMPARE(GestorVentanas::instancia().actual(), delante.data());
                // The road is still open, so the round has to end through the Cancelar after the
                // switch.
                hecho = false;
                break;
            case Salida::HubAlInicio:
                // Enabled state is read before the trigger: QAction::trigger does nothing on a
                // disabled action, and such a round then ends through Cancelar.
                hecho = s.Hub()->mnuRegInicio()->isEnabled();
                s.Hub()->mnuRegInicio()->trigger();
                alHub = false;
                break;
            case Salida::HubNuevoPoli:
                hecho = s.Hub()->mnuRegNuevoPoli()->isEnabled();
                s.Hub()->mnuRegNuevoPoli()->trigger();
                break;
            // All three close the program, so no window may stay loaded. The test returns because
            // later rounds have no session to run in.
            case Salida::Adios:
            case Salida::MenuSalida:
            case Salida::Programa:
                if (salida == Salida::Adios)
                    s.principal->botonPorClave(QStringLiteral("adios"))->trigger();
                else if (salida == Salida::MenuSalida)
                    s.principal->mnuSalida()->trigger();
                else
                    s.principal->close();
                SesionPrueba::Suelta();
                QVERIFY(GestorVentanas::instancia().cargadas().isEmpty());
                return;
            }
            SesionPrueba::Suelta();
            if (!hecho) {
                // A way that is off while the window is open changes nothing.
                QVERIFY(w);
                SesionPrueba::Pulsa(Cancelar(w));
                SesionPrueba::Suelta();
            }
            // The window must be gone by now; the round number is the failure message.
            QVERIFY2(!w, qPrintable(QString::number(ronda)));
            // A construction's exit lands on the chooser, one level above the hub and showing the
            // chooser's caption, which is then cancelled. This check is skipped when a
            // HubNuevoPoli that was enabled sent it elsewhere.
            if (EsConstruccion(ventana) && alHub && (salida != Salida::HubNuevoPoli || !hecho)) {
                // An exercise goes back to the chooser, which goes back to the hub.
                auto *selector = SesionPrueba::Ventana<frmConceptos>();
                QVERIFY(selector);
                QCOMPARE(s.sesion.NivelPila, nivel + 1);
                QCOMPARE(s.principal->windowTitle(),
                         QStringLiteral("Quorvane: Te doy conceptos y me das un polinomio"));
                SesionPrueba::Pulsa(selector->cmdCancelar());
                SesionPrueba::Suelta();
            }
            QCOMPARE(Sobrantes().join(QLatin1Char(',')), QString());
            // With the hub back, the stack level and caption must equal the baseline; without it,
            // the stack is at level 1 and the main menus are active.
            if (alHub) {
                QVERIFY(s.Hub());
                QCOMPARE(s.sesion.NivelPila, nivel);
                QCOMPARE(s.principal->windowTitle(), titulo);
            } else {
                QVERIFY(!s.Hub());
                QCOMPARE(s.sesion.NivelPila, 1);
                QVERIFY(MenusPrincipalesActivos(s));
            }
        }
    }
    // The report and the calculator over each window: closed by each of
    // their ways, or left open while the window goes.
    void informeYCalculadoraEncima_data()
    {
        QTest::addColumn<Ventanilla>("ventana");
        QTest::addColumn<QString>("encima");
        for (const auto &[nv, v] : kVentanas)
            for (const char *e : {"historiaRegresar", "historiaMenu", "historiaMarco", "historiaAbierta",
                                  "calculadoraCancelar", "calculadoraMarco", "calculadoraAbierta"})
                QTest::addRow("%s-%s", nv, e) << v << QString::fromLatin1(e);
    }

    // Three rounds per row. Each round records the window's own stack level, caption and front
    // window, so that closing the report or calculator can be checked against them and not against
    // the hub's.
    void informeYCalculadoraEncima()
    {
        QFETCH(Ventanilla, ventana);
        QFETCH(QString, encima);
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        const bool historia = encima.startsWith(QLatin1String("historia"));
        for (int ronda = 0; ronda < 3; ++ronda) {
            QPointer<VentanaBase> w = Abre(s, ventana);
            SesionPrueba::Suelta();
            QVERIFY(w);
            const QPointer<VentanaBase> delante = GestorVentanas::instancia().actual();
            const int nivelVentana = s.sesion.NivelPila;
            const QString tituloVentana = s.principal->windowTitle();
            QAction *boton = s.principal->botonPorClave(historia ? QStringLiteral("pasado") : QStringLiteral("calculadora"));
            // QSKIP ends the whole row, including its later rounds, when the button is disabled
            // over this window.
            if (!boton->isEnabled())
                QSKIP("Not offered over this window");
            boton->trigger();
            SesionPrueba::Suelta();
            // QPointer turns null if closing deletes the window, so the check below accepts a
            // window that is either deleted or hidden.
            QPointer<VentanaBase> arriba;
            if (historia)
                arriba = frmHistoria::Existente();
            else
                arriba = SesionPrueba::Ventana<frmcalculadora>();
            QVERIFY(arriba);
            QVERIFY(arriba->isVisible());
            // The "Abierta" variants match no branch and leave the window on top while the window
            // under it is cancelled.
            if (encima == QLatin1String("historiaRegresar"))
                SesionPrueba::Pulsa(qobject_cast<frmHistoria *>(arriba)->cmdCancelar());
            else if (encima == QLatin1String("historiaMenu"))
                qobject_cast<frmHistoria *>(arriba)->mnuSalidaGrafYConce()->trigger();
            else if (encima == QLatin1String("calculadoraCancelar"))
                SesionPrueba::Pulsa(qobject_cast<frmcalculadora *>(arriba)->cmdcalculadora());
            else if (encima.endsWith(QLatin1String("Marco")))
                GestorVentanas::instancia().marcoDe(arriba)->close();
            SesionPrueba::Suelta();
            if (!encima.endsWith(QLatin1String("Abierta"))) {
                QVERIFY(!arriba || !arriba->isVisible());
                QCOMPARE(s.sesion.NivelPila, nivelVentana);
                QCOMPARE(s.principal->windowTitle(), tituloVentana);
                QCOMPARE(GestorVentanas::instancia().actual(), delante.data());
            }
            // Cancelled even while the report or calculator is still open over it.
            SesionPrueba::Pulsa(Cancelar(w));
            SesionPrueba::Suelta();
            // Cancelling a construction returns to the chooser, which is cancelled too so that the
            // round ends on the hub.
            if (EsConstruccion(ventana)) {
                QVERIFY(SesionPrueba::Ventana<frmConceptos>());
                SesionPrueba::Pulsa(SesionPrueba::Ventana<frmConceptos>()->cmdCancelar());
                SesionPrueba::Suelta();
            }
            QVERIFY(!w);
            // Whatever outlived its window is closed through its click handler, so that Sobrantes
            // can be empty.
            if (encima.endsWith(QLatin1String("Abierta")) && arriba && arriba->isVisible()) {
                // What stays on top is closed now, by its own way.
                if (historia)
                    qobject_cast<frmHistoria *>(arriba)->cmdCancelar_Click();
                else
                    qobject_cast<frmcalculadora *>(arriba)->cmdcalculadora_Click();
                SesionPrueba::Suelta();
            }
            QCOMPARE(Sobrantes().join(QLatin1Char(',')), QString());
            QVERIFY(s.Hub());
            QCOMPARE(s.sesion.NivelPila, nivel);
            QCOMPARE(s.principal->windowTitle(), titulo);
        }
    }
    // The derivative road left while the student is typing the derivative
    // in the entry window: the entry window goes with it, the main menus
    // come back and the stack is where it was.
    void caminoDeriDejadoConLaEntradaAbierta_data()
    {
        QTest::addColumn<Salida>("salida");
        QTest::newRow("cancelar") << Salida::Cancelar;
        QTest::newRow("anterior") << Salida::Anterior;
        QTest::newRow("cierreMarco") << Salida::CierreMarco;
        QTest::newRow("inicio") << Salida::Inicio;
        QTest::newRow("hubCerrado") << Salida::HubCerrado;
    }
    // Two rounds. "Tu propones" opens the polynomial entry window, the road is brought back in
    // front and left by one of the exits, and the entry window must go with it. The default case
    // is HubCerrado.
    void caminoDeriDejadoConLaEntradaAbierta()
    {
        QFETCH(Salida, salida);
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        for (int ronda = 0; ronda < 2; ++ronda) {
            // Unlike cadaSalidaDejaTodoComoEstaba, there is no Suelta after reopening the hub
            // here.
            if (!s.Hub())
                s.principal->mnupoli_Click();
            QPointer<frmGrafiDeri> w = static_cast<frmGrafiDeri *>(Abre(s, Ventanilla::CaminoDeri));
            QVERIFY(w);
            w->mnuTuPropones()->trigger();
            QPointer<frmpidepoli> entrada = SesionPrueba::Ventana<frmpidepoli>();
            QVERIFY(entrada);
            // The student goes back to the road (Ctrl+Tab) and leaves it.
            GestorVentanas::instancia().muestra(w);
            switch (salida) {
            case Salida::Cancelar:
                SesionPrueba::Pulsa(w->cmdCancelar());
                break;
            case Salida::Anterior:
                w->mnuAnterior()->trigger();
                break;
            case Salida::CierreMarco:
                GestorVentanas::instancia().marcoDe(w)->close();
                break;
            case Salida::Inicio:
                w->mnuInicio()->trigger();
                break;
            default:
                GestorVentanas::instancia().marcoDe(s.Hub())->close();
                break;
            }
            SesionPrueba::Suelta();
            QVERIFY(!w);
            QVERIFY(!entrada);
            QCOMPARE(Sobrantes().join(QLatin1Char(',')), QString());
            QVERIFY(MenusPrincipalesActivos(s));
            // The request for a polynomial from an exercise must not survive the road.
            QVERIFY(!s.sesion.PidePoliDesdeEjercicio);
            // Inicio and HubCerrado leave no hub, and the stack is then expected at level 1.
            if (s.Hub()) {
                QCOMPARE(s.sesion.NivelPila, nivel);
                QCOMPARE(s.principal->windowTitle(), titulo);
            } else {
                QCOMPARE(s.sesion.NivelPila, 1);
            }
        }
    }
    // The heading of each window is shown whole in the panel's width, on
    // as many lines as it needs.
    void encabezadoEntero_data()
    {
        QTest::addColumn<Ventanilla>("ventana");
        for (const auto &[nv, v] : kVentanas)
            QTest::newRow(nv) << v;
    }
    // The layout is activated so that the label has its final geometry, then the heading's text is
    // measured with the label's own flags inside its contents rect. The failure message gives the
    // text and the width it had to fit.
    void encabezadoEntero()
    {
        QFETCH(Ventanilla, ventana);
        SesionPrueba s;
        auto *w = qobject_cast<VentanaPanel *>(Abre(s, ventana));
        QVERIFY(w);
        SesionPrueba::Suelta();
        w->layout()->activate();
        const QLabel *titulo = w->lbltitulo();
        QVERIFY(titulo->isVisible());
        const QRect caja = titulo->contentsRect();
        // TextoWordWrap is added only when the label wraps, so a label that does not wrap must fit
        // on one line.
        const int banderas = Qt::AlignCenter | (titulo->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect texto = titulo->fontMetrics().boundingRect(caja, banderas, titulo->text());
        QVERIFY2(caja.contains(texto), qPrintable(QStringLiteral("%1 in %2 wide").arg(titulo->text()).arg(caja.width())));
    }
    // On each road the student goes back to the chooser (Ctrl+Tab) while
    // an exercise is open and picks another concept, then leaves the road:
    // nothing stays open and the stack is the hub's.
    void otraOpcionConUnEjercicioAbierto_data()
    {
        QTest::addColumn<Ventanilla>("ventana");
        QTest::newRow("caminoP") << Ventanilla::CaminoP;
        QTest::newRow("caminoDeri") << Ventanilla::CaminoDeri;
    }
    // On the derivative road the program's proposal is triggered first. Option 2 is opened, the
    // road is brought back to front with its activation handler run, and option 3 is picked over
    // it. Cancelling the road must then close everything and return the stack to the hub's level.
    void otraOpcionConUnEjercicioAbierto()
    {
        QFETCH(Ventanilla, ventana);
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        for (int ronda = 0; ronda < 2; ++ronda) {
            QPointer<VentanaCamino> w = qobject_cast<VentanaCamino *>(Abre(s, ventana));
            QVERIFY(w);
            if (auto *d = qobject_cast<frmGrafiDeri *>(w.data()))
                d->mnuMaquinaPropone()->trigger();
            SesionPrueba::Suelta();
            const int nivelCamino = s.sesion.NivelPila;
            w->OptGraCon(2)->click();
            SesionPrueba::Suelta();
            // Opening an exercise pushes above the road's level, which is recorded once the road
            // has settled.
            QVERIFY(s.sesion.NivelPila > nivelCamino);
            GestorVentanas::instancia().muestra(w);
            // The activation handler is called explicitly after muestra, so the road's state is
            // refreshed before the next option is clicked.
            w->alActivar();
            w->OptGraCon(3)->click();
            SesionPrueba::Suelta();
            GestorVentanas::instancia().muestra(w);
            w->alActivar();
            SesionPrueba::Pulsa(w->cmdCancelar());
            SesionPrueba::Suelta();
            QVERIFY(!w);
            QCOMPARE(Sobrantes().join(QLatin1Char(',')), QString());
            QCOMPARE(s.sesion.NivelPila, nivel);
            QCOMPARE(s.principal->windowTitle(), titulo);
        }
    }
    // On the derivative road the derivative is chosen again and again, by
    // the program and by the student (typed or cancelled): the road keeps
    // one level and leaves the hub's context behind it.
    void derivadaElegidaVariasVeces()
    {
        // Twice each, the program proposes, the student cancels the entry, and the student types
        // 3x^2-3. Each choice keeps the road's single stack level and the main menus stay off, and
        // only cancelling the road restores the hub's level and caption.
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        QPointer<frmGrafiDeri> w = static_cast<frmGrafiDeri *>(Abre(s, Ventanilla::CaminoDeri));
        QVERIFY(w);
        const int nivelCamino = s.sesion.NivelPila;
        for (int vez = 0; vez < 2; ++vez) {
            w->mnuMaquinaPropone()->trigger();
            SesionPrueba::Suelta();
            QCOMPARE(s.sesion.NivelPila, nivelCamino);
            w->mnuTuPropones()->trigger();
            SesionPrueba::Pulsa(SesionPrueba::Ventana<frmpidepoli>()->cmdCancelar());
            SesionPrueba::Suelta();
            QCOMPARE(s.sesion.NivelPila, nivelCamino);
            w->mnuTuPropones()->trigger();
            DaPolinomioEnEntrada(QStringLiteral("3x^2-3"));
            QCOMPARE(s.sesion.NivelPila, nivelCamino);
            QVERIFY(!MenusPrincipalesActivos(s));
        }
        SesionPrueba::Pulsa(w->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!w);
        QCOMPARE(s.sesion.NivelPila, nivel);
        QCOMPARE(s.principal->windowTitle(), titulo);
    }
};

QTEST_MAIN(tst_SalidasCaminos)
#include "tst_SalidasCaminos.moc"
