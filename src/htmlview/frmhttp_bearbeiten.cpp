// "TEXT Bearbeiten": back from a shown key page to its raw text.
#include "htmlview/frmhttp.h"
#include "htmlview/modusregeln.h"
#include "htmlview/seitenbearbeitung.h"
#include "editions/edition.h"
#include "platform/browser.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Seitenbearbeitung)
};

} // namespace

// The checks run in a fixed order: address, offline display, root folder, plan. The first that
// fails ends the method, but what earlier steps changed, such as the pressed mode button, stays
// changed.
void frmHTTP::Bearbeiten_Click()
{
    const QString adresse = m_combo->currentText();
    if (adresse.isEmpty())
        return;
    // The toolbar shows the offline mode; the mode itself is not run.
    if (Ansichtszustand.Online_Modus && !offlineZeigen())
        return;
    // Gruppenbasis gives an empty string for an empty root, so the root must be known before the
    // group folder is derived from it.
    if (!stammGesetzt())
        return;
    const QString stamm = Einstellungen.Stammverzeichnis;
    const QString kurzform = Aktueller_Gruppeneintrag().Kurzform;
    Einstellungen.Gruppenverzeichnis = Gruppenbasis(stamm, kurzform);
    const QString gruppenordner = Pfad::verbinden(stamm, kurzform);

    const Bearbeitungsplan plan =
        Bearbeiten_planen(adresse, gruppenordner, Edition::aktuell().englisch(), [](const QString& pfad) {
            // The path is resolved to its spelling on disk first; a folder of that name does not
            // count as a file.
            const auto echt = Pfad::aufloesen(pfad);
            return echt && QFileInfo(*echt).isFile();
        });
    switch (plan.art) {
    case Bearbeitungsplan::Art::KeineBestimmungsdatei:
        m_lblStatus->setText(Text::tr("Keine Bestimmungsdatei"));
        return;
    case Bearbeitungsplan::Art::NichtLokal:
        m_lblStatus->setText(Text::tr("Nicht im lokalen Verzeichnis"));
        Dialoge::instanz().meldung(Text::tr("Die Datei kann nicht bearbeitet werden, weil sie von einer externen Quelle stammt"),
                                   Text::tr("Datei bearbeiten"));
        return;
    case Bearbeitungsplan::Art::Umschalten:
        break;
    }
    // The reload has to follow the deletion, or the browser would read the old state again. While
    // the address box is empty, a further press returns at the first check.
    if (!plan.loeschen.isEmpty()) {
        Bearbeitung_loeschen(plan.loeschen, gruppenordner);
        if (m_browser)
            m_browser->neuLaden();
        m_combo->setEditText(QString());
    }
    if (Ansicht_umschalten)
        Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
}
