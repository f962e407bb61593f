// The construction chooser and the frame, as the student meets them from
// the hub, with the real-roots construction.
#include "EscenaConstruccion.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "frmConRaices.h"

#include "princip.h"

#include "LlamadasVentana.h"

#include "../../platform/LineasVisibles.h"

#include "RichTextPolin.h"

#include "ClsParserPoli.h"
#include "EntradaPolinomio.h"

#include <QScrollBar>
#include <QTextEdit>

// Each slot builds its own EscenaConstruccion and drives the forms only through clicks, key
// presses and the scene's responde. After each step it checks the stack level, help and support
// numbers, titles and visible widgets.
class tst_Construcciones : public QObject {
    Q_OBJECT
private slots:
    void desdeElHubYDeRegreso()
    {
        EscenaConstruccion s;
        QVERIFY(s.Hub()->mnuConceptos()->isEnabled());
        const QString tituloHub = s.principal->windowTitle();
        // Remembered so the test can show that the chooser pushes exactly one level and that
        // cancelling it pops back to this one.
        const int nivelHub = s.sesion.NivelPila;
        frmConceptos *w = s.abreSelector();
        QVERIFY(w);
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Te doy conceptos y me das un polinomio"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::Construcciones));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::Construcciones));
        QCOMPARE(w->LblConcep()->text().toStdString(), TextoInstrucciones(Instruccion::Construcciones, ""));
        const auto r = plataforma::RectanguloVentana(*w->cmdCancelar());
        // Opening the chooser moves the cursor to the centre of its cancel button, computed by
        // PuntoCentral from the button's rectangle edges.
        QCOMPARE(plataforma::UltimaPosicionCursor(), PuntoCentral(r.izquierda, r.arriba, r.derecha, r.abajo));
        QCOMPARE(w->OptConcepto(9)->text(), QStringLiteral("Puntos de  Inflexión"));
        // All 13 options start enabled; the failing index is printed with the check.
        for (int k = 0; k < 13; ++k)
            QVERIFY2(w->OptConcepto(k)->isEnabled(), qPrintable(QString::number(k)));
        const int nivelSelector = s.sesion.NivelPila;
        QCOMPARE(nivelSelector, nivelHub + 1);

        // Forty rounds of choosing and leaving keep the stack where it was.
        for (int vuelta = 0; vuelta < 40; ++vuelta) {
            // No draws are queued, so nothing in the loop depends on which roots the construction
            // draws.
            auto *c = s.elige<frmConRaices>(0, {});
            QVERIFY(c);
            // The construction takes the chooser's place rather than stacking on it: the chooser
            // is gone and the stack level is unchanged.
            QVERIFY(!s.Ventana<frmConceptos>());
            QVERIFY(!s.Grafica()->picejGraf().isHidden());
            QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConRaices));
            QCOMPARE(s.sesion.NivelPila, nivelSelector);
            // Cancelling and then letting the close finish must bring back a chooser with no
            // option checked, the graph hidden and the chooser's help number.
            SesionPrueba::Pulsa(c->cmdCancelar());
            SesionPrueba::Suelta();
            QVERIFY(!s.Ventana<frmConRaices>());
            frmConceptos *nuevo = s.Ventana<frmConceptos>();
            QVERIFY(nuevo);
            QVERIFY(!nuevo->OptConcepto(0)->isChecked());
            QVERIFY(s.Grafica()->picejGraf().isHidden());
            QCOMPARE(s.sesion.NivelPila, nivelSelector);
            QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::Construcciones));
        }

        // Cancelling the chooser itself pops back to the hub's level and title.
        SesionPrueba::Pulsa(s.Ventana<frmConceptos>()->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!s.Ventana<frmConceptos>());
        QCOMPARE(s.sesion.NivelPila, nivelHub);
        QCOMPARE(s.principal->windowTitle(), tituloHub);
        // With no polynomial in the session, the hub shows its logo and name and keeps the
        // polynomial menu off.
        QVERIFY(!s.Hub()->lblProductName()->isHidden());
        QVERIFY(!s.Hub()->LblLogo2()->isHidden());
        QVERIFY(!s.Hub()->mnuMenuConPoli()->isEnabled());
        QVERIFY(s.Hub()->mnuRegInicio()->isEnabled());
        QVERIFY(!s.sesion.PoliActual);
    }

    void alInicioDesdeUnaConstruccion()
    {
        EscenaConstruccion s;
        auto *c = s.elige<frmConRaices>(0, {});
        QVERIFY(c);
        // Restarting from inside a construction closes the construction, the chooser and the hub
        // together, leaving level 1 and the bare title.
        c->mnuReinicio()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!s.Ventana<frmConRaices>());
        QVERIFY(!s.Ventana<frmConceptos>());
        QVERIFY(!s.Hub());
        QCOMPARE(s.sesion.NivelPila, 1);
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane"));
        QVERIFY(s.principal->mnuSalida()->isEnabled());
    }

    void alInicioDesdeElSelector()
    {
        EscenaConstruccion s;
        frmConceptos *w = s.abreSelector();
        QVERIFY(w);
        // The chooser's start item has the same effect as restarting from a construction.
        w->mnuInicio()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!s.Ventana<frmConceptos>());
        QVERIFY(!s.Hub());
        QCOMPARE(s.sesion.NivelPila, 1);
        QVERIFY(s.principal->mnuSalida()->isEnabled());
    }

    void raicesDeLaPrimeraALaUltima()
    {
        EscenaConstruccion s;
        // n = 3; roots 1, -2, 3 drawn, listed ascending.
        auto *w = s.elige<frmConRaices>(0, {0.4f, 0, 0.15f, 0.1f, 0.25f, 0, 0.35f});
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        // The roots are listed in ascending order, not in the order drawn; the box itself shows
        // nothing but the placeholder.
        QCOMPARE(EscenaConstruccion::Lista(*w->Cmbraices()), (QStringList{"-2", "1", "3"}));
        QCOMPARE(w->Cmbraices()->currentText(), QString());
        QCOMPARE(w->Cmbraices()->placeholderText(), QStringLiteral("Raíces  Reales"));
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("RAÍCES"));
        QCOMPARE(s.principal->windowTitle(),
                 QStringLiteral("Quorvane: Del concepto a la expresión analítica y visualización gráfica de un "
                                "polinomio: Concepto Raíces Reales"));
        for (double r : {-2.0, 1.0, 3.0})
            QVERIFY(EscenaConstruccion::HayColor(QColor(128, 0, 0), r, 0, 6));
        // Marks appear only at drawn roots: there is none at -5.
        QVERIFY(!EscenaConstruccion::HayColor(QColor(128, 0, 0), -5, 0, 6));

        // Three roots cannot fit a degree-2 p.
        QCOMPARE(s.responde(*w, "(x+2)(x-1)"), QStringList{EscenaConstruccion::Error(FilaError::GradoMenorQueRaicesOPuntos)});

        // The rejected curve is up exactly while its message is.
        const QImage antes = EscenaConstruccion::Imagen();
        bool distinta = false;
        s.alMensaje = [&] { distinta = EscenaConstruccion::Imagen() != antes; };
        // (x + 2)(x - 1)(x - 4) is 5 times 2 times -1 = -10 at 3, so 3 is the root named.
        QCOMPARE(s.responde(*w, "(x+2)(x-1)(x-4)"), QStringList{EscenaConstruccion::Error(FilaError::NoSeAnulaEn, "3")});
        s.alMensaje = {};
        QVERIFY(distinta);
        QCOMPARE(EscenaConstruccion::Imagen(), antes);
        // A rejected p leaves the current box index at 0; an accepted one moves it to the q box.
        QCOMPARE(w->IndiceCaja(), 0);

        QCOMPARE(s.responde(*w, "(x+2)(x-1)(x-3)"), QStringList{EscenaConstruccion::Exito(FilaExito::CumpleYPregunta)});
        QCOMPARE(w->IndiceCaja(), 1);
        QCOMPARE(w->LblConRai(0)->text(), QStringLiteral("Polinomio p(x) que pasa por las raíces dibujadas"));
        QVERIFY(!w->RtbPidePoliR(0)->isHidden());
        QVERIFY(!w->LblConRai(1)->isHidden());
        // Listo stays disabled while the Sí/No question waits, and the keyboard focus sits on Sí.
        QVERIFY(!w->cmdListo()->Enabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdSi()));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConHayOtro));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConRaicesHayOtro));
        // p in green on the refitted graph.
        QVERIFY(EscenaConstruccion::HayColor(QColor(0, 128, 0)));

        // Enter in the p box while the question is up checks the hidden q box: nothing.
        s.mensajes.clear();
        QTest::keyClick(w->RtpPidePoliR(0)->Caja(), Qt::Key_Return);
        QVERIFY(s.mensajes.isEmpty());

        s.mensajes.clear();
        SesionPrueba::Pulsa(w->CmdSi());
        QCOMPARE(s.mensajes, QStringList{EscenaConstruccion::Exito(FilaExito::SiHayOtros)});
        // Sí hides itself and reveals the q box with its own prompt, and help and support move to
        // the q stage.
        QVERIFY(w->CmdSi()->isHidden());
        QVERIFY(!w->RtpPidePoliR(1)->isHidden());
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Escribe ahora otro polinomio que tenga las mismas raíces:"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConRaicesOtro));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConRaicesOtro));

        // Enter in the p box now checks the q box, still empty.
        s.mensajes.clear();
        QTest::keyClick(w->RtpPidePoliR(0)->Caja(), Qt::Key_Return);
        QCOMPARE(s.mensajes.size(), 1);
        // Either empty-input error is accepted, and the box index stays at 1.
        QVERIFY(s.mensajes[0] == EscenaConstruccion::Error(FilaError::CajaVacia) || s.mensajes[0] == EscenaConstruccion::Error(FilaError::FaltaPolinomio));
        QCOMPARE(w->IndiceCaja(), 1);

        // x^3 - 2x^2 - 5x + 6 is (x + 2)(x - 1)(x - 3) expanded, so q is compared as a polynomial,
        // not as text, and refused as equal to p.
        QCOMPARE(s.responde(*w, "x^3-2x^2-5x+6"), QStringList{EscenaConstruccion::Error(FilaError::PoliIgual)});
        // Twice p has the same roots and differs from p, so it is accepted.
        QCOMPARE(s.responde(*w, "2(x+2)(x-1)(x-3)"), QStringList{EscenaConstruccion::Exito(FilaExito::SegundoCumple)});
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Otro polinomio q(x) que pasa por las mismas raíces"));
        // Listo and Cancel are hidden, and only Continuar, which holds the focus, leads out.
        QVERIFY(w->cmdListo()->isHidden());
        QVERIFY(w->cmdCancelar()->isHidden());
        QVERIFY(!w->CmdContinuar()->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdContinuar()));
        // Enter in the q box checks it again.
        s.mensajes.clear();
        QTest::keyClick(w->RtpPidePoliR(1)->Caja(), Qt::Key_Return);
        QCOMPARE(s.mensajes, QStringList{EscenaConstruccion::Exito(FilaExito::SegundoCumple)});

        // Continuar closes the construction and returns to the chooser.
        SesionPrueba::Pulsa(w->CmdContinuar());
        SesionPrueba::Suelta();
        QVERIFY(!s.Ventana<frmConRaices>());
        QVERIFY(s.Ventana<frmConceptos>());
    }

    // q(x) is analysed as p(x) is: a text whose exact work would keep the
    // student waiting is refused at once, and a right q is still accepted.
    void segundoPolinomioDemasiadoLargo()
    {
        EscenaConstruccion s;
        auto *w = s.elige<frmConRaices>(0, {0.4f, 0, 0.15f, 0.1f, 0.25f, 0, 0.35f});
        QVERIFY(w);
        QCOMPARE(s.responde(*w, "(x+2)(x-1)(x-3)"), QStringList{EscenaConstruccion::Exito(FilaExito::CumpleYPregunta)});
        SesionPrueba::Pulsa(w->CmdSi());
        QCOMPARE(w->IndiceCaja(), 1);
        // The 1 followed by 100 zeros makes the inner coefficient 10^100, so the cube alone yields
        // coefficients up to 10^300.
        const QString lento = QStringLiteral("x^100-2(1%1x-1)^3").arg(QString(100, QLatin1Char('0')));
        QCOMPARE(s.responde(*w, lento),
                 QStringList{EscenaConstruccion::Error(FilaError::RaicesDemasiadoJuntas)});
        // After the refusal the q box stays current and editable, and a right q is still accepted.
        QCOMPARE(w->IndiceCaja(), 1);
        QVERIFY(!w->RtpPidePoliR(1)->Locked());
        QCOMPARE(s.responde(*w, "2(x+2)(x-1)(x-3)"), QStringList{EscenaConstruccion::Exito(FilaExito::SegundoCumple)});
    }

    // The expanded p and q show all their lines on both screens, while
    // their success message is up too, and the typed p can be read whole.
    void desarrolloSeVeEntero_data()
    {
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("q");
        const QString p11 = QStringLiteral("7x(x+2)(x-9)(x+8)(x-7)^2(x+4)(x-3)(x+11)(x-1)");
        const QString q12 = QStringLiteral("7(x+9)(x+4)(x+2)(x-1)(x-7)^2(x+8)(x+11)(x-3)(x+5)(x-6)(x+13)");
        const QString p15 = QStringLiteral("1234567891(x+2)(x-1)(x-3)(x+9)(x-8)(x+7)(x-6)(x+5)(x-4)(x+11)(x-12)(x+13)"
                                           "(x-10)(x+14)(x-15)");
        const QString q15 = QStringLiteral("-9876543219(x+2)(x-1)(x-3)(x+9)(x-8)(x+7)(x-6)(x+5)(x-4)(x+11)(x-12)"
                                           "(x+13)(x-10)(x+14)(x+15)");
        // Two screen sizes times two p/q pairs give four rows.
        for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)}) {
            const QString n = QStringLiteral("%1x%2, ").arg(pantalla.width()).arg(pantalla.height());
            QTest::newRow(qPrintable(n + "grados 11 y 12")) << pantalla << p11 << q12;
            QTest::newRow(qPrintable(n + "grado 15")) << pantalla << p15 << q15;
        }
    }
    void desarrolloSeVeEntero()
    {
        QFETCH(QSize, pantalla);
        QFETCH(QString, p);
        QFETCH(QString, q);
        EscenaConstruccion s;
        s.principal->resize(pantalla);
        s.principal->show();
        // Called after the window has taken the row's size and been shown.
        TomaMedidas(s.sesion);
        auto *w = s.elige<frmConRaices>(0, {0.4f, 0, 0.15f, 0.1f, 0.25f, 0, 0.35f});
        QVERIFY(w);
        // With p alone the panel has room for all of it; with q too, what
        // does not fit is within reach of a scroll bar, and no line is cut.
        // The layouts settle from the box up, one level per pass.
        const auto asienta = [] {
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
        };
        // Whole means more than one line, each of them fully visible, and no scroll bar.
        const auto entera = [&](RichTextBox *caja) {
            asienta();
            const LineasVisibles v = LineasVisibles::De(*caja);
            return v.total > 1 && v.enteras == v.total && !v.barra;
        };
        // Within reach means a scroll bar may appear, but every line can be scrolled to and the
        // box keeps at least its minimum height.
        const auto alAlcance = [&](RichTextBox *caja) {
            asienta();
            const LineasVisibles v = LineasVisibles::De(*caja);
            return v.total > 1 && v.todoAlAlcance() && caja->height() >= RichTextBox::AltoMinimo;
        };
        // The typed p all within reach: its line whole, and a scroll bar
        // under it where it is longer than the box, the box still inside
        // the window.
        const auto tecleoAlAlcance = [&](RichTextPolin *entrada) {
            asienta();
            const QTextEdit *caja = entrada->Caja();
            const QSizeF texto = caja->document()->size();
            const bool cabe = texto.width() <= caja->viewport()->width();
            // One pixel of slack is allowed on the height, and the horizontal bar, if any, must be
            // scrolled to the start.
            return texto.height() <= caja->viewport()->height() + 1
                   && (cabe || caja->horizontalScrollBar()->isVisible())
                   && caja->horizontalScrollBar()->value() == 0
                   && w->rect().contains(QRect(entrada->mapTo(w, QPoint()), entrada->size()));
        };
        bool bien = false;
        // Measured from the hook, so the layout is judged while the success message is up.
        s.alMensaje = [&] { bien = entera(w->RtbPidePoliR(0)); };
        QCOMPARE(s.responde(*w, p), QStringList{EscenaConstruccion::Exito(FilaExito::CumpleYPregunta)});
        QVERIFY(bien);
        QVERIFY(tecleoAlAlcance(w->RtpPidePoliR(0)));
        SesionPrueba::Pulsa(w->CmdSi());
        // After Sí, both boxes are checked while q's message is up and again after it goes.
        s.alMensaje = [&] { bien = alAlcance(w->RtbPidePoliR(0)) && alAlcance(w->RtbPidePoliR(1)); };
        QCOMPARE(s.responde(*w, q), QStringList{EscenaConstruccion::Exito(FilaExito::SegundoCumple)});
        QVERIFY(bien);
        s.alMensaje = {};
        QVERIFY(alAlcance(w->RtbPidePoliR(0)) && alAlcance(w->RtbPidePoliR(1)));
        // The button below the boxes keeps its height.
        QCOMPARE(w->CmdContinuar()->height(), w->CmdContinuar()->sizeHint().height());
    }

    void cajaVaciaYTextoQueNoEsPolinomio()
    {
        EscenaConstruccion s;
        auto *w = s.elige<frmConRaices>(0, {0, 0, 0});
        QVERIFY(w);
        // The empty text gives exactly one message, of either empty-input kind.
        const QStringList vacia = s.responde(*w, "");
        QCOMPARE(vacia.size(), 1);
        QVERIFY(vacia[0] == EscenaConstruccion::Error(FilaError::CajaVacia) || vacia[0] == EscenaConstruccion::Error(FilaError::FaltaPolinomio));
        // An unfinished sum is rejected with one message; only the count is checked.
        QCOMPARE(s.responde(*w, "x+").size(), 1);
        // Neither failure moves on to the q box or locks the p box.
        QCOMPARE(w->IndiceCaja(), 0);
        QVERIFY(!w->RtpPidePoliR(0)->Locked());
    }
};

QTEST_MAIN(tst_Construcciones)
#include "tst_Construcciones.moc"
