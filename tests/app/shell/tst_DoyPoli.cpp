// The polynomial to order: degree, parity and a quality line give a
// polynomial; "Otro" gives another; "Continuar" makes it current.
#include "tst_HubSesion.h"
#include "Sesion.h"

#include "ListasCualidades.h"
#include "NumerosPantalla.h"
#include "frmDoyPoli.h"

#include "generapoli.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>

class tst_DoyPoli : public QObject {
    Q_OBJECT

private:
    static frmDoyPoli *Abre(SesionPrueba &s)
    {
        s.Hub()->mnuTuEliges()->trigger();
        return SesionPrueba::Ventana<frmDoyPoli>();
    }
    // Sets a different value first so that the second setValue always changes the spin box and
    // fires its change handling, even when it already shows the wanted degree. For example, degree
    // 1 goes through 2, and any other degree goes through 1.
    static void Grado(frmDoyPoli &w, int grado)
    {
        w.UpdGrado()->setValue(grado == 1 ? 2 : 1);
        w.UpdGrado()->setValue(grado);
    }

private slots:
    // Degrees outside 1 to 12 give empty lists. The second argument changes the count: degree 5
    // gives 6 lines with false and 5 with true.
    void listasPorGradoYParidad()
    {
        QCOMPARE(ListaCualidades(1, false), QStringList{QStringLiteral("Una raíz")});
        QCOMPARE(ListaCualidades(1, true), QStringList{QStringLiteral("Una raíz")});
        QCOMPARE(ListaCualidades(4, true).value(2), QStringLiteral("2 ó 4 raíces reales, 3 puntos críticos"));
        QCOMPARE(ListaCualidades(5, false).size(), 6);
        QCOMPARE(ListaCualidades(5, true).size(), 5);
        // The texts keep their double blanks.
        QCOMPARE(ListaCualidades(7, false).value(4),
                 QStringLiteral("5 puntos de inflexión, 5 puntos críticos, 7  raíces reales"));
        QCOMPARE(ListaCualidades(12, true).value(3),
                 QStringLiteral("2 puntos de inflexión, 2 puntos críticos, raíz séxtuple"));
        QVERIFY(ListaCualidades(0, false).isEmpty());
        QVERIFY(ListaCualidades(13, true).isEmpty());
        for (int g = 1; g <= 12; ++g)
            for (bool sin : {false, true})
                for (const QString &linea : ListaCualidades(g, sin))
                    QVERIFY(!linea.isEmpty());
    }

