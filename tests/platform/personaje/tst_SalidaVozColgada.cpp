// A speech engine that hangs never holds the program: with an engine whose
// constructor does not return, and with one whose client thread sits in a
// read on a stream (holding that stream's lock), the assistant's sentences
// pass on the balloon's own clock and the program ends at once with its
// status, writing out what it left in its output.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TstSalidaVozColgada : public QObject {
    Q_OBJECT
private slots:
    void terminaConMotorColgado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("cuando");
        for (const char *motor : {"constructor", "cliente"})
            for (const char *cuando : {"fin", "frase"})
                QTest::addRow("%s, %s", motor, cuando) << motor << cuando;
    }

    void terminaConMotorColgado()
    {
        QFETCH(QString, motor);
        QFETCH(QString, cuando);
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QUORVANE_MOTOR_COLGADO"), motor);
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QStringLiteral(QUORVANE_VOZ_COLGADA), {cuando});
        QVERIFY(hijo.waitForStarted());

        QByteArray salida;
        QElapsedTimer espera;
        espera.start();
        while (!salida.contains("saliendo\n") && espera.elapsed() < 30000)
            if (hijo.waitForReadyRead(1000))
                salida += hijo.readAllStandardOutput();
        QVERIFY2(salida.contains("saliendo\n"), salida.constData());
        QElapsedTimer fin;
        fin.start();
        // The goal is well under a second; the bound leaves room for a
        // loaded machine.
        const bool termino = hijo.waitForFinished(5000);
        const qint64 ms = fin.elapsed();
        if (!termino)
            hijo.kill();
        QVERIFY2(termino, "the program did not end");
        qInfo("ended %lld ms after leaving its event loop", static_cast<long long>(ms));
        salida += hijo.readAllStandardOutput();
        QCOMPARE(hijo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(hijo.exitCode(), 7);
        QVERIFY2(salida.endsWith("saliendo\nfin\n"), salida.constData());

        if (cuando == QLatin1String("fin")) {
            // Every sentence shown, and the three gone within their reading
            // times (1.2 s) and the voice's one wait for the first (0.5 s),
            // with room for a loaded machine; waiting on the voice for each
            // would take more than 10 s.
            QCOMPARE(salida.count("dicho "), 3);
            const auto cola = QRegularExpression(QStringLiteral("cola (\\d+)")).match(QString::fromUtf8(salida));
            QVERIFY2(cola.hasMatch(), salida.constData());
            QVERIFY2(cola.captured(1).toInt() < 6000, salida.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TstSalidaVozColgada)
#include "tst_SalidaVozColgada.moc"
