// Clicks in a key window's display, with real mouse events: the album
// follows the lead, and coloured runs are acted on or only picked.
#include "textwindow/frmbook_hilfen.h"

#include "platform/programmstart.h"
#include "shared/albumbeobachter.h"
#include "textwindow/linkrahmen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextEdit>

namespace {

struct StartAttrappe : Programmstart
{
    StartAttrappe() { Programmstart::setzen(this); }
    ~StartAttrappe() override { Programmstart::setzen(nullptr); }
    bool starten(const QString&, const QStringList&) override { return false; }
    bool oeffnen(const QString& adresse) override
    {
        geoeffnet << adresse;
        return true;
    }
    QStringList geoeffnet;
};

struct LinkrahmenAttrappe : Linkrahmen, Albumbeobachter
{
    LinkrahmenAttrappe()
    {
        Linkrahmen::setzen(this);
        Albumfenster::setzen(this);
    }
    ~LinkrahmenAttrappe() override
    {
        Linkrahmen::setzen(nullptr);
        Albumfenster::setzen(nullptr);
    }
    bool entwurf() const override { return unten; }
    void albumVorholen(int album) override { ereignisse << QStringLiteral("vorholen %1").arg(album); }
    void bild_zeigen(int album, int bild) override
    {
        ereignisse << QStringLiteral("bild_zeigen %1/%2").arg(album).arg(bild);
    }
    void albumGemacht(int) override {}
    void bildEingetragen(int, int) override {}
    void bildGeaendert(int, int) override {}
    void bildEntfernt(int, int) override {}
    void albumEntfernt(int) override {}
    void umnummeriert(int, int) override {}
    void anordnenGewuenscht(int) override { ++anordnungen; }

    bool unten = false;
    QStringList ereignisse;
    int anordnungen = 0;   // the album window laid out again
};

const QString kAnzeige = QStringLiteral(
    "Carabus\r\nsiehe Bembidion\r\n#1\tFlügel ...12 [Abb.2] >>>http://example.org/x\r\n"
    "#2\tBeine [Abb.5] weiter\r\n");

class Linkklick : public Buchfenster
{
protected:
    frmBook& anzeigefenster()
    {
        frmBook& f = fenster(QStringLiteral("roh"), QStringLiteral("carabus.txt"), QStringLiteral("/fehlt/carabus.txt"));
        f.show();
        RichBox& box = f.r_text();
        box.setText(kAnzeige);
        for (const char* lauf : {"Bembidion", "#1", "...12", "[Abb.2]", ">>>http://example.org/x", "#2", "[Abb.5]"}) {
            const QString s = QString::fromUtf8(lauf);
            box.setSelStart(static_cast<int>(kAnzeige.indexOf(s)));
            box.setSelLength(static_cast<int>(s.size()));
            box.setSelColor(QColor(0, 0, 255));
        }
        box.setSelStart(0);
        return f;
    }

    // An album of three pictures for the window's text.
    void albumAnlegen(frmBook& f)
    {
        Albumtabelle& alben = Albumtabelle::programm();
        alben.albumAnlegen(true);
        const int album = alben.albumAnlegen(false);
        for (int i = 1; i <= 3; ++i) {
            Bild_Eintrag b;
            b.Dateiname = b.Pfad = QStringLiteral("b%1.jpg").arg(i);
            alben.bildSetzen(album, i, b, QImage());
        }
        f.eintrag().Albumnummer = album;
    }

    // A click that puts the caret just in front of the `nach`-th character
    // of `wort` in the display.
    static void klicken(frmBook& f, const QString& wort, int nach, Qt::MouseButton knopf = Qt::LeftButton,
                        Qt::KeyboardModifiers umschalt = Qt::NoModifier)
    {
        auto* edit = f.findChild<QTextEdit*>(QStringLiteral("r_text"));
        const int unsere = static_cast<int>(kAnzeige.indexOf(wort)) + nach;
        const int qt = unsere - static_cast<int>(kAnzeige.left(unsere).count(u'\n'));
        QTextCursor c(edit->document());
        c.setPosition(qt);
        const QRect r = edit->cursorRect(c);
        QTest::mouseClick(edit->viewport(), knopf, umschalt, QPoint(r.x(), r.center().y()));
    }

