// The key window's publishing commands: the export command with its page
// check, save questions and restored state, and "&HTML erzeugen" with the
// backup of a changed text. The scripted dialog layer answers; the base
// directory is a temporary folder.
#include "textwindow/frmbook_hilfen.h"

#include "platform/farben.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/gruppentabelle.h"
#include "shared/wartehinweis.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <optional>

namespace {

using Antwort = Dialoge::Antwort;

// The lead "...2" joins the first couplet to the second; the other leads end in names. "rot"
// occurs once, so edits can find it by searching, and "Nebria" shows that a page was built from
// this key. The characters all fit Latin-1, so toLatin1() writes them without loss.
const QString kSchluessel = QStringLiteral(
    "#1\tFl\u00fcgel rot ...2 \r\n"
    "-\tFl\u00fcgel blau ...Carabus \r\n"
    "#2\tKopf gro\u00df ...Nebria \r\n"
    "-\tKopf klein ...Amara \r\n");

// A page missing, older, as old as or newer than the text's last change:
// built only in the first two cases.
struct Seitenalter
{
    const char* was;
    // Added to the time of the text's last change to give the page its file time: -60 makes it a
    // minute older, 60 a minute newer. nullopt means that there is no page.
    std::optional<int> seiteVorSekunden;   // page's time against the text's last change
    bool gebaut;
};
const QList<Seitenalter> kSeitenalter = {
    {"fehlt", std::nullopt, true},
    {"älter", -60, true},
    {"gleich alt", 0, false},
    {"neuer", 60, false},
};

// The frame's tab strip as the command selects it.
struct Tabspion : Ladeumgebung
{
    // Registers itself as the program's load environment for as long as it lives. The destructor
    // sets nullptr and does not bring back an earlier environment, so two of these must not
    // overlap.
    Tabspion() { Ladeumgebung::setzen(this); }
    ~Tabspion() override { Ladeumgebung::setzen(nullptr); }
    Ladeziel* textfensterErzeugen() override { return nullptr; }
    void textfensterVerwerfen(Ladeziel*) override {}
    void textfensterWiederSchliessen(Ladeziel*) override {}
    void tabsSetzen(int) override {}
    // Keeps the whole order of selections, since the tab may move several times during one command
    // and a test may care only about the last.
    void tabWaehlen(int index) override { gewaehlt << index; }
    void tabBeschriften(int, const QString&) override {}
    bool fliesstextVorgewaehlt() const override { return false; }
    void export_test(int) override {}
    QList<int> gewaehlt;
};

// Builds a group "carab" under a temporary base directory, with "ascii" for key texts and "texte"
// for pages. The helpers then put a key, its page and its pending changes into a chosen state
// before a command runs.
class Veroeffentlichen : public Buchfenster
{
protected:
    void SetUp() override
    {
        Buchfenster::SetUp();
        // The settings outlive the test, so the earlier base directory is kept for TearDown.
        stammVorher = Einstellungen.Stammverzeichnis;
        // The slash at the end matters: the paths below are made by plain concatenation.
        stamm = m_ordner.filePath(QStringLiteral("bt")) + QLatin1Char('/');
        Einstellungen.Stammverzeichnis = stamm;
        Einstellungen.Bearbeiter = QStringLiteral("1");
        // The group's entry and folders are there before the group table is built and the group is
        // selected. A failed ASSERT in SetUp keeps the test body from running on a half-made
        // group.
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("carab1"), QStringLiteral("kurzform"), QStringLiteral("carab")));
        ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/ascii")));
        ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/texte")));
        Gruppentabelle_anlegen();
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        ascii = stamm + QStringLiteral("carab/ascii/");
        seite = stamm + QStringLiteral("carab/texte/heide.htm");
    }
    void TearDown() override
    {
        Buchfenster::TearDown();
        Gruppentabelle_anlegen();
        Einstellungen.Stammverzeichnis = stammVorher;
    }

    // A window with the key saved as `name` in the group's folder of key
    // texts (the edition's word: unnamed), its record as the loader makes
    // it, last changed at `zeit`.
    frmBook& schluessel(const QString& name, const QDateTime& zeit = QDateTime::currentDateTime())
    {
        // An unnamed key gets no file, and its record is made with an empty path and name. A named
        // one is written to disk with the same text the window shows, so it starts out unchanged.
        const bool unbenannt = name == Edition::aktuell().ohneNamen;
        if (!unbenannt)
            schreiben(ascii + name, kSchluessel.toLatin1());
        frmBook& f = unbenannt ? fenster(kSchluessel) : fenster(kSchluessel, name, ascii + name);
        // The next statement replaces the whole record, so the view that came with the window is
        // saved first and put back afterwards.
        const QString ansicht = f.eintrag().Ansicht;
        f.eintrag() = unbenannt ? Eintrag_fuer(QString(), QString(), zeit, stamm, QStringLiteral("carab"))
                                : Eintrag_fuer(ascii + name, name, zeit, stamm, QStringLiteral("carab"));
        f.eintrag().Ansicht = ansicht;
        return f;
    }

    // The page as an old one, `sekunden` away from `aenderung`; none without.
    void seiteAnlegen(std::optional<int> sekunden, const QDateTime& aenderung)
    {
        // Tests call this in a loop on the same path. Removing the page first keeps one from an
        // earlier round out of the "missing" case.
        QFile::remove(seite);
        if (!sekunden)
            return;
        // "alt" marks a page that was not built again; the tests compare the content with it.
        schreiben(seite, "alt");
        QFile datei(seite);
        // The time is set after the content, because writing would change it again. setFileTime
        // needs an open file, and ReadWrite opens it without cutting off the content. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(aenderung.addSecs(*sekunden), QFileDevice::FileModificationTime));
    }

    // An edit of the display the raw text does not have yet: "rot" becomes
    // "grün" in the first couplet.
    static void anzeigeBearbeiten(frmBook& f)
    {
        f.Ziel_zeigen(QStringLiteral("#1"));
        f.r_text().setSelStart(f.r_text().find(QStringLiteral("rot"), 0));
        f.r_text().setSelLength(3);
        f.r_text().setSelText(QStringLiteral("gr\u00fcn"));
        // Set by hand: this flag marks the display as ahead of the raw text, which is what makes
        // the commands ask about carrying it over.
        f.eintrag().Fixieren_offen = true;
    }

    static void geaendert(frmBook& f)
    {
        // "Pterostichus" occurs only in this changed version, so finding it in a file or page
        // proves that the window's text was used and not the one first saved.
        f.zieltext().setText(kSchluessel + QStringLiteral("#3\tneu ...Pterostichus \r\n"));
        f.eintrag().Geaendert = true;
        f.setzeSichernFarbe(Farben::offeneArbeit());
    }

    QString stamm;
    QString stammVorher;
    QString ascii;
    QString seite;
};