    void gradoParidadCualidadYContinuar()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        // A nonzero concept is set here so that the reset to 0 after "Continuar" can be seen
        // further down.
        s.sesion.ConceptoActual = 2;
        frmDoyPoli *w = Abre(s);
        QVERIFY(w);
        // Opening the window pushes exactly one level onto the session stack, and activation must
        // not add another.
        QCOMPARE(s.sesion.NivelPila, nivel + 1);
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Propone un polinomio"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Elegir grado y cualidades del polinomio por analizar"));
        QVERIFY(!w->optparidad1()->isEnabled());
        // Waiting for the degree, both options already say what they are.
        QCOMPARE(w->optparidad1()->text(), QStringLiteral("Impar "));
        QCOMPARE(w->optparidad2()->text(), QStringLiteral("Sin paridad"));
        QVERIFY(!w->cmdListo()->Enabled());
        QVERIFY(!s.Hub()->mnupoliadios()->isEnabled());
        // Activation puts its context back without pushing another.
        w->alActivar();
        w->alActivar();
        QCOMPARE(s.sesion.NivelPila, nivel + 1);

        // After a degree is chosen, the parity option is enabled and renamed, but the quality list
        // stays disabled until a parity is picked.
        Grado(*w, 4);
        QCOMPARE(w->Txtgrado()->text(), QStringLiteral("4"));
        QCOMPARE(w->optparidad1()->text(), QStringLiteral("Par "));
        QVERIFY(w->optparidad1()->isEnabled());
        QVERIFY(!w->CmbCualidades()->isEnabled());
        QTest::mouseClick(w->optparidad1(), Qt::LeftButton);
        QVERIFY(w->optparidad1()->isChecked());
        // Degree 4 with the first option checked gives 3 lines, matching ListaCualidades(4, true),
        // whose third line is checked in listasPorGradoYParidad.
        QCOMPARE(w->CmbCualidades()->count(), 3);
        QCOMPARE(w->CmbCualidades()->itemText(1), QStringLiteral("Dos raíces reales, un punto crítico"));
        QVERIFY(!w->cmdListo()->Enabled());
        // setCurrentIndex does not emit activated, so the signal is raised by hand to stand for
        // the user's choice. Only that choice enables cmdListo.
        w->CmbCualidades()->setCurrentIndex(1);
        emit w->CmbCualidades()->activated(1);
        QVERIFY(w->cmdListo()->Enabled());

        SesionPrueba::Pulsa(w->cmdListo());
        // The first parity option is stored as paridad 0, and cualidad is the list index chosen
        // above.
        QCOMPARE(w->grado(), std::int16_t(4));
        QCOMPARE(w->paridad(), std::int16_t(0));
        QCOMPARE(w->cualidad(), std::int16_t(1));
        // Once the polynomial is shown, the degree is locked and "Listo" gives way to the display.
        QVERIFY(w->rtfdoypoli()->isVisible());
        QVERIFY(!w->cmdListo()->isVisible());
        QVERIFY(!w->UpdGrado()->isEnabled());
        QVERIFY(w->poliAzar());
        QCOMPARE(w->poliAzar()->Grado(), std::int16_t(4));
        const PoliPtr antes = w->poliAzar();

        // "Otro" replaces the shown polynomial with a new object of the same degree. The check
        // compares pointers, not text.
        SesionPrueba::Pulsa(w->cmdotro());
        const PoliPtr mostrado = w->poliAzar();
        QVERIFY(mostrado != antes);
        QCOMPARE(mostrado->Grado(), std::int16_t(4));
        QVERIFY(!w->rtfdoypoli()->Text().empty());

        // A polynomial drawn elsewhere before "Continuar" is not the one shown.
        const PoliPtr otro = DamePolinomioProblema(3, 1, 2);
        SesionPrueba::Pulsa(w->CmdPasa());
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmDoyPoli>());
        // "Continuar" pops back to the starting level and makes the shown polynomial, not the one
        // drawn elsewhere, the current one.
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(s.sesion.PoliDado);
        QCOMPARE(s.sesion.PoliActual->Polin(), mostrado);
        // The session is left at concept 0, with the guide at "instrucciones" and the help set for
        // a given polynomial.
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(0));
        QCOMPARE(s.sesion.PasoGuia, std::string("instrucciones"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::PolinomioDado));
        frmPolical *hub = s.Hub();
        QVERIFY(hub->fraTitulo()->isVisible());
        QVERIFY(hub->mnuMenuConPoli()->isEnabled());
        QVERIFY(hub->mnupoliadios()->isEnabled());
        QVERIFY(!hub->mnuSePropoPoli()->isEnabled());
    }

    void sinParidadYGradoUno()
    {
        SesionPrueba s;
        frmDoyPoli *w = Abre(s);
        Grado(*w, 1);
        // The first option reads "Impar " for degree 1, and choosing the other option unchecks it.
        QCOMPARE(w->optparidad1()->text(), QStringLiteral("Impar "));
        QTest::mouseClick(w->optparidad2(), Qt::LeftButton);
        QVERIFY(w->optparidad2()->isChecked());
        QVERIFY(!w->optparidad1()->isChecked());
        // One line here matches ListaCualidades for degree 1, which is "Una raíz" under either
        // parity.
        QCOMPARE(w->CmbCualidades()->count(), 1);
        // A new degree clears the parity and the list.
        Grado(*w, 3);
        QVERIFY(!w->optparidad2()->isChecked());
        QCOMPARE(w->CmbCualidades()->count(), 0);
        QVERIFY(!w->CmbCualidades()->isEnabled());
    }

    void cancelarYRegresar()
    {
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        frmDoyPoli *w = Abre(s);
        // The cancel handler is called directly. The stack returns to its level with no polynomial
        // given, and the hub's menu entries are enabled again.
        w->cmdcancela_Click();
        SesionPrueba::Suelta();
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(!s.sesion.PoliDado);
        QVERIFY(s.Hub()->mnuSePropoPoli()->isEnabled());
        QVERIFY(s.Hub()->mnupoliadios()->isEnabled());

        w = Abre(s);
        // The window's exit menu entry closes it the same way as cancel and leaves the stack level
        // unchanged.
        w->mnuSalidaEliges()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmDoyPoli>());
        QCOMPARE(s.sesion.NivelPila, nivel);
    }

    void cadaLineaSeLeeEntera()
    {
        // The chosen line stays on view once the list closes: the longest
        // line of any degree fits the box, and the box fits the window.
        SesionPrueba s;
        frmDoyPoli *w = Abre(s);
        QComboBox *c = w->CmbCualidades();
        QStyleOptionComboBox opcion;
        opcion.initFrom(c);
        // This is the width the style gives the combo box's text field, which excludes the arrow
        // button, so a line that fits here is shown whole once the list closes.
        const int campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c).width();
        for (int g = 1; g <= 12; ++g)
            for (bool sin : {false, true})
                for (const QString &linea : ListaCualidades(g, sin))
                    QVERIFY2(c->fontMetrics().horizontalAdvance(linea) <= campo, qPrintable(linea));
        // The combo box's right edge, mapped into the window, must not pass the window's width.
        QVERIFY(c->mapTo(w, QPoint(c->width(), 0)).x() <= w->width());
    }
};

QTEST_MAIN(tst_DoyPoli)
#include "tst_DoyPoli.moc"
