// A key file changed on disk by someone else after it was opened (another
// copy of the program, another user of a shared folder, an editor): every
// way of saving the key in a real frame asks before it overwrites that
// change, and the author's answer decides: keep the other file, overwrite it,
// or save under another name.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace {

using Antwort = Dialoge::Antwort;

const QByteArray kHeide("Heide\r\n\r\n#1\tFl\xfcgel rot ...2 \r\n-\tblau ...Pterostichus \r\n#2\tKopf ...Nebria \r\n"
                        "-\tHals ...Amara \r\n");
// What the other copy made of it.
const QByteArray kFremd("Heide\r\n\r\n#1\tFl\xfcgel rot ...2 \r\n-\tblau ...Pterostichus niger \r\n"
                        "#2\tKopf ...Nebria \r\n-\tHals ...Amara \r\n");

const QString kFrage = QStringLiteral("wurde geändert, nachdem sie hier geöffnet oder zuletzt gespeichert wurde");

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The other copy's write: its bytes, and a time a while after ours.
void fremdSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    const QDateTime vorher = QFileInfo(pfad).lastModified();
    schreiben(pfad, inhalt);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(vorher.addSecs(5), QFileDevice::FileModificationTime));
}

QMdiSubWindow* rahmen(frmBook* f)
{
    return qobject_cast<QMdiSubWindow*>(f->parentWidget());
}

class FremdeAenderung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(ordner.isValid());
        stammVorher = Einstellungen.Stammverzeichnis;
        Einstellungen.Stammverzeichnis = ordner.path() + QLatin1Char('/');
        Einstellungen.Bearbeiter = QStringLiteral("1");
        ASSERT_TRUE(Ini_schreiben(QStringLiteral("carab1"), QStringLiteral("kurzform"), QStringLiteral("carab")));
        ASSERT_TRUE(QDir().mkpath(textordner()));
        Gruppentabelle_anlegen();
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
    }
    void TearDown() override
    {
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Gruppentabelle_anlegen();
        Einstellungen.Stammverzeichnis = stammVorher;
        Einstellungen.Bearbeiter.clear();
    }

    QString textordner() const { return ordner.filePath(QStringLiteral("carab/ascii")); }
    QString pfad(const QString& name) const { return QDir(textordner()).filePath(name); }

    // Opens the key `name` holding `inhalt`; couplet #1 shows.
    frmBook* oeffnen(const QString& name, const QByteArray& inhalt)
    {
        schreiben(pfad(name), inhalt);
        EXPECT_TRUE(Bestimmungstabelle_oeffnen(pfad(name), name));
        auto* f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
        EXPECT_EQ(f->wechselTag(), Edition::aktuell().ansichtRohtext);
        return f;
    }

    // The author shows the raw text and types a word into its first line.
    static void tippen(frmBook* f)
    {
        if (f->wechselTag() == Edition::aktuell().ansichtRohtext)
            f->Wechsel()->trigger();
        f->zieltext().setSelStart(5);
        f->findChild<QWidget*>(QStringLiteral("zieltext"))->setFocus();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" am Meer"));
        ASSERT_TRUE(f->zieltext().text().startsWith(QStringLiteral("Heide am Meer")));
        ASSERT_TRUE(Texttabelle::programm().eintrag(1).Geaendert);
    }

    QTemporaryDir ordner;
    QString stammVorher;
    std::unique_ptr<frmMDI> mdi;
};

// One way of saving a plain key: how it is started, and a question of its
// own that comes before the one about the other change (answered Yes).
struct Speicherweg
{
    std::string name;
    std::function<void(frmBook*)> speichern;
    QString vorfrage = {};
};

void PrintTo(const Speicherweg& weg, std::ostream* aus)
{
    *aus << weg.name;
}

class FremdeAenderungJeWeg : public FremdeAenderung, public ::testing::WithParamInterface<Speicherweg>
{
};

// Cancel keeps the other copy's file and the author's text marked; Yes
// overwrites it; a save after that, with the file as the program wrote it,
// asks nothing.
TEST_P(FremdeAenderungJeWeg, FragtVorDemUeberschreiben)
{
    const Speicherweg& weg = GetParam();
    const QString heide = pfad(QStringLiteral("heide.txt"));
    frmBook* f = oeffnen(QStringLiteral("heide.txt"), kHeide);
    tippen(f);
    const QString eigener = f->zieltext().text();
    fremdSchreiben(heide, kFremd);

    const auto speichern = [&](std::optional<Antwort> antwort) {
        SkriptDialoge dialoge;
        if (!weg.vorfrage.isEmpty())
            dialoge.meldung(weg.vorfrage, Antwort::Ja);
        if (antwort)
            dialoge.meldung(kFrage, *antwort);
        weg.speichern(f);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialoge.alleBeantwortet());
        return dialoge.protokoll();
    };
    const auto gefragt = speichern(Antwort::Abbrechen);
    EXPECT_EQ(gefragt.value(gefragt.size() - 1).titel, QStringLiteral("Datei wurde geändert"));
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(lesen(heide), kFremd);
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    EXPECT_EQ(f->zieltext().text(), eigener);

    speichern(Antwort::Ja);
    EXPECT_EQ(lesen(heide), cp1252::kodieren(eigener));
    if (Textanzahl() == 0)
        return;   // the window closed once saved
    EXPECT_FALSE(Texttabelle::programm()[1].Geaendert);

    // The program's own write is no change by someone else.
    tippen(f);
    const QString zweiter = f->zieltext().text();
    speichern(std::nullopt);
    EXPECT_EQ(lesen(heide), cp1252::kodieren(zweiter));
}

