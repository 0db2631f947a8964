/*
 * Carries out editing commands on the text box passed in: putting in signs, changing case,
 * striking through, cutting, pasting, and marking bold spans or web searches. A bold span is more
 * than a format, since it stands between the characters kFettAuf and kFettZu, so marks and bold
 * are set and removed together. The functions keep no state of their own and work through the
 * box's selection. Fett_umschalten asks ganzFett, runs fettAufheben or fettMarkieren, and lets
 * schlichtWeiter reset the format last.
 */
#include "textwindow/bearbeitung.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/symboltabelle.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The English program's signs: code and whether blanks stand around it.
struct Festes_Zeichen
{
    const char* name;
    int code;
    bool abgesetzt;
};

constexpr Festes_Zeichen kEnglisch[] = {
    {"Männchen", 131, false}, {"Weibchen", 161, false}, {"Zwitter", 162, true},
    {"1-jährig", 163, true},  {"2-jährig", 164, true},  {"ausdauernd", 165, true},
};

const QChar kFettAuf = cp1252::zeichen(139);
const QChar kFettZu = cp1252::zeichen(155);
// One sign serves on both sides of the search text, unlike the bold marks, which differ so that
// each end can be searched for separately.
const QChar kSuche = cp1252::zeichen(183);

QString ohneBlankeAmEnde(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

RichBox::Zeichenwerte zeichenwerte(bool fett, int farbe)
{
    RichBox::Zeichenwerte werte;
    werte.bold = fett;
    werte.farbe = Farben::palette(farbe);
    return werte;
}

// Every selected character bold; a mixed selection is not.
bool ganzFett(RichBox& box)
{
    // The test moves the selection over the characters one by one, so start and length are kept
    // and put back. An empty selection never enters the loop and counts as bold.
    const int start = box.selStart();
    const int laenge = box.selLength();
    bool fett = true;
    for (int i = 0; i < laenge && fett; ++i) {
        box.setSelStart(start + i);
        box.setSelLength(1);
        fett = box.selBold();
    }
    box.setSelStart(start);
    box.setSelLength(laenge);
    return fett;
}

// Plain black for what is typed next.
void schlichtWeiter(RichBox& box)
{
    // The selection is dropped first, or the next two calls would reformat the selected text.
    box.setSelLength(0);
    box.setSelBold(false);
    box.setSelColor(Farben::palette(0));
}

void fettAufheben(RichBox& box)
{
    int s = box.selStart();
    int l = box.selLength();
    const int ende = box.length();
    const auto auswahl = [&] { return box.ausschnitt(s, l); };
    // With the opening mark inside, the start moves up to it; otherwise it moves back. In
    // "x[cd]y", with brackets for the marks and "c" selected (s=2, l=1), one step back gives s=1,
    // l=2.
    if (auswahl().contains(kFettAuf)) {
        while (auswahl().indexOf(kFettAuf) > 0) {
            ++s;
            --l;
        }
    } else {
        while (!auswahl().contains(kFettAuf) && s > 0) {
            --s;
            ++l;
            if (auswahl().contains(QLatin1Char('\t')) || auswahl().contains(QLatin1Char('#')))
                break;
        }
    }
    // The first closing mark becomes the last character: "[cd]ef" shrinks from l=6 to l=4. Without
    // one the range grows to the right.
    if (auswahl().contains(kFettZu)) {
        while (l > 0 && auswahl().indexOf(kFettZu) != l - 1)
            --l;
    } else {
        while (!auswahl().contains(kFettZu) && s + l < ende) {
            ++l;
            if (auswahl().contains(QLatin1Char('\r')) || auswahl().contains(QLatin1Char('\n')))
                break;
        }
    }
    QString t = auswahl();
    // Each mark is taken off only if the search reached it; a Tab, "#" or line end that stopped
    // the search stays in the text.
    if (t.startsWith(kFettAuf))
        t.remove(0, 1);
    if (t.endsWith(kFettZu))
        t.chop(1);
    box.setSelStart(s);
    box.setSelLength(l);
    box.setSelZeichen(zeichenwerte(false, 0));
    box.setSelText(t);
}

void fettMarkieren(RichBox& box)
{
    const int s = box.selStart();
    const int l = box.selLength();
    const QString t = ohneBlankeAmEnde(box.selText());
    box.setSelStart(s);
    box.setSelColor(Farben::palette(15));
    box.setSelText(QString(kFettAuf));
    // The opening mark has pushed the text one place on. For "ab " at s=5 the old three characters
    // from 6 are replaced by "ab", and the closing mark goes to 5+1+2=8.
    box.setSelStart(s + 1);
    box.setSelLength(l);
    box.setSelZeichen(zeichenwerte(true, 0));
    box.setSelText(t);
    box.setSelStart(s + 1 + static_cast<int>(t.size()));
    box.setSelBold(false);
    box.setSelColor(Farben::palette(15));
    box.setSelText(QString(kFettZu));
}

QString zwischenablage()
{
    const QClipboard* ablage = QGuiApplication::clipboard();
    return ablage ? ablage->text() : QString();
}

} // namespace

