// Saving a key window's text as the author does it: the save dispatch, the
// plain and the formatted save with their conversion questions, Save As, a
// write that fails, and the offers after a formatted save. The scripted
// dialog layer answers every question.
#include "textwindow/frmbook_hilfen.h"

#include "platform/cp1252.h"
#include "platform/farben.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/gruppentabelle.h"
#include "shared/wartehinweis.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <unistd.h>

namespace {

using Antwort = Dialoge::Antwort;

// Each lead already ends in a blank before its CR LF, which is what the formatting leaves after a
// result. The text read back from a formatted file can therefore be compared with this one
// directly.
const QString kSchluessel = QStringLiteral(
    "#1\tFl\u00fcgel rot [abb1.jpg] ...2 \r\n"
    "-\tFl\u00fcgel blau [siehe oben] ...Carabus \r\n"
    "#2\tKopf gro\u00df ...Nebria \r\n"
    "-\tKopf klein ...Amara \r\n");

// Short bytes that no save of the key would produce, so a file that still holds them was not
// written to.
const QByteArray kAltRtf = "{\\rtf1 alt}";

// Gives each test a base directory of its own with the two groups carab and silph, carab being the
// current one. The program's settings and its group table are shared by the whole process, so
// SetUp points them here and TearDown turns them back.
class Speichern_im_Fenster : public Buchfenster
{
protected:
    void SetUp() override
    {
        Buchfenster::SetUp();
        // Must be remembered before the setting is overwritten, since TearDown has no other source
        // for it.
        stammVorher = Einstellungen.Stammverzeichnis;
        stamm = m_ordner.filePath(QStringLiteral("bt")) + QLatin1Char('/');
        Einstellungen.Stammverzeichnis = stamm;
        Einstellungen.Bearbeiter = QStringLiteral("1");
        for (const QString& kurz : {QStringLiteral("carab"), QStringLiteral("silph")}) {
            // The group's entry and its folder have to exist before the group table is built from
            // the settings below, and the table before a group can be chosen from it. The "1" in
            // the entry's name is the same as the Bearbeiter set above.
            ASSERT_TRUE(Ini_schreiben(kurz + QStringLiteral("1"), QStringLiteral("kurzform"), kurz));
            ASSERT_TRUE(QDir().mkpath(stamm + kurz + QStringLiteral("/ascii")));
        }
        Gruppentabelle_anlegen();
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        ascii = stamm + QStringLiteral("carab/ascii/");
    }
    void TearDown() override
    {
        Buchfenster::TearDown();
        // Built again only after the base fixture has finished its own teardown, so that the two
        // groups of this test do not linger in the table.
        Gruppentabelle_anlegen();
        Einstellungen.Stammverzeichnis = stammVorher;
    }

    // A window with the key, named `name` in the group's folder of key
    // texts (unnamed for the edition's word), its record as the loader
    // makes it, with unsaved changes and the first couplet on view.
    frmBook& schluessel(const QString& name)
    {
        const bool unbenannt = name == Edition::aktuell().ohneNamen;
        frmBook& f = unbenannt ? fenster(kSchluessel) : fenster(kSchluessel, name, ascii + name);
        if (!unbenannt) {
            // The record is replaced as a whole in the next statement, which would also drop the
            // view the window was opened with. It is therefore kept aside and put back.
            const QString ansicht = f.eintrag().Ansicht;
            f.eintrag() = Eintrag_fuer(ascii + name, name, QDateTime::currentDateTime(), stamm,
                                       QStringLiteral("carab"));
            f.eintrag().Ansicht = ansicht;
        }
        // The flag and the colour of the save button belong together: a save has to clear both, a
        // failed or cancelled one has to leave both. Setting them here lets the tests see the
        // difference.
        f.eintrag().Geaendert = true;
        f.setzeSichernFarbe(Farben::offeneArbeit());
        f.Ziel_zeigen(QStringLiteral("#1"));
        return f;
    }

    // Strikes the "rot" of the first lead, in the display only; the raw text is not touched. The
    // first couplet must be on view, as `schluessel` leaves it, or the search finds nothing.
    static void durchstreichen(frmBook& f)
    {
        f.r_text().setSelStart(f.r_text().find(QStringLiteral("rot"), 0));
        f.r_text().setSelLength(3);
        f.r_text().setSelStrikeThru(true);
    }

