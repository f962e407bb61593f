// The tangent and normal windows from the hub: the three exercises, each
// check with its message, the wrong curve flashed while its message is up,
// the tolerances, the abscissa box, the tool, and the fresh start.
#include "EscenaGraficas.h"
#include "../modules/MarcasDecimales.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"
#include "frmRectaNormal.h"
#include "frmRectang.h"

#include "RichTextBox.h"
#include "RichTextPolin.h"

#include <QFrame>
#include <QPointer>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {
// Draws of "Quorvane propone el problema" for x^2 - 4 (degree 2, recipe
// 0, 0: a sign, 1 and 4), then the abscissa: a sign and r2 (Xmax 3.96).
void ProgramaParabola(float r2)
{
    // Queues the eight draws in the order the existing comment lists; only the last draw varies.
    // The tests show that AbscisaUno leads to the abscissa 1 and AbscisaCero leads to the abscissa
    // 0.
    rt::ProgramaAzar({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f, 0.0f, r2});
}
// Gives x = 1 on x^2 - 4, where P(1) = -3 and P'(1) = 2. The tangent is therefore y = 2(x - 1) - 3
// = 2x - 5, and the normal is y = -0.5(x - 1) - 3 = -0.5x - 2.5.
constexpr float AbscisaUno = 0.3f;
// Gives x = 0, where P'(0) = 0 for x^2 - 4. The normal is then the vertical line x = 0 and not a
// line of the form y = mx + b.
constexpr float AbscisaCero = 0.0f;

// Draws of the line at a point: u, v, the line's sign and slope, the
// intercept's sign and size, then the abscissa's sign and size.
void ProgramaRecta(float pendiente, float ordenada, float signoAbscisa, float abscisa)
{
    // Only the slope, intercept and abscissa draws vary between tests. The tests show that (0.25,
    // 0.15, 0.1, 0.2) yields 3x+2 at -1, and (0.15, 0, 0, 0.2) yields 2x+1 at 1.
    rt::ProgramaAzar({0.5f, 0.0f, 0.0f, pendiente, 0.0f, ordenada, signoAbscisa, abscisa});
}

// Opens a window through the hub's menu action, which the user would otherwise click. It then
// looks up the session's window of type T, so the caller can test the result for null.
template <class T> T *Abre(QAction *menu)
{
    menu->trigger();
    return SesionPrueba::Ventana<T>();
}
frmRectang *AbreTangente(SesionPrueba &s) { return Abre<frmRectang>(s.Hub()->mnuRectang()); }
frmRectaNormal *AbreNormal(SesionPrueba &s) { return Abre<frmRectaNormal>(s.Hub()->mnuRectaNormal()); }

// Clears the answer box before typing, so that text left from an earlier answer in the same window
// is not joined to the new one. It then submits with "Listo".
void Contesta(VentanaRecta *w, const QString &texto)
{
    SesionPrueba::Pulsa(w->cmdBorrar());
    SesionPrueba::Escribe(*w->RtpPidePoliR(), texto);
    SesionPrueba::Pulsa(w->cmdListo());
}

// The main graph while each message is up.
struct VistaMensaje {
    // Holds one frame per message shown, in order, so a test can count the messages and inspect
    // the graph as each one appeared.
    QList<QImage> imagenes;
    void observa(SesionPrueba &s)
    {
        // Takes a deep copy because the graph is redrawn once the message closes. A shared QImage
        // would otherwise show the restored picture and not the one under the message. The
        // callback keeps references to this object and to s.
        s.alMensaje = [this, &s] { imagenes << s.Grafica()->picejGraf().Imagen().copy(); };
    }
};

QRgb Pixel(const PictureEjes &graf, double x, double y)
{
    // Converts graph coordinates to pixels with the graph's own scaling. It then forces the alpha
    // byte to full, because qRgb always sets full alpha and the image's alpha must not affect the
    // comparison.
    return graf.Imagen().pixel(graf.EscalaX(x), graf.EscalaY(y)) | 0xff000000u;
}

