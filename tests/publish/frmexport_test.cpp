#include "publish/frmexport.h"

#include "publish/exportdialog.h"
#include "publish/exporthilfen.h"
#include "publish/serverliste.h"
#include "settings/ini.h"
#include "settings/listenabruf.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/ansichtszustand.h"
#include "shared/seitenbau.h"
#include "shared/textexport.h"
#include "shared/texttabelle.h"
#include "support/ftpserver.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QMap>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabWidget>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class ExportDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_stamm.isValid());
        ASSERT_TRUE(m_ziel.isValid());
        Einstellungen = {};
        Einstellungsdatei_festlegen();
        QFile::remove(Einstellungen.Ini_Datei);
        Einstellungen.Stammverzeichnis = m_stamm.path() + QLatin1Char('/');
        Einstellungen.Bearbeiter = QStringLiteral("1");
        for (const char* ordner : {"carab/ascii", "carab/bilder", "carab/texte"})
            ASSERT_TRUE(QDir(m_stamm.path()).mkpath(QString::fromLatin1(ordner)));
        schreiben(QStringLiteral("carab/ascii/key.txt"), "#1 [Abb1.jpg] +++Nebria\r\n");
        schreiben(QStringLiteral("carab/ascii/nebria.txt"), "#1");
        schreiben(QStringLiteral("carab/bilder/abb1.jpg"), QByteArray(1000, 'j'));
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("export"), QStringLiteral("ziel"), m_ziel.path()));

        Gruppentabelle& gruppen = Gruppentabelle::programm();
        gruppen.anlegen();
        gruppen.Aktuelle_Gruppe_setzen(gruppen.hinzufuegen(QStringLiteral("carab")));
        Textfenster_Eintrag text;
        text.Dateiname = QStringLiteral("key.txt");
        text.Gruppenordner = m_stamm.path() + QLatin1String("/carab/");
        text.HTML_Name = QStringLiteral("key.htm");
        Texttabelle::programm().leeren();
        Texttabelle::programm().hinzufuegen(&m_fenster, text);
        auto* eintrag = new QAction(QStringLiteral("&1 HTML exportieren FTP1"), &m_fenster);
        eintrag->setObjectName(QStringLiteral("mnuExport_1"));
    }

    void TearDown() override
    {
        delete frmExport::vorhanden();
        Texttabelle::programm().leeren();
        Gruppentabelle::programm().anlegen();
        QFile::remove(Einstellungen.Ini_Datei);
        Einstellungen = {};
    }

    // A file below the base directory, or at an absolute path.
    void schreiben(const QString& relativ, const QByteArray& inhalt) const
    {
        QFile datei(QDir(m_stamm.path()).filePath(relativ));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }

    template <class T>
    static T* kind(const QString& name)
    {
        T* gefunden = frmExport::vorhanden()->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }

    // A click on a box's indicator, which a click in the middle of a wide
    // box can miss.
    static void ankreuzen(QAbstractButton* knopf)
    {
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }

    // The profile's main server is `server`, its base directory "/basis/",
    // with the password "pw" at hand.
    static void hauptserver(const FtpServer& server)
    {
        Ftp_Auswahl& auswahl = Ftp_Auswahl::programm();
        auswahl.server = 0;
        auswahl.profile.server[0] = {server.host(), QStringLiteral("/basis/"), QStringLiteral("autor"),
                                     FtpVerschluesselung::Aus};
        auswahl.profile.passwort[0] = QByteArray("pw");
        auswahl.profile.passwoerter = true;
    }

    static QStringList zeilen(QListWidget* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte.append(liste->item(i)->text());
        return texte;
    }

    static void doppelklick(const QString& text)
    {
        QListWidget* liste = kind<QListWidget>(QStringLiteral("List1"));
        const QList<QListWidgetItem*> treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        const QPoint mitte = liste->visualItemRect(treffer.first()).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    }

    OhneSchluesselbund m_bund;
    QTemporaryDir m_stamm;
    QTemporaryDir m_ziel;   // the export target, outside the base directory
    QWidget m_fenster;
};

TEST_F(ExportDialog, ShowsWhatTheCurrentKeyNeedsAndItsBytes)
{
    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    EXPECT_EQ(kind<QLineEdit>(QStringLiteral("ziel"))->text(), m_ziel.path() + QLatin1Char('/'));
    EXPECT_EQ(zeilen(kind<QListWidget>(QStringLiteral("Texta"))), (QStringList{"key.txt", "nebria.txt"}));
    // The key writes "[Abb1.jpg]"; the list names the file as it is.
    EXPECT_EQ(zeilen(kind<QListWidget>(QStringLiteral("abba"))), QStringList{"abb1.jpg"});
    EXPECT_EQ(kind<QLabel>(QStringLiteral("bedarf"))->property("bytes").toLongLong(), 25 + 2 + 1000);

    // Text only counts the key texts; the figures are still listed.
    ankreuzen(kind<QCheckBox>(QStringLiteral("nur_text")));
    EXPECT_EQ(kind<QLabel>(QStringLiteral("bedarf"))->property("bytes").toLongLong(), 27);
    EXPECT_EQ(zeilen(kind<QListWidget>(QStringLiteral("abba"))), QStringList{"abb1.jpg"});

    // A copy in the target that is not older than its source is up to date.
    ASSERT_TRUE(QDir(m_ziel.path()).mkpath(QStringLiteral("bilder")));
    schreiben(m_ziel.filePath(QStringLiteral("bilder/abb1.jpg")), "kopie");
    dialog->platz_zeigen();
    EXPECT_TRUE(zeilen(kind<QListWidget>(QStringLiteral("abba"))).isEmpty());

    // All texts of the text folder.
    ankreuzen(kind<QRadioButton>(QStringLiteral("AlleTexte")));
    EXPECT_EQ(kind<QLabel>(QStringLiteral("aDatei"))->text(), QStringLiteral("Alle 2 Bestimmungsdateien"));
    EXPECT_FALSE(kind<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
    EXPECT_TRUE(kind<QPushButton>(QStringLiteral("cmdExport"))->isEnabled());

    // Closing stores the target folder.
    dialog->zielSetzen(m_ziel.filePath(QStringLiteral("anders")));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ini_lesen(QStringLiteral("export"), QStringLiteral("ziel"), QString()),
              m_ziel.filePath(QStringLiteral("anders")) + QLatin1Char('/'));
    EXPECT_EQ(frmExport::vorhanden(), nullptr);
}

