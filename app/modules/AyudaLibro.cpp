#include "AyudaLibro.h"

#include "Sesion.h"
#include "RutaPrograma.h"
#include "LibroAyuda.h"

#include "CajaMensaje.h"
#include "EnteraEnPantalla.h"

#include <QCoreApplication>
#include <QPointer>

#include <dlfcn.h>

#include <memory>

namespace {
// A window: it must go before the application does, not at static exit.
QPointer<LibroAyuda> g_visor;
}

std::unique_ptr<LibroAyuda> CreaLibroAyuda(const QString &libro, QString &error)
{
    // Loaded once and kept: the viewer's windows live until the program ends.
    static void *const biblioteca = dlopen("libzeltrano_libro.so", RTLD_NOW | RTLD_LOCAL);
    using Fabrica = LibroAyuda *(*)(const QString &);
    const auto crea = biblioteca ? reinterpret_cast<Fabrica>(dlsym(biblioteca, "quorvane_crea_libro_ayuda")) : nullptr;
    if (!crea) {
        error = QStringLiteral("No se pudo abrir el libro de ayuda: falta el visor de ayuda (%1)")
                    .arg(QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    return std::unique_ptr<LibroAyuda>(crea(libro));
}

std::string LibroAyudaPrograma()
{
    return RutaPrograma("\\texto\\Quorvane.qch").string();
}

void PoneArchivoAyuda(Sesion &sesion, const std::string &archivo)
{
    sesion.ArchivoAyuda = archivo;
}

bool CreaObjetoAyuda(const Sesion &sesion)
{
    if (g_visor)
        return true;
    QString error;
    auto visor = CreaLibroAyuda(QString::fromStdString(sesion.ArchivoAyuda), error);
    if (!visor || !visor->Abierto()) {
        plataforma::CajaMensaje(visor ? visor->Error() : error);
        return false;
    }
    g_visor = visor.release();
    // Where the window manager puts it, it is kept whole on its screen.
    plataforma::EnteraEnPantalla(*g_visor);
    if (auto *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, g_visor.data(), &QObject::deleteLater);
    return true;
}

void MuestraAyuda(const Sesion &sesion, long tema)
{
    if (CreaObjetoAyuda(sesion))
        g_visor->MuestraTema(static_cast<int>(tema));
}

LibroAyuda *ObjAyuda() { return g_visor.data(); }

void OlvidaObjetoAyuda()
{
    delete g_visor.data();
}
