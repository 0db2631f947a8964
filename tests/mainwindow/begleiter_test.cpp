// The frame window's link to the companion database against the stand-in:
// the states of opening, the check marks of the text windows, a key the
// companion asks for, and the program's own service.
#include "shared/albumtabelle.h"
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/ddeverbindung.h"
#include "platform/programmstart.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "support/begleiterprozess.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Starts programs for real and counts the starts.
class Startzaehler : public Programmstart
{
public:
    Startzaehler() { setzen(this); }
    ~Startzaehler() override { setzen(nullptr); }
    bool starten(const QString& programm, const QStringList& argumente) override
    {
        ++starts;
        return echt.starten(programm, argumente);
    }
    bool oeffnen(const QString&) override { return false; }
    DesktopProgrammstart echt;
    int starts = 0;
};

class BegleiterImRahmen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Hauptfensterzustand.DDE_Status = DDE_nicht_initialisiert();
        Einstellungen.Datenbankprogramm = Begleiterprozess::programm();
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
        mdi->begleiter().setzeWartezeit(3000);
        QDir(ordner.path()).mkpath(QStringLiteral("carab/ascii"));
    }
    void TearDown() override
    {
        mdi.reset();
        begleiter.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Datenbankprogramm.clear();
    }

    QString schluessel(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(QStringLiteral("carab/ascii/") + name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    frmBook* oeffnen(const QString& name, const QByteArray& inhalt = "#1\tx ...Carabus\r\n")
    {
        EXPECT_TRUE(Bestimmungstabelle_oeffnen(schluessel(name, inhalt), name));
        return qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    }

    bool angehakt(int n) { return qobject_cast<frmBook*>(Textfenster(n))->DDE()->isChecked(); }

    void begleiterStarten(const QJsonObject& skript = {})
    {
        begleiter = std::make_unique<Begleiterprozess>(skript);
        ASSERT_TRUE(begleiter->starten());
    }

    QTemporaryDir ordner;
    std::unique_ptr<Begleiterprozess> begleiter;
    std::unique_ptr<frmMDI> mdi;
};

TEST_F(BegleiterImRahmen, OhneBegleitprogrammBleibtSieStillGeschlossen)
{
    Einstellungen.Datenbankprogramm.clear();
    oeffnen(QStringLiteral("carabus.txt"));
    SkriptDialoge dialoge;
    Startzaehler start;
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_FALSE(mdi->ddeVerbunden());
    EXPECT_FALSE(angehakt(1));
    EXPECT_EQ(start.starts, 0);
}

TEST_F(BegleiterImRahmen, EinLaufenderBegleiterWirdVerknuepftUndHaktAlleFensterAn)
{
    begleiterStarten();
    oeffnen(QStringLiteral("carabus.txt"));
    oeffnen(QStringLiteral("nebria.txt"));
    Startzaehler start;
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_TRUE(mdi->ddeVerbunden());
    EXPECT_TRUE(angehakt(1));
    EXPECT_TRUE(angehakt(2));
    EXPECT_EQ(start.starts, 0);
    EXPECT_EQ(Hauptfensterzustand.DDE_Status, QStringLiteral("OK"));
    EXPECT_EQ(begleiter->protokoll(),
              QStringList({"link Meldung notify", "request Meldung", "link genus manual", "link spec manual",
                           "link zeigname manual", "link Meldung notify", "request genus", "request spec",
                           "request Meldung"}));

    // A window opened later is ticked; "ABBRUCH" clears every tick.
    oeffnen(QStringLiteral("bembidion.txt"));
    EXPECT_TRUE(angehakt(3));
    mdi->DDE(QStringLiteral("ABBRUCH"));
    EXPECT_FALSE(mdi->ddeVerbunden());
    EXPECT_FALSE(angehakt(1) || angehakt(2) || angehakt(3));
}

TEST_F(BegleiterImRahmen, EinSpaetStartenderBegleiterWirdAbgewartet)
{
    begleiter = std::make_unique<Begleiterprozess>(QJsonObject{{QStringLiteral("spaet_ms"), 400}});
    oeffnen(QStringLiteral("carabus.txt"));
    Startzaehler start;
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_EQ(start.starts, 1);
    EXPECT_TRUE(mdi->ddeVerbunden());
    EXPECT_TRUE(angehakt(1));
    EXPECT_EQ(mdi->begleiter().Genus, QString());   // refreshed from the companion, no longer "Start"
}

TEST_F(BegleiterImRahmen, EinNieErreichbarerBegleiterLaesstAlleHakenWeg)
{
    Einstellungen.Datenbankprogramm = QStringLiteral("/bin/true");
    mdi->begleiter().setzeStartfrist(300);
    oeffnen(QStringLiteral("carabus.txt"));
    SkriptDialoge dialoge;   // no message before the companion ever answered
    Startzaehler start;
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_EQ(start.starts, 1);
    EXPECT_FALSE(mdi->ddeVerbunden());
    EXPECT_FALSE(angehakt(1));
}

TEST_F(BegleiterImRahmen, KleingeschriebenesAbbruchPrueftNurOhneZuStarten)
{
    oeffnen(QStringLiteral("carabus.txt"));
    Startzaehler start;
    {
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Keine Verbindung mit DDE-Server"));
        mdi->DDE(QStringLiteral("abbruch"));
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(dialoge.protokoll().value(0).titel, QStringLiteral("Aufbau DDE-Verbindung"));
    }
    EXPECT_EQ(start.starts, 0);
    EXPECT_FALSE(angehakt(1));

    begleiterStarten();
    mdi->DDE(QStringLiteral("abbruch"));
    EXPECT_TRUE(mdi->ddeVerbunden());
    EXPECT_TRUE(angehakt(1));
}

TEST_F(BegleiterImRahmen, EinStummerBegleiterWirdNichtNochEinmalGestartet)
{
    begleiterStarten(QJsonObject{{QStringLiteral("stumm"), true}});
    mdi->begleiter().setzeWartezeit(100);
    oeffnen(QStringLiteral("carabus.txt"));
    Startzaehler start;
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_EQ(start.starts, 0);
    EXPECT_FALSE(mdi->ddeVerbunden());
    EXPECT_FALSE(angehakt(1));
}

TEST_F(BegleiterImRahmen, EinGescheiterterSchrittWirdNachDerErstenAntwortGemeldet)
{
    begleiterStarten();
    mdi->DDE(QStringLiteral("Starten"));
    ASSERT_EQ(Hauptfensterzustand.DDE_Status, QStringLiteral("OK"));
    begleiter->beenden();
    // The probe's link and request fail, each with its message, then the
    // companion is started.
    Einstellungen.Datenbankprogramm = QStringLiteral("/bin/false");
    mdi->begleiter().setzeStartfrist(200);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("DDE-Server")).meldung(QStringLiteral("DDE-Server"));
    dialoge.meldung(QStringLiteral("DDE-Server")).meldung(QStringLiteral("DDE-Server"));
    dialoge.meldung(QStringLiteral("DDE-Server"));
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    for (const auto& aufruf : dialoge.protokoll())
        EXPECT_EQ(aufruf.titel, QStringLiteral("DDE-Verbindung"));
    EXPECT_FALSE(mdi->ddeVerbunden());
}

