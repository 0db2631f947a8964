// A figure's link file of any bytes, as the page build reads it to link the
// figure to another address. Its content is read whole, as Windows-1252,
// less the blanks and line breaks around it: every byte between comes back.
#include "fuzzumgebung.h"

#include "html/abbildungslinks.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    const QString stamm = Fuzzumgebung::arbeitsordner() + QStringLiteral("/stamm");
    const QString gruppe = stamm + QStringLiteral("/carab/");
    QDir().mkpath(gruppe + QStringLiteral("bilder"));
    QFile f(gruppe + QStringLiteral("bilder/abb1.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(eingabe) != eingabe.size())
        Fuzzumgebung::verletzt("the link file can be written");
    f.close();

    const std::optional<QString> link = Linkdatei_lesen(QStringLiteral("abb1.jpg"), gruppe, stamm);
    if (!link)
        Fuzzumgebung::verletzt("a link file that is there is read", eingabe);
    if (*link != link->trimmed())
        Fuzzumgebung::verletzt("a link has no blanks around it", eingabe);
    if (!eingabe.contains(cp1252::kodieren(*link)))
        Fuzzumgebung::verletzt("every byte of the link comes from the file", eingabe);
    return 0;
}
