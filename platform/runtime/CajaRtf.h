#pragma once
// What the program asks of a rich text box: its text, a selection, and the
// font, size and raised/lowered offset of the selected characters. The
// polynomial display, the expression writer and the entry boxes are written
// once against this; the Qt box implements it, tests use a plain fake.
//
// Positions and lengths count characters (Unicode code points), not bytes;
// texts are UTF-8.
#include "Exporta.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class RUNTIME_EXPORTA CajaRtf {
public:
    virtual ~CajaRtf() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string &texto) = 0;

    virtual int SelStart() const = 0;
    virtual void SetSelStart(int pos) = 0;      // also empties the selection
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int largo) = 0;
    virtual std::string SelText() const = 0;
    virtual void SetSelText(const std::string &texto) = 0; // replaces the selection, caret after it

    virtual std::string SelFontName() const = 0;
    virtual void SetSelFontName(const std::string &nombre) = 0;
    virtual double SelFontSize() const = 0;     // points
    virtual void SetSelFontSize(double puntos) = 0;
    virtual int SelCharOffset() const = 0;      // twips; positive raises
    virtual void SetSelCharOffset(int twips) = 0;

    // The changes between these two are laid out once, at the end. Not
    // nested.
    virtual void EmpiezaCambios() {}
    virtual void TerminaCambios() {}

    // A run of characters written in one format; an empty font name, or 0
    // points, keeps the box's own.
    struct Tramo {
        std::string texto;
        std::string fuente;
        double puntos = 0;
        int desplazamiento = 0; // twips; positive raises
    };
    // Replaces the text with these runs, each in its own format, and puts
    // the caret at the end, nothing selected. This one writes the text and
    // then formats each run through the selection; a box that can insert a
    // run with its format does it in one pass.
    virtual void EscribeTramos(const std::vector<Tramo> &tramos);

    // What a copy of the text gives where its characters do not say it
    // whole (a polynomial shown with its coefficients cut short): a
    // selection that holds all of a piece, the characters from desde up to
    // hasta, copies the piece's texto for them; the rest copies as shown.
    // Kept while the text stays as it is. This one keeps nothing.
    struct PiezaCopia {
        int desde = 0;
        int hasta = 0;
        std::string texto;
    };
    virtual void PoneCopia(std::vector<PiezaCopia>) {}

    // The numbered list EscribeExpresionRtf is writing in this box: the
    // texts of its lines so far (line k + 1 is textos[k]). Each box keeps
    // its own, so two lists on screen at once never mix.
    struct ListaNumerada {
        std::vector<std::string> textos;
    };
    ListaNumerada listaNumerada;
};

} // namespace rt
