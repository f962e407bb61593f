#include "FiltroDextavo.h"

#include "MarcasCopiadas.h"

namespace {

bool EsSigno(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

FiltroDextavo::FiltroDextavo(const QString &texto, int caret, Reglas reglas)
    : m_antes(texto.left(caret))
    , m_despues(texto.mid(caret))
    , m_reglas(reglas)
    , m_caret(int(m_antes.size()))
    , m_infinito(texto.contains(Infinito))
    , m_barra(int(texto.indexOf(QLatin1Char('/'))))
    , m_marcaE(int(texto.indexOf(QLatin1Char('E'))))
{
    m_sepIzquierda = cuentaSeparadores(0, m_barra < 0 ? largo() : m_barra);
    m_sepDerecha = m_barra < 0 ? 0 : cuentaSeparadores(m_barra + 1, largo());
}

QChar FiltroDextavo::en(int i) const
{
    if (i < m_antes.size())
        return m_antes.at(i);
    i -= int(m_antes.size());
    if (i < m_nuevo.size())
        return m_nuevo.at(i);
    return m_despues.at(i - int(m_nuevo.size()));
}

int FiltroDextavo::cuentaSeparadores(int desde, int hasta) const
{
    int n = 0;
    for (int i = desde; i < hasta; ++i)
        n += en(i) == m_reglas.separador;
    return n;
}

QChar FiltroDextavo::Filtra(QChar tecla) const
{
    tecla = marcas::ComoGuion(tecla);
    if (tecla.unicode() == Retroceso)
        return tecla;
    if (EsCifra(tecla))
        return m_infinito && !m_reglas.soloEntero ? QChar() : tecla;
    if (m_reglas.soloEntero)
        return {};
    if (EsSigno(tecla))
        return tecla;
    // After the infinity sign only a sign.
    if (m_infinito)
        return {};
    // The student's decimal mark, either of the two, is the desktop's.
    if (tecla == QLatin1Char('.') || tecla == QLatin1Char(',')) {
        // One separator in the number, or in each side of a fraction.
        const int ya = m_barra >= 0 && m_caret > m_barra ? m_sepDerecha : m_sepIzquierda;
        return ya == 0 ? m_reglas.separador : QChar();
    }
    if (tecla == QLatin1Char('i') || tecla == QLatin1Char('I'))
        return m_reglas.hayInfinito ? Infinito : QChar();
    // One fraction bar, one exponent mark, and never both.
    if (tecla == QLatin1Char('/') || tecla == QLatin1Char('e') || tecla == QLatin1Char('E'))
        return m_barra < 0 && m_marcaE < 0 ? tecla : QChar();
    return {};
}

// The box's normalisation removes a sign that does not stand first in the
// mantissa or in the exponent, a separator in the exponent, exponent digits
// past two, a leading "E", and whatever stands beside the infinity sign
// (but one sign before it). Typing r at the caret keeps the text as typed
// only when it makes none of these.
bool FiltroDextavo::Inserta(QChar r)
{
    const int n = largo();
    const int c = m_caret;
    bool queda = true;
    if (r == Infinito) {
        queda = n == 0 || (n == 1 && c == 1 && EsSigno(en(0)));
    } else if (m_infinito) {
        queda = c == 0 && n == 1;
    } else if (r == QLatin1Char('e') || r == QLatin1Char('E')) {
        // What follows the mark becomes its exponent.
        queda = c > 0 && n - c <= 2;
        for (int i = c; queda && i < n; ++i)
            queda = EsCifra(en(i));
        r = QLatin1Char('E');
    } else if (m_marcaE < 0 || c <= m_marcaE) {
        // In the mantissa: a sign only first, and nothing before a sign.
        if (EsSigno(r))
            queda = c == 0 && (n == 0 || !EsSigno(en(0)));
        else
            queda = !(c == 0 && n > 0 && EsSigno(en(0)));
    } else {
        // In the exponent, whose first character may be a sign.
        const int k = c - m_marcaE - 1;
        const int m = n - m_marcaE - 1;
        const bool conSigno = m > 0 && EsSigno(en(m_marcaE + 1));
        if (r == m_reglas.separador)
            queda = false;
        else if (EsSigno(r))
            queda = k == 0 && !conSigno && m + 1 <= 3;
        else
            queda = !(k == 0 && conSigno) && m + 1 <= (conSigno ? 3 : 2);
    }
    if (!queda)
        return false;

    if (r == QLatin1Char('/')) {
        m_barra = c;
        m_sepIzquierda = cuentaSeparadores(0, c);
        m_sepDerecha = cuentaSeparadores(c, n);
    } else {
        if (r == m_reglas.separador)
            ++(m_barra >= 0 && c > m_barra ? m_sepDerecha : m_sepIzquierda);
        if (m_barra >= 0 && c <= m_barra)
            ++m_barra;
    }
    if (r == QLatin1Char('E'))
        m_marcaE = c;
    else if (m_marcaE >= 0 && c <= m_marcaE)
        ++m_marcaE;
    m_infinito = m_infinito || r == Infinito;
    m_nuevo += r;
    ++m_caret;
    return true;
}

bool FiltroDextavo::Pega(const QString &texto, int caret, const QString &pegado, Reglas reglas, QString &insertado)
{
    FiltroDextavo filtro(texto, caret, reglas);
    filtro.m_nuevo.reserve(pegado.size());
    // Whether the caret follows the whole part of a number: the digits
    // before it start the text or follow a sign or a fraction bar.
    int k = caret;
    while (k > 0 && EsCifra(texto.at(k - 1)))
        --k;
    bool entera = k == 0 || EsSigno(texto.at(k - 1)) || texto.at(k - 1) == QLatin1Char('/');
    const qsizetype n = pegado.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar tecla = pegado.at(i);
        // The program's thousands mark between two digits of a whole part.
        if (tecla == marcas::SeparadorMiles() && entera && filtro.m_caret > 0
            && EsCifra(filtro.en(filtro.m_caret - 1)) && i + 1 < n && EsCifra(pegado.at(i + 1)))
            continue;
        // A backspace in a pasted text would take out what stands before.
        const QChar r = tecla.unicode() == Retroceso ? QChar() : filtro.Filtra(tecla);
        if (r.isNull() || !filtro.Inserta(r))
            return false;
        if (!EsCifra(r))
            entera = EsSigno(r) || r == QLatin1Char('/');
    }
    insertado = filtro.m_nuevo;
    return true;
}
