// Closing an album: whether it may close, and what closing does to the
// album tables, the key texts and the image-editor windows.
#include "albumwindow/albumschluss.h"

#include "editions/edition.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "shared/texttabelle.h"

#include "albumwindow/attrappen.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Albums 0 to 4, album 1 a key text's album, with pictures; key texts and
// editor windows on several of them.
struct Alben
{
    // Fills the tables with a fixed pattern that the expected lists below are worked out from. The
    // editor windows sit in the program-wide table, so it is emptied first; windows left from an
    // earlier test would shift the numbers.
    Alben()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Bildfenstertabelle::programm().leeren();
        const QStringList titel{QStringLiteral("Zwischenablage"), Edition::aktuell().tabellenalbum,
                                QStringLiteral("zwei.imk"), QStringLiteral("drei.imk"), QStringLiteral("vier.imk")};
        for (int a = 0; a < titel.size(); ++a) {
            const int n = alben.albumAnlegen(a == 0);
            alben.album(n).Titel = titel[a];
            // Album a gets a + 1 pictures, so album 0 holds one and album 4 holds five. The
            // different counts let a test tell from `Bildanzahl_max` which albums are left.
            for (int k = 1; k <= a + 1; ++k) {
                Bild_Eintrag b;
                b.Pfad = b.Dateiname = QStringLiteral("b%1.jpg").arg(k);
                alben.bildSetzen(n, k, b, QImage());
            }
        }
        // Key texts 1 to 4 belong to albums 1, 3, 4 and 2. The mixed order shows whether a text is
        // renumbered by its album and not by its own place.
        for (int album : {1, 3, 4, 2}) {
            Textfenster_Eintrag t;
            t.Albumnummer = album;
            texte.hinzufuegen(nullptr, t);
        }
        // Editor windows 1 to 5 show albums 3, 2, 4, 2 and 1. Album 2 has two of them, windows 2
        // and 4, so closing it has to cope with window numbers that move while it works.
        for (int album : {3, 2, 4, 2, 1}) {
            Bildfenster_Eintrag e;
            e.Album = album;
            bildfenster().anfuegen(e);
        }
    }
    // The window table outlives the fixture, so its entries are taken out again for the next test.
    ~Alben() { bildfenster().leeren(); }

    static Bildfenstertabelle& bildfenster() { return Bildfenstertabelle::programm(); }
    // The album of each editor window, in window order. Windows count from 1, so list position 0
    // is window 1.
    QList<int> editorAlben() const
    {
        QList<int> a;
        for (int n = 1; n <= bildfenster().Bildfensteranzahl(); ++n)
            a.append(bildfenster().eintrag(n).Album);
        return a;
    }
    // The same for the key texts, which also count from 1.
    QList<int> textAlben() const
    {
        QList<int> a;
        for (int n = 1; n <= texte.Textanzahl(); ++n)
            a.append(texte[n].Albumnummer);
        return a;
    }

    Albumtabelle alben;
    Texttabelle texte;
    Editorattrappe editoren;
};

} // namespace

TEST(Albumschluss, Album2Von0Bis4)
{
    Alben f;
    ASSERT_TRUE(Album_schliessen(2, f.alben, f.texte, Alben::bildfenster(), f.editoren));
    // Its editor windows closed from the highest number down.
    EXPECT_EQ(f.editoren.geschlossen, (QList<int>{4, 2}));
    // Without windows 2 and 4 the albums are 3, 4, 1. Albums above 2 move down by one, which gives
    // 2, 3, 1.
    EXPECT_EQ(f.editorAlben(), (QList<int>{2, 3, 1}));
    // Album 0 is not counted: five albums gave 4 before closing.
    EXPECT_EQ(f.alben.Albumanzahl(), 3);
    EXPECT_EQ(f.alben.album(2).Titel, QStringLiteral("drei.imk"));
    EXPECT_EQ(f.alben.album(3).Titel, QStringLiteral("vier.imk"));
    // The text of the closed album keeps its number until it closes itself.
    EXPECT_EQ(f.textAlben(), (QList<int>{1, 2, 3, 2}));
    // The albums left hold 1, 2, 4 and 5 pictures, so the maximum is still that of the former
    // album 4.
    EXPECT_EQ(Albumvorgaben.Bildanzahl_max, 5);
}

