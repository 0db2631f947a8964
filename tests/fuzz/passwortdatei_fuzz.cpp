// An old FTP password file of any bytes, as the program takes its password
// over at the first use of the editor's profile (without a keyring, for the
// session). A file of any bytes gives the password it holds: its
// Windows-1252 bytes scrambled again are the file's bytes. An empty file
// holds none and goes.
#include "fuzzumgebung.h"

#include "platform/cp1252.h"
#include "settings/passwort.h"
#include "settings/serverprofil.h"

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
    // A new editor for each input: the session keeps the passwords taken.
    static int bearbeiter = 0;
    const QString name = QString::number(++bearbeiter);
    const QString ordner = Fuzzumgebung::arbeitsordner();
    const QString pfad = ordner + u'/' + name + QStringLiteral("lum.pwd");
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(eingabe) != eingabe.size())
        Fuzzumgebung::verletzt("the password file can be written");
    f.close();

    FtpProfile profil;
    Ftp_Passwoerter_laden(profil, name, ordner);
    const std::optional<QByteArray>& passwort = profil.passwort[0];
    if (eingabe.isEmpty()) {
        if (passwort || QFile::exists(pfad))
            Fuzzumgebung::verletzt("an empty file holds no password and goes");
        return 0;
    }
    if (!passwort)
        Fuzzumgebung::verletzt("a file of bytes gives a password", eingabe);
    bool darstellbar = false;
    const QByteArray bytes = cp1252::kodieren(QString::fromUtf8(*passwort), &darstellbar);
    if (!darstellbar || Passwort_verschleiern(bytes, Passwortschluessel()) != eingabe)
        Fuzzumgebung::verletzt("the password scrambled again is the file", eingabe);
    QFile::remove(pfad);
    return 0;
}
