// The shipped support pages and their two tables, read as the support viewer
// reads them: every row opens a page, every link previews something, and
// every page is well-formed Spanish HTML.
#include "Apoyo.h"
#include "Modarch.h"
#include "NumerosPantalla.h"
#include "PalabrasDeNombres.h"
#include "RutaPrograma.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lee(const fs::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The first problem with the page's markup, or "" when it is well-formed:
// every element closed in order (void elements excepted), comments closed,
// every "&" the start of an entity.
std::string FallaDeMarcado(const std::string &html)
{
    // Void elements are never pushed on the stack, so "<br>" needs no closing tag, while "<p>"
    // does.
    static const std::set<std::string> vacios = {"meta", "br", "img", "hr", "link"};
    // The "^" anchors each search at position i, since the searched range starts there. Group 1 is
    // the closing slash, 2 the name, 3 the attributes and 4 a self-closing slash. An attribute
    // value must be double-quoted with no quote, "<" or ">" inside, so "<p a=b>" fails.
    static const std::regex etiqueta(R"(^<(/?)([a-zA-Z][a-zA-Z0-9]*)((?:\s+[a-zA-Z-]+(?:="[^"<>]*")?)*)\s*(/?)>)");
    // Only named or decimal references count: "&amp;" and "&#233;" pass, while a bare "&" or a hex
    // form such as "&#xE9;" fails.
    static const std::regex entidad(R"(^&(?:[a-zA-Z]+|#[0-9]+);)");
    std::vector<std::string> abiertos;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '&') {
            if (!std::regex_search(html.begin() + static_cast<long>(i), html.end(), entidad))
                return "un & que no es una entidad en " + std::to_string(i);
            continue;
        }
        if (html[i] != '<')
            continue;
        // For "<!--x-->" at i=0, fin is 5 and i becomes 7 (the ">"). The loop's ++i then resumes
        // right after the comment.
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t fin = html.find("-->", i);
            if (fin == std::string::npos)
                return "comentario sin cerrar";
            i = fin + 2;
            continue;
        }
        // A DOCTYPE is accepted only as the very first bytes. Its body is skipped up to the ">".
        if (html.compare(i, 9, "<!DOCTYPE") == 0) {
            if (i != 0)
                return "DOCTYPE fuera del principio";
            i = html.find('>', i);
            continue;
        }
        std::smatch m;
        // A "<" that does not open a tag fails here, as in "1 < 2".
        if (!std::regex_search(html.cbegin() + static_cast<long>(i), html.cend(), m, etiqueta))
            return "etiqueta mal formada en " + std::to_string(i);
        const std::string nombre = m[2];
        // A closing tag must match the innermost open element. For "<p><b>x</p></b>", "</p>" meets
        // "b" on top and the function reports "</p> cierra <b>".
        if (m[1].length()) {
            if (abiertos.empty() || abiertos.back() != nombre)
                return "</" + nombre + "> cierra " + (abiertos.empty() ? std::string("nada") : "<" + abiertos.back() + ">");
            abiertos.pop_back();
        } else if (!vacios.count(nombre) && !m[4].length()) {
            abiertos.push_back(nombre);
        }
        // Moves i onto the tag's ">" so that the loop's ++i steps past it.
        i += static_cast<std::size_t>(m.length(0)) - 1;
    }
    // Anything still open is reported by its innermost element.
    return abiertos.empty() ? "" : "<" + abiertos.back() + "> sin cerrar";
}

class DatosApoyo : public ::testing::Test {
protected:
    // Both tables must load before any test runs. An ASSERT failure here skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(LeeTablaPares("\\apoyo\\ListaApoyos.txt", apoyos));
        ASSERT_TRUE(LeeTablaPares("\\apoyo\\listaSaltos.txt", saltos));
    }

    std::vector<fs::path> Paginas() const
    {
        std::vector<fs::path> paginas;
        for (const auto &e : fs::directory_iterator(RutaPrograma("\\apoyo")))
            if (e.path().extension() == ".html")
                paginas.push_back(e.path());
        return paginas;
    }

    TablaTextos apoyos;
    TablaTextos saltos;
};

// Row 84 must give no page, so the table ends exactly at 83.
TEST_F(DatosApoyo, CadaFilaAbreUnaPaginaQueExiste)
{
    // Rows 1..83: every number a screen sets, from the start screen to the construction chooser.
    ASSERT_EQ(apoyos.UltimaFila(), 83);
    for (int fila = 1; fila <= apoyos.UltimaFila(); ++fila) {
        const auto pagina = PaginaDeApoyo(apoyos, fila);
        ASSERT_TRUE(pagina) << "fila " << fila;
        EXPECT_FALSE(pagina->encabezado.empty()) << "fila " << fila;
        EXPECT_TRUE(fs::is_regular_file(pagina->archivo)) << "fila " << fila << ": " << pagina->archivo;
        EXPECT_EQ(pagina->archivo.extension(), ".html") << "fila " << fila;
    }
    EXPECT_FALSE(PaginaDeApoyo(apoyos, 84));
}

