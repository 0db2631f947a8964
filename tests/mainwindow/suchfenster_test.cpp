// The search window in a real frame window, over key files of a temporary
// group: opened by the frame's search button, driven by clicks and keys, its
// questions answered by the scripted dialogs.
#include "editions/edition.h"
#include "formatter/dateisuche.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "support/bedienelemente.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QByteArray kHeide("Heide\r\n\r\n#1\tFl\xfcgel rot xxxx ...2 \r\n-\tblau ...Pterostichus \r\n#2\tKopf ab ab ...Nebria \r\n");

class Suchfenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(ordner.isValid());
        Einstellungen.Stammverzeichnis = ordner.path() + QLatin1Char('/');
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        ASSERT_TRUE(QDir().mkpath(textordner()));
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
    }
    void TearDown() override
    {
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Stammverzeichnis.clear();
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    QString textordner() const { return ordner.filePath(QStringLiteral("carab/ascii")); }

    QString schluessel(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = QDir(textordner()).filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    frmBook* oeffnen(const QString& name)
    {
        EXPECT_TRUE(Bestimmungstabelle_oeffnen(QDir(textordner()).filePath(name), name));
        return fenster(Textanzahl());
    }

    static frmBook* fenster(int n) { return qobject_cast<frmBook*>(Textfenster(n)); }

    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }

    static void aktivieren(frmBook* f)
    {
        f->zeigen();
        QCoreApplication::processEvents();
        ASSERT_EQ(Aktueller_Text(), Texttabelle::programm().indexVon(f));
    }

    // The frame's button that shows couplet #1 of the current key.
    void anfangZeigen()
    {
        auto* knopf = mdi->findChild<QToolButton*>(QStringLiteral("Anfang"));
        ASSERT_TRUE(knopf && knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The frame's search button, clicked; the window's first activation has run.
    suche* sucheOeffnen()
    {
        auto* knopf = mdi->findChild<QToolButton*>(QStringLiteral("Suchen"));
        EXPECT_TRUE(knopf && knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
        return mdi->Suchfenster();
    }

    // The window closes and goes.
    static void schliessen(suche* s)
    {
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Near the left edge: a stretched check box or option takes clicks only
    // on its box and caption.
    static void klick(QAbstractButton* knopf)
    {
        ASSERT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString();
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }

    static void eintippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    QTemporaryDir ordner;
    std::unique_ptr<frmMDI> mdi;
};

const QString kRoh = QStringLiteral("Formatiert");      // the view switch offers the display: raw text shows
const QString kAnzeige = QStringLiteral("Rohtext");     // it offers the raw text: the display shows

// Answers each popup menu that opens, in turn, with keys: the number of
// Down presses before Return, or -1 for Escape (closed without a choice).
// `beimOeffnen` looks at the windows while the menu is open.
class Menueantworten : public QObject
{
public:
    Menueantworten(QList<int> tasten, std::function<void()> beimOeffnen = {})
        : m_antworten(std::move(tasten)), m_beimOeffnen(std::move(beimOeffnen))
    {
        connect(&m_takt, &QTimer::timeout, this, [this] { antworten(); });
        m_takt.start(0);
    }
    int beantwortet = 0;

private:
    void antworten()
    {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue || !menue->isVisible() || m_antworten.isEmpty())
            return;
        if (m_beimOeffnen)
            m_beimOeffnen();
        const int unten = m_antworten.takeFirst();
        ++beantwortet;
        if (unten < 0) {
            QTest::keyClick(menue, Qt::Key_Escape);
            return;
        }
        for (int i = 0; i < unten; ++i)
            QTest::keyClick(menue, Qt::Key_Down);
        QTest::keyClick(menue, Qt::Key_Return);
    }

    QList<int> m_antworten;
    std::function<void()> m_beimOeffnen;
    QTimer m_takt;
};

} // namespace

TEST_F(Suchfenster, AktivierungZeigtDenRohtextUndSchliessenDieAnzeige)
{
    schluessel(QStringLiteral("heide.txt"), kHeide);
    suche* s = sucheOeffnen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Hauptfensterzustand.Suchfenster_offen);
    // No key open: nothing to find in, no list to run.
    EXPECT_FALSE(s->weitersuchen()->isEnabled());
    EXPECT_FALSE(s->Abkuerzungen()->isEnabled());
    EXPECT_FALSE(s->suchen(1)->isVisibleTo(s));

    frmBook* f = oeffnen(QStringLiteral("heide.txt"));
    ASSERT_EQ(f->wechselTag(), kAnzeige);
    s->Form_Activate();
    EXPECT_EQ(s->textfenster(), f);
    EXPECT_EQ(s->Textnummer(), 1);
    EXPECT_EQ(f->wechselTag(), kRoh);
    EXPECT_TRUE(s->Abkuerzungen()->isEnabled());

    klick(s->Ende());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f->wechselTag(), kAnzeige);
    EXPECT_FALSE(f->r_text().text().isEmpty());
    EXPECT_FALSE(Hauptfensterzustand.Suchfenster_offen);
    EXPECT_EQ(mdi->Suchfenster(), nullptr);
}