QString Zeichen_fuer(const QString& symbolname)
{
    if (Edition::aktuell().englisch()) {
        for (const Festes_Zeichen& z : kEnglisch) {
            if (symbolname == QString::fromUtf8(z.name)) {
                const QString zeichen(cp1252::zeichen(z.code));
                return z.abgesetzt ? QLatin1Char(' ') + zeichen + QLatin1Char(' ') : zeichen;
            }
        }
        // A name not in the list, such as "Arbeiter", gives an empty string, which Zeichen_setzen
        // turns down without touching the box.
        return QString();
    }
    for (const Symbol_Eintrag& s : Symboltabelle()) {
        if (s.Name == symbolname)
            return QString(cp1252::zeichen(s.Zeichen));
    }
    return QString();
}

bool Zeichen_setzen(RichBox& box, const QString& zeichen)
{
    if (zeichen.isEmpty())
        return false;
    const int start = box.selStart();
    box.setSelText(zeichen);
    // The new text is selected again to give it the font; its size includes the blanks of a
    // set-off sign, three characters in all.
    box.setSelStart(start);
    box.setSelLength(static_cast<int>(zeichen.size()));
    box.setSelFontName(Symbolschrift_Name());
    box.setSelStart(start + static_cast<int>(zeichen.size()));
    return true;
}

bool Schreibweise_setzen(RichBox& box, bool gross)
{
    if (box.selLength() < 1)
        return false;
    const QString t = box.selText();
    // Upper case can lengthen the text, as "ß" becomes "SS".
    box.setSelText(gross ? t.toUpper() : t.toLower());
    return true;
}

bool Durchstreichen(RichBox& box, bool an)
{
    if (box.selLength() < 1)
        return false;
    box.setSelStrikeThru(an);
    return true;
}

void Anzeige_kopieren(RichBox& anzeige, const std::function<void(QString&)>& kopieren)
{
    QString t = anzeige.selText();
    kopieren(t);
}

bool Anzeige_ausschneiden(RichBox& anzeige, const std::function<void(QString&)>& kopieren)
{
    if (anzeige.selLength() < 1)
        return false;
    QString t = anzeige.selText();
    // The comparison must come before kopieren, which overwrites the clipboard.
    const bool bleibt = t == zwischenablage();
    if (!bleibt)
        anzeige.setSelText(QString());
    kopieren(t);
    return !bleibt;
}

bool Anzeige_einfuegen(RichBox& anzeige, int& schreibmarke)
{
    const bool einfuegen = anzeige.selStart() == schreibmarke;
    if (einfuegen)
        anzeige.setSelText(zwischenablage());
    // With the caret at 10 and 4 remembered, the first call only stores 10 and the second one
    // pastes.
    schreibmarke = anzeige.selStart();
    return einfuegen;
}

void Fett_umschalten(RichBox& anzeige)
{
    if (ganzFett(anzeige))
        fettAufheben(anzeige);
    else
        fettMarkieren(anzeige);
    schlichtWeiter(anzeige);
}

void Websuche_markieren(RichBox& anzeige)
{
    const QString t = ohneBlankeAmEnde(anzeige.selText());
    anzeige.setSelZeichen(zeichenwerte(true, 2));
    anzeige.setSelText(kSuche + t + kSuche);
    schlichtWeiter(anzeige);
}

bool Auswahl_fuer_Menue(RichBox& anzeige)
{
    const int laenge = anzeige.selLength();
    if (laenge < 1 || anzeige.length() == 0)
        return false;
    const QChar letztes = anzeige.zeichen(anzeige.selStart() + laenge - 1);
    if (letztes == QLatin1Char('\n') || letztes == QLatin1Char('\t'))
        anzeige.setSelLength(laenge - 1);
    return true;
}
