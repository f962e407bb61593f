// Error and success messages by number, through recording feedback windows.
#include "DoblesVentanas.h"
#include "Sesion.h"
#include "EstadoCompartido.h"
#include "ModCadena.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh session whose error and success tables hold only a few rows, with
// column 0 the message and column 1 the detail, and sends both feedback windows to recorders owned
// by the fixture.
class Mensajes : public ::testing::Test {
protected:
    void SetUp() override
    {
        OlvidaEstadoCompartido();
        sesion = Sesion{};
        // Row 200 is still in the table, so 201 and negative numbers fall back to the generic row
        // 180.
        sesion.Errores.Redimensiona(200);
        sesion.Errores.PoneTexto(0, 16, "Hay un coeficiente mal en el término de grado ");
        sesion.Errores.PoneTexto(1, 16, "Derive término a término.");
        sesion.Errores.PoneTexto(0, 79, "El segundo polinomio es igual al primero.");
        sesion.Errores.PoneTexto(0, 180, "Algo no está bien.");
        sesion.Errores.PoneTexto(0, 200, "Última fila.");
        // Row 72 is the last success row and also the fallback, which is checked with 73 and -5.
        sesion.Exitos.Redimensiona(72);
        sesion.Exitos.PoneTexto(0, 3, "¡Correcto!");
        sesion.Exitos.PoneTexto(1, 3, "La derivada es correcta.");
        sesion.Exitos.PoneTexto(0, 5, "Bien.");
        sesion.Exitos.PoneTexto(0, 72, "¡Muy bien!");
        Ventanas() = {};
        // The lambdas capture this, so TearDown empties the registry before the recorders go out
        // of scope.
        Ventanas().error = [this] { return &error; };
        Ventanas().exito = [this] { return &exito; };
    }
    void TearDown() override { Ventanas() = {}; }

    Sesion sesion;
    VentanaMensajeGrabadora error, exito;
};

TEST_F(Mensajes, ElTextoDelLlamadorSigueAlMensaje)
{
    // Row 16 ends in a space, so the caller's "3" is appended right after it.
    MuestraError(sesion, "3", 16);
    EXPECT_EQ(error.mensaje, "Hay un coeficiente mal en el término de grado 3");
    EXPECT_EQ(error.detalle, "Derive término a término.");
    EXPECT_TRUE(error.botonDetalles);
    EXPECT_TRUE(error.encima);
    EXPECT_EQ(error.vecesMostrada, 1);
}

TEST_F(Mensajes, FueraDeLaTablaMuestraLaFilaGenericaSola)
{
    // One past the last row, a negative number and the largest int16_t all fall back.
    const std::int16_t fuera[] = {201, -1, 32767};
    for (std::int16_t n : fuera) {
        MuestraError(sesion, "7", n);
        EXPECT_EQ(error.mensaje, "Algo no está bien.") << n;
        EXPECT_EQ(error.detalle, "") << n;
        EXPECT_FALSE(error.botonDetalles) << n;
    }
    MuestraError(sesion, "", 200); // the last row itself is in the table
    EXPECT_EQ(error.mensaje, "Última fila.");

    MuestraExito(sesion, 73);
    EXPECT_EQ(exito.mensaje, "¡Muy bien!");
    MuestraExito(sesion, -5);
    EXPECT_EQ(exito.mensaje, "¡Muy bien!");
}

TEST_F(Mensajes, SinDetalleNoQuedaElDetalleAnterior)
{
    MuestraError(sesion, "2", 16);
    ASSERT_TRUE(error.botonDetalles);
    // Row 79 has no detail, so the detail left over from row 16 must be cleared, not kept.
    MuestraError(sesion, "", 79);
    EXPECT_EQ(error.mensaje, "El segundo polinomio es igual al primero.");
    EXPECT_FALSE(error.botonDetalles);
    EXPECT_EQ(error.detalle, "");

    MuestraExito(sesion, 3);
    EXPECT_EQ(exito.mensaje, "¡Correcto!");
    EXPECT_EQ(exito.detalle, "La derivada es correcta.");
    EXPECT_TRUE(exito.botonDetalles);
    MuestraExito(sesion, 5);
    EXPECT_FALSE(exito.botonDetalles);
    EXPECT_EQ(exito.detalle, "");
    EXPECT_EQ(exito.vecesMostrada, 2);
    EXPECT_EQ(error.vecesMostrada, 2); // successes never use the error window
}

TEST_F(Mensajes, SinVentanasRegistradasNoPasaNada)
{
    // With no window providers registered, both calls must return without touching the recorders.
    Ventanas() = {};
    MuestraError(sesion, "", 16);
    MuestraExito(sesion, 3);
    EXPECT_EQ(error.vecesMostrada, 0);
}

} // namespace
