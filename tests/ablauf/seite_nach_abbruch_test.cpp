// A page build the user cancels leaves the key's page as it was, and the
// export goes on from there: after "&HTML erzeugen" on a large key was
// built once and then cancelled, the key window's export (through the
// export dialog into a folder, or in one step to the server) sends the page
// of the build before when it is still current, and builds it first when it
// is older than the key; nothing says the page was not built. Cancelled in
// the export's own build, the export command stops: no older page goes out.
// The key is large enough that its build stands in its wait for a while;
// the Cancel is clicked in the wait's first step on any machine.
#include "ablauf/grosser_schluessel.h"

#include "support/warteknopf.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr int kPaare = 20000;

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How the page goes out after the cancelled build.
enum class Weg { Ordner, InEinemSchritt };

struct Fall
{
    const char* name;
    // The page of the build before is older than the key.
    bool aelter;
    Weg weg;
};

std::string Fallname(const ::testing::TestParamInfo<Fall>& info)
{
    return info.param.name;
}

void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class SeiteNachAbbruch : public Aufgabenbasis, public ::testing::WithParamInterface<Fall>
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    // The large key, opened; the waits are the program's own.
    void oeffnen()
    {
        ASSERT_TRUE(Datei_schreiben(schluessel(), Grosser_Schluessel(kPaare)));
        dialoge->echteWarteanzeigen();
        ASSERT_TRUE(lauf->starten(schluessel()));
        Programmlauf::ereignisse();
        buch = Programmlauf::buch(1);
        ASSERT_TRUE(buch);
    }

    // Its page built as the author built it before; with `aelter` that page
    // is an hour older than the key.
    void bauen(bool aelter)
    {
        seiteErzeugen();
        ASSERT_TRUE(QFile::exists(seite())) << "the first build wrote no page";
        if (aelter) {
            QFile alt(seite());
            ASSERT_TRUE(alt.open(QIODevice::ReadWrite));
            ASSERT_TRUE(alt.setFileTime(QFileInfo(schluessel()).lastModified().addSecs(-3600),
                                        QFileDevice::FileModificationTime));
        }
        seiteVorher = lesen(seite());
        zeitVorher = QFileInfo(seite()).lastModified();
    }

    void seiteErzeugen() { Programmlauf::menue(*buch, {QStringLiteral("Bearbeiten"), QStringLiteral("HTML erzeugen")}); }

    // "&HTML erzeugen" once more, cancelled as soon as its wait stands: the
    // page is as it was.
    void abgebrochenErzeugen()
    {
        ASSERT_TRUE(Abbrechen_sobald_sie_steht([this] { seiteErzeugen(); })) << "the build ran no wait";
        EXPECT_FALSE(Gezeigte_Warteanzeige());
        unveraendert();
    }

    void unveraendert() const
    {
        EXPECT_PRED_FORMAT2(GleicheBytes, lesen(seite()), seiteVorher);
        EXPECT_EQ(QFileInfo(seite()).lastModified(), zeitVorher);
    }

    // The dialog's local export into `ziel`; it closes once it went through.
    void inDenOrdner(const QString& ziel)
    {
        const QPointer<QWidget> dialog = Exportdialog_oeffnen(*buch);
        ASSERT_TRUE(dialog) << "the export dialog did not open";
        dialoge->ordner(ziel);
        Programmlauf::klicken(Element<QPushButton>(dialog, "zielWaehlen"));
        Programmlauf::klicken(Element<QPushButton>(dialog, "cmdExport"));
        EXPECT_TRUE(Programmlauf::warten([dialog] { return !dialog || !dialog->isVisible(); }, 60000))
            << "the export did not go through";
    }

    QString schluessel() const { return lauf->schluessel(QStringLiteral("gross.txt")); }
    QString seite() const { return lauf->gruppe() + QStringLiteral("/texte/gross.htm"); }

    QPointer<frmBook> buch;
    QByteArray seiteVorher;
    QDateTime zeitVorher;
};

} // namespace

TEST_P(SeiteNachAbbruch, WirdExportiert)
{
    const Fall& fall = GetParam();
    std::unique_ptr<FtpServer> server;
    if (fall.weg == Weg::InEinemSchritt) {
        server = std::make_unique<FtpServer>(QStringLiteral("autor"), "geheim");
        ASSERT_TRUE(server->laeuft());
        Ftp_Profil_einstellen(*lauf, *dialoge, *server);
    }
    oeffnen();
    if (server)
        Ftp_Passwort_speichern(*buch, *dialoge);
    bauen(fall.aelter);
    abgebrochenErzeugen();
    ASSERT_TRUE(buch);

    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    QString gesendet;
    if (server) {
        dialoge->meldung(QStringLiteral("bietet keine Verschlüsselung an"), Dialoge::Antwort::Ja);
        Programmlauf::menue(*buch, Ein_Schritt(*server));
        gesendet = server->wurzel() + QStringLiteral("/carab/texte/gross.htm");
    } else {
        inDenOrdner(ziel.path());
        gesendet = ziel.filePath(QStringLiteral("carab/texte/gross.htm"));
    }
    // No message said the page was not built: the script would have failed.
    EXPECT_TRUE(dialoge->alleBeantwortet());
    ASSERT_TRUE(QFile::exists(gesendet)) << "the page was not sent";
    const QByteArray jetzt = lesen(seite());
    EXPECT_PRED_FORMAT2(GleicheBytes, lesen(gesendet), jetzt);
    if (fall.aelter) {
        // The export built it anew from the key first.
        EXPECT_GT(QFileInfo(seite()).lastModified(), QFileInfo(schluessel()).lastModified());
        EXPECT_TRUE(jetzt.contains(QStringLiteral("#%1").arg(kPaare).toLatin1()));
    } else {
        unveraendert();
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, SeiteNachAbbruch,
                         ::testing::Values(Fall{"AktuelleSeiteInDenOrdner", false, Weg::Ordner},
                                           Fall{"AeltereSeiteInDenOrdner", true, Weg::Ordner},
                                           Fall{"AktuelleSeiteInEinemSchritt", false, Weg::InEinemSchritt},
                                           Fall{"AeltereSeiteInEinemSchritt", true, Weg::InEinemSchritt}),
                         Fallname);

// The export's own build of an older page, cancelled: the command stops
// there, no dialog opens and the page stays as it was. The next export
// builds it and sends the new page.
TEST_F(SeiteNachAbbruch, AbbruchImExportSendetNichts)
{
    oeffnen();
    bauen(true);
    ASSERT_TRUE(Abbrechen_sobald_sie_steht([this] {
        Programmlauf::menue(*buch, {QStringLiteral("Datei"), QStringLiteral("Text und Bilder exportieren")});
    })) << "the export built no page";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("frmExport") && w->isVisible()) << "the export dialog opened";
    unveraendert();

    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    inDenOrdner(ziel.path());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_GT(QFileInfo(seite()).lastModified(), QFileInfo(schluessel()).lastModified());
    EXPECT_PRED_FORMAT2(GleicheBytes, lesen(ziel.filePath(QStringLiteral("carab/texte/gross.htm"))), lesen(seite()));
}
