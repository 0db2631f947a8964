// Task 7: publishing. The key with its page and pictures exported to a local
// folder and to an FTP server (pyftpdlib on loopback) through the export
// dialog; the default target must never write into the author's own key
// texts; a new start page.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "support/ftpserver.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class Export : public Aufgabe
{
protected:
    void starten()
    {
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        vorher = lauf->baum();
    }

    // "Text und Bilder exportieren" in the key window: the dialog opens
    // beside the program.
    QWidget* dialogOeffnen()
    {
        Programmlauf::menue(*buch, {wort("Datei", "File"), wort("Text und Bilder exportieren", "Export text and pictures")});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
                return w;
        ADD_FAILURE() << "the export dialog did not open";
        return nullptr;
    }

    template <typename T>
    static T* element(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Waits until the dialog's run has ended: its export button is usable
    // again, or the dialog closed.
    static bool fertig(const QPointer<QWidget>& dialog)
    {
        const QPointer<QPushButton> knopf = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("cmdExport")) : nullptr;
        return Programmlauf::warten([dialog, knopf] { return !dialog || !knopf || knopf->isEnabled(); }, 60000);
    }

    static void schliessen(const QPointer<QWidget>& dialog)
    {
        if (dialog)
            Programmlauf::klicken(element<QPushButton>(dialog, "cmdCancel"));
    }

    // What the export must bring: the page built on the way, and the
    // pictures the key shows.
    static QStringList seiteUndBilder()
    {
        return {QStringLiteral("carab/bilder/carabus_auratus.png"), QStringLiteral("carab/bilder/carabus_kette.png"),
                QStringLiteral("carab/bilder/cychrus_kopf.png"), QStringLiteral("carab/texte/carabus.htm")};
    }

    // The page the export built in the group, and in the English program its
    // frame parts.
    QStringList gebauteSeite() const
    {
        if (!englisch())
            return {QStringLiteral("+ carab/texte/carabus.htm")};
        return {QStringLiteral("+ carab/tabellen/body_carabus.htm"), QStringLiteral("+ carab/tabellen/header_carabus.htm"),
                QStringLiteral("+ carab/texte/carabus.htm")};
    }

    Baum vorher;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Export, InEinenLokalenOrdner)
{
    starten();
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    dialoge->ordner(ziel.path());
    Programmlauf::klicken(element<QPushButton>(dialog, "zielWaehlen"));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));

    const Baum exportiert = Baum_lesen(ziel.path());
    for (const QString& datei : seiteUndBilder())
        EXPECT_TRUE(exportiert.count(datei)) << datei << " is not in the target:\n" << Pfade(exportiert);
    const Baum nachher = lauf->baum();
    for (const QString& bild : {QStringLiteral("carab/bilder/carabus_auratus.png"), QStringLiteral("carab/bilder/cychrus_kopf.png")})
        EXPECT_PRED_FORMAT2(GleicheBytes, exportiert.at(bild), nachher.at(bild));
    EXPECT_PRED_FORMAT2(GleicheBytes, exportiert.at(QStringLiteral("carab/texte/carabus.htm")),
                        nachher.at(QStringLiteral("carab/texte/carabus.htm")));
    // In the group only the page was built; the key texts are untouched.
    EXPECT_EQ(Unterschiede(vorher, nachher), gebauteSeite());
    schliessen(dialog);
}

TEST_P(Export, DasVorgegebeneZielSchreibtNichtInDieEigenenSchluessel)
{
    starten();
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    // Texts too, every file: what would overwrite a key text if the target
    // were the author's own tree.
    QRadioButton* htmlUndText = nullptr;
    for (QRadioButton* o : dialog->findChildren<QRadioButton*>())
        if (o->text().remove(QLatin1Char('&')) == wort("HTML und Text", "HTML and text"))
            htmlUndText = o;
    ASSERT_NE(htmlUndText, nullptr);
    Programmlauf::klicken(htmlUndText);
    QCheckBox* juengere = element<QCheckBox>(dialog, "juengere");
    if (juengere->isChecked())
        Programmlauf::klicken(juengere);
    // The default target is the program's own export folder: the run
    // writes there, not into the keys.
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    fertig(dialog);
    const Baum nachher = lauf->baum();
    for (const QString& schluessel : {QStringLiteral("carabus.txt"), QStringLiteral("cychrus.txt")})
        EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(baumpfad(schluessel)), vorher.at(baumpfad(schluessel)));
}

