// Start-up with real table files in a temporary program folder, and the
// stack of screen contexts on a recording main window.
#include "DoblesVentanas.h"
#include "EstadoCompartido.h"
#include "Sesion.h"
#include "RutaPrograma.h"
#include "princip.h"

#include "EsperaModal.h"
#include "LlamadasVentana.h"
#include "NumerosPantalla.h"
#include "Regional.h"

#include <QWidget>
#include <QtTest>

#include <memory>

// Start-up and the screen-context stack, driven against a recording main window and table files
// written into a temporary folder that init makes the program folder.
class tst_princip : public QObject {
    Q_OBJECT

private:
    // Replaced in each init, so every test writes its tables into an empty folder.
    std::unique_ptr<CarpetaTemporal> carpeta;
    // Ventanas().principal returns this window, so the title and buttons a context sets can be
    // read back by Toma.
    VentanaPrincipalGrabadora principal;
    // Counts calls to Ventanas().anuncio: a successful start-up makes one, a restart from any
    // level makes another.
    int anuncios = 0;

    // An indexed message list with every row 0..n, row k saying "Mensaje k.";
    // sin leaves that row out.
    static QString TablaMensajes(int n, int sin = -1)
    {
        // The first line is the count, then one row per index; TablaMensajes(2, 1) gives "2", then
        // the rows for 0 and 2 only.
        QString t = QString::number(n) + QLatin1Char('\n');
        for (int k = 0; k <= n; ++k)
            if (k != sin)
                t += QStringLiteral("%1,\"Mensaje %1.\",\"\"\n").arg(k);
        return t;
    }

    // Writes the four tables start-up reads, the message tables reaching UltimoErrorUsado and
    // UltimoExitoUsado so every row a window shows is present.
    void EscribeTablas()
    {
        // A table with no index column: Texto(1, 2) reads "signo.html", column 1 of row 2.
        carpeta->Escribe("apoyo/ListaApoyos.txt", "2\n\"raíz\",\"raices.html\"\n\"signo\",\"signo.html\"\n");
        carpeta->Escribe("apoyo/listaSaltos.txt", "1\n\"Raíces\",\"apoyo\\raices.html\"\n");
        carpeta->Escribe("Errores y Exitos/Errores.txt",
                         TablaMensajes(UltimoErrorUsado).toStdString());
        carpeta->Escribe("Errores y Exitos/Exitos.txt",
                         TablaMensajes(UltimoExitoUsado).toStdString());
    }

    // Pushes a context whose every field tells its number apart.
    void Empuja(int k)
    {
        // Slots 0 and 9 stay false; slot i takes bit i % 4 of k, so k = 5 (binary 101) sets slots
        // 2, 4, 6 and 8.
        std::array<bool, 10> flags{};
        for (int i = 1; i <= 8; ++i)
            flags[static_cast<std::size_t>(i)] = ((k >> (i % 4)) & 1) != 0;
        // Help number k and support number 100 + k keep each level's context distinct from its
        // neighbours'.
        EntraPantalla(sesion, static_cast<std::int16_t>(k), static_cast<std::int16_t>(100 + k), flags,
                      "Quorvane: pantalla " + std::to_string(k));
    }

    // Everything a context change can alter; the defaulted == compares every field, so one
    // differing button fails the match.
    struct Foto {
        std::string titulo;
        std::array<bool, 9> botones;
        std::int16_t ayuda, apoyo;
        bool operator==(const Foto &) const = default;
    };
    // Title and buttons come from the recording window, help and support numbers from the session.
    Foto Toma() const { return {principal.titulo, principal.botones, sesion.NumAyuda, sesion.NumApoyo}; }