    static QString marken()
    {
        QString m;
        for (int i = 1; i <= 3; ++i)
            m += Albumtabelle::programm().Abbildungsmarke(1, i).isEmpty() ? u'-' : u'1';
        return m;
    }

    StartAttrappe m_start;
    LinkrahmenAttrappe m_rahmen;
};

} // namespace

TEST_F(Linkklick, WeblinkWirdGeoeffnetUndDieAuswahlFaelltZusammen)
{
    frmBook& f = anzeigefenster();
    klicken(f, QStringLiteral(">>>http"), 5);
    EXPECT_EQ(m_start.geoeffnet, QStringList{QStringLiteral("http://example.org/x")});
    EXPECT_EQ(f.zustand().Verweistext, QStringLiteral(">>>http://example.org/x"));
    EXPECT_EQ(f.eintrag().Schreibmarke, kAnzeige.indexOf(QLatin1String(">>>http")) + 5);
    EXPECT_EQ(f.r_text().selLength(), 0);
}

TEST_F(Linkklick, ModifikatorenUndAndereKnoepfeFolgenNicht)
{
    frmBook& f = anzeigefenster();
    const int lauf = static_cast<int>(kAnzeige.indexOf(QLatin1String(">>>http")));
    // (Shift with a click extends the selection, so it is a drag.)
    for (Qt::KeyboardModifier taste : {Qt::ControlModifier, Qt::AltModifier}) {
        klicken(f, QStringLiteral(">>>http"), 5, Qt::LeftButton, taste);
        EXPECT_TRUE(m_start.geoeffnet.isEmpty());
        EXPECT_EQ(f.zustand().Verweistext, QStringLiteral(">>>http://example.org/x"));
        // The run stays selected.
        EXPECT_EQ(f.r_text().selStart(), lauf);
        EXPECT_EQ(f.r_text().selLength(), 23);
    }
    // Right and middle button only remember the caret.
    f.zustand().Verweistext.clear();
    f.r_text().setSelStart(lauf + 4);
    klicken(f, QStringLiteral(">>>http"), 6, Qt::RightButton);
    EXPECT_EQ(f.zustand().Maustaste, 100);
    EXPECT_EQ(f.eintrag().Schreibmarke, f.r_text().selStart());
    klicken(f, QStringLiteral(">>>http"), 7, Qt::MiddleButton);
    EXPECT_EQ(f.zustand().Maustaste, 200);
    EXPECT_EQ(f.eintrag().Schreibmarke, f.r_text().selStart());
    EXPECT_TRUE(m_start.geoeffnet.isEmpty());
    EXPECT_TRUE(f.zustand().Verweistext.isEmpty());
}

TEST_F(Linkklick, NachDemZiehenBleibtNurDieSchreibmarke)
{
    frmBook& f = anzeigefenster();
    const int lauf = static_cast<int>(kAnzeige.indexOf(QLatin1String(">>>http")));
    f.r_text().setSelStart(lauf + 2);
    f.r_text().setSelLength(6);
    f.r_text_MouseDown(Qt::LeftButton, Qt::NoModifier);
    f.r_text_MouseUp(Qt::NoModifier);
    EXPECT_EQ(f.eintrag().Schreibmarke, lauf + 2);
    EXPECT_TRUE(m_start.geoeffnet.isEmpty());
    EXPECT_TRUE(f.zustand().Verweistext.isEmpty());
    EXPECT_EQ(f.r_text().selLength(), 6);
}