TEST_F(ExportDialog, BrowsesTheServerAndUploadsOneFile)
{
    const QByteArray pw = "a b&c";
    FtpServer server(QStringLiteral("autor"), pw);
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/Bilder")));
    QFile alt(server.wurzel() + QLatin1String("/basis/Alt.htm"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();

    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname"), server.host()));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("basisverzeichnis"), QStringLiteral("basis")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("username"), QStringLiteral("autor")));
    SkriptDialoge dialoge;
    Set_FTP();
    EXPECT_EQ(m_fenster.findChild<QAction*>(QStringLiteral("mnuExport_1"))->text(),
              QStringLiteral("&1 HTML exportieren : ") + server.host());
    // Made afresh: a host with ":" does not make the caption grow.
    Set_FTP();
    EXPECT_EQ(m_fenster.findChild<QAction*>(QStringLiteral("mnuExport_1"))->text(),
              QStringLiteral("&1 HTML exportieren : ") + server.host());

    frmExport* dialog = frmExport::instanz();
    dialog->show();
    // No password yet: the tab says so; then it is typed, for this run only.
    dialoge.meldung(QStringLiteral("Paßwort ist noch nicht eingetragen"));
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    EXPECT_TRUE(kind<QLabel>(QStringLiteral("schluesselbundHinweis"))->isVisibleTo(dialog));
    kind<QLineEdit>(QStringLiteral("passwort"))->setText(QString::fromUtf8(pw));
    EXPECT_EQ(kind<QLineEdit>(QStringLiteral("passwort"))->echoMode(), QLineEdit::Password);
    dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("savepw")), Qt::LeftButton);
    EXPECT_EQ(Ftp_Auswahl::programm().profile.passwort[0], pw);

    // The test server offers no TLS: the password goes in the clear only
    // after a yes, asked once in a run.
    dialoge.meldung(QStringLiteral("bietet keine Verschlüsselung an"), Dialoge::Antwort::Ja);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    EXPECT_EQ(kind<QLabel>(QStringLiteral("Label9"))->text(), QStringLiteral("Ok"));
    EXPECT_EQ(kind<QLabel>(QStringLiteral("lbPfad"))->text(), server.host() + QLatin1String("/basis/"));
    QListWidget* liste = kind<QListWidget>(QStringLiteral("List1"));
    EXPECT_EQ(zeilen(liste), (QStringList{".", "..", "BILDER", "alt.htm"}));

    // Into the server's "Bilder" and back.
    doppelklick(QStringLiteral("BILDER"));
    EXPECT_EQ(kind<QLabel>(QStringLiteral("lbPfad"))->text(), server.host() + QLatin1String("/basis/Bilder/"));
    EXPECT_EQ(dialog->remoteOrdner(), (QStringList{"basis", "Bilder"}));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("Command3_0")), Qt::LeftButton);
    EXPECT_EQ(dialog->remoteOrdner(), QStringList{"basis"});

    // A picture goes byte for byte even with ASCII chosen.
    ankreuzen(kind<QRadioButton>(QStringLiteral("Option1_0")));
    const QByteArray bild("\x89PNG\r\n\x1a\n\r\n", 10);
    schreiben(QStringLiteral("Bild.PNG"), bild);
    int zaehler = 0;
    EXPECT_TRUE(dialog->Datei_uebertragen(m_stamm.filePath(QStringLiteral("Bild.PNG")), zaehler, 10));
    EXPECT_EQ(zaehler, 1);
    // It arrives under its own name.
    QFile gesendet(server.wurzel() + QLatin1String("/basis/Bild.PNG"));
    ASSERT_TRUE(gesendet.open(QIODevice::ReadOnly));
    EXPECT_EQ(gesendet.readAll(), bild);

    // Rename, make a folder, and delete only after a yes.
    doppelklick(QStringLiteral("alt.htm"));
    dialoge.eingabe(QStringLiteral("Neuen Dateinamen"), QStringLiteral("Neu.htm"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("Command3_3")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(server.wurzel() + QLatin1String("/basis/Neu.htm")));
    dialoge.eingabe(QStringLiteral("Verzeichnisnamen"), QStringLiteral("  Bilder "));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("Command3_4")), Qt::LeftButton);
    EXPECT_EQ(kind<QLabel>(QStringLiteral("Label9"))->text(), QStringLiteral("Ok"));

    liste->setCurrentItem(liste->findItems(QStringLiteral("neu.htm"), Qt::MatchExactly).first());
    dialoge.meldung(QStringLiteral("Neu.htm auf dem Server löschen?"), Dialoge::Antwort::Nein);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("Command3_2")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(server.wurzel() + QLatin1String("/basis/Neu.htm")));
    liste->setCurrentItem(liste->findItems(QStringLiteral("neu.htm"), Qt::MatchExactly).first());
    dialoge.meldung(QStringLiteral("Neu.htm auf dem Server löschen?"), Dialoge::Antwort::Ja);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("Command3_2")), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(server.wurzel() + QLatin1String("/basis/Neu.htm")));
    EXPECT_EQ(zeilen(liste), (QStringList{".", "..", "BILDER", "bild.png"}));

    // The group's listing read on the open session.
    dialoge.meldung(QStringLiteral("Verzeichnis /basis/carab/texte nicht vorhanden!"));
    Listenabruf::instanz().Hole_Liste(0);
    EXPECT_TRUE(Aktueller_Gruppeneintrag().Webliste_fehlgeschlagen());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/carab/texte")));
    QFile seite(server.wurzel() + QLatin1String("/basis/carab/texte/key.htm"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    Listenabruf::instanz().Hole_Liste(0);
    EXPECT_NE(SucheWebliste(QStringLiteral("KEY.htm")), nullptr);
    EXPECT_TRUE(kind<QPushButton>(QStringLiteral("trennen"))->isEnabled());

    QTest::mouseClick(kind<QPushButton>(QStringLiteral("trennen")), Qt::LeftButton);
    EXPECT_TRUE(liste->count() == 0);
    EXPECT_TRUE(kind<QPushButton>(QStringLiteral("verbinden"))->isEnabled());
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// While a call waits for a server that does not answer, ending the session
// from the dialog cancels the call and waits for its worker: "Trennen" and
// the tab "Lokal" leave the dialog open without a session, "Schließen" and
// closing the window close it once the call has returned. Nothing crashes,
// nothing else starts a call meanwhile, and no message blames the server.
TEST_F(ExportDialog, EndingTheSessionWhileACallWaitsCancelsItFirst)
{
    enum class Weg { Trennen, Lokal, Schliessen, Fenster };
    for (const Weg weg : {Weg::Trennen, Weg::Lokal, Weg::Schliessen, Weg::Fenster}) {
        SCOPED_TRACE(static_cast<int>(weg));
        FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QStringLiteral("langsam"));
        ASSERT_TRUE(server.laeuft());
        ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/langsam")));
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname"), server.host()));
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("basisverzeichnis"), QStringLiteral("basis")));
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("username"), QStringLiteral("autor")));
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("tls"), QStringLiteral("aus")));

        SkriptDialoge dialoge;
        QPointer<frmExport> dialog(frmExport::instanz());
        dialog->show();
        kind<QLineEdit>(QStringLiteral("passwort"))->setText(QStringLiteral("pw"));
        dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
        QTest::mouseClick(kind<QPushButton>(QStringLiteral("savepw")), Qt::LeftButton);
        QTabWidget* tabs = kind<QTabWidget>(QStringLiteral("sstab1"));
        tabs->setCurrentIndex(1);
        QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
        ASSERT_TRUE(dialog->sitzung().verbunden());
        QPushButton* trennen = kind<QPushButton>(QStringLiteral("trennen"));
        QPushButton* neuLesen = kind<QPushButton>(QStringLiteral("Command3_1"));
        QPushButton* exportieren = kind<QPushButton>(QStringLiteral("cmdExport"));

        bool gesperrt = false;
        QTimer takt;
        takt.setInterval(20);
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (!server.haengt())
                return;
            takt.stop();
            // Only what ends the session is at hand while the call waits.
            gesperrt = dialog->sitzung().beschaeftigt() && trennen->isEnabled() && !neuLesen->isEnabled()
                       && !exportieren->isEnabled() && !kind<QListWidget>(QStringLiteral("List1"))->isEnabled();
            switch (weg) {
            case Weg::Trennen:
                QTest::mouseClick(trennen, Qt::LeftButton);
                break;
            case Weg::Lokal:
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
                break;
            case Weg::Schliessen:
                QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdCancel")), Qt::LeftButton);
                break;
            case Weg::Fenster:
                dialog->windowHandle()->close();
                break;
            }
        });
        takt.start();
        doppelklick(QStringLiteral("LANGSAM"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(gesperrt);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        if (weg == Weg::Schliessen || weg == Weg::Fenster) {
            EXPECT_TRUE(dialog.isNull());
            EXPECT_EQ(Ini_lesen(QStringLiteral("export"), QStringLiteral("ziel"), QString()),
                      m_ziel.path() + QLatin1Char('/'));
            continue;
        }
        ASSERT_FALSE(dialog.isNull());
        EXPECT_FALSE(dialog->sitzung().verbunden());
        EXPECT_FALSE(dialog->sitzung().beschaeftigt());
        EXPECT_FALSE(trennen->isEnabled());
        EXPECT_EQ(kind<QListWidget>(QStringLiteral("List1"))->count(), 0);
        EXPECT_TRUE(kind<QLabel>(QStringLiteral("lbPfad"))->text().isEmpty());
        EXPECT_EQ(tabs->currentIndex(), weg == Weg::Lokal ? 0 : 1);
        // The next connection works as the first did.
        tabs->setCurrentIndex(1);
        QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
        EXPECT_TRUE(dialog->sitzung().verbunden());
        EXPECT_EQ(zeilen(kind<QListWidget>(QStringLiteral("List1"))), (QStringList{".", "..", "LANGSAM"}));
        delete dialog;
    }
}

