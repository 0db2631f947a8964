#include "platform/ftpsitzung.h"

#include "platform/uebertragung.h"
#include "support/ftpserver.h"
#include "support/vollerdatentraeger.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

const QByteArray g_passwort = "geheim & mit Blank";

class FtpSitzungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.laeuft());
        ASSERT_TRUE(QDir(m_server.wurzel()).mkpath(QStringLiteral("basis/Bilder")));
        schreiben(QStringLiteral("basis/index.htm"), "<html>");
    }

    void schreiben(const QString& relativ, const QByteArray& inhalt) const
    {
        QFile datei(m_server.wurzel() + QLatin1Char('/') + relativ);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }

    QByteArray serverdatei(const QString& relativ) const
    {
        QFile datei(m_server.wurzel() + QLatin1Char('/') + relativ);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
    }

    FtpZugang zugang(const QByteArray& passwort = g_passwort) const
    {
        return FtpZugang{m_server.host(), QStringLiteral("autor"), passwort, true, QString()};
    }

    static QStringList namen(const QList<FtpEintrag>& eintraege)
    {
        QStringList ergebnis;
        for (const FtpEintrag& e : eintraege)
            ergebnis.append((e.Verzeichnis ? QStringLiteral("D:") : QString()) + e.Name);
        ergebnis.sort();
        return ergebnis;
    }

    FtpServer m_server{QStringLiteral("autor"), g_passwort};
};

TEST_F(FtpSitzungTest, BrowsesCreatesRenamesAndDeletes)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    EXPECT_EQ(s.Antwort(), QStringLiteral("Ok"));

    const auto liste = s.lesen({QStringLiteral("basis")});
    ASSERT_TRUE(liste);
    EXPECT_EQ(namen(*liste), (QStringList{"D:Bilder", "index.htm"}));

    // An existing folder is no failure; a new one is made.
    EXPECT_TRUE(s.Verzeichnis_erstellen({QStringLiteral("basis")}, QStringLiteral("Bilder")));
    EXPECT_TRUE(s.Verzeichnis_erstellen({QStringLiteral("basis")}, QStringLiteral("neu ordner")));
    EXPECT_TRUE(QDir(m_server.wurzel() + QLatin1String("/basis/neu ordner")).exists());

    EXPECT_TRUE(s.umbenennen({QStringLiteral("basis")}, QStringLiteral("index.htm"), QStringLiteral("start.htm")));
    EXPECT_EQ(serverdatei(QStringLiteral("basis/start.htm")), QByteArray("<html>"));
    EXPECT_FALSE(s.umbenennen({QStringLiteral("basis")}, QStringLiteral("fehlt.htm"), QStringLiteral("x.htm")));
    EXPECT_TRUE(s.Antwort().startsWith(QLatin1String("550"))) << s.Antwort().toStdString();

    EXPECT_TRUE(s.Datei_loeschen({QStringLiteral("basis")}, QStringLiteral("start.htm")));
    EXPECT_TRUE(s.Verzeichnis_loeschen({QStringLiteral("basis")}, QStringLiteral("neu ordner")));
    const auto danach = s.lesen({QStringLiteral("basis")});
    ASSERT_TRUE(danach);
    EXPECT_EQ(namen(*danach), QStringList{"D:Bilder"});

    // A missing folder cannot be entered or read.
    EXPECT_FALSE(s.Pfad_setzen({QStringLiteral("fehlt")}));
    EXPECT_FALSE(s.lesen({QStringLiteral("basis"), QStringLiteral("fehlt")}));
    s.trennen();
    EXPECT_FALSE(s.verbunden());
}

TEST_F(FtpSitzungTest, UploadsKeepEveryByte)
{
    QTemporaryDir lokal;
    const QByteArray text = "<html>\r\nZeile\r\n\xe4\r\n";
    QByteArray bild(4096, '\0');
    for (int i = 0; i < bild.size(); ++i)
        bild[i] = static_cast<char>(i % 256);
    QFile a(lokal.filePath(QStringLiteral("seite.htm"))), b(lokal.filePath(QStringLiteral("bild.jpg")));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly) && a.write(text) == text.size());
    ASSERT_TRUE(b.open(QIODevice::WriteOnly) && b.write(bild) == bild.size());
    a.close();
    b.close();

    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang()));
    EXPECT_TRUE(s.hochladen({QStringLiteral("basis")}, a.fileName(), QStringLiteral("seite.htm"), false));
    EXPECT_TRUE(s.hochladen({QStringLiteral("basis"), QStringLiteral("Bilder")}, b.fileName(),
                            QStringLiteral("bild.jpg"), false));
    EXPECT_EQ(serverdatei(QStringLiteral("basis/seite.htm")), text);
    EXPECT_EQ(serverdatei(QStringLiteral("basis/Bilder/bild.jpg")), bild);

    // A missing target folder fails and says so.
    EXPECT_FALSE(s.hochladen({QStringLiteral("fehlt")}, a.fileName(), QStringLiteral("x.htm"), false));
    EXPECT_NE(s.Antwort(), QStringLiteral("Ok"));
}

TEST_F(FtpSitzungTest, ListingTimesAreTheFilesTimesInUtc)
{
    const QDateTime zeit(QDate(2014, 3, 5), QTime(9, 7, 3), Qt::UTC);
    QFile datei(m_server.wurzel() + QLatin1String("/basis/index.htm"));
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
    datei.close();

    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang()));
    const auto liste = s.lesen({QStringLiteral("basis")});
    ASSERT_TRUE(liste);
    bool gefunden = false;
    for (const FtpEintrag& e : *liste) {
        if (e.Name != QLatin1String("index.htm"))
            continue;
        gefunden = true;
        EXPECT_EQ(e.Aenderungszeit.toUTC(), zeit);
        EXPECT_EQ(e.Groesse, 6);
    }
    EXPECT_TRUE(gefunden);
}

// A server that lists folders only with LIST, in each form servers print
// it (the Unix form with and without the group column, the DOS form of IIS),
// or with MLSD without the "size" fact: the folder browser gets every
// entry, a name with blanks whole; LIST's times come from MDTM, to the
// second. A size MLSD leaves out is no size.
TEST(FtpOhneMlsd, ListAndMdtmGiveTheTimesToTheSecond)
{
    struct Form
    {
        const char* liste;
        bool ohneMlsd;
        bool mlsdOhneGroesse;
    };
    for (const Form& form : {Form{"", true, false}, Form{"dos", true, false}, Form{"ohnegruppe", true, false},
                             Form{"", false, true}}) {
        SCOPED_TRACE(std::string(form.liste) + (form.ohneMlsd ? " LIST" : " MLSD ohne size"));
        FtpServerArt art;
        art.liste = QString::fromLatin1(form.liste);
        art.mlsdOhneGroesse = form.mlsdOhneGroesse;
        FtpServer server(QStringLiteral("autor"), "pw", QString(), form.ohneMlsd, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("alt/Ordner")));
        const QDateTime zeit(QDate(2014, 3, 5), QTime(9, 7, 3), Qt::UTC);
        QFile datei(server.wurzel() + QLatin1String("/alt/seite name.htm"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write("1234"), 4);
        ASSERT_TRUE(datei.flush());   // a later flush would set the time anew
        ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        datei.close();

        FtpSitzung s;
        ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));
        const auto liste = s.lesen({QStringLiteral("alt")});
        ASSERT_TRUE(liste);
        ASSERT_EQ(liste->size(), 2);
        for (const FtpEintrag& e : *liste) {
            if (e.Verzeichnis) {
                EXPECT_EQ(e.Name, QStringLiteral("Ordner"));
                continue;
            }
            EXPECT_EQ(e.Name, QStringLiteral("seite name.htm"));
            EXPECT_EQ(e.Groesse, form.mlsdOhneGroesse ? std::nullopt : std::optional<qint64>(4));
            EXPECT_EQ(e.Aenderungszeit, zeit);
        }
    }
}

TEST_F(FtpSitzungTest, AWrongPasswordFailsWithoutShowingIt)
{
    FtpSitzung s;
    const QByteArray falsch = "falsch & geheim";
    EXPECT_FALSE(s.verbinden(zugang(falsch)));
    EXPECT_FALSE(s.verbunden());
    EXPECT_TRUE(s.Antwort().startsWith(QLatin1String("530"))) << s.Antwort().toStdString();
    EXPECT_FALSE(s.Antwort().contains(QString::fromUtf8(falsch)));
}

TEST_F(FtpSitzungTest, NamesWithLineEndsAreNeverSent)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang()));
    EXPECT_FALSE(s.Datei_loeschen({QStringLiteral("basis")}, QStringLiteral("x\r\nDELE index.htm")));
    EXPECT_FALSE(s.Pfad_setzen({QStringLiteral("basis\nRMD Bilder")}));
    EXPECT_FALSE(s.Verzeichnis_erstellen({QStringLiteral("basis")}, QStringLiteral("a/b")));
    EXPECT_FALSE(s.umbenennen({QStringLiteral("basis")}, QStringLiteral("index.htm"), QString(QChar(0))));
    EXPECT_EQ(serverdatei(QStringLiteral("basis/index.htm")), QByteArray("<html>"));
    EXPECT_TRUE(QDir(m_server.wurzel() + QLatin1String("/basis/Bilder")).exists());
}

