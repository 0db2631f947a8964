// The frame's side of the HTML view: the view as a child window, the switch
// between it and the text windows, the download routine and the status bar
// panels the view and the downloads write.
#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "htmlview/modusregeln.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/statuszeit.h"
#include "settings/dateiliste.h"
#include "settings/laden.h"
#include "shared/ansichtszustand.h"
#include "shared/begleiter.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/verweise.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

// Creates the HTML view on first use and moves the frame between that view and the key texts. The
// view reaches the frame through callbacks set once at creation, for switching, fetching files,
// showing or opening a text and passing on a name. Several of these let events run midway, so they
// hold windows by QPointer and look up the text's index again before using it. Progress and view
// state end in the status panels, which a registered function redraws.
frmHTTP* frmMDI::HTTP()
{
    if (m_http)
        return m_http;
    m_http = new frmHTTP;
    // An image set before the view existed was only remembered by intranetbildSetzen; it is
    // applied here.
    if (m_intranetbild > 0)
        m_http->knopfBildSetzen(2, m_intranetbild);
    m_http->Ansicht_umschalten = [this](const QString& ansicht) { Ansicht_umschalten(ansicht); };
    m_http->Datei_holen = [this](QString& url, QString& name) { Datei_holen(url, name, false); };
    m_http->Offenen_Text_zeigen = [this](const QString& pfad) { return Offenen_Text_zeigen(pfad); };
    m_http->Text_oeffnen = [this](const QString& pfad, const QString& name, const QString& gruppenordner) {
        Text_aus_Ansicht(pfad, name, gruppenordner);
    };
    m_http->Name_melden = [this](const QString& name) { Name_aus_Ansicht(name); };
    connect(m_http, &frmHTTP::modusGewaehlt, this, [this](int modus) {
        m_modus = modus;
        modusHaken(modus);
    });
    // No control box: the view stays until the program ends.
    m_httpRahmen = m_mdi->addSubWindow(m_http, Qt::FramelessWindowHint);
    // Creating the view does not show it; htmlZeigen does that.
    m_httpRahmen->hide();
    return m_http;
}

// False means that no text window has this path. Once a window was found the result is true, even
// if it disappears during the steps below.
bool frmMDI::Offenen_Text_zeigen(const QString& pfad)
{
    const int offen = Offener_Schluessel(pfad);
    auto* buch = qobject_cast<frmBook*>(Textfenster(offen));
    if (!buch)
        return false;
    const QPointer<frmBook> gezeigt(buch);
    Ansicht_umschalten(QStringLiteral("TEXT"));
    // Switching the view may change the table or close the window, so the index found at the start
    // is not used again.
    const int jetzt = Texttabelle::programm().indexVon(gezeigt);
    if (!gezeigt || jetzt < 1)
        return true;
    Text_vorholen(jetzt);
    if (!gezeigt)
        return true;
    gezeigt->zeigen();
    gezeigt->setFocus();
    QCoreApplication::processEvents();
    return true;
}

void frmMDI::Text_aus_Ansicht(const QString& pfad, const QString& name, const QString& gruppenordner)
{
    if (!Bestimmungstabelle_oeffnen(pfad, name))
        return;
    // The text just opened is taken to be the current one; its index is checked before the group
    // folder is stored.
    const int neu = Aktueller_Text();
    if (!gruppenordner.isEmpty() && Texttabelle::programm().gueltig(neu))
        Texttabelle::programm()[neu].Gruppenordner = gruppenordner;
    Dateiliste_eintragen(pfad, QStringLiteral("Text Files"));
    QPointer<frmBook> buch = qobject_cast<frmBook*>(Textfenster(neu));
    if (!buch)
        return;
    buch->setFocus();
    QCoreApplication::processEvents();
    if (!buch)
        return;
    ::Ziel_zeigen(QStringLiteral("#1"));
    Texttabelle& tabelle = Texttabelle::programm();
    // Looked up again, because the events and the jump above may have changed the table since
    // `neu` was read.
    const int n = tabelle.indexVon(buch);
    if (n > 0) {
        // Cleared after the jump to "#1", so the text counts as unchanged whatever the opening
        // steps did to these marks. The invalid colours below reset both buttons' colours in the
        // same way.
        tabelle[n].Geaendert = false;
        tabelle[n].Fixieren_offen = false;
    }
    buch->setzeSichernFarbe(QColor());
    buch->setzeEditFarbe(QColor());
    // htmlZeigen hides this bar while the HTML view is up, so it has to come back with the text.
    m_picture1->show();
}