TEST_F(Suchfenster, SchliessenSchaltetNurZurueckWasDieAktivierungUmschaltete)
{
    for (const char* name : {"heide.txt", "moor.txt", "wald.txt", "feld.txt"})
        schluessel(QString::fromLatin1(name), kHeide);
    suche* s = sucheOeffnen();
    frmBook* heide = oeffnen(QStringLiteral("heide.txt"));
    frmBook* moor = oeffnen(QStringLiteral("moor.txt"));
    frmBook* wald = oeffnen(QStringLiteral("wald.txt"));
    frmBook* feld = oeffnen(QStringLiteral("feld.txt"));
    // The author shows one key's raw text before; another refuses the switch
    // with struck-through text and edits pending in its display.
    wald->wechsel_Click();
    ASSERT_EQ(wald->wechselTag(), kRoh);
    feld->Ziel_zeigen(QStringLiteral("#1"));
    ASSERT_FALSE(feld->r_text().text().isEmpty());
    feld->r_text().setSelStart(0);
    feld->r_text().setSelLength(2);
    feld->r_text().setSelStrikeThru(true);
    Texttabelle::programm()[4].Fixieren_offen = true;
    const QString feldAnzeige = feld->r_text().text();

    for (frmBook* f : {heide, moor, wald}) {
        aktivieren(f);
        s->Form_Activate();
    }
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("durchgestrichenen Text"));
    aktivieren(feld);
    s->Form_Activate();
    EXPECT_EQ(feld->wechselTag(), kAnzeige);
    EXPECT_EQ(heide->wechselTag(), kRoh);
    EXPECT_EQ(moor->wechselTag(), kRoh);
    // The author takes one back to its display himself.
    moor->wechsel_Click();

    schliessen(s);
    EXPECT_EQ(heide->wechselTag(), kAnzeige);
    EXPECT_EQ(moor->wechselTag(), kAnzeige);
    EXPECT_EQ(wald->wechselTag(), kRoh);
    // The refused window keeps its display and its pending edits.
    EXPECT_EQ(feld->wechselTag(), kAnzeige);
    EXPECT_EQ(feld->r_text().text(), feldAnzeige);
    EXPECT_TRUE(Texttabelle::programm()[4].Fixieren_offen);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// Opened and closed without input, the window changes no key: each raw text