TEST_F(Veroeffentlichen, ExportbefehlBautDieSeiteNurWennSieFehltOderAelterIst)
{
    // Whole seconds, as file times compare.
    const QDateTime aenderung = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    for (const Seitenalter& fall : kSeitenalter) {
        SCOPED_TRACE(fall.was);
        RahmenAttrappe rahmen;
        seiteAnlegen(fall.seiteVorSekunden, aenderung);
        frmBook& f = schluessel(QStringLiteral("heide.txt"), aenderung);
        SkriptDialoge dialoge;
        f.mnuExport_Click();
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(rahmen.exportdialoge, 1);
        const QByteArray inhalt = lesen(seite);
        // Differing from "alt" is not enough, as empty content would differ too; a built page must
        // also hold a word of the key.
        EXPECT_EQ(inhalt != "alt" && inhalt.contains("Nebria"), fall.gebaut) << inhalt.left(80).constData();
        Texttabelle::programm().leeren();
    }
}

TEST_F(Veroeffentlichen, ExportbefehlUebertraegtOffeneAnzeigeVorDerSeite)
{
    RahmenAttrappe rahmen;
    const QDateTime aenderung = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    frmBook& f = schluessel(QStringLiteral("heide.txt"), aenderung);
    // The page is current for the raw text; the display holds an edit.
    schreiben(seite, "alt");
    // The page was written just now and the text dates from an hour ago, so by age alone nothing
    // would be built. Only carrying the edit over can make a new page necessary.
    anzeigeBearbeiten(f);
    SkriptDialoge dialoge;
    // The order counts: carrying the display over changes the raw text, and that change is what
    // the second question asks about.
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen"), Antwort::Ja)
        .meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Antwort::Nein);
    f.mnuExport_Click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("Fl\u00fcgel gr\u00fcn")));
    // The page is Windows-1252.
    EXPECT_TRUE(lesen(seite).contains("Fl\xfcgel gr\xfcn"));
    // Saving was declined, so the text stays marked as changed. The page holds the edit all the
    // same, which means it was built from the window's raw text and not from heide.txt.
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_EQ(rahmen.exportdialoge, 1);
}