// Each name of NumerosPantalla.h stands for one row, no row has two names
// and every row has one, so every row a screen sets is named. The names
// follow the rows: ...HayOtro opens the page "otro polinomio", ...EnGrafica
// and ...DesdeDerivada the pages of the two graph roads.
TEST_F(DatosApoyo, FilasNombradas)
{
    std::set<int> nombradas;
    for (const auto &[nombre, fila] : FilasApoyoNombradas) {
        const auto pagina = PaginaDeApoyo(apoyos, fila);
        ASSERT_TRUE(pagina) << nombre << " = " << fila;
        EXPECT_TRUE(nombradas.insert(fila).second) << "la fila " << fila << " tiene otro nombre además de " << nombre;
        const std::string archivo = pagina->archivo.filename().string();
        const std::string_view n = nombre, palabra = pagina->encabezado;
        // ConRaicesOtro, for example, does not end in HayOtro but starts with "Con" and an
        // upper-case letter. Its file, conraices.html, must therefore start with "con".
        if (n.ends_with("HayOtro")) {
            EXPECT_EQ(archivo, "otropolinomio.html") << nombre;
        } else if (n.starts_with("Con") && std::isupper(static_cast<unsigned char>(n[3]))) {
            EXPECT_TRUE(archivo.starts_with("con")) << nombre << ": " << archivo;
        }
        // The stem is searched for in the heading and the file name together. For NumeroRaices,
        // "número de raíces reales numraices.html" becomes "numero de raices reales
        // numraices.html" and contains "numero de raices".
        EXPECT_TRUE(palabras_nombres::FilaDiceNombre(n, pagina->encabezado + " " + archivo))
            << nombre << " = " << fila << ": \"" << pagina->encabezado << "\", " << archivo;
        // The check holds both ways: a name ends in EnGrafica exactly when its heading ends in "en
        // la gráfica".
        EXPECT_EQ(n.ends_with("EnGrafica"), palabra.ends_with("en la gráfica")) << nombre;
        EXPECT_EQ(n.ends_with("DesdeDerivada"), palabra.ends_with("desde la gráfica de la derivada")) << nombre;
    }
    for (int fila = 1; fila <= apoyos.UltimaFila(); ++fila) {
        EXPECT_TRUE(nombradas.count(fila)) << "la fila " << fila << " no tiene nombre";
    }

    // These pins catch what the stem check allows. Construcciones and ConSignoConstruir share one
    // heading and file, and the two "recta dada" rows differ only in their file.
    const std::vector<std::tuple<int, std::string, std::string>> muestras = {
        {Apoyo::Polinomio, "polinomio", "polinomio.html"},
        {Apoyo::EscribirPolinomio, "Cómo escribir un polinomio", "escribir.html"},
        {Apoyo::Conceptos, "conceptos", "conceptos.html"},
        {Apoyo::NumeroRaices, "número de raíces reales", "numraices.html"},
        {Apoyo::RaizReal, "raíz real", "raices.html"},
        {Apoyo::ConRaicesOtro, "multiplicidad", "conraices.html"},
        {Apoyo::ConSignoConstruir, "construir", "construccion.html"},
        {Apoyo::TresCurvas, "tres curvas", "curvas.html"},
        {Apoyo::CaminoDerivada, "gráfica de la derivada", "caminoderivada.html"},
        {Apoyo::CaminoGrafica, "gráfica del polinomio", "caminografica.html"},
        {Apoyo::TangenteARectaDada, "recta dada", "tangente.html"},
        {Apoyo::NormalARectaDada, "recta dada", "normal.html"},
        {Apoyo::Resumen, "resumen", "resumen.html"},
        {Apoyo::Construcciones, "construir", "construccion.html"},
    };
    for (const auto &[fila, palabra, archivo] : muestras) {
        const auto pagina = PaginaDeApoyo(apoyos, fila);
        ASSERT_TRUE(pagina) << fila;
        EXPECT_EQ(pagina->encabezado, palabra) << fila;
        EXPECT_EQ(pagina->archivo.filename().string(), archivo) << fila;
    }
}

