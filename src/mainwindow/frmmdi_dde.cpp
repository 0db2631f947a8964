// The frame window's side of the companion link: the operations the other
// windows call, the check marks of the text windows, a key the companion asks
// for, and the program's own service.
#include "mainwindow/frmmdi.h"

#include "editions/edition.h"
#include "formatter/scan.h"
#include "platform/ddeverbindung.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/gruppe.h"
#include "settings/systemroutinen.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/verweise.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <memory>
#include <utility>

namespace {

frmBook* textfenster(int n)
{
    return qobject_cast<frmBook*>(Textfenster(n));
}

// The raw text's first 200 characters hold `wort`, letter case ignored.
bool imKopf(frmBook* buch, const QString& wort)
{
    return buch->zieltext().ausschnitt(0, 200).contains(wort, Qt::CaseInsensitive);
}

// The word of the Genus text that names the genus: before its first "_",
// else before its first "(", else all of it.
QString Gattungswort(const QString& genus)
{
    for (const QChar trenner : {QLatin1Char('_'), QLatin1Char('(')}) {
        const qsizetype stelle = genus.indexOf(trenner);
        if (stelle >= 0)
            return genus.left(stelle);
    }
    return genus;
}

// The service's messages come when another program says so, as fast as it
// likes, and a box waits in a loop of its own, where the next message would
// open the next box inside it until the stack runs out. So one box is shown
// at a time; what comes while it is open is counted and said in one box when
// it closes.
class Dienstmeldungen
{
public:
    void melden(const QString& text)
    {
        if (m_offen) {
            ++m_weitere;
            return;
        }
        m_offen = true;
        Dialoge::instanz().meldung(text);
        while (m_weitere > 0) {
            const int weitere = std::exchange(m_weitere, 0);
            Dialoge::instanz().meldung(
                frmMDI::tr("Während die Meldung offen war, kamen %1 weitere Meldungen des DDE-Dienstes.")
                    .arg(weitere));
        }
        m_offen = false;
    }

private:
    bool m_offen = false;
    int m_weitere = 0;
};

} // namespace

Begleitlink& frmMDI::begleiter()
{
    if (!m_begleiter) {
        m_begleiter = new Begleitlink(*this, this);
        Begleiter::setzen(m_begleiter);
    }
    return *m_begleiter;
}

void frmMDI::DDE(const QString& typ)
{
    // Every opening follows a change of the companion's path (the settings
    // dialog opens the link after applying): the items of the open windows
    // can be used exactly while a companion is configured.
    const bool frei = !Einstellungen.Datenbankprogramm.isEmpty();
    for (int n = 1; n <= Textanzahl(); ++n) {
        if (frmBook* buch = textfenster(n))
            buch->DDE()->setEnabled(frei);
    }
    begleiter().DDE(typ);
}

void frmMDI::Peek_Click()
{
    begleiter().Peek_Click();
}

void frmMDI::Zeigen_Click(const QString& befehl)
{
    begleiter().Zeigen_Click(befehl);
}

void frmMDI::ddeMenues(bool an)
{
    for (int n = 1; n <= Textanzahl(); ++n) {
        if (frmBook* buch = textfenster(n))
            buch->DDE()->setChecked(an);
    }
}

bool frmMDI::ddeServerStarten()
{
    if (!m_ddeServer) {
        m_ddeServer = new DdeServer(this);
        auto meldungen = std::make_shared<Dienstmeldungen>();
        DdeServer::Thema about;
        about.geoeffnet = [meldungen] { meldungen->melden(QStringLiteral("Hallo, ich bin da!")); };
        about.ausfuehren = [](const QString&) {};
        about.fehler = [meldungen](int nummer) {
            meldungen->melden(QStringLiteral("DDE-Fehler") + QString::number(nummer));
        };
        m_ddeServer->themaAnmelden(QStringLiteral("About"), about);
        m_ddeServer->themaAnmelden(QStringLiteral("frmMDI"), {});
    }
    return m_ddeServer->starten(Edition::aktuell().englisch() ? QStringLiteral("lumora_en")
                                                                : QStringLiteral("Lumora"));
}

