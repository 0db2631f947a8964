/*
 * Finds out which pages of a group lie on the FTP server and keeps that knowledge in the group's
 * Webliste. Hole_Liste is the way in: it takes the server from the shared Ftp_Auswahl, reads
 * through Webliste_lesen either on the session set by offeneSitzung or on one of its own, and
 * stores the result in the current group. Webliste_lesen turns the base field into folder names
 * and hands the entries to Webliste_aus. Seite_veroeffentlicht enters a single page without asking
 * the server. Kind 0 does nothing unless offeneSitzung was given a connected session before.
 */
#include "publish/serverliste.h"

#include "platform/dialoge.h"
#include "publish/ftpanmeldung.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmExport)
};

// Not owned here: the caller of offeneSitzung must set it back to null before the session is
// destroyed.
FtpSitzung* g_offen = nullptr;

// The key windows of a page's key text ("key.htm" for "KEY.TXT").
QList<QObject*> fensterDerSeite(const QString& seite)
{
    QList<QObject*> fenster;
    const Texttabelle& tabelle = Texttabelle::programm();
    const QString stamm = seite.left(seite.size() - 4);
    // Keys count from 1 to Textanzahl inclusive; a key without a window, or whose file name leaves
    // nothing before its last four characters, is passed over.
    for (int n = 1; n <= tabelle.Textanzahl(); ++n) {
        const QString name = tabelle.eintrag(n).Dateiname;
        if (tabelle.Textfenster(n) && name.size() > 4 && name.left(name.size() - 4).compare(stamm, Qt::CaseInsensitive) == 0)
            fenster.append(tabelle.Textfenster(n));
    }
    return fenster;
}

} // namespace

void Seite_veroeffentlicht(Gruppen_Eintrag& gruppe, const QString& seite, const QString& lokal)
{
    const QFileInfo datei(lokal);
    gruppe.Webliste.eintragen(Dateieintrag{seite, datei.size(), datei.lastModified().toUTC(), false});
    for (QObject* fenster : fensterDerSeite(seite)) {
        if (auto* menue = fenster->findChild<QAction*>(QStringLiteral("mnuExport2")))
            menue->setText(QStringLiteral("Aktuell im Internet"));
    }
}

QStringList Ordnernamen(const QString& basis)
{
    // Backslashes separate too: "a\b/" gives "a" and "b", while "" and "/" give an empty list.
    return QString(basis).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

Webverzeichnis Webliste_lesen(FtpSitzung& sitzung, const QString& basis, const QString& kurzform,
                              bool* ordnerFehlt)
{
    const QStringList ordner = Ordnernamen(basis) + QStringList{kurzform, QStringLiteral("texte")};
    const std::optional<QList<FtpEintrag>> liste = sitzung.lesen(ordner);
    if (ordnerFehlt)
        *ordnerFehlt = !liste;
    return liste ? Webliste_aus(*liste) : Webverzeichnis::gescheitert();
}

Webverzeichnis Webliste_aus(const QList<FtpEintrag>& gelesen)
{
    QList<Dateieintrag> eintraege;
    // An entry that comes without a size counts as 0 bytes; folders stay in, marked by the last
    // field.
    for (const FtpEintrag& e : gelesen)
        eintraege.append(Dateieintrag{e.Name, e.Groesse.value_or(0), e.Aenderungszeit, e.Verzeichnis});
    return Webverzeichnis::gelistet(eintraege);
}

void Webliste_Abruf::offeneSitzung(FtpSitzung* sitzung)
{
    g_offen = sitzung;
}

void Webliste_Abruf::Hole_Liste(int typ)
{
    Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
    // A copy, although gewaehlt returns a reference: the shared selection may change while the
    // session waits.
    const Serverprofil server = auswahl.gewaehlt();
    if (server.Host.isEmpty())
        return;
    // The session waits in an event loop, in which the group table may grow:
    // the listing goes to the group that is current when the read is done.
    const QString kurzform = Aktueller_Gruppeneintrag().Kurzform;
    const auto ordnerFehlt = [&](const QString& pfad) {
        Dialoge::instanz().meldung(Text::tr("Verzeichnis %1 nicht vorhanden!").arg(pfad),
                                   QStringLiteral("FTP Change Directory"));
    };
    // The same path Webliste_lesen enters, written out for the message: "/a/b/" and "key" give
    // "/a/b/key/texte".
    const QString pfad = QLatin1Char('/') + (Ordnernamen(server.Basis) + QStringList{kurzform, "texte"}).join('/');

    if (typ == 0) {
        // The session may be ended during the read; its owner keeps it until then.
        FtpSitzung* sitzung = g_offen;
        if (!sitzung || !sitzung->verbunden())
            return;
        bool fehlt = false;
        Webverzeichnis liste = Webliste_lesen(*sitzung, server.Basis, kurzform, &fehlt);
        // A read the user ended tells nothing about the server.
        if (sitzung->abgebrochen())
            return;
        // The group is looked up again after the read, since a reference taken before it could
        // dangle once the table has grown.
        Aktueller_Gruppeneintrag().Webliste = std::move(liste);
        if (fehlt)
            ordnerFehlt(pfad);
        return;
    }

    if (!auswahl.profile.passwoerter)
        Ftp_Passwoerter_laden(auswahl.profile, auswahl.bearbeiter, Programmordner());
    const std::optional<QByteArray> passwort = auswahl.profile.passwort[auswahl.server];
    FtpSitzung sitzung;
    FtpZugang zugang{server.Host, server.Nutzer, passwort.value_or(QByteArray()),
                     Ftp_Uebertragung_lesen(auswahl.bearbeiter).passiv, QString()};
    zugang.tls = server.Verschluesselung;
    // A missing password is asked for; declined, the listing keeps its state
    // and is tried again at the next change to the group.
    const Ftp_Anmeldung anmeldung = Ftp_anmelden(sitzung, zugang, auswahl.server);
    if (anmeldung == Ftp_Anmeldung::Abgelehnt)
        return;
    if (anmeldung != Ftp_Anmeldung::Angemeldet) {
        Dialoge::instanz().meldung(Text::tr("Fehler beim Verbindungsaufbau") + QLatin1Char('\n') + sitzung.Antwort(),
                                   QStringLiteral("FTP"));
        Aktueller_Gruppeneintrag().Webliste = Webverzeichnis::gescheitert();
        return;
    }
    bool fehlt = false;
    Webverzeichnis liste = Webliste_lesen(sitzung, server.Basis, kurzform, &fehlt);
    // Closed before the message below, so the connection is not held while the user reads it.
    sitzung.trennen();
    Aktueller_Gruppeneintrag().Webliste = std::move(liste);
    if (fehlt)
        ordnerFehlt(pfad);
}

Ftp_Auswahl& Ftp_Auswahl::programm()
{
    // Created at the first call and then shared, so a change through the returned reference is
    // seen by later callers.
    static Ftp_Auswahl auswahl;
    return auswahl;
}

QString Programmordner()
{
    return QCoreApplication::applicationDirPath();
}
