// The least a start-up showing any text pays: the bare program's main window
// with one word in it. Qt starts the font system and lays out the first text
// for it, which the bare window never does and every real window must.
#include "erstes_bild.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setCentralWidget(new QLabel(QStringLiteral("Lumora")));
    ErstesBild ende(&fenster);
    fenster.show();
    return app.exec();
}