    // A strike in the display of heide.rtf (and a word typed beside it when
    // `getippt`), pending, saved formatted: whether the display's edits are
    // still pending afterwards, as "Fixieren" shows them.
    bool gestrichenGespeichert(bool getippt)
    {
        // The name ends in .rtf and there is a strike, so the dispatch takes the formatted save
        // without a conversion question.
        frmBook& f = schluessel(QStringLiteral("heide.rtf"));
        durchstreichen(f);
        if (getippt) {
            // An empty selection makes this an insertion: "hell" goes in directly before the
            // struck word, and the display reads "hellrot" while the raw text still has "rot".
            f.r_text().setSelStart(f.r_text().find(QStringLiteral("rot"), 0));
            f.r_text().setSelLength(0);
            f.r_text().setSelText(QStringLiteral("hell"));
        }
        f.eintrag().Fixieren_offen = true;
        f.setzeEditFarbe(Farben::offeneArbeit());
        SkriptDialoge dialoge;
        // The author agrees to the carry, the strike then refuses it with a message, and the save
        // goes on regardless up to its offer of a page.
        dialoge.meldung(QStringLiteral("in den Rohtext übertragen"), Antwort::Ja)
            .meldung(QStringLiteral("durchgestrichenen Text"))
            .meldung(QStringLiteral("auch als HTML-Datei"), Antwort::Nein);
        EXPECT_TRUE(f.mnuFileSave_Click());
        // The file holds the key from the raw text, also when "hell" was typed: that word is in
        // the display alone. This is why it has to stay pending.
        EXPECT_EQ(rtfGelesen(ascii + QStringLiteral("heide.rtf"))->text(), kSchluessel);
        EXPECT_FALSE(f.eintrag().Geaendert);
        EXPECT_EQ(f.editFarbe().isValid(), f.eintrag().Fixieren_offen);
        return f.eintrag().Fixieren_offen;
    }

    // The saved rich text as the program reads it back.
    static std::unique_ptr<RichBox> rtfGelesen(const QString& pfad)
    {
        // A failed load is recorded but still returns a box, never null, so callers may use the
        // result at once. A fatal assertion is not possible in a function that returns a value.
        auto box = std::make_unique<RichBox>();
        QString fehler;
        EXPECT_TRUE(box->loadFile(pfad, RichBox::Format::Rtf, &fehler)) << fehler.toStdString();
        return box;
    }

    // Both `stamm` and `ascii` end in a slash; file and folder names are appended to them
    // directly.
    QString stamm;
    QString ascii;
    QString stammVorher;
};

} // namespace

TEST_F(Speichern_im_Fenster, FormatiertAusDerPaaransichtDerGanzeSchluessel)
{
    const QString pfad = ascii + QStringLiteral("heide.rtf");
    frmBook& f = schluessel(QStringLiteral("heide.rtf"));
    // A reference typed in display form into the raw text.
    const QString roh = kSchluessel + QStringLiteral("#3\tBeine [Abb.2] ...Amara \r\n");
    // Only the raw text gets the third couplet; the display stays on the first. Whatever the file
    // holds of couplets 2 and 3 must come from the raw text.
    f.zieltext().setText(roh);
    // References in display form count from 1, so [Abb.2] means the second entry, B.JPG.
    f.abba() = {QStringLiteral("A.JPG"), QStringLiteral("B.JPG")};
    const QString anzeige = f.r_text().text();
    const QByteArray anzeigeRtf = f.r_text().textRTF();
    // Guards the point of the test: if the display showed the whole key, a file made from it would
    // pass as well.
    ASSERT_FALSE(anzeige.contains(QLatin1String("#2")));

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("auch als HTML-Datei gespeichert werden?"), Antwort::Nein);
    EXPECT_TRUE(f.mnuFileSave_Click());

    // The whole key, a reference in display form under its name.
    const auto gelesen = rtfGelesen(pfad);
    QString erwartet = roh;
    erwartet.replace(QStringLiteral("[Abb.2]"), QStringLiteral("[B.JPG]"));
    EXPECT_EQ(gelesen->text(), erwartet);
    // Bracketed text is formatted alike whether it names a picture or, like [siehe oben], does
    // not.
    for (const QString& spanne :
         {QStringLiteral("[abb1.jpg]"), QStringLiteral("[siehe oben]"), QStringLiteral("[B.JPG]")}) {
        ASSERT_GE(gelesen->find(spanne, 0), 0) << spanne.toStdString();
        // `find` has already moved the selection to the hit, so only its length is left to set.
        gelesen->setSelLength(int(spanne.size()));
        EXPECT_TRUE(gelesen->selBold()) << spanne.toStdString();
        EXPECT_EQ(gelesen->selColor(), Farben::palette(4)) << spanne.toStdString();
    }
    // The lead numbers keep the display's formats.
    gelesen->setSelStart(0);
    gelesen->setSelLength(2);
    EXPECT_TRUE(gelesen->selBold());

    // The display and its figure list stay as they were.
    EXPECT_EQ(f.r_text().text(), anzeige);
    // Equal text would not reveal a changed format, hence the comparison of the RTF too. The save
    // formats the whole key without disturbing what the author has on view.
    EXPECT_EQ(f.r_text().textRTF(), anzeigeRtf);
    EXPECT_EQ(f.abba(), (QStringList{QStringLiteral("A.JPG"), QStringLiteral("B.JPG")}));
    EXPECT_FALSE(f.eintrag().Geaendert);
    EXPECT_FALSE(f.sichernFarbe().isValid());
}

