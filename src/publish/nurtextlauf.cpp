#include "publish/nurtextlauf.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/ftpsitzung.h"
#include "platform/pfad.h"
#include "publish/ftpanmeldung.h"
#include "publish/nurtext.h"
#include "publish/serverliste.h"
#include "settings/laden.h"
#include "settings/serverprofil.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/seitenbau.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <optional>
#include <utility>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmExport)
};

Nurtextauftrag auftragFuer(const Textfenster_Eintrag& e)
{
    Nurtextauftrag a;
    a.englisch = Edition::aktuell().englisch();
    a.seite = Seitenpfad_fuer(e);
    a.gruppenordner = e.Gruppenordner;
    a.kurzform = Aktueller_Gruppeneintrag().Kurzform;
    a.stammverzeichnis = Einstellungen.Stammverzeichnis;
    // The server gets the page under the name its file has.
    const std::optional<QString> datei = Pfad::aufloesen(a.seite, a.stammverzeichnis);
    a.seitenname = datei ? Pfad::dateiname(*datei) : (a.englisch ? HTML_Name_fuer(e.Dateiname) : e.HTML_Name);
    a.webpfad = Einstellungen.Webpfad;
    a.frames = Einstellungen.Frames_ein;
    return a;
}

// The waiting frame names each file; a picture before it first gets the
// server its pause, without holding the user-interface thread.
Laufmeldung meldungFuer(int pauseMs, const QPointer<QObject>& fenster)
{
    Laufmeldung m;
    // Told again while a file goes: the frame shows each name once.
    m.fortschritt = [gezeigt = QString()](int, int, qint64, qint64, const QString& name) mutable {
        if (name != std::exchange(gezeigt, name))
            Wartehinweis::instanz().anzeigen(name);
    };
    m.abbrechen = [fenster] { return fenster.isNull(); };
    m.pauseMs = pauseMs;
    m.pauseNach = Pause_nach;
    return m;
}

} // namespace

Textexport::Ausgang Nurtextlauf::Seite_hochladen(QObject* fenster, int ziel)
{
    // The run waits in event loops, where the menu can be used again.
    if (m_laeuft)
        return Ausgang::Gelaufen;
    const QScopedValueRollback<bool> laeuft(m_laeuft, true);
    return laufen(fenster, ziel);
}

Textexport::Ausgang Nurtextlauf::laufen(QObject* fenster, int ziel)
{
    const Texttabelle& tabelle = Texttabelle::programm();
    const int index = tabelle.indexVon(fenster);
    if (index == 0 || (ziel != 1 && ziel != 2))
        return Ausgang::Gelaufen;
    // Its page build wrote no pages: nothing of the key goes.
    if (Seitenbau::ungebaut(tabelle.eintrag(index).Pfad)) {
        Dialoge::instanz().meldung(Text::tr("Die Seite von %1 wurde nicht erzeugt: nichts davon wird exportiert.")
                                       .arg(tabelle.eintrag(index).Dateiname),
                                   QStringLiteral("FTP"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        return Ausgang::Gelaufen;
    }
    const int server = ziel - 1;
    const QString bearbeiter = Einstellungen.Bearbeiter;
    // The keyring is asked only for a server that has a host and a user.
    FtpProfile profile = Ftp_Profile_laden(bearbeiter, Programmordner(), false);
    const Serverprofil profil = profile.server[server];
    if (profil.Host.isEmpty() || profil.Nutzer.isEmpty())
        return Ausgang::Profil_unvollstaendig;
    Ftp_Passwoerter_laden(profile, bearbeiter, Programmordner());
    const QByteArray passwort = profile.passwort[server].value_or(QByteArray());
    if (passwort.isEmpty())
        return Ausgang::Profil_unvollstaendig;

    // The run waits in event loops: the group may change and the text table
    // renumber meanwhile, so what it needs of them is taken now.
    const Nurtextauftrag a = auftragFuer(tabelle.eintrag(index));
    const int gruppe = Aktuelle_Gruppe();
    const QPointer<QObject> buch(fenster);
    const Ftp_Uebertragungswerte werte = Ftp_Uebertragung_lesen(bearbeiter);
    QTemporaryDir arbeitsordner;
    const Laufplan plan = Nurtext_planen(a);

    Wartehinweis::instanz().anzeigen(profil.Host);
    FtpSitzung sitzung;
    FtpZugang zugang{profil.Host, profil.Nutzer, passwort, werte.passiv, QString()};
    zugang.tls = profil.Verschluesselung;
    // The same login as the export dialog's: a clear login or a certificate
    // that does not verify is asked about before anything secret goes.
    switch (Ftp_anmelden(sitzung, zugang, server)) {
    case Ftp_Anmeldung::Angemeldet:
        break;
    case Ftp_Anmeldung::Abgelehnt:
        return Ausgang::Gelaufen;
    case Ftp_Anmeldung::Fehler:
        Dialoge::instanz().meldung(Text::tr("Fehler beim Verbindungsaufbau") + QLatin1Char('\n') + sitzung.Antwort(),
                                   QStringLiteral("FTP"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return Ausgang::Gelaufen;
    }
    std::optional<Uploadprotokoll> protokoll;
    if (server == 0)
        protokoll.emplace(profil.Host, profil.Basis, profil.Nutzer);
    Laufmeldung meldung = meldungFuer(werte.pauseMs, buch);
    // A server that refuses every rename: asked as in the export dialog.
    meldung.direkt = Ftp_direkt_erlaubt(profil.Host, profil.Nutzer);
    meldung.direktSenden = [host = profil.Host, nutzer = profil.Nutzer] { return Ftp_direkt_fragen(host, nutzer); };
    const Laufergebnis ergebnis =
        Nurtext_hochladen(sitzung, Ordnernamen(profil.Basis), plan, a, protokoll ? &*protokoll : nullptr,
                          !werte.binaer, arbeitsordner.path(), meldung);
    sitzung.trennen();

    QStringList fehler = ergebnis.meldungen();
    QString grund;
    const bool verzeichnet = protokoll && (ergebnis.gesendet == 0 || protokoll->speichern(&grund));
    if (protokoll && !verzeichnet)
        fehler.append(grund);
    Gruppentabelle& gruppen = Gruppentabelle::programm();
    if (verzeichnet && ergebnis.ende == Laufergebnis::Ende::Fertig
        && ergebnis.seiten.contains(a.seitenname) && gruppen.gueltig(gruppe)) {
        for (const Exportdatei& d : plan.dateien) {
            if (d.seite == a.seitenname)
                Seite_veroeffentlicht(gruppen.eintrag(gruppe), a.seitenname, d.quelle);
        }
    }
    if (!fehler.isEmpty())
        Dialoge::instanz().meldung(Text::tr("Übertragungsfehler") + QLatin1Char('\n') + fehler.join(QLatin1Char('\n')),
                                   QStringLiteral("FTP"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
    return Ausgang::Gelaufen;
}

Nurtextlauf& Nurtextlauf::programm()
{
    static Nurtextlauf lauf;
    return lauf;
}
