// A picture added to an album that has a file of its own is never given up
// without a word: the key's album saved as a file ("Speicher Album als...",
// taken as proposed) and given a picture through "Füge Bilder zum Album...",
// then the program ended ("Beenden", or the window system's close request),
// the key window closed, the key's figures changed in its raw text (the
// album no longer follows them and is made anew), or an album opened from
// the file closed on its own. Each asks "Änderungen im Album … speichern?":
// Ja writes the picture into the album file, Nein leaves the file as it was,
// Abbrechen keeps the program, the key window or the album open (an album
// made anew goes whatever the answer: it offers Ja and Nein alone). "Speicher Album" is enabled once the picture
// is in. The sample group as "scripts/run --demo" shows it.
#include "ablauf/ablauf.h"

#include "albumwindow/frmaddimages.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/frmopenalbum.h"
#include "mainwindow/frmmdi.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <ostream>
#include <tuple>

namespace {

using Antwort = Dialoge::Antwort;

// How the album goes.
enum class Weg {
    Beenden,              // "Datei → Beenden" in the key window's menu
    Schliessanfrage,      // the window system asks the main window to close
    Schluesselfenster,    // the key window's close button, with the key's album
    Neuaufbau,            // the key's first figure renamed in its raw text
    AlbumAllein,          // an album opened from the file, "Lösche Album"
};

struct Aenderungsfall
{
    const char* name;
    Weg weg;
    Antwort antwort;
};

void PrintTo(const Aenderungsfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

// The pictures an album file lists, by file name, in their order.
QStringList Albumbilder(const QByteArray& datei)
{
    const qsizetype schwanz = datei.lastIndexOf("#1,\"");
    QStringList namen;
    if (schwanz < 0)
        return namen;
    static const QRegularExpression zeile(QStringLiteral("(\\d+),\"([^\"]*)\",(\\d+),(\\d+)\r\n"));
    auto treffer = zeile.globalMatch(QString::fromLatin1(datei.mid(schwanz + 1)));
    while (treffer.hasNext())
        namen << QFileInfo(treffer.next().captured(2)).fileName().toLower();
    return namen;
}

class Albumaenderung : public Aufgabenbasis,
                       public ::testing::WithParamInterface<std::tuple<Edition::Sprache, Aenderungsfall>>
{
protected:
    Edition::Sprache ausgabe() const override { return std::get<0>(GetParam()); }
    Programmlauf::Gruppe gruppe() const override { return Programmlauf::Gruppe::Vorfuehrung; }

    void SetUp() override
    {
        Aufgabenbasis::SetUp();
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
        album = Texttabelle::programm()[1].Albumnummer;
        ASSERT_GE(album, 1);
    }

    frmAlbum* albumfenster(int nummer) const
    {
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == nummer)
                return f;
        return nullptr;
    }

    // A click on the album's title bar makes it the active window; its
    // menus then stand in the frame's menu bar.
    void albumAktivieren(int nummer)
    {
        frmAlbum* f = albumfenster(nummer);
        ASSERT_NE(f, nullptr);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(f->aussen());
        ASSERT_NE(rahmen, nullptr);
        Programmlauf::klicken(rahmen, QPoint(rahmen->width() / 3, 8));
    }

    void albumbefehl(int nummer, const char* deutsch, const char* englisch)
    {
        albumAktivieren(nummer);
        Programmlauf::menue(lauf->rahmen(), {QStringLiteral("Album"), wort(deutsch, englisch)});
    }

    // "Speicher Album als..." answered "Speichern" as the dialog stands; the
    // album file it wrote, as a path in the group tree.
    QString alsDateiSpeichern()
    {
        const Baum vorher = lauf->baum();
        dialoge->dateiSpeichernWieVorgeschlagen();
        albumbefehl(album, "Speicher Album als...", "Save album as...");
        EXPECT_TRUE(dialoge->alleBeantwortet());
        const QStringList neu = Unterschiede(vorher, lauf->baum());
        EXPECT_EQ(neu.size(), 1) << neu.join(QLatin1Char(' '));
        return neu.size() == 1 && neu.front().startsWith(QLatin1String("+ ")) ? neu.front().mid(2) : QString();
    }

    // The album file at `pfad` in the group tree opened through the
    // open-album dialog; the number of the album it became.
    int albumdateiOeffnen(const QString& pfad)
    {
        const int alben = Albumanzahl();
        const QString datei = lauf->stamm() + pfad;
        Programmlauf::sobaldModal([datei](QWidget* modal) {
            auto* dialog = qobject_cast<frmOpenAlbum*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->ordnerZeigen(QFileInfo(datei).path());
            const QList<QListWidgetItem*> treffer
                = dialog->filLoadList()->findItems(QFileInfo(datei).fileName(), Qt::MatchFixedString);
            ASSERT_EQ(treffer.size(), 1);
            Programmlauf::klicken(dialog->filLoadList()->viewport(),
                                  dialog->filLoadList()->visualItemRect(treffer.front()).center());
            Programmlauf::klicken(dialog->cmdOpenAlbum());
        });
        albumbefehl(album, "Öffne Album...", "Open album...");
        return Albumanzahl() == alben + 1 ? Albumanzahl() : 0;
    }

    // "Füge Bilder zum Album...": every picture of the folder shown
    // ("Extens."), `name` chosen in the list, "Auswahl zufügen".
    void bildZufuegen(int nummer, const QString& name)
    {
        // Every picture of the group's picture folder, as the file system
        // holds it: the pictures of each type "Wie Extension" names.
        QStringList alle = QDir(lauf->stamm() + QStringLiteral("carab/bilder"))
                               .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.tif"), QStringLiteral("*.gif"),
                                           QStringLiteral("*.bmp"), QStringLiteral("*.tga"), QStringLiteral("*.pcx"),
                                           QStringLiteral("*.dib"), QStringLiteral("*.fif")},
                                          QDir::Files);
        alle.sort();
        Programmlauf::sobaldModal([this, name, alle](QWidget* modal) {
            auto* dialog = qobject_cast<frmAddImages*>(modal);
            ASSERT_NE(dialog, nullptr);
            Programmlauf::klicken(dialog->optFileType(0));
            EXPECT_EQ(dialog->cboFileMask()->currentText(), wort("Wie Extension", "As extension"));
            QStringList gelistet;
            for (int i = 0; i < dialog->filLoadList()->count(); ++i)
                gelistet << dialog->filLoadList()->item(i)->text();
            gelistet.sort();
            EXPECT_EQ(gelistet, alle) << "\"Extens.\" lists other pictures than the folder holds";
            const QList<QListWidgetItem*> treffer = dialog->filLoadList()->findItems(name, Qt::MatchFixedString);
            ASSERT_EQ(treffer.size(), 1) << name.toStdString() << " is not listed";
            Programmlauf::klicken(dialog->filLoadList()->viewport(),
                                  dialog->filLoadList()->visualItemRect(treffer.front()).center());
            Programmlauf::klicken(dialog->cmdAddImage());
        });
        albumbefehl(nummer, "Füge Bilder zum Album...", "Add pictures to album...");
    }

    QStringList bilder(int nummer) const
    {
        QStringList namen;
        for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(nummer); ++i)
            namen << QFileInfo(Albumtabelle::programm().bild(nummer, i).Pfad).fileName().toLower();
        return namen;
    }

    QString frage(const QString& datei) const
    {
        return wort("Änderungen im Album %1 speichern?", "Save changes of album in %1?").arg(datei);
    }

    // The window system's close request to the main window, as it delivers
    // it.
    bool schliessenAnfragen()
    {
        QWindow* w = lauf->rahmen().windowHandle();
        return w && QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w);
    }

    frmBook* buch = nullptr;
    int album = 0;
};

} // namespace

