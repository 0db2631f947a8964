// The HTML view's window: its controls, the browser, the history buttons,
// go, stop, reload and the way back to the text window.
#include "htmlview/frmhttp.h"

#include "htmlview/modusregeln.h"
#include "platform/browser.h"
#include "platform/dialoge.h"
#include "platform/uebertragung.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pictures of the view's image list by their numbers.
QIcon bildsymbol(const QStyle* stil, int bild)
{
    // This start value is not used for a picture, because a number without a case leaves through
    // the default branch with an empty icon.
    QStyle::StandardPixmap p = QStyle::SP_CustomBase;
    switch (bild) {
    case 1: p = QStyle::SP_ComputerIcon; break;
    case 2: p = QStyle::SP_DriveNetIcon; break;
    case 8: p = QStyle::SP_DirLinkIcon; break;
    case 9: p = QStyle::SP_DialogYesButton; break;
    case 10: p = QStyle::SP_DialogNoButton; break;
    case 15: p = QStyle::SP_BrowserReload; break;
    case 16: p = QStyle::SP_BrowserStop; break;
    // Each pair shares one arrow, so going from 17 to 18 or from 19 to 20 changes the number
    // knopfBild() reports but not the look.
    case 17: case 18: p = QStyle::SP_ArrowForward; break;
    case 19: case 20: p = QStyle::SP_ArrowBack; break;
    case 21: p = QStyle::SP_MediaPlay; break;
    case 22: p = QStyle::SP_DriveCDIcon; break;
    case 23: p = QStyle::SP_DriveFDIcon; break;
    default: return QIcon();
    }
    return stil->standardIcon(p);
}

// The flag's frames: a banner that waves across nine cells.
QList<QPixmap> flaggenstreifen()
{
    QList<QPixmap> zellen;
    constexpr int zahl = 9;
    // Each cell moves the wave on by 4 pixels. One wave is about 31.4 pixels long (2 pi times 5),
    // so the ninth cell, moved by 32, nearly meets the first again and the strip can run round
    // without a visible jump.
    for (int i = 0; i < zahl; ++i) {
        QPixmap zelle(44, 41);
        zelle.fill(Qt::white);
        QPainter maler(&zelle);
        // Without a pen drawRect() fills exactly the given size; an outline would make each
        // one-pixel column wider and run it into its neighbour.
        maler.setPen(Qt::NoPen);
        for (int x = 6; x < 40; ++x) {
            // The cast cuts towards zero. For x = 6 in cell 0, 3 * sin(1.2) is about 2.8 and gives
            // 2, so the blue column starts at row 8 and the yellow one at row 20, right below it.
            const int welle = static_cast<int>(3 * std::sin((x + i * 4) / 5.0));
            maler.setBrush(QColor(0, 90, 170));
            maler.drawRect(x, 6 + welle, 1, 12);
            maler.setBrush(QColor(250, 200, 0));
            maler.drawRect(x, 18 + welle, 1, 12);
        }
        maler.setBrush(Qt::darkGray);
        maler.drawRect(4, 4, 2, 35);
        zellen << zelle;
    }
    return zellen;
}

} // namespace

// Builds the controls and starts the icon timer, but makes no browser: that waits for the first
// show event or the first call that needs one.
frmHTTP::frmHTTP(QWidget* parent)
    : QWidget(parent)
    , m_pruefung(echtePruefung())
{
    setObjectName(QStringLiteral("frmHTTP"));
    setWindowTitle(QStringLiteral("Internet HTTP Explorer"));
    m_spalte = new QVBoxLayout(this);
    m_spalte->setContentsMargins(0, 0, 0, 0);
    m_spalte->setSpacing(2);
    toolbarAnlegen(m_spalte);

    // The cells are drawn before the timer starts, so they are there at its first tick.
    m_flagge = flaggenstreifen();
    m_tmrIcons.setInterval(200);
    connect(&m_tmrIcons, &QTimer::timeout, this, &frmHTTP::tmrIcons_Timer);
    m_tmrIcons.start();
}

frmHTTP::~frmHTTP()
{
    // Ends a pause still running, since the timer whose tick would end it goes with this window.
    sleep(0);
    // The browser takes its page and profile with it, before the widgets go.
    m_browser.reset();
}

