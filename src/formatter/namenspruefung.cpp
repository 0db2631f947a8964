#include "formatter/namenspruefung.h"

#include "editions/edition.h"
#include "formatter/formatierlauf.h"
#include "formatter/scan.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/systemroutinen.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Formatieren)
};

using Feld = Begleiter::Feld;

const QColor kFastSchwarz(1, 1, 1);

// The species text of the name as written: what follows the first blank,
// unless it is a name particle ("s.l.", "d'", "de ", "du ", "des ").
void Namen_teilen(Ergebniswerte& w)
{
    const int blank = int(w.Ergebnisname.indexOf(QLatin1Char(' ')));
    if (blank < 0) {
        w.Arttext.clear();
        w.Artname_vorhanden = false;
        return;
    }
    w.Arttext = Ohne_Leerzeichen_links(w.Ergebnisname.mid(blank));
    const QString& a = w.Arttext;
    if (a.startsWith(QLatin1String("s.")) || a.startsWith(QLatin1String("d'"))
        || a.startsWith(QLatin1String("de ")) || a.startsWith(QLatin1String("du "))
        || a.startsWith(QLatin1String("des ")))
        w.Arttext.clear();
    const QString anfang = w.Arttext.left(2);
    w.Artname_vorhanden = !w.Arttext.isEmpty() && anfang == anfang.toLower();
}

// 'Carabus_s.str.' names the genus 'Carabus'.
QString Gattung_ohne_sstr(const QString& gattung)
{
    const int stelle = int(gattung.indexOf(QLatin1String("s.str")));
    if (stelle < 0)
        return gattung;
    QString g = Ohne_Leerzeichen_rechts(gattung.left(stelle));
    if (g.endsWith(QLatin1Char('_')))
        g.chop(1);
    return g;
}

bool Schluesseltext_vorhanden(Formatierlauf& lauf, const QString& gattung)
{
    if (lauf.Textordner.isEmpty() || gattung.isEmpty())
        return false;
    const auto pfad = lauf.Schluesseltexte.imOrdner(lauf.Textordner, gattung + QStringLiteral(".txt"));
    return pfad && Datei_vorhanden(*pfad);
}

// Names are checked while the window's "&DDE" is ticked and the link is
// open; without the link they take the colours of an unticked window, since
// light blue says the database knows the name.
bool Namenspruefung_an(Formatierlauf& lauf)
{
    return lauf.ziel.namenspruefung() && lauf.dde.verknuepft();
}

bool Unbenannt(Formatierlauf& lauf)
{
    return lauf.ziel.eintrag().Dateiname == Edition::aktuell().ohneNamen;
}

// Selects from the dots to before the next "{" (or to the end of the text).
// The position of that "{", or -1.
int Bis_Zeiger_waehlen(RichBox& puffer)
{
    const int anfang = puffer.selStart();
    const int klammer = puffer.find(QStringLiteral("{"), anfang,
                                    RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight);
    puffer.setSelStart(anfang);
    puffer.setSelLength((klammer >= 0 ? klammer : puffer.length()) - anfang);
    return klammer;
}

bool Ohne_Zeilenende(RichBox& puffer)
{
    return !puffer.selText().contains(QLatin1Char('\r'));
}

// A step of an exchange under the link abort handler: a failure closes the
// link, and the check goes on with the next step.
void Schritt(Begleiter& dde, bool ok)
{
    if (!ok)
        dde.DDE(QStringLiteral("ABBRUCH"));
}

