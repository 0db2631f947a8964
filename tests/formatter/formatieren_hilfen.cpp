#include "formatieren_hilfen.h"

#include "platform/farben.h"
#include "platform/richbox.h"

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
        art = diese;
        lauf += c;
    }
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
