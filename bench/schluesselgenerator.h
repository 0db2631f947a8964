/*
 * Builds the whole key as one string in a single pass: the header, the couplets from 1 to `paare`,
 * then a closing block. Each lead joins a feature, an optional extra from `zusatz`, a tab and a
 * result from `ergebnis`. The lambdas share one random engine and one figure counter by reference,
 * so an added or removed draw changes the text that follows.
 */
#pragma once

// Writes key texts of a given number of couplets as authors write them: a
// header block, then leads of two or three alternatives whose results are
// later lead numbers or taxon names (genus only, with species and author,
// some with database pointers), with references to other keys, figure
// references, signs, marker spans and web-search spans. The same size and
// seed always give the same text.

#include "platform/cp1252.h"

#include <QString>
#include <QStringList>

#include <random>

namespace Schluesselgenerator {

// A longer key is not simply a shorter one continued. `ergebnis` compares its target with `paare`,
// so for 100 and 200 couplets the draws can part from couplet 50 on.
inline QString erzeugen(int paare, unsigned saat = 1)
{
    std::mt19937 zufall(saat);
    // Gives 0 to n - 1; `n` must be above zero, since it is the divisor.
    auto wuerfel = [&](int n) { return int(zufall() % unsigned(n)); };

    // The page benchmark writes pages for Carabus and Nebria only, so its linked results depend on
    // both staying in this list.
    static const QStringList gattungen = {
        QStringLiteral("Carabus"),    QStringLiteral("Cychrus"),    QStringLiteral("Calosoma"),
        QStringLiteral("Leistus"),    QStringLiteral("Nebria"),     QStringLiteral("Notiophilus"),
        QStringLiteral("Bembidion"),  QStringLiteral("Pterostichus"), QStringLiteral("Amara"),
        QStringLiteral("Harpalus"),   QStringLiteral("Badister"),   QStringLiteral("Dromius")};
    static const QStringList arten = {
        QStringLiteral("auratus"),  QStringLiteral("nemoralis"), QStringLiteral("violaceus"),
        QStringLiteral("granulatus"), QStringLiteral("coriaceus"), QStringLiteral("caraboides"),
        QStringLiteral("brevicollis"), QStringLiteral("biguttatus"), QStringLiteral("lampros"),
        QStringLiteral("niger"),    QStringLiteral("aenea"),     QStringLiteral("rufipes")};
    static const QStringList autoren = {
        QStringLiteral("L."),  QStringLiteral("Linnaeus, 1758"), QStringLiteral("Fabricius, 1775"),
        QStringLiteral("(Schrank, 1781)"), QStringLiteral("Dejean, 1826")};
    static const QStringList merkmale = {
        QStringLiteral("Halsschild quer, Seiten gerundet, Hinterecken stumpf"),
        QStringLiteral("Flügeldecken mit sieben Punktreihen, Zwischenräume flach"),
        QStringLiteral("Fühler lang, das dritte Glied doppelt so lang wie das zweite"),
        QStringLiteral("Oberseite metallisch grün, Beine und Fühlerwurzel rot"),
        QStringLiteral("Kopf schmal, Augen groß und vorgewölbt, Schläfen kurz"),
        QStringLiteral("Körper gestreckt, 12-15 mm, Unterseite schwarz"),
        QStringLiteral("Vorderschienen außen mit zwei Dornen (vgl. Abb. unten)")};
    const QString zeichen = QString(cp1252::zeichen(131)) + cp1252::zeichen(161)
                            + cp1252::zeichen(162) + cp1252::zeichen(163);

    QString t;
    // An estimate of 260 characters a couplet; a longer text still grows past it.
    t.reserve(paare * 260);
    t += QStringLiteral("http://www.elytrion.example/carab/texte/carabidae.htm\r\n"
                        "Bestimmungstabelle der Carabidae {Laufkäfer}\r\n"
                        "Carabus Cychrus Nebria\r\n"
                        "Von A. Autor {Erstellt am: 01.02.2024}\r\n\r\n");

    // Runs on through the whole key, so no figure name repeats: abb1.jpg, abb2.jpg and so on. The
    // page benchmark compares the number of references with the album's number of pictures.
    int abbildung = 1;
    auto ergebnis = [&](int paar) -> QString {
        // Leads point forward into the key while there are couplets left.
        const int ziel = 2 * paar + wuerfel(2);
        // The second draw happens only when the target exists; three times in four it then gives
        // the number, otherwise a name.
        if (ziel <= paare && wuerfel(4) != 0)
            return QStringLiteral("...") + QString::number(ziel);
        const QString gattung = gattungen[wuerfel(int(gattungen.size()))];
        switch (wuerfel(4)) {
        case 0:
            return QStringLiteral("...") + gattung;
        case 1:
            return QStringLiteral("...") + gattung + QLatin1Char(' ')
                   + arten[wuerfel(int(arten.size()))] + QLatin1Char(' ')
                   + autoren[wuerfel(int(autoren.size()))];
        case 2:
            return QStringLiteral("...") + gattung + QLatin1Char(' ')
                   + arten[wuerfel(int(arten.size()))] + QStringLiteral(" {")
                   + QString::number(1000 + wuerfel(9000)) + (wuerfel(3) == 0 ? QStringLiteral("*}") : QStringLiteral("}"));
        default:
            return QStringLiteral("...") + gattung + QStringLiteral("_s.str.");
        }
    };
    // Draws 7 to 9 add nothing, so about three leads in ten stay plain. Each extra brings its own
    // leading blank.
    auto zusatz = [&]() -> QString {
        switch (wuerfel(10)) {
        case 0:
            return QStringLiteral(" [abb") + QString::number(abbildung++) + QStringLiteral(".jpg]");
        case 1:
            return QStringLiteral(" >>>") + gattungen[wuerfel(int(gattungen.size()))];
        case 2:
            return QStringLiteral(" >>>\"") + gattungen[wuerfel(int(gattungen.size()))]
                   + QStringLiteral(" s. l.\"");
        case 3:
            return QStringLiteral(" +++") + gattungen[wuerfel(int(gattungen.size()))];
        case 4:
            return QLatin1Char(' ') + QString(cp1252::zeichen(139)) + QStringLiteral("wichtig")
                   + cp1252::zeichen(155);
        case 5:
            return QLatin1Char(' ') + QString(cp1252::zeichen(183)) + gattungen[wuerfel(int(gattungen.size()))]
                   + QLatin1Char(' ') + arten[wuerfel(int(arten.size()))] + cp1252::zeichen(183);
        case 6:
            return QLatin1Char(' ') + QString(zeichen.at(wuerfel(int(zeichen.size()))));
        default:
            return QString();
        }
    };

    for (int paar = 1; paar <= paare; ++paar) {
        // One couplet in four has three alternatives, on average 2.25 leads a couplet.
        const int alternativen = wuerfel(4) == 0 ? 3 : 2;
        for (int a = 0; a < alternativen; ++a) {
            // Only the first alternative carries the number, as in "#7 "; the others start with
            // "-".
            t += a == 0 ? QLatin1Char('#') + QString::number(paar) + QLatin1Char(' ') : QStringLiteral("-");
            t += merkmale[wuerfel(int(merkmale.size()))] + zusatz();
            t += QLatin1Char('\t') + ergebnis(paar) + QStringLiteral("\r\n");
        }
    }
    // Also written when `paare` is 0, right after the header.
    t += QStringLiteral("|||\r\nLiteratur: Freude, Harde & Lohse (1976)\r\n");
    return t;
}

} // namespace Schluesselgenerator
