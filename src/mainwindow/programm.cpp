/*
 * Assembles the running program and leaves start-up to the frame window, whose MDIForm_Load result
 * starten returns.
 */
#include "mainwindow/programm.h"

#include "editions/uebersetzung.h"
#include "mainwindow/programmstil.h"
#include "platform/dialoge.h"
#include "publish/exportdialog.h"
#include "shared/symboltabelle.h"

#include <QApplication>

Programm::Anwendung::Anwendung(QApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    Uebersetzung_installieren(app);
    Programmstil_einrichten(app);
    Symbolschrift_laden();
}

// Members are built in the order the header declares them, so m_hauptfenster must stay ahead of
// m_bildeditor, which takes its MDI area.
Programm::Programm(QApplication& app)
    : m_anwendung(app),
      m_bildschirmregel(app),
      m_bildeditor(*m_hauptfenster.mdiBereich()),
      m_einstellungsdialog({[this] { m_hauptfenster.DDE(QStringLiteral("Starten")); }, [] { Set_FTP(); }})
{
    Dialoge::setzeHauptfenster(&m_hauptfenster);
}

Programm::~Programm()
{
    // Runs before the members are destroyed, so the pointer is withdrawn while the window still
    // exists.
    Dialoge::setzeHauptfenster(nullptr);
}

bool Programm::starten()
{
    return m_hauptfenster.MDIForm_Load();
}

bool Programm::starten(const QString& befehlszeile)
{
    return m_hauptfenster.MDIForm_Load(befehlszeile);
}
