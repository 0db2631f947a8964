// Opening a file that a key text names, by its kind.
#include "textwindow/verweise.h"

#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "platform/programmstart.h"
#include "settings/laden.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/fixierstand.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/frmbook.h"
#include "textwindow/verweisrahmen.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Verweise)
};

// The file of a name that may carry an anchor ("x.htm#anKer3"): the part in
// front of the "#", and the anchor with its "#".
std::pair<QString, QString> ohneAnker(const QString& name)
{
    const qsizetype raute = name.indexOf(u'#');
    if (raute < 0)
        return {name, QString()};
    return {name.left(raute), name.mid(raute)};
}

// Only the file part of a path is lower-cased: the folders keep the case
// they have on disk.
QString dateiteilKlein(const QString& pfad)
{
    const QString datei = Pfad::dateiname(pfad);
    return pfad.left(pfad.size() - datei.size()) + datei.toLower();
}

// Shows the page at `ort` (a file or an address) with its anchor.
void seiteAnzeigen(const QString& ort, const QString& anker)
{
    Verweisrahmen* rahmen = Verweisrahmen::programm();
    if (!rahmen)
        return;
    const QString adresse = ort + anker;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    Ansichtszustand.Von_Textseite = true;
    rahmen->htmlZeigen(true);
    QCoreApplication::processEvents();
    rahmen->navigieren(adresse);
    const QString stamm = Einstellungen.Stammverzeichnis;
    if (stamm.isEmpty() || adresse.contains(stamm, Qt::CaseInsensitive)) {
        // The anchor names a lead ("#anKer5"): its case is what the way back reads.
        rahmen->adresseEintragen(dateiteilKlein(ort) + anker);
        rahmen->Tools_ButtonClick(3);
    }
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

void seiteZeigen(const QString& name, const QString& gruppenordner)
{
    auto [datei, anker] = ohneAnker(name);
    const auto ort = Dateiort(datei, gruppenordner, QStringLiteral("texte"),
                              Einstellungen.Stammverzeichnis);
    if (!ort)
        return Datei_nicht_gefunden(Pfad::dateiname(datei));
    seiteAnzeigen(*ort, anker);
}

// Where the file lies on this machine: a server's file fetched into the
// cache, a local one where it is; "" when it cannot be had.
QString holen(const QString& ort, QString& dateiname)
{
    QString pfad = ort;
    if (Verweisrahmen* rahmen = Verweisrahmen::programm()) {
        rahmen->Datei_holen(pfad, dateiname, true);
        return pfad;
    }
    dateiname = Pfad::dateiname(ort);
    if (Ist_Webadresse(ort))
        return QString();
    const auto datei = Pfad::aufloesen(ort, Einstellungen.Stammverzeichnis);
    return datei && QFileInfo(*datei).isFile() ? *datei : QString();
}

// A program or a launcher: the desktop would run it rather than show it.
bool ausfuehrbar(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return true;
    const QMimeType art = QMimeDatabase().mimeTypeForFile(info);
    for (const char* programm :
         {"application/x-executable", "application/x-pie-executable", "application/x-sharedlib",
          "application/x-shellscript", "application/x-desktop", "application/x-ms-dos-executable",
          "application/x-msdownload", "application/vnd.microsoft.portable-executable"}) {
        if (art.inherits(QLatin1String(programm)))
            return true;
    }
    if (!info.isExecutable())
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return true;
    const QByteArray anfang = datei.read(4);
    return anfang.startsWith("#!") || anfang.startsWith("\x7f" "ELF");
}

// The viewer program set for a kind of file, "" when none is.
QString betrachter(const QString& endung)
{
    if (endung == QLatin1String(".TIF"))
        return Einstellungen.Scanleser;
    if (endung == QLatin1String(".AWD"))
        return Einstellungen.ScanleserAWD;
    if (endung == QLatin1String(".XIF"))
        return Einstellungen.ScanleserXIF;
    if (endung == QLatin1String(".IMK"))
        return Einstellungen.Albumprogramm;
    return QString();
}

// The same file, however its path was written.
bool gleicheDatei(const QString& a, const QString& b)
{
    const auto echt = [](const QString& pfad) {
        const auto datei = Pfad::aufloesen(pfad, Einstellungen.Stammverzeichnis);
        const QString kanonisch = datei ? QFileInfo(*datei).canonicalFilePath() : QString();
        return kanonisch.isEmpty() ? pfad : kanonisch;
    };
    return !a.isEmpty() && !b.isEmpty() && echt(a) == echt(b);
}

// A key's first view: its first couplet, or a plain text shown as it is,
// the view switch run once. It is shown, not edited: nothing goes back into
// the raw text.
void ersteAnsicht(frmBook& buch)
{
    const QString roh = buch.zieltext().text();
    if (roh.contains(QLatin1String("...")) && roh.contains(QLatin1String("#1"))) {
        buch.Ziel_zeigen(QStringLiteral("#1"));
        return;
    }
    {
        Fixierstand_halten stand(buch);
        buch.r_text().setText(roh);
    }
    buch.wechsel_Click();
}

} // namespace

