// A server folder's whole listing, as an MLSD answer and as a LIST answer,
// read into the group's listing of published pages. Every entry read is found
// again by its name in any case, the listing keeps one entry per name without
// regard to case (the lower-case name when the server has it), gives its
// entries in ascending order, and counts as failed exactly when nothing was
// read.
#include "fuzzumgebung.h"

#include "platform/ftpauflistung.h"
#include "publish/serverliste.h"
#include "shared/gruppentabelle.h"

#include <QDateTime>
#include <QSet>

namespace {

void pruefen(const QList<FtpEintrag>& gelesen, const QByteArray& antwort, const char* art)
{
    const Webverzeichnis liste = Webliste_aus(gelesen);
    const auto verletzt = [&](const char* eigenschaft, const QString& name = QString()) {
        Fuzzumgebung::verletzt(eigenschaft, QByteArray(art) + " answer, name \"" + name.toUtf8() + "\":\n" + antwort);
    };
    const Webverzeichnis::Zustand erwartet =
        gelesen.isEmpty() ? Webverzeichnis::Zustand::Fehlgeschlagen : Webverzeichnis::Zustand::Gelistet;
    if (liste.zustand() != erwartet)
        verletzt("a listing fails exactly when nothing was read");

    QSet<QString> namen;
    for (const FtpEintrag& e : gelesen) {
        namen.insert(e.Name);
        const Dateieintrag* gefunden = liste.suchen(e.Name);
        if (!gefunden || liste.suchen(e.Name.toLower()) != gefunden
            || gefunden->Name.compare(e.Name, Qt::CaseInsensitive) != 0)
            verletzt("every entry read is found by its name in any case", e.Name);
        if (e.Name == e.Name.toLower() && gefunden->Name != e.Name)
            verletzt("of names differing only in case the lower-case one is kept", e.Name);
    }

    const QList<Dateieintrag> eintraege = liste.eintraege();
    if (eintraege.size() != liste.anzahl())
        verletzt("the entries given are the entries counted");
    QSet<QString> klein;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const QString& name = eintraege[i].Name;
        if (!namen.contains(name))
            verletzt("the listing holds only names that were read", name);
        if (i > 0 && QString::compare(eintraege[i - 1].Name, name, Qt::CaseSensitive) >= 0)
            verletzt("entries come in ascending order of their names", name);
        klein.insert(name.toLower());
    }
    if (klein.size() != eintraege.size())
        verletzt("one entry per name without regard to case");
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
    pruefen(FtpAuflistung::mlsdAntwort(antwort), antwort, "MLSD");
    pruefen(FtpAuflistung::listenantwort(antwort, QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)), antwort,
            "LIST");
    return 0;
}