// A file of `groesse` bytes that no text transfer would leave alone.
QString bytedatei(const QTemporaryDir& ordner, const QString& name, qsizetype groesse)
{
    QByteArray inhalt(groesse, '\0');
    for (qsizetype i = 0; i < groesse; ++i)
        inhalt[i] = static_cast<char>((i * 7) % 256);
    QFile datei(ordner.filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        return QString();
    return datei.fileName();
}

QByteArray inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

// What openssl itself says of a certificate file.
QByteArray openssl(const QString& befehl, const QString& zertifikat)
{
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), befehl, QStringLiteral("sh"), zertifikat});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed();
}

QString fingerabdruckVonOpenssl(const QString& zertifikat)
{
    const QByteArray zeile = openssl(QStringLiteral("openssl x509 -in \"$1\" -noout -fingerprint -sha256"), zertifikat);
    return QString::fromLatin1(zeile.mid(zeile.indexOf('=') + 1));
}

QByteArray schluesselVonOpenssl(const QString& zertifikat)
{
    return "sha256//"
           + openssl(QStringLiteral("openssl x509 -in \"$1\" -pubkey -noout | openssl pkey -pubin -outform der "
                                    "| openssl dgst -sha256 -binary | base64"),
                     zertifikat);
}

// A server that wants TLS on the control and on every data connection:
// the login, a listing, an upload and a download all go encrypted, with a
// certificate that verifies against the test's own CA file.
TEST(FtpTls, LoginListingAndTransfersGoEncrypted)
{
    QTemporaryDir ordner;
    QString serverdatei, zertifikat;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(ordner.path(), &serverdatei, &zertifikat));
    FtpServer server(QStringLiteral("autor"), "pw", serverdatei);
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis")));
    const QString gross = bytedatei(ordner, QStringLiteral("gross.bin"), 300000);

    for (const FtpVerschluesselung tls : {FtpVerschluesselung::Pflicht, FtpVerschluesselung::WennAngeboten}) {
        SCOPED_TRACE(static_cast<int>(tls));
        FtpSitzung s;
        FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
        z.tls = tls;
        ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
        ASSERT_TRUE(s.hochladen({QStringLiteral("basis")}, gross, QStringLiteral("gross.bin"), false))
            << s.Antwort().toStdString();
        EXPECT_EQ(inhalt(server.wurzel() + QLatin1String("/basis/gross.bin")), inhalt(gross));
        const auto liste = s.lesen({QStringLiteral("basis")});
        ASSERT_TRUE(liste);
        ASSERT_EQ(liste->size(), 1);
        EXPECT_EQ(liste->first().Groesse, 300000);
        EXPECT_EQ(s.holen({QStringLiteral("basis")}, QStringLiteral("gross.bin"), false), inhalt(gross));
    }
    // Without TLS the server takes no login.
    FtpSitzung ohne;
    FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
    z.tls = FtpVerschluesselung::Aus;
    EXPECT_FALSE(ohne.verbinden(z));
    EXPECT_EQ(ohne.hindernis(), FtpHindernis::Keins);
}

// A server without TLS. "Required" and "when offered" stop before the
// password goes (the server here would stall on a password it received);
// only "when offered" leaves a question for the caller. With the user's
// consent, or with TLS off, the login goes in the clear.
TEST(FtpTls, APasswordGoesInTheClearOnlyWithConsent)
{
    FtpServer wachsam(QStringLiteral("autor"), "pw", QString(), false, QStringLiteral(":login"));
    FtpServer offen(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(wachsam.laeuft() && offen.laeuft());

    struct Fall
    {
        FtpVerschluesselung tls;
        bool klartextErlaubt;
        bool angemeldet;
        FtpHindernis hindernis;
    };
    const Fall faelle[] = {
        {FtpVerschluesselung::Pflicht, false, false, FtpHindernis::Keins},
        {FtpVerschluesselung::Pflicht, true, false, FtpHindernis::Keins},
        {FtpVerschluesselung::WennAngeboten, false, false, FtpHindernis::OhneTls},
        {FtpVerschluesselung::WennAngeboten, true, true, FtpHindernis::Keins},
        {FtpVerschluesselung::Aus, false, true, FtpHindernis::Keins},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.tls) * 10 + f.klartextErlaubt);
        FtpZugang z{f.angemeldet ? offen.host() : wachsam.host(), QStringLiteral("autor"), "pw", true, QString()};
        z.tls = f.tls;
        z.klartextErlaubt = f.klartextErlaubt;
        FtpSitzung s;
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_EQ(s.verbinden(z), f.angemeldet) << s.Antwort().toStdString();
        EXPECT_LT(uhr.elapsed(), 10000);
        EXPECT_EQ(s.hindernis(), f.hindernis);
        if (!f.angemeldet) {
            EXPECT_FALSE(wachsam.haengt()) << "the password was sent";
            EXPECT_TRUE(s.Antwort().contains(QStringLiteral("keine Verschlüsselung"))) << s.Antwort().toStdString();
        }
    }
}

// A self-signed certificate: the login stops at the handshake and shows the
// certificate's SHA-256 fingerprint; trusting its key lets exactly that
// server through, encrypted transfers included. Another certificate on the
// same profile stops again and says it changed.
TEST(FtpTls, AnUnverifiedCertificateIsShownAndTrustedByItsKey)
{
    QTemporaryDir ordner, anderer;
    QString serverdatei, zertifikat, serverdatei2, zertifikat2;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(ordner.path(), &serverdatei, &zertifikat));
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(anderer.path(), &serverdatei2, &zertifikat2));
    FtpServer server(QStringLiteral("autor"), "pw", serverdatei);
    FtpServer zweiter(QStringLiteral("autor"), "pw", serverdatei2);
    ASSERT_TRUE(server.laeuft() && zweiter.laeuft());
    const QString datei = bytedatei(ordner, QStringLiteral("bild.jpg"), 70000);

    FtpSitzung s;
    FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, QString()};
    EXPECT_FALSE(s.verbinden(z));
    ASSERT_EQ(s.hindernis(), FtpHindernis::Zertifikat) << s.Antwort().toStdString();
    EXPECT_EQ(s.zertifikat().fingerabdruck, fingerabdruckVonOpenssl(zertifikat));
    EXPECT_EQ(s.zertifikat().schluessel, schluesselVonOpenssl(zertifikat));
    EXPECT_FALSE(s.zertifikat().geaendert);

    z.vertrauterSchluessel = s.zertifikat().schluessel;
    ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
    EXPECT_EQ(s.hindernis(), FtpHindernis::Keins);
    ASSERT_TRUE(s.hochladen({}, datei, QStringLiteral("bild.jpg"), false)) << s.Antwort().toStdString();
    EXPECT_EQ(inhalt(server.wurzel() + QLatin1String("/bild.jpg")), inhalt(datei));

    z.host = zweiter.host();
    EXPECT_FALSE(s.verbinden(z));
    ASSERT_EQ(s.hindernis(), FtpHindernis::Zertifikat);
    EXPECT_TRUE(s.zertifikat().geaendert);
    EXPECT_EQ(s.zertifikat().fingerabdruck, fingerabdruckVonOpenssl(zertifikat2));
    EXPECT_TRUE(s.Antwort().contains(QStringLiteral("anderes Zertifikat"))) << s.Antwort().toStdString();
}

TEST(FtpTls, APemThatIsNoCertificateGivesNoFingerprint)
{
    QTemporaryDir ordner;
    QString serverdatei, zertifikat;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(ordner.path(), &serverdatei, &zertifikat));
    const QByteArray pem = inhalt(zertifikat);
    ASSERT_TRUE(FtpSitzung::zertifikatAusPem(pem));
    const qsizetype mitte = pem.indexOf('\n') + 40;
    const QByteArray kaputt[] = {
        QByteArray(),
        "kein Zertifikat",
        pem.left(mitte) + "\n-----END CERTIFICATE-----\n",
        "-----BEGIN CERTIFICATE-----\nMIIBAAAA\n-----END CERTIFICATE-----\n",
        inhalt(ordner.filePath(QStringLiteral("schluessel.pem"))),
    };
    for (const QByteArray& k : kaputt)
        EXPECT_FALSE(FtpSitzung::zertifikatAusPem(k)) << k.left(60).toStdString();

    // Every shortened certificate, and one whose lengths lie, is refused
    // without reading past its end.
    const qsizetype anfang = pem.indexOf('\n') + 1;
    const QByteArray der = QByteArray::fromBase64(pem.mid(anfang, pem.indexOf("-----END") - anfang));
    const auto alsPem = [](const QByteArray& d) {
        return "-----BEGIN CERTIFICATE-----\n" + d.toBase64() + "\n-----END CERTIFICATE-----\n";
    };
    for (qsizetype n = 0; n < der.size(); n += 5)
        EXPECT_FALSE(FtpSitzung::zertifikatAusPem(alsPem(der.left(n)))) << n;
    QByteArray gelogen = der;
    gelogen[5] = static_cast<char>(0xff);
    EXPECT_FALSE(FtpSitzung::zertifikatAusPem(alsPem(gelogen)));
}

// A server whose disk is full refuses an upload; the session names the
// server's reply, not libcurl's "Send failure", whether the refusal comes
// while the file still streams or at its end, and nothing half is left.
TEST(FtpVoll, AFullDiskIsNamedByTheServersReply)
{
    VollerDatentraeger platte(256);
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QString(), platte.pfad());
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(platte.fuellen(0));
    QTemporaryDir lokal;
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));
    for (const qsizetype groesse : {qsizetype(100), qsizetype(32000000)}) {
        SCOPED_TRACE(groesse);
        const QString datei = bytedatei(lokal, QStringLiteral("x.bin"), groesse);
        EXPECT_FALSE(s.hochladen({}, datei, QStringLiteral("x.bin"), false));
        EXPECT_TRUE(s.Antwort().startsWith(QStringLiteral("552 No space left on device"))) << s.Antwort().toStdString();
        EXPECT_FALSE(QFile::exists(platte.pfad(QStringLiteral("x.bin"))));
    }
}

