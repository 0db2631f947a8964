#include "settings/laden.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "platform/rtf.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/systemroutinen.h"
#include "shared/abbildungsnummer.h"
#include "shared/albumanlage.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/fixierstand.h"
#include "shared/gruppentabelle.h"
#include "shared/seitenname.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

namespace {

Ladeumgebung* g_umgebung = nullptr;

// A group's folder of pages, in both editions.
const QLatin1String kSeitenordner("texte");

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Laden)
};

bool istTrenner(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool endetAuf(const QString& name, QLatin1String endung)
{
    return name.endsWith(endung, Qt::CaseInsensitive);
}

bool istSicherungsdatei(const QString& name)
{
    return endetAuf(name, QLatin1String(".tmp"));
}

// The part of a file name before its first "." (the whole name without one).
QString vorDemPunkt(const QString& name)
{
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    return punkt < 0 ? name : name.left(punkt);
}

// The address a reader writes to about a missing key: the profile's contact
// address, which the pages of its keys name as well.
QString Kontaktadresse()
{
    return Ini_lesen(QStringLiteral("HTML") + Einstellungen.Bearbeiter, QStringLiteral("mailbox"),
                     QString());
}

QString kanonisch(const QString& pfad, const QString& stammverzeichnis)
{
    const auto gefunden = Pfad::aufloesen(pfad, stammverzeichnis);
    return gefunden ? QFileInfo(*gefunden).canonicalFilePath() : QString();
}

// A plain key's raw text, read, decoded and given CR LF line ends a piece
// at a time, so that a large key can show how far it came and be stopped;
// false when `weiter` stopped it or the file could not be read. A piece
// never ends on a CR, so the LF after it is seen as its own.
bool rohtextLesen(QFile& f, Ladeinhalt& inhalt, const std::function<bool(qint64, qint64)>& weiter)
{
    constexpr qint64 kStueck = 256 * 1024;
    const qint64 gesamt = std::max<qint64>(1, f.size());
    QString text;
    text.reserve(qsizetype(gesamt + gesamt / 16));
    qint64 bisher = 0;
    while (!f.atEnd()) {
        QByteArray stueck = f.read(kStueck);
        if (f.error() != QFileDevice::NoError)
            return false;
        if (stueck.isEmpty())
            break;
        while (stueck.endsWith('\r') && !f.atEnd()) {
            const QByteArray mehr = f.read(1);
            if (f.error() != QFileDevice::NoError)
                return false;
            stueck += mehr;
        }
        text += RichBox::lfZuCrLf(cp1252::dekodieren(stueck));
        bisher += stueck.size();
        if (weiter && !weiter(bisher, gesamt))
            return false;
    }
    inhalt.rohtext = std::move(text);
    return true;
}

} // namespace

// ---------------------------------------------------------------- interfaces

Ladeumgebung* Ladeumgebung::programm()
{
    return g_umgebung;
}

void Ladeumgebung::setzen(Ladeumgebung* umgebung)
{
    g_umgebung = umgebung;
}

// ---------------------------------------------------------------- rules

Ladeart Ladeart_fuer(const QString& name)
{
    if (name.isEmpty())
        return Ladeart::Neu;
    if (endetAuf(name, QLatin1String(".txt")) || endetAuf(name, QLatin1String(".tmp")))
        return Ladeart::Text;
    if (endetAuf(name, QLatin1String(".rtf")))
        return Ladeart::Rtf;
    return Ladeart::Sonstige;
}

QString Ersatz_Rohtext(const QString& name, const QString& kontakt)
{
    const QString lf = QStringLiteral("\n");
    const QString tab = QStringLiteral("\t");
    return lf + tab + Text::tr("Die Datei") + lf + lf + tab + Erster_Gross(name) + lf + lf + tab
        + Text::tr(" ist noch nicht vorhanden. Wenn Sie selbst eine Bestimmungstabelle zur Verfügung "
             "stellen wollen, setzen Sie sich bitte mit mir in Verbindung:")
        + lf + lf + QStringLiteral("             ") + kontakt;
}

