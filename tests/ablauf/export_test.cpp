// Task 7: publishing. The key with its page and pictures exported to a local
// folder and to an FTP server (pyftpdlib on loopback) through the export
// dialog and in one step from the key window; the default target must never
// write into the author's own key texts; a new start page.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/ftpsitzung.h"
#include "platform/passwortspeicher.h"
#include "publish/exportlauf.h"
#include "shared/texttabelle.h"
#include "support/ftpserver.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The older form of the file `pfad` an earlier upload left on the server.
QByteArray Aeltere_Fassung(const QString& pfad)
{
    return "die alte Fassung von " + pfad.toUtf8();
}

// Files an earlier upload left on `server`, each in its older form, in the
// folders made for them.
void Aeltere_Fassungen(const FtpServer& server, const QStringList& pfade)
{
    for (const QString& pfad : pfade) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(server.wurzel() + QLatin1Char('/') + pfad).path()));
        QFile datei(server.wurzel() + QLatin1Char('/') + pfad);
        const QByteArray alt = Aeltere_Fassung(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(alt) == alt.size());
    }
}

enum class Schluesselbund { Innen, Aussen, Fehlt };

// The desktop keyring for real: the test at hand runs once more, in a
// process of its own inside a private session bus with an unlocked
// gnome-keyring and a fresh home, and its result is taken here. Innen in
// that inner run, where the test goes on.
Schluesselbund imSchluesselbund()
{
    if (qEnvironmentVariableIsSet("LUMORA_SCHLUESSELBUND_INNEN"))
        return Schluesselbund::Innen;
    if (QProcess::execute(QStringLiteral("sh"), {"-c", "command -v dbus-run-session && command -v gnome-keyring-daemon"})
        != 0)
        return Schluesselbund::Fehlt;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QTemporaryDir heim;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), heim.path());
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.filePath(QStringLiteral("daten")));
    umgebung.insert(QStringLiteral("LUMORA_SCHLUESSELBUND_INNEN"), QStringLiteral("1"));
    umgebung.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QStringLiteral("dbus-run-session"),
               {"--", "sh", "-c",
                "echo schluessel | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec \"$0\" "
                "--gtest_filter=\"$1\"",
                QCoreApplication::applicationFilePath(),
                QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test->name())});
    EXPECT_TRUE(lauf.waitForFinished(180000));
    const QByteArray ausgabe = lauf.readAll();
    EXPECT_EQ(lauf.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
    return Schluesselbund::Aussen;
}

class Export : public Aufgabe
{
protected:
    void starten()
    {
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        vorher = lauf->baum();
    }

    // "Text und Bilder exportieren" in the key window: the dialog opens
    // beside the program.
    QWidget* dialogOeffnen()
    {
        Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Text und Bilder exportieren", "Export text and pictures")});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
                return w;
        ADD_FAILURE() << "the export dialog did not open";
        return nullptr;
    }

    template <typename T>
    static T* element(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Waits until the dialog's run has ended: its export button is usable
    // again, or the dialog closed.
    static bool fertig(const QPointer<QWidget>& dialog)
    {
        const QPointer<QPushButton> knopf = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("cmdExport")) : nullptr;
        return Programmlauf::warten([dialog, knopf] { return !dialog || !knopf || knopf->isEnabled(); }, 60000);
    }

    static void schliessen(const QPointer<QWidget>& dialog)
    {
        if (dialog)
            Programmlauf::klicken(element<QPushButton>(dialog, "cmdCancel"));
    }

    // What the export must bring: the page built on the way, and the
    // pictures the key shows.
    static QStringList seiteUndBilder()
    {
        return {QStringLiteral("carab/bilder/carabus_auratus.png"), QStringLiteral("carab/bilder/carabus_kette.png"),
                QStringLiteral("carab/bilder/cychrus_kopf.png"), QStringLiteral("carab/texte/carabus.htm")};
    }

    // The page the export built in the group, and in the English program its
    // frame parts.
    QStringList gebauteSeite() const
    {
        if (!englisch())
            return {QStringLiteral("+ carab/texte/carabus.htm")};
        return {QStringLiteral("+ carab/tabellen/body_carabus.htm"), QStringLiteral("+ carab/tabellen/header_carabus.htm"),
                QStringLiteral("+ carab/texte/carabus.htm")};
    }

    // The key's pages as the group tree names them.
    QStringList seiten() const
    {
        QStringList s = gebauteSeite();
        for (QString& p : s)
            p.remove(0, 2);
        return s;
    }

    // The files a page links by a relative address: its src and href values
    // and the figures its script opens, resolved against its folder; anchors,
    // other sites and script calls left out.
    static QStringList verlinkt(const QString& seite, const QByteArray& text)
    {
        static const QRegularExpression verweis(QStringLiteral(R"re((?:src|href)\s*=\s*"([^"]*)"|launch\('([^']*)')re"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QString ordner = QFileInfo(seite).path();
        QStringList dateien;
        for (const QRegularExpressionMatch& m : verweis.globalMatch(QString::fromLatin1(text))) {
            const QString wert = (m.hasCaptured(1) ? m.captured(1) : m.captured(2)).section(QLatin1Char('#'), 0, 0);
            if (!wert.isEmpty() && !wert.contains(QLatin1Char(':')))
                dateien << QDir::cleanPath(ordner + QLatin1Char('/') + wert);
        }
        dateien.removeDuplicates();
        return dateien;
    }

    // The server tree holds the key's pages, and every page on it finds
    // every file it links there; each file on it is the local file of the
    // same path, byte for byte (no half-sent part left beside). The pages
    // of the other keys a page links go when those keys are published.
    // Every file on the server but `ausser` holds the group's bytes: a file
    // the server cut stands nowhere.
    void wasStehtIstGanz(const Baum& server, const QString& ausser = QString()) const
    {
        const Baum lokal = lauf->baum();
        for (const auto& [pfad, bytes] : server) {
            if (pfad == ausser)
                continue;
            ASSERT_TRUE(lokal.count(pfad)) << pfad;
            EXPECT_PRED_FORMAT2(GleicheBytes, bytes, lokal.at(pfad)) << pfad;
        }
    }

    void stehtAufDemServer(const Baum& server) const
    {
        for (const QString& seite : seiten())
            ASSERT_TRUE(server.count(seite)) << seite << " is not on the server:\n" << Pfade(server);
        const Baum lokal = lauf->baum();
        for (const auto& [pfad, bytes] : server) {
            if (pfad.endsWith(QLatin1Char('/')))
                continue;
            ASSERT_TRUE(lokal.count(pfad)) << pfad << " is on the server but not in the group:\n" << Pfade(server);
            EXPECT_PRED_FORMAT2(GleicheBytes, bytes, lokal.at(pfad)) << pfad;
            if (!pfad.startsWith(QStringLiteral("carab/")) || !pfad.endsWith(QStringLiteral(".htm")))
                continue;
            for (const QString& datei : verlinkt(pfad, bytes)) {
                const bool andererSchluessel =
                    datei.startsWith(QStringLiteral("carab/texte/")) && datei != QStringLiteral("carab/texte/carabus.htm");
                if (!andererSchluessel) {
                    EXPECT_TRUE(server.count(datei)) << pfad << " links " << datei << ", not on the server:\n"
                                                     << Pfade(server);
                }
            }
        }
    }

    // The server's profile in the settings, as the author set it up once.
    void serverEinstellen(const FtpServer& server)
    {
        lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("hostname"), server.host());
        lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("basisverzeichnis"), QStringLiteral("/"));
        lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("username"), QStringLiteral("autor"));
    }

    // Start-up reads the group's listing from the server: without a stored
    // password it asks for one instead of failing; the author declines here.
    void ohneGespeichertesPasswort()
    {
        dialoge->eingabe(wort("Paßwort für autor", "Password for autor"), std::nullopt);
    }

    // The key window tells that its page is on the server now.
    void alsVeroeffentlichtMarkiert() const
    {
        const QAction* stand = buch->findChild<QAction*>(QStringLiteral("mnuExport2"));
        ASSERT_NE(stand, nullptr);
        EXPECT_EQ(stand->text(), QStringLiteral("Aktuell im Internet"));
        EXPECT_TRUE(stand->isVisible());
    }