INSTANTIATE_TEST_SUITE_P(
    Teil, FremdeAenderungJeWeg,
    ::testing::Values(Speicherweg{"TextSpeichern", [](frmBook* f) { f->mnuFileSave()->trigger(); }},
                      Speicherweg{"SpeichernKnopf",
                                  [](frmBook* f) { QTest::mouseClick(f->Sichern(), Qt::LeftButton); }},
                      Speicherweg{"NurText", [](frmBook* f) { f->mnuTextSave()->trigger(); }},
                      // A save that did not happen keeps the window open.
                      Speicherweg{"JaBeimSchliessen", [](frmBook* f) { rahmen(f)->close(); },
                                  QStringLiteral("Änderungen des textes speichern in heide.txt?")}),
    [](const ::testing::TestParamInfo<Speicherweg>& info) { return info.param.name; });

// "Nein": Save As, the other copy's file left as it is; the same holds when
// only the file's time tells of the change.
TEST_F(FremdeAenderung, NeinSpeichertUnterAnderemNamen)
{
    const QString heide = pfad(QStringLiteral("heide.txt"));
    frmBook* f = oeffnen(QStringLiteral("heide.txt"), kHeide);
    tippen(f);
    QByteArray gleichLang = kHeide;
    gleichLang.replace("rot", "rut");
    fremdSchreiben(heide, gleichLang);

    SkriptDialoge dialoge;
    dialoge.meldung(kFrage, Antwort::Nein).dateiSpeichern(pfad(QStringLiteral("heide2.txt")));
    f->mnuTextSave()->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(lesen(heide), gleichLang);
    EXPECT_EQ(lesen(pfad(QStringLiteral("heide2.txt"))), cp1252::kodieren(f->zieltext().text()));
    EXPECT_EQ(Texttabelle::programm()[1].Pfad, pfad(QStringLiteral("heide2.txt")));
    EXPECT_FALSE(Texttabelle::programm()[1].Geaendert);
}

// The formatted save of a key stored as rich text.
TEST_F(FremdeAenderung, FormatiertGespeicherterSchluessel)
{
    RichBox box;
    box.setText(cp1252::dekodieren(kHeide));
    const QByteArray rtf = box.textRTF();
    box.setText(cp1252::dekodieren(kFremd));
    const QByteArray fremdRtf = box.textRTF();
    const QString heide = pfad(QStringLiteral("heide.rtf"));
    frmBook* f = oeffnen(QStringLiteral("heide.rtf"), rtf);
    tippen(f);
    fremdSchreiben(heide, fremdRtf);

    SkriptDialoge dialoge;
    dialoge.meldung(kFrage, Antwort::Abbrechen);
    f->mnuRichTextSave()->trigger();
    EXPECT_EQ(lesen(heide), fremdRtf);
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);

    dialoge.meldung(kFrage, Antwort::Ja).meldung(QStringLiteral("auch als HTML-Datei gespeichert werden?"),
                                                 Antwort::Nein);
    f->mnuRichTextSave()->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    RichBox gelesen;
    ASSERT_TRUE(gelesen.loadFile(heide, RichBox::Format::Rtf));
    EXPECT_TRUE(gelesen.text().startsWith(QStringLiteral("Heide am Meer\r\n")));
    EXPECT_FALSE(gelesen.text().contains(QStringLiteral("niger")));
    EXPECT_FALSE(Texttabelle::programm()[1].Geaendert);
}

// Converted to rich text, a plain key is first written to its own file: that
// write asks as well, and Cancel leaves both files as they were.
TEST_F(FremdeAenderung, UmwandlungInFormatiertenText)
{
    const QString heide = pfad(QStringLiteral("heide.txt"));
    frmBook* f = oeffnen(QStringLiteral("heide.txt"), kHeide);
    // Rich text is saved from the running text.
    f->mnuText()->trigger();
    ASSERT_TRUE(f->mnuRichTextSave()->isEnabled());
    tippen(f);
    fremdSchreiben(heide, kFremd);

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?"), Antwort::Ja)
        .meldung(kFrage, Antwort::Abbrechen);
    f->mnuRichTextSave()->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(lesen(heide), kFremd);
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("heide.rtf"))));
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("heide.txt"));
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    Texttabelle::programm()[1].Geaendert = false;
}

} // namespace