// The author asks for the link again while the program waits for the
// companion it started: the wait going on decides, no second copy starts.
TEST_F(BegleiterImRahmen, WaehrendDesWartensStartetKeinZweiterBegleiter)
{
    begleiter = std::make_unique<Begleiterprozess>(QJsonObject{{QStringLiteral("spaet_ms"), 800}});
    frmBook* buch = oeffnen(QStringLiteral("carabus.txt"));
    Startzaehler start;
    QTimer::singleShot(200, buch, [buch] { buch->DDE()->trigger(); });
    buch->DDE()->trigger();
    EXPECT_EQ(start.starts, 1);
    EXPECT_TRUE(mdi->ddeVerbunden());
    EXPECT_TRUE(angehakt(1));
}

// A companion that takes the connection and never answers is one wait, not
// one for each of the link's steps: it is asked one step, and no step
// after the one it left unanswered.
TEST_F(BegleiterImRahmen, EinStummerBegleiterKostetNurEinWarten)
{
    begleiterStarten(QJsonObject{{QStringLiteral("stumm"), true}});
    mdi->begleiter().setzeWartezeit(300);
    oeffnen(QStringLiteral("carabus.txt"));
    mdi->DDE(QStringLiteral("Starten"));
    EXPECT_FALSE(angehakt(1));
    // The companion logs a step as it reads it, which on a busy machine may
    // be after the wait for its answer ended.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !begleiter->protokoll().isEmpty(); }, 60000));
    EXPECT_EQ(begleiter->protokoll().size(), 1) << begleiter->protokoll().join(QStringLiteral(" | ")).toStdString();
}

