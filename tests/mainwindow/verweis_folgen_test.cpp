// References to other keys: to an open or a closed key, to a key of the same
// name in another group, to a missing key (created or declined), in the HTML
// view; the switch between text and page; "+++" followed by "Auto".
#include "mainwindow/verweise_hilfen.h"
#include "support/englische_ausgabe.h"

#include <QAction>

using Antwort = Dialoge::Antwort;

namespace {

class VerweisFolgen : public Verweise
{
protected:
    void SetUp() override
    {
        Verweise::SetUp();
        heide = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    }

    void folgen(const QString& name, const QString& base, const QString& lead, const QString& extra = {})
    {
        genannt = name;
        gefuehrt = lead;
        Verweis_folgen(genannt, base, gefuehrt, extra);
    }

    int heide = 0;
    QString genannt;
    QString gefuehrt;
};

} // namespace

TEST_F(VerweisFolgen, GeschlossenerUndOffenerSchluessel)
{
    const QString carabus = datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    folgen(QStringLiteral("Carabus"), gruppe("carab"), QStringLiteral("#2"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Pfad, carabus);
    EXPECT_EQ(Texttabelle::programm()[2].Gruppenordner, gruppe("carab"));
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QStringLiteral("#2\tGrün")));

    // Open now: that window comes to the front at the lead asked for.
    Texttabelle::programm().Aktueller_Text_setzen(heide);
    fenster(heide)->zeigen();
    // A base without its separator gets one.
    folgen(QStringLiteral("carabus"), stamm + QStringLiteral("carab"), QStringLiteral("...violaceus"));
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QStringLiteral("#2\tGrün")));
}

TEST_F(VerweisFolgen, EinNameInZweiGruppen)
{
    const QString fremd = datei(QStringLiteral("cychr/ascii/carabus.txt"), kCarabus);
    const QString eigen = datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    const int cychr = oeffnen(fremd);
    ASSERT_EQ(cychr, 2);

    // The open key of the other group is not the one asked for: the group's
    // own key is loaded from its own folder.
    folgen(QStringLiteral("carabus"), gruppe("carab"), QStringLiteral("#1"));
    ASSERT_EQ(Textanzahl(), 3);
    EXPECT_EQ(Texttabelle::programm()[3].Pfad, eigen);
    EXPECT_EQ(Texttabelle::programm()[3].Gruppenordner, gruppe("carab"));

    // Asked for under the other group's folder, the other group's window comes.
    folgen(QStringLiteral("CARABUS"), gruppe("cychr"), QStringLiteral("#1"));
    EXPECT_EQ(Textanzahl(), 3);
    EXPECT_EQ(Aktueller_Text(), cychr);
}

