// The modal wait: answered by a test without showing anything, or waited
// on for real until the window closes.
#include "CajaMensaje.h"
#include "EsperaModal.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_EsperaModal : public QObject {
    Q_OBJECT

private slots:
    void elContestadorAnteriorVuelveAlTerminar()
    {
        int externas = 0;
        plataforma::FijaContestador([&](QWidget &) { ++externas; return 0; });
        {
            plataforma::ContestadorPrueba prueba;
            plataforma::CajaMensaje("a");
            QCOMPARE(externas, 0);
        }
        plataforma::CajaMensaje("b");
        QCOMPARE(externas, 1);
        plataforma::FijaContestador({});
    }

    // A stage made while the previous one still stands (the usual
    // `stage = std::make_unique<...>()`): the old helper goes first, and
    // neither its end nor the new one's may leave a helper that is gone
    // answering, nor a real wait behind.
    void contestadoresQueSeSolapan()
    {
        int externas = 0;
        plataforma::FijaContestador([&](QWidget &) { ++externas; return 0; });
        auto viejo = std::make_unique<plataforma::ContestadorPrueba>();
        auto nuevo = std::make_unique<plataforma::ContestadorPrueba>();
        viejo.reset();
        plataforma::CajaMensaje("a");
        QCOMPARE(nuevo->Cuenta(), 1);
        {
            // A third, gone in order, gives the answering back to the second.
            plataforma::ContestadorPrueba tercero;
            plataforma::CajaMensaje("b");
            QCOMPARE(tercero.Cuenta(), 1);
        }
        plataforma::CajaMensaje("c");
        QCOMPARE(nuevo->Cuenta(), 2);
        nuevo.reset();
        plataforma::CajaMensaje("d");
        QCOMPARE(externas, 1);

        // Made in turn and gone newest first, out of order in the middle.
        auto a = std::make_unique<plataforma::ContestadorPrueba>();
        auto b = std::make_unique<plataforma::ContestadorPrueba>();
        auto c = std::make_unique<plataforma::ContestadorPrueba>();
        b.reset();
        c.reset();
        plataforma::CajaMensaje("e");
        QCOMPARE(a->Cuenta(), 1);
        a.reset();
        plataforma::CajaMensaje("f");
        QCOMPARE(externas, 2);
        plataforma::FijaContestador({});
    }

    void esperaDeVerdadHastaQueSeCierra()
    {
        QWidget ventana;
        QTimer::singleShot(20, &ventana, &QWidget::close);
        QCOMPARE(plataforma::EsperaModal(ventana), 0);
        QVERIFY(!ventana.isVisible());

        QDialog dialogo;
        QTimer::singleShot(20, &dialogo, &QDialog::accept);
        QCOMPARE(plataforma::EsperaModal(dialogo), int(QDialog::Accepted));

        // A window destroyed while waited on ends the wait too.
        auto *efimera = new QWidget;
        QTimer::singleShot(20, efimera, &QObject::deleteLater);
        QCOMPARE(plataforma::EsperaModal(*efimera), 0);
    }

    void dialogoContestadoRecibeLaRespuesta()
    {
        plataforma::ContestadorPrueba prueba([](QWidget &) { return int(QDialog::Accepted); });
        QDialog dialogo;
        dialogo.setWindowTitle("Zoom");
        QCOMPARE(plataforma::EsperaModal(dialogo), int(QDialog::Accepted));
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(prueba.Titulos(), QStringList{"Zoom"});
    }

};

QTEST_MAIN(tst_EsperaModal)
#include "tst_EsperaModal.moc"
