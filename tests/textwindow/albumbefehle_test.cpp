// A key's own album from its window: made or opened by the "Abb&ildungen"
// menu and linked both ways, filled for a selected name from the popup with
// a reference for each picture, and thumbnails of it dropped on the display.
#include "textwindow/frmbook_hilfen.h"

#include "albums/albumdienste.h"
#include "albums/bilderzufuegen.h"
#include "platform/farben.h"
#include "shared/albumanlage.h"
#include "shared/albumvorgaben.h"
#include "shared/fenstertag.h"
#include "shared/zieheintrag.h"
#include "support/albumbeobachter_attrappe.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"
#include "textwindow/abbildungshinweis.h"
#include "textwindow/linkrahmen.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

#include <functional>

using Antwort = Dialoge::Antwort;

namespace {

const QString kSchluessel = QStringLiteral(
    "Laufkäfer der Heide\r\n"
    "\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...3 \r\n"
    "#2\tKopf groß ...Carabus \r\n"
    "-\tKopf klein ...Nebria \r\n"
    "#3\tBeine lang ...Cychrus \r\n"
    "-\tBeine kurz ...Amara \r\n");

// The album store making a key's album: the table row with its title and
// cell size, the window told, and (empty source) the add-pictures dialog for
// the new album's number. Put back what stood before when it goes.
class Albumanlage_Fake : public Albumanlage
{
public:
    Albumanlage_Fake() : m_vorher(Albumanlage::instanz()) { Albumanlage::setzen(this); }
    ~Albumanlage_Fake() override { Albumanlage::setzen(&m_vorher); }

    int Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft) override
    {
        aufrufe << name + QLatin1Char('/') + herkunft;
        const int n = alben.albumAnlegen(false);
        alben.album(n).Titel = alben.album(n).Pfad = Edition::aktuell().tabellenalbum;
        alben.album(n).Zellgroesse = Albumvorgaben.Zellgroesse;
        Albumfenster::instanz().albumGemacht(n);
        if (herkunft.isEmpty())
            Bilder_hinzufuegen_Dialog::instanz().zeigen(n, QString());
        return n;
    }

    QStringList aufrufe;

private:
    Albumanlage& m_vorher;
};

// The add-pictures dialog and the album windows: notes both, and lets a test
// add pictures where the dialog would.
class Bilderdialog_Fake : public Albumbeobachter_Attrappe
{
public:
    void zeigen(int album, const QString& muster) override
    {
        Albumbeobachter_Attrappe::zeigen(album, muster);
        if (zufuegen)
            zufuegen(album);
    }
    std::function<void(int)> zufuegen;
};

class Albumdateien_Fake : public Albumdateien
{
public:
    Albumdateien_Fake() { Albumdatei_Dienst::setzen(this); }
    ~Albumdateien_Fake() override { Albumdatei_Dienst::setzen(nullptr); }
    bool speichern(int) override { return false; }
    bool speichernUnter(int) override { return false; }
    void dialogZeigen() override { ++dialoge; }
    void oeffnen(const QString&) override {}
    int dialoge = 0;
};

class Linkrahmen_Fake : public Linkrahmen
{
public:
    Linkrahmen_Fake() { Linkrahmen::setzen(this); }
    ~Linkrahmen_Fake() override { Linkrahmen::setzen(nullptr); }
    bool entwurf() const override { return false; }
    void albumVorholen(int album) override { vorgeholt << album; }
    void bild_zeigen(int, int) override {}
    void albumEinzeilig(int album) override { einzeilig << album; }
    int albumNutzbreite(int) const override { return nutzbreite; }

    QList<int> vorgeholt;
    QList<int> einzeilig;
    int nutzbreite = 470;
};

Bild_Eintrag bild(const QString& pfad)
{
    Bild_Eintrag b;
    b.Pfad = pfad;
    b.Dateiname = QFileInfo(pfad).fileName();
    return b;
}