TEST_F(Speichern_im_Fenster, WegeUndUmwandlungsfragen)
{
    const QString ohneNamen = Edition::aktuell().ohneNamen;
    // `Dispatch` lets the save command choose the way by name and strike, `NurText` and
    // `Formatiert` call one way directly, and `Knopf` clicks the window's button.
    enum Befehl { Dispatch, NurText, Formatiert, Knopf };
    // What became of a file: its old bytes are untouched, it now holds the key, or it was deleted.
    enum Datei { Alt, Neu, Weg };
    struct Fall
    {
        const char* was;
        QString name;
        Befehl befehl;
        bool durchgestrichen;
        QList<QPair<QString, Antwort>> fragen;   // "" = Save As, cancelled
        bool gespeichert;
        QString nameDanach;
        Datei txt;
        Datei rtf;
    };
    const QString txtFrage = QStringLiteral("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?");
    const QString rtfFrage = QStringLiteral("Soll die formatierte Datei als Nur-Text gespeichert werden ?");
    // The warning about struck text is not a message of its own but the head of the conversion
    // question, so the two are joined where both apply.
    const QString durch = QStringLiteral("Sie haben noch durchgestrichenen Text in der Tabelle stehen\n\n");
    const QString loescheTxt = QStringLiteral("Soll die Datei ") + ascii + QStringLiteral("x.txt gelöscht werden ?");
    const QString loescheRtf = QStringLiteral("Soll die Datei ") + ascii + QStringLiteral("x.rtf gelöscht werden ?");
    const QString html = QStringLiteral("auch als HTML-Datei");
    // Each row lists its questions in the order they must come. In "rtf Ja" the plain save of
    // x.rtf asks to convert, writes x.txt, renames the record and then offers to delete x.rtf.
    // "rtf Nein" saves formatted instead and so ends with the page offer, which a plain save does
    // not make. With a strike, "Nein" to the formatted save writes nothing, as plain text would
    // lose the strike; without one it falls back to the plain save.
    const QList<Fall> faelle = {
        {"unbenannt", ohneNamen, Dispatch, false, {{QString(), Antwort::Abbrechen}}, false, ohneNamen, Alt, Alt},
        {"Sicherung", QStringLiteral("x.tmp"), Dispatch, false,
         {{QStringLiteral("Unbekanntes Dateiformat"), Antwort::Ok}, {QString(), Antwort::Abbrechen}}, false,
         QStringLiteral("x.tmp"), Alt, Alt},
        {"Ablage", QStringLiteral("Zwischenablage"), Dispatch, false,
         {{QStringLiteral("Unbekanntes Dateiformat"), Antwort::Ok}, {QString(), Antwort::Abbrechen}}, false,
         QStringLiteral("Zwischenablage"), Alt, Alt},
        {"txt durchgestrichen", QStringLiteral("x.txt"), Dispatch, true, {{durch + txtFrage, Antwort::Abbrechen}},
         false, QStringLiteral("x.txt"), Alt, Alt},
        {"txt Knopf", QStringLiteral("x.txt"), Knopf, false, {{loescheRtf, Antwort::Nein}}, true,
         QStringLiteral("x.txt"), Neu, Alt},
        {"Nur-Text durchgestrichen", QStringLiteral("x.txt"), NurText, true, {{durch + txtFrage, Antwort::Ok}},
         false, QStringLiteral("x.txt"), Alt, Alt},
        {"rtf Ja", QStringLiteral("x.rtf"), NurText, false, {{rtfFrage, Antwort::Ja}, {loescheRtf, Antwort::Nein}},
         true, QStringLiteral("x.txt"), Neu, Alt},
        {"rtf Ja, Zwilling weg", QStringLiteral("x.rtf"), NurText, false,
         {{rtfFrage, Antwort::Ja}, {loescheRtf, Antwort::Ja}}, true, QStringLiteral("x.txt"), Neu, Weg},
        {"rtf Nein", QStringLiteral("x.rtf"), NurText, false,
         {{rtfFrage, Antwort::Nein}, {loescheTxt, Antwort::Nein}, {html, Antwort::Nein}}, true,
         QStringLiteral("x.rtf"), Alt, Neu},
        {"rtf Abbrechen", QStringLiteral("x.rtf"), NurText, false, {{rtfFrage, Antwort::Abbrechen}}, false,
         QStringLiteral("x.rtf"), Alt, Alt},
        {"txt Ja", QStringLiteral("x.txt"), Formatiert, false,
         {{txtFrage, Antwort::Ja}, {loescheTxt, Antwort::Ja}, {html, Antwort::Nein}}, true,
         QStringLiteral("x.rtf"), Weg, Neu},
        {"txt Ja durchgestrichen", QStringLiteral("x.txt"), Formatiert, true,
         {{durch + txtFrage, Antwort::Ja}, {loescheTxt, Antwort::Nein}, {html, Antwort::Nein}}, true,
         QStringLiteral("x.rtf"), Alt, Neu},
        {"txt Nein durchgestrichen", QStringLiteral("x.txt"), Formatiert, true, {{durch + txtFrage, Antwort::Nein}},
         false, QStringLiteral("x.txt"), Alt, Alt},
        {"txt Nein", QStringLiteral("x.txt"), Formatiert, false,
         {{txtFrage, Antwort::Nein}, {loescheRtf, Antwort::Nein}}, true, QStringLiteral("x.txt"), Neu, Alt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString txt = ascii + QStringLiteral("x.txt");
        const QString rtf = ascii + QStringLiteral("x.rtf");
        // Both twins lie on disk before every case, so the offer to delete the other one can come
        // up, and an untouched file is known by its old bytes.
        schreiben(txt, "alt");
        schreiben(rtf, kAltRtf);
        frmBook& f = schluessel(fall.name);
        if (fall.durchgestrichen)
            durchstreichen(f);
        SkriptDialoge dialoge;
        // The script is filled before the command runs, because the save asks and gets its answers
        // within the one call. An empty question stands for the file dialog, which is closed
        // without a choice.
        for (const auto& [frage, antwort] : fall.fragen) {
            if (frage.isEmpty())
                dialoge.dateiSpeichern(std::nullopt);
            else
                dialoge.meldung(frage, antwort);
        }
        bool gespeichert = false;
        switch (fall.befehl) {
        case Dispatch: gespeichert = f.mnuFileSave_Click(); break;
        case NurText: gespeichert = f.mnuTextSave_Click(); break;
        case Formatiert: gespeichert = f.mnuRichTextSave_Click(); break;
        case Knopf:
            // The mouse click needs a window that is shown, and it returns nothing. Whether the
            // save went through is read from the record's flag instead.
            f.show();
            QTest::mouseClick(f.Sichern(), Qt::LeftButton);
            gespeichert = !f.eintrag().Geaendert;
            break;
        }
        EXPECT_EQ(gespeichert, fall.gespeichert);
        EXPECT_EQ(f.eintrag().Geaendert, !fall.gespeichert);
        EXPECT_EQ(f.eintrag().Dateiname, fall.nameDanach);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        const QByteArray txtJetzt = lesen(txt);
        const QByteArray rtfJetzt = lesen(rtf);
        switch (fall.txt) {
        case Alt: EXPECT_EQ(txtJetzt, QByteArray("alt")); break;
        case Neu: EXPECT_EQ(txtJetzt, cp1252::kodieren(kSchluessel)); break;
        case Weg: EXPECT_FALSE(QFile::exists(txt)); break;
        }
        switch (fall.rtf) {
        case Alt: EXPECT_EQ(rtfJetzt, kAltRtf); break;
        // Compared by the text read back, not by bytes, as the RTF source carries the formats as
        // well. The plain file above is compared byte by byte.
        case Neu: EXPECT_EQ(rtfGelesen(rtf)->text(), kSchluessel); break;
        case Weg: EXPECT_FALSE(QFile::exists(rtf)); break;
        }
        // The next case opens its window with an empty text table, free of this one's record.
        Texttabelle::programm().leeren();
    }
}

TEST_F(Speichern_im_Fenster, UmwandlungBenenntTextUndAlbum)
{
    // The twin must exist for the offer to delete it, which the script below answers.
    schreiben(ascii + QStringLiteral("x.rtf"), kAltRtf);
    frmBook& f = schluessel(QStringLiteral("x.rtf"));
    f.setWindowTitle(QStringLiteral("vorher"));
    Albumtabelle& alben = Albumtabelle::programm();
    // One album is created ahead of the text's own, so that the text's album number is at least 1,
    // as the check below requires.
    alben.albumAnlegen(true);
    f.eintrag().Albumnummer = alben.albumAnlegen(false);
    ASSERT_GE(f.eintrag().Albumnummer, 1);
    alben.album(f.eintrag().Albumnummer).Tabellenname = QStringLiteral("x.rtf");

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("als Nur-Text gespeichert"), Antwort::Ja)
        .meldung(QStringLiteral("x.rtf gelöscht werden ?"), Antwort::Nein);
    EXPECT_TRUE(f.mnuTextSave_Click());
    EXPECT_EQ(f.eintrag().Pfad, ascii + QStringLiteral("x.txt"));
    EXPECT_EQ(alben.album(f.eintrag().Albumnummer).Tabellenname, QStringLiteral("x.txt"));
    // The title shows the file's name with a capital first letter: x.txt appears as "X.txt". The
    // old title was set to a fixed word, so an update that did not happen would show.
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Bestimmungstabelle  1: X.txt( 0) - ")))
        << f.windowTitle().toStdString();
    // The second dialog is the offer to delete x.rtf. Its title already names the file just
    // written, x.txt, while its text names the twin.
    EXPECT_EQ(dialoge.protokoll()[1].titel, QStringLiteral("Datei ") + ascii + QStringLiteral("x.txt speichern"));
}

