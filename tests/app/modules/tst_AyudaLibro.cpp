// The help launcher: a missing or broken book is told once per try and
// nothing fails; the built book opens at the topic asked for, its links
// and its contents list lead to their pages inside the viewer, and the
// viewer walks back and forth through the pages seen.
#include "AyudaLibro.h"
#include "DoblesVentanas.h"
#include "Sesion.h"
#include "EstadoCompartido.h"
#include "RutaPrograma.h"
#include "VisorAyuda.h"

#include "EsperaModal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <filesystem>

// Stands for the desktop's browser: records what it is asked to open.
class EscritorioPrueba : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the slot, in the order asked; the link test expects it to stay empty.
    QList<QUrl> abiertos;
public slots:
    // QDesktopServices::setUrlHandler is given this slot by the name "abre", so renaming it breaks
    // the routing of qthelp links here.
    void abre(const QUrl &url) { abiertos << url; }
};

namespace {
// The first link of the page to another page of the book, and a point on
// it in the page's viewport (scrolled into view).
std::pair<QUrl, QPoint> PrimerEnlace(QTextBrowser &pagina)
{
    // Blocks and fragments are walked in document order, so the first link that qualifies is the
    // one returned.
    for (QTextBlock b = pagina.document()->begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment trozo = f.fragment();
            const QString destino = trozo.charFormat().anchorHref();
            // Skips text without a link, anchors inside the same page (starting with '#') and
            // fragments under two characters, so the middle of the fragment is surely inside the
            // link text.
            if (destino.isEmpty() || destino.startsWith('#') || trozo.length() < 2)
                continue;
            QTextCursor cursor(pagina.document());
            // The caret goes to the middle of the link, e.g. a fragment at position 10 with length
            // 6 puts it at 13.
            cursor.setPosition(trozo.position() + trozo.length() / 2);
            pagina.setTextCursor(cursor);
            // Scrolls the page so the caret rectangle lies inside the viewport; otherwise the
            // click point could fall outside what is shown.
            pagina.ensureCursorVisible();
            // A relative href is resolved against the page's own URL so it can be compared with
            // the viewer's Pagina().
            return {pagina.source().resolved(QUrl(destino)), pagina.cursorRect(cursor).center()};
        }
    }
    // With no link found the URL is empty, so the caller's isValid() check fails.
    return {};
}

// Clicks the button each toolbar shows for the action; if the action is on no toolbar nothing is
// clicked.
void PulsaEnBarra(QMainWindow &ventana, QAction *accion)
{
    for (QToolBar *barra : ventana.findChildren<QToolBar *>())
        if (QWidget *tecla = barra->widgetForAction(accion))
            QTest::mouseClick(tecla, Qt::LeftButton);
}
} // namespace

class tst_AyudaLibro : public QObject {
    Q_OBJECT

private:
    // The book the build made next to the program, if it was made.
    static QString LibroConstruido()
    {
        // The path is taken from the test program's folder, so it depends on where the build puts
        // the binaries.
        const QString libro = QCoreApplication::applicationDirPath() + "/../bin/data/texto/Quorvane.qch";
        // An empty string means the book is missing, and each test that needs it is skipped.
        return QFileInfo::exists(libro) ? QFileInfo(libro).canonicalFilePath() : QString();
    }

    Sesion sesion; // a fresh run for each test

private slots:
    // Shared state, the session and any help viewer are dropped before each test, so a viewer made
    // by an earlier test is never reused.
    void init()
    {
        OlvidaEstadoCompartido();
        sesion = Sesion{};
        OlvidaObjetoAyuda();
    }
    void cleanup()
    {
        // The viewer is forgotten and the program folder reset to empty, so later tests do not
        // look inside a temporary folder that is gone.
        OlvidaObjetoAyuda();
        FijaCarpetaPrograma({});
    }

    void elLibroEstaEnLaCarpetaDelPrograma()
    {
        CarpetaTemporal carpeta;
        // The folder and file are written in mixed case; the test expects the path back with the
        // case as it is on disk.
        carpeta.Escribe("Texto/quorvane.QCH", "x");
        FijaCarpetaPrograma(carpeta.Ruta());
        QCOMPARE(LibroAyudaPrograma(), (carpeta.Ruta() / "Texto" / "quorvane.QCH").string());
    }

    void sinLibroUnMensajePorIntento()
    {
        // The given path is kept verbatim in the session even though no file is there.
        PoneArchivoAyuda(sesion, "/no/existe/Quorvane.qch");
        QCOMPARE(sesion.ArchivoAyuda, std::string("/no/existe/Quorvane.qch"));
        plataforma::ContestadorPrueba cajas;
        // Creating the viewer fails and exactly one message box is shown, naming the missing file
        // and titled with the application name.
        QVERIFY(!CreaObjetoAyuda(sesion));
        QCOMPARE(cajas.Cuenta(), 1);
        QVERIFY(cajas.Textos().at(0).contains("Quorvane.qch"));
        QCOMPARE(cajas.Titulos().at(0), QCoreApplication::applicationName());
        // A second try shows a second box: the message comes once per try, not once per run.
        MuestraAyuda(sesion, 1);
        QCOMPARE(cajas.Cuenta(), 2);
        QVERIFY(ObjAyuda() == nullptr);
    }