// While the name check asks whether to take the database's name, the key
// window shows the text the question is about, the name selected; the
// display comes back once it is answered.
TEST_F(BegleiterImRahmen, HinterDenNamensfragenStehtDerArbeitstext)
{
    const QJsonArray regeln{QJsonObject{{QStringLiteral("wenn_genus"), QStringLiteral("Carabidae")},
                                        {QStringLiteral("Meldung"), QStringLiteral("Neu|77|x")},
                                        {QStringLiteral("genus"), QStringLiteral("Harpalidae")}}};
    begleiterStarten(QJsonObject{{QStringLiteral("regeln"), regeln}});
    mdi->DDE(QStringLiteral("Starten"));
    ASSERT_TRUE(mdi->ddeVerbunden());

    // What the window shows while each question is open.
    struct Blick
    {
        QStringList texte;
        QString auswahl;
    };
    QList<Blick> blicke;
    class Zuschauer : public SkriptDialoge
    {
    public:
        explicit Zuschauer(QList<Blick>& b) : blicke(b) {}
        using SkriptDialoge::meldung;
        Antwort meldung(const QString& text, const QString& titel, Knoepfe k, Symbol s) override
        {
            Blick blick;
            if (auto* buch = qobject_cast<frmBook*>(Textfenster(Textanzahl()))) {
                for (QTextEdit* box : buch->findChildren<QTextEdit*>()) {
                    if (box->isVisibleTo(buch)) {
                        blick.texte << box->toPlainText();
                        blick.auswahl = box->textCursor().selectedText();
                    }
                }
            }
            blicke << blick;
            return SkriptDialoge::meldung(text, titel, k, s);
        }
        QList<Blick>& blicke;
    } dialoge(blicke);
    dialoge.meldung(QStringLiteral("In der Tabelle:"), Dialoge::Antwort::Nein)
        .meldung(QStringLiteral("In der Datenbank:"), Dialoge::Antwort::Nein);

    frmBook* buch = oeffnen(QStringLiteral("carabus.txt"), "#1\tFoo ...Carabidae {5}\r\n");
    ASSERT_NE(buch, nullptr);
    ASSERT_TRUE(angehakt(1));
    buch->Ziel_zeigen(QStringLiteral("#1"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_EQ(blicke.size(), 2);
    for (const Blick& blick : blicke) {
        ASSERT_EQ(blick.texte.size(), 1) << blick.texte.join(u'|').toStdString();
        EXPECT_TRUE(blick.texte[0].contains(QStringLiteral("Foo ...Carabidae"))) << blick.texte[0].toStdString();
        EXPECT_TRUE(blick.auswahl.contains(QStringLiteral("Carabidae"))) << blick.auswahl.toStdString();
    }
    QStringList danach;
    for (QTextEdit* box : buch->findChildren<QTextEdit*>())
        if (box->isVisibleTo(buch))
            danach << box->objectName();
    EXPECT_EQ(danach, QStringList{QStringLiteral("r_text")});
}

// ---------------------------------------------------------------- "laden|"

class LadenImRahmen : public BegleiterImRahmen
{
protected:
    void SetUp() override
    {
        BegleiterImRahmen::SetUp();
        Einstellungen.Gruppenverzeichnis = ordner.filePath(QStringLiteral("carab")) + QLatin1Char('/');
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        begleiterStarten();
        mdi->DDE(QStringLiteral("Starten"));
        ASSERT_TRUE(mdi->ddeVerbunden());
    }

    // The companion asks; the frame handles it from its event loop, asking
    // the companion for the three items.
    void melden(const QString& genus, const QString& spec, const QString& meldung)
    {
        begleiter->protokollLeeren();
        begleiter->melden(genus, spec, meldung);
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return begleiter->protokoll().size() >= 3 && !mdi->begleiter().meldungWartet(); }, 60000));
        QCoreApplication::processEvents();
    }

    QStringList offen()
    {
        QStringList namen;
        for (int n = 1; n <= Textanzahl(); ++n)
            namen << Texttabelle::programm().eintrag(n).Dateiname;
        return namen;
    }
};