TEST_F(Speichern_im_Fenster, SpeichernUnterAbgebrochen)
{
    frmBook& f = schluessel(QStringLiteral("x.txt"));
    f.setWindowTitle(QStringLiteral("vorher"));
    // A copy, not a reference: the save works on the same record, and a reference would only
    // compare it with itself.
    const Textfenster_Eintrag vorher = f.eintrag();
    SkriptDialoge dialoge;
    dialoge.dateiSpeichern(std::nullopt);
    // The file dialog suggests the present name, and closing it leaves the record, the title, the
    // current group and the disk as they were. The changes stay marked as unsaved.
    EXPECT_FALSE(f.mnuTextSaveAs_Click());
    EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Bestimmungstext speichern"));
    EXPECT_EQ(dialoge.protokoll()[0].vorschlag, QStringLiteral("x.txt"));
    EXPECT_EQ(f.eintrag().Pfad, vorher.Pfad);
    EXPECT_EQ(f.eintrag().Dateiname, vorher.Dateiname);
    EXPECT_EQ(f.eintrag().Gruppe, vorher.Gruppe);
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("vorher"));
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_FALSE(QFile::exists(ascii + QStringLiteral("x.txt")));
}

TEST_F(Speichern_im_Fenster, SpeichernUnterInDenOrdnerEinerAnderenGruppe)
{
    // An unnamed text has no file to go to, so the plain save command leads to the file dialog.
    frmBook& f = schluessel(Edition::aktuell().ohneNamen);
    const QString neu = stamm + QStringLiteral("silph/ascii/neu.txt");
    SkriptDialoge dialoge;
    dialoge.dateiSpeichern(neu);
    EXPECT_TRUE(f.mnuFileSave_Click());
    EXPECT_EQ(lesen(neu), cp1252::kodieren(kSchluessel));
    const Textfenster_Eintrag& e = f.eintrag();
    EXPECT_EQ(e.Dateiname, QStringLiteral("neu.txt"));
    EXPECT_EQ(e.Pfad, neu);
    // Everything in the record follows from the chosen path: the group from the folder above
    // "ascii", the page from the same name in that group's "texte". The program's current group
    // moves along from carab to silph.
    EXPECT_EQ(e.HTML_Name, QStringLiteral("neu.htm"));
    EXPECT_EQ(e.HTML_Pfad, stamm + QStringLiteral("silph/texte/neu.htm"));
    EXPECT_EQ(e.Gruppenordner, stamm + QStringLiteral("silph/"));
    EXPECT_EQ(e.Gruppe, QStringLiteral("silph"));
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("silph"));
    EXPECT_FALSE(e.Geaendert);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Bestimmungstabelle  1: Neu.txt( 0) - ")))
        << f.windowTitle().toStdString();
}