class Albumbefehle : public Buchfenster
{
protected:
    void SetUp() override
    {
        Buchfenster::SetUp();
        m_stamm = m_ordner.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir(m_ordner.path()).mkpath(QStringLiteral("carab/bilder")));
        m_vorher = Einstellungen;
        Einstellungen.Stammverzeichnis = m_stamm;
        Einstellungen.Gruppenverzeichnis = m_stamm + QStringLiteral("carab/");
        Albumvorgaben.Zellgroesse = 151;
        Auswahl_Bildnummern.clear();
    }
    void TearDown() override
    {
        Einstellungen = m_vorher;
        Buchfenster::TearDown();
    }

    frmBook& offen(const QString& leitziffer = QStringLiteral("#2"))
    {
        frmBook& f = fenster(kSchluessel, QStringLiteral("carab_heide.txt"), m_stamm + QStringLiteral("carab/carab_heide.txt"));
        f.eintrag().Gruppe = QStringLiteral("carab");
        f.show();
        f.Ziel_zeigen(leitziffer);
        return f;
    }

    static void waehlen(frmBook& f, const QString& text)
    {
        const int stelle = f.r_text().find(text, 0, RichBox::FindOption::NoHighlight);
        ASSERT_GE(stelle, 0);
        f.r_text().setSelStart(stelle);
        f.r_text().setSelLength(static_cast<int>(text.size()));
    }

    void datei(const QString& name) { schreiben(m_stamm + QStringLiteral("carab/bilder/") + name, "x"); }

    QString m_stamm;
    Albumanlage_Fake m_anlage;
    Bilderdialog_Fake m_dialog;
    Albumdateien_Fake m_dateien;
    Linkrahmen_Fake m_rahmen;

private:
    Einstellungswerte m_vorher;
};

} // namespace

TEST_F(Albumbefehle, NeuesAlbumVerknuepftBeideRichtungen)
{
    frmBook& f = offen();
    const int text = Fensternummer(&f);
    f.mnuFileNew()->trigger();

    ASSERT_EQ(Albumtabelle::programm().Albumanzahl(), 1);
    EXPECT_EQ(m_anlage.aufrufe, QStringList{QStringLiteral("leer/")});
    EXPECT_EQ(f.eintrag().Albumnummer, 1);
    EXPECT_EQ(Albumtabelle::programm().album(1).Tabellenname, QStringLiteral("carab_heide.txt"));
    // The dialog fills the new album by its number, its window still hidden.
    EXPECT_EQ(m_dialog.nur(QStringLiteral("dialog")), QStringList{QStringLiteral("dialog 1 ''")});
    EXPECT_EQ(m_dialog.nur(QStringLiteral("titel")),
              QStringList{QStringLiteral("titel 1 Album 1: Verknüpft mit Bestimmungstabelle : %1").arg(text)});
    EXPECT_EQ(m_rahmen.einzeilig, QList<int>{1});

    // A second album is refused; the link stays.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Für diese Bestimmungstabelle existiert schon ein Album"));
    f.mnuFileNew()->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(dialoge.protokoll().value(0).titel, QStringLiteral("Album anlegen"));
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), 1);
    EXPECT_EQ(f.eintrag().Albumnummer, 1);
}

TEST_F(Albumbefehle, OeffneAlbumLaesstEinLeeresVerknuepftesAlbum)
{
    frmBook& f = offen();
    f.mnuFileOpen()->trigger();
    // Even when the open-album dialog is cancelled the key keeps its album.
    EXPECT_EQ(m_anlage.aufrufe, QStringList{QStringLiteral("leer/leer")});
    EXPECT_TRUE(m_dialog.nur(QStringLiteral("dialog")).isEmpty());
    EXPECT_EQ(f.eintrag().Albumnummer, 1);
    EXPECT_EQ(Albumtabelle::programm().album(1).Tabellenname, QStringLiteral("carab_heide.txt"));
    EXPECT_EQ(m_dateien.dialoge, 1);

    // With the album there only the dialog opens.
    f.mnuFileOpen()->trigger();
    EXPECT_EQ(m_anlage.aufrufe.size(), 1);
    EXPECT_EQ(m_dateien.dialoge, 2);
}