// A file goes under a temporary name and is renamed into place in the same
// call: the name the site uses holds the old file or the whole new one, and
// a failed rename is a failure, with the server's reason.
TEST(FtpAblegen, TheNameHoldsTheWholeFileOrWhatItHeldBefore)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    const QDir wurzel(server.wurzel());
    ASSERT_TRUE(wurzel.mkpath(QStringLiteral("basis/ordner.htm/innen")));
    QFile alt(wurzel.filePath(QStringLiteral("basis/alt.htm")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
    alt.close();
    QTemporaryDir lokal;
    const QString datei = bytedatei(lokal, QStringLiteral("neu.bin"), 70000);
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));

    struct Fall
    {
        QStringList ordner;
        QString name;
        bool ok;
        QString antwortBeginn;
    };
    const QList<Fall> faelle = {
        {{QStringLiteral("basis")}, QStringLiteral("neu.htm"), true, QStringLiteral("Ok")},
        {{QStringLiteral("basis")}, QStringLiteral("alt.htm"), true, QStringLiteral("Ok")},
        // The rename fails: a folder holds the name.
        {{QStringLiteral("basis")}, QStringLiteral("ordner.htm"), false, QStringLiteral("550")},
        // The transfer fails: no such folder.
        {{QStringLiteral("fehlt")}, QStringLiteral("x.htm"), false, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        const QString teil = f.name + QStringLiteral(".tmp");
        EXPECT_EQ(s.ablegen(f.ordner, datei, teil, f.name, false), f.ok);
        EXPECT_TRUE(s.Antwort().startsWith(f.antwortBeginn)) << s.Antwort().toStdString();
        if (!f.ok) {
            EXPECT_NE(s.Antwort(), QStringLiteral("Ok"));
        }
        const QString ziel = wurzel.filePath(f.ordner.join(QLatin1Char('/')) + QLatin1Char('/') + f.name);
        if (f.ok) {
            EXPECT_EQ(inhalt(ziel), inhalt(datei));
        }
        EXPECT_FALSE(QFile::exists(wurzel.filePath(f.ordner.join(QLatin1Char('/')) + QLatin1Char('/') + teil)));
    }
    EXPECT_TRUE(QDir(wurzel.filePath(QStringLiteral("basis/ordner.htm/innen"))).exists());
}

// The export dialog's Cancel (abbrechen) during a transfer: the name the
// site uses keeps the old file, and after fortsetzen() the file goes whole.
TEST(FtpAblegen, ACancelledTransferLeavesTheOldFileUnderItsName)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    const QDir wurzel(server.wurzel());
    QFile alt(wurzel.filePath(QStringLiteral("seite.htm")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
    alt.close();
    QTemporaryDir lokal;
    // Large enough that the transfer lasts well beyond a timer's step.
    const QString datei = lokal.filePath(QStringLiteral("gross.bin"));
    QFile gross(datei);
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly) && gross.resize(512LL * 1024 * 1024));
    gross.close();
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));

    // Cancelled once part of the file has arrived.
    QTimer takt;
    takt.setInterval(2);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (QFileInfo(wurzel.filePath(QStringLiteral("seite.htm.tmp"))).size() > 0) {
            takt.stop();
            s.abbrechen();
        }
    });
    takt.start();
    EXPECT_FALSE(s.ablegen({}, datei, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm"), false));
    EXPECT_FALSE(takt.isActive()) << "the transfer ended before it could be cancelled";
    EXPECT_EQ(s.Antwort(), QStringLiteral("Abgebrochen"));
    EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("seite.htm"))), QByteArray("alt"));

    s.fortsetzen();
    const QString klein = bytedatei(lokal, QStringLiteral("klein.bin"), 1000);
    EXPECT_TRUE(s.ablegen({}, klein, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm"), false))
        << s.Antwort().toStdString();
    EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("seite.htm"))), inhalt(klein));
    EXPECT_FALSE(QFile::exists(wurzel.filePath(QStringLiteral("seite.htm.tmp"))));
}

// An account that may store and delete but not rename: the old file keeps
// its name whole, nothing is left under the temporary one, and the run ends
// at the file the server refused (the others would meet the same). Sent
// straight, the file replaces the old one.
TEST(FtpAblegen, WithoutTheRightToRenameTheOldFileStaysWhole)
{
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QString(), QString(),
                     FtpServerArt{QStringLiteral("elradmwMT")});
    ASSERT_TRUE(server.laeuft());
    const QDir wurzel(server.wurzel());
    QFile alt(wurzel.filePath(QStringLiteral("seite.htm")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
    alt.close();
    QTemporaryDir lokal;
    const QString datei = bytedatei(lokal, QStringLiteral("neu.bin"), 70000);
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));

    QList<FtpAblage> dateien{FtpAblage{{}, datei, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm")},
                             FtpAblage{{}, datei, QStringLiteral("neu.htm.tmp"), QStringLiteral("neu.htm")}};
    QList<FtpAblagestand> staende;
    const auto merken = [&staende](qsizetype, const FtpAblagestand& stand) {
        staende.append(stand);
        return true;
    };
    EXPECT_EQ(s.ablegen(dateien, merken), 1);
    ASSERT_EQ(staende.size(), 1);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_TRUE(staende[0].umbenennenVerweigert);
    EXPECT_TRUE(staende[0].antwort.startsWith(QStringLiteral("550"))) << staende[0].antwort.toStdString();
    EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("seite.htm"))), QByteArray("alt"));
    EXPECT_EQ(wurzel.entryList(QDir::Files), QStringList{QStringLiteral("seite.htm")});

    staende.clear();
    for (FtpAblage& a : dateien)
        a.direkt = true;
    EXPECT_EQ(s.ablegen(dateien, merken), 2);
    ASSERT_EQ(staende.size(), 2);
    EXPECT_TRUE(staende[0].ok && staende[1].ok) << s.Antwort().toStdString();
    EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("seite.htm"))), inhalt(datei));
    EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("neu.htm"))), inhalt(datei));
    EXPECT_EQ(wurzel.entryList(QDir::Files), (QStringList{QStringLiteral("neu.htm"), QStringLiteral("seite.htm")}));
}

// A server that stops answering (SIGSTOP): a call ends once it has been
// silent for the session's time, and says so; a run ends at that file.
TEST(FtpStillstand, ASilentServerEndsTheCallAfterItsTime)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    QTemporaryDir lokal;
    const QString datei = bytedatei(lokal, QStringLiteral("neu.bin"), 1000);
    FtpSitzung s;
    FtpZugang zugang{server.host(), QStringLiteral("autor"), "pw", true, QString()};
    zugang.stillstandSekunden = 1;
    ASSERT_TRUE(s.verbinden(zugang));
    server.anhalten();
    QElapsedTimer uhr;
    uhr.start();
    QList<FtpAblagestand> staende;
    EXPECT_EQ(s.ablegen({FtpAblage{{}, datei, QStringLiteral("a.htm.tmp"), QStringLiteral("a.htm")},
                         FtpAblage{{}, datei, QStringLiteral("b.htm.tmp"), QStringLiteral("b.htm")}},
                        [&staende](qsizetype, const FtpAblagestand& stand) {
                            staende.append(stand);
                            return true;
                        }),
              1);
    EXPECT_LT(uhr.elapsed(), 5000);
    ASSERT_EQ(staende.size(), 1);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_TRUE(staende[0].stillstand);
    EXPECT_TRUE(staende[0].antwort.contains(QStringLiteral("1"))) << staende[0].antwort.toStdString();
    EXPECT_EQ(s.Antwort(), staende[0].antwort);
    server.weiterlaufen();
}

// Cancel (Uebertragung::abbrechen, the Cancel of a wait) ends a login that
// stalls: the session does not hold the user until a time-out.
TEST(FtpAbbruch, CancelEndsAStalledLogin)
{
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QStringLiteral(":login"));
    ASSERT_TRUE(server.laeuft());
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (server.haengt()) {
            takt.stop();
            Uebertragung::abbrechen();
        }
    });
    takt.start();
    FtpSitzung s;
    FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, QString()};
    z.tls = FtpVerschluesselung::Aus;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(s.verbinden(z));
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_TRUE(server.haengt());
    EXPECT_EQ(s.Antwort(), QStringLiteral("Abgebrochen"));
    EXPECT_FALSE(s.verbunden());
}

// A server that never answers a change into a folder "langsam": a call there
// waits until the session ends it. What the test does meanwhile runs from
// inside that wait, as an event would.
class HaengenderServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.laeuft());
        ASSERT_TRUE(QDir(m_server.wurzel()).mkpath(QStringLiteral("basis/langsam")));
        m_takt.setInterval(20);
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            if (!m_server.haengt())
                return;
            m_takt.stop();
            m_waehrend();
        });
    }

    FtpZugang zugang() const { return FtpZugang{m_server.host(), QStringLiteral("autor"), "pw", true, QString()}; }

    void sobaldEsHaengt(std::function<void()> waehrend)
    {
        m_waehrend = std::move(waehrend);
        m_takt.start();
    }

    FtpServer m_server{QStringLiteral("autor"), "pw", QString(), false, QStringLiteral("langsam")};
    QTimer m_takt;
    std::function<void()> m_waehrend;
};