void frmHTTP::toolbarAnlegen(QVBoxLayout* spalte)
{
    auto* leiste = new QHBoxLayout;
    // Button number, picture number and tooltip. The macro only marks a text for the translation
    // tools; tr() in the loop below looks it up. Button 1 has none here because its tooltip is put
    // together from the configured server's host.
    static const struct { int nummer; int bild; const char* hinweis; } knoepfe[] = {
        {1, 2, nullptr},
        {2, 8, QT_TRANSLATE_NOOP("frmHTTP", "Verbinden mit Intranet: lokaler Webserver")},
        {3, 1, QT_TRANSLATE_NOOP("frmHTTP", "Offline arbeiten")},
        {5, 19, QT_TRANSLATE_NOOP("frmHTTP", "Vorige Seite")},
        {6, 17, QT_TRANSLATE_NOOP("frmHTTP", "Nächste Seite")},
        {8, 21, QT_TRANSLATE_NOOP("frmHTTP", "URL aufrufen")},
        {9, 16, QT_TRANSLATE_NOOP("frmHTTP", "Alle Datenübertragungen vom Internet stoppen")},
        {10, 15, QT_TRANSLATE_NOOP("frmHTTP", "Seite neu vom Server laden")},
        {11, 10, QT_TRANSLATE_NOOP("frmHTTP", "Verbindung zum Internet herstellen/unterbrechen")},
    };
    // Twelve places let a button's number serve as its index; 0, 4 and 7 stay nullptr.
    m_knoepfe = QList<QToolButton*>(12, nullptr);
    m_bilder = QList<int>(12, 0);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setEditable(true);
    // Enter would otherwise make the combo box add the typed text itself, beside the entry gehe()
    // makes.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMinimumWidth(460);
    QFont fett = m_combo->font();
    fett.setBold(true);
    m_combo->setFont(fett);
    // Combo1_KeyPress: Enter is the go button. The combo box hands its keys
    // to its line edit directly, so only the line edit's own signal sees it;
    // and what goes is what was typed, never a completion from the history.
    m_combo->setCompleter(nullptr);
    connect(m_combo->lineEdit(), &QLineEdit::returnPressed, this, [this] { Tools_ButtonClick(8); });

    for (const auto& k : knoepfe) {
        // The row is laid out in the table's order: the gap goes in ahead of button 5 and the
        // address box ahead of button 8, so moving those table rows moves the gap and the box too.
        if (k.nummer == 5)
            leiste->addSpacing(20);
        if (k.nummer == 8)
            leiste->addWidget(m_combo, 1);
        auto* knopf = new QToolButton(this);
        knopf->setObjectName(QStringLiteral("Tools%1").arg(k.nummer));
        knopf->setAutoRaise(true);
        if (k.hinweis)
            knopf->setToolTip(tr(k.hinweis));
        const int nummer = k.nummer;
        connect(knopf, &QToolButton::clicked, this, [this, nummer] { Tools_ButtonClick(nummer); });
        // Entered before the picture is set, because knopfBildSetzen() finds the button through
        // this list and does nothing for a nullptr.
        m_knoepfe[nummer] = knopf;
        knopfBildSetzen(nummer, k.bild);
        leiste->addWidget(knopf);
    }
    m_knoepfe[1]->setToolTip(tr("Verbindung mit Internet: ") + QUrl(Einstellungen.Webpfad).host());
    // Back and forward stay off until the browser reports a history through
    // HTMLView_CommandStateChange().
    m_knoepfe[5]->setEnabled(false);
    m_knoepfe[6]->setEnabled(false);

    m_picFlag = new QLabel(this);
    m_picFlag->setObjectName(QStringLiteral("picFlag"));
    m_picFlag->setFrameShape(QFrame::Box);
    m_picFlag->setFixedSize(29, 35);
    m_picFlag->setScaledContents(true);
    leiste->addWidget(m_picFlag);
    spalte->addLayout(leiste);

    auto* zeile = new QHBoxLayout;
    m_feSuche = new QPushButton(tr("FE Suche"), this);
    m_feSuche->setObjectName(QStringLiteral("FE_Suche"));
    m_feSuche->setEnabled(!Einstellungen.Namensuche.trimmed().isEmpty());
    connect(m_feSuche, &QPushButton::clicked, this, &frmHTTP::FE_Suche_Click);
    zeile->addWidget(m_feSuche);
    m_feVerlassen = new QPushButton(QStringLiteral("<<< Lumora"), this);
    m_feVerlassen->setObjectName(QStringLiteral("FE_Verlassen"));
    m_feVerlassen->setEnabled(false);
    connect(m_feVerlassen, &QPushButton::clicked, this, &frmHTTP::FE_Verlassen_Click);
    zeile->addWidget(m_feVerlassen);
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    zeile->addWidget(m_lblStatus, 1);
    m_bearbeiten = new QPushButton(tr("TEXT Bearbeiten"), this);
    m_bearbeiten->setObjectName(QStringLiteral("Bearbeiten"));
    m_bearbeiten->setToolTip(tr("HTML löschen und Text öffnen"));
    m_bearbeiten->setFont(fett);
    m_bearbeiten->setEnabled(false);
    m_seitenwahl = new QPushButton(tr("TEXT Seite"), this);
    m_seitenwahl->setObjectName(QStringLiteral("Seitenwahl"));
    m_seitenwahl->setToolTip(tr("Wechseln auf TEXT-Seite"));
    m_seitenwahl->setFont(fett);
    connect(m_seitenwahl, &QPushButton::clicked, this, &frmHTTP::Seitenwahl_Click);
    connect(m_bearbeiten, &QPushButton::clicked, this, &frmHTTP::Bearbeiten_Click);
    zeile->addWidget(m_bearbeiten);
    zeile->addWidget(m_seitenwahl);
    spalte->addLayout(zeile);
    // This stretch keeps the two rows at the top while there is no browser. It must stay the last
    // item, as browser() inserts its widget directly before it.
    spalte->addStretch(1);
}

