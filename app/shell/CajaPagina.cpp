#include "CajaPagina.h"

#include "TextoArchivo.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

const QColor CajaPagina::ColorEnlace(51, 154, 102);

CajaPagina::CajaPagina(QWidget *parent)
    : QTextBrowser(parent)
{
    // The window decides what a press on a link does: the box follows none.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Link, ColorEnlace);
    setPalette(paleta);
}

bool CajaPagina::carga(const std::filesystem::path &archivo)
{
    QFile pagina(QString::fromStdString(archivo.string()));
    const QByteArray bytes = pagina.open(QIODevice::ReadOnly) ? pagina.readAll() : QByteArray();
    const std::string_view vista(bytes.constData(), std::size_t(bytes.size()));
    // A page saved in a teacher's code page reads with its accents; bytes
    // that are no text at all are as good as missing.
    if (!pagina.isOpen() || !EsTexto(vista)) {
        muestraFaltante(QString::fromStdString(archivo.filename().string()));
        return false;
    }
    setHtml(QString::fromStdString(TextoUtf8(vista)));
    // Pictures of the page are named relative to its folder.
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(pagina).absolutePath() + QLatin1Char('/')));
    // An empty page (a picture counts as something to show) is as good as
    // missing to the student.
    if (toPlainText().trimmed().isEmpty()) {
        muestraFaltante(QString::fromStdString(archivo.filename().string()));
        return false;
    }
    return true;
}

QString CajaPagina::TextoFaltante(const QString &nombre)
{
    return QStringLiteral("No se pudo encontrar el archivo ") + nombre;
}

void CajaPagina::muestraFaltante(const QString &nombre)
{
    setPlainText(TextoFaltante(nombre));
}