// The four texts get the numbers 1 to 4 in the order they are made: a, b, the unchanged one, c.
// The command runs from b while text 3 is current, so a mix-up between the calling window and the
// current text would show.
TEST_F(Veroeffentlichen, ExportbefehlFragtJedenGeaendertenTextDerReiheNach)
{
    RahmenAttrappe rahmen;
    Tabspion tabs;
    frmBook& a = schluessel(QStringLiteral("a.txt"));
    frmBook& b = schluessel(QStringLiteral("b.txt"));
    frmBook& ohne = schluessel(QStringLiteral("unveraendert.txt"));
    frmBook& c = schluessel(QStringLiteral("c.txt"));
    for (frmBook* f : {&a, &b, &c})
        geaendert(*f);
    // Written after b's time was taken, so the page is not older than the text.
    schreiben(stamm + QStringLiteral("carab/texte/b.htm"), "alt");
    ASSERT_TRUE(Texttabelle::programm().Aktueller_Text_setzen(3));
    // A check mark can only be set on something checkable, so this has to come first.
    b.DDE()->setCheckable(true);
    b.DDE()->setChecked(true);
    b.eintrag().Namen_geprueft = true;
    // The dialog opens on the text that was current, with the name check off.
    int aktuellBeimDialog = 0;
    // Starts with the value the test rejects, as does the 0 above. If the dialog never opened,
    // both checks would fail instead of passing unnoticed.
    bool ddeBeimDialog = true;
    // Runs while the export dialog is open, the only moment at which the switched-off name check
    // can be seen; the command turns it on again before it returns.
    rahmen.beimExportdialog = [&] {
        aktuellBeimDialog = Texttabelle::programm().Aktueller_Text();
        ddeBeimDialog = b.DDE()->isChecked() || b.eintrag().Namen_geprueft;
    };

    SkriptDialoge dialoge;
    // Cancel is not offered: each question is Yes or No.
    dialoge.meldung(QStringLiteral("speichern in a.txt?"), Antwort::Nein)
        .meldung(QStringLiteral("speichern in b.txt?"), Antwort::Ja)
        .meldung(QStringLiteral("speichern in c.txt?"), Antwort::Nein);
    // No for a must not end the round: b is still asked and saved, and c is asked after it. The
    // unchanged third text gets no question.
    b.mnuExport_Click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    for (const auto& aufruf : dialoge.protokoll()) {
        EXPECT_EQ(aufruf.knoepfe, Dialoge::Knoepfe::JaNein) << aufruf.text.toStdString();
    }
    EXPECT_TRUE(a.eintrag().Geaendert);
    EXPECT_FALSE(b.eintrag().Geaendert);
    EXPECT_TRUE(c.eintrag().Geaendert);
    // The files show what the answers did: a and c keep the text first written, and b has the
    // added couplet.
    EXPECT_EQ(lesen(ascii + QStringLiteral("a.txt")), kSchluessel.toLatin1());
    EXPECT_TRUE(lesen(ascii + QStringLiteral("b.txt")).contains("Pterostichus"));
    EXPECT_EQ(lesen(ascii + QStringLiteral("c.txt")), kSchluessel.toLatin1());
    EXPECT_FALSE(ohne.eintrag().Geaendert);

    EXPECT_EQ(rahmen.exportdialoge, 1);
    EXPECT_EQ(aktuellBeimDialog, 3);
    EXPECT_EQ(Texttabelle::programm().Aktueller_Text(), 3);
    ASSERT_FALSE(tabs.gewaehlt.isEmpty());
    // Tabs count from 0 and texts from 1, so text 3 is tab 2. Only the last selection counts,
    // since the command may select other tabs on its way.
    EXPECT_EQ(tabs.gewaehlt.last(), 2);
    EXPECT_FALSE(ddeBeimDialog);
    EXPECT_TRUE(b.DDE()->isChecked());
    EXPECT_TRUE(b.eintrag().Namen_geprueft);
}