// it showed stays as read, byte for byte, nothing is marked, the couplet
// shows again, and the plain save writes the file as it was.
TEST_F(Suchfenster, OhneEingabeGeschlossenBleibtDerSchluesselWieGelesen)
{
    const QString pfad = schluessel(QStringLiteral("heide.txt"), kHeide);
    frmBook* f = oeffnen(QStringLiteral("heide.txt"));
    anfangZeigen();
    ASSERT_EQ(f->wechselTag(), kAnzeige);
    const QString roh = f->zieltext().text();
    const QString paar = f->r_text().text();
    ASSERT_TRUE(paar.contains(QLatin1String("blau")));
    ASSERT_FALSE(paar.contains(QLatin1String("#2")));
    // Every question would fail the test: there is nothing to ask about.
    SkriptDialoge dialoge;
    for (int mal = 1; mal <= 2; ++mal) {
        suche* s = sucheOeffnen();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(f->wechselTag(), kRoh) << mal;
        klick(s->Ende());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(mdi->Suchfenster(), nullptr);
        EXPECT_EQ(f->wechselTag(), kAnzeige) << mal;
        EXPECT_EQ(f->zieltext().text().toStdString(), roh.toStdString()) << mal;
        EXPECT_EQ(f->r_text().text().toStdString(), paar.toStdString()) << mal;
        EXPECT_FALSE(Texttabelle::programm()[1].Geaendert) << mal;
        EXPECT_FALSE(Texttabelle::programm()[1].Fixieren_offen) << mal;
    }

    // The window worked on two keys in turn: closing it leaves both as read.
    const QString moorPfad = schluessel(QStringLiteral("moor.txt"), kHeide);
    frmBook* moor = oeffnen(QStringLiteral("moor.txt"));
    anfangZeigen();
    suche* s = sucheOeffnen();
    aktivieren(f);
    s->Form_Activate();
    ASSERT_EQ(f->wechselTag(), kRoh);
    ASSERT_EQ(moor->wechselTag(), kRoh);
    klick(s->Ende());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (frmBook* b : {f, moor}) {
        const int n = Texttabelle::programm().indexVon(b);
        EXPECT_EQ(b->wechselTag(), kAnzeige) << n;
        EXPECT_EQ(b->zieltext().text().toStdString(), roh.toStdString()) << n;
        EXPECT_FALSE(Texttabelle::programm()[n].Geaendert) << n;
        EXPECT_FALSE(Texttabelle::programm()[n].Fixieren_offen) << n;
    }

    f->mnuTextSave()->trigger();
    EXPECT_EQ(lesen(pfad).toStdString(), kHeide.toStdString());
    // Closing the keys asks nothing and writes nothing.
    for (frmBook* b : {f, moor})
        qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(lesen(pfad).toStdString(), kHeide.toStdString());
    EXPECT_EQ(lesen(moorPfad).toStdString(), kHeide.toStdString());
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// The author typed a letter into the raw text and took it back: the key is
// marked, and "Ja" to the closing question writes the very bytes it was read
// from, also after the window was opened and closed.
TEST_F(Suchfenster, JaBeimSchliessenSchreibtDenSchluesselWieGelesen)
{
    const QString pfad = schluessel(QStringLiteral("heide.txt"), kHeide);
    frmBook* f = oeffnen(QStringLiteral("heide.txt"));
    anfangZeigen();
    suche* s = sucheOeffnen();
    ASSERT_EQ(f->wechselTag(), kRoh);
    // The author goes to the key's raw text and types.
    mdi->activateWindow();
    f->zieltext().setSelStart(0);
    f->findChild<QWidget*>(QStringLiteral("zieltext"))->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>(QStringLiteral("zieltext")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    ASSERT_TRUE(Texttabelle::programm()[1].Geaendert);
    klick(s->Ende());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Texttabelle::programm()[1].Fixieren_offen);

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Änderungen des textes speichern in heide.txt?"), Dialoge::Antwort::Ja);
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(lesen(pfad).toStdString(), kHeide.toStdString());
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Suchfenster, WeitersuchenAbDemZeichenNachDerAuswahlDannVonVorn)
{
    schluessel(QStringLiteral("heide.txt"), kHeide);
    suche* s = sucheOeffnen();
    frmBook* f = oeffnen(QStringLiteral("heide.txt"));
    s->Form_Activate();
    RichBox& roh = f->zieltext();
    const int vier = int(roh.text().indexOf(QLatin1String("xxxx")));
    roh.setSelStart(vier);
    eintippen(s->suchen(0), QStringLiteral("xx"));
    ASSERT_TRUE(s->weitersuchen()->isEnabled());

    klick(s->weitersuchen());
    EXPECT_EQ(roh.selStart(), vier + 1);
    EXPECT_EQ(roh.selLength(), 2);
    klick(s->weitersuchen());
    EXPECT_EQ(roh.selStart(), vier + 2);

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Dateiende erreicht. Suche vorn vorn beginnen?"), Dialoge::Antwort::Nein);
    klick(s->weitersuchen());
    EXPECT_EQ(roh.selStart(), vier + 2);
    dialoge.meldung(QStringLiteral("Dateiende erreicht"), Dialoge::Antwort::Ja);
    klick(s->weitersuchen());
    EXPECT_EQ(roh.selStart(), vier);
    EXPECT_EQ(roh.selLength(), 2);
    EXPECT_EQ(dialoge.protokoll().value(1).titel, QStringLiteral("Suchen"));
    EXPECT_TRUE(dialoge.alleBeantwortet());

    // A closed key leaves nothing to go on in.
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->weitersuchen()->isEnabled());
}