void Gattung_pruefen(Formatierlauf& lauf, Ergebniswerte& w)
{
    Begleiter& dde = lauf.dde;
    RichBox& puffer = lauf.puffer;
    w.Gattungstext = Gattung_ohne_sstr(w.Gattungstext);
    if (Namenspruefung_an(lauf)) {
        // Under the reply reset handler: any failure empties the reply.
        dde.Genus = w.Gattungstext;
        dde.spec.clear();
        dde.Peek_Click();
        bool ok = dde.anfragen(Feld::Genus);
        if (ok) {
            dde.ereignisse();
            Bis_Zeiger_waehlen(puffer);
            if (Ohne_Zeilenende(puffer)) {
                QString& antwort = dde.Meldung;
                if (antwort.startsWith(QLatin1String("Neu|"))) {
                    const int strich = int(antwort.indexOf(QLatin1Char('|'), 4));
                    ok = strich >= 0;
                    if (ok) {
                        w.Meldungsrest = antwort.mid(4, strich - 4);
                        antwort = QStringLiteral("Neu|") + antwort.mid(strich + 1);
                    }
                } else if (const int strich = int(antwort.indexOf(QLatin1Char('|'))); strich >= 0) {
                    w.Meldungsrest = antwort.left(strich);
                    antwort = antwort.mid(strich + 1);
                }
            }
        }
        if (!ok)
            dde.Meldung.clear();
    } else {
        dde.Meldung.clear();
    }
    if (Schluesseltext_vorhanden(lauf, w.Gattungstext))
        w.Namensfarbe = Farben::palette(9);
    else if (dde.Meldung.contains(QLatin1String("Taxon nicht vorhanden")))
        w.Namensfarbe = kFastSchwarz;
    else
        w.Namensfarbe = Farben::palette(3);
}

// The genus of a lower-case result word comes from the key's file name:
// 'Carabus_2.txt' gives 'Carabus'.
bool Gattung_aus_Dateiname(Formatierlauf& lauf)
{
    const QString name = lauf.ziel.eintrag().Dateiname;
    const int punkt = int(name.indexOf(QLatin1Char('.')));
    if (punkt < 0) {
        Fehler_melden(Text::tr("Der Dateiname „%1“ hat keine Endung.").arg(name),
                      QStringLiteral("FORMATIEREN"));
        return false;
    }
    QString g = name.left(punkt);
    for (const QChar trenner : {QLatin1Char('_'), QLatin1Char('-')}) {
        const int stelle = int(g.indexOf(trenner));
        if (stelle >= 0)
            g = g.left(stelle);
    }
    lauf.dde.Genus = g;
    return true;
}

void Zeiger_pruefen(Formatierlauf& lauf, Ergebniswerte& w, int klammer)
{
    Begleiter& dde = lauf.dde;
    RichBox& puffer = lauf.puffer;
    const int innen = klammer + 1;
    const int zu = puffer.find(QStringLiteral("}"), innen,
                               RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight);
    puffer.setSelStart(innen);
    puffer.setSelLength((zu >= 0 ? zu : puffer.length()) - innen);
    const QString zeiger = puffer.selText();
    dde.spec = zeiger;
    w.Meldungsrest = zeiger;
    if (!dde.verknuepft()) {
        // The link went while the name was taken apart.
        w.Namensfarbe = kFastSchwarz;
        return;
    }
    if (!lauf.ziel.eintrag().Namen_geprueft) {
        Schritt(dde, dde.senden(Feld::spec));
        Schritt(dde, dde.anfragen(Feld::Meldung));
        dde.ereignisse();
        Schritt(dde, dde.anfragen(Feld::spec));
        dde.ereignisse();
        const int strich = int(dde.spec.indexOf(QLatin1Char('|')));
        if (strich >= 0 && !Edition::aktuell().englisch()) {
            dde.Meldung = QStringLiteral("Neu") + dde.spec.mid(strich) + QLatin1Char('|') + dde.Meldung;
            dde.spec = dde.spec.left(strich);
        }
    } else {
        dde.Meldung = zeiger.endsWith(QLatin1Char('*')) ? QStringLiteral("Beleg vorhanden") : QString();
    }

    if (dde.Meldung.contains(QLatin1String("Art nicht vorhanden"))) {
        w.Namensfarbe = kFastSchwarz;
    } else if (dde.Meldung.contains(QLatin1String("Beleg vorhanden"))) {
        w.Namensfarbe = Farben::palette(9);
        if (!zeiger.contains(QLatin1Char('*'))) {
            puffer.setSelText(zeiger + QLatin1Char('*'));
            lauf.Anzeige_geaendert = true;
        }
    } else {
        w.Namensfarbe = Farben::palette(3);
        if (zeiger.contains(QLatin1Char('*'))) {
            puffer.setSelText(zeiger.left(zeiger.size() - 1));
            lauf.Anzeige_geaendert = true;
        }
    }
}

