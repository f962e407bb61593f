#pragma once
// The speech engine itself, living in a thread of its own: connecting to
// the desktop's speech service, or a service that hangs, never stops the
// windows. It reports by queued signals; the voice on the windows' side
// decides how long to wait for them.
#include "Exporta.h"

#include <QList>
#include <QLocale>
#include <QObject>

class QTextToSpeech;

class VOZQT_EXPORTA MotorHabla : public QObject {
    Q_OBJECT
public:
    explicit MotorHabla(const QString &motor);

    // The Spanish to speak among the languages offered: Mexican Spanish,
    // else Latin American, else any other; QLocale::c() when none.
    static QLocale eligeEspanol(const QList<QLocale> &idiomas);

public slots:
    // Looks for an engine (Spanish first); emits listo().
    void arranca();
    void di(const QString &frase);
    void calla();

signals:
    // The engine found ("" when none) and the language it speaks.
    void listo(const QString &motor, const QLocale &idioma);
    // The sentence given is sounding.
    void empieza();
    void dicha();

private:
    void cambiaEstado();

    QString m_pedido;
    QTextToSpeech *m_habla = nullptr;
    bool m_diciendo = false;
};
