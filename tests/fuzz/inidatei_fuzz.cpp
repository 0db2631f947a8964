// The settings file on any bytes. Reading never fails; a write of one value
// either reads back as written and leaves every other value as it read
// before, or is refused and leaves the file byte for byte as it was.
#include "fuzzumgebung.h"

#include "platform/cp1252.h"
#include "platform/inidatei.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// The blanks the file's names lose (as the profile functions trim them).
QString gestutzt(QString s)
{
    const auto leer = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
    };
    while (!s.isEmpty() && leer(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && leer(s.back()))
        s.chop(1);
    return s;
}

// Some section and key names of the file (a few of each, so the reads stay
// cheap), and names that are in no file.
void namen(const QString& text, QStringList& abschnitte, QStringList& schluessel)
{
    constexpr int kJeArt = 4;
    for (const QString& roh : text.split(u'\n')) {
        const QString zeile = gestutzt(roh);
        if (zeile.startsWith(u'[') && zeile.contains(u']')) {
            if (abschnitte.size() < kJeArt)
                abschnitte << zeile.mid(1, zeile.indexOf(u']') - 1);
        } else if (zeile.contains(u'=') && !zeile.startsWith(u';')) {
            if (schluessel.size() < kJeArt)
                schluessel << zeile.left(zeile.indexOf(u'='));
        }
    }
    abschnitte << QStringLiteral("Neu");
    schluessel << QStringLiteral("Schluessel");
}

bool gleich(const QString& a, const QString& b)
{
    return gestutzt(a).compare(gestutzt(b), Qt::CaseInsensitive) == 0;
}

QByteArray inhalt(const QString& pfad)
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
    // Every write syncs the file to disk.
    static const QString pfad = QDir(Fuzzumgebung::arbeitsordner()).filePath(QStringLiteral("Lumora.ini"));
    const QByteArray bytes = Fuzzumgebung::bytes(daten, groesse);
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            Fuzzumgebung::verletzt("the fuzz file can be written");
    }

    const IniDatei datei(pfad);
    QStringList abschnitte, schluessel;
    namen(cp1252::dekodieren(bytes), abschnitte, schluessel);
    const QString fehlt = QStringLiteral("\u0001fehlt");
    QStringList vorher;
    for (const QString& a : abschnitte)
        for (const QString& s : schluessel)
            vorher << datei.lesen(a, s, fehlt);

    // The value goes to a pair picked by the input's length, so every pair is tried.
    const qsizetype nr = qsizetype(groesse) % vorher.size();
    const QString& abschnitt = abschnitte[nr / schluessel.size()];
    const QString& schl = schluessel[nr % schluessel.size()];
    const QString wert = QStringLiteral("wert-%1").arg(groesse);
    if (!datei.schreiben(abschnitt, schl, wert)) {
        if (inhalt(pfad) != bytes)
            Fuzzumgebung::verletzt("a refused write leaves the file as it was", bytes);
        return 0;
    }
    qsizetype i = 0;
    for (const QString& a : abschnitte) {
        for (const QString& s : schluessel) {
            const QString jetzt = datei.lesen(a, s, fehlt);
            const bool geschrieben = gleich(a, abschnitt) && gleich(s, schl);
            if (geschrieben ? jetzt != wert : jetzt != vorher[i])
                Fuzzumgebung::verletzt(geschrieben ? "a written value reads back"
                                                   : "a write changes no other value",
                                       QStringLiteral("%1/%2: %3 -> %4").arg(a, s, vorher[i], jetzt).toUtf8()
                                           + "\n--- file:\n" + inhalt(pfad));
            ++i;
        }
    }
    return 0;
}