void Art_pruefen(Formatierlauf& lauf, Ergebniswerte& w)
{
    Begleiter& dde = lauf.dde;
    RichBox& puffer = lauf.puffer;
    if (!Namenspruefung_an(lauf) || Unbenannt(lauf)) {
        dde.Meldung.clear();
        w.Namensfarbe = kFastSchwarz;
        return;
    }
    if (w.Artname_vorhanden)
        dde.Genus = w.Gattungstext;
    else
        Gattung_aus_Dateiname(lauf);

    const int klammer = Bis_Zeiger_waehlen(puffer);
    if (klammer >= 0 && Ohne_Zeilenende(puffer)) {
        Zeiger_pruefen(lauf, w, klammer);
        return;
    }
    if (!dde.verknuepft()) {
        // The link went while the name was taken apart.
        w.Namensfarbe = kFastSchwarz;
        return;
    }
    dde.spec = w.Artname_vorhanden ? w.Arttext : w.Gattungstext;
    Schritt(dde, dde.senden(Feld::Genus));
    Schritt(dde, dde.senden(Feld::spec));
    Schritt(dde, dde.anfragen(Feld::spec));
    dde.ereignisse();
    Schritt(dde, dde.anfragen(Feld::Meldung));
    dde.ereignisse();
    if (dde.Meldung.contains(QLatin1String("nicht vorhanden")))
        w.Namensfarbe = kFastSchwarz;
    else if (dde.Meldung.contains(QLatin1String("Beleg vorhanden")))
        w.Namensfarbe = Farben::palette(9);
    else
        w.Namensfarbe = Farben::palette(3);
}

// The tags "sAnders|" and "gAnders|" in front of the reply when the
// database's species or genus text differs from the written one.
void Markieren(Formatierlauf& lauf, Ergebniswerte& w)
{
    Begleiter& dde = lauf.dde;
    QString& antwort = dde.Meldung;
    const bool neu = antwort.contains(QLatin1String("Neu|"));
    const bool unbekannt = antwort == QLatin1String("Taxon nicht vorhanden");
    if (w.Artname_vorhanden) {
        const QString geschrieben = w.Ergebnisname.section(QLatin1Char(' '), 0, 0);
        if (!dde.spec.isEmpty() && !neu) {
            if (Zahlenwert(dde.spec) == 0 && dde.spec != w.Arttext)
                antwort.prepend(QStringLiteral("sAnders|"));
        } else if (dde.spec.isEmpty() && !unbekannt) {
            if (Zahlenwert(dde.Genus) == 0 && dde.Genus != geschrieben)
                antwort.prepend(QStringLiteral("gAnders|"));
        }
        w.Ergebnisname = Ohne_Leerzeichen_rechts(geschrieben + QLatin1Char(' ') + w.Arttext);
        return;
    }
    if (!dde.spec.isEmpty() && !neu) {
        if (Zahlenwert(dde.spec) == 0 && dde.spec != w.Ergebnisname)
            antwort.prepend(QStringLiteral("sAnders|"));
    } else if (dde.spec.isEmpty() && !unbekannt && !neu) {
        if (Erster_Gross(w.Ergebnisname) != Erster_Gross(dde.Genus) && Zahlenwert(dde.Genus) == 0
            && !w.Ergebnisname.contains(QLatin1String("_s.str")))
            antwort.prepend(QStringLiteral("gAnders|"));
    }
}

