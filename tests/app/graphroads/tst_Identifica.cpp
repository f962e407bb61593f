// The curve puzzle from the hub: the curves drawn in shuffled colours and
// rows, each answer marked row by row while its message is up, the
// student's own polynomial, and the ways out.
#include "EscenaGraficas.h"
#include "Sesion.h"

#include "MarcaAcierto.h"
#include "NumerosPantalla.h"
#include "frmIdentifica.h"

#include "RichTextBox.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>

namespace {
using plataforma::TwipsAPixeles;

// The program proposes x^2 - 4 (degree 2, recipe 0, 0: a sign, 1 and 4),
// then the colours from palette entry 5 and the row order 2.
frmIdentifica *AbrePropuesta(SesionPrueba &s)
{
    // Opens the puzzle and has the program propose; returns null when the window does not open.
    s.Hub()->mnuIdentificoGrafis()->trigger();
    auto *w = SesionPrueba::Ventana<frmIdentifica>();
    if (!w)
        return nullptr;
    // Queued after the window opens, so the draws feed the proposal.
    rt::ProgramaAzar({0.15f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f, 0.75f, 0.4f});
    // The proposal draws the polynomial and then shuffles colours and rows.
    w->mnuQuorvaPropone()->trigger();
    return w;
}

// Each of the three boxes is emptied and then typed; value(i) gives an empty string when the list
// is shorter, leaving that box empty. Listo is pressed without Suelta, so the window stays.
void Responde(frmIdentifica *w, const QStringList &valores)
{
    for (int i = 0; i < 3; ++i)
        Teclea(*w->UCCajaIdentifica(i), valores.value(i));
    SesionPrueba::Pulsa(w->cmdListo());
}

// The palette entry is kept as the label's "qbcolor" property; toInt gives 0 when the property is
// missing.
int ColorDe(const QLabel *muestra)
{
    return muestra->property("qbcolor").toInt();
}
} // namespace