TEST_F(LadenImRahmen, DieGattungDerGleichenGruppeWirdGeoeffnet)
{
    schluessel(QStringLiteral("nebria.txt"), "#1\tx ...Nebria\r\n");
    melden(QStringLiteral("Nebria"), QString(), QStringLiteral("laden|CARAB"));
    EXPECT_EQ(offen(), QStringList{QStringLiteral("nebria.txt")});
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
}

TEST_F(LadenImRahmen, EineAndereGruppeWirdAktuellUndIhrSchluesselGeoeffnet)
{
    Einstellungen.Stammverzeichnis = ordner.path() + QLatin1Char('/');
    Einstellungen.Bearbeiter = QStringLiteral("1");
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("lepid1"), QStringLiteral("kurzform"), QStringLiteral("lepid")));
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("lepid/ascii")));
    QFile key(ordner.filePath(QStringLiteral("lepid/ascii/zygaena.txt")));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("#1\tx ...Zygaena\r\n");
    key.close();
    schluessel(QStringLiteral("zygaena.txt"), "#1\tx ...Zygaena carabi\r\n");

    melden(QStringLiteral("Zygaena"), QString(), QStringLiteral("laden|lepid"));
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("lepid"));
    EXPECT_EQ(offen(), QStringList{QStringLiteral("zygaena.txt")});
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(Texttabelle::programm().eintrag(1).Pfad.contains(QLatin1String("/lepid/")))
        << Texttabelle::programm().eintrag(1).Pfad.toStdString();
    QFile::remove(Einstellungen.Ini_Datei);
    Einstellungen.Stammverzeichnis.clear();
}

TEST_F(LadenImRahmen, UngueltigeGruppenUndSchluesselnamenWerdenAbgewiesen)
{
    schluessel(QStringLiteral("nebria.txt"), "#1\tx ...Nebria\r\n");
    QFile(ordner.filePath(QStringLiteral("geheim.txt"))).open(QIODevice::WriteOnly);
    melden(QStringLiteral("Nebria"), QString(), QStringLiteral("laden|../..x"));
    EXPECT_TRUE(offen().isEmpty());
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));

    // A name that leaves the folder names no key.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("../geheim\n\nnicht gefunden"))
        .meldung(QStringLiteral("../../geheim\n\nnicht gefunden"));
    melden(QStringLiteral("../geheim"), QString(), QStringLiteral("laden|carab"));
    EXPECT_TRUE(offen().isEmpty());
    // A key name in parentheses that leaves the folder is not followed; the genus is.
    melden(QStringLiteral("Nebria (../../geheim)"), QString(), QStringLiteral("laden|carab"));
    EXPECT_EQ(offen(), QStringList{QStringLiteral("nebria.txt")});
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(LadenImRahmen, DasAktuelleFensterZeigtDieArtWennEsDieGattungKennt)
{
    frmBook* carabus = oeffnen(QStringLiteral("carabus.txt"), "Carabus\r\n#1\tx ...auratus\r\n#2\ty ...nemoralis\r\n");
    schluessel(QStringLiteral("nebria.txt"), "#1\tx ...Nebria\r\n");
    melden(QStringLiteral("Carabus"), QStringLiteral("nemoralis"), QStringLiteral("laden|carab"));
    EXPECT_EQ(offen(), QStringList{QStringLiteral("carabus.txt")});
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(carabus->r_text().text().contains(QLatin1String("nemoralis")));
}

