/*
 * Brings a group's start page on the server up to date over a session that is already open.
 * Startseite_Server_aktualisieren lists the pages, fetches the start page, links it in a local
 * copy and uploads that copy. Each step needs the one before it, so the first failure ends the run
 * with a result from fehler, which carries text and title for the caller to show.
 */
#include "publish/startseiteserver.h"

#include "html/startseite.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmExport)
};

Startseite_Server fehler(const QString& meldung, const QString& titel = QStringLiteral("Startseite aktualisieren"))
{
    return {Startseite_Server::Ende::Fehler, meldung, titel};
}

} // namespace

Startseite_Server Startseite_Server_aktualisieren(FtpSitzung& sitzung, const QStringList& basis,
                                                  const Exportauftrag& auftrag, const QString& cacheordner,
                                                  bool ascii, const std::function<void(const QString&)>& status)
{
    const QStringList gruppe = basis + QStringList{auftrag.kurzform};
    const QStringList texte = gruppe + QStringList{QStringLiteral("texte")};
    status(Text::tr("Lese Verzeichnis..."));
    const std::optional<QList<FtpEintrag>> liste = sitzung.lesen(texte);
    if (!liste)
        return fehler(Text::tr("Verzeichnis %1 nicht vorhanden!").arg(QLatin1Char('/') + texte.join(QLatin1Char('/'))),
                      QStringLiteral("FTP Change Directory"));
    QStringList seiten;
    for (const FtpEintrag& e : *liste) {
        // Folders are left out, so that no name on the start page is linked to one.
        if (!e.Verzeichnis)
            seiten.append(e.Name);
    }

    status(QStringLiteral("Hole Datei..."));
    const std::optional<QByteArray> seite =
        sitzung.holen(gruppe + QStringList{QStringLiteral("html")}, QStringLiteral("body_start.htm"), ascii);
    if (!seite || cacheordner.isEmpty())
        return fehler(QStringLiteral("Lesefehler"));
    const QString kopie = Pfad::verbinden(cacheordner, QStringLiteral("body_start.htm"));
    QString grund;
    if (!dateiSchreiben(kopie, *seite, &grund))
        return fehler(grund);
    const Startseite::Verlinkung v = Startseite::verlinkeDatei(kopie, seiten, Startseite::Herkunft::Serverliste);
    if (!Startseite::Meldung(v).isEmpty())
        return fehler(Startseite::Meldung(v));
    // The default result means Unveraendert with no message; nothing is uploaded.
    if (v.zustand != Startseite::Zustand::Geaendert)
        return {};

    status(Text::tr("Übertrage Datei..."));
    Exportdatei datei;
    datei.quelle = kopie;
    // Hochladen gets basis, not gruppe, so the target starts with the short form:
    // "key/html/body_start.htm".
    datei.ziel = auftrag.kurzform + QLatin1String("/html/body_start.htm");
    datei.groesse = v.text.size();
    const Laufergebnis ergebnis = Hochladen(sitzung, basis, {datei}, auftrag, nullptr, ascii, QString(), {});
    // One file was handed over, so a count other than 1 means it was not sent.
    if (ergebnis.gesendet != 1)
        return fehler(Text::tr("Übertragungsfehler") + QLatin1Char('\n') + ergebnis.meldungen().join(QLatin1Char('\n')));
    return {Startseite_Server::Ende::Gesendet, QString(), QString()};
}