TEST_F(Speichern_im_Fenster, SpeichernUnterInEinenGewoehnlichenOrdner)
{
    frmBook& f = schluessel(QStringLiteral("x.txt"));
    const QString ablage = m_ordner.filePath(QStringLiteral("ablage"));
    ASSERT_TRUE(QDir().mkpath(ablage));
    // Rich text by its name; without a page path nothing is offered after it.
    SkriptDialoge dialoge;
    // The chosen ending decides the format: the window held x.txt, yet the file is written as rich
    // text without a conversion question.
    dialoge.dateiSpeichern(ablage + QStringLiteral("/neu.rtf"));
    EXPECT_TRUE(f.mnuTextSaveAs_Click());
    EXPECT_EQ(rtfGelesen(ablage + QStringLiteral("/neu.rtf"))->text(), kSchluessel);
    // The folder belongs to no group, so the text keeps the one it had and the current group does
    // not move either.
    EXPECT_EQ(f.eintrag().Gruppe, QStringLiteral("carab"));
    EXPECT_TRUE(f.eintrag().HTML_Pfad.isEmpty());
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Speichern_im_Fenster, SpeichernUnterOhneEndung)
{
    frmBook& f = schluessel(QStringLiteral("x.rtf"));
    SkriptDialoge dialoge;
    // A name without an ending gets .txt and is saved plain. The window's own ending, .rtf, does
    // not count, and no conversion question comes up.
    dialoge.dateiSpeichern(ascii + QStringLiteral("ohne"));
    EXPECT_TRUE(f.mnuTextSaveAs_Click());
    EXPECT_EQ(lesen(ascii + QStringLiteral("ohne.txt")), cp1252::kodieren(kSchluessel));
    EXPECT_EQ(f.eintrag().Dateiname, QStringLiteral("ohne.txt"));
    EXPECT_EQ(f.eintrag().Gruppe, QStringLiteral("carab"));
}

