// The measure of a start-up: a bare Qt program showing one main window.
#include "erstes_bild.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    ErstesBild ende(&fenster);
    fenster.show();
    return app.exec();
}