QToolButton* frmHTTP::knopf(int nummer) const
{
    // Button 4 gives nullptr from its empty place, button 12 from the range check, so callers have
    // one test for both.
    return nummer >= 0 && nummer < m_knoepfe.size() ? m_knoepfe[nummer] : nullptr;
}

int frmHTTP::knopfBild(int nummer) const
{
    // Both lists have the same length, so a number that knopf() accepts is a valid index here too;
    // 0 means there is no such button.
    return knopf(nummer) ? m_bilder[nummer] : 0;
}

void frmHTTP::knopfBildSetzen(int nummer, int bild)
{
    if (QToolButton* k = knopf(nummer)) {
        m_bilder[nummer] = bild;
        k->setIcon(bildsymbol(style(), bild));
    }
}

bool frmHTTP::gedrueckt(int nummer) const
{
    QToolButton* k = knopf(nummer);
    return k && k->isDown();
}

void frmHTTP::druecken(int nummer, bool an)
{
    if (QToolButton* k = knopf(nummer)) {
        k->setCheckable(false);
        // setDown() sends no clicked signal, so showing a mode as pressed does not run that mode.
        k->setDown(an);
    }
}

Browser* frmHTTP::browser()
{
    // The browser is tried for once only. After a failure each later call returns null at once, so
    // callers must test the result.
    if (m_browser || m_browserFehlte)
        return m_browser.get();
    Browser::Ereignisse ereignisse;
    ereignisse.adresseGeaendert = [this] {
        browserstandMelden();
        // Emptying the pointer in the destructor comes before the browser itself is destroyed, so
        // an event sent during that finds null here and passes on an empty address.
        sprungmarkeNachfuehren(m_browser ? m_browser->adresse() : QUrl());
    };
    ereignisse.ladenBegonnen = [this] { m_laedt = true; };
    ereignisse.navigation = [this](const Browser::Navigation& n) {
        return navigationPruefen(n.adresse, n.hauptrahmen);
    };
    ereignisse.statustext = [this](const QString& text) { HTMLView_StatusTextChange(text); };
    ereignisse.rahmenanker = [this](const QUrl& adresse) { sprungmarkeNachfuehren(adresse); };
    ereignisse.ladenBeendet = [this](bool ok) {
        // The key formatter waits for this word, in both editions.
        if (ok) {
            Statusfeld_setzen(4, QStringLiteral("Fertig"));
            HTMLView_DocumentComplete();
        }
        // Cleared after a failed load as well; otherwise navigieren() would keep holding frame
        // pages back. A frame page requested during HTMLView_DocumentComplete() is still held and
        // goes out with the call below.
        m_laedt = false;
        browserstandMelden();
        rahmenSeiteSenden();
    };
    QString fehler;
    QString hinweis;
    m_browser = Browser::anlegen(this, std::move(ereignisse), &fehler, &hinweis);
    if (!m_browser) {
        // The view says it where the pages would be; every window stays open.
        m_browserFehlte = true;
        auto* grund = new QLabel(tr("Der Browser kann nicht geladen werden:") + QLatin1Char('\n') + fehler, this);
        grund->setObjectName(QStringLiteral("Browserfehler"));
        grund->setAlignment(Qt::AlignCenter);
        grund->setWordWrap(true);
        m_spalte->insertWidget(m_spalte->count() - 1, grund, 100);
    } else {
        m_spalte->insertWidget(m_spalte->count() - 1, m_browser->widget(), 100);
    }
    // The last item is the stretch from toolbarAnlegen(). Its share drops to 0, so the page, or
    // the error text in its place, takes the free height.
    m_spalte->setStretch(m_spalte->count() - 1, 0);
    // Said once the caller's work is done, which a box waiting here would hold up.
    if (!hinweis.isEmpty())
        QTimer::singleShot(0, this, [hinweis] {
            Dialoge::instanz().meldung(hinweis, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Information);
        });
    return m_browser.get();
}