void Antwort_vorbereiten(Formatierlauf& lauf, Ergebniswerte& w)
{
    Begleiter& dde = lauf.dde;
    RichBox& puffer = lauf.puffer;
    w.Zeigerwert.clear();
    if (!Namenspruefung_an(lauf) || Unbenannt(lauf))
        return;
    QString& antwort = dde.Meldung;
    if (Zahlenwert(dde.spec) > 0 && Zahlenwert(antwort) > 0)
        antwort = antwort.section(QLatin1Char('|'), 1);
    puffer.setSelStart(w.Ergebnisanfang);
    puffer.setSelLength(w.Artname_vorhanden ? int(w.Gattungstext.size() + w.Arttext.size()) + 4
                                            : w.Ergebnislaenge);
    w.Antwortkennung.clear();
    if (Zahlenwert(w.Ergebnisname) == 0 && Zahlenwert(w.Meldungsrest) != 0)
        Markieren(lauf, w);

    const int strich = int(antwort.indexOf(QLatin1Char('|')));
    if (strich < 0 || !dde.verknuepft())
        return;
    w.Antwortkennung = antwort.left(strich);
    antwort = antwort.mid(strich + 1);
    if (Zahlenwert(w.Antwortkennung) == 0 && w.Antwortkennung != QLatin1String("sAnders")
        && w.Antwortkennung != QLatin1String("gAnders"))
        dde.anfragen(Feld::spec);
    const int weiter = int(antwort.indexOf(QLatin1Char('|')));
    w.Zeigerwert = weiter >= 0 ? antwort.left(weiter) : w.Antwortkennung;
    if (antwort.contains(QLatin1String("Beleg vorhanden")))
        w.Zeigerwert += QLatin1Char('*');
    // Only a record number becomes a pointer in the key.
    if (!Satznummer_gueltig(w.Zeigerwert))
        w.Zeigerwert.clear();
    w.Datenbank_Art = dde.spec;
    w.Datenbank_Gattung = dde.Genus;
}

// ---------------------------------------------------------------- name changes

enum class Variante { Neu, Art, Gattung };

QString Erstes_Wort(const QString& text)
{
    return text.section(QLatin1Char(' '), 0, 0);
}

bool Zeiger_da(const Ergebniswerte& w)
{
    return Zahlenwert(w.Zeigerwert) > 0;
}

// Replaces the written name where it stands by the database's.
void Ersetzen_an_Ort(Formatierlauf& lauf, Ergebniswerte& w, bool mitZeiger, const QString& neu,
                     const QString& ersatzname, int laengeS)
{
    RichBox& puffer = lauf.puffer;
    puffer.setSelStart(w.Ergebnisanfang);
    puffer.setSelLength(int(w.Ergebnisname.size()) + 3);
    QString text = QStringLiteral("...") + neu;
    if (mitZeiger && Zeiger_da(w)) {
        text += QStringLiteral(" {") + w.Zeigerwert + QLatin1Char('}');
        w.Ergebnisposition += int(w.Zeigerwert.size());
        w.Zeigerwert.clear();
    }
    puffer.setSelText(text);
    puffer.setSelStart(w.Ergebnisanfang);
    puffer.setSelLength(int(ersatzname.size()) + 3);
    puffer.setSelColor(Farben::palette(13));
    w.Ergebnisposition += laengeS;
}