TEST_F(Albumbefehle, MusterDesGewaehltenNamens)
{
    datei(QStringLiteral("Carab_Nebria_1.jpg"));
    datei(QStringLiteral("carab_x.jpg"));
    const QString gruppe = m_stamm + QStringLiteral("carab/");
    const struct
    {
        const char* name;
        const char* muster;
    } faelle[] = {
        {"Nebria", "carab_Nebria*"},   // case aside
        {"nebria_1", "carab_nebria_1*"},
        {"Amara", ""},                 // no such file: the stem alone
        {"*", ""},                     // never a wildcard
        {"N?bria", ""},
        {"../bilder/Carab", ""},       // never a path
        {"x\\..", ""},
        {"Nebria\nx", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Bildmuster(gruppe, QStringLiteral("carab"), QString::fromUtf8(fall.name)),
                  QString::fromUtf8(fall.muster))
            << fall.name;
    }
    // Without a "bilder" folder nothing matches.
    EXPECT_EQ(Bildmuster(m_stamm, QStringLiteral("carab"), QStringLiteral("Nebria")), QString());
    EXPECT_EQ(Schluesselstamm(QStringLiteral("carab-x_y.z.txt")), QStringLiteral("carab"));
    EXPECT_EQ(Schluesselstamm(QStringLiteral("heide.txt")), QStringLiteral("heide"));
}

TEST_F(Albumbefehle, EintragDerDreiFormen)
{
    const QString stamm = QStringLiteral("/bt/");
    const struct
    {
        const char* pfad;
        bool englisch;
        const char* eintrag;
    } faelle[] = {
        {"/bt/carab/bilder/Nebria.jpg", false, "Nebria.jpg"},            // in the group
        {"/bt/amara/bilder/Amara.jpg", false, "amara/bilder/Amara.jpg"}, // below the base
        {"/fremd/bilder/x.jpg", false, "/fremd/bilder/x.jpg"},           // elsewhere
        {"/bt/Carab/bilder/y.jpg", false, "Carab/bilder/y.jpg"},         // the group compared with case
        {"/fremd/Bilder/X.jpg", true, "X.jpg"},                          // English: the file name
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Abbildungseintrag(bild(QString::fromUtf8(fall.pfad)), stamm, QStringLiteral("carab"), fall.englisch),
                  QString::fromUtf8(fall.eintrag))
            << fall.pfad;
    }
}

TEST_F(Albumbefehle, SpaltenAusBreiteUndZelle)
{
    EXPECT_EQ(Spalten_fuer(470, 151, 9), 3);
    EXPECT_EQ(Spalten_fuer(5, 2, 9), 2);    // halves to the even number
    EXPECT_EQ(Spalten_fuer(7, 2, 9), 4);
    EXPECT_EQ(Spalten_fuer(470, 0, 9), 9);  // no cell size: no columns from it
    EXPECT_EQ(Spalten_fuer(-1, 151, 9), 9); // no window
}

