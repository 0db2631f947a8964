// The program's own start-up, as app/main.cpp runs it (the program's
// services and frame window made by Programm, then its start), up to the
// frame window's first painted frame.
#include "erstes_bild.h"

#include "editions/edition.h"
#include "mainwindow/programm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Edition::setzen(Edition::Sprache::Deutsch);
    QApplication app(argc, argv);
    Programm programm(app);
    ErstesBild ende(&programm.hauptfenster());
    // A start that ends instead of painting counts as failed.
    if (!programm.starten())
        return 1;
    return app.exec();
}