void Datei_nicht_gefunden(const QString& dateiname)
{
    // The title stays German in both programs.
    Dialoge::instanz().meldung(Text::tr("Datei ") + QStringLiteral("\n\n") + dateiname
                                   + QStringLiteral("\n\n") + Text::tr("nicht gefunden"),
                               QStringLiteral("Datei öffnen"));
}

int Offener_Schluessel(const QString& pfad)
{
    Texttabelle& tabelle = Texttabelle::programm();
    for (int n = tabelle.Textanzahl(); n >= 1; --n) {
        if (gleicheDatei(tabelle[n].Pfad, pfad))
            return n;
    }
    return 0;
}

void Schluessel_oeffnen(const QString& pfad, const QString& dateiname, const QString& gruppenordner)
{
    if (const int n = Offener_Schluessel(pfad); n > 0) {
        QPointer<frmBook> buch = qobject_cast<frmBook*>(Textfenster(n));
        if (!buch)
            return;
        buch->zeigen();
        QCoreApplication::processEvents();
        if (buch)
            ersteAnsicht(*buch);
        return;
    }
    // The first view gathers a large key's album: it counts in the
    // opening's wait, whose Cancel undoes the opening.
    Bestimmungstabelle_oeffnen(pfad, dateiname, [&gruppenordner](Ladeziel& ziel, Fortschritt& fortschritt) {
        Texttabelle& tabelle = Texttabelle::programm();
        tabelle[tabelle.indexVon(ziel.fenster())].Gruppenordner = gruppenordner;
        if (auto* buch = qobject_cast<frmBook*>(ziel.fenster()))
            ersteAnsicht(*buch);
        return fortschritt.weiter();
    });
}

void Seite_oeffnen(const QString& pfad)
{
    const auto datei = Pfad::aufloesen(pfad);
    if (!datei || !QFileInfo(*datei).isFile())
        return Datei_nicht_gefunden(Pfad::dateiname(pfad));
    seiteAnzeigen(*datei, QString());
}

void Datei_oeffnen(const QString& name, int textindex)
{
    const Texttabelle& tabelle = Texttabelle::programm();
    Datei_oeffnen_in(name, tabelle.gueltig(textindex) ? tabelle[textindex].Gruppenordner : QString());
}

void Datei_oeffnen_in(const QString& gegeben, const QString& gruppenordner)
{
    const QString name = Anfuehrung_entfernen(gegeben);
    if (name.toUpper().contains(QLatin1String(".HTM")))
        return seiteZeigen(name, gruppenordner);

    const QString endung = name.right(4).toUpper();
    const auto ort = Dateiort(name, gruppenordner, Ordnerwort_fuer(name), Einstellungen.Stammverzeichnis);
    QString dateiname = Pfad::dateiname(name);
    const QString pfad = ort ? holen(*ort, dateiname) : QString();
    if (pfad.isEmpty())
        return Datei_nicht_gefunden(dateiname);

    if (const QString programm = betrachter(endung); !programm.isEmpty()) {
        if (!Programmstart::instanz().starten(programm, {pfad}))
            Fehler_melden(Text::tr("%1 kann nicht gestartet werden.").arg(programm),
                          QStringLiteral("Datei_oeffnen"));
        return;
    }

    if (endung == QLatin1String(".TXT")
        // Both programs ask this in German.
        && Dialoge::instanz().meldung(QStringLiteral("Als Bestimmungstabelle laden (JA) oder im Editor (NEIN) ?"),
                                      dateiname, Dialoge::Knoepfe::JaNein)
               == Dialoge::Antwort::Ja) {
        // A key fetched from a server keeps the server's group folder, so its
        // own references are looked up there.
        const QString ordner = Ist_Webadresse(*ort) ? Gruppenordner_fuer(*ort) : Gruppenordner_fuer(pfad);
        return Schluessel_oeffnen(pfad, dateiname, ordner);
    }

    if (ausfuehrbar(pfad)) {
        Dialoge::instanz().meldung(Text::tr("%1 ist ein Programm und wird nicht geöffnet.").arg(dateiname),
                                   QStringLiteral("Datei öffnen"));
        return;
    }
    Programmstart::instanz().oeffnen(pfad);
}