TEST_F(ExportDialog, TheGroupListingNeedsNoDialog)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/carab/texte")));
    for (const char* name : {"index.htm", "Bilder.htm", "a.htm"}) {
        QFile f(server.wurzel() + QLatin1String("/basis/carab/texte/") + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    hauptserver(server);

    Webliste_Abruf abruf;
    abruf.Hole_Liste(1);
    EXPECT_EQ(frmExport::vorhanden(), nullptr);
    QStringList namen;
    for (const Dateieintrag& e : Aktueller_Gruppeneintrag().Webliste.eintraege())
        namen.append(e.Name);
    EXPECT_EQ(namen, (QStringList{"Bilder.htm", "a.htm", "index.htm"}));
    ASSERT_NE(SucheWebliste(QStringLiteral("bilder.htm")), nullptr);
    EXPECT_EQ(SucheWebliste(QStringLiteral("bilder.htm"))->Aenderungszeit.timeSpec(), Qt::UTC);

    // A group without a "texte" folder on the server: the failed state.
    Gruppentabelle::programm().Aktuelle_Gruppe_setzen(Gruppentabelle::programm().hinzufuegen(QStringLiteral("lepid")));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Verzeichnis /basis/lepid/texte nicht vorhanden!"));
    abruf.Hole_Liste(1);
    EXPECT_TRUE(Aktueller_Gruppeneintrag().Webliste_fehlgeschlagen());

    // No host: nothing is read, the listing keeps its state.
    Ftp_Auswahl::programm().profile.server[0].Host.clear();
    Aktueller_Gruppeneintrag().Webliste = Webverzeichnis::leer();
    abruf.Hole_Liste(1);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
}

// Servers that know no MLSD and list in the DOS form of IIS or in the Unix
// form without the group column: the group's listing holds every page, a
// name with blanks whole, in order, with the page's size.
TEST_F(ExportDialog, TheGroupListingReadsTheDosAndTheGrouplessForm)
{
    for (const char* form : {"dos", "ohnegruppe"}) {
        SCOPED_TRACE(form);
        FtpServerArt art;
        art.liste = QString::fromLatin1(form);
        FtpServer server(QStringLiteral("autor"), "pw", QString(), true, QString(), QString(), art);
        ASSERT_TRUE(server.laeuft());
        ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/carab/texte")));
        for (const char* name : {"index.htm", "Bilder.htm", "carabus auratus.htm"}) {
            QFile f(server.wurzel() + QLatin1String("/basis/carab/texte/") + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(name) == qint64(qstrlen(name)));
        }
        hauptserver(server);

        Webliste_Abruf().Hole_Liste(1);
        QStringList namen;
        for (const Dateieintrag& e : Aktueller_Gruppeneintrag().Webliste.eintraege())
            namen.append(e.Name);
        EXPECT_EQ(namen, (QStringList{"Bilder.htm", "carabus auratus.htm", "index.htm"}));
        const Dateieintrag* seite = SucheWebliste(QStringLiteral("carabus auratus.htm"));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->Groesse, qint64(qstrlen("carabus auratus.htm")));
    }
}