// The backup's name depends on the key. With a name, heide.txt gives heide.tmp; without one, the
// window's number leads, so the third window gives 3_Ohne_Namen.txt.
TEST_F(Veroeffentlichen, HtmlBefehlSichertGeaendertenTextUndBautDieSeite)
{
    struct Fall
    {
        const char* was;
        QString name;
        bool aendern;
        QString sicherung;   // below the group's "ascii" folder; "" = none
    };
    const QString ohne = Edition::aktuell().ohneNamen;
    const QList<Fall> faelle = {
        {"benannt, geändert", QStringLiteral("heide.txt"), true, QStringLiteral("heide.tmp")},
        {"benannt, unverändert", QStringLiteral("heide.txt"), false, QString()},
        {"unbenannt in Fenster 3", ohne, true, QStringLiteral("3_Ohne_Namen.txt")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        RahmenAttrappe rahmen;
        Wartespion warten;
        // Two keys opened beforehand make the tested one number 3, which the name of the unnamed
        // backup relies on.
        schluessel(QStringLiteral("eins.txt"));
        schluessel(QStringLiteral("zwei.txt"));
        frmBook& f = schluessel(fall.name);
        if (fall.aendern)
            geaendert(f);
        SkriptDialoge dialoge;
        f.mnuHTML_Click();
        EXPECT_TRUE(dialoge.alleBeantwortet());
        // Lists both kinds of backup name, so a backup of the wrong kind or one too many fails the
        // comparison as well.
        const QStringList tmp = QDir(ascii).entryList({QStringLiteral("*.tmp"), QStringLiteral("*_Ohne_Namen.txt")});
        EXPECT_EQ(tmp, fall.sicherung.isEmpty() ? QStringList() : QStringList{fall.sicherung});
        if (!fall.sicherung.isEmpty()) {
            EXPECT_TRUE(lesen(ascii + fall.sicherung).contains("Pterostichus"));
        }
        // The text itself is not saved.
        EXPECT_EQ(f.eintrag().Geaendert, fall.aendern);
        // An unnamed key has no file of its own to compare, and its page would not be heide.htm.
        if (fall.name != ohne) {
            EXPECT_EQ(lesen(ascii + fall.name), kSchluessel.toLatin1());
            EXPECT_TRUE(lesen(seite).contains("Nebria"));
        }
        // Shown before the build, hidden at the end.
        ASSERT_FALSE(warten.protokoll.isEmpty());
        EXPECT_EQ(warten.protokoll.first(), QStringLiteral("zeigen"));
        EXPECT_EQ(warten.protokoll.last(), QStringLiteral("verbergen"));
        // Each showing needs its own hiding, however many steps of the command show the notice.
        EXPECT_EQ(warten.protokoll.count(QStringLiteral("zeigen")), warten.protokoll.count(QStringLiteral("verbergen")));
        // The next round uses the same folder. Without this, heide.tmp from the changed case would
        // be found in the unchanged one, where no backup is expected.
        for (const QString& datei : tmp)
            QFile::remove(ascii + datei);
        QFile::remove(seite);
        Texttabelle::programm().leeren();
    }
}

TEST_F(Veroeffentlichen, HtmlBefehlMeldetSicherungDieNichtGehtUndBautDieSeiteTrotzdem)
{
    RahmenAttrappe rahmen;
    frmBook& f = schluessel(QStringLiteral("heide.txt"));
    geaendert(f);
    // A folder where the backup would go: it cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(ascii + QStringLiteral("heide.tmp")));
    SkriptDialoge dialoge;
    // The message has to name the full path of the backup. It is the only one scripted: the
    // command reports the failure and goes on without a question.
    dialoge.meldung(QStringLiteral("Die Sicherungsdatei ") + ascii + QStringLiteral("heide.tmp konnte nicht"));
    f.mnuHTML_Click();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(f.eintrag().Geaendert);
    // The new couplet is in the page although neither the text nor its backup could be found on
    // disk with it.
    EXPECT_TRUE(lesen(seite).contains("Pterostichus"));
}

// Either answer settles the pending edit, so the flag is cleared in both rounds. Ja brings "gelb"
// into the raw text, the page and a backup; Nein leaves it out of all three.
TEST_F(Veroeffentlichen, HtmlBefehlUebertraegtOderVerwirftOffeneAnzeige)
{
    for (const Antwort antwort : {Antwort::Ja, Antwort::Nein}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        RahmenAttrappe rahmen;
        frmBook& f = schluessel(QStringLiteral("heide.txt"));
        f.Ziel_zeigen(QStringLiteral("#1"));
        f.r_text().setSelStart(f.r_text().find(QStringLiteral("rot"), 0));
        f.r_text().setSelLength(3);
        f.r_text().setSelText(QStringLiteral("gelb"));
        f.eintrag().Fixieren_offen = true;
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("in den Rohtext übertragen"), antwort);
        f.mnuHTML_Click();
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_FALSE(f.eintrag().Fixieren_offen);
        const bool uebertragen = antwort == Antwort::Ja;
        EXPECT_EQ(f.zieltext().text().contains(QStringLiteral("gelb")), uebertragen);
        // The test does not remove the page between rounds. The page from the Ja round holds
        // "gelb", so the Nein round passes only if the page is written again.
        EXPECT_EQ(lesen(seite).contains("gelb"), uebertragen);
        // A carried edit changes the text: its backup is written.
        EXPECT_EQ(QFile::exists(ascii + QStringLiteral("heide.tmp")), uebertragen);
        // The backup from the Ja round would otherwise be taken for one made in the Nein round.
        QFile::remove(ascii + QStringLiteral("heide.tmp"));
        Texttabelle::programm().leeren();
    }
}

} // namespace

