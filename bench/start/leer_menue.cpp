// A second measure, for comparison only: the bare Qt program of leer.cpp with
// a menu bar holding one menu, so it starts the font system to show the text
// as every program with a menu must.
#include "erstes_bild.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    ErstesBild ende(&fenster);
    fenster.show();
    return app.exec();
}
