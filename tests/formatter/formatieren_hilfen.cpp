/*
 * Turns the formatted content of a RichBox into short strings that tests can compare, and checks
 * that formatting a second time changes nothing. Spannen walks the text one character at a time
 * and names colours through Farbname; Lesbar makes line ends visible in failure messages. Spannen
 * works through the box's own selection, so a caller that still needs the caret must save it
 * first.
 */
#include "formatieren_hilfen.h"

#include "formatter/formatieren.h"
#include "platform/farben.h"
#include "platform/richbox.h"

#include <gtest/gtest.h>

QString Farbname(const QColor& farbe)
{
    for (int i = 0; i < 16; ++i) {
        if (Farben::palette(i) == farbe)
            return QString::number(i);
    }
    return QStringLiteral("rgb(%1,%2,%3)").arg(farbe.red()).arg(farbe.green()).arg(farbe.blue());
}

QStringList Spannen(RichBox& box)
{
    const QString text = box.text();
    QStringList spannen;
    QString lauf;
    QString art;
    // Closes the current run. With no run open it adds nothing, so line ends and plain characters
    // may call it repeatedly.
    auto abschliessen = [&] {
        if (!lauf.isEmpty())
            spannen << QLatin1Char('\'') + lauf + QStringLiteral("' ") + art;
        lauf.clear();
        art.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            abschliessen();
            continue;
        }
        box.setSelStart(i);
        // With a single character selected, colour and boldness cannot be a mixture of several
        // formats.
        box.setSelLength(1);
        const QColor farbe = box.selColor();
        const bool fett = box.selBold();
        if (farbe == Farben::palette(0) && !fett) {
            abschliessen();
            continue;
        }
        const QString diese = Farbname(farbe) + (fett ? QStringLiteral(" fett") : QString());
        if (diese != art)
            abschliessen();
        // Set after the closing call, which clears art along with the text.
        art = diese;
        lauf += c;
    }
    // A run that reaches the end of the text has no following character to close it.
    abschliessen();
    box.setSelStart(0);
    return spannen;
}

std::vector<std::string> Lesbar(const QStringList& liste)
{
    std::vector<std::string> aus;
    for (const QString& s : liste)
        aus.push_back(Lesbar(s));
    return aus;
}

std::string Lesbar(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return t.toStdString();
}

void Zweiter_Lauf_aendert_nichts(FormatierzielAttrappe& ziel, const QString& modus)
{
    // Reading the spans moves the caret, which places a block-mode run.
    const int anfang = ziel.r_text.selStart();
    const int laenge = ziel.r_text.selLength();
    const QString text = ziel.r_text.text();
    const QStringList spannen = Spannen(ziel.r_text);
    // The RTF also covers formats the spans leave out, such as italics. Here and after the second
    // run it is taken after a Spannen call, so the caret is at 0 both times.
    const QByteArray rtf = ziel.r_text.textRTF();
    ziel.r_text.setSelStart(anfang);
    ziel.r_text.setSelLength(laenge);
    Formatieren(ziel, modus);
    EXPECT_EQ(Lesbar(ziel.r_text.text()), Lesbar(text)) << "a second run changed the text";
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(spannen)) << "a second run changed the formats";
    EXPECT_EQ(ziel.r_text.textRTF(), rtf) << "a second run changed the formats";
}