TEST_F(Speichern_im_Fenster, MisslungenesSchreibenLaesstAllesWieEsWar)
{
    const bool root = ::geteuid() == 0;
    struct Fall
    {
        const char* was;
        QString name;
        std::function<void(const QString&)> vorbereiten;   // given the folder of the text
        std::function<bool(frmBook&)> befehl;
        QList<QPair<QString, Antwort>> fragen;
        QString meldung;
    };
    // Puts a folder where the text should go, so the write fails whatever rights the user has,
    // root included. The name is captured by value because the returned function runs long after
    // this call has ended.
    const auto ordnerStattDatei = [](const QString& datei) {
        return [datei](const QString& ordner) { ASSERT_TRUE(QDir(ordner).mkpath(datei)); };
    };
    // In the second case the author has agreed to turn x.rtf into x.txt before the write fails.
    // The record must still say x.rtf afterwards, so the new name may only be taken over once the
    // file is written.
    const QList<Fall> faelle = {
        {"Ziel ist ein Ordner", QStringLiteral("x.txt"), ordnerStattDatei(QStringLiteral("x.txt")),
         [](frmBook& f) { return f.mnuFileSave_Click(); }, {}, QStringLiteral(" in Sub mnuTextSave")},
        {"Umwandlung in einen Ordner", QStringLiteral("x.rtf"), ordnerStattDatei(QStringLiteral("x.txt")),
         [](frmBook& f) { return f.mnuTextSave_Click(); },
         {{QStringLiteral("als Nur-Text gespeichert"), Antwort::Ja}}, QStringLiteral(" in Sub mnuTextSave")},
        {"rtf in einen Ordner", QStringLiteral("x.rtf"), ordnerStattDatei(QStringLiteral("x.rtf")),
         [](frmBook& f) { return f.mnuRichTextSave_Click(); }, {}, QStringLiteral(" in Sub mnuRichTextSave")},
        {"schreibgeschützter Ordner", QStringLiteral("x.txt"),
         [](const QString& ordner) {
             // The folder can be read and entered but takes no new files.
             QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [](frmBook& f) { return f.mnuFileSave_Click(); }, {}, QStringLiteral(" in Sub mnuTextSave")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Root writes into a read-only folder all the same.
        if (root && QString::fromLatin1(fall.was).contains(QLatin1String("schreibgeschützt")))
            continue;
        QTemporaryDir ordner;
        frmBook& f = schluessel(fall.name);
        // Sends the save into this case's own folder instead of the group's. This has to come
        // before the copy of the record below, which is what the record is compared with after the
        // failure.
        f.eintrag().Pfad = ordner.filePath(fall.name);
        f.setWindowTitle(QStringLiteral("vorher"));
        const Textfenster_Eintrag vorher = f.eintrag();
        fall.vorbereiten(ordner.path());
        SkriptDialoge dialoge;
        for (const auto& [frage, antwort] : fall.fragen)
            dialoge.meldung(frage, antwort);
        // The error message comes last, after any conversion question has been answered.
        dialoge.meldung(fall.meldung);
        EXPECT_FALSE(fall.befehl(f));
        // The write right is given back before the checks, so the temporary folder can be cleared
        // away at the end of the round.
        QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(f.eintrag().Geaendert);
        EXPECT_TRUE(f.sichernFarbe().isValid());
        EXPECT_EQ(f.eintrag().Dateiname, vorher.Dateiname);
        EXPECT_EQ(f.eintrag().Pfad, vorher.Pfad);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("vorher"));
        // Neither a partial text nor a helper file is left. The folder placed under the text's
        // name does not count, as only files are listed.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList());
        Texttabelle::programm().leeren();
    }
}

TEST_F(Speichern_im_Fenster, FormatiertAufVollerFestplatte)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString pfad = platte.pfad(QStringLiteral("heide.rtf"));
    // The old file goes onto the volume while there is still room.
    schreiben(pfad, kAltRtf);
    ASSERT_TRUE(platte.fuellen());
    frmBook& f = schluessel(QStringLiteral("heide.rtf"));
    // The record is turned to the full volume only here, since `schluessel` always names a path in
    // the group's folder.
    f.eintrag().Pfad = pfad;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral(" in Sub mnuRichTextSave"));
    EXPECT_FALSE(f.mnuRichTextSave_Click());
    // The author gets the system's own reason for the failure, not just the name of the routine.
    EXPECT_TRUE(dialoge.protokoll()[0].text.contains(QStringLiteral("No space left on device")))
        << dialoge.protokoll()[0].text.toStdString();
    EXPECT_TRUE(f.eintrag().Geaendert);
    EXPECT_EQ(lesen(pfad), kAltRtf);
}