// The point's mark: some pixel within a few of (x, y) has the colour.
bool MarcaEn(const PictureEjes &graf, double x, double y, QRgb color)
{
    const QImage &imagen = graf.Imagen();
    // Scans a 9 by 9 pixel square centred on the point and returns on the first pixel that
    // matches. This allows for a mark drawn slightly off the exact scaled pixel.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if ((imagen.pixel(graf.EscalaX(x) + dx, graf.EscalaY(y) + dy) | 0xff000000u) == color)
                return true;
    return false;
}
} // namespace

class tst_Rectas : public QObject {
    Q_OBJECT

private slots:
    void tangenteAlCargar()
    {
        SesionPrueba s;
        QVERIFY(s.Hub()->mnuRectang()->isEnabled());
        // Reads the stack level before the window opens, so the comparison below shows that
        // opening the window pushes exactly one level.
        const int nivel = s.sesion.NivelPila;
        frmRectang *w = AbreTangente(s);
        QVERIFY(w);
        QCOMPARE(s.sesion.NivelPila, nivel + 1);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("RECTA  TANGENTE"));
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Cálculo de Recta Tangente"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::RectasInicio));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::RectaTangente));
        QVERIFY(w->UCMarcoDeri()->isVisible());
        QCOMPARE(w->LblGrafiCon()->text(), Instrucciones(Instruccion::TangenteInicio));
        QVERIFY(!w->UCMarcoMedio()->isVisible() && !w->fraHerramienta()->isVisible());
        QVERIFY(!w->cmdListo()->Enabled() && !w->cmdCancelar()->Enabled());
        QVERIFY(w->RtpPidePoliR()->Locked());
        QVERIFY(w->mnuOpciones()->isEnabled());
        QVERIFY(s.Grafica()->fraAnuncio()->isVisible());
        // While the tangent window is open, this hub entry is disabled. Leaving with "al menú
        // anterior" enables it again.
        QVERIFY(!s.Hub()->mnuProbDiver()->isEnabled());
    }

    void tangenteQuorvanePropone_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("destello");
        // The expected line at x = 1 is 2x - 5. "2x-4" keeps the slope and changes only the
        // intercept, while "3x-5" keeps the intercept and changes only the slope.
        QTest::newRow("right") << "2x-5" << Exito(FilaExito::TangenteCorrecta) << false;
        QTest::newRow("intercept") << "2x-4" << SesionPrueba::Error(FilaError::OrdenadaEquivocada) << true;
        QTest::newRow("slope") << "3x-5" << SesionPrueba::Error(FilaError::PendienteEquivocada) << true;
        // A polynomial of degree two is rejected for its degree without being drawn, which is why
        // destello is false in this row.
        QTest::newRow("degree") << "x^2" << SesionPrueba::Error(FilaError::TangenteGradoMayor) << false;
    }
    void tangenteQuorvanePropone()
    {
        QFETCH(QString, respuesta);
        QFETCH(QString, mensaje);
        QFETCH(bool, destello);
        SesionPrueba s;
        frmRectang *w = AbreTangente(s);
        // The level is taken after the window is open. A correct answer must therefore leave the
        // stack where this window put it, even though a fresh window replaces it.
        const int nivel = s.sesion.NivelPila;
        ProgramaParabola(AbscisaUno);
        w->mnuMaquinaPropone()->trigger();
        QCOMPARE(QString::fromStdString(w->RtfDasPoli2()->Text()), QStringLiteral("x2-4"));
        QCOMPARE(w->AbscisaPunto(), 1.0);
        QCOMPARE(w->LblRecTan(2)->text(), QStringLiteral("En el punto de abscisa x =  1"));
        QCOMPARE(w->LblRecTan(1)->text(), Instrucciones(Instruccion::TangenteEcuacion));
        QVERIFY(!w->mnuOpciones()->isEnabled());
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::RectaTangente));
        PictureEjes &graf = s.Grafica()->picejGraf();
        QVERIFY(graf.isVisible());
        // P in cyan and the point (1, -3) in red.
        QVERIFY(PixelesDeColor(graf.Imagen(), 3) > 50);
        // The point (1, P(1)) = (1, -3) lies on x^2 - 4.
        QVERIFY(MarcaEn(graf, 1, -3, qRgb(255, 0, 0)));
        // This frame is the reference used both for the flash check under the message and for the
        // check that the graph is restored afterwards.
        const QImage antes = graf.Imagen().copy();

        VistaMensaje vista;
        vista.observa(s);
        Contesta(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{mensaje});
        QCOMPARE(vista.imagenes.size(), 1);
        // Success is decided from the row's expected message and not from a separate column, so
        // only the "right" row follows the fresh-window branch.
        const bool acierto = mensaje == Exito(FilaExito::TangenteCorrecta);
        if (acierto) {
            // The line drawn in blue while the message is up; then a fresh window.
            QVERIFY(PixelesDeColor(vista.imagenes[0], 1) > 50);
            // Only after Suelta does the lookup find a window other than w, which shows that the
            // replacement takes effect at that point.
            SesionPrueba::Suelta();
            frmRectang *nueva = SesionPrueba::Ventana<frmRectang>();
            QVERIFY(nueva && nueva != w);
            QVERIFY(nueva->mnuOpciones()->isEnabled());
            QVERIFY(nueva->RtpPidePoliR()->Text().isEmpty() && nueva->RtpPidePoliR()->Locked());
            QVERIFY(s.Grafica()->fraAnuncio()->isVisible());
            QCOMPARE(s.sesion.NivelPila, nivel);
            // A correct answer leaves no current polynomial in the session, so the next exercise
            // starts without one.
            QVERIFY(!s.sesion.PoliActual);
        } else {
            // When the intercept or the slope is wrong, the student's wrong line is drawn while
            // the message is up. When the degree is wrong, the frame under the message is
            // identical to the earlier one.
            QCOMPARE(vista.imagenes[0] != antes, destello);
            // Once the message is closed the graph is as it was.
            QCOMPARE(graf.Imagen(), antes);
            QVERIFY(!w->RtpPidePoliR()->Locked());
            // After a wrong answer the box is unlocked and keeps the student's text, so the
            // student can correct it and submit again.
            QCOMPARE(w->RtpPidePoliR()->Text().isEmpty(), false);
        }
    }

    // An empty answer: message 125 or 224, as the draw says.
    void tangenteVacia()
    {
        SesionPrueba s;
        frmRectang *w = AbreTangente(s);
        ProgramaParabola(AbscisaUno);
        w->mnuMaquinaPropone()->trigger();
        // One draw before each press decides which empty-answer message appears. In this test 0.0
        // gives CajaVacia and 0.05 gives FaltaPolinomio, in the order the list below compares.
        rt::ProgramaAzar({0.0f});
        SesionPrueba::Pulsa(w->cmdListo());
        rt::ProgramaAzar({0.05f});
        SesionPrueba::Pulsa(w->cmdListo());
        QCOMPARE(s.mensajes, (QStringList{SesionPrueba::Error(FilaError::CajaVacia),
                                          SesionPrueba::Error(FilaError::FaltaPolinomio)}));
        QVERIFY(!w->RtpPidePoliR()->Locked());
    }

    // The tool evaluates P and P' at any x; "Cancelar" starts afresh.
    void tangenteHerramientaYCancelar()
    {
        SesionPrueba s;
        frmRectang *w = AbreTangente(s);
        const int nivel = s.sesion.NivelPila;
        ProgramaParabola(AbscisaUno);
        w->mnuMaquinaPropone()->trigger();
        PanelHerramientas *h = w->herramientas();
        QVERIFY(w->fraHerramienta()->isVisible());
        QCOMPARE(h->lblPuntual1()->text(), QStringLiteral("P("));
        Teclea(*h->cajaPunto(), QStringLiteral("3"));
        SesionPrueba::Pulsa(h->cmdListoPuntual());
        // The polynomial is x^2 - 4, so P(3) = 9 - 4 = 5.
        QCOMPARE(h->LblPuntual()->text(), QStringLiteral("5"));
        // Selecting the second option turns the tool to the derivative, which changes its label
        // and tab. The value 3 is left in the box, and P'(3) = 2 · 3 = 6.
        h->OptPuntPolioDeri(1)->click();
        QCOMPARE(h->lblPuntual1()->text(), QStringLiteral("P´("));
        QCOMPARE(h->stabRaices()->tabText(0), QStringLiteral("Evaluación puntual de la derivada"));
        SesionPrueba::Pulsa(h->cmdListoPuntual());
        QCOMPARE(h->LblPuntual()->text(), QStringLiteral("6"));

        // A wrong answer is followed by Cancelar, and the test then shows that Cancelar still
        // produces a fresh window at the same stack level.
        Contesta(w, QStringLiteral("3x-5"));
        SesionPrueba::Pulsa(w->cmdCancelar());
        SesionPrueba::Suelta();
        frmRectang *nueva = SesionPrueba::Ventana<frmRectang>();
        QVERIFY(nueva && nueva != w);
        QVERIFY(nueva->UCMarcoDeri()->isVisible() && nueva->mnuOpciones()->isEnabled());
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(MenusPrincipalesActivos(s));

        // "al menú anterior": back to the hub, no current polynomial.
        nueva->mnuAnterior()->trigger();
        SesionPrueba::Suelta();
        // Leaving through "al menú anterior" pops one level below the tangent window, which
        // returns to the hub.
        QVERIFY(!SesionPrueba::Ventana<frmRectang>());
        QCOMPARE(s.sesion.NivelPila, nivel - 1);
        QVERIFY(!s.sesion.PoliActual && !s.sesion.PidePoliDesdeEjercicio);
        QVERIFY(s.Hub()->mnuProbDiver()->isEnabled());
    }

    void tangenteRectaEnUnPunto_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("mensaje");
        // The given line is y = 3x + 2 at x = -1, where y = -1. For x^2 + 5x + 3, P(-1) = 1 - 5 +
        // 3 = -1 and P'(-1) = -2 + 5 = 3, so both the value and the slope match.
        QTest::newRow("right") << "x^2+5x+3" << Exito(FilaExito::TangenteCorrecta);
        // The answer must be a polynomial of degree at least two. The given line itself is
        // rejected on its degree, before any check of its slope or value.
        QTest::newRow("a line") << "3x+2" << SesionPrueba::Error(FilaError::GradoMenorQueDos);
        // For x^2 + 3x + 2, P'(-1) = 1, not 3. P(-1) = 0 is also wrong, but only the slope message
        // is expected, so the slope is judged first.
        QTest::newRow("slope") << "x^2+3x+2" << SesionPrueba::Error(FilaError::PendienteNoEsLaDeLaRecta);
        // For x^2 + 5x + 4 the slope P'(-1) = 3 is right, but P(-1) = 0 is not -1.
        QTest::newRow("value") << "x^2+5x+4" << SesionPrueba::Error(FilaError::NoPasaPorPuntoDeRecta);
    }
    void tangenteRectaEnUnPunto()
    {
        QFETCH(QString, respuesta);
        QFETCH(QString, mensaje);
        SesionPrueba s;
        frmRectang *w = AbreTangente(s);
        ProgramaRecta(0.25f, 0.15f, 0.1f, 0.2f);
        w->mnuRectaPunto()->trigger();
        QCOMPARE(QString::fromStdString(w->RtfDasPoli2()->Text()), QStringLiteral("3x+2"));
        QCOMPARE(w->AbscisaPunto(), -1.0);
        QCOMPARE(w->lbldaspolip()->text(), QStringLiteral("y = "));
        QCOMPARE(w->LblRecTan(0)->text(), QStringLiteral("P(x) ="));
        QCOMPARE(w->LblRecTan(1)->text(), Instrucciones(Instruccion::TangenteDaPolinomio));
        QCOMPARE(w->LblRecTan(2)->text(), QStringLiteral("En el punto de abscisa x = -1"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::Polinomio));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::TangenteARectaDada));
        // When the exercise gives a line, the tool's label reads y( and not P(.
        QCOMPARE(w->herramientas()->lblPuntual1()->text(), QStringLiteral("y("));
        QVERIFY(w->RectaDada());
        Contesta(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{mensaje});
    }

    // The student's polynomial: its abscissa asked in the window, then the line.
    void tangenteDelAlumno_data()
    {
        QTest::addColumn<QString>("polinomio");
        QTest::addColumn<QString>("abscisa");
        QTest::addColumn<QString>("recta");
        // For x^3 at 2, P(2) = 8 and P'(2) = 12, so y = 12(x - 2) + 8 = 12x - 16. For 0.1x^2 at 3,
        // P(3) = 0.9 and P'(3) = 0.6, so y = 0.6x - 0.9.
        QTest::newRow("x^3 at 2") << "x^3" << "2" << "12x-16";
        QTest::newRow("0.1x^2 at 3") << "0.1x^2" << "3" << "0.6x-0.9";
        // Decided exactly: in doubles P'(9.1) of the expanded power is -1.48
        // and P(9.1) is -8.3, all rounding.
        QTest::newRow("(x-9.1)^14 at its root") << "(x-9.1)^14" << "9.1" << "0";
    }
    void tangenteDelAlumno()
    {
        QFETCH(QString, polinomio);
        QFETCH(QString, abscisa);
        QFETCH(QString, recta);
        SesionPrueba s;
        frmRectang *w = AbreTangente(s);
        w->mnuProponePoli()->trigger();
        QVERIFY(!MenusPrincipalesActivos(s));
        DaPolinomioEnEntrada(polinomio);
        QVERIFY(w->fraPunto()->isVisible());
        QVERIFY(!MenusPrincipalesActivos(s));
        QCOMPARE(w->LblRecTan(3)->text(), Instrucciones(Instruccion::TangenteAbscisa));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::RectaTangente));
        QVERIFY(w->RtpPidePoliR()->Locked());

        // A bad abscissa is reported and the frame stays.
        Teclea(*w->UCCajaPunto(), QStringLiteral("1/"));
        SesionPrueba::Pulsa(w->cmdListoPunto());
        // Emptying the box through its setter and then submitting gives the empty-number message,
        // which is different from the message for the malformed "1/".
        w->UCCajaPunto()->Text(QString());
        SesionPrueba::Pulsa(w->cmdListoPunto());
        QCOMPARE(s.mensajes, (QStringList{SesionPrueba::Error(FilaError::FaltaDenominador),
                                          SesionPrueba::Error(FilaError::EscribaNumero)}));
        QVERIFY(w->fraPunto()->isVisible());
        // Brought forward again, it still asks for the abscissa of that polynomial.
        w->alActivar();
        QVERIFY(w->fraPunto()->isVisible());
        // The messages are cleared so that the final comparison sees only the message for the
        // answer.
        s.mensajes.clear();

        Teclea(*w->UCCajaPunto(), abscisa);
        SesionPrueba::Pulsa(w->cmdListoPunto());
        QVERIFY(!w->fraPunto()->isVisible());
        QCOMPARE(w->LblRecTan(2)->text(), QStringLiteral("En el punto de abscisa x = ") + abscisa);
        QCOMPARE(w->LblRecTan(1)->text(), Instrucciones(Instruccion::TangenteEcuacion));
        QVERIFY(!w->RtpPidePoliR()->Locked());
        Contesta(w, recta);
        QCOMPARE(s.mensajes, QStringList{Exito(FilaExito::TangenteCorrecta)});
    }

    // The abscissa and the line typed with either decimal mark, whatever the
    // program's separator and the desktop's locale: 1,5 is never 1.
    void tangenteConCualquierMarca_data() { FilasSeparadorYMarca(); }
    void tangenteConCualquierMarca()
    {
        QFETCH(char, separador);
        QFETCH(char, marca);
        SesionPrueba s;
        // The separator is set before the window opens, so the window starts with this setting.
        rt::FijaSeparadorLocal(separador);
        frmRectang *w = AbreTangente(s);
        w->mnuProponePoli()->trigger();
        DaPolinomioEnEntrada(ConMarca("0.5x^2+1", marca));
        Teclea(*w->UCCajaPunto(), ConMarca("1.5", marca));
        SesionPrueba::Pulsa(w->cmdListoPunto());
        QVERIFY(!w->fraPunto()->isVisible());
        QCOMPARE(w->AbscisaPunto(), 1.5);
        // The typed mark may be either character, but the label always shows the abscissa with the
        // program's separator.
        QCOMPARE(w->LblRecTan(2)->text(), QStringLiteral("En el punto de abscisa x = 1") + QLatin1Char(separador) + QLatin1Char('5'));
        // y = P'(1.5)(x - 1.5) + P(1.5)
        Contesta(w, ConMarca("1.5x-0.125", marca));
        QCOMPARE(s.mensajes, QStringList{Exito(FilaExito::TangenteCorrecta)});
    }

    void normalQuorvanePropone_data()
    {
        QTest::addColumn<float>("sorteo");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("right") << AbscisaUno << "-0.5x-2.5" << Exito(FilaExito::NormalCorrecta);
        QTest::newRow("intercept") << AbscisaUno << "-0.5x" << SesionPrueba::Error(FilaError::OrdenadaEquivocada);
        QTest::newRow("slope") << AbscisaUno << "2x-5" << SesionPrueba::Error(FilaError::PendienteEquivocada);
        QTest::newRow("degree") << AbscisaUno << "x^2" << SesionPrueba::Error(FilaError::NormalGradoMayor);
        // The expected slope is -0.5. -0.500009 differs from it by 9e-6, which is within 1e-5 and
        // is accepted. -0.500011 differs by 1.1e-5 and is rejected.
        QTest::newRow("slope within 1e-5") << AbscisaUno << "-0.500009x-2.5" << Exito(FilaExito::NormalCorrecta);
        QTest::newRow("slope beyond 1e-5") << AbscisaUno << "-0.500011x-2.5" << SesionPrueba::Error(FilaError::PendienteEquivocada);
        // At x = 0 the answer "0" stands for the line x = 0, because the label in this case reads
        // " x = ".
        QTest::newRow("vertical x = 0") << AbscisaCero << "0" << Exito(FilaExito::NormalCorrecta);
        // A wrong constant for x = a is about that line, not an intercept.
        QTest::newRow("vertical, wrong") << AbscisaCero << "-4" << SesionPrueba::Error(FilaError::NormalVertical);
    }
    void normalQuorvanePropone()
    {
        QFETCH(float, sorteo);
        QFETCH(QString, respuesta);
        QFETCH(QString, mensaje);
        SesionPrueba s;
        frmRectaNormal *w = AbreNormal(s);
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("RECTA  NORMAL"));
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Cálculo de Recta Normal"));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::RectaNormal));
        ProgramaParabola(sorteo);
        w->mnuMaquinaPropone()->trigger();
        // Only the AbscisaCero draw puts the point where P' is zero, so that draw alone makes the
        // normal vertical.
        const bool vertical = sorteo == AbscisaCero;
        QCOMPARE(w->LblRecTan(0)->text(), vertical ? QStringLiteral(" x = ") : QStringLiteral(" y = "));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::RectaNormal));
        PictureEjes &graf = s.Grafica()->picejGraf();
        const double a = w->AbscisaPunto();
        // The mark sits at (a, a^2 - 4), which is the point of x^2 - 4 at the drawn abscissa, and
        // in this window it has its own colour.
        QVERIFY(MarcaEn(graf, a, a * a - 4, qRgb(128, 0, 0)));
        bool lineaVertical = false;
        // The pixels are sampled at graph x = 0, halfway toward the top and halfway toward the
        // bottom. That column lies on the line x = a only when a = 0, and a wrong vertical answer
        // draws no line there.
        s.alMensaje = [&] {
            // Blue above and below the point, on the line x = a.
            lineaVertical = Pixel(graf, 0, graf.MaxY() * 0.5) == qRgb(0, 0, 128)
                            && Pixel(graf, 0, graf.MinY() * 0.5) == qRgb(0, 0, 128);
        };
        Contesta(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{mensaje});
        // The vertical line appears under the message only for a correct vertical answer. A
        // non-vertical draw never sets lineaVertical, because nothing is blue at both sampled
        // pixels.
        QCOMPARE(lineaVertical, vertical && mensaje == Exito(FilaExito::NormalCorrecta));
    }

    // 0.1x^3 - 0.3x at 1: P'(1) computes as a rounding of 0, not 0, and
    // the normal is still the vertical x = 1.
    void normalVerticalRedondeada_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("mensaje");
        // For 0.1x^3 - 0.3x, P'(1) = 0.3 - 0.3, which computes as a tiny rounding rather than 0.
        // The window still treats the normal as x = 1 and accepts "1".
        QTest::newRow("x = 1") << "1" << Exito(FilaExito::NormalCorrecta);
        QTest::newRow("another constant") << "2" << SesionPrueba::Error(FilaError::NormalVertical);
        // An answer in x is judged as a line with a slope, so it receives the slope message and
        // not the message for the vertical case.
        QTest::newRow("a line") << "x" << SesionPrueba::Error(FilaError::PendienteEquivocada);
    }
    void normalVerticalRedondeada()
    {
        QFETCH(QString, respuesta);
        QFETCH(QString, mensaje);
        SesionPrueba s;
        frmRectaNormal *w = AbreNormal(s);
        w->mnuProponePoli()->trigger();
        DaPolinomioEnEntrada(QStringLiteral("0.1x^3-0.3x"));
        Teclea(*w->UCCajaPunto(), QStringLiteral("1"));
        SesionPrueba::Pulsa(w->cmdListoPunto());
        QCOMPARE(w->LblRecTan(0)->text(), QStringLiteral(" x = "));
        s.mensajes.clear();
        const PictureEjes &graf = s.Grafica()->picejGraf();
        bool lineaVertical = false;
        // The pixel is sampled at graph x = 1, halfway up, where the vertical normal x = 1 must be
        // drawn under the success message.
        s.alMensaje = [&] { lineaVertical = Pixel(graf, 1, graf.MaxY() * 0.5) == qRgb(0, 0, 128); };
        Contesta(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{mensaje});
        QCOMPARE(lineaVertical, mensaje == Exito(FilaExito::NormalCorrecta));
    }

    void normalRectaEnUnPunto_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("mensaje");
        // The given line is 2x + 1 at x = 1, where y = 3, so the normal slope is -1/2. For x^2 -
        // 2.5x + 4.5, P(1) = 3 and P'(1) = -0.5.
        QTest::newRow("parabola") << "x^2-2.5x+4.5" << Exito(FilaExito::NormalDada);
        QTest::newRow("a line is judged too") << "-0.5x+3.5" << Exito(FilaExito::NormalDada);
        QTest::newRow("slope") << "x^2" << SesionPrueba::Error(FilaError::PendienteNormalNoEsLaDeLaRecta);
        // The tangent for the normal: its slope at 1 is the line's own.
        QTest::newRow("tangent") << "(x-1)^2+2x+1" << SesionPrueba::Error(FilaError::PendienteNormalNoEsLaDeLaRecta);
        // For x^2 - 2.5x + 5 the slope -0.5 is right, but P(1) = 3.5 is not 3.
        QTest::newRow("value") << "x^2-2.5x+5" << SesionPrueba::Error(FilaError::NoPasaPorPuntoDeRecta);
    }
    void normalRectaEnUnPunto()
    {
        QFETCH(QString, respuesta);
        QFETCH(QString, mensaje);
        SesionPrueba s;
        frmRectaNormal *w = AbreNormal(s);
        ProgramaRecta(0.15f, 0.0f, 0.0f, 0.2f);
        w->mnuRectaPunto()->trigger();
        QCOMPARE(QString::fromStdString(w->RtfDasPoli2()->Text()), QStringLiteral("2x+1"));
        QCOMPARE(w->AbscisaPunto(), 1.0);
        QCOMPARE(w->LblRecTan(1)->text(), Instrucciones(Instruccion::NormalDaPolinomio));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::NormalARectaDada));
        // The tool evaluates the line only.
        PanelHerramientas *h = w->herramientas();
        QVERIFY(!h->OptPuntPolioDeri(0)->isVisible() && !h->OptPuntPolioDeri(1)->isVisible());
        QCOMPARE(h->stabRaices()->tabText(0), QStringLiteral("Evaluación puntual de y(x)"));
        Teclea(*h->cajaPunto(), QStringLiteral("2"));
        SesionPrueba::Pulsa(h->cmdListoPuntual());
        QCOMPARE(h->LblPuntual()->text(), QStringLiteral("5"));
        Contesta(w, respuesta);
        QCOMPARE(s.mensajes, QStringList{mensaje});
    }

    // Start again from a line window with the entry window open.
    void inicioDesdeLaEntrada()
    {
        SesionPrueba s;
        frmRectaNormal *w = AbreNormal(s);
        w->mnuProponePoli()->trigger();
        QVERIFY(SesionPrueba::Ventana<frmpidepoli>());
        // Inicio is triggered while the entry window is still open. After Suelta both windows are
        // gone, the stack is back at level 1, and all three session flags are cleared.
        w->mnuInicio()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmRectaNormal>() && !SesionPrueba::Ventana<frmpidepoli>());
        QCOMPARE(s.sesion.NivelPila, 1);
        QVERIFY(MenusPrincipalesActivos(s));
        QVERIFY(!s.sesion.PidePoliDesdeEjercicio && !s.sesion.PoliDado && !s.sesion.PoliActual);
    }
    // Left for the previous menu (by its menu or its close box) while the
    // student is still typing a polynomial: the entry window goes with it,
    // its context popped first, and the hub is back at its own level.
    void dejadaConLaEntradaAbierta_data()
    {
        QTest::addColumn<bool>("porElMarco");
        QTest::newRow("anterior") << false;
        QTest::newRow("cierreMarco") << true;
    }
    void dejadaConLaEntradaAbierta()
    {
        QFETCH(bool, porElMarco);
        SesionPrueba s;
        const int nivel = s.sesion.NivelPila;
        const QString titulo = s.principal->windowTitle();
        // QPointer becomes null when its window is deleted, which lets the check below show that
        // both windows were destroyed and not merely hidden.
        QPointer<frmRectang> w = AbreTangente(s);
        w->mnuProponePoli()->trigger();
        QPointer<frmpidepoli> entrada = SesionPrueba::Ventana<frmpidepoli>();
        QVERIFY(entrada);
        // The student goes back to the line window (Ctrl+Tab) and leaves it.
        GestorVentanas::instancia().muestra(w);
        if (porElMarco)
            GestorVentanas::instancia().marcoDe(w)->close();
        else
            w->mnuAnterior()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!w && !entrada);
        QCOMPARE(s.sesion.NivelPila, nivel);
        // The hub's title is restored along with the stack level, which shows that the entry
        // window's context was popped as well.
        QCOMPARE(s.principal->windowTitle(), titulo);
        QVERIFY(MenusPrincipalesActivos(s));
        QVERIFY(!s.sesion.PidePoliDesdeEjercicio);
    }
};

// QTEST_MAIN provides main, which creates the application object and runs each private slot above
// as a test function, each _data slot feeding the slot with its name.
QTEST_MAIN(tst_Rectas)
#include "tst_Rectas.moc"
