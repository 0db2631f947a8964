// One line of a server's folder listing, read as LIST (the Unix form with or
// without the group column, and the DOS form) and as MLSD.
// An entry's name may be sent back to the server: it is never empty, never
// "." or "..", and holds no CR, LF, NUL or "/"; a size read is never below
// 0 (a line without one gives none). A line ending in CR reads as
// without it. The year guessed for a time given without one puts the time
// less than seven months before the moment of reading and at most five after.
#include "fuzzumgebung.h"

#include "platform/ftpauflistung.h"

#include <QDateTime>

#include <optional>

namespace {

void eintragBrauchbar(const std::optional<FtpEintrag>& e, const QByteArray& zeile, const char* art)
{
    if (!e)
        return;
    if (!FtpAuflistung::nameErlaubt(e->Name) || e->Name == QLatin1String(".") || e->Name == QLatin1String(".."))
        Fuzzumgebung::verletzt(art, zeile + "\n--- name: " + e->Name.toUtf8());
    if (e->Groesse && *e->Groesse < 0)
        Fuzzumgebung::verletzt("a size read is never below 0", zeile);
}

bool gleich(const std::optional<FtpEintrag>& a, const std::optional<FtpEintrag>& b)
{
    if (!a || !b)
        return !a == !b;
    return a->Name == b->Name && a->Verzeichnis == b->Verzeichnis && a->Groesse == b->Groesse
           && a->Aenderungszeit == b->Aenderungszeit;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray zeile = Fuzzumgebung::bytes(daten, groesse);

    // Two moments of reading: early in a year and late in another.
    const QDateTime frueh(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC);
    const QDateTime spaet(QDate(2031, 12, 30), QTime(22, 0), Qt::UTC);
    const std::optional<FtpEintrag> a = FtpAuflistung::listenzeile(zeile, frueh);
    const std::optional<FtpEintrag> b = FtpAuflistung::listenzeile(zeile, spaet);
    eintragBrauchbar(a, zeile, "a LIST entry's name can be sent back");
    if (!a != !b || (a && (a->Name != b->Name || a->Verzeichnis != b->Verzeichnis || a->Groesse != b->Groesse)))
        Fuzzumgebung::verletzt("only the guessed year depends on the moment of reading", zeile);
    if (a && a->Aenderungszeit != b->Aenderungszeit) {
        const auto imFenster = [](const QDateTime& zeit, const QDateTime& jetzt) {
            return !zeit.isValid() || (zeit > jetzt.addMonths(-7) && zeit <= jetzt.addMonths(5));
        };
        if (!imFenster(a->Aenderungszeit, frueh) || !imFenster(b->Aenderungszeit, spaet))
            Fuzzumgebung::verletzt("a guessed year puts the time at most seven months back, five ahead", zeile);
    }
    if (!gleich(a, FtpAuflistung::listenzeile(zeile + '\r', frueh)))
        Fuzzumgebung::verletzt("a LIST line ending in CR reads as without it", zeile);

    eintragBrauchbar(FtpAuflistung::mlsdZeile(zeile), zeile, "an MLSD entry's name can be sent back");
    return 0;
}