// Records what the page update is asked to write.
class Seitenbau_Attrappe : public Seitenbau
{
public:
    Seitenbau_Attrappe() { Seitenbau::setzen(this); }
    ~Seitenbau_Attrappe() override { Seitenbau::setzen(nullptr); }
    bool verfuegbar() const override { return true; }
    void HTML_erzeugen_alle(const QStringList& relativpfade) override { auftraege.append(relativpfade); }
    QList<QStringList> auftraege;
};

TEST_F(ExportDialog, LocalRunCorrectsAGroupTargetCopiesTheTreeAndCloses)
{
    schreiben(QStringLiteral("carab/texte/key.htm"), "<html>");
    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    // Without a page builder the page update is not offered.
    EXPECT_FALSE(kind<QPushButton>(QStringLiteral("HTMLTransfer"))->isEnabled());
    dialog->zielSetzen(m_ziel.filePath(QStringLiteral("Carab/texte")));
    ASSERT_TRUE(QDir(m_ziel.path()).mkpath(QStringLiteral("carab/html")));
    schreiben(m_ziel.filePath(QStringLiteral("carab/html/body_start.htm")), "<HEAD>Key </HEAD><BODY>Key und mehr");
    ankreuzen(kind<QCheckBox>(QStringLiteral("HTMLStart")));
    dialoge.meldung(QStringLiteral("Bitte immer das Basisverzeichnis wählen, nicht das Gruppenverzeichnis"));
    QPointer<frmExport> offen(dialog);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(QFile::exists(m_ziel.filePath(QStringLiteral("carab/texte/key.htm"))));
    EXPECT_TRUE(QFile::exists(m_ziel.filePath(QStringLiteral("carab/bilder/abb1.jpg"))));
    EXPECT_FALSE(QFile::exists(m_ziel.filePath(QStringLiteral("carab/ascii/key.txt"))));
    QFile startseite(m_ziel.filePath(QStringLiteral("carab/html/body_start.htm")));
    ASSERT_TRUE(startseite.open(QIODevice::ReadOnly));
    EXPECT_EQ(startseite.readAll(), QByteArray("<HEAD>Key </HEAD><BODY><A HREF=\"../texte/key.htm\">Key</A> und mehr"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("export"), QStringLiteral("ziel"), QString()), m_ziel.path() + QLatin1Char('/'));
}

// Every file and folder below a folder, each file with its content and time
// of last change: equal before and after means nothing there was touched.
QMap<QString, QPair<QByteArray, qint64>> abbild(const QString& ordner)
{
    QMap<QString, QPair<QByteArray, qint64>> inhalt;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        inhalt.insert(QDir(ordner).relativeFilePath(info.filePath()),
                      {info.isFile() ? lesen(info.filePath()) : QByteArray(), info.lastModified().toMSecsSinceEpoch()});
    }
    return inhalt;
}

