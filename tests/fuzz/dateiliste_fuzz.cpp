// The store of the recent-file lists of any bytes, as the other edition, an
// older program or a hand may have left it. Every list reads at most five
// entries, none with a line break. An entry put at the top of one list
// stands first in it, followed by the entries before less an equal one and
// empty ones, at most five in all; every other list reads as it did.
#include "fuzzumgebung.h"

#include "settings/dateiliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList kListen{QStringLiteral("Album Files"), QStringLiteral("Text Files"),
                          QStringLiteral("Bildeditoren")};

QList<QStringList> alleLesen()
{
    QList<QStringList> listen;
    for (const QString& name : kListen)
        listen.append(Dateiliste_lesen(name));
    return listen;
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
    const QString pfad = Dateilisten_Datei();
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(eingabe) != eingabe.size())
        Fuzzumgebung::verletzt("the store can be written");
    f.close();

    const QList<QStringList> vorher = alleLesen();
    for (const QStringList& liste : vorher) {
        if (liste.size() > kDateilistenlaenge)
            Fuzzumgebung::verletzt("a list reads at most five entries", eingabe);
        for (const QString& e : liste)
            if (e.contains(u'\n'))
                Fuzzumgebung::verletzt("an entry holds no line break", eingabe);
    }

    const QString neu = QStringLiteral("/home/nutzer/carab/ascii/carabus.txt");
    QString fehler;
    if (!Dateiliste_eintragen(neu, kListen[1], &fehler))
        Fuzzumgebung::verletzt("an entry can be put into any store", fehler.toUtf8());
    const QList<QStringList> nachher = alleLesen();
    QStringList erwartet{neu};
    for (const QString& e : vorher[1])
        if (!e.isEmpty() && e != neu)
            erwartet.append(e);
    if (nachher[1] != erwartet.mid(0, kDateilistenlaenge))
        Fuzzumgebung::verletzt("the entry stands first, followed by those before",
                               eingabe + "\n--- " + nachher[1].join(u'|').toUtf8());
    for (int i = 0; i < kListen.size(); ++i) {
        if (i != 1 && nachher[i] != vorher[i])
            Fuzzumgebung::verletzt("every other list reads as it did",
                                   eingabe + "\n--- " + kListen[i].toUtf8() + ": " + vorher[i].join(u'|').toUtf8()
                                       + " -> " + nachher[i].join(u'|').toUtf8());
    }
    return 0;
}
