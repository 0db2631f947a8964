// A server folder's listing of any bytes, as an MLSD answer or a LIST
// answer, shown in the export dialog's folder browser under a file mask.
// The browser's list begins with "." and "..", holds the server's entries
// that match the mask, and every row shown stands for an entry of its kind
// that shows as it: a double click enters a folder shown and delete or
// rename act on a file or folder of the name shown, never on one of the other
// kind whose name differs only in case.
#include "fuzzumgebung.h"

#include "platform/ftpauflistung.h"
#include "publish/ftpliste.h"

#include <QDateTime>

namespace {

// Masks as the user types them.
const QString kMasken[] = {QStringLiteral("*.*"), QStringLiteral("*.htm"), QStringLiteral("A*"),
                           QStringLiteral("?.txt")};

void pruefen(const QList<FtpEintrag>& gelesen, const QString& maske, const QByteArray& antwort)
{
    const QList<FtpEintrag> liste = FTP_Liste_bilden(gelesen, maske);
    if (liste.size() < 2 || liste[0].Name != QLatin1String(".") || liste[1].Name != QLatin1String("..")
        || !liste[0].Verzeichnis || !liste[1].Verzeichnis || liste.size() - 2 > gelesen.size())
        Fuzzumgebung::verletzt("the list is \".\", \"..\" and entries of the listing", antwort);

    qsizetype ordner = 0;
    for (const FtpEintrag& e : liste)
        ordner += e.Verzeichnis ? 1 : 0;
    const QStringList zeilen = Verzeichnis_anzeigen(liste);
    if (zeilen.size() != liste.size())
        Fuzzumgebung::verletzt("one row per entry", antwort);
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const int i = BinaereSuche(liste, zeilen[z], int(z));
        const bool verzeichnis = z < ordner;
        if (i < 0 || liste[i].Verzeichnis != verzeichnis
            || (verzeichnis ? liste[i].Name.toUpper() : liste[i].Name.toLower()) != zeilen[z])
            Fuzzumgebung::verletzt("a row shown stands for an entry of its kind and name",
                                   antwort + "\n--- row: " + zeilen[z].toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray antwort = Fuzzumgebung::bytes(daten, groesse);
    const QDateTime jetzt(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    for (const QList<FtpEintrag>& gelesen : {FtpAuflistung::mlsdAntwort(antwort), FtpAuflistung::listenantwort(antwort, jetzt)}) {
        for (const QString& maske : kMasken)
            pruefen(gelesen, maske, antwort);
    }
    return 0;
}
