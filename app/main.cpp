#include "PreparaAplicacion.h"
#include "frmMdiCalcDife.h"

#include "VozDelEscritorio.h"

#include "CajaMensaje.h"
#include "Regional.h"
#include "Sesion.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PreparaAplicacion();

    rt::FijaSeparadorLocal(rt::SeparadorDelSistema());
    plataforma::EnviaAvisosACajaMensaje();
    // The assistant speaks through the desktop's engine when there is one;
    // its library is loaded when the assistant first speaks.
    FabricaDeVoz() = VozDelEscritorio;

    // The main window shows itself once start-up has succeeded; a failed
    // start has shown its one fatal message and nothing else.
    // Everything the run knows, shared by its windows.
    Sesion sesion;
    frmMdiCalcDife principal(sesion);
    if (!principal.MDIForm_Load())
        return 1;
    // No thread of the speech engine may outlive the windows and statics it
    // could still reach: one that does not end in a moment is left behind
    // by leaving at once, with the status.
    return TerminaConVozDelEscritorio(app.exec());
}
