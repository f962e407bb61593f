// A text-to-speech engine that hangs the way a speech client does when its
// service does not answer, for the tests of the program's end. With
// QUORVANE_MOTOR_COLGADO=constructor the engine is never made: its
// constructor reads a pipe nobody writes to, holding the lock of that
// stream. Otherwise the engine is made and takes sentences without ever
// speaking them, while its own client thread sits in such a read; closing
// the engine waits for that thread, for ever.
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
// A stream whose reads never return: the pipe's writing end stays open and
// unused.
FILE *FlujoMudo()
{
    int extremos[2];
    if (pipe(extremos) != 0)
        return nullptr;
    return fdopen(extremos[0], "r");
}

void LeeParaSiempre(FILE *flujo)
{
    char c;
    if (flujo)
        std::fread(&c, 1, 1, flujo);
}

class MotorColgado : public QTextToSpeechEngine {
public:
    explicit MotorColgado(QObject *padre)
        : QTextToSpeechEngine(padre)
    {
        if (qgetenv("QUORVANE_MOTOR_COLGADO") == "constructor")
            LeeParaSiempre(FlujoMudo());
        else
            m_cliente = std::thread(LeeParaSiempre, FlujoMudo());
    }
    ~MotorColgado() override
    {
        if (m_cliente.joinable())
            m_cliente.join();
    }

    QList<QLocale> availableLocales() const override { return {QLocale(QLocale::Spanish, QLocale::Mexico)}; }
    QList<QVoice> availableVoices() const override { return {}; }
    void say(const QString &) override {}
    void stop(QTextToSpeech::BoundaryHint) override {}
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return false; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return false; }
    QLocale locale() const override { return QLocale(QLocale::Spanish, QLocale::Mexico); }
    bool setLocale(const QLocale &) override { return true; }
    double volume() const override { return 1; }
    bool setVolume(double) override { return false; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice &) override { return false; }
    QTextToSpeech::State state() const override { return QTextToSpeech::Ready; }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }

private:
    std::thread m_cliente;
};
} // namespace

class PluginMotorColgado : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "motor-colgado.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *padre, QString *) const override
    {
        return new MotorColgado(padre);
    }
};

#include "MotorColgado.moc"