namespace {

TEST_F(Veroeffentlichen, StartseitenbefehlVerlinktStillUndEinZweiterLaufAendertNichts)
{
    const QString start = stamm + QStringLiteral("carab/html/body_start.htm");
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/html")));
    // The key's file name is in small letters, but the link must keep the page's own spelling
    // "Heide".
    schreiben(start, "<HTML><HEAD></HEAD><BODY>Heide und Wald</BODY></HTML>");
    schreiben(seite, "<HTML></HTML>");
    frmBook& f = schluessel(QStringLiteral("heide.txt"));
    auto* befehl = f.findChild<QAction*>(QStringLiteral("mnuStartseite"));
    ASSERT_TRUE(befehl);
    SkriptDialoge dialoge;
    befehl->trigger();
    const QByteArray erster = lesen(start);
    EXPECT_TRUE(erster.contains("<A HREF=\"../texte/heide.htm\">Heide</A>")) << erster.constData();
    befehl->trigger();
    // The linked word is still on the page, so a second run that linked it again would change the
    // bytes.
    EXPECT_EQ(lesen(start), erster);
    EXPECT_TRUE(dialoge.protokoll().isEmpty());
}

TEST_F(Veroeffentlichen, StartseitenbefehlMeldetFehlendeStartseite)
{
    // Setting the group up put a start page in place; the author removed it.
    ASSERT_TRUE(QFile::remove(stamm + QStringLiteral("carab/html/body_start.htm")));
    frmBook& f = schluessel(QStringLiteral("heide.txt"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Startseite_verlinken"));
    f.findChild<QAction*>(QStringLiteral("mnuStartseite"))->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // The command reports the missing start page and must not create one itself.
    EXPECT_FALSE(QFile::exists(stamm + QStringLiteral("carab/html/body_start.htm")));
}

} // namespace

// The entries need two things: an upload that is present and a host name. The test goes through
// neither, upload without host, and both, opening a new key for each state.
TEST_F(Veroeffentlichen, HochladeeintraegeBrauchenDasHochladenUndNennenIhrenServer)
{
    {
        frmBook& ohne = schluessel(QStringLiteral("heide.txt"));
        EXPECT_FALSE(ohne.mnuExport_1()->isEnabled());
        EXPECT_FALSE(ohne.mnuExport_2()->isEnabled());
        Texttabelle::programm().leeren();
    }
    Hochladespion hochladen;
    SkriptDialoge dialoge;
    // Without a host there is nowhere to send to.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname"), QString()));
    // Each entry has its own host, hostname for the first and hostname2 for the second, so both
    // are emptied.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname2"), QString()));
    {
        frmBook& ohneHost = schluessel(QStringLiteral("heide.txt"));
        ohneHost.Form_Load();   // as the frame does when it opens a key
        EXPECT_FALSE(ohneHost.mnuExport_1()->isEnabled());
        EXPECT_FALSE(ohneHost.mnuExport_2()->isEnabled());
        EXPECT_EQ(ohneHost.mnuExport_1()->text(), QStringLiteral("&1 HTML exportieren FTP1"));
        Texttabelle::programm().leeren();
    }
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname"), QStringLiteral("haupt.example.org")));
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("ftp1"), QStringLiteral("hostname2"), QStringLiteral("test.example.org")));
    frmBook& f = schluessel(QStringLiteral("heide.txt"));
    // Comes after the host names are written, because the entries take their state and their text
    // from them.
    f.Form_Load();
    ASSERT_TRUE(f.mnuExport_1()->isEnabled());
    ASSERT_TRUE(f.mnuExport_2()->isEnabled());
    EXPECT_EQ(f.mnuExport_1()->text(), QStringLiteral("&1 HTML exportieren : haupt.example.org"));
    EXPECT_EQ(f.mnuExport_2()->text(), QStringLiteral("&2 HTML exportieren : test.example.org"));
    f.mnuExport_1()->trigger();
    f.mnuExport_2()->trigger();
    // Each entry passes on its own window and its own number, in the order triggered. The extra
    // parentheses keep the macro from splitting the argument at the commas inside the braces.
    EXPECT_EQ(hochladen.aufrufe, (QList<QPair<QObject*, int>>{{&f, 1}, {&f, 2}}));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Veroeffentlichen, HochladenBautDieSeiteVorherNurWennSieFehltOderAelterIst)
{
    const QDateTime aenderung = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    for (const Seitenalter& fall : kSeitenalter) {
        SCOPED_TRACE(fall.was);
        Hochladespion hochladen;
        Wartespion warten;
        seiteAnlegen(fall.seiteVorSekunden, aenderung);
        frmBook& f = schluessel(QStringLiteral("heide.txt"), aenderung);
        // What the upload finds when it is handed the key.
        QByteArray beimHochladen;
        QStringList wartenBeimHochladen;
        // Page and notice are recorded at the moment of the upload. Looking only after the call
        // could not tell a page built before sending from one built later.
        hochladen.beimHochladen = [&] {
            beimHochladen = lesen(seite);
            wartenBeimHochladen = warten.protokoll;
        };
        SkriptDialoge dialoge;
        f.Export_NurText(2);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(hochladen.aufrufe, (QList<QPair<QObject*, int>>{{&f, 2}}));
        // Judges the page as the upload saw it, so a late build counts as none.
        EXPECT_EQ(beimHochladen != "alt" && beimHochladen.contains("Nebria"), fall.gebaut)
            << beimHochladen.left(80).constData();
        // The waiting frame shows during the upload and is gone after it.
        ASSERT_FALSE(wartenBeimHochladen.isEmpty());
        EXPECT_EQ(wartenBeimHochladen.last(), QStringLiteral("zeigen"));
        EXPECT_EQ(warten.protokoll.count(QStringLiteral("zeigen")), warten.protokoll.count(QStringLiteral("verbergen")));
        EXPECT_EQ(warten.protokoll.last(), QStringLiteral("verbergen"));
        Texttabelle::programm().leeren();
    }
}

