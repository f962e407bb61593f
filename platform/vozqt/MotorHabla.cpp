/*
 * Runs the text-to-speech engine inside its thread. arranca picks an engine and reports it by
 * listo; di and calla pass sentences to it. cambiaEstado turns the engine's state changes into
 * empieza and dicha, but only while a sentence from di is pending. Without a working engine, di
 * emits dicha at once.
 */
#include "MotorHabla.h"

#include <QTextToSpeech>

MotorHabla::MotorHabla(const QString &motor)
    : m_pedido(motor)
{
}

QLocale MotorHabla::eligeEspanol(const QList<QLocale> &idiomas)
{
    // QLocale::c() means no Spanish yet: the first Spanish locale replaces it, a later Latin
    // American one replaces that, and Mexican returns at once. For example, Spain then Latin
    // America gives Latin America.
    QLocale otro = QLocale::c();
    for (const QLocale &l : idiomas) {
        if (l.language() != QLocale::Spanish)
            continue;
        if (l.territory() == QLocale::Mexico)
            return l;
        // Latin American Spanish before any other.
        if (otro.language() != QLocale::Spanish || l.territory() == QLocale::LatinAmerica)
            otro = l;
    }
    return otro;
}

void MotorHabla::arranca()
{
    QStringList motores = QTextToSpeech::availableEngines();
    // A named engine that is not listed leaves no candidates, so listo reports "".
    if (!m_pedido.isEmpty())
        motores = motores.contains(m_pedido) ? QStringList{m_pedido} : QStringList{};
    else if (motores.removeAll(QStringLiteral("speechd")))
        motores.prepend(QStringLiteral("speechd"));

    // The first engine that offers Spanish; else the first that works.
    QString nombre;
    for (const QString &candidato : std::as_const(motores)) {
        auto *habla = new QTextToSpeech(candidato, this);
        if (habla->state() == QTextToSpeech::Error) {
            delete habla;
            continue;
        }
        const QLocale espanol = eligeEspanol(habla->availableLocales());
        if (espanol.language() == QLocale::Spanish) {
            // A non-Spanish fallback kept earlier is freed once a Spanish engine turns up.
            delete m_habla;
            m_habla = habla;
            nombre = candidato;
            m_habla->setLocale(espanol);
            break;
        }
        if (!m_habla) {
            m_habla = habla;
            nombre = candidato;
        } else {
            delete habla;
        }
    }
    if (m_habla)
        connect(m_habla, &QTextToSpeech::stateChanged, this, &MotorHabla::cambiaEstado);
    emit listo(nombre, m_habla ? m_habla->locale() : QLocale::c());
}

void MotorHabla::di(const QString &frase)
{
    if (!m_habla || m_habla->state() == QTextToSpeech::Error) {
        emit dicha();
        return;
    }
    // This is set before say so the state changes are reported; calla clears it, so a stop emits
    // no dicha.
    m_diciendo = true;
    m_habla->say(frase);
}

void MotorHabla::calla()
{
    m_diciendo = false;
    if (m_habla)
        m_habla->stop();
}

void MotorHabla::cambiaEstado()
{
    const auto estado = m_habla->state();
    if (m_diciendo && estado == QTextToSpeech::Speaking)
        emit empieza();
    if (m_diciendo && (estado == QTextToSpeech::Ready || estado == QTextToSpeech::Error)) {
        m_diciendo = false;
        emit dicha();
    }
}
