#pragma once
// The rows of a test that types numbers with either decimal mark under
// either separator of the program: its verdicts depend on neither, nor on
// the desktop's locale the test runs in.
#include <QByteArray>
#include <QString>
#include <QTest>

// Columns "separador" (the program's) and "marca" (the one typed).
inline void FilasSeparadorYMarca()
{
    QTest::addColumn<char>("separador");
    QTest::addColumn<char>("marca");
    for (char sep : {'.', ','})
        for (char marca : {'.', ','})
            QTest::newRow((QByteArray("'") + sep + "' tecleando '" + marca + "'").constData()) << sep << marca;
}

// A number or polynomial written with ".", as typed with marca.
inline QString ConMarca(const char *texto, char marca)
{
    return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLatin1Char(marca));
}