QUrl frmHTTP::seitenadresse() const
{
    // Asks m_browser directly, not browser(), so that a mere question does not start the engine.
    return m_browser ? m_browser->adresse() : QUrl();
}

QWidget* frmHTTP::HTMLView()
{
    Browser* b = browser();
    return b ? b->widget() : nullptr;
}

void frmHTTP::browserstandMelden()
{
    if (!m_browser)
        return;   // going with the window
    HTMLView_CommandStateChange(1, m_browser->kannVor());
    HTMLView_CommandStateChange(2, m_browser->kannZurueck());
}

void frmHTTP::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // A window gets a show event each time it reappears; the flag keeps the set-up to the first.
    if (!m_geladen)
        Form_Load();
}

void frmHTTP::Form_Load()
{
    // Set before the browser is made, so a show event arriving meanwhile does not start the set-up
    // again.
    m_geladen = true;
    HTMLView();
    m_lblStatus->clear();
}

void frmHTTP::Tools_ButtonClick(int Button)
{
    switch (Button) {
    case 1: internet(); break;
    case 2: intranet(); break;
    case 3: offline(); break;
    case 5: zurueck(); break;
    case 6: vor(); break;
    case 8: gehe(); break;
    case 9: stopp(); break;
    case 10: neuLaden(); break;
    case 11: verbinden(); break;
    default: break;
    }
}

void frmHTTP::zurueck()
{
    // With this flag set, back leaves the page view for the text window and does not touch the
    // browser's history. The flag is used up here, so it counts for one click.
    if (Ansichtszustand.Zurueck_zur_Textseite) {
        Ansichtszustand.Zurueck_zur_Textseite = false;
        m_knoepfe[5]->setEnabled(false);
        knopfBildSetzen(5, 19);
        if (Ansicht_umschalten)
            Ansicht_umschalten(QStringLiteral("Text"));
        return;
    }
    if (Browser* b = browser())
        b->zurueck();
}

void frmHTTP::vor()
{
    if (Browser* b = browser())
        b->vor();
    // After a step forward, back belongs to the browser's history again.
    Ansichtszustand.Zurueck_zur_Textseite = false;
}

void frmHTTP::ersterEintrag(const QString& text)
{
    // Overwrites the first entry and leaves the ones after it; an empty list gets its first entry
    // here.
    if (m_combo->count() == 0)
        m_combo->addItem(text);
    else
        m_combo->setItemText(0, text);
    m_combo->setCurrentIndex(0);
    m_combo->setEditText(text);
}

void frmHTTP::adresseSetzen(const QString& text)
{
    m_combo->setEditText(text);
}

