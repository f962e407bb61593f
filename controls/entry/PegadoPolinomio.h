#pragma once
// How the polynomial box reads a pasted text: as the characters the key
// filter takes (a typographic minus or dash as "-"), with "^(n)" and "^n"
// standing for the raised exponent n, as the box's own linear text and a
// teacher's copy write it, and the no-break blank that groups the thousands
// of a number shown left out between two digits of a coefficient's whole
// part. The text is judged whole before anything goes in, less the blanks
// around it: one character the box would refuse (a blank inside it, a
// letter other than x, a "^" without digits after it or right after an
// exponent, a "/" that does not follow a coefficient's digit) refuses the
// paste.
#include <QChar>
#include <QString>

#include <optional>
#include <vector>

class PegadoPolinomio {
public:
    // Where the paste goes in.
    struct Lugar {
        QChar separador;         // the desktop's decimal separator
        bool hayAntes;           // a character stands before the caret
        bool cifraAntes;         // ... a digit at normal size, and typing is at normal size
        bool enteraAntes;        // ... and the digits before the caret have no separator
        bool elevadoAntes;       // ... a raised digit
        bool exponente;          // typing in exponent format: leading digits are raised
        int largo;               // characters already in the box
        int largoMaximo;         // characters the box may hold
    };
    // A stretch of characters in one format.
    struct Tramo {
        QString texto;
        bool exponente;
    };

    // The stretches to insert, in order (either decimal mark written as the
    // separator), or nothing when the box refuses the paste. rechazado, when
    // given, is where the paste was refused: the place in the text less the
    // blanks around it of the first character the box cannot take there,
    // or -1 (a paste taken, or one refused for its length).
    static std::optional<std::vector<Tramo>> Lee(const QString &pegado, const Lugar &lugar,
                                                 int *rechazado = nullptr);
};