class tst_Identifica : public QObject {
    Q_OBJECT

private slots:
    void elProgramaProponeYBarajaLasCurvas()
    {
        SesionPrueba s;
        QVERIFY(s.Hub()->mnuIdentificoGrafis()->isEnabled());
        const int nivel = s.sesion.NivelPila;
        s.Hub()->mnuIdentificoGrafis()->trigger();
        auto *w = SesionPrueba::Ventana<frmIdentifica>();
        QVERIFY(w);
        // Loaded: the explanation, the buttons off, only the menus work.
        QCOMPARE(s.sesion.NivelPila, nivel + 1);
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::CurvasInicio));
        QCOMPARE(s.principal->windowTitle(),
                 QStringLiteral("Quorvane: Identificar función y su primera y segunda derivada."));
        QVERIFY(w->UCMarcoDeri()->isVisible());
        QCOMPARE(w->LblGrafiCon()->text(), Instrucciones(Instruccion::CurvasInicio));
        QVERIFY(!w->UCMarcoMedio()->isVisible());
        // Before a proposal, Listo, Otro and Cerrar are all off.
        QVERIFY(!w->cmdListo()->Enabled() && !w->CmdOtroI()->Enabled() && !w->CmdCerrar()->Enabled());
        QVERIFY(!s.Hub()->mnuProbDiver()->isEnabled());

        rt::ProgramaAzar({0.15f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f, 0.75f, 0.4f});
        w->mnuQuorvaPropone()->trigger();
        QVERIFY(w->UCMarcoMedio()->isVisible() && !w->UCMarcoDeri()->isVisible());
        QCOMPARE(w->LblIdentifica1()->text(), Instrucciones(Instruccion::ReconoceCurvas));
        // k = 5: P, P', P'' in palette entries 5, 6, 0; r = 2: P at the bottom.
        const int colores[3] = {12, 13, 1};
        // Tops in twips, converted with TwipsAPixeles: row 0 lowest at 1920, row 2 highest at 240.
        const int tops[3] = {1920, 1080, 240};
        PictureEjes &graf = s.Grafica()->picejGraf();
        QVERIFY(graf.isVisible());
        QVERIFY(!s.Grafica()->fraAnuncio()->isVisible());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(ColorDe(w->LblIdentificaColor(i)), colores[i]);
            // The label's background is the very colour its curve is drawn in.
            QCOMPARE(w->LblIdentificaColor(i)->palette().color(QPalette::Window),
                     QColor::fromRgb(PixelDeOle(rt::QBColor(colores[i]))));
            // The colour label, the box and the mark of each row share the row's top.
            for (QWidget *parte : {static_cast<QWidget *>(w->LblIdentificaColor(i)),
                                   static_cast<QWidget *>(w->UCCajaIdentifica(i)),
                                   static_cast<QWidget *>(w->LblIdentificaMarca(i))})
                QCOMPARE(parte->y(), TwipsAPixeles(tops[i]));
            // Each curve is drawn with more than 50 pixels of its colour; the colour is printed on
            // failure.
            QVERIFY2(PixelesDeColor(graf.Imagen(), colores[i]) > 50, qPrintable(QString::number(colores[i])));
        }
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ReconoceCurvas));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::TresCurvas));
        QVERIFY(w->cmdListo()->Enabled() && w->CmdOtroI()->Enabled() && w->CmdCerrar()->Enabled());
        QVERIFY(!w->mnuElige()->isEnabled());
        // The focus on the top row (P'').
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->UCCajaIdentifica(2)->Caja()));
    }

    // Each answer of three different values: the marks seen while its
    // message is up, then the boxes emptied and the marks gone.
    void cadaRespuestaMarcaSusRenglones_data()
    {
        QTest::addColumn<QStringList>("respuesta");
        QTest::addColumn<QString>("marcas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("0 1 2") << QStringList{"0", "1", "2"} << "vvv" << Exito(FilaExito::IdentificoCurvas);
        QTest::newRow("0 2 1") << QStringList{"0", "2",
                                              "1"} << "vxx" << SesionPrueba::Error(FilaError::DerivadasIntercambiadas);
        QTest::newRow("1 0 2") << QStringList{"1", "0",
                                              "2"} << "xxv" << SesionPrueba::Error(FilaError::DosCurvasIntercambiadas);
        QTest::newRow("2 1 0") << QStringList{"2", "1",
                                              "0"} << "xvx" << SesionPrueba::Error(FilaError::DosCurvasIntercambiadas);
        QTest::newRow("1 2 0") << QStringList{"1", "2",
                                              "0"} << "xxx" << SesionPrueba::Error(FilaError::NingunaCurvaIdentificada);
        QTest::newRow("2 0 1") << QStringList{"2", "0",
                                              "1"} << "xxx" << SesionPrueba::Error(FilaError::NingunaDeLasTresCurvas);
    }
    void cadaRespuestaMarcaSusRenglones()
    {
        QFETCH(QStringList, respuesta);
        QFETCH(QString, marcas);
        QFETCH(QString, mensaje);
        SesionPrueba s;
        frmIdentifica *w = AbrePropuesta(s);
        QVERIFY(w);
        QString vistas;
        QString dibujo;
        // Runs while each message is up and records the marks at that moment, "-" for a hidden
        // mark, along with the symbols drawn.
        s.alMensaje = [&] {
            for (int i = 0; i < 3; ++i) {
                MarcaAcierto *m = w->LblIdentificaMarca(i);
                vistas += m->isVisible() ? m->estado() : QStringLiteral("-");
                dibujo += m->text();
            }
        };
        Responde(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{mensaje});
        QCOMPARE(vistas, marcas);
        // The drawn symbols are ✓ for a right row and ✗ for a wrong one.
        QCOMPARE(dibujo, QString(marcas).replace('v', QStringLiteral("✓")).replace('x', QStringLiteral("✗")));
        for (int i = 0; i < 3; ++i) {
            // Once the message closes, every box is empty and every mark hidden.
            QVERIFY(w->UCCajaIdentifica(i)->Text().isEmpty());
            QVERIFY(!w->LblIdentificaMarca(i)->isVisible());
        }
        // Only "vvv" counts as a success.
        const bool acierto = marcas == QLatin1String("vvv");
        QCOMPARE(w->RtbIdentifica1(0)->isVisible(), acierto);
        QCOMPARE(w->cmdListo()->Enabled(), !acierto);
        // A success shows the three polynomials, turns Listo off and makes Cerrar say "Continuar";
        // a wrong answer leaves focus in row 1.
        QCOMPARE(w->CmdCerrar()->Caption(), acierto ? QStringLiteral("Continuar") : QStringLiteral("Cancelar"));
        if (acierto) {
            // For x^2 - 4 the rows read x2-4, 2x and 2.
            QCOMPARE(QString::fromStdString(w->RtbIdentifica1(0)->Text()), QStringLiteral("x2-4"));
            QCOMPARE(QString::fromStdString(w->RtbIdentifica1(1)->Text()), QStringLiteral("2x"));
            QCOMPARE(QString::fromStdString(w->RtbIdentifica1(2)->Text()), QStringLiteral("2"));
        } else {
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->UCCajaIdentifica(1)->Caja()));
        }
    }

    // Entries that are not an identification: reported before any mark.
    void entradasInvalidas_data()
    {
        QTest::addColumn<QStringList>("respuesta");
        QTest::addColumn<int>("error");
        QTest::newRow("one empty, a 7 elsewhere") << QStringList{"7", "", "1"} << 171;
        QTest::newRow("out of range") << QStringList{"0", "3", "1"} << 169;
        QTest::newRow("repeated") << QStringList{"0", "0", "1"} << 170;
    }
    void entradasInvalidas()
    {
        QFETCH(QStringList, respuesta);
        QFETCH(int, error);
        SesionPrueba s;
        frmIdentifica *w = AbrePropuesta(s);
        QVERIFY(w);
        bool marcaVista = false;
        // Records whether any mark is visible while the message is up.
        s.alMensaje = [&] {
            for (int i = 0; i < 3; ++i)
                marcaVista = marcaVista || w->LblIdentificaMarca(i)->isVisible();
        };
        Responde(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{SesionPrueba::Error(error)});
        QVERIFY(!marcaVista);
        for (int i = 0; i < 3; ++i)
            QVERIFY(w->UCCajaIdentifica(i)->Text().isEmpty());
        // Every invalid entry empties the boxes, focuses row 1 and keeps Listo on.
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->UCCajaIdentifica(1)->Caja()));
        QVERIFY(w->cmdListo()->Enabled());
    }

    // "Otro" draws a new problem; the window's way back leaves the hub as
    // it was, the graph behind its notice and no current polynomial.
    void otroYSalida()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        frmIdentifica *w = AbrePropuesta(s);
        QVERIFY(w);
        Responde(w, {"0", "1", "2"});
        // The last two draws are 0, so the new problem's colours and rows differ from the first:
        // row 0 gets colour 1 at the top.
        rt::ProgramaAzar({0.15f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f, 0.0f, 0.0f});
        SesionPrueba::Pulsa(w->CmdOtroI());
        // Otro hides the shown polynomials and turns Listo back on.
        QVERIFY(!w->RtbIdentifica1(0)->isVisible());
        QVERIFY(w->cmdListo()->Enabled());
        QCOMPARE(ColorDe(w->LblIdentificaColor(0)), 1);
        QCOMPARE(w->LblIdentificaColor(0)->y(), TwipsAPixeles(240));

        // Leaving restores the hub: no polynomial, the graph behind its notice and the game menu
        // on.
        SesionPrueba::Pulsa(w->CmdCerrar());
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmIdentifica>());
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(!s.sesion.PoliActual && !s.sesion.PoliDado && !s.sesion.PidePoliDesdeEjercicio);
        QVERIFY(s.Grafica()->fraAnuncio()->isVisible());
        QVERIFY(!s.Grafica()->picejGraf().isVisible());
        QVERIFY(s.Hub()->mnuProbDiver()->isEnabled());
        QVERIFY(s.Hub()->lblProductName()->isVisible());
    }

    // The student's cubic: its curves, and a wrong answer keeps rows and
    // colours (the polynomial is taken once, not at every activation).
    void polinomioDelAlumno()
    {
        SesionPrueba s;
        s.Hub()->mnuIdentificoGrafis()->trigger();
        auto *w = SesionPrueba::Ventana<frmIdentifica>();
        QVERIFY(w);
        w->mnuProponePoli()->trigger();
        // The main menus stay off from the entry window through the student's problem.
        QVERIFY(!MenusPrincipalesActivos(s));
        // Queued before the polynomial is given, so these draws feed the colours and rows of the
        // student's problem.
        rt::ProgramaAzar({0.0f, 0.5f});
        DaPolinomioEnEntrada(QStringLiteral("x^3-3x"));
        QVERIFY(!MenusPrincipalesActivos(s));
        QVERIFY(!s.sesion.PoliDado);
        QVERIFY(w->UCMarcoMedio()->isVisible());
        // Otro is off for the student's own polynomial.
        QVERIFY(!w->CmdOtroI()->Enabled());
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ReconoceCurvas));
        const int top = w->LblIdentificaColor(0)->y();
        const int color = ColorDe(w->LblIdentificaColor(0));
        QCOMPARE(top, TwipsAPixeles(1920));
        QCOMPARE(color, 1);

        Responde(w, {"1", "2", "0"});
        QCOMPARE(s.mensajes, QStringList{SesionPrueba::Error(FilaError::NingunaCurvaIdentificada)});
        // Back in front after a click on the graph window: nothing changes.
        GestorVentanas::instancia().muestra(s.Grafica());
        GestorVentanas::instancia().muestra(w);
        w->alActivar();
        QCOMPARE(w->LblIdentificaColor(0)->y(), top);
        QCOMPARE(ColorDe(w->LblIdentificaColor(0)), color);
        // "Otro" belongs to the program's problems.
        SesionPrueba::Pulsa(w->CmdOtroI());
        QCOMPARE(w->LblIdentificaColor(0)->y(), top);

        Responde(w, {"0", "1", "2"});
        // The derivative of x^3 - 3x is shown as 3x2-3.
        QCOMPARE(QString::fromStdString(w->RtbIdentifica1(1)->Text()), QStringLiteral("3x2-3"));
    }

    // A first-degree problem: P'' is the zero polynomial, drawn on the x axis.
    void primerGrado()
    {
        SesionPrueba s;
        s.Hub()->mnuIdentificoGrafis()->trigger();
        auto *w = SesionPrueba::Ventana<frmIdentifica>();
        QVERIFY(w);
        // This problem is first degree: P is 3x and P' is 3.
        rt::ProgramaAzar({0.0f, 0.0f, 0.0f, 0.0f, 0.2f, 0.0f, 0.0f});
        w->mnuQuorvaPropone()->trigger();
        Responde(w, {"0", "1", "2"});
        QCOMPARE(s.mensajes, QStringList{Exito(FilaExito::IdentificoCurvas)});
        QCOMPARE(QString::fromStdString(w->RtbIdentifica1(0)->Text()), QStringLiteral("3x"));
        QCOMPARE(QString::fromStdString(w->RtbIdentifica1(1)->Text()), QStringLiteral("3"));
    }

    // A constant has no curves to tell apart: message 199 and the window
    // leaves, with the main menus on.
    void constanteCierraLaVentana()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        s.Hub()->mnuIdentificoGrafis()->trigger();
        auto *w = SesionPrueba::Ventana<frmIdentifica>();
        QVERIFY(w);
        w->mnuProponePoli()->trigger();
        // A constant gives the message, closes the window and puts the main menus back on.
        DaPolinomioEnEntrada(QStringLiteral("7"));
        QCOMPARE(s.mensajes, QStringList{SesionPrueba::Error(FilaError::IdentificaSinGrado)});
        QVERIFY(!SesionPrueba::Ventana<frmIdentifica>());
        QVERIFY(MenusPrincipalesActivos(s));
        // The stack is back where it was, and no polynomial is kept.
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(!s.sesion.PoliActual && !s.sesion.PidePoliDesdeEjercicio);
    }

    // Cancelling the entry window: the menus on again, the window waits.
    void entradaCancelada()
    {
        SesionPrueba s;
        s.Hub()->mnuIdentificoGrafis()->trigger();
        auto *w = SesionPrueba::Ventana<frmIdentifica>();
        // The window's lookup is not checked: the triggers below would fail first.
        w->mnuProponePoli()->trigger();
        QVERIFY(!MenusPrincipalesActivos(s));
        SesionPrueba::Pulsa(SesionPrueba::Ventana<frmpidepoli>()->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(MenusPrincipalesActivos(s));
        QVERIFY(w->UCMarcoDeri()->isVisible());
        QVERIFY(w->mnuElige()->isEnabled());
        // PidePoliDesdeEjercicio stays set while the window waits for another polynomial.
        QVERIFY(s.sesion.PidePoliDesdeEjercicio);

        // Start again: everything goes, the flags with it.
        w->mnuInicio()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmIdentifica>() && !s.Hub());
        QCOMPARE(s.sesion.NivelPila, 1);
        QVERIFY(!s.sesion.PidePoliDesdeEjercicio && !s.sesion.PoliDado);
    }
};

// Builds the test application and runs every slot of tst_Identifica.
QTEST_MAIN(tst_Identifica)
#include "tst_Identifica.moc"