// A local export never writes into the base directory, which holds the keys
// themselves: a target that is it or lies inside it, under whatever name it
// is given (a trailing "/", "..", a link to it or into it), is refused with a
// message before anything is written, and so is choosing one.
TEST_F(ExportDialog, ALocalExportNeverWritesIntoTheBaseDirectory)
{
    schreiben(QStringLiteral("carab/texte/key.htm"), "<html>");
    const QString stamm = m_stamm.path();
    QTemporaryDir verweise;
    ASSERT_TRUE(QFile::link(stamm, verweise.filePath(QStringLiteral("stamm"))));
    ASSERT_TRUE(QFile::link(stamm + QLatin1String("/carab"), verweise.filePath(QStringLiteral("gruppe"))));
    const auto vorher = abbild(stamm);

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    // Key texts without their braces, pages too, whatever the copies' times.
    ankreuzen(kind<QRadioButton>(QStringLiteral("option2_2")));
    ankreuzen(kind<QCheckBox>(QStringLiteral("juengere")));
    ASSERT_FALSE(kind<QCheckBox>(QStringLiteral("juengere"))->isChecked());

    const QStringList ziele = {stamm,
                               stamm + QLatin1Char('/'),
                               stamm + QLatin1String("/carab"),
                               stamm + QLatin1String("/carab/ascii/"),
                               stamm + QLatin1String("/neu/tiefer"),
                               stamm + QLatin1String("/carab/../carab/"),
                               verweise.filePath(QStringLiteral("stamm")),
                               verweise.filePath(QStringLiteral("stamm/carab")),
                               verweise.filePath(QStringLiteral("gruppe"))};
    for (const QString& ziel : ziele) {
        dialog->zielSetzen(ziel);
        dialoge.meldung(QStringLiteral("außerhalb des Basisverzeichnisses"));
        QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
        EXPECT_TRUE(dialoge.alleBeantwortet()) << ziel.toStdString();
        ASSERT_EQ(frmExport::vorhanden(), dialog) << ziel.toStdString();
        EXPECT_EQ(abbild(stamm), vorher) << ziel.toStdString();
    }

    // Chosen in the folder dialog: refused, the target stays as it was.
    dialog->zielSetzen(m_ziel.path());
    dialoge.ordner(verweise.filePath(QStringLiteral("gruppe"))).meldung(QStringLiteral("außerhalb des Basisverzeichnisses"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("zielWaehlen")), Qt::LeftButton);
    EXPECT_EQ(kind<QLineEdit>(QStringLiteral("ziel"))->text(), m_ziel.path() + QLatin1Char('/'));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(abbild(stamm), vorher);
}

// Without a stored target, and with one stored in the base directory (the
// group folder was once the default), the dialog starts on the program's own
// export folder; a run there copies the key and leaves its source alone.
TEST_F(ExportDialog, TheDefaultTargetIsTheProgramsOwnExportFolder)
{
    schreiben(QStringLiteral("carab/texte/key.htm"), "<html>");
    const auto vorher = abbild(m_stamm.path());
    const QString vorgabe = Exportordner_Vorgabe();
    ASSERT_FALSE(vorgabe.isEmpty());
    for (const QString& gespeichert : {QString(), m_stamm.path() + QLatin1String("/carab/")}) {
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("export"), QStringLiteral("ziel"), gespeichert));
        frmExport::instanz()->show();
        EXPECT_EQ(kind<QLineEdit>(QStringLiteral("ziel"))->text(), vorgabe) << gespeichert.toStdString();
        delete frmExport::vorhanden();
    }

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    ankreuzen(kind<QRadioButton>(QStringLiteral("option2_2")));
    QPointer<frmExport> offen(dialog);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(lesen(vorgabe + QLatin1String("carab/ascii/key.txt")), QByteArray("#1 [Abb1.jpg] +++Nebria\r\n"));
    EXPECT_EQ(lesen(vorgabe + QLatin1String("carab/texte/key.htm")), QByteArray("<html>"));
    EXPECT_EQ(abbild(m_stamm.path()), vorher);
    EXPECT_TRUE(QDir(vorgabe).removeRecursively());
}

// Answers from the script, and makes room on the disk before it answers the
// question for room, as the user would.
class PlatzMachen : public SkriptDialoge
{
public:
    explicit PlatzMachen(const QString& fuellung) : m_fuellung(fuellung) {}
    using SkriptDialoge::meldung;
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override
    {
        if (m_machen && text.contains(QStringLiteral("neuen Datenträger")))
            QFile::remove(m_fuellung);
        return SkriptDialoge::meldung(text, titel, knoepfe, symbol);
    }
    bool m_machen = true;

private:
    QString m_fuellung;
};

// A target disk that fills in the middle of a file is a full disk, told by
// the system's error number: the run asks for room. OK retries the file and
// the run completes; Cancel ends it with the dialog open and no part of the
// file left behind.
TEST_F(ExportDialog, ADiskThatFillsInTheMiddleOfAFileAsksForRoom)
{
    schreiben(QStringLiteral("carab/texte/key.htm"), QByteArray(100, 'h'));
    schreiben(QStringLiteral("carab/bilder/abb1.jpg"), QByteArray(7000, 'j'));
    for (const bool platzGemacht : {true, false}) {
        VollerDatentraeger platte(64);
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        // Room for the 7100 bytes, but not for the three pages the two files take.
        ASSERT_TRUE(platte.fuellen(8192));
        PlatzMachen dialoge(platte.pfad(QStringLiteral(".fuellung")));
        dialoge.m_machen = platzGemacht;
        frmExport* dialog = frmExport::instanz();
        dialog->show();
        dialog->zielSetzen(platte.pfad());
        dialoge.meldung(QStringLiteral("Bitte einen neuen Datenträger einlegen"),
                        platzGemacht ? Dialoge::Antwort::Ok : Dialoge::Antwort::Abbrechen);
        QPointer<frmExport> offen(dialog);
        QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialoge.alleBeantwortet()) << platzGemacht;
        ASSERT_FALSE(dialoge.protokoll().isEmpty());
        EXPECT_EQ(dialoge.protokoll().first().titel, QStringLiteral("Datenträger voll"));
        if (platzGemacht) {
            EXPECT_TRUE(offen.isNull());
            EXPECT_EQ(lesen(platte.pfad(QStringLiteral("carab/bilder/abb1.jpg"))), QByteArray(7000, 'j'));
            EXPECT_EQ(baum(platte.pfad()), (QStringList{"carab/bilder/abb1.jpg", "carab/texte/key.htm"}));
        } else {
            EXPECT_EQ(frmExport::vorhanden(), dialog);
            EXPECT_EQ(baum(platte.pfad()), (QStringList{".fuellung", "carab/texte/key.htm"}));
            delete frmExport::vorhanden();
        }
    }
}