void frmHTTP::gehe()
{
    QString text = m_combo->currentText();
    // An empty box shows a blank page, and that address is not added to the list.
    if (text.isEmpty()) {
        text = QStringLiteral("about:blank");
        m_combo->setEditText(text);
    } else if (m_combo->count() == 0 || m_combo->itemText(0).isEmpty()) {
        ersterEintrag(text);
    } else {
        // Appended without looking for an equal entry, so going to one address twice lists it
        // twice.
        m_combo->addItem(text);
        m_combo->setEditText(text);
    }
    const auto adresse = Gehe_Adresse(text, Einstellungen.Stammverzeichnis);
    if (!adresse) {
        // Text made of blanks alone ends quietly when it yields no address; other text gets the
        // message.
        if (!text.trimmed().isEmpty())
            Dialoge::instanz().meldung(tr("Hallo, Fehler in Routine Tools_ButtonClick"));
        return;
    }
    // Set only after the early return above, so each override cursor is matched by the restore
    // below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    navigieren(*adresse);
    if (QWidget* ansicht = HTMLView())
        ansicht->setVisible(true);
    QApplication::restoreOverrideCursor();
    m_lblStatus->clear();
}

void frmHTTP::stopp()
{
    // At 0 or below nothing is stopped, neither the program's transfers nor the browser's loading.
    if (Ansichtszustand.Verbindungsart <= 0)
        return;
    // The program's own transfers and the browser's page load are separate, so each is stopped by
    // itself. A browser not made yet is left unmade.
    Uebertragung::abbrechen();
    if (m_browser)
        m_browser->anhalten();
    unsetCursor();
}

void frmHTTP::neuLaden()
{
    if (m_browser && !m_browser->adresse().isEmpty())
        m_browser->neuLaden();
}

void frmHTTP::HTMLView_CommandStateChange(int Command, bool Enable)
{
    if (Command == 1) {
        m_knoepfe[6]->setEnabled(Enable);
        knopfBildSetzen(6, Enable ? 18 : 17);
    } else if (Command == 2) {
        // A page opened from the text window has no history behind it, so the browser reports
        // false; the button stays on and the flag sends the next click to the text. Once a link is
        // followed the browser reports true, the flag falls, and back steps through the pages.
        if (!Enable && Ansichtszustand.Von_Textseite) {
            Enable = true;
            Ansichtszustand.Zurueck_zur_Textseite = true;
        } else if (Enable && Ansichtszustand.Zurueck_zur_Textseite) {
            Ansichtszustand.Zurueck_zur_Textseite = false;
        }
        m_knoepfe[5]->setEnabled(Enable);
        knopfBildSetzen(5, Enable ? 20 : 19);
    }
}

void frmHTTP::Seitenwahl_Click()
{
    if (Ansicht_umschalten)
        Ansicht_umschalten(QStringLiteral("TEXT<-HTML"));
}

void frmHTTP::navigieren(const QUrl& adresse, const QString& rahmen)
{
    Browser* b = browser();
    if (!b)
        return;
    if (rahmen.isEmpty()) {
        // A new whole page drops a frame page still waiting, which was meant for the frameset now
        // being replaced.
        m_rahmen.clear();
        // The engine may start the load only later: a frame page sent
        // meanwhile would reach the old page.
        m_laedt = true;
        b->laden(adresse);
        return;
    }
    // Only one frame page can wait; a later request replaces the earlier one.
    m_rahmen = rahmen;
    m_rahmenSeite = adresse;
    // While a load is running the page stays stored, and the end of that load sends it.
    if (!m_laedt)
        rahmenSeiteSenden();
}

void frmHTTP::rahmenSeiteSenden()
{
    if (m_rahmen.isEmpty() || !m_browser)
        return;
    const QByteArray werte = QJsonDocument(QJsonArray{m_rahmen, m_rahmenSeite.toString()})
                                 .toJson(QJsonDocument::Compact);
    // Cleared before the script runs, so the next finished load does not send the same page again.
    // When the page has no frame of that name, the script does nothing.
    m_rahmen.clear();
    m_browser->skriptAusfuehren(
        QStringLiteral("(function(w){var f=window.frames[w[0]];if(f)f.location.href=w[1];})(%1);")
            .arg(QString::fromUtf8(werte)));
}

bool frmHTTP::ereignisse()
{
    // An event run here may destroy this window, and the pointer then turns null. After false the
    // caller must return without touching a member.
    QPointer<frmHTTP> selbst(this);
    QCoreApplication::processEvents();
    return !selbst.isNull();
}

