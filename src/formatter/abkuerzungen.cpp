/*
 * Expands the abbreviations of a raw text, turns its decimal points into commas, and loads, saves
 * and names the lists used for this. A list's text is decoded from Windows-1252 and split into
 * lines, which then run as replacements over a work box filled from the raw-text box. Decimal
 * points are changed last, in the string taken from the work box, so points brought in by
 * expansions are covered too. The raw-text box is written only after that.
 */
#include "formatter/abkuerzungen.h"

#include "platform/cp1252.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

// Only ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool istZeilenende(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool istMuster(const QString& zeile)
{
    return zeile.size() >= 2 && zeile.at(1) == u'_';
}

// The line's part from its start up to `p`.
QStringView zeileBis(const QString& text, qsizetype p)
{
    qsizetype anfang = p;
    while (anfang > 0 && !istZeilenende(text.at(anfang - 1))) {
        --anfang;
    }
    return QStringView(text).mid(anfang, p - anfang);
}

bool inKlammer(QStringView davor, QStringView danach, QChar auf, QChar zu)
{
    const qsizetype offen = davor.lastIndexOf(auf);
    if (offen < 0 || davor.lastIndexOf(zu) > offen) {
        return false;
    }
    const qsizetype schliesst = danach.indexOf(zu);
    return schliesst >= 0 && (danach.indexOf(auf) < 0 || danach.indexOf(auf) > schliesst);
}

// Looks no further than the point's own line, so a bracket left open on one line does not shield
// points on the next.
bool geschuetzt(const QString& text, qsizetype p)
{
    const QStringView davor = zeileBis(text, p);
    qsizetype ende = p + 1;
    while (ende < text.size() && !istZeilenende(text.at(ende))) {
        ++ende;
    }
    const QStringView danach = QStringView(text).mid(p + 1, ende - p - 1);
    if (inKlammer(davor, danach, u'[', u']')) {
        return true;
    }
    // Without a closing ">" the address shields the rest of its line.
    const qsizetype adresse = davor.lastIndexOf(QLatin1String("<http"), -1, Qt::CaseInsensitive);
    if (adresse >= 0 && davor.lastIndexOf(u'>') < adresse) {
        return true;
    }
    // Only the part of the word before the point is examined: ">>>1.2" keeps its point, "1.2>>>"
    // does not.
    qsizetype wortanfang = davor.size();
    while (wortanfang > 0 && davor.at(wortanfang - 1) != u' ' && davor.at(wortanfang - 1) != u'\t') {
        --wortanfang;
    }
    const QStringView wort = davor.mid(wortanfang);
    return wort.contains(QLatin1String(">>>")) || wort.contains(QLatin1String("+++"));
}

int anwenden(RichBox& arbeit, const QString& suchtext, const QString& ersetzung,
            const QStringList& zeilen, const Auswahlmenue& menue)
{
    return Im_Arbeitstext_ersetzen(arbeit, {suchtext, ersetzung, true}, zeilen, menue);
}

} // namespace

QStringList Abkuerzungszeilen(const QString& listentext)
{
    QStringList zeilen;
    for (QString zeile : listentext.split(u'\n')) {
        if (zeile.endsWith(u'\r')) {
            zeile.chop(1);
        }
        // A line of blanks is not empty, so it stays and later ends up in `fehlerhaft`.
        if (!zeile.isEmpty()) {
            zeilen.append(zeile);
        }
    }
    return zeilen;
}

bool Abkuerzungsliste_gueltig(const QString& listentext)
{
    return listentext.contains(u'|');
}