    // The key window's one-step upload to the main server.
    QString einSchritt(const FtpServer& server) const
    {
        return wort("1 HTML exportieren : ", "1 Export HTML : ") + server.host();
    }

    // The "Entfernt" tab of the export dialog: the profile's host is shown,
    // the password not yet; it is typed in.
    void entferntMitPasswort(QWidget* dialog)
    {
        QTabWidget* reiter = element<QTabWidget>(dialog, "sstab1");
        dialoge->meldung(wort("Das Paßwort ist noch nicht eingetragen", "No Password"));
        Programmlauf::klicken(reiter->tabBar(), reiter->tabBar()->tabRect(1).center());
        ASSERT_EQ(reiter->currentIndex(), 1);
        QLineEdit* passwort = element<QLineEdit>(dialog, "passwort");
        Programmlauf::klicken(passwort);
        Programmlauf::tippenIn(passwort, QStringLiteral("geheim"));
    }

    // The password saved once in the export dialog; without a keyring it
    // holds until the program ends.
    void passwortGespeichert()
    {
        const QPointer<QWidget> dialog = dialogOeffnen();
        ASSERT_NE(dialog, nullptr);
        entferntMitPasswort(dialog);
        dialoge->meldung(wort("Kein Schlüsselbund", "No keyring"));
        Programmlauf::klicken(element<QPushButton>(dialog, "savepw"));
        schliessen(dialog);
    }

    // A throw-away certificate for the test servers that want TLS, made
    // once: the file the server reads, and the pin of its key as the
    // profile keeps it once the author trusted it.
    struct Tlszertifikat
    {
        QString serverdatei;
        QByteArray schluessel;
    };
    static const Tlszertifikat& tlszertifikat()
    {
        static QTemporaryDir ordner;
        static const Tlszertifikat z = [] {
            Tlszertifikat t;
            QString zertifikat;
            if (!FtpServer::zertifikatErzeugen(ordner.path(), &t.serverdatei, &zertifikat))
                return Tlszertifikat{};
            QFile pem(zertifikat);
            if (pem.open(QIODevice::ReadOnly)) {
                if (const std::optional<FtpZertifikat> gelesen = FtpSitzung::zertifikatAusPem(pem.readAll()))
                    t.schluessel = gelesen->schluessel;
            }
            return t;
        }();
        return z;
    }

    // A server that wants TLS on the control and every data connection
    // (`tls`), or none; else of the kind `art`.
    static std::unique_ptr<FtpServer> ftpServer(bool tls, const FtpServer::Art& art)
    {
        return std::make_unique<FtpServer>(QStringLiteral("autor"), "geheim",
                                           tls ? tlszertifikat().serverdatei : QString(), false, QString(), QString(),
                                           art);
    }

    // The dialog on the "Entfernt" tab, logged in, with the server's pause
    // of `pauseMs` after each file typed in: a run then lasts long enough
    // for the user to act while it goes. With `tls` the profile requires
    // encryption and trusts the test server's certificate.
    QPointer<QWidget> angemeldetMitPause(const FtpServer& server, int pauseMs, bool tls = false)
    {
        serverEinstellen(server);
        if (tls) {
            lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("tls"), QStringLiteral("pflicht"));
            lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("zertifikat"),
                             QString::fromLatin1(tlszertifikat().schluessel));
        }
        ohneGespeichertesPasswort();
        starten();
        const QPointer<QWidget> dialog = dialogOeffnen();
        if (!dialog)
            return dialog;
        entferntMitPasswort(dialog);
        QSpinBox* pause = element<QSpinBox>(dialog, "Wartezeit");
        Programmlauf::klicken(pause);
        Programmlauf::taste(Qt::Key_A, Qt::ControlModifier);
        Programmlauf::tippen(QString::number(pauseMs));
        EXPECT_EQ(pause->value(), pauseMs);
        if (!tls)
            dialoge->meldung(wort("bietet keine Verschlüsselung an", "offers no encryption"), Dialoge::Antwort::Ja);
        Programmlauf::klicken(element<QPushButton>(dialog, "verbinden"));
        EXPECT_TRUE(Programmlauf::warten([dialog] { return !dialog || element<QPushButton>(dialog, "trennen")->isEnabled(); }, 30000));
        return dialog;
    }

    // The server's profile with TLS required and the server's certificate
    // (`zertifikat`) trusted, as the author trusted it once.
    void verschluesseltEinstellen(const FtpServer& server, const QString& zertifikat)
    {
        QFile pem(zertifikat);
        const std::optional<FtpZertifikat> z =
            pem.open(QIODevice::ReadOnly) ? FtpSitzung::zertifikatAusPem(pem.readAll()) : std::nullopt;
        ASSERT_TRUE(z) << "no certificate in " << zertifikat.toStdString();
        serverEinstellen(server);
        lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("tls"), QStringLiteral("pflicht"));
        lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("zertifikat"), QString::fromLatin1(z->schluessel));
    }

    // The dialog on the "Entfernt" tab, logged in over TLS to that profile.
    QPointer<QWidget> verschluesseltAngemeldet(const FtpServer& server, const QString& zertifikat)
    {
        verschluesseltEinstellen(server, zertifikat);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        ohneGespeichertesPasswort();
        starten();
        const QPointer<QWidget> dialog = dialogOeffnen();
        if (!dialog)
            return dialog;
        entferntMitPasswort(dialog);
        Programmlauf::klicken(element<QPushButton>(dialog, "verbinden"));
        EXPECT_TRUE(Programmlauf::warten([dialog] { return !dialog || element<QPushButton>(dialog, "trennen")->isEnabled(); }, 30000));
        return dialog;
    }

    // A server that speaks TLS 1.3 only and keeps no more than 112 KiB of a
    // longer file it stores, answering 226 all the same (as a data
    // connection reset under it leaves the file): the first `mal` such
    // files (0: every one).
    static std::unique_ptr<FtpServer> kuerzenderServer(const QTemporaryDir& ordner, QString* zertifikat, int mal)
    {
        QString serverdatei;
        if (!FtpServer::zertifikatErzeugen(ordner.path(), &serverdatei, zertifikat))
            return nullptr;
        FtpServerArt art;
        art.nurTls13 = true;
        art.kuerzenAuf = kBehalten;
        art.kuerzenMal = mal;
        return std::make_unique<FtpServer>(QStringLiteral("autor"), "geheim", serverdatei, false, QString(), QString(),
                                           art);
    }
    static constexpr qint64 kBehalten = 114688;

    // A server that answers neither SIZE nor MLST and keeps no more than
    // 112 KiB of a longer file it stores, answering 226 all the same; over
    // TLS (it lists by MLSD), or plain and listing by LIST only, in the form
    // `liste` (see FtpServerArt); with `mlsdOhneGroesse` its MLSD gives no
    // sizes and LIST does. The key's large figure lies there in an older
    // form. Its size comes from the folder's listing: the figure is reported
    // as arrived incomplete and is not recorded as sent; its older form stays
    // whole under its name, and the other files go.
    void ohneGroessenangabe(bool tls, const QString& liste = QString(), bool mlsdOhneGroesse = false)
    {
        ASSERT_GT(grossesBild(), 2 * kBehalten);
        FtpServerArt art;
        art.kuerzenAuf = kBehalten;
        art.ohneGroesse = true;
        art.liste = liste;
        art.mlsdOhneGroesse = mlsdOhneGroesse;
        FtpServer server(QStringLiteral("autor"), "geheim", tls ? tlszertifikat().serverdatei : QString(),
                         !tls && !mlsdOhneGroesse, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        Aeltere_Fassungen(server, {grossesBildImBaum()});
        const QPointer<QWidget> dialog = angemeldetMitPause(server, 0, tls);
        ASSERT_NE(dialog, nullptr);

        dialoge->meldung(wort("kam unvollständig an", "arrived incomplete"));
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        EXPECT_TRUE(dialoge->alleBeantwortet());
        const QString meldung = dialoge->protokoll().last().text;
        const QString bild = QFileInfo(grossesBildImBaum()).fileName();
        EXPECT_TRUE(meldung.contains(grossesBildImBaum() + QStringLiteral(": ")
                                     + wort("Die Datei %1 kam unvollständig an (114688 von ",
                                            "The file %1 arrived incomplete (114688 of ")
                                           .arg(bild)))
            << meldung.toStdString();
        EXPECT_EQ(gesendet(server).count(grossesBildImBaum() + QStringLiteral(".tmp")), 2);
        const Baum aufDemServer = dateienAufDemServer(server);
        ASSERT_TRUE(aufDemServer.count(grossesBildImBaum()));
        EXPECT_EQ(aufDemServer.at(grossesBildImBaum()), Aeltere_Fassung(grossesBildImBaum()));
        wasStehtIstGanz(aufDemServer, grossesBildImBaum());
        for (const QString& seite : seiten())
            EXPECT_TRUE(aufDemServer.count(seite)) << seite;
        EXPECT_EQ(vorlaeufige(server), QStringList());
        QFile protokoll(Uploadprotokoll(server.host(), QStringLiteral("/"), QStringLiteral("autor")).datei());
        if (protokoll.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(protokoll.readAll().contains(grossesBildImBaum().toUtf8()));
        }
        schliessen(dialog);
    }

    // Runs the upload and, once the run has told its first file done (the
    // dialog's progress line names the next one), does `handlung` while the
    // run goes on, in the server's pause after that file. A file that stands
    // on the server under its name is not yet done: the run still checks it
    // there.
    static void waehrendDesLaufs(const QPointer<QWidget>& dialog, const std::function<void()>& handlung)
    {
        bool getan = false;
        QStringList genannt;   // the files the progress line named, in order
        QTimer blick;
        QObject::connect(&blick, &QTimer::timeout, [&] {
            if (getan || !dialog || element<QPushButton>(dialog, "cmdExport")->isEnabled())
                return;
            const QString datei = element<QLabel>(dialog, "test")->text();
            if (!datei.isEmpty() && !genannt.contains(datei))
                genannt << datei;
            if (genannt.size() < 2)
                return;
            getan = true;
            handlung();
        });
        blick.start(5);
        // The click returns once the run has ended.
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        EXPECT_TRUE(getan);
    }

    // A figure of the key made large (noise, made by ImageMagick), so that
    // its upload takes a while on a slow server; its size in bytes.
    qint64 grossesBild() const
    {
        const QString pfad = lauf->stamm() + grossesBildImBaum();
        QFile::remove(pfad);
        if (QProcess::execute(QStringLiteral("convert"), {"-size", "370x370", "-depth", "8", "xc:", "+noise", "Random", pfad}) != 0)
            return 0;
        return QFileInfo(pfad).size();
    }
    static QString grossesBildImBaum() { return QStringLiteral("carab/bilder/carabus_auratus.png"); }

    // The files below the server's root, folders left out.
    static Baum dateienAufDemServer(const FtpServer& server)
    {
        Baum dateien;
        for (const auto& [pfad, bytes] : Baum_lesen(server.wurzel()))
            if (!pfad.endsWith(QLatin1Char('/')))
                dateien[pfad] = bytes;
        return dateien;
    }

    static QStringList vorlaeufige(const FtpServer& server)
    {
        QStringList namen;
        for (const auto& [pfad, bytes] : dateienAufDemServer(server))
            if (pfad.endsWith(QStringLiteral(".tmp")) || pfad.endsWith(QStringLiteral(".alt")))
                namen << pfad;
        return namen;
    }

    // The paths the server was sent a file to (STOR) since command `ab`.
    static QStringList gesendet(const FtpServer& server, qsizetype ab = 0)
    {
        QStringList pfade;
        const QStringList befehle = server.befehle();
        for (qsizetype i = ab; i < befehle.size(); ++i)
            if (befehle[i].startsWith(QStringLiteral("STOR ")))
                pfade << QDir(server.wurzel()).relativeFilePath(befehle[i].mid(5));
        return pfade;
    }

    Baum vorher;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Export, InEinenLokalenOrdner)
{
    starten();
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    dialoge->ordner(ziel.path());
    Programmlauf::klicken(element<QPushButton>(dialog, "zielWaehlen"));
    const qsizetype gezeigt = dialoge->protokoll().size();
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    // A run that went through closes the dialog, without a message.
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_EQ(dialoge->protokoll().size(), gezeigt);

    const Baum exportiert = Baum_lesen(ziel.path());
    for (const QString& datei : seiteUndBilder())
        EXPECT_TRUE(exportiert.count(datei)) << datei << " is not in the target:\n" << Pfade(exportiert);
    const Baum nachher = lauf->baum();
    for (const QString& bild : {QStringLiteral("carab/bilder/carabus_auratus.png"), QStringLiteral("carab/bilder/cychrus_kopf.png")})
        EXPECT_PRED_FORMAT2(GleicheBytes, exportiert.at(bild), nachher.at(bild));
    EXPECT_PRED_FORMAT2(GleicheBytes, exportiert.at(QStringLiteral("carab/texte/carabus.htm")),
                        nachher.at(QStringLiteral("carab/texte/carabus.htm")));
    // In the group only the page was built; the key texts are untouched.
    EXPECT_EQ(Unterschiede(vorher, nachher), gebauteSeite());
    schliessen(dialog);
}

