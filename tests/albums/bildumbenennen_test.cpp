// Renaming an album picture's file on a temporary group tree with two open
// keys: the dialog's refusals, the rename carried to album, album file,
// editor records and key texts, and the rollback when the album file cannot
// be written.
#include "support/albumbeobachter_attrappe.h"
#include "albums/albumdatei.h"
#include "albums/albumspeicher.h"
#include "albums/bildumbenennen.h"
#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The rename dialog answering from a script; notes how it was shown.
class Namensattrappe : public Namensfrage
{
public:
    // Registers this object as the dialog to be asked for as long as it lives. The destructor sets
    // null again, so no pointer to a destroyed fixture member is left for the next test.
    Namensattrappe() { Namensdialog::setzen(this); }
    ~Namensattrappe() override { Namensdialog::setzen(nullptr); }

    Antwort fragen(const QString& titel, bool warnung, const QString& altname, const QString& vorschlag) override
    {
        // Noted before the script is looked at, so a showing with no answer left still counts.
        gezeigt.append({titel, warnung, altname, vorschlag});
        // An exhausted script gives a default answer. The refusal cases rely on it: the first
        // answer is refused, the second showing gets this one, and the run ends without a rename.
        if (antworten.empty())
            return {};
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }

    struct Anzeige
    {
        QString titel;
        bool warnung;
        QString altname;
        QString vorschlag;
    };
    // Used from the front, one answer per showing; a test assigns the whole queue before it calls
    // umbenennen().
    std::deque<Antwort> antworten;
    QList<Anzeige> gezeigt;
};

// An open key's window: its raw text, figure list and the colours of its
// two work buttons.
class Schluessel : public QObject, public Ladeziel
{
public:
    // The raw text is a box of its own, while display and work buffer below share one. The tests
    // read references from this box.
    RichBox roh;
    RichBox anzeigebox;
    QStringList abba;
    Textfenster_Eintrag satz;
    // The two colours start invalid and change only through the setters below, so a later match
    // with the open-work colour shows that the rename set them.
    QColor edit;
    QColor sichern;

    RichBox& anzeige() override { return anzeigebox; }
    RichBox& arbeitspuffer() override { return anzeigebox; }
    Textfenster_Eintrag& eintrag() override { return satz; }
    QStringList& abbildungsliste() override { return abba; }
    bool fliesstext() const override { return false; }
    bool namenspruefung() const override { return false; }
    int anzeigebreite() const override { return 600; }
    void anzeigeZeigen(bool) override {}
    void knoepfeFreigeben(bool) override {}
    QColor editFarbe() const override { return edit; }
    void setzeEditFarbe(const QColor& farbe) override { edit = farbe; }
    void fokusAufAnzeige() override {}
    void abbildungenLaden() override {}
    bool abbildungMarkieren(int) override { return false; }
    void abbildungsmarkenLoeschen() override {}
    // The table knows the key by this QObject, the same pointer that SetUp passes to hinzufuegen.
    QObject* fenster() override { return this; }
    RichBox& rohtext() override { return roh; }
    QString wechselTag() const override { return {}; }
    void wechselSetzen(const QString&, const QString&) override {}
    void fliesstextEinstellen() override {}
    void rohtextZeigen(bool) override {}
    void setzeSichernFarbe(const QColor& farbe) override { sichern = farbe; }
    void ueberschriftSetzen(const QString&) override {}
    void zeigen() override {}
    void Ziel_zeigen(const QString&) override {}
    void mnuText_Click() override {}
    void Namensliste_neu() override {}
};

using Wahl = Namensfrage::Wahl;

