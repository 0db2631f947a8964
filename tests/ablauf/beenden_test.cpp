// The program ended through "Beenden" in each window's menus, with the key's
// album and a new text open: the menu that asked for the end belongs to a
// window the end closes, and its click is still being delivered when the
// command runs. Every window closes, the typed edit is saved as the author
// answered, and nothing writes into a menu that is gone (the same run
// under glibc's malloc check, where a write into freed memory aborts).
#include "ablauf/ablauf.h"

#include "imageeditor/frmip.h"
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

namespace {

using Antwort = Dialoge::Antwort;

// Whose menu the end is chosen in.
enum class Menue {
    Schluesselfenster,   // the key window's own menu bar
    Rahmen,              // the frame's own menus, the new text active
    Album,               // the frame's bar showing the active album's menus
    Bildeditor,          // the image editor showing the key's first figure
};

struct Beendenfall
{
    const char* name;
    Menue menue;
};

class Beenden : public Aufgabenbasis,
                public ::testing::WithParamInterface<std::tuple<Edition::Sprache, Beendenfall>>
{
protected:
    Edition::Sprache ausgabe() const override { return std::get<0>(GetParam()); }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        ASSERT_TRUE(lauf->ersteAbbildungAlsBitmap());
        textdatei = baumpfad(QStringLiteral("carabus.txt"));
        original = lauf->baum().at(textdatei);
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
        ASSERT_TRUE(albumrahmen()) << "the key's album is not shown";
    }

    // The album window of the key, in the frame's area.
    QMdiSubWindow* albumrahmen() const
    {
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (s->widget() && s->widget()->inherits("frmAlbum") && s->isVisible())
                return s;
        return nullptr;
    }

    QStringList menueleiste() const
    {
        QStringList titel;
        for (QAction* a : lauf->rahmen().menuBar()->actions())
            titel << a->text().remove(u'&');
        return titel;
    }

    // The author types a word into the first couplet, carries it into the
    // raw text and saves the key.
    void bearbeitenUndSpeichern()
    {
        Programmlauf::klickeInText(*buch, QStringLiteral("lebhaft"), 0);
        Programmlauf::tippen(QStringLiteral("sehr "));
        Programmlauf::klicken(buch->Edit());
        ASSERT_TRUE(buch->zieltext().text().contains(QStringLiteral("#1\tOberseite sehr lebhaft")));
        Programmlauf::klicken(buch->Sichern());
    }

    // The question on closing the new text, which was never saved.
    QString neuerText() const
    {
        return wort("Änderungen des textes speichern in", "Save changes of text in");
    }

