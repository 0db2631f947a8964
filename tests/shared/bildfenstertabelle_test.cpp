// The image-editor windows' records: opening one for a picture, closing one,
// and the albums closing beneath them.
#include "editions/edition.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"
#include "shared/texttabelle.h"

#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>

namespace {

// Windows that can be made (or not) and note what is asked of them.
class Fensterattrappe : public KeinBildeditorfenster
{
public:
    // Takes the place of the real editor windows for as long as the object lives.
    Fensterattrappe() { Bildeditoren::setzen(this); }
    ~Fensterattrappe() override { Bildeditoren::setzen(nullptr); }
    // The number is noted even when the window is refused, so erzeugt lists attempts, not open
    // windows.
    bool erzeugen(int n) override
    {
        erzeugt.append(n);
        return moeglich;
    }
    bool moeglich = true;
    QList<int> erzeugt;
};

struct Umgebung
{
    Umgebung()
    {
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
    }
    ~Umgebung()
    {
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
    }

    // An album with pictures "a1.tif" … named by `titel`.
    int album(const QString& titel, int bilder)
    {
        Albumtabelle& alben = Albumtabelle::programm();
        // The first call makes album 0, later ones 1, 2 and so on. Albumanzahl does not count
        // album 0, so without the check on vorhanden(0) the second call would make album 0 again.
        const int n = alben.albumAnlegen(alben.Albumanzahl() == 0 && !alben.vorhanden(0));
        alben.album(n).Titel = titel;
        for (int k = 1; k <= bilder; ++k) {
            Bild_Eintrag b;
            b.Dateiname = QStringLiteral("a%1.tif").arg(k);
            b.Pfad = QStringLiteral("/bilder/") + b.Dateiname;
            b.Nummer = k;
            alben.bildSetzen(n, k, b, QImage());
        }
        return n;
    }
    Fensterattrappe fenster;
};

} // namespace

TEST(Bildfenstertabelle, AddIPFormBetiteltNachAlbumart)
{
    for (const bool englisch : {false, true}) {
        // Built before u and the first title, since titles come from the current edition. It is
        // destroyed after u at the end of each pass.
        std::optional<EnglischeAusgabe> en;
        if (englisch)
            en.emplace();
        Umgebung u;
        u.album(Edition::aktuell().zwischenablage, 1);
        const int ohneNamen = u.album(Edition::aktuell().ohneNamen, 4);
        const int tabelle = u.album(Edition::aktuell().tabellenalbum, 6);
        ASSERT_EQ(AddIPForm(ohneNamen, 1), 1);
        ASSERT_EQ(AddIPForm(ohneNamen, 2), 2);
        // Picture 3 of an unnamed album in the third window; figure 5 by its number.
        ASSERT_EQ(AddIPForm(ohneNamen, 3), 3);
        ASSERT_EQ(AddIPForm(tabelle, 5), 4);
        const Bildfenstertabelle& t = Bildfenstertabelle::programm();
        // For an unnamed album the number in the caption is that of the window, here equal to the
        // picture's. The table album uses the figure number instead: window 4 shows figure 5.
        EXPECT_EQ(t.eintrag(3).Titel, englisch ? "Picture 3: a3.tif" : "Bild 3: a3.tif");
        EXPECT_EQ(t.eintrag(4).Titel, englisch ? "fig. 5: a5.tif" : "Abb. 5: a5.tif");
        EXPECT_EQ(t.eintrag(4).Album, tabelle);
        EXPECT_EQ(t.eintrag(4).Bilddaten.Pfad, "/bilder/a5.tif");
        EXPECT_FALSE(t.eintrag(4).Geaendert);
        EXPECT_EQ(u.fenster.erzeugt, (QList<int>{1, 2, 3, 4}));
    }
}

TEST(Bildfenstertabelle, FensterOhnePlatzhalterBleibtOhneBild)
{
    // A placeholder album 0 does not hold: the slot behind its last picture.
    Umgebung u;
    u.album(Edition::aktuell().zwischenablage, 1);
    ASSERT_EQ(AddIPForm(0, 2), 1);
    // Picture 2 was asked for but the caption says 1, the window's number. The file name after the
    // colon stays empty.
    EXPECT_EQ(Bildfenstertabelle::programm().eintrag(1).Titel, "Bild 1: ");
    EXPECT_TRUE(Bildfenstertabelle::programm().eintrag(1).Bilddaten.Pfad.isEmpty());
}

TEST(Bildfenstertabelle, FensterDasNichtEntstehtHinterlaesstKeinenEintrag)
{
    Umgebung u;
    const int a = u.album(Edition::aktuell().ohneNamen, 1);
    u.fenster.moeglich = false;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Bildfenster"));
    // Windows count from 1, so 0 can report the failure. The record must be gone as well, or the
    // count would include a window that does not exist.
    EXPECT_EQ(AddIPForm(a, 1), 0);
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_EQ(dialoge.protokoll().front().titel, "AddIPForm");
}

TEST(Bildfenstertabelle, SchliessenUndAlbenNachunten)
{
    // A table of its own is enough here, as only records are moved and no window is opened.
    Bildfenstertabelle t;
    for (const int album : {1, 2, 3, 2}) {
        Bildfenster_Eintrag e;
        e.Album = album;
        e.Titel = QStringLiteral("Bild %1").arg(t.Bildfensteranzahl() + 1);
        t.anfuegen(e);
    }
    // Leaves the records of albums 1, 3 and 2, with the later ones moving up one place.
    t.entfernen(2);
    ASSERT_EQ(t.Bildfensteranzahl(), 3);
    EXPECT_EQ(t.eintrag(2).Titel, "Bild 3");   // captions keep their number
    // Albums above 1 drop by one: 1, 3, 2 becomes 1, 2, 1.
    t.albumNachunten(1);
    EXPECT_EQ(t.eintrag(1).Album, 1);
    EXPECT_EQ(t.eintrag(2).Album, 2);
    EXPECT_EQ(t.eintrag(3).Album, 1);
    // Valid numbers are 1 to 3 now; 0 and 4 lie just outside and change nothing.
    t.entfernen(0);
    t.entfernen(4);
    EXPECT_EQ(t.Bildfensteranzahl(), 3);
}