// Builds one picture that is known in four places: as a file on disk, in slot 2 of a named album,
// in an editor record and in key 1. Key 2 belongs to another group and shows which references must
// stay. Each test scripts the dialog, calls umbenennen() and compares these places.
class BildUmbenennen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare German dialog titles and messages, so the language is fixed first.
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumvorgaben = Albumvorgabewerte();
        // Matches the 80 by 80 thumbnails that eintragen stores.
        Albumvorgaben.Zellgroesse = 80;
        ASSERT_TRUE(ordner.isValid());
        // The root ends in a slash because the paths below are joined by plain concatenation.
        stamm = ordner.filePath(QStringLiteral("bt")) + u'/';
        gruppe = stamm + QStringLiteral("carab/");
        bilder = gruppe + QStringLiteral("bilder/");
        ASSERT_TRUE(QDir().mkpath(bilder));
        ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("diver/bilder")));
        // Kept before it is overwritten; TearDown puts it back, since the settings are global and
        // outlive the fixture.
        vorher = Einstellungen.Stammverzeichnis;
        Einstellungen.Stammverzeichnis = stamm;
        datei(QStringLiteral("kaefer.jpg"));
        datei(QStringLiteral("other.jpg"));

        // The album has a path, but no file is written here. A file at that path later therefore
        // means that the rename saved the album.
        album = Album_neu(alben, ordner.filePath(QStringLiteral("samml.imk")), QStringLiteral("samml.imk"));
        // Takes slot 1, so the picture to rename is not the first one, and its file gives the
        // refusal test a name already in use.
        eintragen(album, 1, bilder + QStringLiteral("other.jpg"));
        eintragen(album, 2, bilder + QStringLiteral("kaefer.jpg"));

        // Key 1 of the group names the picture in its figure list and raw
        // text; its album holds it as figure 1.
        eins.abba = {QStringLiteral("KAEFER.JPG")};
        // Four forms in one text: the name in brackets, a figure number, the name without
        // brackets, and a longer name that ends in it. Only the first is to change.
        eins.roh.setText(QStringLiteral("1. Käfer [KAEFER.JPG] siehe [Abb.1], kaefer.jpg und [XKAEFER.JPG]."));
        const Edition& e = Edition::aktuell();
        // The key's album has the edition's name for an empty album instead of a path of its own.
        schluesselalbum = Album_neu(alben, e.leer, e.leer);
        eintragen(schluesselalbum, 1, bilder + QStringLiteral("KAEFER.JPG"));
        Textfenster_Eintrag t1;
        t1.Gruppenordner = gruppe;
        t1.Albumnummer = schluesselalbum;
        // Records are numbered from 1 in the order added, so this key is texte[1] and the next one
        // texte[2].
        texte.hinzufuegen(&eins, t1);
        // Key 2 of another group: its bare name is another file; the full
        // path and a name inside a word.
        zwei.roh.setText(QStringLiteral("2. [") + bilder + QStringLiteral("kaefer.jpg] und [KAEFER.JPG], ")
                         + QStringLiteral("laufkaefer.jpgs"));
        Textfenster_Eintrag t2;
        t2.Gruppenordner = stamm + QStringLiteral("diver/");
        texte.hinzufuegen(&zwei, t2);

        Bildfenster_Eintrag editor;
        // The editor gets its own copy of the picture's data, so the rename has to update it
        // separately from the album.
        editor.Bilddaten = alben.bild(album, 2);
        editor.Album = album;
        editor.Titel = QStringLiteral("Bild 1: kaefer.jpg");
        editoren.anfuegen(editor);
    }
    void TearDown() override
    {
        Einstellungen.Stammverzeichnis = vorher;
        Albumvorgaben = Albumvorgabewerte();
    }

    // Writes a real JPEG, because the tests compare the stored file length with the size on disk.
    void datei(const QString& name)
    {
        QImage b(40, 30, QImage::Format_RGB32);
        b.fill(Qt::darkGreen);
        ASSERT_TRUE(b.save(bilder + name, "JPG"));
    }
    // Puts the entry straight into the table without loading a file, so the path may name a file
    // in other letter case or a mere placeholder. The file length is not filled in here; a right
    // length afterwards comes from the rename.
    void eintragen(int a, int platz, const QString& pfad)
    {
        Bild_Eintrag b;
        b.Pfad = pfad;
        b.Dateiname = QFileInfo(pfad).fileName();
        b.Nummer = platz;
        QImage t(80, 80, QImage::Format_RGB32);
        t.fill(Qt::darkGreen);
        alben.bildSetzen(a, platz, b, t);
    }
    // The target is slot 2 in every test; a test that needs another picture overwrites that slot
    // first.
    Bildumbenennung umbenennen() { return Bild_umbenennen(alben, texte, editoren, album, 2); }
    bool da(const QString& name) const { return QFileInfo::exists(bilder + name); }

    // Everything as it was before the rename.
    void nichtsGeaendert()
    {
        EXPECT_TRUE(da(QStringLiteral("kaefer.jpg")));
        EXPECT_EQ(alben.bild(album, 2).Dateiname, QStringLiteral("kaefer.jpg"));
        EXPECT_EQ(alben.bild(album, 2).Pfad, bilder + QStringLiteral("kaefer.jpg"));
        // The figure list keeps its capitals; a list rewritten with the album's spelling would
        // fail here.
        EXPECT_EQ(eins.abba, QStringList{QStringLiteral("KAEFER.JPG")});
        EXPECT_FALSE(texte[1].Geaendert);
        EXPECT_FALSE(texte[1].Fixieren_offen);
        EXPECT_EQ(editoren.eintrag(1).Titel, QStringLiteral("Bild 1: kaefer.jpg"));
        // No album file existed before the rename, so its absence shows that nothing was saved.
        EXPECT_FALSE(QFileInfo::exists(alben.album(album).Pfad));
    }

    // Declared first and so destroyed last: the directory outlives the tables and windows that
    // refer to paths in it.
    QTemporaryDir ordner;
    QString stamm;
    QString gruppe;
    QString bilder;
    QString vorher;
    Albumbeobachter_Attrappe beobachter;
    Albumtabelle alben;
    Texttabelle texte;
    Bildfenstertabelle editoren;
    Schluessel eins;
    Schluessel zwei;
    // Being a member, it is registered before SetUp runs and withdrawn when the fixture is
    // destroyed.
    Namensattrappe dialog;
    int album = 0;
    int schluesselalbum = 0;
};

} // namespace