// Keeps the written name in parentheses and writes the database's name as a
// new result behind it.
void Ersetzen_mit_Klammer(Formatierlauf& lauf, Ergebniswerte& w, Variante v, const QString& neu,
                          const QString& ersatzname, int laengeS)
{
    RichBox& puffer = lauf.puffer;
    const bool ganz = w.Artname_vorhanden || v == Variante::Art;
    const int laenge = ganz ? int(w.Ergebnisname.size()) + 3 : w.Ergebnislaenge;
    const QString alt = QLatin1Char('(') + (ganz ? w.Ergebnisname : w.Gattungstext);
    // The character before the dots becomes the parenthesis; a result at the
    // very start of the text has none, so the parenthesis takes the dots'
    // place alone.
    const int anfang = std::max(w.Ergebnisanfang - 1, 0);
    puffer.setSelStart(anfang);
    puffer.setSelLength(laenge + (w.Ergebnisanfang > 0 ? 1 : 0));
    puffer.setSelText(alt);
    const int ab = anfang + int(alt.size());

    const auto optionen = RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight;
    int einfuegen = puffer.find(QStringLiteral("\r"), ab, optionen);
    if (v == Variante::Art && !Zeiger_da(w)) {
        // The next blank, but never past the line end.
        const int blank = puffer.find(QStringLiteral(" "), ab, optionen);
        if (blank >= 0 && (einfuegen < 0 || blank < einfuegen))
            einfuegen = blank;
    }
    if (einfuegen < 0)
        einfuegen = puffer.length();
    QString text = QStringLiteral(") \t...") + neu;
    if (Zeiger_da(w)) {
        text += QStringLiteral(" {") + w.Zeigerwert + QLatin1Char('}');
        w.Zeigerwert.clear();
    }
    puffer.setSelStart(einfuegen);
    puffer.setSelLength(0);
    puffer.setSelText(text);
    puffer.setSelStart(einfuegen + 3);
    puffer.setSelLength(int(ersatzname.size()) + 3);
    puffer.setSelColor(Farben::palette(13));
    // The next search starts behind the new result's name.
    w.Ergebnisposition = einfuegen + 2 + laengeS;
}

void Ersetzen(Formatierlauf& lauf, Ergebniswerte& w, Variante v)
{
    QString ersatzname;
    if (v == Variante::Gattung) {
        ersatzname = Erstes_Wort(w.Datenbank_Gattung);
    } else {
        ersatzname = Erstes_Wort(w.Datenbank_Art);
        if (w.Artname_vorhanden) {
            w.Gattungstext = Erstes_Wort(w.Datenbank_Gattung);
            ersatzname = w.Gattungstext + QLatin1Char(' ') + ersatzname;
        }
    }
    const QString s = Ohne_Leerzeichen_rechts(v == Variante::Gattung ? w.Datenbank_Gattung : w.Datenbank_Art);
    const QString g = w.Artname_vorhanden ? w.Gattungstext + QLatin1Char(' ') : QString();

    bool anOrt = v == Variante::Gattung;
    if (v == Variante::Art)
        anOrt = Edition::aktuell().englisch()
                || (!Zeiger_da(w) && (w.Ergebnisname + QLatin1Char(' ')).contains(ersatzname));
    // In place, the genus variant writes the pointer behind the new name; so
    // does the English program's species variant.
    const bool mitZeiger = v == Variante::Gattung || Edition::aktuell().englisch();
    if (anOrt)
        Ersetzen_an_Ort(lauf, w, mitZeiger, g + s, ersatzname, int(s.size()));
    else
        Ersetzen_mit_Klammer(lauf, w, v, g + s, ersatzname, int(s.size()));
    lauf.Anzeige_geaendert = true;
    w.Nur_fett = true;
}

void Umbenennen_lassen(Formatierlauf& lauf, Ergebniswerte& w, Variante v)
{
    Begleiter& dde = lauf.dde;
    dde.ZeigName = w.Ergebnisname;
    dde.Meldung = w.Meldungsrest;
    Schritt(dde, dde.senden(Feld::Meldung));
    dde.ereignisse();
    const QString befehl = v == Variante::Neu ? QStringLiteral("N")
                           : v == Variante::Art ? QStringLiteral("S")
                                                : QStringLiteral("G");
    dde.Zeigen_Click(befehl);
}