Abkuerzungslauf Abkuerzungen_anwenden(RichBox& roh, RichBox& arbeit, const QStringList& zeilen,
                                      const Auswahlmenue& menue, const QLocale& locale)
{
    Abkuerzungslauf lauf;
    // A selection that Nur_Leitziffer accepts counts as none, and the whole text is worked on.
    const bool auswahl = roh.selLength() > 0 && !Nur_Leitziffer(roh.selText());
    const QString vorher = auswahl ? roh.selText() : roh.text();
    arbeit.setText(vorher);
    // Each line works on what the earlier ones left in the work box, so their order matters.
    for (const QString& zeile : zeilen) {
        const qsizetype strich = zeile.indexOf(u'|');
        // Tested before the pair form, because a pattern may hold a "|" too. "s_|sch" turns "sA"
        // into "scha"; "s_" alone turns it into "s_a".
        if (istMuster(zeile)) {
            const QString erweiterung = strich < 0 ? zeile : zeile.mid(strich + 1);
            for (char16_t l = u'A'; l <= u'Z'; ++l) {
                lauf.ersetzungen += anwenden(arbeit, zeile.left(1) + QChar(l),
                                             erweiterung + QChar(l).toLower(), zeilen, menue);
            }
        } else if (strich < 0) {
            lauf.fehlerhaft.append(zeile);
        } else {
            lauf.ersetzungen +=
                anwenden(arbeit, zeile.left(strich), zeile.mid(strich + 1), zeilen, menue);
        }
    }
    QString text = arbeit.text();
    Dezimalpunkte_ersetzen(text, locale);
    if (text != vorher) {
        if (auswahl) {
            // Read before the text is replaced, so that the new selection can start where the old
            // one did.
            const int anfang = roh.selStart();
            RichBox::Stapel stapel(roh);
            roh.setSelText(text);
            roh.setSelStart(anfang);
            roh.setSelLength(int(text.size()));
        } else {
            roh.setText(text);
        }
    }
    return lauf;
}

int Dezimalpunkte_ersetzen(QString& text, const QLocale& locale)
{
    if (locale.decimalPoint() != QLatin1String(",")) {
        return 0;
    }
    int gemacht = 0;
    // Starting at 1 and stopping before the last character guarantees both neighbours. The swap
    // keeps the length, so positions stay valid: "1.2.3" becomes "1,2,3".
    for (qsizetype p = text.indexOf(u'.', 1); p > 0 && p + 1 < text.size();
         p = text.indexOf(u'.', p + 1)) {
        if (istZiffer(text.at(p - 1)) && istZiffer(text.at(p + 1)) && !geschuetzt(text, p)) {
            text[p] = u',';
            ++gemacht;
        }
    }
    return gemacht;
}

QList<Listenoption> Listenoptionen(const QStringList& dateinamen)
{
    QList<Listenoption> optionen;
    for (const QString& name : dateinamen) {
        if (optionen.size() == 3) {
            break;
        }
        if (name.startsWith(QLatin1String("_ABK"))) {
            // A name whose point comes before its sixth character ("_ABK.txt")
            // has an empty caption.
            const qsizetype punkt = name.indexOf(u'.');
            const qsizetype ende = punkt < 0 ? name.size() : punkt;
            // "_ABK_Farne.txt" has its point at 10, giving 5 characters from position 5, "Farne".
            // The clamp matters because mid() takes a negative length as everything up to the end.
            optionen.append({name.mid(5, std::max<qsizetype>(0, ende - 5)), name});
        }
    }
    // With one file found, this adds "Liste2" and "Liste3", so callers get three options.
    for (qsizetype i = optionen.size() + 1; i <= 3; ++i) {
        optionen.append({QStringLiteral("Liste%1").arg(i), QStringLiteral("_ABK_Liste%1.txt").arg(i)});
    }
    return optionen;
}

QString Abkuerzungsliste_laden(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    return cp1252::dekodieren(datei.readAll());
}

bool Abkuerzungsliste_speichern(const QString& pfad, const QString& text, QString* fehler)
{
    // Checked before the file is touched, so a refused text leaves it unchanged; the message names
    // the first such character.
    const auto stelle =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return cp1252::code(c) < 0; });
    if (stelle != text.cend()) {
        if (fehler) {
            *fehler = QCoreApplication::translate(
                          "Abkuerzungen",
                          "Das Zeichen %1 (U+%2) kann in einer Abkürzungsliste nicht gespeichert werden.")
                          .arg(*stelle)
                          .arg(stelle->unicode(), 4, 16, QLatin1Char('0'));
        }
        return false;
    }
    return dateiSchreiben(pfad, cp1252::kodieren(text), fehler);
}
