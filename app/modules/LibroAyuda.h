#pragma once
// What the program asks of the help viewer. The viewer (VisorAyuda, with Qt
// Help and the database under it) lives in a library of its own,
// zeltrano_libro, loaded the first time the book is opened rather than at
// the program's start.
#include <QMainWindow>
#include <QString>

#include <memory>

class LibroAyuda : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    // Whether the book could be opened, and why not.
    virtual bool Abierto() const = 0;
    virtual QString Error() const = 0;
    // Shows the topic's page and brings the window to the front; false when
    // the book has no such topic (the window is then left as it was).
    virtual bool MuestraTema(int tema) = 0;
};

// The viewer on the book; nullptr, with the reason in error, when the
// viewer's library cannot be loaded.
std::unique_ptr<LibroAyuda> CreaLibroAyuda(const QString &libro, QString &error);