// All cases run on one fixture, which works because nichtsGeaendert checks after each that the
// next one starts from the same state. An unchanged name ends the dialog quietly, while a refused
// one brings it up again with a warning.
TEST_F(BildUmbenennen, NamenDieNichtsAendernOderAbgelehntWerden)
{
    struct Fall
    {
        const char* wie;
        Wahl wahl;
        QString name;
        int anzeigen;   // how often the dialog shows: a refused name asks again
    };
    // The typed name is completed before it is judged. "kaefer" with trailing blanks becomes
    // kaefer.jpg, the old name, and ends after one showing; "OTHER" becomes OTHER.jpg, collides
    // with other.jpg despite the capitals and is asked again. A change of letter case alone is
    // refused too.
    const Fall faelle[] = {
        {"abgebrochen", Wahl::Abbrechen, QStringLiteral("neu.jpg"), 1},
        {"Name gelassen", Wahl::DateiUndAlbum, QStringLiteral("kaefer.jpg"), 1},
        {"Name ohne Endung gelassen", Wahl::DateiUndAlbum, QStringLiteral("kaefer  "), 1},
        {"nur die Schreibung", Wahl::DateiUndAlbum, QStringLiteral("Kaefer.JPG"), 2},
        {"nur die Endung", Wahl::DateiUndAlbum, QStringLiteral(".jpg"), 2},
        {"leer", Wahl::DateiUndAlbum, QStringLiteral("   "), 2},
        {"vorhandener Name nach dem Ergänzen", Wahl::DateiUndAlbum, QStringLiteral("OTHER"), 2},
        {"unzulässiges Zeichen", Wahl::DateiUndAlbum, QStringLiteral("a:b"), 2},
        {"Gerätename", Wahl::NurAlbum, QStringLiteral("con"), 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        dialog.gezeigt.clear();
        // Just one answer, so a second showing meets the empty script and ends the run.
        dialog.antworten = {{f.name, f.wahl}};
        EXPECT_FALSE(umbenennen().umbenannt);
        // An assertion, since the lines below index the showings.
        ASSERT_EQ(dialog.gezeigt.size(), f.anzeigen);
        EXPECT_EQ(dialog.gezeigt[0].titel, QStringLiteral("Bildname ändern"));
        EXPECT_FALSE(dialog.gezeigt[0].warnung);
        EXPECT_EQ(dialog.gezeigt[0].altname, QStringLiteral("kaefer.jpg"));
        // The suggestion is the bare extension, also on the second showing; the refused name is
        // not offered again.
        EXPECT_EQ(dialog.gezeigt[0].vorschlag, QStringLiteral(".jpg"));
        if (f.anzeigen == 2) {
            EXPECT_EQ(dialog.gezeigt[1].titel, QStringLiteral("Der zuletzt gewählte Name ist schon vorhanden oder falsch"));
            EXPECT_TRUE(dialog.gezeigt[1].warnung);
            EXPECT_EQ(dialog.gezeigt[1].vorschlag, QStringLiteral(".jpg"));
        }
        nichtsGeaendert();
    }
}

TEST_F(BildUmbenennen, DateiAlbumAlbumdateiEditorUndSchluessel)
{
    // The trailing blanks are dropped and the missing extension is taken from the old name, giving
    // Laufkaefer.jpg.
    dialog.antworten = {{QStringLiteral("Laufkaefer  "), Wahl::DateiUndAlbum}};
    const Bildumbenennung u = umbenennen();
    ASSERT_TRUE(u.umbenannt);

    // The file under the name as typed, completed with the old extension.
    EXPECT_FALSE(da(QStringLiteral("kaefer.jpg")));
    ASSERT_TRUE(da(QStringLiteral("Laufkaefer.jpg")));
    const Bild_Eintrag& b = alben.bild(album, 2);
    EXPECT_EQ(b.Dateiname, QStringLiteral("Laufkaefer.jpg"));
    EXPECT_EQ(b.Pfad, bilder + QStringLiteral("Laufkaefer.jpg"));
    EXPECT_EQ(b.Dateilaenge, QFileInfo(bilder + QStringLiteral("Laufkaefer.jpg")).size());
    // The thumbnail keeps its picture above the band.
    EXPECT_EQ(alben.thumbnail(album, 2).pixelColor(40, 20), QColor(Qt::darkGreen));

    // The named album was written with the new path.
    QFile datei(alben.album(album).Pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    // The album file holds the path in quotes, in UTF-8.
    EXPECT_TRUE(inhalt.contains(("\"" + bilder + "Laufkaefer.jpg\"").toUtf8()));
    // Saving the album clears its changed mark.
    EXPECT_FALSE(alben.album(album).Geaendert);

    // The editor showing the file.
    EXPECT_EQ(u.editoren, QList<int>{1});
    EXPECT_EQ(editoren.eintrag(1).Bilddaten.Pfad, bilder + QStringLiteral("Laufkaefer.jpg"));
    EXPECT_EQ(editoren.eintrag(1).Titel, QStringLiteral("Bild 1: Laufkaefer.jpg"));

    // Key 1: its figure list, its album and its references, in their forms,
    // each naming the file as it is now called.
    EXPECT_EQ(eins.abba, QStringList{QStringLiteral("Laufkaefer.jpg")});
    EXPECT_EQ(alben.bild(schluesselalbum, 1).Dateiname, QStringLiteral("Laufkaefer.jpg"));
    EXPECT_EQ(alben.bild(schluesselalbum, 1).Pfad, bilder + QStringLiteral("Laufkaefer.jpg"));
    EXPECT_EQ(eins.roh.text(),
              QStringLiteral("1. Käfer [Laufkaefer.jpg] siehe [Abb.1], kaefer.jpg und [XKAEFER.JPG]."));
    // Key 1 is marked changed and also has fixing open, and both of its buttons show the open-work
    // colour.
    EXPECT_TRUE(texte[1].Geaendert);
    EXPECT_TRUE(texte[1].Fixieren_offen);
    EXPECT_EQ(eins.sichern, Farben::offeneArbeit());
    EXPECT_EQ(eins.edit, Farben::offeneArbeit());

    // Key 2: the full path changes; its own bare name and the word stay.
    EXPECT_EQ(zwei.roh.text(), QStringLiteral("2. [") + bilder
                                   + QStringLiteral("Laufkaefer.jpg] und [KAEFER.JPG], laufkaefer.jpgs"));
    EXPECT_TRUE(texte[2].Geaendert);
    // Unlike key 1, this key had neither a figure list entry nor an album picture to rename, and
    // its fixing stays closed.
    EXPECT_FALSE(texte[2].Fixieren_offen);
}

TEST_F(BildUmbenennen, NurImAlbum)
{
    // The file was renamed outside the program.
    ASSERT_TRUE(QFile::rename(bilder + QStringLiteral("kaefer.jpg"), bilder + QStringLiteral("carabus.jpg")));
    // carabus.jpg already exists, which is a reason for refusal when the file is renamed too; for
    // the album alone it is the expected state.
    dialog.antworten = {{QStringLiteral("carabus"), Wahl::NurAlbum}};
    ASSERT_TRUE(umbenennen().umbenannt);
    EXPECT_TRUE(da(QStringLiteral("carabus.jpg")));
    EXPECT_EQ(alben.bild(album, 2).Pfad, bilder + QStringLiteral("carabus.jpg"));
    // The length is read from the file found under the new name.
    EXPECT_EQ(alben.bild(album, 2).Dateilaenge, QFileInfo(bilder + QStringLiteral("carabus.jpg")).size());
    EXPECT_EQ(eins.abba, QStringList{QStringLiteral("carabus.jpg")});
}

// The extension starts at the last dot: a.b.jpg suggests .jpg, and the answer "c" becomes c.jpg,
// not c.b.jpg.
TEST_F(BildUmbenennen, ZweiPunkteImNamen)
{
    datei(QStringLiteral("a.b.jpg"));
    eintragen(album, 2, bilder + QStringLiteral("a.b.jpg"));
    dialog.antworten = {{QStringLiteral("c"), Wahl::DateiUndAlbum}};
    ASSERT_TRUE(umbenennen().umbenannt);
    EXPECT_EQ(dialog.gezeigt.value(0).vorschlag, QStringLiteral(".jpg"));
    EXPECT_TRUE(da(QStringLiteral("c.jpg")));
    EXPECT_EQ(alben.bild(album, 2).Dateiname, QStringLiteral("c.jpg"));
}

TEST_F(BildUmbenennen, FehlendeDateiMeldetUndLaesstDenNamen)
{
    ASSERT_TRUE(QFile::remove(bilder + QStringLiteral("kaefer.jpg")));
    SkriptDialoge d;
    // The message names the new path, not the old one that is missing.
    d.meldung(bilder + QStringLiteral("neu.jpg nicht gefunden."));
    dialog.antworten = {{QStringLiteral("neu.jpg"), Wahl::DateiUndAlbum}};
    EXPECT_FALSE(umbenennen().umbenannt);
    EXPECT_EQ(d.protokoll().value(0).titel, QStringLiteral("Datei-Fehler"));
    // Checked singly, because nichtsGeaendert expects kaefer.jpg on disk, and this test has
    // removed it.
    EXPECT_EQ(alben.bild(album, 2).Dateiname, QStringLiteral("kaefer.jpg"));
    EXPECT_EQ(eins.abba, QStringList{QStringLiteral("KAEFER.JPG")});
}

// The file on disk is renamed before the album is saved, so a failed save must undo the file name,
// album entry, thumbnail, figure list, raw text and editor title.
TEST_F(BildUmbenennen, NichtGeschriebeneAlbumdateiNimmtAllesZurueck)
{
    VollerDatentraeger platte;
    // Without such a volume the failure cannot be produced, so the test is skipped and not failed.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    // Only the album file moves to the full volume; the pictures stay in the temporary folder,
    // where renaming them still works.
    alben.album(album).Pfad = platte.pfad(QStringLiteral("samml.imk"));
    ASSERT_TRUE(platte.fuellen(0));
    // Holds the old pixels even if the table's image is redrawn, since QImage copies on write. The
    // whole image is compared later, caption included.
    const QImage thumbnail = alben.thumbnail(album, 2);

    SkriptDialoge d;
    // Two messages are expected in this order: the album file that could not be written, then the
    // picture that keeps its name.
    d.meldung(QStringLiteral("samml.imk"));
    d.meldung(QStringLiteral("kaefer.jpg behält seinen Namen"));
    dialog.antworten = {{QStringLiteral("neu.jpg"), Wahl::DateiUndAlbum}};
    EXPECT_FALSE(umbenennen().umbenannt);
    EXPECT_TRUE(d.alleBeantwortet());
    EXPECT_TRUE(da(QStringLiteral("kaefer.jpg")));
    EXPECT_FALSE(da(QStringLiteral("neu.jpg")));
    EXPECT_EQ(alben.bild(album, 2).Pfad, bilder + QStringLiteral("kaefer.jpg"));
    EXPECT_EQ(alben.thumbnail(album, 2), thumbnail);
    EXPECT_EQ(eins.abba, QStringList{QStringLiteral("KAEFER.JPG")});
    // The first 25 characters reach just past the bracketed reference, the part a rename would
    // have changed.
    EXPECT_EQ(eins.roh.text().left(25), QStringLiteral("1. Käfer [KAEFER.JPG] sie"));
    EXPECT_EQ(editoren.eintrag(1).Titel, QStringLiteral("Bild 1: kaefer.jpg"));
}

TEST_F(BildUmbenennen, PlatzhalterBehaeltSeinenNamen)
{
    // The slot now holds the edition's placeholder for a scanned picture, which has no file to
    // rename.
    eintragen(album, 2, Edition::aktuell().twain);
    dialog.antworten = {{QStringLiteral("neu.jpg"), Wahl::DateiUndAlbum}};
    EXPECT_FALSE(umbenennen().umbenannt);
    // The answer is scripted but must stay unused: the run ends before the dialog is shown.
    EXPECT_TRUE(dialog.gezeigt.isEmpty());
}