QString Ersatz_Anzeige(const QString& name)
{
    return QStringLiteral("\n") + Text::tr(" Datei %1 nicht gefunden").arg(Erster_Gross(name));
}

bool Ladeinhalt_lesen(const QString& pfad, const QString& name, const QString& stammverzeichnis,
                      const QString& kontakt, Ladeinhalt& inhalt, QString& fehler,
                      const std::function<bool(qint64, qint64)>& weiter)
{
    inhalt = Ladeinhalt();
    inhalt.art = Ladeart_fuer(name);
    if (inhalt.art == Ladeart::Neu || pfad.isEmpty()) {
        inhalt.zeit = QDateTime::currentDateTime();
        if (inhalt.art == Ladeart::Text)
            inhalt.rohtext = RichBox::lfZuCrLf(Ersatz_Rohtext(name, kontakt));
        else if (inhalt.art == Ladeart::Rtf)
            inhalt.anzeige = RichBox::lfZuCrLf(Ersatz_Anzeige(name));
        return true;
    }

    const auto datei = Pfad::aufloesen(pfad, stammverzeichnis);
    if (!datei || !QFileInfo(*datei).isFile()) {
        fehler = Text::tr("Die Datei %1 wurde nicht gefunden.").arg(pfad);
        return false;
    }
    // Taken before the bytes are read: a change in between is a change
    // after loading.
    inhalt.zeit = QFileInfo(*datei).lastModified();
    inhalt.groesse = QFileInfo(*datei).size();
    if (inhalt.art == Ladeart::Sonstige)
        return true;

    QFile f(*datei);
    const auto lesefehler = [&] {
        fehler = Text::tr("Die Datei %1 konnte nicht gelesen werden: %2").arg(pfad, f.errorString());
        return false;
    };
    if (inhalt.art == Ladeart::Text) {
        if (!f.open(QIODevice::ReadOnly))
            return lesefehler();
        if (!rohtextLesen(f, inhalt, weiter)) {
            if (f.error() != QFileDevice::NoError)
                return lesefehler();
            inhalt = Ladeinhalt();
            return false;
        }
        return true;
    }
    QByteArray daten;
    if (f.open(QIODevice::ReadOnly))
        daten = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return lesefehler();
    if (!rtf::istRtf(daten)) {
        fehler = Text::tr("Die Datei %1 ist keine RTF-Datei.").arg(pfad);
        return false;
    }
    // A file cut short (a broken copy or download) would open as if it were
    // the whole key, and a save would then make the loss permanent.
    if (!rtf::vollstaendig(daten)) {
        fehler = Text::tr("Die Datei %1 ist unvollständig: ihr RTF-Text bricht vor seinem Ende ab. "
                          "Sie wird nicht geöffnet.")
                     .arg(pfad);
        return false;
    }
    inhalt.rtf = daten;
    return true;
}

QString Gruppenordner_fuer(const QString& pfad)
{
    int gesehen = 0;
    for (qsizetype i = pfad.size() - 1; i >= 0; --i)
        if (istTrenner(pfad[i]) && ++gesehen == 2)
            return pfad.left(i + 1);
    return QString();
}

QString Gruppe_fuer(const QString& gruppenordner)
{
    return gruppenordner.left(std::max<qsizetype>(0, gruppenordner.size() - 1)).right(5).toLower();
}

bool Ist_Gruppenordner(const QString& gruppenordner, const QString& stammverzeichnis)
{
    const qsizetype n = gruppenordner.size();
    if (n < 7 || !istTrenner(gruppenordner[n - 1]) || !istTrenner(gruppenordner[n - 7]))
        return false;
    if (!Kurzform_gueltig(Gruppe_fuer(gruppenordner)) || stammverzeichnis.isEmpty())
        return false;
    const QString ordner = kanonisch(gruppenordner, stammverzeichnis);
    const QString basis = kanonisch(stammverzeichnis, stammverzeichnis);
    if (ordner.isEmpty() || basis.isEmpty())
        return false;
    return ordner == basis || basis == QLatin1String("/")
        || ordner.startsWith(basis + QLatin1Char('/'));
}