    void libroRotoTambienSeDice()
    {
        CarpetaTemporal carpeta;
        // A file with the right name whose content is not a help book.
        carpeta.Escribe("texto/Quorvane.qch", "esto no es un libro");
        PoneArchivoAyuda(sesion, (carpeta.Ruta() / "texto" / "Quorvane.qch").string());
        plataforma::ContestadorPrueba cajas;
        // A broken book also gives exactly one box and leaves no viewer.
        MuestraAyuda(sesion, 1);
        QCOMPARE(cajas.Cuenta(), 1);
        QVERIFY(ObjAyuda() == nullptr);
    }

    void abreElTemaPedido()
    {
        const QString libro = LibroConstruido();
        if (libro.isEmpty())
            QSKIP("the help book was not built (target quorvane_datos)");
        PoneArchivoAyuda(sesion, libro.toStdString());
        plataforma::ContestadorPrueba cajas;
        MuestraAyuda(sesion, 1);
        QCOMPARE(cajas.Cuenta(), 0);
        auto *visor = static_cast<VisorAyuda *>(ObjAyuda());
        QVERIFY(visor);
        QVERIFY(visor->isVisible());
        QVERIFY(visor->Pagina().toString().endsWith("introduccion.html"));
        QVERIFY(visor->navegador()->toPlainText().contains("Quorvane"));

        // Topic 6 moves the same viewer to raices.html; no second viewer is made.
        MuestraAyuda(sesion, 6);
        QVERIFY(visor->Pagina().toString().endsWith("raices.html"));
        QCOMPARE(ObjAyuda(), visor); // made once

        // A topic the book does not have leaves the page as it was.
        MuestraAyuda(sesion, 9999);
        // Topic 9999 keeps the page and shows no box.
        QVERIFY(visor->Pagina().toString().endsWith("raices.html"));
        QCOMPARE(cajas.Cuenta(), 0);
    }

    void losEnlacesLlevanASuPaginaDentroDelVisor()
    {
        const QString libro = LibroConstruido();
        if (libro.isEmpty())
            QSKIP("the help book was not built (target quorvane_datos)");
        EscritorioPrueba escritorio;
        // qthelp URLs that reach the desktop are routed to the recorder, so any link that leaves
        // the viewer shows up in escritorio.abiertos.
        QDesktopServices::setUrlHandler("qthelp", &escritorio, "abre");
        PoneArchivoAyuda(sesion, libro.toStdString());
        plataforma::ContestadorPrueba cajas;
        MuestraAyuda(sesion, 1);
        auto *visor = static_cast<VisorAyuda *>(ObjAyuda());
        QVERIFY(visor && QTest::qWaitForWindowExposed(visor));
        const QUrl portada = visor->Pagina();
        // A freshly opened viewer has no history, so both back and forward start disabled.
        QVERIFY(!visor->atras()->isEnabled());
        QVERIFY(!visor->adelante()->isEnabled());

        const auto [destino, punto] = PrimerEnlace(*visor->navegador());
        // The link must lead to another page; only the fragment is removed before comparing with
        // the front page.
        QVERIFY(destino.isValid() && destino.adjusted(QUrl::RemoveFragment) != portada);
        QTest::mouseClick(visor->navegador()->viewport(), Qt::LeftButton, {}, punto);
        QCOMPARE(visor->Pagina(), destino);
        QVERIFY(!visor->navegador()->toPlainText().isEmpty());
        QVERIFY(escritorio.abiertos.isEmpty()); // nothing handed to the desktop

        // Going back returns to the front page and enables forward.
        PulsaEnBarra(*visor, visor->atras());
        QCOMPARE(visor->Pagina(), portada);
        QVERIFY(visor->adelante()->isEnabled());
        PulsaEnBarra(*visor, visor->adelante());
        QCOMPARE(visor->Pagina(), destino);
        // After going forward to the newest page there is nothing further ahead.
        QVERIFY(!visor->adelante()->isEnabled());
        // The handler is removed before escritorio is destroyed at the end of the test.
        QDesktopServices::unsetUrlHandler("qthelp");
        QCOMPARE(cajas.Cuenta(), 0);
    }