// The name goes to the companion only while the current text's DDE item is checked; otherwise it
// is dropped.
void frmMDI::Name_aus_Ansicht(const QString& name)
{
    auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
    if (!buch || !buch->DDE() || !buch->DDE()->isChecked())
        return;
    // The frame itself could be destroyed while events run, so it is checked before the next
    // member call.
    QPointer<frmMDI> selbst(this);
    begleiter().Genus = name;
    QCoreApplication::processEvents();
    if (selbst)
        Zeigen_Click(QStringLiteral("Z"));
}

void frmMDI::intranetbildSetzen(int bild)
{
    if (bild <= 0)
        return;
    // Kept even when the view exists or not yet, since HTTP() reads it when it creates the view.
    m_intranetbild = bild;
    if (m_http)
        m_http->knopfBildSetzen(2, bild);
}

void frmMDI::htmlZeigen(bool zeigen)
{
    // Called for its effect: it makes sure that m_httpRahmen exists before either branch uses it.
    HTTP();
    if (zeigen) {
        m_picture1->hide();
        m_httpRahmen->showMaximized();
        m_mdi->setActiveSubWindow(m_httpRahmen);
    } else {
        m_httpRahmen->hide();
        m_picture1->show();
    }
}

void frmMDI::Datei_holen(QString& URL, QString& FileName, bool ohnetest)
{
    ::Datei_holen(URL, FileName, ohnetest, Cachekontext::programm(),
                  [](int zustand) { Statusfeld_setzen(2, Uebertragungszustand_Text(zustand)); });
}

void frmMDI::statusleisteAnlegen()
{
    // The panels go with the frame; the view's state outlives it in tests.
    QList<QPointer<QLabel>> felder;
    for (int i = 1; i <= 7; ++i) {
        auto* feld = new QLabel(this);
        feld->setObjectName(QStringLiteral("Status%1").arg(i));
        // Panel 4 alone has a stretch factor and takes the spare width; the others keep the width
        // they need.
        statusBar()->addPermanentWidget(feld, i == 4 ? 1 : 0);
        felder << feld;
    }
    felder[4]->setToolTip(tr("Online-Zeit"));
    felder[5]->setToolTip(tr("Uhrzeit"));
    felder[6]->setToolTip(tr("Datum"));
    // The time and the date keep themselves current.
    connect(m_statuszeit, &Statuszeit::gestellt, felder[5], &QLabel::setText);
    // The signal carries the time first and the date second, hence the lambda. The label is also
    // the connection's context, so the connection ends with it and the raw pointer is not used
    // afterwards.
    connect(m_statuszeit, &Statuszeit::gestellt, felder[6],
            [datum = felder[6].data()](const QString&, const QString& text) { datum->setText(text); });
    // Started after both connections, so that nothing sent during the start is missed.
    m_statuszeit->starten();
    Ansichtszustand.Statusfeld[5] = QStringLiteral("00:00");
    const auto zeigen = [felder] {
        if (felder[0].isNull())
            return;
        QStyle* stil = felder[0]->style();
        // State 2 gives the network drive, 8 the link, and every other value the computer.
        const QStyle::StandardPixmap bild =
            Ansichtszustand.Statusbild == 2   ? QStyle::SP_DriveNetIcon
            : Ansichtszustand.Statusbild == 8 ? QStyle::SP_DirLinkIcon
                                              : QStyle::SP_ComputerIcon;
        felder[0]->setPixmap(stil->standardIcon(bild).pixmap(16, 16));
        // State fields count from 1 and the list from 0: field 5, the online time, goes to
        // felder[4]. Panels 6 and 7 are left to the clock.
        for (int i = 2; i <= 5; ++i)
            felder[i - 1]->setText(Ansichtszustand.Statusfeld[i]);
    };
    Statusanzeige_anmelden(zeigen);
    zeigen();
}
