/*
 * Sets up the frame window and takes it down again. The constructor builds toolbar, status bar and
 * menus, registers the two recent-file lists and starts listening for focus changes. The
 * destructor withdraws the frame from the program-wide interfaces it still serves, then cuts its
 * signal connections before the album and opening parts are dismantled. The start-up overload at
 * the end gathers the command line for the one that does the work.
 */
#include "mainwindow/frmmdi.h"
#include "mainwindow/statuszeit.h"

#include "settings/einzelinstanz.h"
#include "settings/dateiliste.h"
#include "settings/mauszeiger.h"
#include "publish/nurtextlauf.h"
#include "shared/begleiter.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>

namespace {

// Makes the fixed set of hidden menu entries for a recent list. The position is part of the name,
// as in "mnuTextFiles0", and the menu owns the actions, so the returned pointers are valid as long
// as it is.
QList<QAction*> listeneintraege(QMenu* menue, const QString& name)
{
    QList<QAction*> eintraege;
    for (int i = 0; i < kDateilistenlaenge; ++i) {
        QAction* a = menue->addAction(name + QString::number(i));
        a->setObjectName(name + QString::number(i));
        a->setVisible(false);
        eintraege.append(a);
    }
    return eintraege;
}

} // namespace

frmMDI::frmMDI(QWidget* parent)
    : QMainWindow(parent)
    , m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Lumora"));
    textleisteAnlegen();
    wartenAnlegen();
    leisteErgaenzen();
    m_statuszeit = new Statuszeit(this);
    statusleisteAnlegen();

    m_mnuDatei = menuBar()->addMenu(tr("&Datei"));
    m_mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    QAction* beenden = m_mnuDatei->addAction(tr("B&eenden"));
    beenden->setObjectName(QStringLiteral("mnuExit"));
    connect(beenden, &QAction::triggered, this, &frmMDI::mnuExit_Click);
    m_mnuDatei->addSeparator();
    m_mnuTextFiles = listeneintraege(m_mnuDatei, QStringLiteral("mnuTextFiles"));
    for (int i = 0; i < m_mnuTextFiles.size(); ++i) {
        // Captures `i` by value, so each entry keeps its own list index after the loop has ended.
        connect(m_mnuTextFiles[i], &QAction::triggered, this, [this, i] { mnuTextFiles_Click(i); });
    }
    Dateiliste_anmelden(QStringLiteral("Text Files"), m_mnuTextFiles);

    m_mnuAbbildungen = menuBar()->addMenu(tr("&Abbildungen"));
    m_mnuAbbildungen->setObjectName(QStringLiteral("mnuAbbildungen"));
    m_mnuRecentFile = listeneintraege(m_mnuAbbildungen, QStringLiteral("mnuRecentFile"));
    Dateiliste_anmelden(QStringLiteral("Album Files"), m_mnuRecentFile);
    albenEinrichten();
    menuesAnlegen();
    nurWasGehtFreigeben();
    Mauszeiger_anmelden(this);
    // `jetzt` is null when no widget of the program has the focus any more.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) { tastenVerteilen(jetzt); });
}

frmMDI::~frmMDI()
{
    // Each registration is cleared only while it still points to this frame, so one that another
    // object has taken over in the meantime stays in place.
    if (Ladeumgebung::programm() == this)
        Ladeumgebung::setzen(nullptr);
    if (Textrahmen::programm() == this)
        Textrahmen::setzen(nullptr);
    if (Verweisrahmen::programm() == this)
        Verweisrahmen::setzen(nullptr);
    if (Linkrahmen::programm() == this)
        Linkrahmen::setzen(nullptr);
    if (&Wartehinweis::instanz() == this)
        Wartehinweis::setzen(nullptr);
    if (&Seitenbau::instanz() == this)
        Seitenbau::setzen(nullptr);
    // The registered exporter is the Nurtextlauf object and not the frame, hence the different
    // comparison.
    if (Textexport::programm() == &Nurtextlauf::programm())
        Textexport::setzen(nullptr);
    // The companion link goes with this window: no one may reach it after.
    if (m_begleiter && &Begleiter::instanz() == m_begleiter)
        Begleiter::setzen(nullptr);
    // The child windows go after this object has stopped being a frame; the
    // focus moves while the window closes, after its members are gone.
    disconnect(m_mdi, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    albenAbbauen();
    oeffnenAbbauen();
}

void frmMDI::mnuExit_Click()
{
    beenden();
}

bool frmMDI::MDIForm_Load()
{
    // Drops the program's own path and rejoins the rest, so an unquoted path with a blank comes
    // back whole: "C:\Meine" and "Texte\a.txt" become "C:\Meine Texte\a.txt". Without arguments
    // the result is empty.
    return MDIForm_Load(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
}
