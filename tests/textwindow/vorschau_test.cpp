// "HTML Vorschau": when the page is built again before it is shown.
#include "textwindow/vorschau.h"

#include "settings/laden.h"
#include "textwindow/frmbook_hilfen.h"

#include <QDateTime>

namespace {

// The window holds this text while the file on disk holds just "Heide", which keeps the contents
// of window and file apart.
const QString kSchluessel = QStringLiteral("Heide\r\n#1\tFlügel rot ...Carabus \r\n-\tFlügel blau ...Nebria \r\n");

// The states compare the page with the text file, which is dated 100 seconds back: an older page
// is 1000 seconds old, a newer one 10.
enum class Seite { Fehlt, Aelter, Neuer };

// Opens a key in a window and runs the preview with recording functions in place of saving,
// building and opening. A test calls schluessel(), changes the window's entry as it needs, calls
// vorschau() and then reads the three lists. The lists grow with each run, so a test with several
// runs clears them in between.
class Vorschautest : public Buchfenster
{
protected:
    // The key "heide.txt" on disk with its page `seite` beside it.
    frmBook& schluessel(Seite seite)
    {
        const QString text = m_ordner.filePath(QStringLiteral("heide.txt"));
        const QString htm = m_ordner.filePath(QStringLiteral("heide.htm"));
        schreiben(text, "Heide");
        // One clock reading serves both files, so their distance does not depend on how long the
        // writing takes.
        const QDateTime jetzt = QDateTime::currentDateTime();
        // The time is set after writing, since writing would set it to the present again.
        zeit(text, jetzt.addSecs(-100));
        if (seite != Seite::Fehlt) {
            schreiben(htm, "<html>");
            zeit(htm, jetzt.addSecs(seite == Seite::Neuer ? -10 : -1000));
        }
        frmBook& f = fenster(kSchluessel, QStringLiteral("heide.txt"), text);
        // The path is entered even when the page does not exist, so that the preview has a target
        // to build and open.
        f.eintrag().HTML_Pfad = htm;
        f.show();
        f.Ziel_zeigen(QStringLiteral("#1"));
        return f;
    }

    static void zeit(const QString& pfad, const QDateTime& wann)
    {
        // ReadWrite keeps the content; WriteOnly would empty the file. The file has to be open for
        // setFileTime.
        QFile f(pfad);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(wann, QFileDevice::FileModificationTime));
    }

    // Runs the preview with spies; what each was given.
    void vorschau(int index)
    {
        Vorschauwege wege;
        wege.speichern = [this](int n) { gespeichert << n; };
        wege.erzeugen = [this](int n) {
            // The text is read at the moment of the build, not afterwards. This shows whether
            // pending edits had reached it by then. The window with number n must be a frmBook, as
            // the cast is not checked.
            erzeugtAus << qobject_cast<frmBook*>(Textfenster(n))->zieltext().text();
            return true;
        };
        wege.oeffnen = [this](const QString& seite, int n) {
            // Path and window number go into one string, so a single comparison covers both.
            geoeffnet << seite + QLatin1Char('@') + QString::number(n);
        };
        Vorschau(index, wege);
    }

    QList<int> gespeichert;
    QStringList erzeugtAus;
    QStringList geoeffnet;
};

} // namespace