// Under "Aktueller Text" the dialog names the current key's page, in both
// programs, also after another scope was chosen and this one again.
TEST_P(Export, DerAktuelleTextNenntSeineSeite)
{
    starten();
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    QLabel* seite = element<QLabel>(dialog, "aDatei");
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->isVisible());
    EXPECT_EQ(seite->text(), QStringLiteral("carabus.htm"));
    Programmlauf::klicken(element<QRadioButton>(dialog, "AlleTexte"));
    EXPECT_EQ(seite->text(), wort("Alle 2 Bestimmungsdateien", "all 2 key files"));
    Programmlauf::klicken(element<QRadioButton>(dialog, "Aktuell"));
    EXPECT_EQ(seite->text(), QStringLiteral("carabus.htm"));
    schliessen(dialog);
}

TEST_P(Export, DasVorgegebeneZielSchreibtNichtInDieEigenenSchluessel)
{
    starten();
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    // Texts too, every file: what would overwrite a key text if the target
    // were the author's own tree.
    QRadioButton* htmlUndText = nullptr;
    for (QRadioButton* o : dialog->findChildren<QRadioButton*>())
        if (o->text().remove(QLatin1Char('&')) == wort("HTML und Text", "HTML and text"))
            htmlUndText = o;
    ASSERT_NE(htmlUndText, nullptr);
    Programmlauf::klicken(htmlUndText);
    QCheckBox* juengere = element<QCheckBox>(dialog, "juengere");
    if (juengere->isChecked())
        Programmlauf::klicken(juengere);
    // The default target is the program's own export folder: the run
    // writes there, not into the keys.
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    fertig(dialog);
    const Baum nachher = lauf->baum();
    for (const QString& schluessel : {QStringLiteral("carabus.txt"), QStringLiteral("cychrus.txt")})
        EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(baumpfad(schluessel)), vorher.at(baumpfad(schluessel)));
}

TEST_P(Export, AufDenFtpServer)
{
    // The author has set up the server's profile; the password is typed in.
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    serverEinstellen(server);
    ohneGespeichertesPasswort();
    starten();
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    entferntMitPasswort(dialog);
    EXPECT_EQ(element<QLineEdit>(dialog, "host_name")->text(), server.host());
    // The test server offers no TLS: the password goes in the clear only
    // after a yes.
    dialoge->meldung(wort("bietet keine Verschlüsselung an", "offers no encryption"), Dialoge::Antwort::Ja);
    Programmlauf::klicken(element<QPushButton>(dialog, "verbinden"));
    ASSERT_TRUE(Programmlauf::warten([dialog] { return !dialog || element<QPushButton>(dialog, "trennen")->isEnabled(); }, 30000));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));

    stehtAufDemServer(Baum_lesen(server.wurzel()));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), gebauteSeite());
    schliessen(dialog);
}

