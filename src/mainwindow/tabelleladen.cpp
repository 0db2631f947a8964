#include "mainwindow/tabelleladen.h"

#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/richbox.h"
#include "settings/dateiliste.h"
#include "settings/laden.h"
#include "settings/systemroutinen.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/schluesseldatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmOpenBook)
};

const QString kTexte = QStringLiteral("Text Files");

// A key's file ends in ".txt" or ".rtf": the others opened as keys are backups.
bool istSicherung(const QString& name)
{
    return name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive);
}

void kopfSetzen(RichBox& rohtext, const QString& pfad)
{
    const QString kopf = Sicherungskopf(QFileInfo(pfad).lastModified());
    RichBox::Stapel stapel(rohtext);
    rohtext.setText(Mit_Sicherungskopf(rohtext.text(), kopf));
}

} // namespace

bool Ist_Bestimmungstext(const QString& name)
{
    for (const char* endung : {".txt", ".rtf", ".tmp"}) {
        if (name.endsWith(QLatin1String(endung), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString Uebergabe_Name(const QString& pfad)
{
    int n = 1;
    int stelle = Position_rueckwaerts(pfad, QStringLiteral("\\"), n);
    if (stelle == 0) {
        n = 1;
        stelle = Position_rueckwaerts(pfad, QStringLiteral("/"), n);
    }
    return pfad.mid(stelle);
}

QColor Sicherungsfarbe()
{
    return QColor(0xFF, 0xC0, 0xC0);
}

QString Sicherungskopf(const QDateTime& zeit, const QLocale& sprache)
{
    return QStringLiteral("Backup ") + sprache.toString(zeit.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + zeit.time().toString(QStringLiteral("HH:mm:ss"));
}

QString Mit_Sicherungskopf(const QString& text, const QString& kopf)
{
    // A date of three groups of digits, then perhaps a time with or without
    // seconds and a twelve-hour mark; blanks or the end follow.
    static const QRegularExpression frueher(QStringLiteral(
        "^Backup \\d{1,4}[./-]\\d{1,4}[./-]\\d{1,4}(?: \\d{1,2}:\\d{2}(?::\\d{2})?(?: ?[AaPp]\\.?[Mm]\\.?)?)?(?= |\\r|\\n|$)"));
    const QRegularExpressionMatch treffer = frueher.match(text);
    if (treffer.hasMatch())
        return kopf + text.mid(treffer.capturedLength());
    return kopf + QStringLiteral("   ") + text;
}

namespace {

// Sicherung_schreiben of the raw text `rohtext`.
bool sicherungSchreiben(const QString& textpfad, const QString& rohtext)
{
    const QString sicherung = Sicherungsdatei_Pfad(textpfad);
    if (sicherung.isEmpty())
        return false;
    const QFileInfo alt(sicherung);
    if (alt.isFile() && alt.lastModified() > QFileInfo(textpfad).lastModified()) {
        QFile datei(sicherung);
        bool kodierbar = true;
        const QByteArray neu = cp1252::kodieren(rohtext, &kodierbar);
        if (datei.open(QIODevice::ReadOnly) && datei.readAll() != neu) {
            const auto antwort = Dialoge::instanz().meldung(
                Text::tr("Die Sicherungsdatei %1 ist neuer als der Text und weicht von ihm ab. Sie kann "
                         "Änderungen enthalten, die anderswo gespeichert wurden. Soll sie mit dem Text "
                         "überschrieben werden?")
                    .arg(sicherung),
                QString(), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
            if (antwort != Dialoge::Antwort::Ja)
                return false;
        }
    }
    QString fehler;
    if (Sicherungsdatei_schreiben(textpfad, rohtext, &fehler))
        return true;
    Dialoge::instanz().meldung(
        Text::tr("Die Sicherungsdatei %1 konnte nicht geschrieben werden: %2").arg(sicherung, fehler), QString(),
        Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
    return false;
}

} // namespace

bool Sicherung_schreiben(const QString& textpfad, const RichBox& rohtext)
{
    return sicherungSchreiben(textpfad, rohtext.text());
}

Geladen Tabelle_laden(Tabellenumgebung& umgebung, const QString& pfad, const QString& name)
{
    Hauptfensterzustand.Uebergabe_Datei.clear();
    if (!Ist_Bestimmungstext(name)) {
        if (!name.contains(QLatin1String(".HTM"), Qt::CaseInsensitive))
            return Geladen::Nichts;
        umgebung.ansichtUmschalten(QStringLiteral("HTML"));
        Dateiliste_eintragen(pfad, kTexte);
        umgebung.seiteZeigen(pfad);
        return Geladen::Seite;
    }

    umgebung.ansichtUmschalten(QStringLiteral("text"));
    const bool sicherung = istSicherung(name);
    // The first couplet gathers a large key's album, which takes a while:
    // it counts in the loader's wait, whose Cancel undoes the opening. The
    // recent texts and the backup are touched only once the key is open.
    const auto ersterTreffer = [&](Ladeziel& ziel, Fortschritt& fortschritt) {
        umgebung.faerben(ziel, sicherung ? Sicherungsfarbe() : QColor(Qt::white));
        // The focus lets events run: a window that closed meanwhile has
        // left the table at once, and nothing is left to do for it.
        const QPointer<QObject> fenster = ziel.fenster();
        const auto offen = [&fenster] { return fenster && Texttabelle::programm().indexVon(fenster) >= 1; };
        const auto ereignisse = [&fortschritt] {
            QCoreApplication::processEvents();
            return !fortschritt.abgebrochen();
        };
        umgebung.fokus(ziel);
        // A large key's new colours take a while: the window paints and
        // answers before its first couplet.
        if (!ereignisse())
            return false;
        if (!offen())
            return true;
        if (sicherung)
            kopfSetzen(ziel.rohtext(), pfad);
        // The backup holds the text as it was read, before the first
        // couplet's album may rewrite a figure's references.
        const QString gelesen = sicherung ? QString() : ziel.rohtext().text();
        ziel.Ziel_zeigen(QStringLiteral("#1"));
        // The window paints its first couplet before the backup is written.
        if (!ereignisse())
            return false;
        if (!offen() || sicherung)
            return true;
        Dateiliste_eintragen(pfad, kTexte);
        sicherungSchreiben(Texttabelle::programm()[Texttabelle::programm().indexVon(fenster)].Pfad, gelesen);
        return true;
    };
    // The loader reports a file it cannot open itself.
    return Bestimmungstabelle_oeffnen(pfad, name, ersterTreffer) ? Geladen::Text : Geladen::Nichts;
}