void frmMDI::taxonLaden()
{
    Begleiter& b = begleiter();
    auto abbrechen = [&b] { b.Meldung.clear(); };

    // The group: only a valid short form becomes current.
    const QString kurzform = b.Meldung.mid(b.Meldung.indexOf(QLatin1Char('|')) + 1);
    if (kurzform.compare(Aktueller_Gruppeneintrag().Kurzform, Qt::CaseInsensitive) != 0) {
        const QString neu = b.Meldung.mid(b.Meldung.indexOf(QLatin1String("laden|")) + 6);
        if (!Kurzform_gueltig(neu) || !Gruppe_einstellen(neu))
            return abbrechen();
    }
    const QString genus = Ohne_Leerzeichen_rechts(b.Genus);
    if (genus.isEmpty())
        return;
    const QString art = Ohne_Leerzeichen_rechts(b.spec);
    const QString ziel = art.isEmpty() ? QStringLiteral("#1") : QStringLiteral("...") + art;

    // The current window already shows the genus and holds the species.
    if (!art.isEmpty()) {
        const QString wort = Gattungswort(b.Genus);
        frmBook* buch = textfenster(Aktueller_Text());
        if (buch && !wort.isEmpty()
            && (imKopf(buch, wort) || buch->eintrag().Dateiname.contains(wort, Qt::CaseInsensitive))) {
            buch->zeigen();
            if (buch->zieltext().find(ziel, 0, RichBox::FindOption::NoHighlight) > 0) {
                buch->Ziel_zeigen(ziel);
                return;
            }
        }
    }

    const QString ordner = Einstellungen.Gruppenverzeichnis;
    QString lead = ziel;
    const qsizetype auf = genus.indexOf(QLatin1Char('('));
    if (auf < 0) {
        QString name = genus;
        Verweis_folgen(name, ordner, lead, QString());
    } else {
        const qsizetype zu = genus.indexOf(QLatin1Char(')'));
        if (zu < auf)
            return abbrechen();
        QString schluessel = genus.mid(auf + 1, zu - auf - 1);
        if (schluessel.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            schluessel.chop(4);
        Verweis_folgen(schluessel, ordner, lead, QString());
        frmBook* buch = textfenster(Aktueller_Text());
        if (!buch || !buch->windowTitle().contains(schluessel)) {
            // The genus is the first word; without a blank, the text before "(".
            const qsizetype blank = genus.indexOf(QLatin1Char(' '));
            QString name = genus.left(blank >= 0 ? blank : auf);
            lead = ziel;
            Verweis_folgen(name, ordner, lead, QString());
        }
    }

    // No more than eight text windows stay open: the first whose key the
    // current key does not mention goes, then, when still too many, the first.
    if (Textanzahl() < 9)
        return;
    QPointer<frmBook> aktuell = textfenster(Aktueller_Text());
    const int anzahl = Textanzahl();
    for (int n = 1; n <= anzahl - 1 && n <= Textanzahl(); ++n) {
        frmBook* buch = textfenster(n);
        const QString name = buch ? buch->eintrag().Dateiname : QString();
        const qsizetype punkt = name.indexOf(QLatin1Char('.'));
        if (punkt < 0)
            return abbrechen();
        if (!aktuell || !imKopf(aktuell, name.left(punkt))) {
            textfensterSchliessen(buch);
            break;
        }
    }
    if (Textanzahl() >= 9)
        textfensterSchliessen(textfenster(1));
}

void frmMDI::textfensterSchliessen(QWidget* fenster)
{
    if (!fenster)
        return;
    // A child of the frame closes through its sub-window, which asks the
    // text window first.
    if (auto* unter = qobject_cast<QMdiSubWindow*>(fenster->parentWidget()))
        unter->close();
    else
        fenster->close();
}
