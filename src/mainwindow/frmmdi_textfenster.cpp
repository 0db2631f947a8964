// The frame window's side of the text windows: the text toolbar's
// running-text toggle, the tab strip and the making of text windows for the
// loader.
#include "mainwindow/frmmdi.h"

#include "htmlview/veroeffentlichung.h"
#include "platform/pfad.h"
#include "publish/nurtextlauf.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/nach_dem_ereignis.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

void frmMDI::textleisteAnlegen()
{
    m_picture1 = addToolBar(QStringLiteral("Picture1"));
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setMovable(false);
    // The tooltip reads the same in both programs.
    m_check1 = schaltknopf(QStringLiteral("Check1"), QStringLiteral("¶"),
                           QStringLiteral("Fließtext / Leitziffern einzeln"));
    textknoepfeAnlegen();

    // The tab strip sits between the toolbar and the text windows.
    auto* mitte = new QWidget(this);
    auto* aufbau = new QVBoxLayout(mitte);
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->setSpacing(0);
    m_tab1 = new QTabBar(mitte);
    m_tab1->setObjectName(QStringLiteral("Tab1"));
    m_tab1->setToolTip(tr("Tabellenfenster auswählen"));
    m_tab1->setExpanding(false);
    m_tab1->setVisible(false);
    aufbau->addWidget(m_tab1);
    aufbau->addWidget(m_mdi, 1);
    setCentralWidget(mitte);
    connect(m_tab1, &QTabBar::currentChanged, this, &frmMDI::tabGewechselt);
    m_tab1->installEventFilter(this);
    m_mdi->viewport()->installEventFilter(this);

    Ladeumgebung::setzen(this);
    Textrahmen::setzen(this);
    Verweisrahmen::setzen(this);
    Linkrahmen::setzen(this);
    Seitenbau::setzen(this);
    // Before the first key window: its upload entries look for it.
    Textexport::setzen(&Nurtextlauf::programm());
}

Ladeziel* frmMDI::textfensterErzeugen()
{
    auto* fenster = new frmBook;
    // The busy pointer is the frame's own; a text window keeps its pointers.
    fenster->setCursor(Qt::ArrowCursor);
    QMdiSubWindow* rahmen = m_mdi->addSubWindow(fenster);
    // A closed key window goes with its texts; the frame keeps none.
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    connect(fenster, &frmBook::geschlossen, this, &frmMDI::textfensterGeschlossen);
    fenster->Form_Load();
    rahmen->show();
    m_mdi->setActiveSubWindow(rahmen);
    return fenster;
}

void frmMDI::textfensterVerwerfen(Ladeziel* fenster)
{
    auto* buch = qobject_cast<frmBook*>(fenster ? fenster->fenster() : nullptr);
    if (!buch)
        return;
    disconnect(buch, nullptr, this, nullptr);
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(buch->parentWidget())) {
        m_mdi->removeSubWindow(rahmen);
        rahmen->deleteLater();
    } else {
        buch->deleteLater();
    }
}

void frmMDI::textfensterWiederSchliessen(Ladeziel* fenster)
{
    if (fenster)
        textfensterSchliessen(qobject_cast<QWidget*>(fenster->fenster()));
}

void frmMDI::tabsSetzen(int anzahl)
{
    const QScopedValueRollback<bool> vonAussen(m_tabVonAussen, true);
    while (m_tab1->count() < anzahl)
        m_tab1->addTab(QString());
    while (m_tab1->count() > anzahl)
        m_tab1->removeTab(m_tab1->count() - 1);
    m_tab1->setVisible(anzahl > 0);
}

void frmMDI::tabWaehlen(int index)
{
    const QScopedValueRollback<bool> vonAussen(m_tabVonAussen, true);
    m_tab1->setCurrentIndex(index);
    // The tab of the current text chosen by the program (a text loaded, a
    // new one among them, which has no album yet): its album alone stands
    // beside the key windows, as after a click on the tab.
    if (index + 1 == Aktueller_Text())
        nurAlbumVon(index + 1);
}

void frmMDI::tabBeschriften(int index, const QString& text)
{
    m_tab1->setTabText(index, text);
}

bool frmMDI::fliesstextVorgewaehlt() const
{
    return m_check1->isChecked();
}

void frmMDI::export_test(int textindex)
{
    const Texttabelle& texte = Texttabelle::programm();
    auto* buch = qobject_cast<frmBook*>(texte.Textfenster(textindex));
    if (!buch || !buch->mnuExport2())
        return;
    const QStringList exportnamen =
        m_exportOrdner.isEmpty() ? QStringList() : QDir(m_exportOrdner).entryList(QDir::Files);
    const QString gruppenordner = Einstellungen.Stammverzeichnis.isEmpty()
                                      ? QString()
                                      : Pfad::verbinden(Einstellungen.Stammverzeichnis,
                                                        Aktueller_Gruppeneintrag().Kurzform);
    const Veroeffentlichungsstand stand = Veroeffentlichungsstand_bestimmen(
        texte.eintrag(textindex).Dateiname, Aktueller_Gruppeneintrag().Webliste, exportnamen,
        [&gruppenordner](const QString& seite) { return Lokale_Seitenzeit(gruppenordner, seite); });
    if (stand.beschriftung)
        buch->mnuExport2()->setText(*stand.beschriftung);
    buch->mnuExport2()->setVisible(stand.sichtbar);
}

void frmMDI::textfensterGeschlossen(int index)
{
    // Closing a text window takes its tab with it; the later tabs move down.
    const QScopedValueRollback<bool> vonAussen(m_tabVonAussen, true);
    if (index >= 1 && index <= m_tab1->count())
        m_tab1->removeTab(index - 1);
    m_tab1->setVisible(m_tab1->count() > 0);
    if (m_suche)
        m_suche->Textfenster_geschlossen();
    // The text left current (the last one) comes to the front as its tab
    // brings it, once the closing has returned.
    Nach_dem_Ereignis(this, [this] { verbliebenenVorholen(); });
}