TEST_P(Export, TrennenWaehrendDesHochladensLaesstNurGanzeDateien)
{
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 1500);
    ASSERT_NE(dialog, nullptr);
    waehrendDesLaufs(dialog, [dialog] { Programmlauf::klicken(element<QPushButton>(dialog, "trennen")); });

    // The run ended with the session, and the dialog stays for the author.
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(element<QPushButton>(dialog, "verbinden")->isEnabled());
    // Only whole files under their names, and the record holds just those.
    const Baum aufServer = Baum_lesen(server.wurzel());
    const Baum lokal = lauf->baum();
    QStringList ganz;
    for (const auto& [pfad, bytes] : aufServer) {
        if (pfad.endsWith(QLatin1Char('/')) || pfad.endsWith(QStringLiteral(".tmp")))
            continue;
        ASSERT_TRUE(lokal.count(pfad)) << pfad;
        EXPECT_PRED_FORMAT2(GleicheBytes, bytes, lokal.at(pfad)) << pfad;
        ganz << pfad;
    }
    // "Trennen" came in the pause after the first file: nothing went after it.
    EXPECT_EQ(ganz.size(), 1) << Pfade(aufServer);
    QFile protokoll(Uploadprotokoll(server.host(), QStringLiteral("/"), QStringLiteral("autor")).datei());
    ASSERT_TRUE(protokoll.open(QIODevice::ReadOnly));
    QStringList verzeichnet;
    for (const QByteArray& zeile : protokoll.readAll().split('\n')) {
        if (!zeile.isEmpty())
            verzeichnet << QString::fromUtf8(zeile.split('\t').first());
    }
    verzeichnet.sort();
    EXPECT_EQ(verzeichnet, ganz);
    schliessen(dialog);
}

TEST_P(Export, DerDialogSchliesstErstNachDemLauf)
{
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 300);
    ASSERT_NE(dialog, nullptr);
    bool nochOffen = false;
    waehrendDesLaufs(dialog, [dialog, &nochOffen] {
        // Its own Cancel is out of reach; the window's close is refused.
        EXPECT_FALSE(element<QPushButton>(dialog, "cmdCancel")->isEnabled());
        dialog->close();
        nochOffen = dialog && dialog->isVisible();
    });
    // The run holds the dialog until it has ended, then goes on to its end.
    EXPECT_TRUE(nochOffen);
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    alsVeroeffentlichtMarkiert();
    EXPECT_TRUE(Programmlauf::warten([dialog] { return !dialog || !dialog->isVisible(); }));
}

TEST_P(Export, InEinemSchrittAufDenServer)
{
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    serverEinstellen(server);
    ohneGespeichertesPasswort();
    starten();
    passwortGespeichert();
    // The menu entry names the server it sends to, in its own words still
    // after the dialog showed the profile; the login in the clear is asked
    // about as in the dialog.
    dialoge->meldung(wort("bietet keine Verschlüsselung an", "offers no encryption"), Dialoge::Antwort::Ja);
    Programmlauf::menue(*buch, {wort("Datei", "File"), einSchritt(server)});
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), gebauteSeite());
    alsVeroeffentlichtMarkiert();
}

// The author stored the password in the keyring in an earlier session: the
// program reads the server's listing at start-up, and the menu entry sends
// the page at once.
TEST_P(Export, InEinemSchrittMitDemPasswortImSchluesselbund)
{
    switch (imSchluesselbund()) {
    case Schluesselbund::Fehlt:
        GTEST_SKIP() << "gnome-keyring or dbus is not installed (scripts/setup installs them)";
    case Schluesselbund::Aussen:
        return;
    case Schluesselbund::Innen:
        break;
    }
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    serverEinstellen(server);
    ASSERT_TRUE(Passwortspeicher::instanz().verfuegbar());
    ASSERT_TRUE(Passwortspeicher::instanz().speichern(QStringLiteral("1"), 0, "geheim"));
    // Start-up reads the listing with the stored password: the server offers
    // no TLS, so the login in the clear is asked about once for the run. The
    // group is not on the server yet.
    dialoge->meldung(wort("bietet keine Verschlüsselung an", "offers no encryption"), Dialoge::Antwort::Ja);
    dialoge->meldung(wort("Verzeichnis /carab/texte nicht vorhanden!", "Directory /carab/texte not found!"));
    starten();
    Programmlauf::menue(*buch, {wort("Datei", "File"), einSchritt(server)});
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), gebauteSeite());
    alsVeroeffentlichtMarkiert();
}

TEST_P(Export, NeueStartseiteVerlinktDieSeite)
{
    starten();
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    dialoge->ordner(ziel.path());
    Programmlauf::klicken(element<QPushButton>(dialog, "zielWaehlen"));
    Programmlauf::klicken(element<QCheckBox>(dialog, "HTMLStart"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));

    const Baum exportiert = Baum_lesen(ziel.path());
    const QString startseite = QStringLiteral("carab/html/body_start.htm");
    ASSERT_TRUE(exportiert.count(startseite)) << Pfade(exportiert);
    const QString text = Als_Text(exportiert.at(startseite));
    EXPECT_TRUE(text.contains(QStringLiteral("<A HREF=\"../texte/carabus.htm\">Carabus</A>"))) << text;
    // The group's own start page stays as the author wrote it.
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), gebauteSeite());
    schliessen(dialog);
}

// The start page: the sample group's start page names the genus Carabus;
// once the key's page is built, "Startseite neu" links that name to it, and
// a second time adds nothing. A start page the author removed is not made
// anew: the program says so.
TEST_P(Export, StartseiteNeuVerlinktDenSchluesselEinmal)
{
    const QString startseite = QStringLiteral("carab/html/body_start.htm");
    const QByteArray link = "<A HREF=\"../texte/carabus.htm\">Carabus</A>";
    starten();
    const QByteArray vorherStart = vorher.at(startseite);
    ASSERT_TRUE(vorherStart.contains("Carabus ")) << Als_Text(vorherStart);
    ASSERT_FALSE(vorherStart.contains(link));
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    const Baum mitSeite = lauf->baum();
    const QStringList neu{wort("Bearbeiten", "Edit"), wort("Startseite neu", "New start page")};
    Programmlauf::menue(*buch, neu);
    const Baum verlinkt = lauf->baum();
    EXPECT_EQ(Unterschiede(mitSeite, verlinkt), QStringList{QStringLiteral("~ ") + startseite});
    const QByteArray nachherStart = verlinkt.at(startseite);
    EXPECT_EQ(nachherStart.count(link), 1) << Als_Text(nachherStart);
    // The name became the link; not a byte else changed.
    const qsizetype stelle = nachherStart.indexOf(link);
    EXPECT_PRED_FORMAT2(GleicheBytes, nachherStart.left(stelle) + "Carabus" + nachherStart.mid(stelle + link.size()),
                        vorherStart);
    Programmlauf::menue(*buch, neu);
    EXPECT_EQ(Unterschiede(verlinkt, lauf->baum()), QStringList());

    ASSERT_TRUE(QFile::remove(lauf->stamm() + startseite));
    const Baum ohneStart = lauf->baum();
    dialoge->meldung(QStringLiteral("body_start.htm"));
    Programmlauf::menue(*buch, neu);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(ohneStart, lauf->baum()), QStringList());
}