TEST_F(ExportDialog, PageUpdateHandsTheKeyListToThePageBuilder)
{
    Seitenbau_Attrappe bau;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    QPushButton* knopf = kind<QPushButton>(QStringLiteral("HTMLTransfer"));
    ASSERT_TRUE(knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(bau.auftraege.size(), 1);
    EXPECT_EQ(bau.auftraege.first(), (QStringList{"ASCII\\KEY.TXT", "ASCII\\NEBRIA.TXT"}));
    EXPECT_TRUE(kind<QPushButton>(QStringLiteral("cmdExport"))->isEnabled());
}

TEST_F(ExportDialog, UploadMarksThePageOnlyWhenEveryFileWent)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    schreiben(QStringLiteral("carab/texte/key.htm"), "<html>");
    auto* menue = new QAction(QStringLiteral("&Exportieren"), &m_fenster);
    menue->setObjectName(QStringLiteral("mnuExport2"));
    // A file where the figures' folder should be: that folder cannot be made.
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/carab/texte")));
    QFile hindernis(server.wurzel() + QLatin1String("/basis/carab/bilder"));
    ASSERT_TRUE(hindernis.open(QIODevice::WriteOnly));
    hindernis.close();
    QFile fremd(server.wurzel() + QLatin1String("/basis/carab/texte/fremd.htm"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname"), server.host()));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("basisverzeichnis"), QStringLiteral("basis")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("username"), QStringLiteral("autor")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("pause"), QStringLiteral("0")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("tls"), QStringLiteral("aus")));

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    // The password kept for this program run only.
    kind<QLineEdit>(QStringLiteral("passwort"))->setText(QStringLiteral("pw"));
    dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("savepw")), Qt::LeftButton);
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    EXPECT_FALSE(kind<QPushButton>(QStringLiteral("cmdExport"))->isEnabled());
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(kind<QPushButton>(QStringLiteral("cmdExport"))->isEnabled());

    dialoge.meldung(QStringLiteral("Übertragungsfehler"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_EQ(frmExport::vorhanden(), dialog);
    EXPECT_TRUE(QFile::exists(server.wurzel() + QLatin1String("/basis/carab/texte/key.htm")));
    EXPECT_EQ(menue->text(), QStringLiteral("&Exportieren"));
    // The listing was read anew from the server.
    EXPECT_NE(SucheWebliste(QStringLiteral("fremd.htm")), nullptr);

    // With the obstacle gone everything goes: the page is marked and the
    // dialog closes.
    ASSERT_TRUE(QFile::remove(server.wurzel() + QLatin1String("/basis/carab/bilder")));
    // The server's start page is linked through a copy in the cache.
    QTemporaryDir cache;
    Hauptfensterzustand.Cache_Verzeichnis = cache.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/carab/html")));
    QFile startseite(server.wurzel() + QLatin1String("/basis/carab/html/body_start.htm"));
    ASSERT_TRUE(startseite.open(QIODevice::WriteOnly));
    startseite.write("<head></head>Fremd und Key&nbsp;");
    startseite.close();
    ankreuzen(kind<QCheckBox>(QStringLiteral("HTMLStart")));
    QPointer<frmExport> offen(dialog);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
    EXPECT_EQ(menue->text(), QStringLiteral("Aktuell im Internet"));
    EXPECT_TRUE(QFile::exists(server.wurzel() + QLatin1String("/basis/carab/bilder/abb1.jpg")));
    EXPECT_NE(SucheWebliste(QStringLiteral("key.htm")), nullptr);
    ASSERT_TRUE(startseite.open(QIODevice::ReadOnly));
    EXPECT_EQ(startseite.readAll(), QByteArray("<head></head><A HREF=\"../texte/fremd.htm\">Fremd</A> und "
                                               "<A HREF=\"../texte/key.htm\">Key</A>&nbsp;"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    Hauptfensterzustand.Cache_Verzeichnis.clear();
}

} // namespace

namespace {

// A server profile for the current editor in the settings file.
void profilSchreiben(const QString& host, const QString& tls)
{
    const QString ftp = QStringLiteral("ftp") + Einstellungen.Bearbeiter;
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("hostname"), host));
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("basisverzeichnis"), QStringLiteral("basis")));
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("username"), QStringLiteral("autor")));
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("pause"), QStringLiteral("0")));
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("tls"), tls));
}

} // namespace

// The Cancel of the run's wait ends the step that waits for a server that
// does not answer, at once, not only the run between two files: no message
// blames the server, nothing more is asked of it, and the dialog stays open
// for another try.
TEST_F(ExportDialog, CancelEndsTheRunsStalledServerStep)
{
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QStringLiteral("texte"));
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis/carab/texte")));
    schreiben(QStringLiteral("carab/texte/key.htm"), "<html>");
    profilSchreiben(server.host(), QStringLiteral("aus"));

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    kind<QLineEdit>(QStringLiteral("passwort"))->setText(QStringLiteral("pw"));
    dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("savepw")), Qt::LeftButton);
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(dialog->sitzung().verbunden());

    bool abgebrochen = false;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (!server.haengt() || !dialoge.warteanzeigeOffen())
            return;
        takt.stop();
        dialoge.warteanzeigeAbbrechen();
        abgebrochen = true;
    });
    takt.start();
    QElapsedTimer uhr;
    uhr.start();
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_TRUE(abgebrochen);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_EQ(frmExport::vorhanden(), dialog);
    EXPECT_FALSE(QFile::exists(server.wurzel() + QLatin1String("/basis/carab/texte/key.htm")));
    EXPECT_TRUE(kind<QPushButton>(QStringLiteral("cmdExport"))->isEnabled());
    EXPECT_TRUE(kind<QPushButton>(QStringLiteral("cmdCancel"))->isEnabled());
}