TEST_F(Suchfenster, AlternativenImGelbenArbeitsfeldAmFund)
{
    schluessel(QStringLiteral("heide.txt"), kHeide);
    suche* s = sucheOeffnen();
    frmBook* f = oeffnen(QStringLiteral("heide.txt"));
    s->Form_Activate();
    klick(s->option2());
    ASSERT_TRUE(s->suchen(1)->isVisibleTo(s));
    s->g_k()->setChecked(true);
    eintippen(s->suchen(0), QStringLiteral("ab"));
    eintippen(s->suchen(1), QStringLiteral("x|y"));
    // The switch selected the lead; the author puts the caret back, so the
    // whole raw text is worked on, not the selection.
    f->zieltext().setSelStart(0);
    const QString vorher = f->zieltext().text();
    const QString anzeige = f->r_text().text();

    bool gelb = false;
    bool rohVerborgen = false;
    QString menue;
    // The second alternative for the first occurrence, then the menu closed.
    Menueantworten antworten({2, -1}, [&] {
        auto* box = f->findChild<QTextEdit*>(QStringLiteral("Arbeitsbox"));
        gelb = box && box->isVisible() && box->palette().color(QPalette::Base) == Farben::palette(14);
        rohVerborgen = !f->findChild<QWidget*>(QStringLiteral("zieltext"))->isVisible();
        const auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menue.clear();
        for (QAction* a : offen->actions())
            menue += a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char(';');
    });
    klick(s->replace_all());
    EXPECT_EQ(antworten.beantwortet, 2);
    EXPECT_TRUE(gelb);
    EXPECT_TRUE(rohVerborgen);
    EXPECT_EQ(menue, QStringLiteral("x;y;-Überspringen;-Abbrechen;"));
    QString erwartet = vorher;
    erwartet.replace(erwartet.indexOf(QLatin1String("ab ab")), 2, QStringLiteral("y"));
    EXPECT_EQ(f->zieltext().text(), erwartet);
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    // The run had a box of its own: the display is as it was.
    EXPECT_EQ(f->r_text().text(), anzeige);
    // The raw text has its place back.
    EXPECT_EQ(f->findChild<QTextEdit*>(QStringLiteral("Arbeitsbox")), nullptr);
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("zieltext"))->isVisible());

    // "ersetzen" replaces the selection as typed, bars too, and finds the next.
    RichBox& roh = f->zieltext();
    roh.setSelStart(int(roh.text().indexOf(QLatin1String("ab"))));
    roh.setSelLength(2);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Dateiende erreicht"), Dialoge::Antwort::Nein);
    klick(s->replace());
    EXPECT_TRUE(roh.text().contains(QLatin1String("y x|y ...Nebria")));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