    void elContenidoLlevaASusPaginas()
    {
        const QString libro = LibroConstruido();
        if (libro.isEmpty())
            QSKIP("the help book was not built (target quorvane_datos)");
        PoneArchivoAyuda(sesion, libro.toStdString());
        MuestraAyuda(sesion, 1);
        auto *visor = static_cast<VisorAyuda *>(ObjAyuda());
        QVERIFY(visor && QTest::qWaitForWindowExposed(visor));
        QHelpContentWidget *lista = visor->contenido();
        auto *modelo = qobject_cast<QHelpContentModel *>(lista->model());
        QVERIFY(modelo);
        // The content model is built in the background, so this polls until it has finished and
        // has rows.
        QTRY_VERIFY(!modelo->isCreatingContents() && modelo->rowCount() > 0);
        // The page shown is marked in the list.
        QCOMPARE(modelo->contentItemAt(lista->currentIndex())->url(), visor->Pagina());

        // Another page of the list, as the student clicks it.
        QModelIndex otra;
        for (int i = 0; i < modelo->rowCount() && !otra.isValid(); ++i) {
            const QModelIndex capitulo = modelo->index(i, 0);
            // j = -1 stands for the chapter entry itself, then its children are tried; the first
            // entry whose URL differs from the page shown is taken.
            for (int j = -1; j < modelo->rowCount(capitulo) && !otra.isValid(); ++j) {
                const QModelIndex indice = j < 0 ? capitulo : modelo->index(j, 0, capitulo);
                if (modelo->contentItemAt(indice)->url() != visor->Pagina())
                    otra = indice;
            }
        }
        QVERIFY(otra.isValid());
        // Scrolled first so that visualRect gives a point inside the viewport.
        lista->scrollTo(otra);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(otra).center());
        QCOMPARE(visor->Pagina(), modelo->contentItemAt(otra)->url());
        // A page reached through the list enters the history, so back becomes enabled.
        QVERIFY(visor->atras()->isEnabled());
    }

    void libroSinColeccionSeRegistraAparte()
    {
        const QString libro = LibroConstruido();
        if (libro.isEmpty())
            QSKIP("the help book was not built (target quorvane_datos)");
        CarpetaTemporal carpeta;
        const QString copia = QString::fromStdString((carpeta.Ruta() / "Quorvane.qch").string());
        QVERIFY(QFile::copy(libro, copia));
        // The cache is sent into the temporary folder, where the book is registered since the copy
        // has no collection next to it.
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((carpeta.Ruta() / "cache").string()));
        PoneArchivoAyuda(sesion, copia.toStdString());
        plataforma::ContestadorPrueba cajas;
        // Topic 8 opens signo.html.
        MuestraAyuda(sesion, 8);
        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(cajas.Cuenta(), 0);
        QVERIFY(ObjAyuda());
        QVERIFY(static_cast<VisorAyuda *>(ObjAyuda())->Pagina().toString().endsWith("signo.html"));
    }

    // With a home that cannot be written (the cache folder lies under a
    // plain file), the book registers in the temporary folder; when that
    // cannot be written either, the student is told so in Spanish alone.
    void sinCarpetaPersonalEscribible()
    {
        const QString libro = LibroConstruido();
        if (libro.isEmpty())
            QSKIP("the help book was not built (target quorvane_datos)");
        CarpetaTemporal carpeta;
        // A plain file named "bloqueo", so a cache path under it cannot be created.
        carpeta.Escribe("bloqueo", "un archivo, no una carpeta");
        std::filesystem::create_directories(carpeta.Ruta() / "tmp");
        const QString copia = QString::fromStdString((carpeta.Ruta() / "Quorvane.qch").string());
        QVERIFY(QFile::copy(libro, copia));
        const QByteArray bloqueada = QByteArray::fromStdString((carpeta.Ruta() / "bloqueo" / "x").string());
        // The current TMPDIR is kept so it can be restored at the end.
        const QByteArray temporal = qgetenv("TMPDIR");
        qputenv("XDG_CACHE_HOME", bloqueada);
        // The first try has a writable temporary folder, so the book still opens.
        qputenv("TMPDIR", QByteArray::fromStdString((carpeta.Ruta() / "tmp").string()));
        PoneArchivoAyuda(sesion, copia.toStdString());
        plataforma::ContestadorPrueba cajas;
        MuestraAyuda(sesion, 8);
        QCOMPARE(cajas.Cuenta(), 0);
        QVERIFY(ObjAyuda());
        // The viewer is forgotten so the next call tries to register the book again.
        OlvidaObjetoAyuda();

        // Now the temporary folder points under the plain file as well, so neither place can be
        // written.
        qputenv("TMPDIR", bloqueada);
        MuestraAyuda(sesion, 8);
        qunsetenv("XDG_CACHE_HOME");
        // An empty saved TMPDIR is treated as unset and removed rather than set to empty.
        if (temporal.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", temporal);
        QVERIFY(ObjAyuda() == nullptr);
        QCOMPARE(cajas.Cuenta(), 1);
        const QString texto = cajas.Textos().at(0);
        QVERIFY2(texto.startsWith("No se pudo abrir el libro de ayuda ") && texto.endsWith(" ni en la temporal"),
                 qPrintable(texto));
    }
};

QTEST_MAIN(tst_AyudaLibro)
#include "tst_AyudaLibro.moc"