// A server whose disk is full: the run's message names the server's reply.
TEST_F(ExportDialog, AFullServerDiskIsNamedInTheRunsMessage)
{
    VollerDatentraeger platte(512);
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    for (const char* ordner : {"basis/carab/texte", "basis/carab/bilder", "basis/carab/scans", "basis/carab/html",
                               "basis/carab/googl", "basis/fundorte"})
        ASSERT_TRUE(QDir(platte.pfad()).mkpath(QString::fromLatin1(ordner)));
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QString(), platte.pfad());
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(platte.fuellen(0));
    schreiben(QStringLiteral("carab/texte/key.htm"), "<html>");
    profilSchreiben(server.host(), QStringLiteral("aus"));

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    kind<QLineEdit>(QStringLiteral("passwort"))->setText(QStringLiteral("pw"));
    dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("savepw")), Qt::LeftButton);
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(dialog->sitzung().verbunden());
    dialoge.meldung(QStringLiteral("552 No space left on device"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("cmdExport")), Qt::LeftButton);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(frmExport::vorhanden(), dialog);
}

// Without a keyring nothing keeps the password between runs: saving says
// so, and the next connect asks for it instead of failing, once in a run.
TEST_F(ExportDialog, WithoutAKeyringTheConnectAsksForThePassword)
{
    FtpServer server(QStringLiteral("autor"), "pw");
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis")));
    // An editor profile whose password no earlier test of this run kept.
    Einstellungen.Bearbeiter = QStringLiteral("7");
    profilSchreiben(server.host(), QStringLiteral("aus"));

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    dialoge.meldung(QStringLiteral("Paßwort ist noch nicht eingetragen"));
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    // Cancelled: no attempt with an empty password, no "530".
    dialoge.eingabe(QStringLiteral("Paßwort für autor"), std::nullopt);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    EXPECT_FALSE(dialog->sitzung().verbunden());
    EXPECT_FALSE(kind<QLabel>(QStringLiteral("Label9"))->text().contains(QStringLiteral("530")));

    dialoge.eingabe(QStringLiteral("Kein Schlüsselbund"), QStringLiteral("pw"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(dialog->sitzung().verbunden());
    EXPECT_EQ(kind<QLabel>(QStringLiteral("Label9"))->text(), QStringLiteral("Ok"));
    EXPECT_EQ(kind<QLineEdit>(QStringLiteral("passwort"))->text(), QStringLiteral("pw"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("trennen")), Qt::LeftButton);

    // The dialog opened again in the same run finds the password.
    delete dialog;
    dialog = frmExport::instanz();
    dialog->show();
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    EXPECT_EQ(kind<QLineEdit>(QStringLiteral("passwort"))->text(), QStringLiteral("pw"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    EXPECT_TRUE(dialog->sitzung().verbunden());
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// A server with a self-signed certificate: the connect shows its SHA-256
// fingerprint; No leaves the server alone, Yes trusts it for the profile (kept
// in the settings), and later connects and encrypted uploads go without a
// question.
TEST_F(ExportDialog, ASelfSignedCertificateIsTrustedForTheProfileByItsFingerprint)
{
    QTemporaryDir ordner;
    QString serverdatei, zertifikat;
    ASSERT_TRUE(FtpServer::zertifikatErzeugen(ordner.path(), &serverdatei, &zertifikat));
    FtpServer server(QStringLiteral("autor"), "pw", serverdatei);
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis")));
    Einstellungen.Bearbeiter = QStringLiteral("8");
    profilSchreiben(server.host(), QStringLiteral("pflicht"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {"x509", "-in", zertifikat, "-noout", "-fingerprint", "-sha256"});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    const QByteArray zeile = openssl.readAllStandardOutput().trimmed();
    const QString fingerabdruck = QString::fromLatin1(zeile.mid(zeile.indexOf('=') + 1));
    ASSERT_EQ(fingerabdruck.size(), 95);

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    kind<QLineEdit>(QStringLiteral("passwort"))->setText(QStringLiteral("pw"));
    dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("savepw")), Qt::LeftButton);
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    EXPECT_EQ(kind<QComboBox>(QStringLiteral("tls"))->currentData().toInt(),
              static_cast<int>(FtpVerschluesselung::Pflicht));

    dialoge.meldung(fingerabdruck, Dialoge::Antwort::Nein);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    EXPECT_FALSE(dialog->sitzung().verbunden());
    EXPECT_TRUE(Ini_lesen(QStringLiteral("ftp8"), QStringLiteral("zertifikat"), QString()).isEmpty());

    dialoge.meldung(fingerabdruck, Dialoge::Antwort::Ja);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(dialog->sitzung().verbunden());
    EXPECT_TRUE(Ini_lesen(QStringLiteral("ftp8"), QStringLiteral("zertifikat"), QString()).startsWith("sha256//"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("trennen")), Qt::LeftButton);
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(dialog->sitzung().verbunden());
    const QByteArray bild(50000, 'b');
    schreiben(QStringLiteral("bild.jpg"), bild);
    int zaehler = 0;
    EXPECT_TRUE(dialog->Datei_uebertragen(m_stamm.filePath(QStringLiteral("bild.jpg")), zaehler, 0));
    QFile gesendet(server.wurzel() + QLatin1String("/basis/bild.jpg"));
    ASSERT_TRUE(gesendet.open(QIODevice::ReadOnly));
    EXPECT_EQ(gesendet.readAll(), bild);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// The server dies as the window's upload begins: the status line says the
// connection broke, in the export run's plain words, not libcurl's
// ("56 response reading failed"), and the failure is shown.
TEST_F(ExportDialog, AnUploadOnABrokenConnectionSaysSoInPlainWords)
{
    FtpServerArt art;
    art.wegBei = QStringLiteral("STOR");
    FtpServer server(QStringLiteral("autor"), "pw", QString(), false, QString(), QString(), art);
    ASSERT_TRUE(server.laeuft());
    ASSERT_TRUE(QDir(server.wurzel()).mkpath(QStringLiteral("basis")));
    Einstellungen.Bearbeiter = QStringLiteral("6");
    profilSchreiben(server.host(), QStringLiteral("aus"));

    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    dialoge.meldung(QStringLiteral("Paßwort ist noch nicht eingetragen"));
    kind<QTabWidget>(QStringLiteral("sstab1"))->setCurrentIndex(1);
    dialoge.eingabe(QStringLiteral("Kein Schlüsselbund"), QStringLiteral("pw"));
    QTest::mouseClick(kind<QPushButton>(QStringLiteral("verbinden")), Qt::LeftButton);
    ASSERT_TRUE(dialog->sitzung().verbunden());
    schreiben(QStringLiteral("bild.jpg"), QByteArray(50000, 'b'));
    int zaehler = 0;
    dialoge.meldung(QStringLiteral("Übertragungsfehler"));
    EXPECT_FALSE(dialog->Datei_uebertragen(m_stamm.filePath(QStringLiteral("bild.jpg")), zaehler, 0));
    EXPECT_EQ(kind<QLabel>(QStringLiteral("Label9"))->text(), QStringLiteral("Die Verbindung zum Server ist abgebrochen"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// Every control of the dialog works or is disabled: the remote tab sends
// pages only, "Nur jüngere" has no say online, "HTML aktualisieren" stands
// out after "Neu kompilieren" until it ran, "Auch Verweise exportieren" on
// the remote tab builds the listed keys' pages, the target folder's caption
// takes the user to it, and the password button has its own caption.
TEST_F(ExportDialog, EachControlWorksOrIsDisabled)
{
    Seitenbau_Attrappe bau;
    Einstellungen.Bearbeiter = QStringLiteral("9");
    Ansichtszustand.Online_Modus = true;
    SkriptDialoge dialoge;
    frmExport* dialog = frmExport::instanz();
    dialog->show();
    QCheckBox* juengere = kind<QCheckBox>(QStringLiteral("juengere"));
    EXPECT_FALSE(juengere->isEnabled());
    EXPECT_TRUE(juengere->isChecked());
    Ansichtszustand.Online_Modus = false;

    QLabel* beschriftung = nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("Ziel&verzeichnis:"))
            beschriftung = l;
    }
    ASSERT_NE(beschriftung, nullptr);
    EXPECT_EQ(beschriftung->buddy(), kind<QLineEdit>(QStringLiteral("ziel")));
    EXPECT_EQ(kind<QPushButton>(QStringLiteral("savepw"))->text(), QStringLiteral("§Paßwort speichern"));

    QPushButton* seiten = kind<QPushButton>(QStringLiteral("HTMLTransfer"));
    ankreuzen(kind<QRadioButton>(QStringLiteral("Recomp")));
    EXPECT_TRUE(seiten->styleSheet().contains(QStringLiteral("yellow")));
    QTest::mouseClick(seiten, Qt::LeftButton);
    EXPECT_FALSE(seiten->styleSheet().contains(QStringLiteral("yellow")));
    ankreuzen(kind<QRadioButton>(QStringLiteral("Aktuell")));
    bau.auftraege.clear();

    dialoge.meldung(QStringLiteral("Paßwort ist noch nicht eingetragen"));
    QTabWidget* tabs = kind<QTabWidget>(QStringLiteral("sstab1"));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(kind<QRadioButton>(QStringLiteral("option2_0"))->isChecked());
    EXPECT_FALSE(kind<QRadioButton>(QStringLiteral("option2_1"))->isEnabled());
    EXPECT_FALSE(kind<QRadioButton>(QStringLiteral("option2_2"))->isEnabled());
    ankreuzen(kind<QCheckBox>(QStringLiteral("Check1")));
    ASSERT_EQ(bau.auftraege.size(), 1);
    EXPECT_EQ(bau.auftraege.first(), (QStringList{"ASCII\\KEY.TXT", "ASCII\\NEBRIA.TXT"}));

    tabs->setCurrentIndex(0);
    EXPECT_TRUE(kind<QRadioButton>(QStringLiteral("option2_1"))->isEnabled());
    EXPECT_TRUE(kind<QRadioButton>(QStringLiteral("option2_2"))->isEnabled());
    // On the local tab the box only widens the lists.
    ankreuzen(kind<QCheckBox>(QStringLiteral("Check1")));
    EXPECT_EQ(bau.auftraege.size(), 1);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// The key windows' upload entries follow one rule: their own words, ": " and
// the host, or, without a host, the entry's own caption, disabled.
TEST_F(ExportDialog, UploadEntriesWithoutAHostAreDisabled)
{
    struct Export_Attrappe : Textexport
    {
        Export_Attrappe() { Textexport::setzen(this); }
        ~Export_Attrappe() override { Textexport::setzen(nullptr); }
        Ausgang Seite_hochladen(QObject*, int) override { return Ausgang::Gelaufen; }
    } hochladen;
    auto* zwei = new QAction(QStringLiteral("&2 HTML exportieren FTP2"), &m_fenster);
    zwei->setObjectName(QStringLiteral("mnuExport_2"));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname"), QStringLiteral("ftp.example.org")));
    Set_FTP();
    QAction* eins = m_fenster.findChild<QAction*>(QStringLiteral("mnuExport_1"));
    EXPECT_EQ(eins->text(), QStringLiteral("&1 HTML exportieren : ftp.example.org"));
    EXPECT_TRUE(eins->isEnabled());
    EXPECT_EQ(zwei->text(), QStringLiteral("&2 HTML exportieren FTP2"));
    EXPECT_FALSE(zwei->isEnabled());
}
