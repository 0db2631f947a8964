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

#include <map>
#include <vector>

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

// A profile name that would be a path is refused where the first start asks
// for it; the name typed next is taken.
TEST_P(Einstellungen, ProfilnameMitPfadWirdAbgelehnt)
{
    dialoge->eingabe(wort("Namen des Bearbeiters", "Users name"), QStringLiteral("../x"))
        .meldung(wort("als Dateiname taugen", "serve as a file name"))
        .eingabe(wort("Namen des Bearbeiters", "Users name"), QStringLiteral("Beispiel"));
    imDialog([this](frmIni& dialog) {
        EXPECT_EQ(dialog.clstBearbeiter->currentText(), QStringLiteral("Beispiel"));
        EXPECT_EQ(dialog.clstBearbeiter->count(), 2);
        dialoge->ordner(QDir::cleanPath(lauf->stamm()));
        Programmlauf::klicken(dialog.DOS_suchen);
        dialoge->ordner(lauf->gruppe())
            .meldung(wort("Soll eine neue Artengruppe installiert oder übernommen werden",
                          "Should a new species group be installed or imported"),
                     Dialoge::Antwort::Ja);
        Programmlauf::klicken(dialog.Gruppe_suchen);
        Programmlauf::klicken(dialog.ok);
    });
    ASSERT_TRUE(lauf->starten(QString()));
    EXPECT_TRUE(fertig);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    const QString ini = einstellungen();
    EXPECT_TRUE(ini.contains(QStringLiteral("1=Beispiel"))) << ini;
    EXPECT_FALSE(ini.contains(QStringLiteral("../x"))) << ini;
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

namespace {

// Both programs on one settings file, one after the other, on the same group.
class BeideProgramme : public Aufgabenbasis
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(Edition::Sprache::Deutsch, Programmlauf::Einstellungen::Leer);
        dialoge.emplace();
    }

    // Every value of the settings file as "section/key", both in lower case
    // as the program matches them.
    std::map<QString, QString> werte() const
    {
        std::map<QString, QString> w;
        QFile f(lauf->einstellungsdatei());
        if (!f.open(QIODevice::ReadOnly))
            return w;
        QString abschnitt;
        for (const QString& zeile : cp1252::dekodieren(f.readAll()).split(QStringLiteral("\r\n"))) {
            if (zeile.startsWith(u'[') && zeile.endsWith(u']'))
                abschnitt = zeile.mid(1, zeile.size() - 2).toLower();
            else if (const qsizetype gleich = zeile.indexOf(u'='); gleich > 0)
                w[abschnitt + u'/' + zeile.left(gleich).trimmed().toLower()] = zeile.mid(gleich + 1);
        }
        return w;
    }
    std::vector<QString> abschnitte() const
    {
        std::vector<QString> liste;
        QFile f(lauf->einstellungsdatei());
        if (f.open(QIODevice::ReadOnly))
            for (const QString& zeile : cp1252::dekodieren(f.readAll()).split(QStringLiteral("\r\n")))
                if (zeile.startsWith(u'['))
                    liste.push_back(zeile);
        return liste;
    }

    void imDialog(std::function<void(frmIni&)> handlung)
    {
        fertig = false;
        Programmlauf::sobaldModal([this, handlung](QWidget* modal) {
            auto* dialog = qobject_cast<frmIni*>(modal);
            ASSERT_NE(dialog, nullptr) << "the modal window is no settings dialog";
            handlung(*dialog);
            fertig = true;
        });
    }

    // The user quits the program from the key window's menu.
    void beenden(const char* datei, const char* beenden)
    {
        frmBook* buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
        Programmlauf::menue(*buch, {QString::fromUtf8(datei), QString::fromUtf8(beenden)});
        EXPECT_EQ(Textanzahl(), 0);
        EXPECT_FALSE(lauf->rahmen().isVisible());
        lauf->abbauen();
    }

    // The key opened on start-up shows its first couplet.
    void coupletGezeigt() const
    {
        frmBook* buch = Programmlauf::aktuellesBuch();
        ASSERT_NE(buch, nullptr);
        EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(QStringLiteral("Oberseite lebhaft metallisch")))
            << Programmlauf::angezeigt(*buch);
    }

    bool fertig = false;
};

} // namespace

