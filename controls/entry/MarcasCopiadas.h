#pragma once
// Characters that a copied number or polynomial brings and that the boxes
// read for the one thing they can mean there.
#include "Regional.h"

#include <QChar>
#include <QString>

namespace marcas {

// The blank that groups thousands in the numbers the program shows; pasted
// between two digits of a whole part it is left out.
inline QChar SeparadorMiles()
{
    static const QChar marca =
        QString::fromUtf8(rt::SeparadorMiles.data(), qsizetype(rt::SeparadorMiles.size())).at(0);
    return marca;
}

// The typographic minus and the dashes that a copy from a page or a PDF
// brings for a minus read as "-": in a number or a polynomial they mean
// nothing else.
inline QChar ComoGuion(QChar c)
{
    switch (c.unicode()) {
    case 0x2212: // minus sign
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0x2014: // em dash
    case 0xFE63: // small hyphen-minus
    case 0xFF0D: // fullwidth hyphen-minus
        return QLatin1Char('-');
    default:
        return c;
    }
}

} // namespace marcas
