// Task 8: the settings dialog from empty settings. The program starts with no
// settings file; the dialog opens by itself, the author names a profile,
// chooses the base folder, the group and the paths of the published pages and
// applies; the program then runs on the sample key. And a base folder given without a full path must not lead
// to a group being installed in the folder the program was started in.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "settings/frmini.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Einstellungen : public Aufgabenbasis, public ::testing::WithParamInterface<Edition::Sprache>
{
protected:
    Edition::Sprache ausgabe() const override { return GetParam(); }

    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(GetParam(), Programmlauf::Einstellungen::Leer);
        dialoge.emplace();
        vorher = lauf->baum();
    }

    QString einstellungen() const
    {
        QFile f(lauf->einstellungsdatei());
        return f.open(QIODevice::ReadOnly) ? cp1252::dekodieren(f.readAll()) : QString();
    }

    // What the author does in the dialog once it shows; `fertig` is set when
    // the handler ran to its end.
    void imDialog(std::function<void(frmIni&)> handlung)
    {
        Programmlauf::sobaldModal([this, handlung](QWidget* modal) {
            auto* dialog = qobject_cast<frmIni*>(modal);
            ASSERT_NE(dialog, nullptr) << "the modal window is no settings dialog";
            handlung(*dialog);
            fertig = true;
        });
    }

    Baum vorher;
    bool fertig = false;
};

} // namespace

TEST_P(Einstellungen, ErsterStartProfilStammordnerUndGruppe)
{
    // Loading the dialog asks for a first profile at once.
    dialoge->eingabe(wort("Namen des Bearbeiters", "Users name"), QStringLiteral("Beispiel"));
    imDialog([this](frmIni& dialog) {
        EXPECT_EQ(dialog.clstBearbeiter->currentText(), QStringLiteral("Beispiel"));
        // The base folder, chosen by browsing.
        dialoge->ordner(QDir::cleanPath(lauf->stamm()));
        Programmlauf::klicken(dialog.DOS_suchen);
        EXPECT_EQ(dialog.DOSadresse->text(), lauf->stamm());
        // The group, by browsing to its folder: a group not set up for this
        // profile is offered for installing.
        dialoge->ordner(lauf->gruppe())
            .meldung(wort("Soll eine neue Artengruppe installiert oder übernommen werden",
                          "Should a new species group be installed or imported"),
                     Dialoge::Antwort::Ja);
        Programmlauf::klicken(dialog.Gruppe_suchen);
        EXPECT_EQ(dialog.tbKuerzel->text(), QStringLiteral("carab"));
        // The paths of the published pages: the intranet's a folder browsed
        // to, the internet's an address typed in.
        dialoge->ordner(QDir::cleanPath(lauf->stamm()));
        Programmlauf::klicken(dialog.LANSuchen);
        EXPECT_EQ(dialog.LANadresse->text(), lauf->stamm());
        dialoge->eingabe(wort("Bitte eine gültige URL Adresse eingeben", "Enter valid URL"),
                         QStringLiteral("http://www.example.org/bt/"));
        Programmlauf::klicken(dialog.WEB);
        EXPECT_EQ(dialog.WEBadresse->text(), QStringLiteral("http://www.example.org/bt/"));
        Programmlauf::klicken(dialog.ok);
    });
    ASSERT_TRUE(lauf->starten(QString()));
    EXPECT_TRUE(fertig);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_TRUE(lauf->rahmen().isVisible());

    const QString ini = einstellungen();
    const QString profil = englisch() ? QStringLiteral("Operator=1") : QStringLiteral("Bearbeiter=1");
    for (const QString& zeile : {profil, QStringLiteral("1=Beispiel"), QStringLiteral("gruppe=carab"),
                                 QStringLiteral("dos=") + lauf->stamm(), QStringLiteral("kurzform=carab"),
                                 QStringLiteral("local=") + lauf->stamm(), QStringLiteral("remote=http://www.example.org/bt/")})
        EXPECT_TRUE(ini.contains(zeile)) << zeile << " is not in\n" << ini;

    // The group's marker file of the German program was there and stays as
    // it was; the English program writes its own beside it. Start-up makes
    // the group's standard folders.
    const Baum nachher = lauf->baum();
    QStringList erwartet{QStringLiteral("+ carab/googl/")};
    if (englisch()) {
        erwartet.prepend(QStringLiteral("+ carab/_content.txt"));
        erwartet << QStringLiteral("+ carab/tabellen/");
        EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(QStringLiteral("carab/_content.txt")),
                            QByteArray("This is the root directory for LUMORA and the database"));
    }
    EXPECT_EQ(Unterschiede(vorher, nachher), erwartet);
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());

    // The program runs on the chosen group: its key opens from the menu.
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text neu", "New text")});
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_P(Einstellungen, OhneVollenStammpfadWirdKeineGruppeImStartordnerAngelegt)
{
    dialoge->eingabe(wort("Namen des Bearbeiters", "Users name"), QStringLiteral("Beispiel"));
    imDialog([this](frmIni& dialog) {
        // A base folder without a full path: the dialog warns and keeps it.
        dialoge->eingabe(wort("Pfad für das Stammverzeichnis", "path for root directory"), QStringLiteral("taxa"))
            .meldung(wort("Die Pfadangabe ist nicht vollständig!", "Path is not complete!"));
        Programmlauf::klicken(dialog.DOS);
        // A new group under it is refused before any folder is made.
        dialoge->eingabe(wort("Abkürzung aus 5 Buchstaben", "5-digit shortcut"), QStringLiteral("tarvo"))
            .meldung(wort("Soll eine neue Artengruppe installiert oder übernommen werden",
                          "Should a new species group be installed or imported"),
                     Dialoge::Antwort::Ja)
            .meldung(wort("kein gültiges Stammverzeichnis", "no valid base directory"));
        Programmlauf::klicken(dialog.Kurzform_Neu);
        EXPECT_NE(dialog.tbKuerzel->text(), QStringLiteral("tarvo"));
        // Start-up shows the dialog again while no group is set; the author
        // cancels both and ends the first start.
        imDialog([](frmIni& wieder) { Programmlauf::klicken(wieder.Abbruch); });
        dialoge->meldung(wort("zum 1. Mal", "first time"), Dialoge::Antwort::Abbrechen);
        Programmlauf::klicken(dialog.Abbruch);
    });
    EXPECT_FALSE(lauf->starten(QString()));
    EXPECT_TRUE(fertig);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Einstellungen);