TEST_F(VerweisFolgen, FehlenderSchluesselWirdAngelegt)
{
    SkriptDialoge d;
    d.meldung(QStringLiteral("Datei ") + gruppe("carab") + QStringLiteral("ascii/nebria.txt nicht gefunden - neu anlegen?"),
              Antwort::Ja);
    folgen(QStringLiteral("nebria"), gruppe("carab"), QStringLiteral("#1"), QStringLiteral(" Latreille 1802"));
    EXPECT_EQ(d.protokoll().first().titel, QStringLiteral("Verweis folgen (2)"));
    ASSERT_EQ(Textanzahl(), 2);
    const Textfenster_Eintrag& e = Texttabelle::programm()[2];
    EXPECT_EQ(e.Dateiname, QStringLiteral("nebria.txt"));
    EXPECT_EQ(e.HTML_Name, QStringLiteral("nebria.htm"));
    EXPECT_EQ(e.Gruppenordner, gruppe("carab"));
    EXPECT_EQ(e.Gruppe, QStringLiteral("carab"));
    EXPECT_FALSE(e.Geaendert);
    EXPECT_TRUE(fenster(2)->windowTitle().contains(QLatin1String("Nebria.txt(")));

    QFile f(gruppe("carab") + QStringLiteral("ascii/nebria.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = cp1252::dekodieren(f.readAll());
    // The current key's second line is empty: its file name is the heading.
    const QString erwartet = QStringLiteral("nebria Latreille 1802\r\nHeide \r\n\r\n"
                                            "Von Hans Muster {Erstellt am: ");
    EXPECT_TRUE(text.startsWith(erwartet)) << text.toStdString();
    EXPECT_EQ(fenster(2)->zieltext().text(), text);
    // No temporary file stays behind.
    EXPECT_EQ(QDir(gruppe("carab") + QStringLiteral("ascii")).entryList(QDir::Files).size(), 2);
}

TEST_F(VerweisFolgen, AnlegenErsetztKeineVorhandeneDatei)
{
    // Looked up under the other group, made in the current one, where a key
    // of that name is already: it is opened as it is.
    const QString vorhanden = datei(QStringLiteral("carab/ascii/nebria.txt"), kCarabus);
    SkriptDialoge d;
    d.meldung(QStringLiteral("nebria.txt nicht gefunden - neu anlegen?"), Antwort::Ja);
    folgen(QStringLiteral("nebria"), gruppe("cychr"), QStringLiteral("#1"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Pfad, vorhanden);
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(cp1252::dekodieren(f.readAll()), kCarabus);
}

TEST_F(VerweisFolgen, AblehnenZeigtDenNamenImBegleiter)
{
    BegleiterSpion begleiter;
    {
        // Without the name check nothing goes to the companion.
        SkriptDialoge d;
        d.meldung(QStringLiteral("neu anlegen?"), Antwort::Nein);
        folgen(QStringLiteral("Carabus_alt-2"), gruppe("carab"), QStringLiteral("#1"));
        EXPECT_TRUE(begleiter.befehle.isEmpty());
    }
    fenster(heide)->DDE()->setChecked(true);
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("neu anlegen?"), Antwort::Nein);
        folgen(QStringLiteral("Carabus_alt-2"), gruppe("carab"), QStringLiteral("#1"));
    }
    EXPECT_EQ(begleiter.befehle, QStringList{QStringLiteral("Carabus:Z")});
    EXPECT_EQ(Textanzahl(), 1);

    // "s.str" is cut after its "s".
    SkriptDialoge d;
    d.meldung(QStringLiteral("ascii/Carabus s.txt nicht gefunden"), Antwort::Nein);
    folgen(QStringLiteral("Carabus s.str."), gruppe("carab"), QStringLiteral("#1"));
    EXPECT_EQ(genannt, QStringLiteral("Carabus s"));
}

TEST_F(VerweisFolgen, NurDieErsteLeitzifferBietetAnlegenAn)
{
    SkriptDialoge d;   // no question expected
    folgen(QStringLiteral("nebria"), gruppe("carab"), QStringLiteral("...brevicollis"));
    folgen(QStringLiteral("nebria"), gruppe("carab"), QStringLiteral("#2"));
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(d.protokoll().isEmpty());
}

TEST_F(VerweisFolgen, UnzulaessigeNamen)
{
    for (const QString& name : {QStringLiteral("../carabus"), QStringLiteral("carab/carabus"),
                                QStringLiteral("C:\\x\\..\\y")}) {
        SCOPED_TRACE(name.toStdString());
        SkriptDialoge d;
        d.meldung(QStringLiteral("nicht gefunden"));
        folgen(name, gruppe("carab"), QStringLiteral("#1"));
        EXPECT_FALSE(d.protokoll().first().text.contains(QLatin1String("neu anlegen")));
    }
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_F(VerweisFolgen, HtmlAnsichtVorne)
{
    datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    const QString seite = datei(QStringLiteral("carab/texte/carabus.htm"), QStringLiteral("<html>"));
    spion->vorne = true;

    // The page is on view: only the anchor changes.
    spion->adresse = Adresse_von(seite).toString();
    folgen(QStringLiteral("Carabus"), gruppe("carab"), QStringLiteral("...nemoralis"));
    EXPECT_EQ(spion->navigationen, QStringList{QStringLiteral("#nemoralis")});
    EXPECT_EQ(gefuehrt, QStringLiteral("#nemoralis"));
    EXPECT_EQ(Textanzahl(), 1);

    // Another page on view: offline, the local page is shown after switching
    // the view offline; with frames the anchor goes into the main frame.
    Einstellungen.Frames_ein = true;
    spion->adresse = QStringLiteral("file:///anderswo/index.htm");
    spion->navigationen.clear();
    folgen(QStringLiteral("carabus"), gruppe("carab"), QStringLiteral("#1"));
    EXPECT_EQ(spion->knoepfe, QList<int>{3});
    EXPECT_EQ(spion->navigationen, (QStringList{seite, QStringLiteral("Haupttext>#")}));
    EXPECT_EQ(Textanzahl(), 1);

    // Online, a page the server lists is shown from there.
    Einstellungen.Frames_ein = false;
    Ansichtszustand.Online_Modus = true;
    Einstellungen.Gruppenverzeichnis = QStringLiteral("http://server.example/carab/");
    spion->serverseiten = QStringList{QStringLiteral("calosoma.htm")};
    spion->navigationen.clear();
    folgen(QStringLiteral("Calosoma"), Einstellungen.Gruppenverzeichnis, QStringLiteral("#1"));
    EXPECT_EQ(spion->navigationen, (QStringList{QStringLiteral("http://server.example/carab/texte/Calosoma.htm"),
                                                QStringLiteral("#")}));
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_F(VerweisFolgen, OhneSeiteZurueckZumText)
{
    datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    spion->vorne = true;
    spion->adresse = QStringLiteral("file:///anderswo/index.htm");
    folgen(QStringLiteral("carabus"), gruppe("carab"), QStringLiteral("#2"));
    EXPECT_FALSE(spion->vorne);
    EXPECT_TRUE(spion->navigationen.isEmpty());
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QLatin1String("#2\t")));
}

TEST_F(VerweisFolgen, SchluesselVomServer)
{
    // Online, a key the server lists is fetched, and keeps the server's group
    // folder for its own references.
    Ansichtszustand.Online_Modus = true;
    Einstellungen.Gruppenverzeichnis = QStringLiteral("http://server.example/carab/");
    spion->serverseiten = QStringList{QStringLiteral("carabus.htm")};
    spion->serverdateien.insert(QStringLiteral("http://server.example/carab/ascii/carabus.txt"),
                                cp1252::kodieren(kCarabus));
    folgen(QStringLiteral("carabus"), Einstellungen.Gruppenverzeichnis, QStringLiteral("#1"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Gruppenordner, QStringLiteral("http://server.example/carab/"));
}

// ---------------------------------------------------------------- the view switch

TEST_F(VerweisFolgen, HtmlAnDerLeitzifferDerSchreibmarke)
{
    const QString seite = datei(QStringLiteral("carab/texte/heide.htm"), QStringLiteral("<html>"));
    struct Fall
    {
        QString ziel;
        int schreibmarke;
        QString anker;
    };
    const QList<Fall> faelle = {
        {QStringLiteral("#1"), 2, QStringLiteral("#anKer0")},   // in the heading
        {QStringLiteral("#12"), 3, QStringLiteral("#anKer12")},
        {QStringLiteral("#1234"), 4, QStringLiteral("#anKer1234")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ziel.toStdString());
        frmBook* buch = fenster(heide);
        buch->Ziel_zeigen(fall.ziel);
        buch->r_text().setSelStart(fall.schreibmarke);
        spion->adresse.clear();
        spion->navigationen.clear();
        Ansicht_umschalten(QStringLiteral("html"));
        EXPECT_EQ(spion->navigationen, (QStringList{seite, seite + fall.anker}));
        EXPECT_TRUE(spion->vorne);
        // The caret stands before the lead's "#" (or at the start).
        EXPECT_EQ(buch->r_text().selStart(), fall.anker == QLatin1String("#anKer0")
                                                 ? 0
                                                 : buch->r_text().text().indexOf(fall.ziel));
    }
    EXPECT_EQ(spion->vorschauen, 0);
}

TEST_F(VerweisFolgen, FehlendeSeiteWirdErzeugt)
{
    Ansicht_umschalten(QStringLiteral("HTML"));
    EXPECT_EQ(spion->vorschauen, 1);
    EXPECT_EQ(spion->navigationen,
              QStringList{gruppe("carab") + QStringLiteral("texte/heide.htm#anKer0")});
    Ansicht_umschalten(QStringLiteral("Text"));
    EXPECT_FALSE(spion->vorne);
}

TEST_F(VerweisFolgen, TextZurSeite)
{
    datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    spion->vorne = true;

    // A page outside any "/texte/" folder: only the view changes.
    spion->adresse = QStringLiteral("file://") + stamm + QStringLiteral("index.htm");
    Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
    EXPECT_FALSE(spion->vorne);
    EXPECT_EQ(Textanzahl(), 1);

    // No jump yet: "#1".
    spion->adresse = QStringLiteral("file://") + gruppe("carab") + QStringLiteral("texte/carabus.htm#anKer2");
    Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QLatin1String("Carabus\r\n")));

    Ansichtszustand.Sprungmarke = QStringLiteral("#2");
    Texttabelle::programm().Aktueller_Text_setzen(heide);
    Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_TRUE(aktuell()->r_text().text().startsWith(QLatin1String("#2\t")));

    // The name is decoded and then checked like any other.
    SkriptDialoge d;
    d.meldung(QStringLiteral("nicht gefunden"));
    spion->adresse = QStringLiteral("file://") + gruppe("carab") + QStringLiteral("texte/..%2Fcarabus.htm");
    Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
    EXPECT_EQ(Textanzahl(), 2);
}