// "alle ersetzen" without alternatives, over the whole raw text or only its
// selection: the raw text, the selection afterwards and the change mark. A
// run that changes nothing keeps the selection, marks nothing and says so.
TEST_F(Suchfenster, AlleErsetzenOhneAlternativen)
{
    const QString roh = cp1252::dekodieren(kHeide);
    const int zwei = int(roh.indexOf(QLatin1String("#2")));
    const struct
    {
        const char* name;
        QString suchen;
        QString ersetzen;
        int anfang;
        int laenge;
        QString erwartet;
        int auswahlAnfang;
        int auswahlLaenge;
        bool geaendert;
        QString meldung;
    } faelle[] = {
        {"ganz", QStringLiteral("ab"), QStringLiteral("cd"), 0, 0,
         QString(roh).replace(QLatin1String("ab ab"), QLatin1String("cd cd")), 0, 0, true, {}},
        {"in der Auswahl", QStringLiteral("ab"), QStringLiteral("cd"), zwei, int(roh.size()) - zwei,
         QString(roh).replace(QLatin1String("ab ab"), QLatin1String("cd cd")), zwei, int(roh.size()) - zwei, true, {}},
        // A lead number alone, as a jump leaves it selected, is no range.
        {"Leitziffer gewählt", QStringLiteral("ab"), QStringLiteral("cd"), zwei, 2,
         QString(roh).replace(QLatin1String("ab ab"), QLatin1String("cd cd")), 0, 0, true, {}},
        {"gleich ersetzt", QStringLiteral("ab"), QStringLiteral("ab"), 3, 0, roh, 3, 0, false,
         QStringLiteral("Es wurde nichts ersetzt.")},
        {"nicht gefunden", QStringLiteral("zz"), QStringLiteral("yy"), 3, 0, roh, 3, 0, false,
         QStringLiteral("„zz“ nicht gefunden, es wurde nichts ersetzt.")},
        {"nicht in der Auswahl", QStringLiteral("ab"), QStringLiteral("cd"), 0, zwei - 1, roh, 0, zwei - 1, false,
         QStringLiteral("„ab“ nicht gefunden")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SkriptDialoge dialoge;
        if (!fall.meldung.isEmpty())
            dialoge.meldung(fall.meldung);
        schluessel(QStringLiteral("heide.txt"), kHeide);
        suche* s = sucheOeffnen();
        frmBook* f = oeffnen(QStringLiteral("heide.txt"));
        s->Form_Activate();
        klick(s->option2());
        s->g_k()->setChecked(true);
        eintippen(s->suchen(0), fall.suchen);
        eintippen(s->suchen(1), fall.ersetzen);
        f->zieltext().setSelStart(fall.anfang);
        f->zieltext().setSelLength(fall.laenge);
        klick(s->replace_all());
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(f->zieltext().text(), fall.erwartet);
        EXPECT_EQ(f->zieltext().selStart(), fall.auswahlAnfang);
        EXPECT_EQ(f->zieltext().selLength(), fall.auswahlLaenge);
        EXPECT_EQ(Texttabelle::programm()[Texttabelle::programm().indexVon(f)].Geaendert, fall.geaendert);
        Texttabelle::programm()[Texttabelle::programm().indexVon(f)].Geaendert = false;
        Texttabelle::programm()[Texttabelle::programm().indexVon(f)].Fixieren_offen = false;
        schliessen(s);
        f->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(Suchfenster, ZeichenknoepfeSetzenInsLetzteSuchfeld)
{
    suche* s = sucheOeffnen();
    // Before either field had the focus the sign goes into the search text.
    klick(s->Zeichenknopf(0));
    EXPECT_EQ(s->suchen(0)->text(), QString(cp1252::zeichen(131)));
    klick(s->option2());
    eintippen(s->suchen(1), QStringLiteral("ab"));
    s->suchen(1)->setSelection(0, 1);
    klick(s->Zeichenknopf(5));
    EXPECT_EQ(s->suchen(1)->text(), QString(cp1252::zeichen(165)) + QLatin1Char('b'));
    EXPECT_EQ(s->suchen(0)->text(), QString(cp1252::zeichen(131)));
}

TEST_F(Suchfenster, AlleDurchsuchtAuchDieErsteDateiUndSchliesstDenVorigenText)
{
    schluessel(QStringLiteral("a.txt"), "#1\tKopf ...Nebria\r\n");
    schluessel(QStringLiteral("b.txt"), "#1\tKopf ...Carabus\r\n");
    schluessel(QStringLiteral("c.txt"), "#1\tKopf ...Nebria\r\n");
    suche* s = sucheOeffnen();
    klick(s->Check1());
    EXPECT_TRUE(s->Frame2()->isVisibleTo(s));
    ASSERT_EQ(s->lstFoundFiles()->count(), 3);
    frmBook* b = oeffnen(QStringLiteral("b.txt"));
    s->Form_Activate();
    eintippen(s->suchen(0), QStringLiteral("NEBRIA"));

    klick(s->alle());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("a.txt"));
    EXPECT_TRUE(b == nullptr || Texttabelle::programm().indexVon(b) == 0);
    frmBook* a = fenster(1);
    EXPECT_EQ(s->textfenster(), a);
    EXPECT_EQ(a->wechselTag(), kRoh);
    EXPECT_EQ(a->zieltext().selText(), QStringLiteral("Nebria"));
    EXPECT_TRUE(s->weitersuchen()->isEnabled());
    EXPECT_EQ(s->weiter()->palette().color(QPalette::Button), Farben::offeneArbeit());

    // "&Nächste" goes on after the file chosen: c.txt.
    klick(s->weiter());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("c.txt"));
    EXPECT_TRUE(s->weitersuchen()->isEnabled());
    // "&Einzeln" on a file not open replaces the key searched before too.
    s->lstFoundFiles()->setCurrentIndex(0);
    klick(s->start());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("a.txt"));
    EXPECT_EQ(fenster(1)->zieltext().selText(), QStringLiteral("Nebria"));
    EXPECT_TRUE(s->weitersuchen()->isEnabled());
    s->lstFoundFiles()->setCurrentIndex(2);
    // At the end of the list there is nothing more to search.
    klick(s->weiter());
    EXPECT_EQ(s->text2()->text(), QStringLiteral("Fertig !"));
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_F(Suchfenster, EinzelnEineOffeneDateiOeffnetKeinZweitesFenster)
{
    schluessel(QStringLiteral("a.txt"), "#1\tKopf ...Nebria\r\n");
    schluessel(QStringLiteral("b.txt"), "#1\tKopf ...Carabus\r\n");
    suche* s = sucheOeffnen();
    klick(s->Check1());
    frmBook* a = oeffnen(QStringLiteral("a.txt"));
    frmBook* b = oeffnen(QStringLiteral("b.txt"));
    s->Form_Activate();
    ASSERT_EQ(s->textfenster(), b);
    eintippen(s->suchen(0), QStringLiteral("nebria"));
    s->lstFoundFiles()->setCurrentIndex(0);

    klick(s->start());
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(fenster(1), a);
    EXPECT_EQ(fenster(2), b);
    // The search runs where the file is open.
    EXPECT_EQ(s->textfenster(), a);
    EXPECT_EQ(a->zieltext().selText(), QStringLiteral("Nebria"));

    // No file to search: the box says so.
    s->lstFoundFiles()->clear();
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Keine Datei ausgewählt"));
    klick(s->start());
    EXPECT_EQ(dialoge.protokoll().value(0).titel, QStringLiteral("Datei durchsuchen"));
}

TEST_F(Suchfenster, EineUnlesbareDateiWirdUebergangenUndGenannt)
{
    schluessel(QStringLiteral("a.txt"), "#1\tKopf ...Carabus\r\n");
    schluessel(QStringLiteral("b.txt"), "#1\tKopf ...Carabus\r\n");
    schluessel(QStringLiteral("c.txt"), "#1\tKopf ...Nebria\r\n");
    suche* s = sucheOeffnen();
    klick(s->Check1());
    ASSERT_EQ(s->lstFoundFiles()->count(), 3);
    // Deleted since the list was filled.
    ASSERT_TRUE(QFile::remove(QDir(textordner()).filePath(QStringLiteral("b.txt"))));
    eintippen(s->suchen(0), QStringLiteral("Nebria"));

    klick(s->alle());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("c.txt"));
    EXPECT_TRUE(s->text2()->text().contains(QLatin1String("b.txt")));

    s->lstFoundFiles()->setCurrentIndex(1);
    klick(s->start());
    EXPECT_TRUE(s->text2()->text().contains(QLatin1String("b.txt")));
    EXPECT_EQ(Textanzahl(), 1);
}

