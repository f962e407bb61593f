#include "ExpresionRtf.h"

#include "CajaRtf.h"
#include "Collpolinomio.h"
#include "Fuentes.h"
#include "RichTextBox.h"

#include <QChar>
#include <QString>

namespace {

std::u32string aPuntos(const std::string &texto)
{
    const QList<uint> u = QString::fromUtf8(texto.data(), qsizetype(texto.size())).toUcs4();
    return std::u32string(u.begin(), u.end());
}

bool esLetra(char32_t c) { return QChar::isLetter(c); }

} // namespace

void PoneInfinitoRtf(rt::CajaRtf &caja)
{
    // One pass: a sign takes the place of its marker, so the positions
    // read once stay true. The font goes on before the replacement, which
    // keeps the character's format (size and raise) and takes the font.
    const std::u32string texto = aPuntos(caja.Text());
    const int n = int(texto.size());
    for (int i = 0; i < n; ++i) {
        // The marker is an "I" that is not part of a word: "(-I , 2)",
        // "[3 , I)"; a sign already written only takes the font.
        const bool marca = texto[i] == U'I' && !(i > 0 && esLetra(texto[i - 1]))
                           && !(i + 1 < n && esLetra(texto[i + 1]));
        if (!marca && texto[i] != U'\u221E')
            continue;
        caja.SetSelStart(i);
        caja.SetSelLength(1);
        caja.SetSelFontName("Symbol");
        if (marca)
            caja.SetSelText(plataforma::SignoInfinitoUtf8);
    }
    caja.SetSelStart(n);
}

void EscribeExpresionRtf(rt::CajaRtf &rtf, const std::string &texto, std::int16_t modo)
{
    if (modo != 0) {
        rtf.listaNumerada.textos.clear();
        return;
    }
    EscribeListaRtf(rtf, {texto});
}

void EscribeListaRtf(rt::CajaRtf &rtf, const std::vector<std::string> &textos)
{
    // The box's lines written so far, kept between calls until a call of
    // EscribeExpresionRtf with modo other than 0 starts a new list.
    std::vector<std::string> &lineas = rtf.listaNumerada.textos;
    if (textos.empty())
        return;
    lineas.insert(lineas.end(), textos.begin(), textos.end());

    // Each line raised a little, its number a small lowered index, in the
    // box's own font; the box receives them all in one pass.
    constexpr int Alto = 20, Bajo = -50;
    constexpr double PuntosIndice = 7;
    std::vector<rt::CajaRtf::Tramo> tramos;
    tramos.reserve(3 * lineas.size());
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        tramos.push_back({"x", "", 0, Alto});
        tramos.push_back({std::to_string(k + 1), "", PuntosIndice, Bajo});
        tramos.push_back({"= " + lineas[k] + "\n", "", 0, Alto});
    }
    rtf.EscribeTramos(tramos);
}

void DespliegaPoliCaja(const Collpolinomio &p, RichTextBox &caja)
{
    caja.setVisible(true);
    if (!caja.MuestraPolinomio())
        caja.SetMuestraPolinomio(true);
    p.Despliega(caja, "");
    caja.SetLocked(true);
}