// ---------------------------------------------------------------- "+++" with "Auto"

TEST_F(VerweisFolgen, AutoFolgtPlusVerweis)
{
    datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    fenster(heide)->zieltext().setText(QStringLiteral("Heide\r\n\r\n#1\tsiehe +++carabus\r\n-\tanders ...2 \r\n#2\tx ...Nebria \r\n"));
    spion->autoAn = true;
    SkriptDialoge d;
    d.meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja);
    fenster(heide)->Ziel_zeigen(QStringLiteral("#1"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname, QStringLiteral("carabus.txt"));
    EXPECT_EQ(Aktueller_Text(), 2);

    // Without "Auto" the link stays where it is.
    spion->autoAn = false;
    fenster(heide)->Ziel_zeigen(QStringLiteral("#1"));
    EXPECT_EQ(Textanzahl(), 2);
}

TEST_F(VerweisFolgen, EinNurVerweisenderSchluesselSchliesst)
{
    datei(QStringLiteral("carab/ascii/carabus.txt"), kCarabus);
    datei(QStringLiteral("carab/ascii/umleitung.txt"), QStringLiteral("+++carabus \r\n"));
    spion->autoAn = true;
    SkriptDialoge d;
    d.meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja);
    folgen(QStringLiteral("umleitung"), gruppe("carab"), QStringLiteral("#1"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname, QStringLiteral("carabus.txt"));
}

