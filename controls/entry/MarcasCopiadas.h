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

} // namespace marcas
