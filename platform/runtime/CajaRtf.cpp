#include "CajaRtf.h"

namespace rt {

namespace {

// Code points of a UTF-8 text: the bytes that do not continue a sequence.
int Caracteres(const std::string &texto)
{
    int n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

void CajaRtf::EscribeTramos(const std::vector<Tramo> &tramos)
{
    std::string texto;
    for (const Tramo &t : tramos)
        texto += t.texto;
    SetText(texto);
    EmpiezaCambios();
    int inicio = 0;
    for (const Tramo &t : tramos) {
        const int largo = Caracteres(t.texto);
        SetSelStart(inicio);
        SetSelLength(largo);
        if (t.puntos > 0)
            SetSelFontSize(t.puntos);
        SetSelCharOffset(t.desplazamiento);
        if (!t.fuente.empty())
            SetSelFontName(t.fuente);
        inicio += largo;
    }
    SetSelStart(inicio);
    TerminaCambios();
}

} // namespace rt