TEST_F(VerweisFolgen, ZweiSchluesselImKreisEnden)
{
    // Two keys whose first couplets refer to each other.
    const QString a = datei(QStringLiteral("carab/ascii/a.txt"), QStringLiteral("A\r\n\r\n#1\tsiehe +++b ...2 \r\n"));
    datei(QStringLiteral("carab/ascii/b.txt"), QStringLiteral("B\r\n\r\n#1\tsiehe +++a ...2 \r\n"));
    const int n = oeffnen(a);
    spion->autoAn = true;
    SkriptDialoge d;
    d.meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja)
        .meldung(QStringLiteral("Als Bestimmungstabelle laden"), Antwort::Ja);
    fenster(n)->Ziel_zeigen(QStringLiteral("#1"));
    // a went to b, b back to a, and there the chain ends: it has seen a.
    ASSERT_EQ(Textanzahl(), 3);
    EXPECT_EQ(Texttabelle::programm()[3].Dateiname, QStringLiteral("b.txt"));
    EXPECT_EQ(Aktueller_Text(), n);
}

TEST_F(VerweisFolgen, EnglischeAusgabe)
{
    EnglischeAusgabe englisch;
    // The English program always shows the body page in the frame "Main text".
    const QString seite = datei(QStringLiteral("carab/texte/heide.htm"), QStringLiteral("<html>"));
    const QString koerper = datei(QStringLiteral("carab/tabellen/body_heide.htm"), QStringLiteral("<html>"));
    Ansicht_umschalten(QStringLiteral("HTML"));
    EXPECT_EQ(spion->navigationen, (QStringList{seite, QStringLiteral("Main text>") + koerper + QStringLiteral("#anKer0")}));

    // Its key texts lie in "texte"; the question keeps its German words.
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("File ") + gruppe("carab") + QStringLiteral("texte/nebria.txt nicht gefunden - neu anlegen?"),
                  Antwort::Nein);
        folgen(QStringLiteral("nebria"), gruppe("carab"), QStringLiteral("#1"));
        EXPECT_EQ(d.protokoll().first().titel, QStringLiteral("Follow link (2)"));
    }

    // The way back takes the key's name without the page's anchor.
    datei(QStringLiteral("carab/texte/carabus.txt"), kCarabus);
    spion->adresse = QStringLiteral("file://") + gruppe("carab") + QStringLiteral("texte/carabus.htm#anKer2");
    Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname, QStringLiteral("carabus.txt"));
}