TEST_F(Albumbefehle, AbbildungFuegtBilderInDialogreihenfolgeEin)
{
    datei(QStringLiteral("carab_Nebria_a.jpg"));
    for (const bool fliesstext : {true, false}) {
        frmBook& f = offen();
        if (fliesstext)
            f.mnuText_Click();
        // The album holds one picture already; entry 1 keeps its name.
        f.mnuFileOpen()->trigger();
        Albumtabelle& alben = Albumtabelle::programm();
        const int album = f.eintrag().Albumnummer;
        alben.bildSetzen(album, 1, bild(m_stamm + QStringLiteral("carab/bilder/carab_Nebria_a.jpg")), QImage());
        f.abba() = QStringList{QStringLiteral("EIGEN.JPG")};
        m_dialog.ereignisse.clear();
        m_dialog.zufuegen = [&](int a) {
            // File 2 added as picture 3 (beyond the list), file 3 already
            // held as picture 1, file 1 not chosen.
            alben.bildSetzen(a, 2, bild(QStringLiteral("/fremd/z.jpg")), QImage());
            alben.bildSetzen(a, 3, bild(m_stamm + QStringLiteral("amara/bilder/b.jpg")), QImage());
            Auswahl_Bildnummern = {0, 3, 1};
        };
        waehlen(f, QStringLiteral("Nebria "));
        f.popBild()->trigger();

        EXPECT_EQ(m_dialog.nur(QStringLiteral("dialog")), QStringList{QStringLiteral("dialog %1 'carab_Nebria*'").arg(album)});
        EXPECT_EQ(m_rahmen.vorgeholt.value(0), album);
        EXPECT_EQ(alben.album(album).Spalten, 3);
        // Behind the whole selection, the blank included, in dialog order.
        // Running text waits for "Fixieren"; the couplet view carries them
        // at once, after which the figures are numbered as the raw text
        // names them.
        const QString hinweise = fliesstext ? QStringLiteral("[Abb.3] [Abb.1]") : QStringLiteral("[Abb.1] [Abb.2]");
        EXPECT_EQ(f.abba(), fliesstext ? (QStringList{QStringLiteral("EIGEN.JPG"), QString(), QStringLiteral("amara/bilder/b.jpg")})
                                       : (QStringList{QStringLiteral("amara/bilder/b.jpg"), QStringLiteral("EIGEN.JPG")}));
        EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Nebria  ") + hinweise)) << fliesstext;
        const int hinweis = f.r_text().find(hinweise, 0, RichBox::FindOption::NoHighlight);
        EXPECT_EQ(f.r_text().selStart(), hinweis + hinweise.size());
        f.r_text().setSelStart(hinweis + 2);
        EXPECT_TRUE(f.r_text().selBold());
        EXPECT_EQ(f.r_text().selColor(), Farben::palette(4));
        EXPECT_EQ(f.eintrag().Fixieren_offen, fliesstext);
        EXPECT_EQ(f.zieltext().text().contains(QStringLiteral("Nebria  [amara/bilder/b.jpg] [EIGEN.JPG]")), !fliesstext);
        f.eintrag().Fixieren_offen = false;
        f.eintrag().Geaendert = false;
        Texttabelle::programm().leeren();
        alben.leeren();
        m_rahmen.vorgeholt.clear();
    }
}

TEST_F(Albumbefehle, AbbildungOhneTrefferUndOhneZugefuegtes)
{
    frmBook& f = offen();
    waehlen(f, QStringLiteral("Nebria"));
    const QString vorher = f.r_text().text();
    f.popBild()->trigger();
    // No album yet: an empty linked one is made; no file matches, so the
    // dialog filters by the stem; nothing was added, nothing goes in.
    EXPECT_EQ(m_anlage.aufrufe, QStringList{QStringLiteral("leer/leer")});
    EXPECT_EQ(f.eintrag().Albumnummer, 1);
    EXPECT_EQ(m_dialog.nur(QStringLiteral("dialog")), QStringList{QStringLiteral("dialog 1 ''")});
    EXPECT_EQ(Auswahl_Bildnummern, QList<int>{0});
    EXPECT_EQ(f.r_text().text(), vorher);
    EXPECT_TRUE(f.abba().isEmpty());
}

TEST_F(Albumbefehle, AbbildungMitWildcardOderPfadSuchtNichts)
{
    // Read as a pattern or a path each would name this file.
    datei(QStringLiteral("carab_Neb_1.jpg"));
    for (const QString& name : {QStringLiteral("Neb*"), QStringLiteral("N?b"), QStringLiteral("../carab/bilder/carab_Neb")}) {
        frmBook& f = offen();
        f.r_text().setSelStart(0);
        f.r_text().setSelText(name);
        f.r_text().setSelStart(0);
        f.r_text().setSelLength(static_cast<int>(name.size()));
        f.popBild()->trigger();
        EXPECT_EQ(m_dialog.nur(QStringLiteral("dialog")), QStringList{QStringLiteral("dialog 1 ''")}) << name.toStdString();
        f.eintrag().Fixieren_offen = false;
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        m_dialog.ereignisse.clear();
    }
}