    // The start context enables only buttons 1, 5 and 6 of 1..8; slot 0 is not checked.
    void VerificaContextoInicial()
    {
        QCOMPARE(principal.titulo, std::string("Quorvane"));
        QCOMPARE(sesion.NumAyuda, std::int16_t(Ayuda::Inicio));
        QCOMPARE(sesion.NumApoyo, std::int16_t(Apoyo::Polinomio));
        const bool esperado[9] = {false, true, false, false, false, true, true, false, false};
        for (int i = 1; i <= 8; ++i)
            QVERIFY2(principal.botones[static_cast<std::size_t>(i)] == esperado[i], qPrintable(QString::number(i)));
    }

    Sesion sesion; // a fresh run for each test

private slots:
    // The program folder must point at the new temporary folder before any test calls Inicia or
    // ArranquePrograma, which read their tables from it.
    void init()
    {
        OlvidaEstadoCompartido();
        sesion = Sesion{};
        carpeta = std::make_unique<CarpetaTemporal>();
        FijaCarpetaPrograma(carpeta->Ruta());
        principal = VentanaPrincipalGrabadora{};
        anuncios = 0;
        Ventanas() = {};
        Ventanas().principal = [this] { return &principal; };
        Ventanas().anuncio = [this] { ++anuncios; };
        rt::FijaSeparadorLocal('.');
    }
    // Clearing the program folder means a later test that sets nothing falls back to the folder
    // the environment names.
    void cleanup()
    {
        Ventanas() = {};
        FijaCarpetaPrograma({});
        rt::FijaSeparadorLocal('.');
    }

    void arranqueConTodasLasTablas()
    {
        EscribeTablas();
        plataforma::ContestadorPrueba cajas;
        // Filled with true so the check below shows that start-up clears every concept.
        sesion.ConceptoResuelto.fill(true);
        QVERIFY(ArranquePrograma(sesion));
        // ContestadorPrueba counts the message boxes shown while it lives; a good start-up shows
        // none.
        QCOMPARE(cajas.Cuenta(), 0);
        // Start-up itself pushes the start context, leaving one level.
        QCOMPARE(sesion.NivelPila, 1);
        VerificaContextoInicial();
        QCOMPARE(anuncios, 1);
        for (bool resuelto : sesion.ConceptoResuelto)
            QVERIFY(!resuelto);
        QCOMPARE(sesion.ListaApoyos.Texto(1, 2), std::string("signo.html"));
        // For indexed tables, Texto(0, k) is the message text of the row with index k.
        QCOMPARE(sesion.Errores.Texto(0, 180), std::string("Mensaje 180."));
        QCOMPARE(sesion.Exitos.Texto(0, 72), std::string("Mensaje 72."));
        QCOMPARE(sesion.ListaSaltos.Texto(0, 1), std::string("Raíces"));
    }