// Ending the session while a call waits cancels the call and lets go of the
// connection only after the worker has; no second call runs on it meanwhile,
// and the calls that follow fail at once, as cancelled, until a new login.
TEST_F(HaengenderServer, TrennenCancelsTheWaitingCallAndWaitsForItsWorker)
{
    FtpSitzung s;
    QList<bool> gemeldet;
    s.beobachten([&] { gemeldet.append(s.beschaeftigt()); });
    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    gemeldet.clear();
    bool getrennt = false;
    sobaldEsHaengt([&] {
        EXPECT_TRUE(s.beschaeftigt());
        EXPECT_FALSE(s.Pfad_setzen({QStringLiteral("basis")}));
        EXPECT_TRUE(s.Antwort().contains(QStringLiteral("beschäftigt"))) << s.Antwort().toStdString();
        EXPECT_FALSE(s.verbinden(zugang()));
        EXPECT_TRUE(s.verbunden());
        s.trennen();
        getrennt = !s.verbunden();
    });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(s.lesen({QStringLiteral("basis"), QStringLiteral("langsam")}).has_value());
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_TRUE(getrennt);
    EXPECT_TRUE(s.abgebrochen());
    EXPECT_EQ(s.Antwort(), QStringLiteral("Abgebrochen"));
    EXPECT_FALSE(s.beschaeftigt());
    EXPECT_EQ(gemeldet, (QList<bool>{true, false}));
    EXPECT_FALSE(s.Pfad_setzen({QStringLiteral("basis")}));
    EXPECT_EQ(s.Antwort(), QStringLiteral("Abgebrochen"));

    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    EXPECT_FALSE(s.abgebrochen());
    const auto liste = s.lesen({QStringLiteral("basis")});
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->size(), 1);
    EXPECT_EQ(liste->first().Name, QStringLiteral("langsam"));
}

// Cancel (Uebertragung::abbrechen) ends the call that waits and leaves the
// session: the next call logs in anew and works.
TEST_F(HaengenderServer, CancelEndsTheWaitingCallAndTheSessionGoesOn)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    sobaldEsHaengt([] { Uebertragung::abbrechen(); });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(s.lesen({QStringLiteral("basis"), QStringLiteral("langsam")}).has_value());
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_EQ(s.Antwort(), QStringLiteral("Abgebrochen"));
    EXPECT_FALSE(s.abgebrochen());
    EXPECT_TRUE(s.verbunden());
    EXPECT_FALSE(s.beschaeftigt());
    const auto liste = s.lesen({QStringLiteral("basis")});
    ASSERT_TRUE(liste) << s.Antwort().toStdString();
    ASSERT_EQ(liste->size(), 1);
    EXPECT_EQ(liste->first().Name, QStringLiteral("langsam"));
}

// A session destroyed while its call waits cancels the call and waits for
// the worker; the call returns without touching what is gone.
TEST_F(HaengenderServer, DestroyedWhileACallWaitsTheCallStillReturns)
{
    auto* s = new FtpSitzung;
    ASSERT_TRUE(s->verbinden(zugang())) << s->Antwort().toStdString();
    s->beobachten([] {});
    FtpSitzung* zerstoert = s;
    sobaldEsHaengt([&] {
        delete s;
        s = nullptr;
    });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(zerstoert->lesen({QStringLiteral("basis"), QStringLiteral("langsam")}).has_value());
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_EQ(s, nullptr);
}

} // namespace

namespace {

// A server that renames, but not onto a name that holds a file, with the
// page "seite.htm" an earlier upload left; with `tls` it wants TLS on the
// control and every data connection. What the server holds is compared
// byte for byte.
class Beiseite : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (imKind())
            return;
        ASSERT_TRUE(m_server->laeuft());
        ASSERT_FALSE(m_neu.isEmpty());
        schreiben(QStringLiteral("seite.htm"), "alte Seite");
    }

    // The child process of the test of a killed program: it uses the
    // parent's server.
    static bool imKind() { return qEnvironmentVariableIsSet("LUMORA_BEISEITE_KIND"); }

    static std::unique_ptr<FtpServer> server(const FtpServerArt& art)
    {
        if (imKind())
            return nullptr;
        if (GetParam() && !FtpServer::zertifikatErzeugen(s_zertifikate.path(), &s_serverdatei, &s_zertifikat))
            return nullptr;
        return std::make_unique<FtpServer>(QStringLiteral("autor"), "pw", GetParam() ? s_serverdatei : QString(), false,
                                           QString(), QString(), art);
    }

    // The same server back after it ended or changed its ways: another
    // process serving the same folder (on another port), one that renames,
    // but not onto a name that holds a file.
    std::unique_ptr<FtpServer> ueberDemselbenOrdner() const
    {
        FtpServerArt art;
        art.nichtUeber = true;
        return std::make_unique<FtpServer>(QStringLiteral("autor"), "pw", GetParam() ? s_serverdatei : QString(),
                                           false, QString(), m_server->wurzel(), art);
    }

    void schreiben(const QString& name, const QByteArray& daten) const
    {
        QFile datei(QDir(m_server->wurzel()).filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size());
    }

    // The files on the server, each with its bytes.
    std::map<QString, QByteArray> aufDemServer() const
    {
        std::map<QString, QByteArray> dateien;
        const QDir wurzel(m_server->wurzel());
        for (const QString& name : wurzel.entryList(QDir::Files))
            dateien[name] = inhalt(wurzel.filePath(name));
        return dateien;
    }

    FtpZugang zugang(int stillstand = 60, const QString& merkdatei = QString(), const FtpServer* zu = nullptr) const
    {
        FtpZugang z{(zu ? zu : m_server.get())->host(), QStringLiteral("autor"), "pw", true,
                    GetParam() ? s_zertifikat : QString()};
        z.tls = GetParam() ? FtpVerschluesselung::Pflicht : FtpVerschluesselung::Aus;
        z.stillstandSekunden = stillstand;
        z.merkdatei = merkdatei;
        return z;
    }

    QList<FtpAblage> zweiSeiten() const
    {
        return {FtpAblage{{}, m_neu, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm")},
                FtpAblage{{}, m_neu, QStringLiteral("zweite.htm.tmp"), QStringLiteral("zweite.htm")}};
    }

    QList<FtpAblagestand> ablegen(FtpSitzung& s, const QList<FtpAblage>& dateien) const
    {
        QList<FtpAblagestand> staende;
        s.ablegen(dateien, [&staende](qsizetype, const FtpAblagestand& stand) {
            staende.append(stand);
            return true;
        });
        return staende;
    }

    // What the server holds while the page lacks its name: the old page
    // beside it, whole, and nothing else.
    static std::map<QString, QByteArray> nurDieAlteDaneben()
    {
        return {{QStringLiteral("seite.htm.alt"), QByteArray("alte Seite")}};
    }

    inline static QTemporaryDir s_zertifikate;
    inline static QString s_zertifikat;
    inline static QString s_serverdatei;
    QTemporaryDir m_lokal;
    QString m_neu = bytedatei(m_lokal, QStringLiteral("neu.bin"), 70000);
    QString m_merkdatei = m_lokal.filePath(QStringLiteral("beiseite"));
    std::unique_ptr<FtpServer> m_server = server(artFuer());

    // The server's behaviour once it moved the page aside, by the first
    // word of the test's name: "Still" falls silent, "Getrennt" drops the
    // connection, "Weg" ends for good ("WegUndWieder": listens again 0.3 s
    // later); "Verweigert" refuses every rename but the move aside. In the
    // name, "OhneZurueck": it refuses to rename the old page back;
    // "OhneUmbenennen": every rename but the move aside.
    static FtpServerArt artFuer()
    {
        const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        FtpServerArt art;
        art.nichtUeber = true;
        if (name.startsWith(QLatin1String("Still")))
            art.nachBeiseite = QStringLiteral("still");
        else if (name.startsWith(QLatin1String("Getrennt")))
            art.nachBeiseite = QStringLiteral("trennen");
        else if (name.startsWith(QLatin1String("Weg")))
            art.wegNachBeiseite = true;
        else if (name.startsWith(QLatin1String("Verweigert")))
            art.zurueckVerweigert = QStringLiteral("alles");
        if (name.startsWith(QLatin1String("WegUndWieder")))
            art.wiederNachMs = 300;
        if (name.contains(QLatin1String("OhneZurueck")))
            art.zurueckVerweigert = QStringLiteral("alt");
        if (name.contains(QLatin1String("OhneUmbenennen")))
            art.zurueckVerweigert = QStringLiteral("alles");
        return art;
    }

    // The server's reply that refused a rename, in the words the run tells
    // a name that neither file may take.
    static QString beideVerweigert()
    {
        return QStringLiteral("Der Server ließ weder die neue noch die alte Fassung auf den Namen umbenennen (550 Not "
                              "allowed.)");
    }
};

} // namespace

