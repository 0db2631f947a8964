#include "albums/albumspeicher.h"
#include "albumwindow/albumdateidienst.h"
#include "albumwindow/bilderdialogdienst.h"
#include "editions/edition.h"
#include "editions/uebersetzung.h"
#include "imageeditor/bildeditor.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/programmstil.h"
#include "platform/dialoge.h"
#include "publish/exportdialog.h"
#include "settings/frmini.h"
#include "shared/symboltabelle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
#ifdef LUMORA_ENGLISCH
    Edition::setzen(Edition::Sprache::Englisch);
#else
    Edition::setzen(Edition::Sprache::Deutsch);
#endif
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    Uebersetzung_installieren(app);
    Programmstil_einrichten(app);
    Symbolschrift_laden();

    // The loader makes the clipboard album through the album store.
    Albumspeicher albumspeicher;
    // Album files are saved and opened from the frame's and the album windows' menus.
    Albumdateidienst albumdateien;
    // Pictures are added to albums through the add-pictures dialog.
    Bilderdialogdienst bilderdialog;
    // Start-up shows the window itself once the settings are read.
    frmMDI hauptfenster;
    Dialoge::setzeHauptfenster(&hauptfenster);
    // Album windows open pictures in editor windows among the frame's children.
    Bildeditor bildeditor(*hauptfenster.mdiBereich());
    FrmIniDienst einstellungsdialog({[&hauptfenster] { hauptfenster.DDE(QStringLiteral("Starten")); },
                                     [] { Set_FTP(); }});
    if (!hauptfenster.MDIForm_Load())
        return 0;
    return app.exec();
}
