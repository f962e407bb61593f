#pragma once
// The character's voice through the desktop's speech engine (Qt's text to
// speech), with a Spanish voice when the engine lists one. The engine works
// in a thread of its own: sentences given while it is being looked for are
// said once it is ready; without one the voice is silent and the balloon
// alone carries the words. A sentence that has not started sounding within
// a short wait (an engine still connecting to a speech service that does
// not answer, or one that takes sentences and never speaks them) makes the
// voice absent from then on: nothing on the windows' side ever waits on
// the engine's thread. The engine and the speech client's own thread are
// closed in the engine's thread when the voice stops; the program's end
// gives them a moment (DetieneTodas) and otherwise leaves without them
// (TerminaConVoz).
#include "Exporta.h"
#include "Voz.h"

#include <QLocale>
#include <QTimer>

class MotorHabla;
class QThread;

class VOZQT_EXPORTA VozQt : public Voz {
    Q_OBJECT
public:
    // How long a sentence may take to start sounding, in milliseconds:
    // connecting to a speech service that is starting takes a second or two.
    static constexpr int kEsperaArranque = 3000;
    // How long the program's end waits for the engines' threads.
    static constexpr int kEsperaSalida = 300;

    // The engine by name; empty takes the first that can speak Spanish
    // (speech-dispatcher first), else the first that works.
    explicit VozQt(const QString &motor = {}, int msArranque = kEsperaArranque, QObject *padre = nullptr);
    ~VozQt() override;

    void di(const QString &frase) override;
    void calla() override;
    bool disponible() const override
    {
        return !m_detenida && !m_ausente && (m_buscando || !m_motor.isEmpty());
    }

    // Stops the engine: the sentence under way, then the engine itself and
    // its thread. The voice is silent from then on.
    void detiene();
    // Stops every voice and waits, at most msMaximo milliseconds in all,
    // until every engine's thread has ended, those of voices already gone
    // included. False when one is still running (a speech service that does
    // not answer): it may still use what the program would free.
    static bool DetieneTodas(int msMaximo);

    // Which backend this build speaks through.
    static QString respaldo();
    // The engine and language in use, once the engine is ready ("" and C
    // before, or without one).
    QString motor() const { return m_motor; }
    QLocale idioma() const { return m_idioma; }

signals:
    // The engine has been looked for (motor() tells whether one was found).
    void preparada();

private:
    // The engine did not start a sentence in time: silent from now on, and
    // the sentence counts as said.
    void quedaAusente();

    QThread *m_hilo = nullptr;
    MotorHabla *m_habla = nullptr;
    QString m_motor;
    bool m_buscando = true;
    bool m_detenida = false;
    bool m_ausente = false;
    QLocale m_idioma = QLocale::c();
    // From a sentence given until it sounds or ends.
    QTimer m_arranque;
};