// A "seite.htm.alt" left by an earlier run beside the page: it is a
// leftover (the page stands), not a sign that the server refuses renames.
// The page is replaced, the leftover goes, and the next file, with none
// beside it, goes the same way. A leftover beside a name that is empty
// (a run killed between the renames, its record lost) goes once the name
// holds the new file.
TEST_P(Beiseite, ALeftoverBesideThePageIsClearedAndThePageReplaced)
{
    schreiben(QStringLiteral("seite.htm.alt"), "noch aelter");
    schreiben(QStringLiteral("zweite.htm.alt"), "verwaist");
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 2);
    for (const FtpAblagestand& stand : staende) {
        EXPECT_TRUE(stand.ok) << stand.antwort.toStdString();
        EXPECT_FALSE(stand.umbenennenVerweigert);
    }
    const std::map<QString, QByteArray> erwartet{{QStringLiteral("seite.htm"), inhalt(m_neu)},
                                                 {QStringLiteral("zweite.htm"), inhalt(m_neu)}};
    EXPECT_EQ(aufDemServer(), erwartet);
    // Once more, over the pages just sent: nothing left beside them.
    EXPECT_EQ(ablegen(s, zweiSeiten()).size(), 2);
    EXPECT_EQ(aufDemServer(), erwartet);
}

// The server falls silent right after it moved the page aside: the run
// ends with the stall, not with a question about renames, but not before a
// new connection has put the old page back, byte for byte, and taken the
// temporary file away. The next run then replaces the page.
TEST_P(Beiseite, StillAfterTheAsideTheRunPutsThePageBackOnANewConnection)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(2))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 1);
    EXPECT_TRUE(staende[0].stillstand);
    EXPECT_FALSE(staende[0].umbenennenVerweigert);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_TRUE(staende[0].antwort.contains(QStringLiteral("2"))) << staende[0].antwort.toStdString();
    EXPECT_EQ(staende[0].fehlend, QStringList());
    EXPECT_TRUE(m_server->haengt());
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")}}));
    // On a connection of its own, after the silent one.
    const QStringList befehle = m_server->befehle();
    const qsizetype beiseite = befehle.indexOf(QRegularExpression(QStringLiteral("RNTO .*/seite\\.htm\\.alt")));
    const qsizetype angemeldet = befehle.indexOf(QRegularExpression(QStringLiteral("USER .*")), beiseite);
    const qsizetype zurueck = befehle.indexOf(QRegularExpression(QStringLiteral("RNTO .*/seite\\.htm")), angemeldet);
    EXPECT_GT(beiseite, 0) << befehle.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(angemeldet, beiseite) << befehle.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(zurueck, angemeldet) << befehle.join(QLatin1Char('\n')).toStdString();

    const QList<FtpAblagestand> zweite = ablegen(s, zweiSeiten());
    ASSERT_EQ(zweite.size(), 2);
    EXPECT_TRUE(zweite[0].ok && zweite[1].ok) << zweite[0].antwort.toStdString();
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), inhalt(m_neu)},
                                                             {QStringLiteral("zweite.htm"), inhalt(m_neu)}}));
}

// The server stops for good once it moved the page aside, so the new
// connection meets silence too: the run ends after the two waits, the page
// is named as missing, and its record stays. Once the server answers again,
// the next program run's login puts the page back.
TEST_P(Beiseite, StillAndTheNewConnectionStallsTooThePageIsNamedMissing)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(2, m_merkdatei))) << s.Antwort().toStdString();
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        if (m_server->haengt()) {
            blick.stop();
            m_server->anhalten();
        }
    });
    blick.start(5);
    QElapsedTimer uhr;
    uhr.start();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    const qint64 dauer = uhr.elapsed();
    m_server->weiterlaufen();
    ASSERT_EQ(staende.size(), 1);
    EXPECT_TRUE(staende[0].stillstand);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_EQ(staende[0].fehlend, QStringList{QStringLiteral("/seite.htm")});
    EXPECT_LT(dauer, 20000);
    EXPECT_EQ(aufDemServer().count(QStringLiteral("seite.htm")), 0u);
    EXPECT_EQ(aufDemServer().at(QStringLiteral("seite.htm.alt")), QByteArray("alte Seite"));
    EXPECT_TRUE(QFile::exists(m_merkdatei));

    FtpSitzung spaeter;
    ASSERT_TRUE(spaeter.verbinden(zugang(60, m_merkdatei))) << spaeter.Antwort().toStdString();
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
}

// The connection breaks right after the move aside: the run reconnects,
// puts the old page back at once, tells the page as failed and goes on.
TEST_P(Beiseite, GetrenntAfterTheAsideThePageIsPutBackAndTheRunGoesOn)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 2);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_FALSE(staende[0].umbenennenVerweigert || staende[0].stillstand || staende[0].serverWeg);
    EXPECT_TRUE(staende[1].ok) << staende[1].antwort.toStdString();
    const std::map<QString, QByteArray> erwartet{{QStringLiteral("seite.htm"), QByteArray("alte Seite")},
                                                 {QStringLiteral("zweite.htm"), inhalt(m_neu)}};
    EXPECT_EQ(aufDemServer(), erwartet);
}

// The server ends for good right after it moved the page aside: the
// connection cannot be made again, the run ends there, and the page is
// named as missing, in words of the program's own, not libcurl's. The
// record outlives the session: the same server back (another process over
// the same folder), the next program run's login puts the page back.
TEST_P(Beiseite, WegAfterTheAsideTheRunEndsAndNamesTheMissingPage)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(2, m_merkdatei))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 1);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_TRUE(staende[0].serverWeg);
    EXPECT_FALSE(staende[0].stillstand);
    EXPECT_EQ(staende[0].fehlend, QStringList{QStringLiteral("/seite.htm")});
    EXPECT_EQ(staende[0].antwort, QStringLiteral("Die Verbindung zum Server ist abgebrochen"));
    EXPECT_EQ(s.Antwort(), staende[0].antwort);
    EXPECT_EQ(aufDemServer().count(QStringLiteral("seite.htm")), 0u);
    EXPECT_EQ(aufDemServer().at(QStringLiteral("seite.htm.alt")), QByteArray("alte Seite"));
    EXPECT_TRUE(QFile::exists(m_merkdatei));

    const std::unique_ptr<FtpServer> wieder = ueberDemselbenOrdner();
    ASSERT_TRUE(wieder->laeuft());
    FtpSitzung spaeter;
    ASSERT_TRUE(spaeter.verbinden(zugang(60, m_merkdatei, wieder.get()))) << spaeter.Antwort().toStdString();
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
    EXPECT_TRUE(spaeter.ablegen({}, m_neu, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm"), false));
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), inhalt(m_neu)}}));
}

// The server drops every connection right after the move aside and listens
// again 0.3 s later: the run keeps trying, reaches it, puts the old page
// back and goes on with the next file. The stall time allows the server's
// new process a minute to come up, as one may on a busy machine.
TEST_P(Beiseite, WegUndWiederDaThePageIsPutBackAndTheRunGoesOn)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(60, m_merkdatei))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 2);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_FALSE(staende[0].serverWeg || staende[0].stillstand);
    EXPECT_EQ(staende[0].antwort, QStringLiteral("Die Verbindung zum Server ist abgebrochen"));
    EXPECT_TRUE(staende[1].ok) << staende[1].antwort.toStdString();
    EXPECT_EQ(staende[1].fehlend, QStringList());
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")},
                                                             {QStringLiteral("zweite.htm"), inhalt(m_neu)}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
}

// The connection breaks after the move aside, and the server refuses by its
// reply to rename the old page back: the new connection gives the new page,
// which arrived whole before the old one went aside, the name instead. The
// old page goes, the record goes, and the run goes on.
TEST_P(Beiseite, GetrenntOhneZurueckTheNewPageTakesTheName)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(60, m_merkdatei))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 2) << staende[0].antwort.toStdString();
    EXPECT_TRUE(staende[0].ok) << staende[0].antwort.toStdString();
    EXPECT_FALSE(staende[0].serverWeg || staende[0].stillstand || staende[0].umbenennenVerweigert);
    EXPECT_TRUE(staende[1].ok) << staende[1].antwort.toStdString();
    EXPECT_EQ(staende[1].fehlend, QStringList());
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), inhalt(m_neu)},
                                                             {QStringLiteral("zweite.htm"), inhalt(m_neu)}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
    // The old page was asked back first, on the new connection.
    const QStringList befehle = m_server->befehle();
    const qsizetype zurueck = befehle.indexOf(QRegularExpression(QStringLiteral("^RNFR .*/seite\\.htm\\.alt$")));
    const qsizetype neu = befehle.indexOf(QRegularExpression(QStringLiteral("^RNFR .*/seite\\.htm\\.tmp$")), zurueck);
    EXPECT_GT(zurueck, 0) << befehle.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(neu, zurueck) << befehle.join(QLatin1Char('\n')).toStdString();
}

// The same after a stall: the run ends with the stall, but the new
// connection has given the new page its name; the page counts as standing,
// and what it tells says both.
TEST_P(Beiseite, StillOhneZurueckTheNewPageTakesTheNameBeforeTheRunEnds)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(2, m_merkdatei))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 1);
    EXPECT_TRUE(staende[0].stillstand);
    EXPECT_TRUE(staende[0].ok);
    EXPECT_EQ(staende[0].antwort, QStringLiteral("Keine Antwort vom Server seit 2 Sekunden: Übertragung abgebrochen. "
                                                 "Die neue Fassung steht dennoch ganz unter ihrem Namen: eine neue "
                                                 "Verbindung hat sie an ihren Platz gebracht."));
    EXPECT_EQ(staende[0].fehlend, QStringList());
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), inhalt(m_neu)}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
}