    // Each row names one table to break; the tables are read in the order ListaApoyos,
    // listaSaltos, Errores, Exitos, and leidas is the failing table's place in that order.
    void tablaQueFalla_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("contenido"); // empty: the file is missing
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("leidas"); // tables read before the failing one
        const QString apoyos = "No se pudo encontrar el archivo ListaApoyos";
        const QString saltos = "No se pudo encontrar el archivo ListaSaltos";
        const QString errores = "No se pudo encontrar el archivo de errores";
        const QString exitos = "No se pudo encontrar el archivo de exitos";
        // A count beyond the records, or an index beyond the count.
        const QString mal = "5\n9,\"a\",\"b\"\n\"c\",\"d\"\n";
        // Whole records, but the file ends before the row of its count.
        const QString cortada = "5\n1,\"a\",\"b\"\n2,\"c\",\"d\"\n";
        // Cut inside its last text.
        const QString apoyosCortada = "2\n\"polinomio\",\"\\polinomio.html\"\n\"construir\",\"\\construc";
        // Dropping the last 12 characters leaves the final row's quoted text unterminated.
        QString erroresCortada = TablaMensajes(UltimoErrorUsado);
        erroresCortada.chop(12);
        QTest::newRow("sin ListaApoyos") << "apoyo/ListaApoyos.txt" << QString() << apoyos << 0;
        QTest::newRow("ListaApoyos corta") << "apoyo/ListaApoyos.txt" << mal << apoyos << 0;
        QTest::newRow("ListaApoyos cortada en un texto") << "apoyo/ListaApoyos.txt" << apoyosCortada << apoyos << 0;
        QTest::newRow("sin listaSaltos") << "apoyo/listaSaltos.txt" << QString() << saltos << 1;
        QTest::newRow("listaSaltos corta") << "apoyo/listaSaltos.txt" << mal << saltos << 1;
        QTest::newRow("sin Errores") << "Errores y Exitos/Errores.txt" << QString() << errores << 2;
        QTest::newRow("Errores mal") << "Errores y Exitos/Errores.txt" << mal << errores << 2;
        QTest::newRow("Errores cortada") << "Errores y Exitos/Errores.txt" << cortada << errores << 2;
        QTest::newRow("Errores cortada en un texto") << "Errores y Exitos/Errores.txt" << erroresCortada << errores << 2;
        // Whole, but short of the rows the windows show.
        QTest::newRow("Errores hasta 100") << "Errores y Exitos/Errores.txt" << TablaMensajes(100) << errores << 2;
        // The count matches, but one row in the middle is absent; that alone must fail.
        QTest::newRow("Errores sin la 120") << "Errores y Exitos/Errores.txt"
                                            << TablaMensajes(UltimoErrorUsado, 120) << errores << 2;
        // An older table, whole up to the row before the last one a window
        // shows: a refused text would show the generic row instead.
        QTest::newRow("Errores sin la ultima nombrada")
            << "Errores y Exitos/Errores.txt" << TablaMensajes(FilaError::RaicesDemasiadoJuntas - 1) << errores << 2;
        // Missing row 0 fails too: every index from 0 up must be present.
        QTest::newRow("sin Exitos") << "Errores y Exitos/Exitos.txt" << QString() << exitos << 3;
        QTest::newRow("Exitos mal") << "Errores y Exitos/Exitos.txt" << mal << exitos << 3;
        QTest::newRow("Exitos cortada") << "Errores y Exitos/Exitos.txt" << cortada << exitos << 3;
        QTest::newRow("Exitos hasta 77") << "Errores y Exitos/Exitos.txt" << TablaMensajes(77) << exitos << 3;
        QTest::newRow("Exitos sin la 0") << "Errores y Exitos/Exitos.txt"
                                         << TablaMensajes(UltimoExitoUsado, 0) << exitos << 3;
    }
    void tablaQueFalla()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, contenido);
        QFETCH(QString, mensaje);
        QFETCH(int, leidas);
        EscribeTablas();
        // An empty content stands for a missing file.
        if (contenido.isEmpty())
            carpeta->Borra(archivo.toStdString());
        else
            carpeta->Escribe(archivo.toStdString(), contenido.toStdString());
        plataforma::ContestadorPrueba cajas;
        // One fatal box with the failing table's message is the whole outcome.
        QVERIFY(!Inicia(sesion));
        QCOMPARE(cajas.Cuenta(), 1);
        QCOMPARE(cajas.Titulos().at(0), QString("ERRor Fatal"));
        QCOMPARE(cajas.Textos().at(0), mensaje);
        // The tables after the failing one are not read.
        const TablaTextos *orden[] = {&sesion.ListaApoyos, &sesion.ListaSaltos, &sesion.Errores, &sesion.Exitos};
        // Only tables after the failing one are checked: with leidas 2 (Errores fails), just
        // Exitos must be empty.
        for (int i = leidas + 1; i < 4; ++i)
            QVERIFY(orden[i]->Vacia());
        // ArranquePrograma fails on the same tables and makes no announcement.
        QVERIFY(!ArranquePrograma(sesion));
        QCOMPARE(anuncios, 0);
    }

    void arranqueConLosDatosDelPrograma()
    {
        FijaCarpetaPrograma({}); // the folder the environment names
        // Runs only where QUORVANE_DATA_DIR names the real data folder.
        if (qEnvironmentVariableIsEmpty("QUORVANE_DATA_DIR"))
            QSKIP("QUORVANE_DATA_DIR is not set");
        plataforma::ContestadorPrueba cajas;
        QVERIFY(ArranquePrograma(sesion));
        QCOMPARE(cajas.Cuenta(), 0);
        QVERIFY(!sesion.Errores.Texto(0, 180).empty());
        QVERIFY(!sesion.Exitos.Texto(0, 72).empty());
        // The shipped support list has at least 83 rows.
        QVERIFY(sesion.ListaApoyos.UltimaFila() >= 83);
    }

    void medidasYSeparador()
    {
        EscribeTablas();
        // A window one pixel wider than a 1024 desktop.
        principal.ancho = 1025;
        principal.alto = 990;
        principal.altoBarra = 45;
        principal.anchoEscritorio = 1024;
        // The locale's comma becomes the session's decimal separator.
        rt::FijaSeparadorLocal(',');
        QVERIFY(Inicia(sesion));
        QCOMPARE(sesion.SeparadorDecimal, std::string(","));
        QCOMPARE(sesion.AnchoPantalla, 1025);
        QCOMPARE(sesion.AltoPantalla, 990);
        QCOMPARE(sesion.AltoUtil, 990 - 86); // 990 - 85.5, the half to the even neighbour
        // The panel takes four tenths of the width (1025 × 0.4 = 410) and the graph starts where
        // it ends (1025 − 410 = 615).
        QCOMPARE(sesion.AnchoPanel, 410);
        QCOMPARE(sesion.IzqGrafica, 615);
        QVERIFY(sesion.Pantalla1024);
        QVERIFY(!sesion.PantallaMayor);
        for (bool b : sesion.EstadoBarra)
            QVERIFY(b);

        // Wide screens fit: no 16-bit limit on the measures.
        principal.ancho = 40000;
        principal.anchoEscritorio = 40000;
        rt::FijaSeparadorLocal('.');
        QVERIFY(Inicia(sesion));
        QCOMPARE(sesion.SeparadorDecimal, std::string("."));
        QCOMPARE(sesion.AnchoPanel, 16000);
        QVERIFY(!sesion.Pantalla1024);
        QVERIFY(sesion.PantallaMayor);
    }

    void empujarYSacarDejaTodoComoEstaba()
    {
        sesion.NumAyuda = Ayuda::PolinomioDado;
        sesion.NumApoyo = Apoyo::Conceptos;
        const Foto antes = Toma();
        std::array<bool, 10> todos;
        todos.fill(true);
        // Every button flag set, so button 1 is enabled while this context is on top.
        EntraPantalla(sesion, Ayuda::RaizReal, Apoyo::RaizReal, todos, "Quorvane: Raíces");
        QCOMPARE(sesion.NivelPila, 1);
        QCOMPARE(principal.titulo, std::string("Quorvane: Raíces"));
        QCOMPARE(sesion.NumAyuda, std::int16_t(Ayuda::RaizReal));
        QCOMPARE(sesion.NumApoyo, std::int16_t(Apoyo::RaizReal));
        QVERIFY(principal.botones[1]);
        RegresaPantalla(sesion, 1);
        QCOMPARE(sesion.NivelPila, 0);
        QVERIFY(Toma() == antes); // button 1 disabled again
    }

    // fotos[k - 1] is taken just before push k, so popping level k must bring back exactly that
    // snapshot.
    void cincuentaYUnNiveles()
    {
        std::vector<Foto> fotos;
        for (int k = 1; k <= 51; ++k) {
            fotos.push_back(Toma());
            Empuja(k);
        }
        QCOMPARE(sesion.NivelPila, 51);
        for (int k = 51; k >= 1; --k) {
            RegresaPantalla(sesion, 1);
            QVERIFY2(Toma() == fotos[static_cast<std::size_t>(k - 1)], qPrintable(QString::number(k)));
        }
        QCOMPARE(sesion.NivelPila, 0);
        // Far beyond the original 100 levels as well.
        for (int k = 1; k <= 250; ++k)
            Empuja(k);
        // Popping 249 of 250 levels leaves the context of the first push.
        RegresaPantalla(sesion, 249);
        QCOMPARE(principal.titulo, std::string("Quorvane: pantalla 1"));
        QCOMPARE(sesion.NivelPila, 1);
    }

    void sacarDeMasDejaElContextoInicial()
    {
        EscribeTablas();
        QVERIFY(ArranquePrograma(sesion));
        Empuja(5);
        RegresaPantalla(sesion, 3); // level 2, then the start context twice
        QCOMPARE(sesion.NivelPila, 0);
        VerificaContextoInicial();
        RegresaPantalla(sesion, 1);
        VerificaContextoInicial();
        RegresaPantalla(sesion, -2); // does nothing
        VerificaContextoInicial();

        // Without a start-up either: the start context, not a blank one.
        OlvidaEstadoCompartido();
        sesion = Sesion{};
        // Filled as a start-up would leave it, because the start context's buttons follow
        // EstadoBarra, as the restart test shows with flag 5.
        sesion.EstadoBarra.fill(true);
        RegresaPantalla(sesion, 1);
        VerificaContextoInicial();
    }

    void volverAEmpezarDesdeCualquierNivel()
    {
        EscribeTablas();
        QVERIFY(ArranquePrograma(sesion));
        for (int k = 1; k <= 4; ++k)
            Empuja(k);
        // The restart keeps this cleared flag: button 5 stays off in the start context.
        sesion.EstadoBarra[5] = false; // a window cleared a flag since the start
        sesion.ConceptoResuelto.fill(true);
        sesion.ConceptoActual = 5;
        // Popping to 0 restarts: one level, a second announcement, concepts cleared and
        // ConceptoActual set back to 0.
        RegresaPantalla(sesion, 0);
        QCOMPARE(sesion.NivelPila, 1);
        QCOMPARE(anuncios, 2);
        QCOMPARE(principal.titulo, std::string("Quorvane"));
        QVERIFY(!principal.botones[5]);
        QVERIFY(principal.botones[1] && principal.botones[6]);
        for (bool resuelto : sesion.ConceptoResuelto)
            QVERIFY(!resuelto);
        QCOMPARE(sesion.ConceptoActual, std::int16_t(0));
        // The context under the start context is the start context itself.
        Empuja(9);
        RegresaPantalla(sesion, 5);
        QCOMPARE(principal.titulo, std::string("Quorvane"));
        QCOMPARE(sesion.NumApoyo, std::int16_t(Apoyo::Polinomio));
    }

    void cursorAlCentro()
    {
        QCOMPARE(PuntoCentral(100, 50, 301, 150), QPoint(200, 100)); // 200.5 to the even 200
        QCOMPARE(PuntoCentral(101, 50, 302, 151), QPoint(202, 100)); // 201.5 -> 202, 100.5 -> 100
        QCOMPARE(PuntoCentral(0, 0, 0, 0), QPoint(0, 0));
        // The cursor position is compared with the window's rectangle as the platform reports it,
        // not with the geometry set here.
        QWidget ventana;
        ventana.setGeometry(100, 50, 200, 100);
        CentraCursor(ventana);
        const plataforma::RectanguloPantalla r = plataforma::RectanguloVentana(ventana);
        QCOMPARE(plataforma::UltimaPosicionCursor(), PuntoCentral(r.izquierda, r.arriba, r.derecha, r.abajo));
    }
};

QTEST_MAIN(tst_princip)
#include "tst_princip.moc"