QString HTML_Name_fuer(const QString& dateiname)
{
    return Seitendateiname(dateiname);
}

QString HTML_Pfad_fuer(const QString& pfad, const QString& htmlName)
{
    if (pfad.isEmpty())
        return QString();
    const QString seite = kSeitenordner + QLatin1Char('/') + htmlName;
    const QString textordner = Edition::aktuell().textordner;
    // The folder of key texts nearest to the file: a folder name of its own,
    // not a part of one.
    qsizetype ende = pfad.size();
    while (ende > 0 && !istTrenner(pfad[ende - 1]))
        --ende;
    while (ende > 0) {
        const qsizetype trenner = ende - 1;   // the separator after the folder name
        qsizetype anfang = trenner;
        while (anfang > 0 && !istTrenner(pfad[anfang - 1]))
            --anfang;
        if (QStringView(pfad).mid(anfang, trenner - anfang).compare(textordner, Qt::CaseInsensitive) == 0)
            return pfad.left(anfang) + seite;
        ende = anfang;
    }
    const QString gruppenordner = Gruppenordner_fuer(pfad);
    if (!gruppenordner.isEmpty())
        return gruppenordner + seite;
    return Pfad::verbinden(Pfad::ordner(pfad), seite);
}

QString Seitenpfad_fuer(const Textfenster_Eintrag& eintrag)
{
    if (!Edition::aktuell().englisch())
        return eintrag.HTML_Pfad;
    const QString& pfad = eintrag.Pfad;
    if (pfad.isEmpty())
        return QString();
    qsizetype name = pfad.size();
    while (name > 0 && !istTrenner(pfad[name - 1]))
        --name;
    return pfad.left(name) + HTML_Name_fuer(pfad.mid(name));
}

Textfenster_Eintrag Eintrag_fuer(const QString& pfad, const QString& name, const QDateTime& zeit,
                                 const QString& stammverzeichnis, const QString& kurzform)
{
    const Edition& edition = Edition::aktuell();
    Textfenster_Eintrag e;
    e.Aenderungszeit = zeit;
    e.Albumnummer = 0;
    if (name.isEmpty()) {
        e.Dateiname = e.Pfad = e.HTML_Name = e.HTML_Pfad = edition.ohneNamen;
        e.Gruppenordner = stammverzeichnis + kurzform + QLatin1Char('/');
        e.Gruppe = kurzform;
        return e;
    }
    e.Dateiname = name;
    e.Pfad = pfad;
    // The English program leaves a text's page unnamed until it is made.
    if (!edition.englisch()) {
        e.HTML_Name = HTML_Name_fuer(name);
        e.HTML_Pfad = HTML_Pfad_fuer(pfad, e.HTML_Name);
    }
    e.Gruppenordner = Gruppenordner_fuer(pfad);
    e.Gruppe = Gruppe_fuer(e.Gruppenordner);
    return e;
}

int Kopie_Nr_fuer(const Texttabelle& tabelle, int n, const QString& pfad)
{
    int kopie = 0;
    for (int i = n; i >= 1; --i) {
        // Text n is the one being numbered: it counts with the value found so far.
        const int wert = i == n ? kopie : tabelle[i].Kopie_Nr;
        if (tabelle[i].Pfad == pfad && wert >= kopie)
            kopie = wert + 1;
    }
    return kopie;
}

