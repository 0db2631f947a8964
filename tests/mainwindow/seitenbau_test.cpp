// The page update of the export dialog's keys in a real frame window: each
// key is opened, its page written and its window closed; a key that fails
// is told and the others follow.
#include "mainwindow/verweise_hilfen.h"
#include "shared/seitenbau.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {

using SeitenbauImRahmen = Verweise;

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(SeitenbauImRahmen, JederSchluesselFuerSichEinFehlerHaeltDenLaufNichtAuf)
{
    ASSERT_EQ(&Seitenbau::instanz(), static_cast<Seitenbau*>(mdi.get()));
    EXPECT_TRUE(Seitenbau::instanz().verfuegbar());
    datei(QStringLiteral("carab/ascii/heide.txt"), kHeide);
    datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    datei(QStringLiteral("carab/ascii/nebria.txt"), kCarabus);
    // A folder where the page of "nebria" belongs: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(gruppe("carab") + QLatin1String("texte/nebria.htm")));
    // A key of another group, reachable only by leaving the group folder.
    datei(QStringLiteral("cychr/ascii/fremd.txt"), kCarabus);

    // A key the user has open stays open; the switch is on before the run.
    const int offen = oeffnen(datei(QStringLiteral("carab/ascii/offen.txt"), kHeide));
    QPointer<frmBook> offenesFenster = fenster(offen);
    mdi->cmdAlbum()->setChecked(true);
    QSignalSpy schalter(mdi->cmdAlbum(), &QToolButton::toggled);

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Routine HTML_erzeugen"));
    Seitenbau::instanz().HTML_erzeugen_alle({QStringLiteral("ASCII\\HEIDE.TXT"), QStringLiteral("ASCII\\NEBRIA.TXT"),
                                             QStringLiteral("ASCII\\FEHLT.TXT"),
                                             QStringLiteral("..\\cychr\\ascii\\fremd.txt"),
                                             QStringLiteral("ASCII\\CARABUS.TXT")});
    EXPECT_TRUE(dialoge.alleBeantwortet());

    EXPECT_TRUE(lesen(gruppe("carab") + QLatin1String("texte/heide.htm")).contains("der Heide"));
    EXPECT_TRUE(lesen(gruppe("carab") + QLatin1String("texte/carabus.htm")).contains("nemoralis"));
    EXPECT_TRUE(QFileInfo(gruppe("carab") + QLatin1String("texte/nebria.htm")).isDir());
    EXPECT_FALSE(QFile::exists(gruppe("carab") + QLatin1String("texte/fehlt.htm")));
    EXPECT_FALSE(QFile::exists(gruppe("carab") + QLatin1String("texte/fremd.htm")));
    EXPECT_FALSE(QFile::exists(gruppe("cychr") + QLatin1String("texte/fremd.htm")));

    // Only the window open before is left, and the switch has its value back
    // after being off for the run.
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(offenesFenster);
    EXPECT_EQ(fenster(1), offenesFenster.data());
    EXPECT_TRUE(mdi->cmdAlbum()->isChecked());
    ASSERT_EQ(schalter.size(), 2);
    EXPECT_FALSE(schalter[0][0].toBool());
    EXPECT_TRUE(schalter[1][0].toBool());
}

TEST_F(SeitenbauImRahmen, EineLeereOderFehlendeListeAendertNurDenSchalterZwischendurch)
{
    mdi->cmdAlbum()->setChecked(false);
    SkriptDialoge dialoge;
    Seitenbau::instanz().HTML_erzeugen_alle({QStringLiteral("ASCII\\FEHLT.TXT")});
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 0);
    // The run ends on the text side.
    ASSERT_FALSE(spion->gezeigt.isEmpty());
    EXPECT_FALSE(spion->gezeigt.last());
    EXPECT_FALSE(mdi->cmdAlbum()->isChecked());
    EXPECT_TRUE(QDir(gruppe("carab") + QLatin1String("texte")).isEmpty());
}

TEST_F(SeitenbauImRahmen, OhneRahmenBietetNiemandDenSeitenbauAn)
{
    spion.reset();
    mdi.reset();
    EXPECT_FALSE(Seitenbau::instanz().verfuegbar());
}