// The connection breaks after the move aside, and the server refuses by its
// reply every rename but the move aside: neither the old page nor the new
// one gets the name, the run ends there and says so, and the page is named
// as missing. The record stays, also through a later login the server
// refuses again, without asking twice in one session; the same server
// willing again, the next login puts the page back.
TEST_P(Beiseite, GetrenntOhneUmbenennenTheNameStaysEmptyOnlyWhenBothAreRefused)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(60, m_merkdatei))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 1);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_FALSE(staende[0].serverWeg || staende[0].stillstand || staende[0].umbenennenVerweigert);
    EXPECT_EQ(staende[0].fehlend, QStringList{QStringLiteral("/seite.htm")});
    EXPECT_EQ(staende[0].antwort, beideVerweigert()) << staende[0].antwort.toStdString();
    EXPECT_EQ(aufDemServer(), nurDieAlteDaneben());
    EXPECT_TRUE(QFile::exists(m_merkdatei));

    FtpSitzung spaeter;
    ASSERT_TRUE(spaeter.verbinden(zugang(60, m_merkdatei))) << spaeter.Antwort().toStdString();
    EXPECT_EQ(aufDemServer(), nurDieAlteDaneben());
    EXPECT_TRUE(QFile::exists(m_merkdatei));
    const qsizetype ab = m_server->befehle().size();
    EXPECT_TRUE(spaeter.Pfad_setzen({}));
    EXPECT_EQ(m_server->befehle().mid(ab).filter(QRegularExpression(QStringLiteral("^RNFR "))), QStringList());

    const std::unique_ptr<FtpServer> willig = ueberDemselbenOrdner();
    ASSERT_TRUE(willig->laeuft());
    FtpSitzung danach;
    ASSERT_TRUE(danach.verbinden(zugang(60, m_merkdatei, willig.get()))) << danach.Antwort().toStdString();
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
}

// The server moves the page aside, then refuses the new page its name and
// the old one its way back, by its reply: the run ends there, saying that
// neither may take the name, with the server's reply; the page is named as missing, and the record is kept for
// the next connection, which, to the same server willing again, puts the
// page back.
TEST_P(Beiseite, VerweigertTheRefusedPutBackInTheAsideStepKeepsItsRecord)
{
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(60, m_merkdatei))) << s.Antwort().toStdString();
    const QList<FtpAblagestand> staende = ablegen(s, zweiSeiten());
    ASSERT_EQ(staende.size(), 1);
    EXPECT_FALSE(staende[0].ok);
    EXPECT_FALSE(staende[0].umbenennenVerweigert);
    EXPECT_EQ(staende[0].antwort, beideVerweigert());
    EXPECT_EQ(staende[0].fehlend, QStringList{QStringLiteral("/seite.htm")});
    EXPECT_EQ(s.Antwort(), staende[0].antwort);
    EXPECT_EQ(aufDemServer(), nurDieAlteDaneben());
    EXPECT_TRUE(QFile::exists(m_merkdatei));

    const std::unique_ptr<FtpServer> willig = ueberDemselbenOrdner();
    ASSERT_TRUE(willig->laeuft());
    FtpSitzung spaeter;
    ASSERT_TRUE(spaeter.verbinden(zugang(60, m_merkdatei, willig.get()))) << spaeter.Antwort().toStdString();
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")}}));
    EXPECT_FALSE(QFile::exists(m_merkdatei));
}

// The program is killed between the two renames (a child process that
// sends the page; the server moves it aside and then says nothing). The
// next program run's first connection puts the old page back before
// anything else, from the record the killed one kept, and sends the page.
TEST_P(Beiseite, StillTheProgramIsKilledBetweenTheRenames)
{
    if (imKind()) {
        // The child: its upload waits for the reply that never comes.
        FtpZugang z{qEnvironmentVariable("LUMORA_BEISEITE_KIND"), QStringLiteral("autor"), "pw", true,
                    qEnvironmentVariable("LUMORA_BEISEITE_ZERTIFIKAT")};
        z.tls = GetParam() ? FtpVerschluesselung::Pflicht : FtpVerschluesselung::Aus;
        z.merkdatei = qEnvironmentVariable("LUMORA_BEISEITE_MERKDATEI");
        FtpSitzung s;
        ASSERT_TRUE(s.verbinden(z));
        s.ablegen({}, qEnvironmentVariable("LUMORA_BEISEITE_DATEI"), QStringLiteral("seite.htm.tmp"),
                  QStringLiteral("seite.htm"), false);
        return;
    }
    const QString merkdatei = m_lokal.filePath(QStringLiteral("beiseite"));
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LUMORA_BEISEITE_ZERTIFIKAT"), s_zertifikat);
    umgebung.insert(QStringLiteral("LUMORA_BEISEITE_KIND"), m_server->host());
    umgebung.insert(QStringLiteral("LUMORA_BEISEITE_DATEI"), m_neu);
    umgebung.insert(QStringLiteral("LUMORA_BEISEITE_MERKDATEI"), merkdatei);
    kind.setProcessEnvironment(umgebung);
    kind.setStandardOutputFile(QProcess::nullDevice());
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.')
                + QString::fromLatin1(test->name())});
    ASSERT_TRUE(kind.waitForStarted(10000));
    QElapsedTimer uhr;
    uhr.start();
    while (!m_server->haengt() && uhr.elapsed() < 60000 && kind.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(m_server->haengt()) << "the child never moved the page aside";
    kind.kill();
    kind.waitForFinished(10000);
    EXPECT_FALSE(aufDemServer().count(QStringLiteral("seite.htm")));
    EXPECT_TRUE(QFile::exists(merkdatei));

    // The login of the next session puts it back.
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang(60, merkdatei))) << s.Antwort().toStdString();
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), QByteArray("alte Seite")}}));
    EXPECT_FALSE(QFile::exists(merkdatei));
    EXPECT_TRUE(s.ablegen({}, m_neu, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm"), false));
    EXPECT_EQ(aufDemServer(), (std::map<QString, QByteArray>{{QStringLiteral("seite.htm"), inhalt(m_neu)}}));
}

INSTANTIATE_TEST_SUITE_P(FtpAblegen, Beiseite, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Klar"; });

// The server dies during a run: the file at hand fails, the server is tried
// again until the stall time has passed, and the run ends there, not with a
// failure per file. A cancel ends the trying at once, as cancelled.
TEST(FtpServerWeg, AServerThatDiesIsTriedUntilTheStallTimeThenTheRunEnds)
{
    QTemporaryDir lokal;
    const QString datei = bytedatei(lokal, QStringLiteral("neu.bin"), 1000);
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen);
        auto server = std::make_unique<FtpServer>(QStringLiteral("autor"), "pw");
        ASSERT_TRUE(server->laeuft());
        FtpSitzung s;
        FtpZugang z{server->host(), QStringLiteral("autor"), "pw", true, QString()};
        z.stillstandSekunden = abbrechen ? 60 : 2;
        ASSERT_TRUE(s.verbinden(z));
        QList<FtpAblage> dateien;
        for (int i = 0; i < 6; ++i)
            dateien.append(FtpAblage{{}, datei, QStringLiteral("d%1.tmp").arg(i), QStringLiteral("d%1").arg(i)});
        dateien[0].pauseMs = 500;
        QList<FtpAblagestand> staende;
        QElapsedTimer seitDemEnde;
        s.ablegen(dateien, [&](qsizetype i, const FtpAblagestand& stand) {
            staende.append(stand);
            if (i == 0) {
                server.reset();
                seitDemEnde.start();
                if (abbrechen)
                    QTimer::singleShot(1000, [&s] { s.abbrechen(); });
            }
            return true;
        });
        const qint64 dauer = seitDemEnde.elapsed();
        ASSERT_EQ(staende.size(), 2);
        EXPECT_TRUE(staende[0].ok);
        EXPECT_FALSE(staende[1].ok);
        if (abbrechen) {
            EXPECT_FALSE(staende[1].serverWeg);
            EXPECT_EQ(s.Antwort(), QStringLiteral("Abgebrochen"));
            EXPECT_GE(dauer, 1000);
            EXPECT_LT(dauer, 3000);
        } else {
            EXPECT_TRUE(staende[1].serverWeg);
            EXPECT_EQ(s.Antwort(), staende[1].antwort);
            EXPECT_GE(dauer, 2000);
            EXPECT_LT(dauer, 5000);
        }
    }
}

// The FTP window's upload to a server that dies as the upload begins says
// so in plain words, not libcurl's ("56 response reading failed"), as the
// export run does; over plain FTP and TLS.
TEST(FtpServerWeg, AnUploadOnABrokenConnectionSaysSoInPlainWords)
{
    QTemporaryDir lokal;
    const QString datei = bytedatei(lokal, QStringLiteral("neu.bin"), 30000);
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls);
        QString serverdatei, zertifikat;
        ASSERT_TRUE(!tls || FtpServer::zertifikatErzeugen(lokal.path(), &serverdatei, &zertifikat));
        FtpServerArt art;
        art.wegBei = QStringLiteral("STOR");
        FtpServer server(QStringLiteral("autor"), "pw", serverdatei, false, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        FtpSitzung s;
        FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
        z.tls = tls ? FtpVerschluesselung::Pflicht : FtpVerschluesselung::Aus;
        z.stillstandSekunden = 2;
        ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
        EXPECT_FALSE(s.hochladen({}, datei, QStringLiteral("neu.bin"), false));
        EXPECT_EQ(s.Antwort(), QStringLiteral("Die Verbindung zum Server ist abgebrochen"));
        EXPECT_EQ(QDir(server.wurzel()).entryList(QDir::Files), QStringList());
    }
}