namespace {

// The progress rows a run over `anzahl` files shows, seen from its event
// loop, with the file buttons' state at each.
struct Laufbeobachtung
{
    QList<int> laengen;
    bool knoepfeGesperrt = true;
};

} // namespace

TEST_F(Suchfenster, FortschrittFuerZehnUndVierundneunzigDateien)
{
    struct Fall
    {
        int anzahl;
        QList<int> erwartet;   // row lengths at the files checked: index, length
    };
    const QList<Fall> faelle = {
        {10, {0, 5, 2, 14, 4, 24, 9, 47}},
        {94, {0, 0, 93, 47}},
    };
    for (const Fall& fall : faelle) {
        QDir(textordner()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(textordner()));
        for (int i = 0; i < fall.anzahl; ++i)
            schluessel(QStringLiteral("k%1.txt").arg(i, 2, 10, QLatin1Char('0')), "#1\tKopf ...Carabus\r\n");
        suche* s = sucheOeffnen();
        s->laden();
        ASSERT_EQ(s->lstFoundFiles()->count(), fall.anzahl);
        klick(s->Check1());
        eintippen(s->suchen(0), QStringLiteral("Nebria"));

        Laufbeobachtung lauf;
        QList<int> zeilen(fall.anzahl, -1);
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            const int index = s->lstFoundFiles()->currentIndex();
            if (index >= 0 && index < fall.anzahl && zeilen[index] < 0)
                zeilen[index] = int(s->text2()->text().size());
            lauf.knoepfeGesperrt = lauf.knoepfeGesperrt && !s->start()->isEnabled() && !s->weiter()->isEnabled()
                && !s->alle()->isEnabled() && s->Abbrechen()->isEnabled();
        });
        takt.start(0);
        klick(s->alle());
        takt.stop();
        for (int i = 0; i + 1 < fall.erwartet.size(); i += 2)
            EXPECT_EQ(zeilen[fall.erwartet[i]], fall.erwartet[i + 1]) << fall.anzahl << " files, file " << fall.erwartet[i];
        EXPECT_TRUE(lauf.knoepfeGesperrt);
        EXPECT_EQ(s->text2()->text(), QStringLiteral("Fertig !"));
        EXPECT_TRUE(s->start()->isEnabled() && s->weiter()->isEnabled() && s->alle()->isEnabled());
        EXPECT_EQ(Textanzahl(), 0);
        schliessen(s);
    }
}