TEST_F(Albumbefehle, ThumbnailNurAusDemEigenenAlbum)
{
    frmBook& f = offen();
    f.mnuFileOpen()->trigger();
    QTextEdit* anzeige = f.findChild<QTextEdit*>(QStringLiteral("r_text"));
    const auto ablegen = [&](int quelle, int nummer) {
        Zieh_Eintrag.Quellalbum = quelle;
        Zieh_Eintrag.Bildnummer = nummer;
        QMimeData daten;
        daten.setData(Zieh_Format(), QByteArray::number(nummer));
        QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(anzeige->viewport(), &hinein);
        ASSERT_TRUE(hinein.isAccepted());
        QDropEvent ablage(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(anzeige->viewport(), &ablage);
    };

    // From another album: refused, nothing goes in.
    const QString vorher = f.r_text().text();
    {
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("DRAG & DROP ist nur von dem verknüpften Album aus möglich\n"
                                       "Kopieren oder schieben Sie die Abbildung erst in Album  1"));
        ablegen(2, 4);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(dialoge.protokoll().value(0).titel, QStringLiteral("Abbildungshinweis einfügen"));
    }
    EXPECT_EQ(f.r_text().text(), vorher);

    // From the key's album: the reference replaces the selection and the
    // caret stands in front of it; the figure list stays.
    waehlen(f, QStringLiteral("klein"));
    const int stelle = f.r_text().selStart();
    ablegen(1, 4);
    EXPECT_EQ(f.r_text().ausschnitt(stelle, 9), QStringLiteral(" [Abb.4] "));
    EXPECT_EQ(f.r_text().selStart(), stelle);
    EXPECT_EQ(f.r_text().selLength(), 0);
    f.r_text().setSelStart(stelle + 3);
    EXPECT_TRUE(f.r_text().selBold());
    EXPECT_EQ(f.r_text().selColor(), Farben::palette(12));
    EXPECT_TRUE(f.abba().isEmpty());
    f.eintrag().Fixieren_offen = false;
}

TEST_F(Albumbefehle, EnglischeAusgabe)
{
    EnglischeAusgabe englisch;
    datei(QStringLiteral("carab_Nebria.jpg"));
    frmBook& f = offen();
    EXPECT_EQ(f.mnuFileNew()->text(), QStringLiteral("New &album..."));
    EXPECT_EQ(f.mnuFileOpen()->text(), QStringLiteral("&Open album"));
    EXPECT_EQ(f.popBild()->text(), QStringLiteral("Figure"));

    Albumtabelle& alben = Albumtabelle::programm();
    m_dialog.zufuegen = [&](int a) {
        alben.bildSetzen(a, 1, bild(m_stamm + QStringLiteral("amara/bilder/b.jpg")), QImage());
        Auswahl_Bildnummern = {1};
    };
    waehlen(f, QStringLiteral("Nebria"));
    f.popBild()->trigger();
    EXPECT_EQ(m_anlage.aufrufe, QStringList{QStringLiteral("empty/empty")});
    EXPECT_TRUE(f.r_text().text().contains(QStringLiteral("Nebria [fig.1]")));
    EXPECT_EQ(f.abba(), QStringList{QStringLiteral("b.jpg")});

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("There is already an album for this identification key"));
    f.mnuFileNew()->trigger();
    dialoge.meldung(QStringLiteral("Drag & drop is only possible with the connected album\n"
                                   "copy ore drag the figure to album  1"));
    Zieh_Eintrag.Quellalbum = -1;
    f.r_text_DragDrop();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(dialoge.protokoll().value(0).titel, QStringLiteral("Create album"));
    EXPECT_EQ(dialoge.protokoll().value(1).titel, QStringLiteral("Insert pointer to picture"));
    f.eintrag().Fixieren_offen = false;
}