TEST(Albumschluss, SchluesselalbumZaehltSpaetereTexteHerunter)
{
    Alben f;
    QString beschriftung = QStringLiteral("Album 1: Verknüpft mit Bestimmungstabelle( 1)");
    // Its key text still holds it.
    EXPECT_FALSE(Album_darf_schliessen(1, beschriftung, f.alben, f.texte));
    // The caption carries the message that the key text itself is closing the album. It overrides
    // the check that refused above, although key text 1 is still in the table with album number 1.
    beschriftung = QStringLiteral("Löschen");
    EXPECT_TRUE(Album_darf_schliessen(1, beschriftung, f.alben, f.texte));
    ASSERT_TRUE(Album_schliessen(1, f.alben, f.texte, Alben::bildfenster(), f.editoren));
    // Before: 1, 3, 4, 2. The numbers above 1 drop by one and the closing text keeps its 1, so for
    // a while texts 1 and 4 both name album 1.
    EXPECT_EQ(f.textAlben(), (QList<int>{1, 2, 3, 1}));
    // Window 5 showed album 1 and is gone; 3, 2, 4, 2 became 2, 1, 3, 1.
    EXPECT_EQ(f.editorAlben(), (QList<int>{2, 1, 3, 1}));
}

TEST(Albumschluss, VerweigerndesBildfensterLaesstTabellenUnberuehrt)
{
    Alben f;
    // An editor window number, not an album number. Window 2 is the second one asked, after window
    // 4 has already gone.
    f.editoren.verweigert = 2;
    EXPECT_FALSE(Album_schliessen(2, f.alben, f.texte, Alben::bildfenster(), f.editoren));
    // Window 4 closed before window 2 refused; nothing else changed.
    EXPECT_EQ(f.editoren.geschlossen, (QList<int>{4, 2}));
    // Window 4 stays closed, but the remaining windows keep their album numbers. The tables may be
    // renumbered only after the last editor window of the album has agreed to close.
    EXPECT_EQ(f.editorAlben(), (QList<int>{3, 2, 4, 1}));
    EXPECT_EQ(f.alben.Albumanzahl(), 4);
    EXPECT_EQ(f.alben.album(2).Titel, QStringLiteral("zwei.imk"));
    EXPECT_EQ(f.textAlben(), (QList<int>{1, 3, 4, 2}));
}

TEST(Albumschluss, NurAlbum0LeertDieTabellen)
{
    // Tables of its own in place of the fixture, because album 0 has to be the only album.
    Albumtabelle alben;
    Texttabelle texte;
    Editorattrappe editoren;
    alben.albumAnlegen(true);
    ASSERT_TRUE(Album_schliessen(0, alben, texte, Bildfenstertabelle::programm(), editoren));
    EXPECT_FALSE(alben.vorhanden(0));
    // With no album left the maximum goes to 1, not to 0.
    EXPECT_EQ(Albumvorgaben.Bildanzahl_max, 1);
}

TEST(Albumschluss, FrageInBeidenAusgaben)
{
    Alben f;
    // Registers itself as the album file service when constructed, and must exist before the calls
    // below: without such a service no question is asked.
    Albumdateiattrappe dateien;
    // Spelled with a capital on purpose. The question below says "drei.imk", so its text comes
    // from the album's title and not from this caption.
    QString beschriftung = QStringLiteral("Album 3: Drei.imk( 1)");

    f.alben.album(3).Geaendert = true;
    {
        // The answers are scripted per block, so an answer meant for one call cannot be used up by
        // the next.
        SkriptDialoge d;
        d.meldung(QStringLiteral("Änderungen im Album drei.imk speichern?"), Dialoge::Antwort::Abbrechen);
        EXPECT_FALSE(Album_darf_schliessen(3, beschriftung, f.alben, f.texte));
        EXPECT_TRUE(d.alleBeantwortet());
    }
    {
        // A save that fails keeps the window and its changes.
        dateien.gelingt = false;
        SkriptDialoge d;
        d.meldung(QStringLiteral("drei.imk"), Dialoge::Antwort::Ja);
        EXPECT_FALSE(Album_darf_schliessen(3, beschriftung, f.alben, f.texte));
        EXPECT_TRUE(f.alben.album(3).Geaendert);
        dateien.gelingt = true;
    }
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("drei.imk"), Dialoge::Antwort::Ja);
        EXPECT_TRUE(Album_darf_schliessen(3, beschriftung, f.alben, f.texte));
        // The failed attempt and the successful one are both noted; Cancel did not reach the file
        // service.
        EXPECT_EQ(dateien.gespeichert, (QList<int>{3, 3}));
        EXPECT_FALSE(f.alben.album(3).Geaendert);
    }

    // Switches the edition for the rest of the test. The fixture set its titles in German, so the
    // clipboard's title is put into English by hand.
    EnglischeAusgabe englisch;
    f.alben.album(0).Titel = QStringLiteral("Clipboard");
    f.alben.album(0).Geaendert = true;
    beschriftung = QStringLiteral("Album 0: Clipboard( 0)");
    {
        SkriptDialoge d;
        // Album 0 is titled "Clipboard", yet the question calls it "No name".
        d.meldung(QStringLiteral("Save changes of album in No name?"), Dialoge::Antwort::Nein);
        EXPECT_TRUE(Album_darf_schliessen(0, beschriftung, f.alben, f.texte));
        EXPECT_EQ(d.protokoll().value(0).titel, QStringLiteral("Changes not saved"));
    }
    // The caption is passed by reference and rewritten by the call. Answering No also resets the
    // title and drops the changed flag, so album 0 is left as an unnamed, unchanged album.
    EXPECT_EQ(beschriftung, QStringLiteral("No name"));
    EXPECT_EQ(f.alben.album(0).Titel, QStringLiteral("No name"));
    EXPECT_FALSE(f.alben.album(0).Geaendert);
    // Still the two attempts for album 3: No does not save.
    EXPECT_EQ(dateien.gespeichert.size(), 2);

    // Closed by its key text: no question.
    f.alben.album(2).Geaendert = true;
    beschriftung = QStringLiteral("Delete");
    EXPECT_TRUE(Album_darf_schliessen(2, beschriftung, f.alben, f.texte));
}