TEST_F(Linkklick, AlbumFolgtDemLead)
{
    frmBook& f = anzeigefenster();
    albumAnlegen(f);
    Albumtabelle& alben = Albumtabelle::programm();

    // Whole album off: the lead's figures are marked, one past the album
    // marks nothing, a lead without figures clears them all.
    klicken(f, QStringLiteral("Flügel"), 2);
    EXPECT_EQ(marken(), QStringLiteral("-1-"));
    EXPECT_GT(m_rahmen.anordnungen, 0);
    // Plain text brings the album window to the front.
    EXPECT_EQ(m_rahmen.ereignisse, QStringList{QStringLiteral("vorholen 1")});
    klicken(f, QStringLiteral("Beine"), 2);
    EXPECT_EQ(marken(), QStringLiteral("---"));
    klicken(f, QStringLiteral("Flügel"), 2);
    klicken(f, QStringLiteral("Carabus"), 2);
    EXPECT_EQ(marken(), QStringLiteral("---"));

    // Whole album on: the first figure becomes the first picture shown, the
    // marks stay; without a figure nothing changes.
    f.eintrag().Ganzes_Album = 1;
    klicken(f, QStringLiteral("Flügel"), 2);
    EXPECT_EQ(alben.album(1).Erstes_Bild, 2);
    EXPECT_EQ(marken(), QStringLiteral("---"));
    m_rahmen.anordnungen = 0;
    klicken(f, QStringLiteral("Carabus"), 2);
    EXPECT_EQ(alben.album(1).Erstes_Bild, 2);
    EXPECT_EQ(m_rahmen.anordnungen, 0);

    // "Entwurf" down: the album stays as it is.
    f.eintrag().Ganzes_Album = 0;
    m_rahmen.unten = true;
    m_rahmen.anordnungen = 0;
    klicken(f, QStringLiteral("Flügel"), 2);
    EXPECT_EQ(marken(), QStringLiteral("---"));
    EXPECT_EQ(m_rahmen.anordnungen, 0);
}

TEST_F(Linkklick, AbbildungOeffnenUndMitStrgBlaettern)
{
    frmBook& f = anzeigefenster();
    albumAnlegen(f);
    Albumtabelle& alben = Albumtabelle::programm();
    m_rahmen.unten = true;

    // Ctrl on the figure the album starts with changes nothing; on another
    // it scrolls there.
    alben.Erstes_Bild_setzen(1, 2);
    m_rahmen.anordnungen = 0;
    klicken(f, QStringLiteral("[Abb.2]"), 3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(m_rahmen.anordnungen, 0);
    alben.Erstes_Bild_setzen(1, 1);
    klicken(f, QStringLiteral("[Abb.2]"), 3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(alben.album(1).Erstes_Bild, 2);
    EXPECT_GT(m_rahmen.anordnungen, 0);
    EXPECT_TRUE(m_rahmen.ereignisse.isEmpty());

    // A plain click opens the picture and lays the album out from it.
    alben.Erstes_Bild_setzen(1, 1);
    m_rahmen.ereignisse.clear();
    klicken(f, QStringLiteral("[Abb.2]"), 3);
    EXPECT_EQ(f.zustand().Verweistext, QStringLiteral("[Abb.2"));
    EXPECT_EQ(m_rahmen.ereignisse, QStringList{QStringLiteral("bild_zeigen 1/2")});
    EXPECT_EQ(alben.album(1).Erstes_Bild, 2);
}

TEST_F(Linkklick, TextKopierenInGespeicherterForm)
{
    frmBook& f = anzeigefenster();
    f.abba() = QStringList{QStringLiteral("A.JPG"), QStringLiteral("CARABUS.JPG")};
    QString text = QStringLiteral("siehe [Abb.2] und [Abb.7]");
    f.Text_kopieren(text);
    EXPECT_EQ(text, QStringLiteral("siehe [CARABUS.JPG] und [Abb.7]"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}
