#pragma once
// The program's own message tables, read once from its data folder as the
// start-up reads them: what the error and success windows show for a row,
// for the tests to compare with whatever session they run.
#include "Modarch.h"
#include "RutaPrograma.h"
#include "TablaTextos.h"

#include <filesystem>
#include <string_view>

inline TablaTextos LeeTablaPrograma(std::string_view archivo)
{
    // Whatever folder a test set, the program's own one.
    const std::filesystem::path antes = CarpetaPrograma();
    FijaCarpetaPrograma({});
    const bool otra = CarpetaPrograma() != antes;
    TablaTextos tabla;
    LeeTablaIndexada(archivo, tabla);
    if (otra)
        FijaCarpetaPrograma(antes);
    return tabla;
}

inline const TablaTextos &ErroresPrograma()
{
    static const TablaTextos tabla = LeeTablaPrograma("\\Errores y Exitos\\Errores.txt");
    return tabla;
}

inline const TablaTextos &ExitosPrograma()
{
    static const TablaTextos tabla = LeeTablaPrograma("\\Errores y Exitos\\Exitos.txt");
    return tabla;
}