// A server that never ends an upload's encrypted data connection, nor
// answers the transfer: the upload ends after the stall time, once, as the
// message says.
TEST(FtpTls, AServerThatNeverEndsTheDataConnectionIsWaitedForOnce)
{
    QTemporaryDir ordner;
    QString serverdatei, zertifikat;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(ordner.path(), &serverdatei, &zertifikat));
    FtpServerArt art;
    art.datenOffen = true;
    FtpServer server(QStringLiteral("autor"), "pw", serverdatei, false, QString(), QString(), art);
    ASSERT_TRUE(server.laeuft());
    const QString datei = bytedatei(ordner, QStringLiteral("neu.bin"), 30000);
    FtpSitzung s;
    FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
    z.tls = FtpVerschluesselung::Pflicht;
    z.stillstandSekunden = 2;
    ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(s.hochladen({}, datei, QStringLiteral("neu.bin"), false));
    const qint64 dauer = uhr.elapsed();
    EXPECT_EQ(s.Antwort(), QStringLiteral("Keine Antwort vom Server seit 2 Sekunden: Übertragung abgebrochen"));
    EXPECT_GE(dauer, 2000);
    EXPECT_LT(dauer, 3500);
}

namespace {

// A server that keeps only the first 112 KiB of a longer stored file and
// answers 226 all the same, as a data connection reset under the server
// leaves it: once (the file is sent again and arrives whole) or every time
// (it is reported not sent and never takes its published name), for the
// account that renames and for the one that may not (files go straight
// under their names), over plain FTP and over TLS; and a server that
// answers neither SIZE nor MLST, whose listing (MLSD, or LIST in the Unix
// form with or without the group column or in the DOS form; LIST also where
// MLSD gives no size) tells the size.
struct Kuerzung
{
    const char* name;
    bool direkt;
    int mal;   // the files the server cuts; 0: every one
    bool ohneGroesse = false;   // no SIZE, no MLST
    bool ohneMlsd = false;
    const char* liste = "";          // the form of its LIST answers (see FtpServerArt)
    bool mlsdOhneGroesse = false;    // MLSD without the "size" fact
};

class Gekuerzt : public ::testing::TestWithParam<std::tuple<Kuerzung, bool>>
{
protected:
    static constexpr qint64 kBehalten = 114688;

    const Kuerzung& fall() const { return std::get<0>(GetParam()); }
    bool tls() const { return std::get<1>(GetParam()); }

    std::unique_ptr<FtpServer> server()
    {
        FtpServerArt art;
        art.rechte = fall().direkt ? QStringLiteral("elradmwMT") : QString();
        art.kuerzenAuf = kBehalten;
        art.kuerzenMal = fall().mal;
        art.ohneGroesse = fall().ohneGroesse;
        art.liste = QString::fromLatin1(fall().liste);
        art.mlsdOhneGroesse = fall().mlsdOhneGroesse;
        QString serverdatei;
        if (tls() && !FtpServer::zertifikatErzeugen(m_zertifikate.path(), &serverdatei, &m_zertifikat))
            return nullptr;
        return std::make_unique<FtpServer>(QStringLiteral("autor"), "pw", serverdatei, fall().ohneMlsd, QString(),
                                           QString(), art);
    }

    FtpZugang zugang() const
    {
        FtpZugang z{m_server->host(), QStringLiteral("autor"), "pw", true, tls() ? m_zertifikat : QString()};
        z.tls = tls() ? FtpVerschluesselung::Pflicht : FtpVerschluesselung::Aus;
        return z;
    }

    QTemporaryDir m_zertifikate;
    QString m_zertifikat;
    std::unique_ptr<FtpServer> m_server = server();
};

} // namespace

TEST_P(Gekuerzt, AShortFileIsSentAgainAndNeverPublishedShort)
{
    ASSERT_TRUE(m_server && m_server->laeuft());
    const QDir wurzel(m_server->wurzel());
    QFile alt(wurzel.filePath(QStringLiteral("gross.bin")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
    alt.close();
    QTemporaryDir lokal;
    const QString gross = bytedatei(lokal, QStringLiteral("gross.bin"), 141000);
    QList<FtpAblage> dateien;
    for (const auto& [name, pfad] : {std::pair{QStringLiteral("a.bin"), bytedatei(lokal, QStringLiteral("a"), 5000)},
                                     std::pair{QStringLiteral("gross.bin"), gross},
                                     std::pair{QStringLiteral("b.bin"), bytedatei(lokal, QStringLiteral("b"), 8000)}}) {
        FtpAblage a{{}, pfad, name + QStringLiteral(".tmp"), name};
        a.direkt = fall().direkt;
        dateien.append(a);
    }
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(zugang())) << s.Antwort().toStdString();
    QList<FtpAblagestand> staende;
    EXPECT_EQ(s.ablegen(dateien,
                        [&staende](qsizetype, const FtpAblagestand& stand) {
                            staende.append(stand);
                            return true;
                        }),
              3);
    ASSERT_EQ(staende.size(), 3);

    // Every file told as sent stands whole; the small ones go either way.
    for (qsizetype i = 0; i < staende.size(); ++i) {
        if (staende[i].ok) {
            EXPECT_EQ(inhalt(wurzel.filePath(dateien[i].name)), inhalt(dateien[i].lokalerPfad)) << i;
        }
    }
    EXPECT_TRUE(staende[0].ok && staende[2].ok);
    // The big file went twice; the server cut it the first time at least.
    const QString gesendetAls = fall().direkt ? dateien[1].name : dateien[1].teilname;
    EXPECT_EQ(m_server->befehle().count(QStringLiteral("STOR ") + wurzel.filePath(gesendetAls)), 2);
    if (fall().mal == 1) {
        EXPECT_TRUE(staende[1].ok) << staende[1].antwort.toStdString();
        EXPECT_TRUE(s.hochladen({}, gross, QStringLiteral("einzeln.bin"), false)) << s.Antwort().toStdString();
        EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("einzeln.bin"))), inhalt(gross));
        EXPECT_EQ(wurzel.entryList(QDir::Files),
                  (QStringList{"a.bin", "b.bin", "einzeln.bin", "gross.bin"}));
        return;
    }
    EXPECT_FALSE(staende[1].ok);
    EXPECT_FALSE(staende[1].umbenennenVerweigert || staende[1].stillstand || staende[1].serverWeg);
    const QString kurz = QStringLiteral("Die Datei gross.bin kam unvollständig an (114688 von 141000 Bytes)");
    EXPECT_TRUE(staende[1].antwort.startsWith(kurz)) << staende[1].antwort.toStdString();
    if (fall().direkt) {
        // Straight under its name the old file is gone whatever arrives; the
        // message says the file stands short.
        EXPECT_TRUE(staende[1].antwort.contains(QStringLiteral("verkürzt"))) << staende[1].antwort.toStdString();
        EXPECT_EQ(QFileInfo(wurzel.filePath(QStringLiteral("gross.bin"))).size(), kBehalten);
    } else {
        EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("gross.bin"))), QByteArray("alt"));
    }
    EXPECT_EQ(wurzel.entryList(QDir::Files), (QStringList{"a.bin", "b.bin", "gross.bin"}));
    // A single upload is checked the same way.
    EXPECT_FALSE(s.hochladen({}, gross, QStringLiteral("einzeln.bin"), false));
    EXPECT_TRUE(s.Antwort().startsWith(QStringLiteral("Die Datei einzeln.bin kam unvollständig an (114688 von 141000 Bytes)")))
        << s.Antwort().toStdString();
}

INSTANTIATE_TEST_SUITE_P(FtpGanz, Gekuerzt,
                         ::testing::Combine(::testing::Values(Kuerzung{"Umbenennen_einmal", false, 1},
                                                              Kuerzung{"Umbenennen_immer", false, 0},
                                                              Kuerzung{"Direkt_einmal", true, 1},
                                                              Kuerzung{"Direkt_immer", true, 0},
                                                              Kuerzung{"OhneGroesse_einmal", false, 1, true},
                                                              Kuerzung{"OhneGroesse_immer", false, 0, true},
                                                              Kuerzung{"OhneGroesseNurList_immer", false, 0, true, true},
                                                              Kuerzung{"OhneGroesseDirekt_immer", true, 0, true},
                                                              Kuerzung{"OhneGroesseDos_einmal", false, 1, true, true, "dos"},
                                                              Kuerzung{"OhneGroesseDos_immer", false, 0, true, true, "dos"},
                                                              Kuerzung{"OhneGroesseDosDirekt_immer", true, 0, true, true,
                                                                       "dos"},
                                                              Kuerzung{"OhneGroesseOhneGruppe_immer", false, 0, true, true,
                                                                       "ohnegruppe"},
                                                              Kuerzung{"OhneGroesseMlsdOhneSize_einmal", false, 1, true,
                                                                       false, "", true},
                                                              Kuerzung{"OhneGroesseMlsdOhneSizeDos_immer", false, 0, true,
                                                                       false, "dos", true}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_Tls" : "_Klar");
                         });

// Sent as text, a page goes with the line ends as the transfer changes
// them; pyftpdlib, on Linux, refuses SIZE in ASCII mode and gives the size
// by MLST, and so a page of CR LF and lone LF lines goes once, whole.
TEST(FtpGanz, ATextFileIsCheckedAndSentOnce)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    QTemporaryDir lokal;
    QByteArray seite;
    for (int i = 0; seite.size() < 150000; ++i)
        seite += "<p>Zeile " + QByteArray::number(i) + (i % 3 ? "</p>\r\n" : "</p>\n");
    const QString pfad = lokal.filePath(QStringLiteral("seite.htm"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(seite) == seite.size());
    datei.close();
    FtpSitzung s;
    ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));
    EXPECT_TRUE(s.ablegen({}, pfad, QStringLiteral("seite.htm.tmp"), QStringLiteral("seite.htm"), true))
        << s.Antwort().toStdString();
    EXPECT_EQ(inhalt(server.wurzel() + QStringLiteral("/seite.htm")), seite);
    EXPECT_EQ(server.befehle().count(QStringLiteral("STOR ") + server.wurzel() + QStringLiteral("/seite.htm.tmp")), 1);
}