TEST_P(Albumaenderung, WirdGefragtUndDieAntwortGiltAufDerPlatte)
{
    const Aenderungsfall& fall = std::get<1>(GetParam());
    const QString imk = alsDateiSpeichern();
    // Proposed where the group keeps its pictures, as the README says.
    ASSERT_EQ(imk, QStringLiteral("carab/bilder/carabus.imk"));
    const QByteArray gespeichert = lauf->baum().at(imk);
    const QStringList vorher = Albumbilder(gespeichert);
    ASSERT_FALSE(vorher.isEmpty());
    ASSERT_FALSE(vorher.contains(QStringLiteral("auronitens.jpg")));
    const QString dateiname = QFileInfo(imk).fileName();

    int nummer = album;
    if (fall.weg == Weg::AlbumAllein) {
        nummer = albumdateiOeffnen(imk);
        ASSERT_GE(nummer, 1);
    }
    bildZufuegen(nummer, QStringLiteral("auronitens.jpg"));
    ASSERT_EQ(bilder(nummer), vorher + QStringList{QStringLiteral("auronitens.jpg")});
    ASSERT_NE(albumfenster(nummer), nullptr);
    EXPECT_TRUE(albumfenster(nummer)->mnuFileSave()->isEnabled()) << "\"Speicher Album\" is disabled after the add";
    const Baum mitBild = lauf->baum();
    EXPECT_PRED_FORMAT2(GleicheBytes, mitBild.at(imk), gespeichert);

    dialoge->meldung(frage(dateiname), fall.antwort);
    switch (fall.weg) {
    case Weg::Beenden:
        Programmlauf::aktivieren(buch);
        Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Beenden", "Quit")});
        break;
    case Weg::Schliessanfrage:
        schliessenAnfragen();
        break;
    case Weg::Schluesselfenster: {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(buch->parentWidget());
        ASSERT_NE(rahmen, nullptr);
        const QPoint knopf = Programmlauf::schliessknopf(rahmen).center();
        QTest::mouseMove(rahmen, knopf);
        Programmlauf::klicken(rahmen, knopf);
        break;
    }
    case Weg::Neuaufbau: {
        const QString anzeige = wort("Anzeige", "View");
        Programmlauf::menue(*buch, {anzeige, wort("Rohtext", "raw text")});
        QTextEdit* roh = Programmlauf::rohtext(*buch);
        ASSERT_TRUE(roh->isVisible());
        Programmlauf::klicken(roh->viewport(), QPoint(5, 5));
        ASSERT_TRUE(roh->find(QStringLiteral("carabus_auratus.jpg")));
        Programmlauf::tippen(QStringLiteral("carabidae_habitus.jpg"));
        Programmlauf::menue(*buch, {anzeige, wort("Formatiert", "Formatted")});
        break;
    }
    case Weg::AlbumAllein:
        albumbefehl(nummer, "Lösche Album", "Delete album");
        break;
    }
    Programmlauf::ereignisse();
    EXPECT_TRUE(dialoge->alleBeantwortet()) << "the album's changes were not asked about";

    const bool bleibt = fall.antwort == Antwort::Abbrechen;
    switch (fall.weg) {
    case Weg::Beenden:
    case Weg::Schliessanfrage:
        EXPECT_EQ(lauf->rahmen().isVisible(), bleibt);
        break;
    case Weg::Schluesselfenster:
        EXPECT_EQ(Textanzahl(), bleibt ? 1 : 0);
        EXPECT_EQ(albumfenster(album) != nullptr, bleibt);
        break;
    case Weg::Neuaufbau:
        // Made anew from the key's figures, the album is no file's any more.
        EXPECT_EQ(Albumtabelle::programm().album(Texttabelle::programm()[1].Albumnummer).Titel == dateiname, bleibt);
        break;
    case Weg::AlbumAllein:
        EXPECT_EQ(albumfenster(nummer) != nullptr, bleibt);
        EXPECT_EQ(Albumanzahl(), bleibt ? nummer : nummer - 1);
        break;
    }
    if (bleibt) {
        // Nothing was written; the changes wait, still to be saved.
        EXPECT_EQ(bilder(nummer), vorher + QStringList{QStringLiteral("auronitens.jpg")});
        ASSERT_NE(albumfenster(nummer), nullptr);
        albumAktivieren(nummer);
        EXPECT_TRUE(albumfenster(nummer)->mnuFileSave()->isEnabled());
        EXPECT_EQ(Unterschiede(mitBild, lauf->baum()), QStringList());
    }
    // The program ends; what is left open asks once more: the key text the
    // raw text was edited in, and the album whose changes were kept.
    if (lauf->rahmen().isVisible()) {
        if (fall.weg == Weg::Neuaufbau)
            dialoge->meldung(wort("Änderungen des textes speichern in", "Save changes of text in"), Antwort::Nein);
        if (bleibt)
            dialoge->meldung(frage(dateiname), Antwort::Nein);
        Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Beenden", "Quit")});
        EXPECT_TRUE(Programmlauf::warten([this] { return !lauf->rahmen().isVisible(); }));
        EXPECT_TRUE(dialoge->alleBeantwortet());
    }
    lauf->abbauen();

    const Baum nachher = lauf->baum();
    if (fall.antwort == Antwort::Ja) {
        EXPECT_EQ(Unterschiede(mitBild, nachher), QStringList{QStringLiteral("~ ") + imk});
        EXPECT_EQ(Albumbilder(nachher.at(imk)), vorher + QStringList{QStringLiteral("auronitens.jpg")});
    } else {
        EXPECT_EQ(Unterschiede(mitBild, nachher), QStringList());
        EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(imk), gespeichert);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wege, Albumaenderung,
    ::testing::Combine(::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),
                       ::testing::Values(Aenderungsfall{"BeendenJa", Weg::Beenden, Antwort::Ja},
                                         Aenderungsfall{"BeendenNein", Weg::Beenden, Antwort::Nein},
                                         Aenderungsfall{"BeendenAbbrechen", Weg::Beenden, Antwort::Abbrechen},
                                         Aenderungsfall{"SchliessanfrageJa", Weg::Schliessanfrage, Antwort::Ja},
                                         Aenderungsfall{"SchluesselfensterJa", Weg::Schluesselfenster, Antwort::Ja},
                                         Aenderungsfall{"SchluesselfensterNein", Weg::Schluesselfenster, Antwort::Nein},
                                         Aenderungsfall{"SchluesselfensterAbbrechen", Weg::Schluesselfenster,
                                                        Antwort::Abbrechen},
                                         Aenderungsfall{"NeuaufbauJa", Weg::Neuaufbau, Antwort::Ja},
                                         Aenderungsfall{"NeuaufbauNein", Weg::Neuaufbau, Antwort::Nein},
                                         Aenderungsfall{"AlbumAlleinJa", Weg::AlbumAllein, Antwort::Ja},
                                         Aenderungsfall{"AlbumAlleinAbbrechen", Weg::AlbumAllein,
                                                        Antwort::Abbrechen})),
    [](const auto& info) { return Ausgabename(std::get<0>(info.param)) + std::get<1>(info.param).name; });