// The line of the work buffer that holds position `stelle` carries a
// database pointer already: a record number, with or without its "*", in
// braces.
bool Zeile_hat_Zeiger(const QString& text, int stelle)
{
    static const QRegularExpression zeiger(QStringLiteral("\\{[0-9]+\\*?\\}"));
    // (A search back from -1 would start at the end of the text.)
    const qsizetype anfang = stelle <= 0 ? 0
                                         : std::max(text.lastIndexOf(QLatin1Char('\n'), stelle - 1),
                                                    text.lastIndexOf(QLatin1Char('\r'), stelle - 1))
                                               + 1;
    qsizetype ende = text.indexOf(QLatin1Char('\r'), stelle);
    if (ende < 0)
        ende = text.size();
    return zeiger.match(text.mid(anfang, ende - anfang)).hasMatch();
}

void Namen_aendern(Formatierlauf& lauf, Ergebniswerte& w)
{
    Variante v;
    QString titel;
    if (w.Antwortkennung == QLatin1String("Neu")) {
        v = Variante::Neu;
        titel = Text::tr("Neuer Name");
        if (w.Datenbank_Art.isEmpty())
            w.Datenbank_Art = w.Datenbank_Gattung;
    } else if (w.Antwortkennung == QLatin1String("sAnders")) {
        v = Variante::Art;
        titel = Text::tr("Artname verändert");
    } else if (w.Antwortkennung == QLatin1String("gAnders")) {
        v = Variante::Gattung;
        titel = Text::tr("Name verändert");
    } else {
        return;
    }
    const QString d = v == Variante::Gattung ? w.Datenbank_Gattung : w.Datenbank_Art;
    const QString t = w.Ergebnisname;
    // The author sees the text the questions are about, not a blank window.
    // The questions wait in a loop of their own: should the window go
    // meanwhile, there is nothing left to hide.
    struct Arbeitstext
    {
        explicit Arbeitstext(Formatierziel& z)
            : ziel(z), fenster(dynamic_cast<QObject*>(&z)), mitFenster(fenster)
        {
            ziel.arbeitspufferZeigen(true);
        }
        ~Arbeitstext()
        {
            if (fenster || !mitFenster)
                ziel.arbeitspufferZeigen(false);
        }
        Formatierziel& ziel;
        QPointer<QObject> fenster;
        bool mitFenster;
    } arbeitstext(lauf.ziel);
    Dialoge& dialoge = Dialoge::instanz();
    const auto ja = Dialoge::Antwort::Ja;
    if (dialoge.meldung(QStringLiteral("In der Tabelle:      ") + t + QStringLiteral("\n\nersetzen durch:    ") + d,
                        titel, Dialoge::Knoepfe::JaNein)
        == ja) {
        Ersetzen(lauf, w, v);
    } else if (dialoge.meldung(QStringLiteral("In der Datenbank:    ") + d
                                   + QStringLiteral("\n\nersetzen durch:        ") + t,
                               titel, Dialoge::Knoepfe::JaNein)
               == ja) {
        Umbenennen_lassen(lauf, w, v);
    }
}

} // namespace

bool Satznummer_gueltig(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9]+\\*?$"));
    return muster.match(text).hasMatch();
}

void Namen_pruefen(Formatierlauf& lauf, Ergebniswerte& w)
{
    lauf.dde.Meldung.clear();
    if (w.Kurzweg) {
        w.Namensfarbe = Farben::palette(9);
    } else {
        Namen_teilen(w);
        const QString erstes = w.Gattungstext.left(1);
        if (erstes == erstes.toUpper() && !w.Artname_vorhanden)
            Gattung_pruefen(lauf, w);
        else
            Art_pruefen(lauf, w);
    }
    Antwort_vorbereiten(lauf, w);
    if (!w.Antwortkennung.isEmpty())
        Namen_aendern(lauf, w);
    // The companion answers a known name with its record number each time it
    // is asked; a line that has its pointer gets no second one.
    if (!w.Zeigerwert.isEmpty() && Zeile_hat_Zeiger(lauf.puffer.text(), w.Ergebnisanfang))
        w.Zeigerwert.clear();
}

void Namenspruefung_beenden(Formatierlauf& lauf)
{
    lauf.dde.Genus.clear();
    lauf.dde.spec.clear();
}
