#include "formatter/formatierlauf.h"

#include "formatter/formatieren.h"

#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/systemroutinen.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>

// The header of a key: the lines before its first lead. In order: an optional
// URL line, the title, an optional line of names (other keys of the group) and
// the credit line "Von <author> {Erstellt am: <date>}". The lines are told
// apart by their order alone, never by what they say.

namespace {

// One line of the header: where its characters start in the buffer's text and
// how many there are, without the line end.
struct Zeile
{
    int anfang = 0;
    int laenge = 0;

    bool leer() const { return laenge == 0; }
};

// The header's lines: every line that a line end closes, up to the first line
// that begins with "#" (the first lead). A last line without a line end is not
// part of the header; the leads' pass has the rest. The header has at most
// four lines that are not empty, so the search ends after the fourth.
QList<Zeile> kopfzeilen(const QString& text)
{
    QList<Zeile> zeilen;
    int volle = 0;
    int anfang = 0;
    while (volle < 4) {
        const int lf = int(text.indexOf(QLatin1Char('\n'), anfang));
        if (lf < 0)
            break;
        if (text.at(anfang) == QLatin1Char('#'))
            break;
        int ende = lf;
        if (ende > anfang && text.at(ende - 1) == QLatin1Char('\r'))
            --ende;
        zeilen.append({anfang, ende - anfang});
        if (!zeilen.last().leer())
            ++volle;
        anfang = lf + 1;
        if (anfang >= text.size())
            break;
    }
    return zeilen;
}

// Characters that stand between the words of the name line: the control
// characters, the blank, the punctuation marks up to "-" and "-" itself.
bool trennzeichen(QChar c)
{
    return c.unicode() <= '-';
}

// Where a word ends: a blank or a control character (a tab).
bool wortende(QChar c)
{
    return c.unicode() <= ' ';
}

enum class Schluessel { Vorhanden, Fehlt, UngueltigerName };

// Whether `wort` names a key text of the group: a visible file "<wort>.txt" in
// its folder of key texts, found without regard to letter case.
Schluessel schluesseltext(Formatierlauf& lauf, const QString& wort)
{
    const QString name = wort + QStringLiteral(".txt");
    if (!Pfad::gueltigerDateiname(name))
        return Schluessel::UngueltigerName;
    if (lauf.Textordner.isEmpty())
        return Schluessel::Fehlt;
    const auto pfad = lauf.Schluesseltexte.imOrdner(lauf.Textordner, name);
    if (!pfad)
        return Schluessel::Fehlt;
    const QFileInfo info(*pfad);
    return info.isFile() && !info.isHidden() ? Schluessel::Vorhanden : Schluessel::Fehlt;
}

void auswaehlen(RichBox& box, int anfang, int laenge)
{
    box.setSelStart(anfang);
    box.setSelLength(laenge);
}

// The display size: the format reset before the passes gave every character
// of the buffer that size, so the first character that is not a line end
// carries it.
qreal anzeigegroesse(RichBox& box, const QString& text)
{
    int p = 0;
    while (p < text.size() && (text.at(p) == QLatin1Char('\r') || text.at(p) == QLatin1Char('\n')))
        ++p;
    auswaehlen(box, p < text.size() ? p : 0, p < text.size() ? 1 : 0);
    return box.selFontSize();
}

// Colours the words of the name line; the last word, when the line end follows
// it directly, gets a blank behind it. Returns the characters inserted.
int namenszeile(Formatierlauf& lauf, const QString& text, const Zeile& zeile)
{
    RichBox& box = lauf.puffer;
    const int ende = zeile.anfang + zeile.laenge;
    int eingefuegt = 0;
    int p = zeile.anfang;
    for (;;) {
        while (p < ende && trennzeichen(text.at(p)))
            ++p;
        if (p >= ende)
            break;
        const int wortanfang = p;
        while (p < ende && !wortende(text.at(p)))
            ++p;
        const QString wort = text.mid(wortanfang, p - wortanfang);

        if (p == ende) {
            box.setSelStart(p);
            box.setSelText(QStringLiteral(" "));
            ++eingefuegt;
        }

        auswaehlen(box, wortanfang, int(wort.size()));
        switch (schluesseltext(lauf, wort)) {
        case Schluessel::Vorhanden:
            box.setSelColor(Farben::palette(9));
            break;
        case Schluessel::Fehlt:
            box.setSelColor(Farben::palette(0));
            break;
        case Schluessel::UngueltigerName:
            // As for any name that can be no file: red and bold, without a message.
            box.setSelColor(Farben::ausBGR(255));
            box.setSelBold(true);
            break;
        }
        QCoreApplication::processEvents();
    }
    return eingefuegt;
}

// The credit line: italic at size 10; without a "{" the German edition adds the
// creation date of the key's file.
void kreditzeile(Formatierlauf& lauf, const QString& text, const Zeile& zeile, int versatz)
{
    RichBox& box = lauf.puffer;
    const int anfang = zeile.anfang + versatz;
    auswaehlen(box, anfang, zeile.laenge);
    box.setSelItalic(true);
    box.setSelFontSize(10);

    if (Edition::aktuell().englisch())
        return;
    if (text.mid(zeile.anfang, zeile.laenge).contains(QLatin1Char('{')))
        return;
    // Typed at the line's end, the date takes the line's format.
    box.setSelStart(anfang + zeile.laenge);
    box.setSelText(QStringLiteral(" {") + Erstellt_am(lauf.ziel.eintrag().Pfad)
                   + QStringLiteral("}"));
}

} // namespace

bool Kopf_mit_Adresszeile(QStringView ersteZeile)
{
    return ersteZeile.contains(QLatin1String("http://"), Qt::CaseInsensitive);
}

void Kopfblock_formatieren(Formatierlauf& lauf)
{
    RichBox& box = lauf.puffer;
    // The header ends at the first couplet at the latest: its lines are the
    // same in the text up to that couplet's "#", which a large key need not
    // copy whole for them.
    const int couplet = box.find(QStringLiteral("\n#"), 0,
                                 RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight);
    const QString text = couplet < 0 ? box.text() : box.ausschnitt(0, couplet + 2);
    if (text.startsWith(QLatin1Char('#')))
        return;
    const QList<Zeile> zeilen = kopfzeilen(text);
    if (zeilen.isEmpty())
        return;

    const qreal groesse = anzeigegroesse(box, text);
    int i = 0;

    if (Kopf_mit_Adresszeile(QStringView(text).mid(zeilen[0].anfang, zeilen[0].laenge))) {
        auswaehlen(box, zeilen[0].anfang, zeilen[0].laenge);
        box.setSelBold(false);
        box.setSelFontSize(groesse - 1);
        ++i;
    }

    if (i < zeilen.size()) {
        auswaehlen(box, zeilen[i].anfang, zeilen[i].laenge);
        box.setSelBold(true);
        box.setSelItalic(false);
        box.setSelFontSize(groesse + 2);
        ++i;

        int versatz = 0;
        if (i < zeilen.size() && !zeilen[i].leer())
            versatz = namenszeile(lauf, text, zeilen[i++]);
        // Empty lines before the credit line are skipped, however many there are.
        while (i < zeilen.size() && zeilen[i].leer())
            ++i;
        if (i < zeilen.size())
            kreditzeile(lauf, text, zeilen[i], versatz);
    }

    box.setSelLength(0);
    box.setSelFontSize(groesse);
}
