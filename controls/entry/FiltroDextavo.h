#pragma once
// The key filter of the numeric box, worked on a text and a caret instead
// of the box itself, so that a pasted text is judged whole before anything
// goes in.
//
// The text it starts from is the box's text as the box keeps it, after its
// normalisation (signs first, an upper-case "E", at most two exponent
// digits, the infinity sign alone).
#include <QChar>
#include <QString>

class FiltroDextavo {
public:
    struct Reglas {
        QChar separador;     // the desktop's decimal separator
        bool hayInfinito;    // "i" and "I" give the infinity sign
        bool soloEntero;     // digits only
    };

    // The infinity sign (drawn in the "Symbol" font) and backspace.
    static constexpr QChar Infinito = QChar(0x221E);
    static constexpr char16_t Retroceso = 8;

    FiltroDextavo(const QString &texto, int caret, Reglas reglas);

    // The character a typed tecla puts in the box (either decimal mark
    // gives the separator, "i" the infinity sign, a typographic minus or
    // dash "-"), or a null QChar when the box refuses it. Backspace passes.
    QChar Filtra(QChar tecla) const;

    // True when typing pegado at the caret, character by character, would
    // put every character in and leave each where it was typed; insertado
    // is then what goes in (either decimal mark as the separator, "e" as
    // "E", "i" as the infinity sign). The no-break blank that groups the
    // thousands of a number shown is left out between two digits of a
    // whole part ("1 234.5" is 1234.5). Linear in the length of both texts.
    static bool Pega(const QString &texto, int caret, const QString &pegado, Reglas reglas,
                     QString &insertado);

private:
    // Whether typing r at the caret leaves the text as typed once the box
    // has normalised it; if so, r goes in.
    bool Inserta(QChar r);
    QChar en(int i) const;   // character i of the text as it now stands
    int largo() const { return int(m_antes.size() + m_nuevo.size() + m_despues.size()); }
    int cuentaSeparadores(int desde, int hasta) const;

    // The text is m_antes, what has been inserted, m_despues; the caret
    // stands after what has been inserted.
    QString m_antes, m_nuevo, m_despues;
    Reglas m_reglas;
    int m_caret;
    bool m_infinito;
    int m_barra;          // position of "/", -1 without one
    int m_marcaE;         // position of "E", -1 without one
    int m_sepIzquierda;   // separators before the "/" (all of them without one)
    int m_sepDerecha;     // separators after it
};