QString Datum_und_Uhrzeit(const QDateTime& zeit)
{
    return zeit.toString(Edition::aktuell().englisch() ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                                       : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

Ueberschriften Ueberschriften_fuer(int n, const Textfenster_Eintrag& eintrag)
{
    const QString ohneNamen = Edition::aktuell().ohneNamen;
    const QString tabelle = Text::tr("Bestimmungstabelle") + QLatin1Char(' ') + Texttabelle::Tag_fuer(n)
        + QLatin1String(": ");
    const QString nummer = QString::number(n);
    Ueberschriften u;
    if (eintrag.Dateiname == ohneNamen) {
        u.fenster = tabelle + ohneNamen;
        u.tab = nummer + QLatin1String(": ") + ohneNamen;
    } else if (istSicherungsdatei(eintrag.Dateiname)) {
        // Both programs say this in German.
        const QString teil = Erster_Gross(vorDemPunkt(eintrag.Dateiname));
        u.fenster = QStringLiteral("Sicherungsdatei: ") + teil;
        u.tab = nummer + QStringLiteral(" Backup: ") + teil;
    } else {
        u.fenster = tabelle + Erster_Gross(eintrag.Dateiname) + QLatin1Char('(')
            + Texttabelle::Tag_fuer(eintrag.Kopie_Nr) + QLatin1String(") - ")
            + Datum_und_Uhrzeit(eintrag.Aenderungszeit);
        u.tab = nummer + QLatin1String(": ") + Erster_Gross(vorDemPunkt(eintrag.Dateiname));
    }
    return u;
}

namespace {

// Abbildungen_nummerieren on `box`, which is to become the window's display;
// weiter(position reached, length), when given, hears after each reference
// how far the numbering came, and false from it ends the numbering there:
// the result is false and the box is only partly numbered.
bool nummerieren(RichBox& box, Formatierziel& fenster, const Albumtabelle& alben,
                 const std::function<bool(qint64, qint64)>& weiter)
{
    QStringList& abba = fenster.abbildungsliste();
    const QString numeriert = Edition::aktuell().abbildungsverweis;   // "[Abb."
    const QString wort = numeriert.mid(1);                             // "Abb."
    const QColor rot = Farben::palette(4);
    const auto genau = RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight;

    QHash<QString, int> verzeichnis;   // first entry of each name
    for (int i = abba.size() - 1; i >= 0; --i)
        verzeichnis.insert(abba[i], i);

    // Thousands of references: the display lays out once, after the last.
    RichBox::Stapel stapel(box);
    int a = box.find(QStringLiteral("["), 0, genau);
    while (a >= 0) {
        const int zu = box.find(QStringLiteral("]"), a + 1, genau);
        const int ende = zu >= 0 ? zu + 1 : box.length();
        box.setSelStart(a);
        box.setSelLength(ende - a);
        box.setSelColor(rot);
        box.setSelBold(true);
        const QString verweis = box.selText();
        if (verweis.contains(numeriert)) {
            // A stored number only marks its thumbnail; when there is none the
            // reference stays as it was written.
            const int nummer = Abbildungsnummer(verweis.mid(5));
            fenster.abbildungMarkieren(nummer);
        } else if (zu >= 0) {
            box.setSelStart(a + 1);
            box.setSelLength(zu - a - 1);
            const QString name = box.selText().toUpper();
            int i = verzeichnis.value(name, -1);
            if (i < 0) {
                i = static_cast<int>(abba.size());
                abba.append(name);
                verzeichnis.insert(name, i);
            } else {
                const int album = fenster.eintrag().Albumnummer;
                for (int k = alben.Bildanzahl(album); k >= 1; --k) {
                    if (alben.bild(album, k).Pfad.toUpper() == name) {
                        fenster.abbildungMarkieren(i + 1);
                        break;
                    }
                }
            }
            box.setSelText(wort + QString::number(i + 1));
        }
        box.setSelLength(0);
        if (weiter && !weiter(a, box.length()))
            return false;
        a = box.find(QStringLiteral("["), a + 1, genau);
    }
    return true;
}

} // namespace

void Abbildungen_nummerieren(Formatierziel& fenster, const Albumtabelle& alben)
{
    nummerieren(fenster.anzeige(), fenster, alben, {});
}

// ---------------------------------------------------------------- the load

namespace {

void melden(const QString& text)
{
    Fehler_melden(text, QStringLiteral("Bestimmungstabelle_oeffnen"));
}

QString wartetext()
{
    return QCoreApplication::translate("frmBook", "Der Schlüssel wird geöffnet ...");
}

// Lets pending events run once, so the new window shows and takes the
// focus even when the load is short; false when the user cancelled or the
// events closed the new window: it leaves the table of open texts at once,
// before the object itself goes.
bool ereignisseLaufenLassen(const Fortschritt& fortschritt, const QPointer<QObject>& fenster)
{
    QCoreApplication::processEvents();
    return !fortschritt.abgebrochen() && fenster && Texttabelle::programm().indexVon(fenster) >= 1;
}

// The share of an opening's bar that the loader covers when the caller's
// part follows it.
constexpr int kAnteilLaden = 90;
// The share of the loader's part that reading the file covers; filling the
// raw-text box takes the rest, some five times as long.
constexpr int kAnteilLesen = 15;
// With running text chosen, formatting a plain key takes the share from
// here on.
constexpr int kAnteilFliesstext = 60;
// An RTF key's shares: reading the rich text up to kAnteilRtf, taking its
// raw text up to kAnteilRohtext, numbering its figures up to kAnteilNummern,
// gathering its album the rest.
constexpr int kAnteilRtf = 50;
constexpr int kAnteilRohtext = 70;
constexpr int kAnteilNummern = 85;

// The load proper, in one wait that may be cancelled at each step: while
// the file comes in no window is there yet, so nothing is to be undone;
// after that `fenster` names the new window, which the caller takes back.
// `fehler` is what to report once the wait is gone.
bool laden(Ladeumgebung& umgebung, const QString& pfad, const QString& name, QPointer<QObject>& fenster,
           QString& fehler)
{
    Texttabelle& tabelle = Texttabelle::programm();
    Albumtabelle& alben = Albumtabelle::programm();
    const Edition& edition = Edition::aktuell();
    const QString stammverzeichnis = Einstellungen.Stammverzeichnis;
    const QString voll = Text::tr("Es können nicht mehr als %1 Texte geöffnet sein.").arg(Texttabelle::hoechstens);

    // Whatever can fail is done before anything changes.
    if (tabelle.Textanzahl() >= Texttabelle::hoechstens) {
        fehler = voll;
        return false;
    }
    Fortschritt fortschritt(wartetext());
    const auto weiter = [&fortschritt](qint64 bisher, qint64 gesamt) { return fortschritt.weiter(bisher, gesamt); };
    fortschritt.abschnitt(0, kAnteilLesen);
    Ladeinhalt inhalt;
    if (!Ladeinhalt_lesen(pfad, name, stammverzeichnis, Kontaktadresse(), inhalt, fehler, weiter))
        return false;

    // The clipboard and scanner album exists while any text is open.
    if (alben.Albumanzahl() == 0)
        Albumanlage::instanz().Album_neu(alben, edition.zwischenablage, edition.zwischenablage);

    const QString kurzform = Aktueller_Gruppeneintrag().Kurzform;
    Textfenster_Eintrag eintrag = Eintrag_fuer(pfad, name, inhalt.zeit, stammverzeichnis, kurzform);
    if (inhalt.groesse >= 0)
        eintrag.Eigener_Stand = {inhalt.zeit, inhalt.groesse};
    if (inhalt.art != Ladeart::Neu && eintrag.Gruppe != kurzform) {
        // A text in another group's folder makes that group current.
        if (!Ist_Gruppenordner(eintrag.Gruppenordner, stammverzeichnis)
            || !Gruppe_einstellen(eintrag.Gruppe))
            eintrag.Gruppe.clear();
    }

    Ladeziel* ziel = umgebung.textfensterErzeugen();
    eintrag.Ansicht = ziel->wechselTag();
    eintrag.Geaendert = inhalt.art == Ladeart::Neu;
    const int neu = tabelle.hinzufuegen(ziel->fenster(), eintrag);
    if (neu == 0) {
        umgebung.textfensterVerwerfen(ziel);
        fehler = voll;
        return false;
    }
    umgebung.tabsSetzen(neu);
    fenster = ziel->fenster();
    if (!ereignisseLaufenLassen(fortschritt, fenster))
        return false;
    // Events that ran may have closed other windows and renumbered this one.
    const int n = Fensternummer(fenster);
    tabelle.Aktueller_Text_setzen(n);

    if (inhalt.art == Ladeart::Neu)
        ziel->setzeSichernFarbe(Farben::offeneArbeit());
    tabelle[n].Kopie_Nr = Kopie_Nr_fuer(tabelle, n, pfad);

    umgebung.tabWaehlen(n - 1);
    const Ueberschriften ueberschriften = Ueberschriften_fuer(n, tabelle[n]);
    ziel->ueberschriftSetzen(ueberschriften.fenster);
    umgebung.tabBeschriften(n - 1, ueberschriften.tab);
    if (n == 1 && tabelle[n].Dateiname != edition.ohneNamen && !istSicherungsdatei(tabelle[n].Dateiname))
        umgebung.export_test(1);
    tabelle[n].Albumnummer = 0;

    // Where formatting the running text, when chosen, begins to count.
    int formatierenAb = 100;
    switch (inhalt.art) {
    case Ladeart::Neu:
        ziel->rohtext().setText(QStringLiteral("#1 \t"));
        ziel->Ziel_zeigen(QStringLiteral("#1"));
        break;
    case Ladeart::Text: {
        // A large key's raw text comes in paragraph by paragraph into a box
        // apart; the raw-text box then takes its document in one go.
        RichBox kopflos;
        kopflos.setFont(ziel->rohtext().font());
        if (umgebung.fliesstextVorgewaehlt())
            formatierenAb = kAnteilFliesstext;
        fortschritt.abschnitt(kAnteilLesen, formatierenAb);
        const qint64 laenge = std::max<qint64>(1, inhalt.rohtext.size());
        if (!kopflos.setTextAus(inhalt.rohtext, [&](int bisher) { return weiter(bisher, laenge); }))
            return false;
        if (!fenster || tabelle.indexVon(fenster) < 1)
            return false;
        ziel->rohtext().uebernehmen(kopflos);
        break;
    }
    case Ladeart::Rtf: {
        // A large key's rich text is read, its raw text taken and its
        // figures numbered in boxes apart; the display and the raw-text box
        // then take their documents in one go.
        RichBox anzeigeKopflos;
        anzeigeKopflos.setFont(ziel->anzeige().font());
        RichBox rohKopflos;
        rohKopflos.setFont(ziel->rohtext().font());
        fortschritt.abschnitt(kAnteilLesen, kAnteilRtf);
        const bool gelesen = inhalt.rtf.isEmpty()
            ? anzeigeKopflos.setTextAus(inhalt.anzeige,
                                        [&](int bisher) { return weiter(bisher, inhalt.anzeige.size()); })
            : anzeigeKopflos.setTextRTF(inhalt.rtf, weiter);
        fortschritt.abschnitt(kAnteilRtf, kAnteilRohtext);
        const bool ganz = gelesen && fortschritt.weiter()
            && rohKopflos.setTextAus(anzeigeKopflos.text(), [&](int bisher) {
                   return weiter(bisher, std::max(1, anzeigeKopflos.length()));
               });
        fortschritt.abschnitt(kAnteilRohtext, kAnteilNummern);
        if (!ganz || !fortschritt.weiter() || !nummerieren(anzeigeKopflos, *ziel, alben, weiter))
            return false;
        if (!fenster || tabelle.indexVon(fenster) < 1)
            return false;
        RichBox& anzeige = ziel->anzeige();
        {
            // The display and the raw text take their documents in one go;
            // the album load after it may let events run. A loaded text has
            // no edits pending.
            Fixierstand_halten stand(*ziel);
            ziel->fliesstextEinstellen();
            ziel->wechselSetzen(edition.ansichtRohtext, QCoreApplication::translate("frmBook", "R&ohtext"));
            ziel->rohtextZeigen(false);
            ziel->anzeigeZeigen(false);
            anzeige.uebernehmen(anzeigeKopflos);
            ziel->rohtext().uebernehmen(rohKopflos);
            RichBox::Stapel stapel(anzeige);
            anzeige.setSelStart(1);
            ziel->anzeigeZeigen(true);
        }
        // A large key's album takes a while: its gathering counts within
        // the wait and ends at its Cancel.
        fortschritt.abschnitt(kAnteilNummern, 100);
        ziel->abbildungenLaden();
        if (!ereignisseLaufenLassen(fortschritt, fenster))
            return false;
        break;
    }
    case Ladeart::Sonstige:
        break;
    }

    ziel->zeigen();
    if (!ereignisseLaufenLassen(fortschritt, fenster))
        return false;
    if (umgebung.fliesstextVorgewaehlt()) {
        // Its Cancel leaves the couplet view, and the opening is undone.
        fortschritt.abschnitt(formatierenAb, 100);
        ziel->mnuText_Click();
        if (!ereignisseLaufenLassen(fortschritt, fenster))
            return false;
    }
    ziel->Namensliste_neu();
    umgebung.schalterStellen(tabelle.indexVon(fenster));
    return !fortschritt.abgebrochen();
}

// A cancelled opening keeps nothing: the new window goes without a
// question, whatever the gathering of its album rewrote in its text.
void zuruecknehmen(Ladeumgebung& umgebung, const QPointer<QObject>& fenster)
{
    Texttabelle& tabelle = Texttabelle::programm();
    auto* ziel = dynamic_cast<Ladeziel*>(fenster.data());
    const int n = ziel ? tabelle.indexVon(fenster) : 0;
    if (n < 1)
        return;
    tabelle[n].Geaendert = false;
    tabelle[n].Fixieren_offen = false;
    // Also inside the wait of a command that holds this load.
    const Eigenes_Schliessen schliessen;
    umgebung.textfensterWiederSchliessen(ziel);
}

} // namespace

bool Bestimmungstabelle_oeffnen(const QString& pfad, const QString& name, const Ladeschluss& schluss)
{
    Ladeumgebung* umgebung = Ladeumgebung::programm();
    return umgebung && Bestimmungstabelle_oeffnen(*umgebung, pfad, name, schluss);
}

bool Bestimmungstabelle_oeffnen(Ladeumgebung& umgebung, const QString& pfad, const QString& name,
                                const Ladeschluss& schluss)
{
    QPointer<QObject> fenster;
    QString fehler;
    bool geoeffnet = false;
    {
        // One wait from the first byte read to the caller's last step: a
        // wait that ended between two steps would leave the user without a
        // box and without a Cancel until the next came up.
        Fortschritt fortschritt(wartetext());
        fortschritt.abschnitt(0, schluss ? kAnteilLaden : 100);
        geoeffnet = laden(umgebung, pfad, name, fenster, fehler);
        if (auto* ziel = dynamic_cast<Ladeziel*>(fenster.data()); geoeffnet && schluss && ziel) {
            fortschritt.abschnitt(kAnteilLaden, 100);
            geoeffnet = schluss(*ziel, fortschritt);
        }
        if (!geoeffnet && fortschritt.abgebrochen())
            zuruecknehmen(umgebung, fenster);
    }
    // Told once the wait is gone, so that no box stands beside the message.
    if (!fehler.isEmpty())
        melden(fehler);
    return geoeffnet;
}