// A server that tells every file 1000 bytes larger than it stores it (as
// one whose own line-end conversion changes sizes): the file is sent once
// more and then told as standing with another size, not as arrived short;
// under a temporary name it is not published (the old file stays), and the
// FTP window's upload leaves it whole under its name. Binary and text, over
// plain FTP and TLS; text goes by MLST (pyftpdlib refuses SIZE in ASCII
// mode).
TEST(FtpGanz, ALargerSizeOnTheServerIsToldAsAnotherSize)
{
    QTemporaryDir lokal;
    QByteArray text;
    for (int i = 0; text.size() < 25000; ++i)
        text += "<p>Zeile " + QByteArray::number(i) + "</p>\n";
    QFile seite(lokal.filePath(QStringLiteral("seite.htm")));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly) && seite.write(text) == text.size());
    seite.close();
    const QString binaer = bytedatei(lokal, QStringLiteral("bild.bin"), 25762);
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls);
        QString serverdatei, zertifikat;
        ASSERT_TRUE(!tls || FtpServer::zertifikatErzeugen(lokal.path(), &serverdatei, &zertifikat));
        FtpServerArt art;
        art.groesser = 1000;
        FtpServer server(QStringLiteral("autor"), "pw", serverdatei, false, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        const QDir wurzel(server.wurzel());
        FtpSitzung s;
        FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
        z.tls = tls ? FtpVerschluesselung::Pflicht : FtpVerschluesselung::Aus;
        ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
        for (const auto& [pfad, alsText] : {std::pair{binaer, false}, std::pair{seite.fileName(), true}}) {
            const QString name = QFileInfo(pfad).fileName();
            const qint64 groesse = QFileInfo(pfad).size();
            QFile alt(wurzel.filePath(name));
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
            alt.close();
            EXPECT_FALSE(s.ablegen({}, pfad, name + QStringLiteral(".tmp"), name, alsText));
            EXPECT_EQ(s.Antwort(), QStringLiteral("Die Datei %1 hat auf dem Server eine andere Größe als hier (%2 statt "
                                                  "%3 Bytes) und wurde nicht veröffentlicht.")
                                       .arg(name)
                                       .arg(groesse + 1000)
                                       .arg(groesse));
            EXPECT_EQ(inhalt(wurzel.filePath(name)), QByteArray("alt"));
            EXPECT_EQ(server.befehle().count(QStringLiteral("STOR ") + wurzel.filePath(name + QStringLiteral(".tmp"))),
                      2);

            EXPECT_FALSE(s.hochladen({}, pfad, QStringLiteral("einzeln-") + name, alsText));
            EXPECT_EQ(s.Antwort(), QStringLiteral("Die Datei einzeln-%1 hat auf dem Server eine andere Größe als hier "
                                                  "(%2 statt %3 Bytes).")
                                       .arg(name)
                                       .arg(groesse + 1000)
                                       .arg(groesse));
            EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("einzeln-") + name)), inhalt(pfad));
        }
        EXPECT_EQ(wurzel.entryList(QDir::Files),
                  (QStringList{"bild.bin", "einzeln-bild.bin", "einzeln-seite.htm", "seite.htm"}));
    }
}

// A server that gives no size by SIZE or MLST and lists in a form no line of
// which the session reads (EPLF), by LIST alone or beside an MLSD without
// sizes: no file is taken on trust, not even a whole one, nor sent again (it
// would tell nothing new). Under a temporary name it is not published: the
// old file stays, nothing is left beside it; the FTP window's upload leaves
// it under its name, unchecked. Each says the size could not be checked.
TEST(FtpGanz, AListingWithoutAReadableLineTakesNoFileOnTrust)
{
    QTemporaryDir lokal;
    const QString datei = bytedatei(lokal, QStringLiteral("seite.bin"), 141000);
    for (const bool ohneMlsd : {true, false}) {
        SCOPED_TRACE(ohneMlsd ? "LIST" : "MLSD ohne size");
        FtpServerArt art;
        art.ohneGroesse = true;
        art.liste = QStringLiteral("eplf");
        art.mlsdOhneGroesse = !ohneMlsd;
        FtpServer server(QStringLiteral("autor"), "pw", QString(), ohneMlsd, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        const QDir wurzel(server.wurzel());
        QFile alt(wurzel.filePath(QStringLiteral("seite.bin")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        alt.close();
        FtpSitzung s;
        ASSERT_TRUE(s.verbinden(FtpZugang{server.host(), QStringLiteral("autor"), "pw", true, QString()}));

        EXPECT_FALSE(s.ablegen({}, datei, QStringLiteral("seite.bin.tmp"), QStringLiteral("seite.bin"), false));
        EXPECT_EQ(s.Antwort(), QStringLiteral("Die Größe der Datei seite.bin auf dem Server ließ sich nicht prüfen: das "
                                              "Verzeichnis des Servers nennt ihre Größe nicht. Sie wurde nicht "
                                              "veröffentlicht."));
        EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("seite.bin"))), QByteArray("alt"));
        EXPECT_EQ(server.befehle().count(QStringLiteral("STOR ") + wurzel.filePath(QStringLiteral("seite.bin.tmp"))), 1);

        EXPECT_FALSE(s.hochladen({}, datei, QStringLiteral("einzeln.bin"), false));
        EXPECT_EQ(s.Antwort(), QStringLiteral("Die Größe der Datei einzeln.bin auf dem Server ließ sich nicht prüfen: "
                                              "das Verzeichnis des Servers nennt ihre Größe nicht. Sie steht "
                                              "ungeprüft auf dem Server."));
        EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("einzeln.bin"))), inhalt(datei));
        EXPECT_EQ(wurzel.entryList(QDir::Files), (QStringList{"einzeln.bin", "seite.bin"}));
    }
}

// A server that refuses uploads as vsftpd does when the data connection did
// not resume the login's TLS session: it makes the file empty, answers
// "522", and ends the login. Refused once or twice, the file goes again on a
// fresh login and stands whole; refused a third time, it fails in words
// that say what the server demands and what its owner can set, its old form
// stays under its name and nothing is left beside it; the next file goes.
TEST(FtpTls, ADataConnectionRefusedForWantOfTheLoginsSessionGoesAgain)
{
    QTemporaryDir lokal;
    QString serverdatei, zertifikat;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(lokal.path(), &serverdatei, &zertifikat));
    const QString a = bytedatei(lokal, QStringLiteral("a"), 30000);
    const QString b = bytedatei(lokal, QStringLiteral("b"), 8000);
    for (const int abgewiesen : {1, 2, 3}) {
        SCOPED_TRACE(abgewiesen);
        FtpServerArt art;
        art.ohneWiederverwendung = abgewiesen;
        FtpServer server(QStringLiteral("autor"), "pw", serverdatei, false, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        const QDir wurzel(server.wurzel());
        QFile alt(wurzel.filePath(QStringLiteral("a.bin")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        alt.close();
        FtpSitzung s;
        FtpZugang z{server.host(), QStringLiteral("autor"), "pw", true, zertifikat};
        z.tls = FtpVerschluesselung::Pflicht;
        ASSERT_TRUE(s.verbinden(z)) << s.Antwort().toStdString();
        QList<FtpAblagestand> staende;
        s.ablegen({FtpAblage{{}, a, QStringLiteral("a.bin.tmp"), QStringLiteral("a.bin")},
                   FtpAblage{{}, b, QStringLiteral("b.bin.tmp"), QStringLiteral("b.bin")}},
                  [&staende](qsizetype, const FtpAblagestand& stand) {
                      staende.append(stand);
                      return true;
                  });
        ASSERT_EQ(staende.size(), 2);
        EXPECT_EQ(server.befehle().count(QStringLiteral("STOR ") + wurzel.filePath(QStringLiteral("a.bin.tmp"))),
                  std::min(abgewiesen + 1, 3));
        if (abgewiesen < 3) {
            EXPECT_TRUE(staende[0].ok) << staende[0].antwort.toStdString();
            EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("a.bin"))), inhalt(a));
        } else {
            EXPECT_FALSE(staende[0].ok);
            EXPECT_EQ(staende[0].antwort,
                      QStringLiteral("Der Server verlangt auf jeder Datenverbindung die TLS-Sitzung der Anmeldung und "
                                     "wies die Datei a.bin deshalb ab. Sein Betreiber kann das abstellen (bei vsftpd "
                                     "mit require_ssl_reuse=NO)."));
            EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("a.bin"))), QByteArray("alt"));
        }
        EXPECT_TRUE(staende[1].ok) << staende[1].antwort.toStdString();
        EXPECT_EQ(inhalt(wurzel.filePath(QStringLiteral("b.bin"))), inhalt(b));
        EXPECT_EQ(wurzel.entryList(QDir::Files), (QStringList{"a.bin", "b.bin"}));
    }
}