TEST(Albumschluss, OhneAlbumdateienKeineFrage)
{
    // No `Albumdateiattrappe` is made here, and its destructor unregisters the one of an earlier
    // test, so the changed album closes without a question.
    Alben f;
    f.alben.album(3).Geaendert = true;
    QString beschriftung = QStringLiteral("Album 3: Drei.imk( 1)");
    // The test main's dialogs fail on any question.
    EXPECT_TRUE(Album_darf_schliessen(3, beschriftung, f.alben, f.texte));
}

// A key's album going with its key, or made anew from the key's figures:
// only one saved as a file of its own asks about its changes, in both
// editions; the album made anew goes whatever the answer.
TEST(Albumschluss, TextalbumFragtNurMitEigenerDatei)
{
    // One case: the album's title, whether the user may cancel, the scripted answer, and the
    // result expected from it.
    struct Fall
    {
        const char* was;
        QString titel;
        bool abbrechbar;
        std::optional<Dialoge::Antwort> antwort;   // none: no question
        bool gelingt;                              // the album file can be written
        bool darf;
        bool geaendert;                            // the changed flag afterwards
    };
    const QString tabellenalbum = Edition::aktuell().tabellenalbum;
    const QString datei = QStringLiteral("carabus.imk");
    using A = Dialoge::Antwort;
    // Yes and No both let the album go and clear the changed flag. Cancel and a failed save keep
    // both album and flag. In the first case the album goes with its flag still set, since nothing
    // was asked or saved.
    const Fall faelle[] = {
        {"the key's figures alone: no question", tabellenalbum, true, std::nullopt, true, true, true},
        {"a file of its own, Yes: saved", datei, true, A::Ja, true, true, false},
        {"a file of its own, No: given up", datei, true, A::Nein, true, true, false},
        {"a file of its own, Cancel: kept", datei, true, A::Abbrechen, true, false, true},
        {"a file of its own, Yes, the file cannot be written: kept", datei, true, A::Ja, false, false, true},
        {"made anew, No: given up", datei, false, A::Nein, true, true, false},
    };
    for (const Fall& f : faelle) {
        // Built anew for each case, since an answer changes the album's flag.
        Alben a;
        Albumdateiattrappe dateien;
        dateien.gelingt = f.gelingt;
        a.alben.album(1).Titel = f.titel;
        // An album with a file of its own has a full path that differs from its title. For the
        // key's own album, path and title are the same text.
        a.alben.album(1).Pfad = f.titel == datei ? QStringLiteral("/bt/carab/bilder/") + datei : f.titel;
        a.alben.album(1).Geaendert = true;
        SkriptDialoge d;
        if (f.antwort)
            d.meldung(QStringLiteral("Änderungen im Album %1 speichern?").arg(f.titel), *f.antwort);
        EXPECT_EQ(Textalbum_darf_gehen(1, a.alben, f.abbrechbar), f.darf) << f.was;
        EXPECT_TRUE(d.alleBeantwortet()) << f.was;
        if (f.antwort) {
            // Where the album goes in any case, the Cancel button is not offered.
            EXPECT_EQ(d.protokoll().value(0).knoepfe,
                      f.abbrechbar ? Dialoge::Knoepfe::JaNeinAbbrechen : Dialoge::Knoepfe::JaNein)
                << f.was;
        }
        EXPECT_EQ(a.alben.album(1).Geaendert, f.geaendert) << f.was;
        EXPECT_EQ(dateien.gespeichert, f.antwort == A::Ja ? QList<int>{1} : QList<int>()) << f.was;
    }
}