TEST_F(Speichern_im_Fenster, AngeboteNachDemFormatiertenSpeichern)
{
    // `stand` is the publication state shown by the window's export menu item, `mitExport` says
    // whether an upload is set up, `seite` whether a page is written, and `exporte` lists the
    // targets uploaded to.
    struct Fall
    {
        const char* was;
        QString stand;
        bool mitExport;
        QList<QPair<QString, Antwort>> fragen;
        bool seite;
        QList<int> exporte;
    };
    const QString html = QStringLiteral("Soll der Text auch als HTML-Datei gespeichert werden?");
    const QString ftp = QStringLiteral("Soll der Text (ohne Abbildungen!) auch in FTP1 exportiert werden?");
    // Each offer depends on the one before. "Nein" to the page ends them at once, even for a text
    // that is on the internet. After a page was written, the export is offered only when the state
    // says the text is public and an upload is set up: the last two rows share their state and
    // differ in `mitExport` alone.
    const QList<Fall> faelle = {
        {"Nein endet", QStringLiteral("Aktuell im Internet"), true, {{html, Antwort::Nein}}, false, {}},
        {"nicht veröffentlicht", QStringLiteral("Noch nicht veröffentlicht!"), true, {{html, Antwort::Ja}}, true, {}},
        {"im Internet, Nein", QStringLiteral("Öffentlich im Internet"), true,
         {{html, Antwort::Ja}, {ftp, Antwort::Nein}}, true, {}},
        {"im Internet, Ja", QStringLiteral("Aktuell im Internet"), true, {{html, Antwort::Ja}, {ftp, Antwort::Ja}},
         true, {1}},
        {"ohne Hochladen", QStringLiteral("Aktuell im Internet"), false, {{html, Antwort::Ja}}, true, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        RahmenAttrappe rahmen;
        Wartespion warten;
        std::optional<Hochladespion> hochladen;
        if (fall.mitExport)
            hochladen.emplace();
        frmBook& f = schluessel(QStringLiteral("heide.rtf"));
        f.mnuExport2()->setText(fall.stand);
        SkriptDialoge dialoge;
        for (const auto& [frage, antwort] : fall.fragen)
            dialoge.meldung(frage, antwort);
        EXPECT_TRUE(f.mnuRichTextSave_Click());
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Text speichern"));
        EXPECT_EQ(QFile::exists(stamm + QStringLiteral("carab/texte/heide.htm")), fall.seite);
        EXPECT_EQ(rahmen.farbe, fall.seite ? Seitenknopf_gruen() : QColor());
        // Shown while the page is built, hidden again at the end. The save
        // itself shows its share once it has run a while, which a busy
        // machine makes sooner: only the page build's plain wait tells
        // whether a page was built.
        EXPECT_EQ(warten.protokoll.count(QStringLiteral("zeigen")), warten.protokoll.count(QStringLiteral("verbergen")));
        EXPECT_EQ(warten.ohneAnteil > 0, fall.seite);
        if (fall.seite) {
            EXPECT_EQ(warten.protokoll.first(), QStringLiteral("zeigen"));
            EXPECT_EQ(warten.protokoll.last(), QStringLiteral("verbergen"));
        }
        if (hochladen) {
            QList<int> ziele;
            // Every upload must come from this very window, and the targets must match in number
            // and order: {1} after a "Ja", none otherwise.
            for (const auto& [fenster, ziel] : hochladen->aufrufe) {
                EXPECT_EQ(fenster, &f);
                ziele << ziel;
            }
            EXPECT_EQ(ziele, fall.exporte);
        }
        // The next case checks whether the page exists, so this one's must not be left behind.
        // Where no page was written, the call does nothing.
        QFile::remove(stamm + QStringLiteral("carab/texte/heide.htm"));
        Texttabelle::programm().leeren();
    }
}

TEST_F(Speichern_im_Fenster, SeiteNichtGeschriebenEndetDieAngebote)
{
    RahmenAttrappe rahmen;
    Wartespion warten;
    Hochladespion hochladen;
    // The group's page folder is a file: the page cannot be written.
    const QString texte = stamm + QStringLiteral("carab/texte");
    // The folder has to go before a file can take its name. If it is not there to begin with, the
    // call succeeds all the same.
    ASSERT_TRUE(QDir(texte).removeRecursively());
    schreiben(texte, "kein Ordner");
    frmBook& f = schluessel(QStringLiteral("heide.rtf"));
    // With this state a written page would be followed by the export offer. The script holds no
    // answer for one, so it must not come.
    f.mnuExport2()->setText(QStringLiteral("Aktuell im Internet"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("auch als HTML-Datei"), Antwort::Ja).meldung(QStringLiteral("Routine HTML_erzeugen"));
    // The save still counts as done, because the key itself was written. The failed page only ends
    // the offers: the button does not turn green, nothing is uploaded, and the wait is taken down
    // again.
    EXPECT_TRUE(f.mnuRichTextSave_Click());
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_FALSE(rahmen.farbe.isValid());
    EXPECT_TRUE(hochladen.aufrufe.isEmpty());
    EXPECT_EQ(warten.protokoll.last(), QStringLiteral("verbergen"));
}

// Struck-through text refuses the carry into the raw text. The formatted
// file holds the strike: when the display shows nothing else the raw text
// lacks, nothing is left pending; a word typed into it stays pending.
TEST_F(Speichern_im_Fenster, NichtUebertragbareAnzeigeBleibtOffen)
{
    EXPECT_TRUE(gestrichenGespeichert(true));
}

TEST_F(Speichern_im_Fenster, NurGestricheneAnzeigeIstGespeichert)
{
    EXPECT_FALSE(gestrichenGespeichert(false));
}

// Lines deleted from the display and not carried into the raw text ("Nein"
// to that question). Running text shows the whole key: the formatted file
// holds the display as shown, and nothing is left pending. The couplet view
// shows a part only: the file holds the whole key from the raw text, and the
// deletion stays pending, as "Fixieren" shows, for closing to ask about.
TEST_F(Speichern_im_Fenster, AbgelehnteLoeschungenInDerAnzeige)
{
    // The first line, the last line or the whole display is deleted, each in both views, which
    // makes six rounds.
    enum Stelle { Anfang, Ende, Alles };
    for (const bool fliesstext : {true, false}) {
        for (const Stelle stelle : {Anfang, Ende, Alles}) {
            SCOPED_TRACE(testing::Message() << (fliesstext ? "Fließtext" : "Paaransicht") << ", Stelle " << stelle);
            const QString pfad = ascii + QStringLiteral("heide.rtf");
            frmBook& f = schluessel(QStringLiteral("heide.rtf"));
            if (fliesstext)
                f.mnuText_Click();
            // The click is expected to switch the view; a round in the wrong view would prove
            // nothing.
            ASSERT_EQ(f.fliesstext(), fliesstext);
            RichBox& anzeige = f.r_text();
            const QString vorher = anzeige.text();
            const qsizetype zweite = vorher.indexOf(QStringLiteral("\r\n")) + 2;
            // The search starts three characters from the end to step over the closing CR LF. In
            // "a\r\nbc\r\n", 7 characters long, it starts at 4, finds the CR at 1 and gives 3, the
            // start of "bc". With only two lines, the second and the last line start at the same
            // place.
            const qsizetype letzte = vorher.lastIndexOf(QStringLiteral("\r\n"), vorher.size() - 3) + 2;
            ASSERT_GE(letzte, zweite);
            const qsizetype von = stelle == Ende ? letzte : 0;
            const qsizetype bis = stelle == Anfang ? zweite : vorher.size();
            anzeige.setSelStart(int(von));
            anzeige.setSelLength(int(bis - von));
            anzeige.setSelText(QString());
            const QString gezeigt = anzeige.text();
            // As the file stores it: references under their names.
            QString gespeichert = gezeigt;
            // The references count from 1 and the list from 0, so [Abb.1] turns into the name
            // at(0) in brackets. The result is needed for running text only; in the couplet view
            // the file is compared with the whole key.
            for (qsizetype n = f.abba().size(); n >= 1; --n)
                gespeichert.replace(QStringLiteral("[Abb.%1]").arg(n), QLatin1Char('[') + f.abba().at(n - 1) + QLatin1Char(']'));
            f.eintrag().Fixieren_offen = true;
            f.setzeEditFarbe(Farben::offeneArbeit());

            SkriptDialoge dialoge;
            dialoge.meldung(QStringLiteral("in den Rohtext übertragen"), Antwort::Nein)
                .meldung(QStringLiteral("auch als HTML-Datei"), Antwort::Nein);
            EXPECT_TRUE(f.mnuFileSave_Click());
            EXPECT_TRUE(dialoge.alleBeantwortet());
            EXPECT_EQ(rtfGelesen(pfad)->text(), fliesstext ? gespeichert : kSchluessel);
            // The refused carry leaves the raw text complete and the display as the author
            // shortened it, in both views. Only whether the deletion is still pending differs: it
            // is settled where the file holds the display, and open where the file was made from
            // the raw text.
            EXPECT_EQ(f.zieltext().text(), kSchluessel);
            EXPECT_EQ(anzeige.text(), gezeigt);
            EXPECT_FALSE(f.eintrag().Geaendert);
            EXPECT_EQ(f.eintrag().Fixieren_offen, !fliesstext);
            EXPECT_EQ(f.editFarbe().isValid(), !fliesstext);
        }
    }
}
