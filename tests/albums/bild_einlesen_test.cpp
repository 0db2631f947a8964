// An editor window prepared for a clipboard or scanner picture: on album 0's
// placeholder, made first when there is no album 0.
#include "support/albumbeobachter_attrappe.h"
#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "support/englische_ausgabe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// Editor windows as pictures only, noting what is asked of them.
class Editorattrappe : public KeinBildeditorfenster
{
public:
    // Bild_einlesen is handed no window, so the double registers itself program-wide. The
    // destructor sets nullptr again, or the registration would outlive the object it points to.
    Editorattrappe() { Bildeditoren::setzen(this); }
    ~Editorattrappe() override { Bildeditoren::setzen(nullptr); }
    bool erzeugen(int n) override
    {
        // The window tables are emptied between rounds, so a number can come up again; the
        // assignment then frees the earlier picture and leaves older pointers from bild()
        // dangling.
        bilder[n] = std::make_unique<Picbuf>();
        return true;
    }
    // Asking count() first matters: operator[] alone would insert an empty entry for an unknown
    // number.
    Picbuf* bild(int n) override { return bilder.count(n) ? bilder[n].get() : nullptr; }
    void bildGeladen(int n) override { protokoll.append(QStringLiteral("geladen %1").arg(n)); }
    void zeigen(int n) override { protokoll.append(QStringLiteral("gezeigt %1").arg(n)); }

    std::map<int, std::unique_ptr<Picbuf>> bilder;
    QStringList protokoll;
};

struct BildEinlesen : ::testing::Test
{
    BildEinlesen()
    {
        // Both tables are shared by the whole program, so they are emptied before and after each
        // test. The destructor body runs before the members go, so observer and editors still
        // exist at that point.
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
    }
    ~BildEinlesen() override
    {
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
    }
    Albumbeobachter_Attrappe beobachter;
    Albumspeicher speicher;
    Editorattrappe editoren;
};

} // namespace

TEST_F(BildEinlesen, FuerBeideWorteMitUndOhneAlbum0)
{
    for (const auto sprache : {Edition::Sprache::Deutsch, Edition::Sprache::Englisch}) {
        std::optional<EnglischeAusgabe> en;
        if (sprache == Edition::Sprache::Englisch)
            en.emplace();
        // Read only after `en` is set, so the expected words belong to the language of this round.
        const Edition& e = Edition::aktuell();
        for (const bool album0 : {false, true}) {
            SCOPED_TRACE(album0);
            // The tables start afresh in each round, but the editors' log keeps growing.
            Albumtabelle::programm().leeren();
            Bildfenstertabelle::programm().leeren();
            if (album0)
                Album_neu(Albumtabelle::programm(), e.zwischenablage, e.zwischenablage);
            for (const QString& wort : {e.zwischenablage, QStringLiteral("TWAIN")}) {
                const int n = Bild_einlesen(wort);
                // The new window is the last one. A wrong number must stop the test here, because
                // it is the index for everything below.
                ASSERT_EQ(n, Bildfenstertabelle::programm().Bildfensteranzahl());
                const Bildfenster_Eintrag& r = Bildfenstertabelle::programm().eintrag(n);
                EXPECT_EQ(r.Album, 0);
                // The placeholder's word is found in any case.
                const QString platzhalter = wort == e.zwischenablage ? e.zwischenablage : e.twain;
                EXPECT_EQ(r.Bilddaten.Pfad, platzhalter);
                const QString bild = sprache == Edition::Sprache::Deutsch ? QStringLiteral("Bild") : QStringLiteral("Picture");
                EXPECT_EQ(r.Titel, QStringLiteral("%1 %2: %3").arg(bild).arg(n).arg(platzhalter));
                const Picbuf& p = *editoren.bild(n);
                EXPECT_EQ(p.bild().size(), QSize(320, 240));
                EXPECT_EQ(p.bild().pixel(10, 10), qRgb(0, 0, 0));
                // Only the last two entries belong to this call, and their order counts: loaded
                // first, shown second.
                EXPECT_EQ(editoren.protokoll.mid(editoren.protokoll.size() - 2),
                          (QStringList{QStringLiteral("geladen %1").arg(n), QStringLiteral("gezeigt %1").arg(n)}));
            }
            // One picture per word makes two, whether album 0 stood ready or the first call had to
            // make it.
            ASSERT_TRUE(Albumtabelle::programm().vorhanden(0));
            EXPECT_EQ(Albumtabelle::programm().Bildanzahl(0), 2);
        }
    }
}