TEST_F(Veroeffentlichen, HochladenUebertraegtOffeneAnzeigeVorDerSeite)
{
    Hochladespion hochladen;
    const QDateTime aenderung = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
    frmBook& f = schluessel(QStringLiteral("heide.txt"), aenderung);
    schreiben(seite, "alt");
    anzeigeBearbeiten(f);
    QByteArray beimHochladen;
    hochladen.beimHochladen = [&] { beimHochladen = lesen(seite); };
    SkriptDialoge dialoge;
    // Unlike the export command, the upload asks only about the display; no question about saving
    // is scripted.
    dialoge.meldung(QStringLiteral("in den Rohtext übertragen"), Antwort::Ja);
    f.Export_NurText(1);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(f.zieltext().text().contains(QStringLiteral("Fl\u00fcgel gr\u00fcn")));
    // Each ü is the single byte FC in Windows-1252. The escapes end where they should, because
    // neither "g" nor "n" is a hex digit.
    EXPECT_TRUE(beimHochladen.contains("Fl\xfcgel gr\xfcn")) << beimHochladen.left(80).constData();
}

TEST_F(Veroeffentlichen, UnvollstaendigesProfilOeffnetDenExportdialogNachDemWarten)
{
    Hochladespion hochladen;
    hochladen.ausgang = Textexport::Ausgang::Profil_unvollstaendig;
    RahmenAttrappe rahmen;
    Wartespion warten;
    QStringList wartenBeimDialog;
    rahmen.beimExportdialog = [&] { wartenBeimDialog = warten.protokoll; };
    frmBook& f = schluessel(QStringLiteral("heide.txt"));
    schreiben(seite, "aktuell");
    SkriptDialoge dialoge;
    f.Export_NurText(1);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(rahmen.exportdialoge, 1);
    // By the time the dialog opens, the notice has been shown once and hidden again, so it does
    // not stay up behind the dialog. The next check makes sure that nothing is added afterwards.
    EXPECT_EQ(wartenBeimDialog, (QStringList{QStringLiteral("zeigen"), QStringLiteral("verbergen")}));
    EXPECT_EQ(warten.protokoll, wartenBeimDialog);
}

TEST_F(Veroeffentlichen, EinFensterDasWaehrendDesHochladensSchliesstEndetSauber)
{
    Hochladespion hochladen;
    hochladen.ausgang = Textexport::Ausgang::Profil_unvollstaendig;
    RahmenAttrappe rahmen;
    Wartespion warten;
    frmBook& f = schluessel(QStringLiteral("heide.txt"));
    schreiben(seite, "aktuell");
    // The window closes while its own command is still running, so the command has to notice this
    // when the upload returns.
    hochladen.beimHochladen = [&] { EXPECT_TRUE(f.close()); };
    SkriptDialoge dialoge;
    f.Export_NurText(1);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // Only the address of the window is used from here on; 0 means that the table no longer holds
    // it.
    EXPECT_EQ(Texttabelle::programm().indexVon(&f), 0);
    // The same outcome opens the dialog in the test before. Here the window that asked for it is
    // gone, so it must stay closed, while the notice still has to be hidden.
    EXPECT_EQ(rahmen.exportdialoge, 0);
    EXPECT_EQ(warten.protokoll.last(), QStringLiteral("verbergen"));
}