// An account that may store and delete but not rename: no published file is
// ever gone. The author is told once and says no: each file is listed as not
// replaced, and the server holds what it held. Then yes: the files go
// straight under their names.
TEST_P(Export, OhneRechtZumUmbenennenBleibtJedeSeiteGanz)
{
    FtpServer server(QStringLiteral("autor"), "geheim", QString(), false, QString(), QString(),
                     FtpServer::Art{QStringLiteral("elradmwMT")});
    ASSERT_TRUE(server.laeuft());
    // What an earlier upload left: the page and a figure in an older form.
    Aeltere_Fassungen(server, {QStringLiteral("carab/texte/carabus.htm"), grossesBildImBaum()});
    const Baum vorherAufDemServer = dateienAufDemServer(server);
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 0);
    ASSERT_NE(dialog, nullptr);

    dialoge->meldung(server.host(), Dialoge::Antwort::Nein);
    dialoge->meldung(wort("Übertragungsfehler", "Transfer error") + QLatin1Char('\n') + QStringLiteral("carab/"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const QString meldung = dialoge->protokoll().last().text;
    for (const QString& datei : seiten())
        EXPECT_TRUE(meldung.contains(datei)) << meldung.toStdString();
    EXPECT_EQ(dateienAufDemServer(server), vorherAufDemServer);
    for (const QString& befehl : server.befehle())
        EXPECT_FALSE(befehl.startsWith(QStringLiteral("DELE")) && !befehl.endsWith(QStringLiteral(".tmp")))
            << befehl.toStdString();

    // Yes: every file straight under its name, the old ones replaced.
    const qsizetype ab = server.befehle().size();
    dialoge->meldung(server.host(), Dialoge::Antwort::Ja);
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    EXPECT_EQ(vorlaeufige(server), QStringList());
    EXPECT_TRUE(gesendet(server, ab).contains(QStringLiteral("carab/texte/carabus.htm"))) << gesendet(server, ab).join(' ').toStdString();
    alsVeroeffentlichtMarkiert();
}

// The key window's one-step upload to an account without the right to
// rename: asked as in the dialog, and after a yes the page stands.
TEST_P(Export, InEinemSchrittOhneRechtZumUmbenennenNachEinemJa)
{
    FtpServer server(QStringLiteral("autor"), "geheim", QString(), false, QString(), QString(),
                     FtpServer::Art{QStringLiteral("elradmwMT")});
    ASSERT_TRUE(server.laeuft());
    serverEinstellen(server);
    ohneGespeichertesPasswort();
    starten();
    passwortGespeichert();
    dialoge->meldung(wort("bietet keine Verschlüsselung an", "offers no encryption"), Dialoge::Antwort::Ja);
    dialoge->meldung(server.host(), Dialoge::Antwort::Ja);
    Programmlauf::menue(*buch, {wort("Datei", "File"), einSchritt(server)});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    EXPECT_EQ(vorlaeufige(server), QStringList());
    alsVeroeffentlichtMarkiert();
}

// A slow server (it reads 48 KB a second, in bursts of two 64 KB reads every
// two seconds) and a figure of 400 KB: the bar of the
// upload box follows the bytes, its line names the file as on disk. The
// author cancels a second after the figure has been handed to the
// connection, while the server still reads it: the temporary file goes from
// the server, and the next "Exportieren" sends every file at the first
// attempt.
TEST_P(Export, NachEinemAbbruchAufEinemLangsamenServerGehtDerNaechsteLaufGanz)
{
    const qint64 bildgroesse = grossesBild();
    ASSERT_GT(bildgroesse, 350 * 1024);
    FtpServer server(QStringLiteral("autor"), "geheim", QString(), false, QString(), QString(),
                     FtpServer::Art{QString(), 48 * 1024});
    ASSERT_TRUE(server.laeuft());
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 0);
    ASSERT_NE(dialog, nullptr);
    QLabel* zeile = element<QLabel>(dialog, "test");
    const QString bild = QDir::cleanPath(lauf->stamm() + grossesBildImBaum());

    // Whether the line named the figure, and the moment the bar showed it
    // handed over whole.
    bool genannt = false;
    bool uebergeben = false;
    QElapsedTimer seitUebergabe;
    bool abgebrochen = false;
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        if (abgebrochen || !dialoge->warteanzeigeOffen() || dialoge->wartestaende().isEmpty())
            return;
        const qint64 stand = dialoge->wartestaende().last().first;
        if (QDir::cleanPath(zeile->text().section(QLatin1Char(' '), 1)) != bild)
            return;
        genannt = true;
        // While the line names the figure, the bar stands the figure's bytes
        // beyond a stand it showed before: it moved with them.
        if (!uebergeben
            && std::any_of(dialoge->wartestaende().cbegin(), dialoge->wartestaende().cend(),
                           [&](const std::pair<qint64, qint64>& s) { return s.first == stand - bildgroesse; })) {
            uebergeben = true;
            seitUebergabe.start();
        }
        if (uebergeben && seitUebergabe.elapsed() >= 1000) {
            abgebrochen = true;
            dialoge->warteanzeigeAbbrechen();
        }
    });
    blick.start(5);
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    blick.stop();
    ASSERT_TRUE(fertig(dialog));
    ASSERT_TRUE(genannt) << "the line never named " << bild.toStdString() << "; it read " << zeile->text().toStdString();
    ASSERT_TRUE(uebergeben) << "the bar did not follow the figure's bytes";
    EXPECT_TRUE(abgebrochen);
    // The server was still reading the figure when the run ended.
    EXPECT_FALSE(QFile::exists(server.wurzel() + QLatin1Char('/') + grossesBildImBaum()));
    EXPECT_EQ(vorlaeufige(server), QStringList());

    // Again: every file goes once, and no message.
    const qsizetype ab = server.befehle().size();
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    EXPECT_EQ(vorlaeufige(server), QStringList());
    QStringList einmal = gesendet(server, ab);
    const qsizetype alle = einmal.size();
    einmal.removeDuplicates();
    EXPECT_EQ(einmal.size(), alle) << gesendet(server, ab).join(' ').toStdString();
    EXPECT_TRUE(einmal.contains(grossesBildImBaum() + QStringLiteral(".tmp")));
    alsVeroeffentlichtMarkiert();
}