// The German program makes a profile with base folder, group, work title and
// paths. The English program's first start on that file asks for a user; the
// author names the same one, and the dialog shows that profile with its
// values, which applying keeps. The German program afterwards runs on the
// same profile and group, and every value of the file is as it was.
TEST_F(BeideProgramme, EineEinstellungsdateiVerliertNichts)
{
    dialoge->eingabe(QStringLiteral("Namen des Bearbeiters"), QStringLiteral("Beispiel"));
    imDialog([this](frmIni& dialog) {
        dialoge->ordner(QDir::cleanPath(lauf->stamm()));
        Programmlauf::klicken(dialog.DOS_suchen);
        dialoge->ordner(lauf->gruppe())
            .meldung(QStringLiteral("Soll eine neue Artengruppe installiert oder übernommen werden"),
                     Dialoge::Antwort::Ja);
        Programmlauf::klicken(dialog.Gruppe_suchen);
        dialoge->eingabe(QStringLiteral("Titel für das Gesamtwerk"), QStringLiteral("Käfer Europas"));
        Programmlauf::klicken(dialog.Command2);
        dialoge->eingabe(QStringLiteral("Namen für die neue Gruppe"), QStringLiteral("Laufkäfer"));
        Programmlauf::klicken(dialog.Neue_Gruppe);
        dialoge->ordner(QDir::cleanPath(lauf->stamm()));
        Programmlauf::klicken(dialog.LANSuchen);
        dialoge->eingabe(QStringLiteral("Bitte eine gültige URL Adresse eingeben"),
                         QStringLiteral("http://www.example.org/bt/"));
        Programmlauf::klicken(dialog.WEB);
        Programmlauf::klicken(dialog.ok);
    });
    ASSERT_TRUE(lauf->starten());
    EXPECT_TRUE(fertig);
    coupletGezeigt();
    beenden("Datei", "Beenden");
    const std::map<QString, QString> deutsch = werte();
    const std::vector<QString> deutscheAbschnitte = abschnitte();
    for (const auto& [schluessel, wert] : std::map<QString, QString>{
             {QStringLiteral("beispiel/gruppe"), QStringLiteral("carab")},
             {QStringLiteral("pfad/dos"), lauf->stamm()},
             {QStringLiteral("carab1/titel"), QStringLiteral("Käfer Europas")},
             {QStringLiteral("carab1/name"), QStringLiteral("Laufkäfer")}})
        EXPECT_EQ(deutsch.count(schluessel) ? deutsch.at(schluessel) : QStringLiteral("<none>"), wert) << schluessel;

    // The English program's first start: it has no user of its own yet.
    lauf->ausgabeWechseln(Edition::Sprache::Englisch);
    ASSERT_TRUE(dialoge->alleBeantwortet());
    dialoge->eingabe(QStringLiteral("Users name"), QStringLiteral("Beispiel"));
    imDialog([this](frmIni& dialog) {
        EXPECT_EQ(dialog.clstBearbeiter->currentText(), QStringLiteral("Beispiel"));
        EXPECT_EQ(dialog.DOSadresse->text(), lauf->stamm());
        EXPECT_EQ(dialog.tbKuerzel->text(), QStringLiteral("carab"));
        EXPECT_EQ(dialog.Titel->text(), QStringLiteral("Käfer Europas"));
        EXPECT_EQ(dialog.tbOrdnung->text(), QStringLiteral("Laufkäfer"));
        EXPECT_EQ(dialog.LANadresse->text(), lauf->stamm());
        EXPECT_EQ(dialog.WEBadresse->text(), QStringLiteral("http://www.example.org/bt/"));
        Programmlauf::klicken(dialog.ok);
    });
    ASSERT_TRUE(lauf->starten());
    EXPECT_TRUE(fertig);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    coupletGezeigt();
    beenden("File", "Quit");

    // The German program again: no question, the same profile and group.
    lauf->ausgabeWechseln(Edition::Sprache::Deutsch);
    ASSERT_TRUE(lauf->starten());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    coupletGezeigt();
    beenden("Datei", "Beenden");

    // Every value the German program wrote is there as it was. The English
    // program adds its own profile number and the companion-link switch it
    // keeps on closing a key; its text column follows its own rule (total
    // width − 63 − figure column), which its dialog showed.
    const std::map<QString, QString> nachher = werte();
    for (const auto& [schluessel, wert] : deutsch) {
        const QString jetzt = nachher.count(schluessel) ? nachher.at(schluessel) : QStringLiteral("<none>");
        if (schluessel == QLatin1String("html1/textspalte"))
            EXPECT_EQ(jetzt, QString::number(803 - 63 - 452)) << schluessel;
        else
            EXPECT_EQ(jetzt, wert) << schluessel;
    }
    for (const auto& [schluessel, wert] : nachher) {
        if (!deutsch.count(schluessel)) {
            EXPECT_TRUE(schluessel == QLatin1String("aktiv/operator") || schluessel == QLatin1String("aktiv/dde"))
                << "new: " << schluessel << "=" << wert;
        }
    }
    EXPECT_EQ(nachher.count(QStringLiteral("aktiv/operator")) ? nachher.at(QStringLiteral("aktiv/operator")) : QString(),
              QStringLiteral("1"));
    // No section came that the German program did not make.
    std::vector<QString> neu = abschnitte();
    for (const QString& a : deutscheAbschnitte)
        std::erase(neu, a);
    EXPECT_TRUE(neu.empty()) << neu.front();
}