TEST_F(LadenImRahmen, NeunFensterWerdenAufAchtGeschlossen)
{
    // Eight keys are open; the ninth mentions all but "bembidion".
    const QStringList namen{"amara", "bembidion", "calosoma", "dyschirius", "elaphrus", "harpalus",
                            "leistus", "notiophilus"};
    for (const QString& n : namen)
        oeffnen(n + QStringLiteral(".txt"));
    schluessel(QStringLiteral("nebria.txt"),
               "Nebria amara calosoma dyschirius elaphrus harpalus leistus notiophilus\r\n#1\tx ...Nebria\r\n");
    melden(QStringLiteral("Nebria"), QString(), QStringLiteral("laden|carab"));
    QStringList bleiben;
    for (const QString& n : namen)
        if (n != QLatin1String("bembidion"))
            bleiben << n + QStringLiteral(".txt");
    bleiben << QStringLiteral("nebria.txt");
    EXPECT_EQ(offen(), bleiben);
}

// ---------------------------------------------------------------- own service

TEST_F(BegleiterImRahmen, DasEigeneThemaAboutGruesst)
{
    ASSERT_TRUE(mdi->ddeServerStarten());
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Hallo, ich bin da!"));
    DdeVerbindung client(QStringLiteral("Lumora"), QStringLiteral("About"));
    ASSERT_TRUE(client.verbinden(1000));
    EXPECT_TRUE(client.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Benachrichtigung).ok);
    EXPECT_TRUE(client.ausfuehren(QStringLiteral("egal")).ok);
    EXPECT_TRUE(QTest::qWaitFor([&dialoge] { return dialoge.alleBeantwortet(); }, 60000));

    DdeVerbindung rahmen(QStringLiteral("lumora"), QStringLiteral("frmMDI"));
    ASSERT_TRUE(rahmen.verbinden(1000));
    EXPECT_TRUE(rahmen.verknuepfen(QStringLiteral("x"), DdeVerbindung::Art::Manuell).ok);
}

// Answers the message boxes as a person does: a box waits in a loop of its
// own, in which the program's events run, until the flood of steps has been
// answered. How deep the boxes nest is counted; a box opened inside another
// is answered at once, so a fault shows as a number, not as a stack overflow.
class ModaleMeldungen : public SkriptDialoge
{
public:
    explicit ModaleMeldungen(std::function<bool()> fertig)
        : m_fertig(std::move(fertig))
    {
    }

    Antwort meldung(const QString& text, const QString&, Knoepfe, Symbol) override
    {
        texte << text;
        ++m_tiefe;
        tiefste = std::max(tiefste, m_tiefe);
        if (m_tiefe == 1) {
            QDeadlineTimer frist(30000);
            while (!m_fertig() && !frist.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            // Steps handled together with the last replies still come in.
            QDeadlineTimer nachlauf(200);
            while (!nachlauf.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        --m_tiefe;
        return Antwort::Ok;
    }

    QStringList texte;
    int tiefste = 0;

private:
    std::function<bool()> m_fertig;
    int m_tiefe = 0;
};

// Thousands of failing steps on the program's own service, sent as fast as
// the socket takes them: one box shows the error and, once closed, one more
// how many came while it was open; boxes never open inside each other.
TEST_F(BegleiterImRahmen, EineFlutFehlschlagenderSchritteZeigtEineMeldungZurZeit)
{
    ASSERT_TRUE(mdi->ddeServerStarten());
    constexpr int kSchritte = 7000;
    QLocalSocket flut;
    flut.connectToServer(Dde::socketpfad(QStringLiteral("Lumora")));
    ASSERT_TRUE(flut.waitForConnected(60000));
    int antworten = 0;
    QObject::connect(&flut, &QLocalSocket::readyRead, [&] { antworten += int(flut.readAll().count('\n')); });
    ModaleMeldungen dialoge([&] { return antworten >= kSchritte; });

    QByteArray schritte;
    for (int i = 1; i <= kSchritte; ++i)
        schritte += QByteArray::number(i) + "\trequest\tAbout\tx\n";
    flut.write(schritte);
    const QDeadlineTimer frist(60000);
    while ((antworten < kSchritte || dialoge.texte.size() < 2) && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);

    EXPECT_EQ(antworten, kSchritte);
    EXPECT_EQ(dialoge.tiefste, 1);
    ASSERT_EQ(dialoge.texte.size(), 2);
    EXPECT_EQ(dialoge.texte[0].toStdString(), "DDE-Fehler2");
    EXPECT_EQ(dialoge.texte[1].toStdString(),
              "Während die Meldung offen war, kamen 6999 weitere Meldungen des DDE-Dienstes.");
}

} // namespace