// A server that stops (SIGSTOP) while it reads a figure: after the time the
// settings allow ([export] stillstand, two seconds here) the run ends with a
// message that says so, and the figure is not recorded as sent.
TEST_P(Export, EinStehengebliebenerServerBeendetDenLaufMitKlarerMeldung)
{
    const qint64 bildgroesse = grossesBild();
    ASSERT_GT(bildgroesse, 350 * 1024);
    FtpServer server(QStringLiteral("autor"), "geheim", QString(), false, QString(), QString(),
                     FtpServer::Art{QString(), 32 * 1024});
    ASSERT_TRUE(server.laeuft());
    lauf->einstellen(QStringLiteral("export"), QStringLiteral("stillstand"), QStringLiteral("2"));
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 0);
    ASSERT_NE(dialog, nullptr);
    const QString teil = server.wurzel() + QLatin1Char('/') + grossesBildImBaum() + QStringLiteral(".tmp");
    bool angehalten = false;
    QElapsedTimer uhr;
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        if (!angehalten && QFile::exists(teil)) {
            angehalten = true;
            server.anhalten();
            uhr.start();
        }
    });
    blick.start(5);
    dialoge->meldung(QStringLiteral("%1: ").arg(grossesBildImBaum())
                     + wort("Keine Antwort vom Server seit 2 Sekunden", "No answer from the server for 2 seconds"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    blick.stop();
    ASSERT_TRUE(angehalten);
    ASSERT_TRUE(fertig(dialog));
    EXPECT_LT(uhr.elapsed(), 15000);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    QFile protokoll(Uploadprotokoll(server.host(), QStringLiteral("/"), QStringLiteral("autor")).datei());
    if (protokoll.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(protokoll.readAll().contains(grossesBildImBaum().toUtf8()));
    }
    server.weiterlaufen();
    schliessen(dialog);
}

// Over TLS 1.3 the large figure arrives cut short the first time, and the
// server answers as if it were whole: the program sends it again before it
// takes its name. Every file on the server is the local one, byte for
// byte, and nothing is said.
TEST_P(Export, UeberTlsGehtEineGekuerztAngekommeneDateiNochEinmal)
{
    ASSERT_GT(grossesBild(), 2 * kBehalten);
    QTemporaryDir zertifikate;
    QString zertifikat;
    const std::unique_ptr<FtpServer> server = kuerzenderServer(zertifikate, &zertifikat, 1);
    ASSERT_TRUE(server && server->laeuft());
    const QPointer<QWidget> dialog = verschluesseltAngemeldet(*server, zertifikat);
    ASSERT_NE(dialog, nullptr);
    const qsizetype gezeigt = dialoge->protokoll().size();
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_EQ(dialoge->protokoll().size(), gezeigt);
    stehtAufDemServer(Baum_lesen(server->wurzel()));
    EXPECT_TRUE(dateienAufDemServer(*server).count(grossesBildImBaum()));
    EXPECT_EQ(vorlaeufige(*server), QStringList());
    EXPECT_EQ(gesendet(*server).count(grossesBildImBaum() + QStringLiteral(".tmp")), 2)
        << gesendet(*server).join(' ').toStdString();
    alsVeroeffentlichtMarkiert();
    schliessen(dialog);
}

// The server cuts it every time: the figure is reported as arrived
// incomplete and is not recorded as sent; its older form stays whole under
// its name, and the other files go.
TEST_P(Export, UeberTlsWirdEineUnvollstaendigeDateiNichtVeroeffentlicht)
{
    ASSERT_GT(grossesBild(), 2 * kBehalten);
    QTemporaryDir zertifikate;
    QString zertifikat;
    const std::unique_ptr<FtpServer> server = kuerzenderServer(zertifikate, &zertifikat, 0);
    ASSERT_TRUE(server && server->laeuft());
    Aeltere_Fassungen(*server, {grossesBildImBaum()});
    const QPointer<QWidget> dialog = verschluesseltAngemeldet(*server, zertifikat);
    ASSERT_NE(dialog, nullptr);

    dialoge->meldung(wort("kam unvollständig an", "arrived incomplete"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const QString meldung = dialoge->protokoll().last().text;
    EXPECT_TRUE(meldung.contains(grossesBildImBaum())) << meldung.toStdString();
    EXPECT_GE(gesendet(*server).count(grossesBildImBaum() + QStringLiteral(".tmp")), 2);
    const Baum aufDemServer = dateienAufDemServer(*server);
    ASSERT_TRUE(aufDemServer.count(grossesBildImBaum()));
    EXPECT_EQ(aufDemServer.at(grossesBildImBaum()), Aeltere_Fassung(grossesBildImBaum()));
    wasStehtIstGanz(aufDemServer, grossesBildImBaum());
    for (const QString& seite : seiten())
        EXPECT_TRUE(dateienAufDemServer(*server).count(seite)) << seite;
    EXPECT_EQ(vorlaeufige(*server), QStringList());
    QFile protokoll(Uploadprotokoll(server->host(), QStringLiteral("/"), QStringLiteral("autor")).datei());
    if (protokoll.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(protokoll.readAll().contains(grossesBildImBaum().toUtf8()));
    }
    schliessen(dialog);
}

TEST_P(Export, OhneGroessenangabeWirdEineUnvollstaendigeDateiNichtVeroeffentlicht)
{
    ohneGroessenangabe(false);
}

TEST_P(Export, OhneGroessenangabeWirdEineUnvollstaendigeDateiNichtVeroeffentlichtVerschluesselt)
{
    ohneGroessenangabe(true);
}

TEST_P(Export, OhneGroessenangabeImDosVerzeichnisWirdEineUnvollstaendigeDateiNichtVeroeffentlicht)
{
    ohneGroessenangabe(false, QStringLiteral("dos"));
}

TEST_P(Export, OhneGroessenangabeOhneGruppenspalteWirdEineUnvollstaendigeDateiNichtVeroeffentlicht)
{
    ohneGroessenangabe(false, QStringLiteral("ohnegruppe"));
}

TEST_P(Export, MlsdOhneGroesseWirdEineUnvollstaendigeDateiNichtVeroeffentlichtVerschluesselt)
{
    ohneGroessenangabe(true, QString(), true);
}

// The same server listing in a form of which the program reads no line:
// no file is taken on trust. Each is named as not checked, none takes its
// name, the older forms stay whole, nothing is left beside them, and the
// page is not recorded as sent.
TEST_P(Export, EinUnlesbaresVerzeichnisVeroeffentlichtNichtsUngeprueft)
{
    FtpServerArt art;
    art.ohneGroesse = true;
    art.liste = QStringLiteral("eplf");
    FtpServer server(QStringLiteral("autor"), "geheim", QString(), true, QString(), QString(), art);
    ASSERT_TRUE(server.laeuft());
    Aeltere_Fassungen(server, {QStringLiteral("carab/texte/carabus.htm"), grossesBildImBaum()});
    const Baum vorherAufDemServer = dateienAufDemServer(server);
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 0);
    ASSERT_NE(dialog, nullptr);

    dialoge->meldung(wort("ließ sich nicht prüfen", "could not be checked"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const QString meldung = dialoge->protokoll().last().text;
    for (const QString& datei : seiten() + QStringList{grossesBildImBaum()})
        EXPECT_TRUE(meldung.contains(datei + QStringLiteral(": ")
                                     + wort("Die Größe der Datei %1 auf dem Server ließ sich nicht prüfen",
                                            "The size of the file %1 on the server could not be checked")
                                           .arg(QFileInfo(datei).fileName())))
            << meldung.toStdString();
    EXPECT_EQ(dateienAufDemServer(server), vorherAufDemServer);
    QFile protokoll(Uploadprotokoll(server.host(), QStringLiteral("/"), QStringLiteral("autor")).datei());
    if (protokoll.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(protokoll.readAll().contains("carab/texte/carabus.htm"));
    }
    const QAction* stand = buch->findChild<QAction*>(QStringLiteral("mnuExport2"));
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(stand->text(), QStringLiteral("Aktuell im Internet"));
    schliessen(dialog);
}

// The key window's one-step upload to the same server: the figure is named
// as arrived incomplete and is not on the server, what is there is whole,
// and the page is not marked as published.
TEST_P(Export, InEinemSchrittUeberTlsWirdEineUnvollstaendigeDateiGenannt)
{
    ASSERT_GT(grossesBild(), 2 * kBehalten);
    QTemporaryDir zertifikate;
    QString zertifikat;
    const std::unique_ptr<FtpServer> server = kuerzenderServer(zertifikate, &zertifikat, 0);
    ASSERT_TRUE(server && server->laeuft());
    verschluesseltEinstellen(*server, zertifikat);
    ohneGespeichertesPasswort();
    starten();
    passwortGespeichert();
    dialoge->meldung(wort("kam unvollständig an", "arrived incomplete"));
    Programmlauf::menue(*buch, {wort("Datei", "File"), einSchritt(*server)});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const QString meldung = dialoge->protokoll().last().text;
    EXPECT_TRUE(meldung.contains(grossesBildImBaum())) << meldung.toStdString();
    const Baum aufDemServer = dateienAufDemServer(*server);
    EXPECT_FALSE(aufDemServer.count(grossesBildImBaum()));
    wasStehtIstGanz(aufDemServer);
    for (const QString& seite : seiten())
        EXPECT_TRUE(aufDemServer.count(seite)) << seite;
    const QAction* stand = buch->findChild<QAction*>(QStringLiteral("mnuExport2"));
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(stand->text(), QStringLiteral("Aktuell im Internet"));
}

// What an earlier upload left on the server: the key's page in an older
// form, and beside it the "carabus.htm.alt" of a run that ended between its
// renames.
void altesAufDemServer(const FtpServer& server, bool mitAlt)
{
    QStringList dateien{QStringLiteral("carab/texte/carabus.htm")};
    if (mitAlt)
        dateien << QStringLiteral("carab/texte/carabus.htm.alt");
    Aeltere_Fassungen(server, dateien);
}

// A server that renames, but not onto a name that holds a file, with a
// leftover "carabus.htm.alt" beside the published page: no question about
// renames, the page is replaced and the leftover goes.
TEST_P(Export, EinAltesBeiseiteAufEinemServerOhneUeberschreibenWirdGeraeumt)
{
    FtpServer server(QStringLiteral("autor"), "geheim", QString(), false, QString(), QString(),
                     FtpServer::Art{QString(), 0, true});
    ASSERT_TRUE(server.laeuft());
    altesAufDemServer(server, true);
    const QPointer<QWidget> dialog = angemeldetMitPause(server, 0);
    ASSERT_NE(dialog, nullptr);
    const qsizetype gezeigt = dialoge->protokoll().size();
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_EQ(dialoge->protokoll().size(), gezeigt) << dialoge->protokoll().last().text.toStdString();
    EXPECT_EQ(vorlaeufige(server), QStringList());
    stehtAufDemServer(Baum_lesen(server.wurzel()));
    alsVeroeffentlichtMarkiert();
}

namespace {

// The key's page on a server that renames, but not onto a name that holds
// a file, and that misbehaves right after it has moved the page aside; over
// plain FTP or with TLS on every connection.
class Beiseitelegen : public Export
{
protected:
    // The server as `art` says, holding the key's page of an earlier
    // upload; the dialog logged in to it, a stall given up after two
    // seconds.
    QPointer<QWidget> angemeldetBei(std::unique_ptr<FtpServer>& server, bool tls, const FtpServer::Art& art,
                                    int stillstand = 2)
    {
        server = ftpServer(tls, art);
        if (!server->laeuft())
            return nullptr;
        altesAufDemServer(*server, false);
        lauf->einstellen(QStringLiteral("export"), QStringLiteral("stillstand"), QString::number(stillstand));
        return angemeldetMitPause(*server, 0, tls);
    }

    // The lines of the last message, the title line left out.
    QStringList meldungszeilen() const
    {
        QStringList zeilen = dialoge->protokoll().last().text.split(QLatin1Char('\n'));
        EXPECT_EQ(zeilen.takeFirst(), wort("Übertragungsfehler", "Transfer error"));
        return zeilen;
    }

    QString fehltZeile() const
    {
        return seite() + wort(" fehlt jetzt auf dem Server: die alte Fassung liegt dort als carabus.htm.alt, bis die "
                              "nächste Verbindung zu diesem Server sie zurücklegt oder die Datei wieder gesendet wird.",
                              " is missing on the server now: its old version lies there as carabus.htm.alt until the "
                              "next connection to this server puts it back or the file is sent again.");
    }

    QString stillstandZeile() const
    {
        return seite() + QStringLiteral(": ")
               + wort("Keine Antwort vom Server seit 2 Sekunden: Übertragung abgebrochen",
                      "No answer from the server for 2 seconds: transfer ended");
    }

    static QString seite() { return QStringLiteral("carab/texte/carabus.htm"); }

    // The page lacks its name; its old form lies beside it, whole.
    static void nurDaneben(const FtpServer& server)
    {
        const Baum aufDemServer = dateienAufDemServer(server);
        EXPECT_FALSE(aufDemServer.count(seite()));
        ASSERT_TRUE(aufDemServer.count(seite() + QStringLiteral(".alt"))) << Pfade(aufDemServer);
        EXPECT_PRED_FORMAT2(GleicheBytes, aufDemServer.at(seite() + QStringLiteral(".alt")),
                            Aeltere_Fassung(seite()));
    }

    // The record of what a session moved aside and has not put back.
    static QStringList beiseiteVermerke()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                    + QStringLiteral("/Lumora/hochgeladen"))
            .entryList({QStringLiteral("*.beiseite")}, QDir::Files);
    }

    // "Exportieren" once more: no message, the server holds the key whole,
    // and the old page went back to its name before anything was sent.
    void nochmalGanz(const QPointer<QWidget>& dialog, const FtpServer& server, bool zuerstZurueck)
    {
        const qsizetype ab = server.befehle().size();
        const qsizetype gezeigt = dialoge->protokoll().size();
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        EXPECT_EQ(dialoge->protokoll().size(), gezeigt) << dialoge->protokoll().last().text.toStdString();
        const QStringList befehle = server.befehle().mid(ab);
        const qsizetype zurueck = befehle.indexOf(QRegularExpression(QStringLiteral("RNTO .*/carab/texte/carabus\\.htm$")));
        const qsizetype gesendet = befehle.indexOf(QRegularExpression(QStringLiteral("STOR .*")));
        if (zuerstZurueck) {
            EXPECT_GE(zurueck, 0) << befehle.join(QLatin1Char('\n')).toStdString();
            EXPECT_GT(gesendet, zurueck) << befehle.join(QLatin1Char('\n')).toStdString();
        }
        stehtAufDemServer(Baum_lesen(server.wurzel()));
        EXPECT_EQ(vorlaeufige(server), QStringList());
        EXPECT_EQ(beiseiteVermerke(), QStringList());
        alsVeroeffentlichtMarkiert();
    }

    // The server falls silent right after it moved the published page
    // aside: the run ends with the stall message (no question about
    // renames), but a new connection has put the old page back, byte for
    // byte, before it did. The next "Exportieren" sends every file.
    void stilleNachDemBeiseitelegen(bool tls)
    {
        std::unique_ptr<FtpServer> server;
        const QPointer<QWidget> dialog = angemeldetBei(server, tls, FtpServer::Art{QString(), 0, true, QStringLiteral("still")});
        ASSERT_NE(dialog, nullptr);
        dialoge->meldung(stillstandZeile());
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_TRUE(server->haengt());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(meldungszeilen(), QStringList{stillstandZeile()});
        const Baum aufDemServer = dateienAufDemServer(*server);
        ASSERT_TRUE(aufDemServer.count(seite())) << Pfade(aufDemServer);
        EXPECT_PRED_FORMAT2(GleicheBytes, aufDemServer.at(seite()), Aeltere_Fassung(seite()));
        EXPECT_EQ(vorlaeufige(*server), QStringList());
        EXPECT_EQ(beiseiteVermerke(), QStringList());
        nochmalGanz(dialog, *server, false);
    }

    // The connection breaks right after the move aside, and the server
    // refuses by its reply to rename the old page back: the new connection
    // gives the new page, which arrived whole, the name instead. Nothing is
    // said, every file stands whole, no record is left, and the page is
    // marked as published.
    void verweigerteRueckkehr(bool tls)
    {
        std::unique_ptr<FtpServer> server;
        const QPointer<QWidget> dialog = angemeldetBei(
            server, tls, FtpServer::Art{QString(), 0, true, QStringLiteral("trennen"), QStringLiteral("alt")});
        ASSERT_NE(dialog, nullptr);
        const qsizetype gezeigt = dialoge->protokoll().size();
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        EXPECT_EQ(dialoge->protokoll().size(), gezeigt) << dialoge->protokoll().last().text.toStdString();
        EXPECT_TRUE(server->haengt());
        stehtAufDemServer(Baum_lesen(server->wurzel()));
        EXPECT_EQ(vorlaeufige(*server), QStringList());
        EXPECT_EQ(beiseiteVermerke(), QStringList());
        alsVeroeffentlichtMarkiert();
    }

    // The server falls silent right after it moved the page aside, and
    // refuses by its reply to rename the old page back: the new connection
    // gives the new page, whole, the name. The run ends with the stall and
    // says that the page stands all the same; the page is recorded as sent:
    // the next "Exportieren" does not send it again, and says nothing.
    void stilleUndVerweigerteRueckkehr(bool tls)
    {
        std::unique_ptr<FtpServer> server;
        const QPointer<QWidget> dialog = angemeldetBei(
            server, tls, FtpServer::Art{QString(), 0, true, QStringLiteral("still"), QStringLiteral("alt")});
        ASSERT_NE(dialog, nullptr);
        dialoge->meldung(stillstandZeile());
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_TRUE(server->haengt());
        EXPECT_EQ(meldungszeilen(),
                  QStringList{stillstandZeile()
                              + wort(". Die neue Fassung steht dennoch ganz unter ihrem Namen: eine neue Verbindung "
                                     "hat sie an ihren Platz gebracht.",
                                     ". The new version stands whole under its name all the same: a new connection "
                                     "put it in its place.")});
        const Baum aufDemServer = dateienAufDemServer(*server);
        ASSERT_TRUE(aufDemServer.count(seite())) << Pfade(aufDemServer);
        EXPECT_PRED_FORMAT2(GleicheBytes, aufDemServer.at(seite()), lauf->baum().at(seite()));
        wasStehtIstGanz(aufDemServer);
        EXPECT_EQ(vorlaeufige(*server), QStringList());
        EXPECT_EQ(beiseiteVermerke(), QStringList());

        const qsizetype ab = server->befehle().size();
        const qsizetype gezeigt = dialoge->protokoll().size();
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        EXPECT_EQ(dialoge->protokoll().size(), gezeigt) << dialoge->protokoll().last().text.toStdString();
        EXPECT_FALSE(gesendet(*server, ab).contains(seite() + QStringLiteral(".tmp")))
            << gesendet(*server, ab).join(' ').toStdString();
        stehtAufDemServer(Baum_lesen(server->wurzel()));
        alsVeroeffentlichtMarkiert();
    }

    // The server ends for good once it moved the page aside; while the run
    // tries to reach it again, the author cancels: the message names the
    // page as missing and where its old form lies, as when the server never
    // comes back, and nothing else; the record stays for the next
    // connection.
    void abbruchNachDemBeiseitelegen(bool tls)
    {
        std::unique_ptr<FtpServer> server;
        FtpServer::Art art;
        art.nichtUeber = true;
        art.wegNachBeiseite = true;
        const QPointer<QWidget> dialog = angemeldetBei(server, tls, art, 60);
        ASSERT_NE(dialog, nullptr);
        // Cancelled once the page lies aside and its name is empty.
        const QString texte = server->wurzel() + QStringLiteral("/carab/texte/");
        bool abgebrochen = false;
        QTimer blick;
        QObject::connect(&blick, &QTimer::timeout, [&] {
            if (!abgebrochen && QFile::exists(texte + QStringLiteral("carabus.htm.alt"))
                && !QFile::exists(texte + QStringLiteral("carabus.htm")) && dialoge->warteanzeigeOffen()) {
                abgebrochen = true;
                dialoge->warteanzeigeAbbrechen();
            }
        });
        blick.start(5);
        dialoge->meldung(fehltZeile());
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        blick.stop();
        ASSERT_TRUE(abgebrochen);
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_EQ(meldungszeilen(), QStringList{fehltZeile()});
        nurDaneben(*server);
        EXPECT_EQ(beiseiteVermerke().size(), 1);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        schliessen(dialog);
    }

    // The server stops for good once it moved the page aside, so the new
    // connection meets silence too: the message names the page as missing
    // (not as "not sent", as if its old form still stood), without
    // libcurl's words. The server back, the next "Exportieren" first puts
    // the page back, then sends every file.
    void verstummtNachDemBeiseitelegen(bool tls)
    {
        std::unique_ptr<FtpServer> server;
        const QPointer<QWidget> dialog = angemeldetBei(server, tls, FtpServer::Art{QString(), 0, true, QStringLiteral("still")});
        ASSERT_NE(dialog, nullptr);
        QTimer blick;
        QObject::connect(&blick, &QTimer::timeout, [&] {
            if (server->haengt()) {
                blick.stop();
                server->anhalten();
            }
        });
        blick.start(5);
        dialoge->meldung(fehltZeile());
        Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
        ASSERT_TRUE(fertig(dialog));
        blick.stop();
        server->weiterlaufen();
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_EQ(meldungszeilen(), (QStringList{stillstandZeile(), fehltZeile()}));
        nurDaneben(*server);
        EXPECT_EQ(beiseiteVermerke().size(), 1);
        nochmalGanz(dialog, *server, true);
    }
};

} // namespace

TEST_P(Beiseitelegen, NachDerStilleKommtDieSeiteImSelbenLaufZurueck)
{
    stilleNachDemBeiseitelegen(false);
}

TEST_P(Beiseitelegen, NachDerStilleKommtDieSeiteImSelbenLaufZurueckVerschluesselt)
{
    stilleNachDemBeiseitelegen(true);
}

TEST_P(Beiseitelegen, EinVerstummterServerNenntDieFehlendeSeite)
{
    verstummtNachDemBeiseitelegen(false);
}

TEST_P(Beiseitelegen, EinVerstummterServerNenntDieFehlendeSeiteVerschluesselt)
{
    verstummtNachDemBeiseitelegen(true);
}

TEST_P(Beiseitelegen, EineVerweigerteRueckkehrGibtDerNeuenSeiteDenNamen)
{
    verweigerteRueckkehr(false);
}

TEST_P(Beiseitelegen, EineVerweigerteRueckkehrGibtDerNeuenSeiteDenNamenVerschluesselt)
{
    verweigerteRueckkehr(true);
}

TEST_P(Beiseitelegen, NachDerStilleUndVerweigerterRueckkehrStehtDieSeiteUndIstVerzeichnet)
{
    stilleUndVerweigerteRueckkehr(false);
}

TEST_P(Beiseitelegen, NachDerStilleUndVerweigerterRueckkehrStehtDieSeiteUndIstVerzeichnetVerschluesselt)
{
    stilleUndVerweigerteRueckkehr(true);
}

TEST_P(Beiseitelegen, EinAbbruchBeimWiederverbindenNenntDieFehlendeSeite)
{
    abbruchNachDemBeiseitelegen(false);
}

AUFGABE_IN_BEIDEN_AUSGABEN(Beiseitelegen);

// The key's page build is refused (another key of the group has the same
// page names): "Exportieren" sends nothing of the key, says so, and the
// dialog stays.
TEST_P(Export, EineNichtErzeugteSeiteExportiertNichtsVomSchluessel)
{
    const QString zweiter = lauf->stamm() + baumpfad(QStringLiteral("CARABUS.txt"));
    ASSERT_TRUE(QFile::copy(lauf->stamm() + baumpfad(QStringLiteral("carabus.txt")), zweiter));
    starten();
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    dialoge->meldung(wort("hätten dieselben Namen", "would have the same names"));
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    dialoge->ordner(ziel.path());
    Programmlauf::klicken(element<QPushButton>(dialog, "zielWaehlen"));
    dialoge->meldung(wort("Die Seite von carabus.txt wurde nicht erzeugt", "The page of carabus.txt was not built"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    const Baum exportiert = Baum_lesen(ziel.path());
    for (const auto& [pfad, bytes] : exportiert)
        EXPECT_TRUE(pfad.endsWith(QLatin1Char('/'))) << pfad << " was exported:\n" << Pfade(exportiert);
    schliessen(dialog);
}

// The same through the key window's one-step upload: nothing goes, and the
// program says why.
TEST_P(Export, InEinemSchrittMitNichtErzeugterSeiteGehtNichts)
{
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    const QString zweiter = lauf->stamm() + baumpfad(QStringLiteral("CARABUS.txt"));
    ASSERT_TRUE(QFile::copy(lauf->stamm() + baumpfad(QStringLiteral("carabus.txt")), zweiter));
    serverEinstellen(server);
    ohneGespeichertesPasswort();
    starten();
    dialoge->meldung(wort("hätten dieselben Namen", "would have the same names"));
    passwortGespeichert();
    dialoge->meldung(wort("hätten dieselben Namen", "would have the same names"));
    dialoge->meldung(wort("Die Seite von carabus.txt wurde nicht erzeugt", "The page of carabus.txt was not built"));
    Programmlauf::menue(*buch, {wort("Datei", "File"), einSchritt(server)});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(dateienAufDemServer(server), Baum());
    EXPECT_EQ(gesendet(server), QStringList());
}

// The server dies while the run goes: it is tried again until the stall
// time (two seconds here) has passed, and one message says so, not one per
// file.
TEST_P(Export, EinServerDerWegfaelltBeendetDenLaufMitEinerMeldung)
{
    auto server = std::make_unique<FtpServer>(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server->laeuft());
    lauf->einstellen(QStringLiteral("export"), QStringLiteral("stillstand"), QStringLiteral("2"));
    const QPointer<QWidget> dialog = angemeldetMitPause(*server, 1500);
    ASSERT_NE(dialog, nullptr);
    const qsizetype gezeigt = dialoge->protokoll().size();
    dialoge->meldung(wort("Die Verbindung zum Server ist abgebrochen", "The connection to the server broke"));
    waehrendDesLaufs(dialog, [&server] { server.reset(); });
    ASSERT_TRUE(fertig(dialog));
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_EQ(dialoge->protokoll().size(), gezeigt + 1);
    const QString meldung = dialoge->protokoll().last().text;
    EXPECT_EQ(meldung.count(QLatin1Char('\n')), 1) << meldung.toStdString();
    schliessen(dialog);
}

// A local export that was killed left its files on their way under hidden
// names beside their targets; the next export takes them away, and nothing
// else.
TEST_P(Export, DerNaechsteLokaleExportRaeumtLiegengebliebenesAuf)
{
    starten();
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    const QString texte = ziel.filePath(QStringLiteral("carab/texte/"));
    const QString bilder = ziel.filePath(QStringLiteral("carab/bilder/"));
    ASSERT_TRUE(QDir().mkpath(texte));
    ASSERT_TRUE(QDir().mkpath(bilder));
    const QStringList liegengeblieben{texte + QStringLiteral(".carabus.htm.neu-1x9abqk2"),
                                      bilder + QStringLiteral(".carabus_auratus.png.neu-zz0")};
    const QStringList fremde{texte + QStringLiteral(".carabus.htm.neu-Handarbeit"), texte + QStringLiteral(".notiz")};
    for (const QString& pfad : liegengeblieben + fremde) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("halb");
    }
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    dialoge->ordner(ziel.path());
    Programmlauf::klicken(element<QPushButton>(dialog, "zielWaehlen"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));
    for (const QString& pfad : liegengeblieben)
        EXPECT_FALSE(QFile::exists(pfad)) << pfad;
    for (const QString& pfad : fremde)
        EXPECT_TRUE(QFile::exists(pfad)) << pfad;
    EXPECT_TRUE(QFile::exists(texte + QStringLiteral("carabus.htm")));
    schliessen(dialog);
}

AUFGABE_IN_BEIDEN_AUSGABEN(Export);