// Every jump row must resolve. Text targets must contain a body, and every other target must load
// as a QImage.
TEST_F(DatosApoyo, CadaSaltoLlevaATextoOAImagen)
{
    ASSERT_GE(saltos.UltimaFila(), 1);
    for (int salto = 1; salto <= saltos.UltimaFila(); ++salto) {
        const auto destino = DestinoDeSalto(saltos, salto);
        ASSERT_TRUE(destino) << "salto " << salto << ": " << saltos.Texto(1, salto);
        EXPECT_FALSE(destino->titulo.empty()) << "salto " << salto;
        if (destino->esTexto) {
            EXPECT_NE(Lee(destino->archivo).find("<body>"), std::string::npos) << destino->archivo;
        } else {
            // The picture preview must be able to show it.
            const QImage imagen(QString::fromStdString(destino->archivo.string()));
            EXPECT_FALSE(imagen.isNull()) << destino->archivo;
        }
    }
}

TEST_F(DatosApoyo, CadaPaginaEsHtmlEnEspanolConEnlacesQueLlevanAAlgo)
{
    // Title and heading must be plain text with no inner tags. Links count only in the exact form
    // <a href="...">text</a>.
    const std::regex titulo("<title>([^<]+)</title>");
    const std::regex encabezado("<h2>([^<]+)</h2>");
    const std::regex enlace("<a href=\"([^\"]*)\">([^<]*)</a>");
    const auto paginas = Paginas();
    ASSERT_GE(paginas.size(), 20u);
    for (const fs::path &pagina : paginas) {
        SCOPED_TRACE(pagina.filename().string());
        const std::string html = Lee(pagina);
        EXPECT_EQ(FallaDeMarcado(html), "");
        // An rfind starting at position 0 tests whether the file starts with this prefix.
        EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"es\">", 0), 0u);
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
        // Links in the link colour, underlined.
        EXPECT_NE(html.find("a { color: #339a66; text-decoration: underline; }"), std::string::npos);
        std::smatch t, h;
        if (std::regex_search(html, t, titulo) && std::regex_search(html, h, encabezado))
            EXPECT_EQ(t[1], h[1]) << "the heading is the page's title";
        else
            ADD_FAILURE() << "a page needs a title and an <h2> heading";
        int enlaces = 0;
        // The iterator and the counter advance together, so enlaces ends as the number of matched
        // links.
        for (std::sregex_iterator m(html.begin(), html.end(), enlace), fin; m != fin; ++m, ++enlaces) {
            const std::string destino = (*m)[1];
            EXPECT_FALSE((*m)[2].str().empty()) << destino;
            const int salto = NumeroSalto(destino);
            // A destination for which NumeroSalto gives 0 fails here, and the lookup on the next
            // line then checks the jump table.
            EXPECT_NE(salto, 0) << destino << ": the viewer only follows jumps";
            EXPECT_TRUE(DestinoDeSalto(saltos, salto)) << destino << " has no row or its file is missing";
        }
        EXPECT_GE(enlaces, 1);
        EXPECT_EQ(html.find("<a "), html.find("<a href=\"")) << "every anchor is a link";
    }
}

// Gathers every file the two tables open, then walks the support folder recursively. Any shipped
// file other than a .txt table must be among them, compared as exact paths.
TEST_F(DatosApoyo, NingunaPaginaNiImagenQuedaSuelta)
{
    std::set<fs::path> usados;
    for (int fila = 1; fila <= apoyos.UltimaFila(); ++fila)
        if (const auto p = PaginaDeApoyo(apoyos, fila))
            usados.insert(p->archivo);
    for (int salto = 1; salto <= saltos.UltimaFila(); ++salto)
        if (const auto d = DestinoDeSalto(saltos, salto))
            usados.insert(d->archivo);
    for (const auto &e : fs::recursive_directory_iterator(RutaPrograma("\\apoyo"))) {
        if (!e.is_regular_file() || e.path().extension() == ".txt")
            continue;
        EXPECT_TRUE(usados.count(e.path())) << e.path() << " is shipped but nothing opens it";
    }
}

TEST(DatosApoyoMarcado, ElRevisorDeMarcadoEncuentraLasFallas)
{
    // One well-formed page covers DOCTYPE, a void meta, "<br>" and an entity.
    EXPECT_EQ(FallaDeMarcado("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body><p>a &amp; b<br></p></body></html>"), "");
    // Each bad sample takes a different failure path: close out of order, left open, close with
    // nothing open, bare "&", unquoted attribute, open comment and a stray "<".
    const char *malas[] = {"<p><b>x</p></b>", "<p>x", "</p>", "<p>a & b</p>", "<p a=b>x</p>", "<!-- x", "<p>1 < 2</p>"};
    for (const char *html : malas)
        EXPECT_NE(FallaDeMarcado(html), "") << html;
}

} // namespace
