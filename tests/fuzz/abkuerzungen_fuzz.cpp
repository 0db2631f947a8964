// An abbreviation list of any bytes, as the search window loads it from the
// group's "_ABK" files and applies it to a key text. Every byte of the file
// survives loading and saving again. Its lines are never empty and hold no
// line feed (a lone CR belongs to its line); the lines passed over as faulty
// are lines of the list; applied to a text, the list ends (within the
// target's time per input), and a list of faulty lines only replaces nothing.
#include "fuzzumgebung.h"

#include "formatter/abkuerzungen.h"
#include "platform/richbox.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

// A text with the abbreviations, patterns and numbers a key holds.
const QString kText = QStringLiteral("1. Halsschild ca. 3.5 mm breit, vFlügel mit Bl. und St. (vgl. Abb. 2) "
                                     "[carabus_auratus.jpg] <http://example.org/a.b> >>>k2.txt\n2. ca. 1.5 mm\n");

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    const QDir ordner(Fuzzumgebung::arbeitsordner());
    const QString pfad = ordner.filePath(QStringLiteral("_ABK_Liste1.txt"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(eingabe) != eingabe.size())
        Fuzzumgebung::verletzt("the list can be written");
    f.close();

    const QString text = Abkuerzungsliste_laden(pfad);
    const QString kopie = ordner.filePath(QStringLiteral("_ABK_Kopie.txt"));
    QString fehler;
    if (!Abkuerzungsliste_speichern(kopie, text, &fehler))
        Fuzzumgebung::verletzt("a list loaded can be saved", fehler.toUtf8());
    if (lesen(kopie) != eingabe)
        Fuzzumgebung::verletzt("every byte of a list survives loading and saving", eingabe);

    const QStringList zeilen = Abkuerzungszeilen(text);
    for (const QString& z : zeilen) {
        if (z.isEmpty() || z.contains(u'\n'))
            Fuzzumgebung::verletzt("a line of the list is not empty and holds no line feed", eingabe);
    }
    RichBox roh;
    RichBox arbeit;
    roh.setText(kText);
    const Abkuerzungslauf lauf = Abkuerzungen_anwenden(roh, arbeit, zeilen, [](const QStringList&, int) { return 0; },
                                                       QLocale(QLocale::German, QLocale::Germany));
    for (const QString& z : lauf.fehlerhaft) {
        if (!zeilen.contains(z))
            Fuzzumgebung::verletzt("a line passed over is a line of the list", eingabe + "\n--- " + z.toUtf8());
    }
    if (lauf.ersetzungen < 0 || (lauf.ersetzungen > 0 && zeilen.size() == lauf.fehlerhaft.size()))
        Fuzzumgebung::verletzt("only the list's good lines replace", eingabe);
    return 0;
}
