// The frame window's side of following references: the "Auto" box, and the
// HTML view, the downloads and the page preview as the text windows reach
// them.
#include "mainwindow/frmmdi.h"

#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/seite_erzeugen.h"
#include "textwindow/verweise.h"
#include "textwindow/vorschau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

void frmMDI::autoAnlegen()
{
    m_auto = new QCheckBox(QStringLiteral("Auto"), m_picture1);
    m_auto->setObjectName(QStringLiteral("Auto"));
    m_auto->setToolTip(tr("Verweisen mit +++ automatisch folgen"));
    // It leads the toolbar.
    m_picture1->insertWidget(m_picture1->actions().value(0), m_auto);
}

void frmMDI::Ansicht_umschalten(const QString& ansicht)
{
    ::Ansicht_umschalten(ansicht);
}

void frmMDI::textVorholen(int text)
{
    Text_vorholen(text);
}

bool frmMDI::automatischFolgen() const
{
    return m_auto && m_auto->isChecked();
}

void frmMDI::schluesselSchliessen(QObject* fenster)
{
    textfensterSchliessen(qobject_cast<QWidget*>(fenster));
}

bool frmMDI::htmlVorne() const
{
    return m_httpRahmen && m_httpRahmen->isVisible() && m_mdi->activeSubWindow() == m_httpRahmen;
}

QString frmMDI::browserAdresse() const
{
    return m_http ? m_http->seitenadresse().toString() : QString();
}

void frmMDI::navigieren(const QString& adresse, const QString& rahmen)
{
    frmHTTP* ansicht = HTTP();
    if (adresse.startsWith(QLatin1Char('#'))) {
        // An anchor of the page on view: in a frame the frame's own page
        // takes it.
        QUrl ziel = rahmen.isEmpty() ? ansicht->seitenadresse() : QUrl();
        ziel.setFragment(adresse.mid(1));
        ansicht->navigieren(ziel, rahmen);
        return;
    }
    ansicht->navigieren(Adresse_von(adresse), rahmen);
}

void frmMDI::adresseEintragen(const QString& adresse)
{
    HTTP()->Combo1()->setCurrentText(adresse);
}

void frmMDI::Tools_ButtonClick(int knopf)
{
    HTTP()->Tools_ButtonClick(knopf);
}

void frmMDI::internetAnzeigen()
{
    HTTP()->internetAnzeigen();
}

bool frmMDI::knopfGedrueckt(int knopf) const
{
    return m_http && m_http->gedrueckt(knopf);
}

bool frmMDI::aufServer(const QString& seite)
{
    const auto liste = Serverliste::holen(Einstellungen.Gruppenverzeichnis);
    return liste && In_Liste(*liste, seite);
}

void frmMDI::Vorschau_Click()
{
    const auto buch = [](int n) { return qobject_cast<frmBook*>(Textfenster(n)); };
    Vorschauwege wege;
    wege.speichern = [buch](int n) {
        if (frmBook* b = buch(n))
            b->mnuTextSave_Click();
    };
    wege.erzeugen = [buch](int n) {
        frmBook* b = buch(n);
        return b && HTML_erzeugen_im_Fenster(*b) == Seitenbau::Ausgang::Geschrieben;
    };
    // The page's path is the program's own, not a name from the text.
    wege.oeffnen = [](const QString& seite, int) { Seite_oeffnen(seite); };
    Vorschau(Aktueller_Text(), wege);
}