TEST_F(Suchfenster, AbbrechenHaeltMitDerFolgendenDateiGewaehlt)
{
    for (int i = 0; i < 10; ++i)
        schluessel(QStringLiteral("k%1.txt").arg(i), "#1\tKopf ...Carabus\r\n");
    suche* s = sucheOeffnen();
    klick(s->Check1());
    eintippen(s->suchen(0), QStringLiteral("Nebria"));
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (s->lstFoundFiles()->currentIndex() == 3 && s->Abbrechen()->isEnabled()) {
            takt.stop();
            QTest::mouseClick(s->Abbrechen(), Qt::LeftButton);
        }
    });
    takt.start(0);
    klick(s->alle());
    takt.stop();
    EXPECT_EQ(s->text2()->text(), QStringLiteral("Unterbrochen"));
    // The file on show was still searched; the following one is chosen.
    EXPECT_EQ(s->lstFoundFiles()->currentIndex(), 4);
    EXPECT_EQ(s->weiter()->palette().color(QPalette::Button), Farben::offeneArbeit());
    EXPECT_TRUE(s->alle()->isEnabled());
    EXPECT_EQ(Textanzahl(), 0);
}

TEST_F(Suchfenster, AbkuerzungslistenLadenSpeichernUndAnwenden)
{
    schluessel(QStringLiteral("_ABK_Kaefer.txt"), "Fl.|Fl\xfcgel\r\nKf.|Kopf");
    schluessel(QStringLiteral("heide.txt"), "#1\tFl. 2.5 mm ...Carabus\r\n-\tKf. blau ...Nebria\r\n");
    suche* s = sucheOeffnen();
    klick(s->Check2());
    EXPECT_TRUE(s->Frame3()->isVisibleTo(s));
    EXPECT_FALSE(s->Abkuerzungen()->isEnabled());
    frmBook* f = oeffnen(QStringLiteral("heide.txt"));
    s->Form_Activate();
    EXPECT_EQ(s->ABK(1)->text(), QStringLiteral("Kaefer"));
    EXPECT_EQ(s->ABK(2)->text(), QStringLiteral("Liste2"));

    klick(s->ABK(1));
    EXPECT_EQ(s->Text1()->toPlainText(), QString::fromUtf8("Fl.|Flügel\nKf.|Kopf"));
    EXPECT_FALSE(s->Command5()->isEnabled());

    // Unsaved edits: another list only when the author gives them up.
    s->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClick(s->Text1(), Qt::Key_Return);
    QTest::keyClicks(s->Text1(), QStringLiteral("bl.|blau"));
    EXPECT_TRUE(s->Command5()->isEnabled());
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("nicht übernommen"), Dialoge::Antwort::Nein);
    klick(s->ABK(2));
    EXPECT_TRUE(s->ABK(1)->isChecked());
    EXPECT_TRUE(s->Text1()->toPlainText().endsWith(QLatin1String("bl.|blau")));

    klick(s->Command5());
    EXPECT_FALSE(s->Command5()->isEnabled());
    QFile gespeichert(QDir(textordner()).filePath(QStringLiteral("_ABK_Kaefer.txt")));
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeichert.readAll(), QByteArray("Fl.|Fl\xfcgel\r\nKf.|Kopf\r\nbl.|blau"));

    // The run: every line over the raw text, then the decimal comma where the
    // locale writes one.
    s->g_k()->setChecked(false);
    f->zieltext().setSelStart(0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    klick(s->Abkuerzungen());
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(f->zieltext().text(),
              QString::fromUtf8("#1\tFlügel 2,5 mm ...Carabus\r\n-\tKopf blau ...Nebria\r\n"));
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);
    EXPECT_TRUE(s->g_k()->isChecked());
    EXPECT_EQ(s->List1(), QStringList({"Fl.|Flügel", "Kf.|Kopf", "bl.|blau"}));

    // A new list is saved as "_ABK_Temp.txt".
    klick(s->Direktliste());
    EXPECT_TRUE(s->Text1()->toPlainText().isEmpty());
    QTest::keyClicks(s->Text1(), QStringLiteral("x|y"));
    klick(s->Command5());
    EXPECT_TRUE(QFile::exists(QDir(textordner()).filePath(QStringLiteral("_ABK_Temp.txt"))));

    // A list without any bar is no list.
    s->Text1()->setPlainText(QStringLiteral("nichts"));
    dialoge.meldung(QStringLiteral("Keine gültige Abkürzungsdatei"));
    klick(s->Abkuerzungen());
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Suchfenster, EineNichtGespeicherteListeBleibtImEditor)
{
    // The second list's file cannot be written: a folder holds its name.
    ASSERT_TRUE(QDir().mkpath(QDir(textordner()).filePath(QStringLiteral("_ABK_Liste2.txt"))));
    suche* s = sucheOeffnen();
    klick(s->Check2());
    klick(s->ABK(2));
    QTest::keyClicks(s->Text1(), QStringLiteral("a|b"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("wurde nicht gespeichert"));
    klick(s->Command5());
    EXPECT_TRUE(s->Command5()->isEnabled());
    EXPECT_EQ(s->Text1()->toPlainText(), QStringLiteral("a|b"));
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(Suchfenster, OhneTextArbeitetWasFreigegebenIst)
{
    suche* s = sucheOeffnen();
    QStringList arbeiten = {
        // Datei and ?: a new or opened key, closing, the help page, the about
        // dialog and the product notice.
        QStringLiteral("mnuTextNeu"), QStringLiteral("mnuTextOpen"), QStringLiteral("mnuBeenden"),
        QStringLiteral("mnuHilfe"), QStringLiteral("mnuAbout"), QStringLiteral("mnuInfo"),
        // Search only or replace, the case option, the search text, the six
        // signs, stopping a file search, closing, and the two frames' boxes.
        QStringLiteral("Option1"), QStringLiteral("option2"), QStringLiteral("g_k"),
        QStringLiteral("Command6"), QStringLiteral("Command7"), QStringLiteral("Command1"), QStringLiteral("Command2"),
        QStringLiteral("Command4"), QStringLiteral("Command3"), QStringLiteral("Abbrechen"), QStringLiteral("Ende"),
        QStringLiteral("Check1"), QStringLiteral("Check2"),
    };
    arbeiten.sort();
    EXPECT_EQ(Freigegebene_Bedienelemente(*s).join(u' ').toStdString(), arbeiten.join(u' ').toStdString());
}