TEST_P(Export, AufDenFtpServer)
{
    // The author has set up the server's profile; the password is typed in.
    FtpServer server(QStringLiteral("autor"), "geheim");
    ASSERT_TRUE(server.laeuft());
    lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("hostname"), server.host());
    lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("basisverzeichnis"), QStringLiteral("/"));
    lauf->einstellen(QStringLiteral("ftp1"), QStringLiteral("username"), QStringLiteral("autor"));
    // Start-up reads the group's listing from the server: without a stored
    // password it says so, and the login fails.
    dialoge->meldung(wort("Das Paßwort ist noch nicht eingetragen", "No Password"))
        .meldung(QStringLiteral("530"));
    starten();
    const QPointer<QWidget> dialog = dialogOeffnen();
    ASSERT_NE(dialog, nullptr);
    QTabWidget* reiter = element<QTabWidget>(dialog, "sstab1");
    dialoge->meldung(wort("Das Paßwort ist noch nicht eingetragen", "No Password"));
    Programmlauf::klicken(reiter->tabBar(), reiter->tabBar()->tabRect(1).center());
    ASSERT_EQ(reiter->currentIndex(), 1);
    EXPECT_EQ(element<QLineEdit>(dialog, "host_name")->text(), server.host());
    QLineEdit* passwort = element<QLineEdit>(dialog, "passwort");
    Programmlauf::klicken(passwort);
    Programmlauf::tippenIn(passwort, QStringLiteral("geheim"));
    Programmlauf::klicken(element<QPushButton>(dialog, "verbinden"));
    ASSERT_TRUE(Programmlauf::warten([dialog] { return !dialog || element<QPushButton>(dialog, "trennen")->isEnabled(); }, 30000));
    Programmlauf::klicken(element<QPushButton>(dialog, "cmdExport"));
    ASSERT_TRUE(fertig(dialog));

    const Baum hochgeladen = Baum_lesen(server.wurzel());
    ASSERT_TRUE(hochgeladen.count(QStringLiteral("carab/texte/carabus.htm"))) << Pfade(hochgeladen);
    const Baum nachher = lauf->baum();
    EXPECT_PRED_FORMAT2(GleicheBytes, hochgeladen.at(QStringLiteral("carab/texte/carabus.htm")),
                        nachher.at(QStringLiteral("carab/texte/carabus.htm")));
    EXPECT_EQ(Unterschiede(vorher, nachher), gebauteSeite());
    schliessen(dialog);
}

// The start page: the sample group's start page names the genus Carabus;
// once the key's page is built, "Startseite neu" links that name to it, and
// a second time adds nothing. A start page the author removed is not made
// anew: the program says so.
TEST_P(Export, StartseiteNeuVerlinktDenSchluesselEinmal)
{
    const QString startseite = QStringLiteral("carab/html/body_start.htm");
    const QByteArray link = "<A HREF=\"../texte/carabus.htm\">Carabus</A>";
    starten();
    const QByteArray vorherStart = vorher.at(startseite);
    ASSERT_TRUE(vorherStart.contains("Carabus ")) << Als_Text(vorherStart);
    ASSERT_FALSE(vorherStart.contains(link));
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    const Baum mitSeite = lauf->baum();
    const QStringList neu{wort("Bearbeiten", "Edit"), wort("Startseite neu", "New start page")};
    Programmlauf::menue(*buch, neu);
    const Baum verlinkt = lauf->baum();
    EXPECT_EQ(Unterschiede(mitSeite, verlinkt), QStringList{QStringLiteral("~ ") + startseite});
    const QByteArray nachherStart = verlinkt.at(startseite);
    EXPECT_EQ(nachherStart.count(link), 1) << Als_Text(nachherStart);
    // The name became the link; not a byte else changed.
    const qsizetype stelle = nachherStart.indexOf(link);
    EXPECT_PRED_FORMAT2(GleicheBytes, nachherStart.left(stelle) + "Carabus" + nachherStart.mid(stelle + link.size()),
                        vorherStart);
    Programmlauf::menue(*buch, neu);
    EXPECT_EQ(Unterschiede(verlinkt, lauf->baum()), QStringList());

    ASSERT_TRUE(QFile::remove(lauf->stamm() + startseite));
    const Baum ohneStart = lauf->baum();
    dialoge->meldung(QStringLiteral("body_start.htm"));
    Programmlauf::menue(*buch, neu);
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(ohneStart, lauf->baum()), QStringList());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Export);
