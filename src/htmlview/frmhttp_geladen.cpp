// What the view does with a page once it has loaded: a raw key text is
// offered as a key or to the editor, the name search's form is sent, and the
// address goes into the address box's history.
#include "htmlview/cache.h"
#include "htmlview/frmhttp.h"
#include "htmlview/modusregeln.h"
#include "htmlview/verweisrouten.h"
#include "platform/browser.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/programmstart.h"
#include "settings/laden.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Verweisrouten)
};

bool istWebadresse(const QUrl& adresse)
{
    const QString schema = adresse.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

// The pages that are no document of a folder: the blank page and the
// engine's error pages.
bool sonderseite(const QUrl& adresse)
{
    return adresse.toString() == QLatin1String("about:blank")
           || adresse.scheme() == QLatin1String("chrome-error");
}

// The file a loaded raw key text is kept in: a local file where it lies, a
// server file's copy in the cache.
QString ablage(const QUrl& adresse)
{
    if (adresse.isLocalFile())
        return adresse.toLocalFile();
    return Cache_Ziel(adresse.toString(), Cachekontext::programm()).value_or(QString());
}

} // namespace

void frmHTTP::HTMLView_DocumentComplete()
{
    if (!m_browser)
        return;
    const QUrl adresse = m_browser->adresse();
    const QString text = adresse.toString();
    if (text.isEmpty())
        return;
    if (text.toLower().endsWith(QLatin1String(".txt"))) {
        // Questions and the fetch wait until the engine's report is over.
        QTimer::singleShot(0, this, [this, adresse] { rohtextAnbieten(adresse); });
        return;
    }
    namensucheNachLaden([this, text] { verlaufFuehren(text); });
}

void frmHTTP::rohtextAnbieten(const QUrl& adresse)
{
    const QPointer<frmHTTP> selbst(this);
    const QString kopie = ablage(adresse);
    if (!kopie.isEmpty() && Offenen_Text_zeigen && Offenen_Text_zeigen(kopie)) {
        if (selbst)
            zurueckNachRohtext();
        return;
    }
    if (!fremdeDateiErlaubt(adresse)) {
        if (selbst)
            zurueckNachRohtext();
        return;
    }
    // Fetched as given: the server's file names have their own case.
    QString pfad = adresse.toString();
    QString dateiname;
    if (Datei_holen)
        Datei_holen(pfad, dateiname);
    else
        pfad.clear();
    if (!selbst)
        return;
    const QString klein = adresse.toString().toLower();
    const QString titel = klein.mid(klein.lastIndexOf(QLatin1Char('/')) + 1);
    if (pfad.isEmpty()) {
        Dialoge::instanz().meldung(Text::tr("Die Datei ist nicht vorhanden"), Text::tr("Datei laden"));
    } else if (Dialoge::instanz().meldung(
                   // Both programs ask this in German.
                   QStringLiteral("Als Bestimmungstabelle laden (JA) oder im Editor (NEIN) ?"), titel,
                   Dialoge::Knoepfe::JaNein)
               == Dialoge::Antwort::Ja) {
        // A text of another group's server tree keeps that tree as its
        // group folder, so its own references are looked up there.
        const QString gruppenordner = istWebadresse(adresse)
                                              && !Unter_Basis(adresse.toString(), Einstellungen.Gruppenverzeichnis)
                                          ? Gruppenordner_fuer(adresse.adjusted(QUrl::RemoveFragment
                                                                                | QUrl::RemoveQuery).toString())
                                          : QString();
        if (selbst && Ansicht_umschalten)
            Ansicht_umschalten(QStringLiteral("TEXT"));
        if (selbst && Text_oeffnen)
            Text_oeffnen(pfad, Pfad::dateiname(pfad), gruppenordner);
        Ansichtszustand.Text_aus_HTML = true;
    } else {
        Programmstart::instanz().oeffnen(pfad);
    }
    if (selbst)
        zurueckNachRohtext();
}

bool frmHTTP::fremdeDateiErlaubt(const QUrl& adresse)
{
    if (!istWebadresse(adresse))
        return true;
    const Cachekontext c = Cachekontext::programm();
    Routenkontext k;
    k.gruppenverzeichnis = c.gruppenverzeichnis;
    k.webpfad = c.webpfad;
    k.lanGruppenbasis = c.lanGruppenbasis;
    if (Eigene_Adresse(adresse.toString(), k))
        return true;
    return Dialoge::instanz().meldung(
               Text::tr("Die Datei %1 kommt von einem fremden Rechner (%2). Soll sie trotzdem geholt werden?")
                   .arg(adresse.fileName(), adresse.host()),
               Text::tr("Datei laden"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
           == Dialoge::Antwort::Ja;
}

void frmHTTP::zurueckNachRohtext()
{
    if (m_browser && m_browser->kannZurueck())
        m_browser->zurueck();
}

void frmHTTP::verlaufFuehren(const QString& adresse)
{
    const QUrl url(adresse);
    if (sonderseite(url))
        return;
    QStringList eintraege;
    for (int i = 0; i < m_combo->count(); ++i)
        eintraege << m_combo->itemText(i);
    if (!Im_Verlauf(eintraege, adresse))
        m_combo->addItem(adresse);
    m_combo->setEditText(Adressfeldtext(url));
}