    QString textdatei;
    QByteArray original;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Beenden, JedesFensterSchliesstUndDieEingabeBleibtGespeichert)
{
    const Beendenfall& fall = std::get<1>(GetParam());
    bearbeitenUndSpeichern();
    QByteArray gespeichert = original;
    gespeichert.replace("#1\tOberseite lebhaft", "#1\tOberseite sehr lebhaft");
    const Baum vorher = lauf->baum();
    ASSERT_PRED_FORMAT2(GleicheBytes, vorher.at(textdatei), gespeichert);

    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text neu", "New text")});
    ASSERT_EQ(Textanzahl(), 2);
    QWidget* menuefenster = nullptr;
    switch (fall.menue) {
    case Menue::Schluesselfenster:
        Programmlauf::aktivieren(buch);
        menuefenster = buch;
        break;
    case Menue::Rahmen:
        menuefenster = &lauf->rahmen();
        EXPECT_EQ(menueleiste(), (QStringList{wort("Datei", "File"), wort("Abbildungen", "Pictures"),
                                              QStringLiteral("?")}));
        break;
    case Menue::Album: {
        // The new text closed again: the key's album is the active window,
        // its menus are the frame's.
        frmBook* neuesBuch = Programmlauf::buch(2);
        ASSERT_NE(neuesBuch, nullptr);
        auto* neu = qobject_cast<QMdiSubWindow*>(neuesBuch->parentWidget());
        ASSERT_NE(neu, nullptr);
        dialoge->meldung(neuerText(), Antwort::Nein);
        const QRect knopf = Programmlauf::schliessknopf(neu);
        QTest::mouseMove(neu, knopf.center());
        Programmlauf::klicken(neu, knopf.center());
        ASSERT_EQ(Textanzahl(), 1);
        ASSERT_NE(albumrahmen(), nullptr);
        lauf->rahmen().mdiBereich()->setActiveSubWindow(albumrahmen());
        Programmlauf::ereignisse();
        EXPECT_EQ(menueleiste(), (QStringList{wort("Datei", "File"), QStringLiteral("Album"),
                                              wort("Fenster", "Window"), QStringLiteral("?")}));
        menuefenster = &lauf->rahmen();
        break;
    }
    case Menue::Bildeditor:
        Programmlauf::aktivieren(buch);
        Programmlauf::klickeInText(*buch, Edition::aktuell().abbildungsverweis + QStringLiteral("1]"), 2);
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* editor = qobject_cast<frmIP*>(s); editor && editor->isVisible())
                menuefenster = editor;
        ASSERT_NE(menuefenster, nullptr) << "no image editor shows the figure";
        break;
    }
    ASSERT_NE(menuefenster, nullptr);

    // The end asks about the new text (if still open) and about nothing else.
    if (Textanzahl() == 2)
        dialoge->meldung(neuerText(), Antwort::Nein);
    Programmlauf::menue(*menuefenster, {wort("Datei", "File"), wort("Beenden", "Quit")});
    EXPECT_TRUE(Programmlauf::warten([this] { return !lauf->rahmen().isVisible(); }));
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_TRUE(lauf->rahmen().mdiBereich()->subWindowList().isEmpty());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    lauf->abbauen();
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList());
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(textdatei), gespeichert);
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

INSTANTIATE_TEST_SUITE_P(
    Menues, Beenden,
    ::testing::Combine(::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),
                       ::testing::Values(Beendenfall{"Schluesselfenster", Menue::Schluesselfenster},
                                         Beendenfall{"Rahmen", Menue::Rahmen},
                                         Beendenfall{"Album", Menue::Album},
                                         Beendenfall{"Bildeditor", Menue::Bildeditor})),
    [](const auto& info) { return Ausgabename(std::get<0>(info.param)) + std::get<1>(info.param).name; });

// The same ends in processes of their own under glibc's malloc check, which
// aborts on a write into freed memory or a damaged heap: an abort fails the
// test, whatever the test inside had asserted before. Under the address
// sanitizer its own allocator watches instead.
TEST(BeendenUnterMallocPruefung, KeinProzessBrichtAb)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("MALLOC_CHECK_"), QStringLiteral("3"));
    umgebung.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
#if !defined(__SANITIZE_ADDRESS__) && !(defined(__has_feature) && __has_feature(address_sanitizer))
    // Since glibc 2.34 the check lives in a library of its own.
    for (const char* pruefung : {"/lib/x86_64-linux-gnu/libc_malloc_debug.so.0", "/usr/lib/libc_malloc_debug.so.0"})
        if (QFileInfo::exists(QString::fromLatin1(pruefung)))
            umgebung.insert(QStringLiteral("LD_PRELOAD"), QString::fromLatin1(pruefung));
#endif
    // Each selected test in a process of its own, as the test main runs them.
    umgebung.remove(QStringLiteral("LUMORA_ABLAUF_EINZELN"));
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=Menues/Beenden.*/Deutsch*:Menues/Beenden.*/Englisch*Album")});
    ASSERT_TRUE(lauf.waitForStarted());
    ASSERT_TRUE(lauf.waitForFinished(600000));
    const QString ausgabe = QString::fromLocal8Bit(lauf.readAll());
    EXPECT_EQ(lauf.exitStatus(), QProcess::NormalExit) << ausgabe;
    EXPECT_EQ(lauf.exitCode(), 0) << ausgabe;
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("5 tests, each in a process of its own: 0 failed"))) << ausgabe;
}