TEST_F(Vorschautest, SeiteJeStand)
{
    struct Fall
    {
        const char* was;
        Seite seite;
        bool geaendert;
        bool textGeloescht;
        bool erzeugt;
    };
    // The row with the missing page has to stay first: the rows share one folder, later rows write
    // heide.htm there, and nothing in the loop removes it.
    const Fall faelle[] = {
        {"page missing", Seite::Fehlt, false, false, true},
        {"page older than the text", Seite::Aelter, false, false, true},
        {"page newer", Seite::Neuer, false, false, false},
        {"unsaved edits", Seite::Neuer, true, false, true},
        // The text file went: the page cannot be shown as current.
        {"text file deleted", Seite::Neuer, false, true, true},
    };
    for (const Fall& fall : faelle) {
        // All rows run in one fixture, so the records of the row before must go.
        gespeichert.clear();
        erzeugtAus.clear();
        geoeffnet.clear();
        frmBook& f = schluessel(fall.seite);
        f.eintrag().Geaendert = fall.geaendert;
        if (fall.textGeloescht)
            QFile::remove(f.eintrag().Pfad);
        vorschau(1);
        EXPECT_EQ(erzeugtAus.size(), fall.erzeugt ? 1 : 0) << fall.was;
        // The page is opened exactly once in each row, whether it was built or not.
        EXPECT_EQ(geoeffnet, QStringList{f.eintrag().HTML_Pfad + QStringLiteral("@1")}) << fall.was;
        EXPECT_TRUE(gespeichert.isEmpty()) << fall.was;
        f.eintrag().Geaendert = false;
        // Emptying the table lets the next row's window be number 1 again, which vorschau(1)
        // relies on.
        Texttabelle::programm().leeren();
    }
}

TEST_F(Vorschautest, OffeneAnzeigeGehtVorherInDenRohtext)
{
    // The page is newer than the text, so its age gives no reason to build; the build must come
    // from the edit.
    frmBook& f = schluessel(Seite::Neuer);
    const int stelle = f.r_text().find(QStringLiteral("rot"), 0, RichBox::FindOption::NoHighlight);
    // The caret goes behind the three letters of "rot" with nothing selected, so the next line
    // inserts and makes "rotbraun".
    f.r_text().setSelStart(stelle + 3);
    f.r_text().setSelText(QStringLiteral("braun"));
    // Marks the edit as standing in the display but not yet in the raw text. The preview must
    // carry it over before it builds, and clear the mark.
    f.eintrag().Fixieren_offen = true;
    vorschau(1);
    // ASSERT rather than EXPECT, because the next line reads element 0.
    ASSERT_EQ(erzeugtAus.size(), 1);
    EXPECT_TRUE(erzeugtAus[0].contains(QStringLiteral("Flügel rotbraun ...Carabus")));
    EXPECT_FALSE(f.eintrag().Fixieren_offen);
    // The text itself is not saved by the preview.
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_EQ(geoeffnet.size(), 1);
    f.eintrag().Geaendert = false;
}

TEST_F(Vorschautest, UnbenanntWirdGespeichertNichtGezeigt)
{
    // Without name and path there is no file to build a page from, so the preview hands window 1
    // to saving and stops there.
    frmBook& f = fenster(kSchluessel);
    f.eintrag().Geaendert = true;
    vorschau(1);
    EXPECT_EQ(gespeichert, QList<int>{1});
    EXPECT_TRUE(erzeugtAus.isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
    f.eintrag().Geaendert = false;

    // No text current: nothing at all.
    gespeichert.clear();
    vorschau(0);
    EXPECT_TRUE(gespeichert.isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
}

// The preview shows the page the build writes: in the English program
// beside the text, named by the text's name up to its first ".".
TEST_F(Vorschautest, EnglischeSeiteLiegtBeimText)
{
    Edition::setzen(Edition::Sprache::Englisch);
    Textfenster_Eintrag e;
    e.Pfad = QStringLiteral("/k/texte/Heide.alt.txt");
    e.HTML_Pfad = QStringLiteral("/k/html/heide.htm");
    // The folder comes from the text's path and the name is cut at its first ".", then set in
    // small letters: "Heide.alt.txt" gives "heide.htm". The entry's own page path is not used.
    EXPECT_EQ(Seitenpfad_fuer(e), QStringLiteral("/k/texte/heide.htm"));
    Edition::setzen(Edition::Sprache::Deutsch);
    // In German the same entry gives its stored page path unchanged.
    EXPECT_EQ(Seitenpfad_fuer(e), QStringLiteral("/k/html/heide.htm"));
}
