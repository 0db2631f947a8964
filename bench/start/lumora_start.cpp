// The program's own start-up, as app/main.cpp runs it, up to the frame
// window's first painted frame.
#include "erstes_bild.h"

#include "editions/edition.h"
#include "editions/uebersetzung.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/programmstil.h"
#include "platform/dialoge.h"
#include "shared/symboltabelle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Edition::setzen(Edition::Sprache::Deutsch);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    Uebersetzung_installieren(app);
    Programmstil_einrichten(app);
    Symbolschrift_laden();

    frmMDI hauptfenster;
    ErstesBild ende(&hauptfenster);
    Dialoge::setzeHauptfenster(&hauptfenster);
    if (!hauptfenster.MDIForm_Load())
        return 1;
    return app.exec();
}
