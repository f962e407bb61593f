// The help window as the student meets it: the pages of each help topic
// behind the toolbar's "ayuda", its place and its way out, the texts another
// window writes into it, missing pages, and "ayuda" and "apoyo" pressed in
// exercises of the hub and of the graph road.
#include "tst_HubSesion.h"
#include "Sesion.h"
#include "tst_PrincipalArranque.h"
#include "TextoPagina.h"

#include "CajaPagina.h"
#include "CatalogoEjercicios.h"
#include "ListaOpciones.h"
#include "NumerosPantalla.h"
#include "frmApoyoRtf.h"
#include "frmAyuda.h"

#include "Twips.h"
#include "princip.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTemporaryDir>

using plataforma::TwipsAPixeles;

namespace {
// "ayuda" pressed on the toolbar with the screen's help topic numAyuda.
frmAyuda *PulsaAyuda(frmMdiCalcDife &principal, int numAyuda)
{
    principal.sesion().NumAyuda = static_cast<std::int16_t>(numAyuda);
    principal.botonPorClave(QStringLiteral("ayuda"))->trigger();
    return frmAyuda::Existente();
}
} // namespace

class tst_Ayuda : public QObject {
    Q_OBJECT

private slots:
    void paginasDeCadaTema_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<QString>("cuerpo");     // page under "\ayuda", or none
        QTest::addColumn<QString>("titulo");     // page under "\rotulo", or a fixed text
        QTest::addColumn<QString>("observa");    // page under "\observa"
        QTest::newRow("0 inicio") << int(Ayuda::Inicio) << "ayuMnuInicio" << "titu0" << "obser0";
        QTest::newRow("6 raíz real") << int(Ayuda::RaizReal) << "ayuRaiReal" << "Encontrar el valor de una raíz real"
                                     << "obser1";
        QTest::newRow("2 a la orden") << int(Ayuda::PolinomioAMedida) << "ayuMnuConstPoli"
                                      << "Eliges características del polinomio a analizar" << "obser0";
        QTest::newRow("4 mismo título") << int(Ayuda::ConceptosGrafica) << "AyuConcepGrafi"
                                        << "Eliges características del polinomio a analizar" << "obser0";
        QTest::newRow("12 mismo cuerpo que 4") << int(Ayuda::EmpezarAConstruir) << "AyuConcepGrafi"
                                               << "¿Cómo empezar a construir?" << "obser2";
        QTest::newRow("61 título fijo tal cual") << int(Ayuda::RectaTangente) << "ayuRecTang"
                                                 << "¿Cómo reconozco cada curva?" << "obser2";
        for (int tema : {23, 28, 57, 59, 68, 99, -1})
            QTest::addRow("%d sin páginas", tema) << tema << "" << "" << "obser0";
    }
    void paginasDeCadaTema()
    {
        QFETCH(int, tema);
        QFETCH(QString, cuerpo);
        QFETCH(QString, titulo);
        QFETCH(QString, observa);
        ArranquePrueba p;
        QVERIFY(p.Carga());
        p.CierraPortada();
        frmAyuda *w = PulsaAyuda(*p.principal, tema);
        QVERIFY(w);
        // Modal, through the one modal wait, under its own caption.
        QCOMPARE(p.cajas.Titulos(), QStringList{"Quorvane: Ayuda"});
        QCOMPARE(w->windowTitle(), QStringLiteral("Quorvane: Ayuda"));

        const auto pagina = [](const char *carpeta, const QString &nombre) {
            return TextoPagina(std::string(carpeta) + "\\" + nombre.toStdString() + ".html");
        };
        QCOMPARE(w->rtbAyudaDes()->toPlainText(), cuerpo.isEmpty() ? QString() : pagina("ayuda", cuerpo));
        const bool tituloEsPagina = titulo.startsWith(QLatin1String("titu"));
        QCOMPARE(w->rtbtitulo()->toPlainText(), tituloEsPagina ? pagina("rotulo", titulo) : titulo);
        QCOMPARE(w->rtbObserva()->toPlainText(), pagina("observa", observa));
        QVERIFY(!w->rtbObserva()->toPlainText().isEmpty());
    }

    void cadaAyudaEsUnaVentanaNuevaQueCierraSuBoton()
    {
        ArranquePrueba p;
        QVERIFY(p.Carga());
        p.CierraPortada();
        QPointer<frmAyuda> primera = PulsaAyuda(*p.principal, Ayuda::RaizReal);
        QVERIFY(primera);
        // Beside the panel, below the toolbar, ending above the usable height.
        const QPoint lugar = p.principal->area()->mapToGlobal(
            QPoint(p.sesion.AnchoPanel + TwipsAPixeles(40), TwipsAPixeles(650)));
        QCOMPARE(primera->pos(), lugar);
        QVERIFY(primera->pos().y() + primera->height() <= p.principal->area()->mapToGlobal(QPoint(0, p.sesion.AltoUtil)).y());

        QPointer<frmAyuda> segunda = PulsaAyuda(*p.principal, Ayuda::Paridad);
        ArranquePrueba::Suelta();
        QVERIFY(!primera);
        QVERIFY(segunda);
        QCOMPARE(segunda->rtbtitulo()->toPlainText(), QStringLiteral("¿Como resolver la paridad de la función?"));

        segunda->show();
        QTest::mouseClick(segunda->CmdAyuda(), Qt::LeftButton);
        ArranquePrueba::Suelta();
        QVERIFY(!segunda);
        QVERIFY(!frmAyuda::Existente());
    }

    // Every topic's title whole in its box, no scroll bar, on one line
    // (a smaller font where it must, never below 9 points), on a 1024 by
    // 768 screen and a wider one.
    void titulosEnterosYEnUnaLinea_data()
    {
        FilasDePantalla();
    }
    void titulosEnterosYEnUnaLinea()
    {
        QFETCH(QSize, pantalla);
        ArranquePrueba p;
        QVERIFY(p.Carga());
        p.CierraPortada();
        p.principal->resize(pantalla);
        p.principal->show();
        TomaMedidas(p.sesion);
        int vistos = 0;
        for (int tema = 0; tema < 100; ++tema) {
            frmAyuda *w = PulsaAyuda(*p.principal, tema);
            QVERIFY(w);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const CajaPagina *t = w->rtbtitulo();
            const QString texto = t->toPlainText().trimmed();
            if (texto.isEmpty())
                continue;
            ++vistos;
            const QString donde = QStringLiteral("%1: %2").arg(tema).arg(texto);
            QVERIFY2(std::ceil(t->document()->size().height()) <= t->viewport()->height(), qPrintable(donde));
            QVERIFY2(!t->verticalScrollBar()->isVisible(), qPrintable(donde));
            int lineas = 0;
            for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next())
                lineas += b.layout() ? b.layout()->lineCount() : 0;
            QVERIFY2(lineas == 1, qPrintable(donde));
            QTextCursor letra(t->document());
            letra.movePosition(QTextCursor::NextCharacter);
            QVERIFY(letra.charFormat().font().pointSizeF() >= 9);
        }
        QVERIFY(vistos > 20);
    }

    void f1EsLaAyuda()
    {
        ArranquePrueba p;
        QVERIFY(p.Carga());
        p.CierraPortada();
        p.principal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.principal.get()));
        QTest::keyClick(p.principal.get(), Qt::Key_F1);
        QVERIFY(frmAyuda::Existente());
        QCOMPARE(frmAyuda::Existente()->rtbAyudaDes()->toPlainText(), TextoPagina("\\ayuda\\ayuMnuInicio.html"));
    }

    void textosDeOtraVentanaSinEsperar()
    {
        // The calculator's own help: plain texts, the window modeless, and
        // opened again it is the same window with the new texts.
        ArranquePrueba p;
        QVERIFY(p.Carga());
        p.CierraPortada();
        const int esperas = p.cajas.Cuenta();
        frmAyuda *w = frmAyuda::AbreTextos(QStringLiteral("¿Como operar la calculadora?"),
                                           QStringLiteral("Esta calculadora opera en forma normal. <b>"),
                                           QStringLiteral("Oprime cerrar, para cancelar esta información."));
        QVERIFY(w);
        QCOMPARE(p.cajas.Cuenta(), esperas);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QCOMPARE(w->rtbtitulo()->toPlainText(), QStringLiteral("¿Como operar la calculadora?"));
        QCOMPARE(w->rtbAyudaDes()->toPlainText(), QStringLiteral("Esta calculadora opera en forma normal. <b>"));
        QCOMPARE(w->rtbObserva()->toPlainText(), QStringLiteral("Oprime cerrar, para cancelar esta información."));

        QCOMPARE(frmAyuda::AbreTextos(QStringLiteral("Otra"), QString(), QString()), w);
        QCOMPARE(w->rtbtitulo()->toPlainText(), QStringLiteral("Otra"));
        QVERIFY(w->rtbAyudaDes()->toPlainText().isEmpty());
        QTest::keyClick(w, Qt::Key_Escape);
        ArranquePrueba::Suelta();
        QVERIFY(!frmAyuda::Existente());
    }

    void paginasQueFaltanLoDicen()
    {
        ArranquePrueba p;
        QVERIFY(p.Carga());
        p.CierraPortada();
        // The body of topic 6 is there but empty, its remark is a picture
        // under the page's name, and the body of topic 0 was saved by a
        // Latin-1 editor; nothing else is there.
        QTemporaryDir otra;
        const auto escribe = [&otra](const char *nombre, const QByteArray &bytes) {
            QVERIFY(QDir(otra.path()).mkpath(QFileInfo(otra.filePath(QString::fromLatin1(nombre))).path()));
            QFile f(otra.filePath(QString::fromLatin1(nombre)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        escribe("ayuda/ayuRaiReal.html", {});
        escribe("observa/obser1.html", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        escribe("ayuda/ayuMnuInicio.html", "<html><body><p>Las ra\xED" "ces de P(x) \x93reales\x94</p></body></html>");
        FijaCarpetaPrograma(otra.path().toStdString());
        const QString falta = QStringLiteral("No se pudo encontrar el archivo ");
        frmAyuda *w = PulsaAyuda(*p.principal, Ayuda::RaizReal);
        QVERIFY(w);
        QCOMPARE(w->rtbAyudaDes()->toPlainText(), falta + "ayuRaiReal.html");
        QCOMPARE(w->rtbObserva()->toPlainText(), falta + "obser1.html");
        // A fixed title is no page: it still shows.
        QCOMPARE(w->rtbtitulo()->toPlainText(), QStringLiteral("Encontrar el valor de una raíz real"));
        w = PulsaAyuda(*p.principal, Ayuda::Inicio);
        QCOMPARE(w->rtbtitulo()->toPlainText(), falta + "titu0.html");
        QCOMPARE(w->rtbAyudaDes()->toPlainText(), QStringLiteral("Las raíces de P(x) “reales”"));
        // A topic without pages is not a missing page.
        w = PulsaAyuda(*p.principal, 23);
        QVERIFY(w->rtbAyudaDes()->toPlainText().isEmpty());
        QCOMPARE(p.cajas.Titulos(), (QStringList{"Quorvane: Ayuda", "Quorvane: Ayuda", "Quorvane: Ayuda"}));
    }

    void ayudaYApoyoEnLosEjercicios()
    {
        // An exercise of the hub, then one of the graph of P: each key
        // opens the pages of the screen in front, and is closed again.
        SesionPrueba s;
        const auto abre = [&s](const char *clave) {
            QAction *boton = s.principal->botonPorClave(QString::fromLatin1(clave));
            if (!boton->isEnabled())
                return QStringLiteral("%1 apagada").arg(clave);
            boton->trigger();
            QString visto;
            if (frmAyuda *a = frmAyuda::Existente()) {
                visto = a->rtbtitulo()->toPlainText() + " | " + a->rtbAyudaDes()->toPlainText();
                a->CmdAyuda_Click();
            } else if (frmApoyoRtf *a = frmApoyoRtf::Existente()) {
                visto = a->lblapoyo1()->text() + " | " + a->rchTextoPrinc()->toPlainText();
                a->cmdCancelar_Click();
            }
            SesionPrueba::Suelta();
            return visto;
        };
        const auto apoyo = [&s](int fila) {
            return QString::fromStdString(s.sesion.ListaApoyos.Texto(0, fila)) + " | "
                   + TextoPagina("\\apoyo" + s.sesion.ListaApoyos.Texto(1, fila));
        };
        const QString paridad = QStringLiteral("¿Como resolver la paridad de la función? | ")
                                + TextoPagina("\\ayuda\\ayuParidad.html");

        s.DaPolinomio(QStringLiteral("x^3-x"));
        s.Hub()->OptCalcConcepto(2)->click();
        QCOMPARE(abre("ayuda"), paridad);
        QCOMPARE(abre("apoyo"), apoyo(Apoyo::Paridad));
        CierraEjercicios();
        SesionPrueba::Suelta();

        ListaOpciones camino;
        QVERIFY(AbreEjercicio(2, Camino::GraficaPoli, camino));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ParidadEnGrafica));
        QCOMPARE(abre("ayuda"), paridad);
        QCOMPARE(abre("apoyo"), apoyo(Apoyo::ParidadEnGrafica));
        CierraEjercicios();
    }
};

QTEST_MAIN(tst_Ayuda)
#include "tst_Ayuda.moc"
