// The search window's controls, its place, its activation and its closing.
#include "textwindow/suche.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/hilfe.h"
#include "settings/laden.h"
#include "shared/bildschirm.h"
#include "shared/hauptfensterzustand.h"
#include "shared/rahmenbefehle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/textrahmen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

// The window, its frames and its options in the colour they always had.
const QColor kHintergrund = Farben::ausBGR(0x0080C0FF);

QFont symbolschrift(qreal punkte, bool fett)
{
    QFont schrift(QStringLiteral("Florasym"));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis = {})
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    return k;
}

} // namespace

suche::suche(QWidget* eltern)
    : QWidget(eltern, Qt::Tool)
{
    setObjectName(QStringLiteral("suche"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Suchen und Ersetzen"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kHintergrund);
    setPalette(p);
    setAutoFillBackground(true);
    Hauptfensterzustand.Suchfenster_offen = true;

    auto* aufbau = new QVBoxLayout(this);
    menuesAnlegen();
    suchteilAnlegen();
    dateiteilAnlegen();
    abkuerzungsteilAnlegen();
    aufbau->addStretch(1);

    m_muster->setText(QStringLiteral("*.txt"));
    laden();
    m_option1->click();
    if (auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()))) {
        textfensterSetzen(buch);
        // The current text's own file is chosen when the folder holds it.
        const int index = m_dateien->findText(Texttabelle::programm()[Aktueller_Text()].Dateiname,
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_dateien->setCurrentIndex(index >= 0 ? index : 0);
    }
    bedienungNachfuehren();
    platzieren();
}

suche::~suche()
{
    arbeitsboxEntfernen();
    Hauptfensterzustand.Suchfenster_offen = false;
}

void suche::menuesAnlegen()
{
    auto* leiste = new QMenuBar(this);
    layout()->setMenuBar(leiste);
    QMenu* datei = leiste->addMenu(tr("&Datei"));
    QAction* neu = datei->addAction(tr("Text &neu"));
    neu->setObjectName(QStringLiteral("mnuTextNeu"));
    befehl(neu, &QAction::triggered, [] { Bestimmungstabelle_oeffnen(QString(), QString()); });
    QAction* oeffnen = datei->addAction(tr("Te&xt öffnen"));
    oeffnen->setObjectName(QStringLiteral("mnuTextOpen"));
    oeffnen->setEnabled(Textrahmen::programm() != nullptr);
    befehl(oeffnen, &QAction::triggered, [] {
        if (Textrahmen* rahmen = Textrahmen::programm())
            rahmen->textOeffnen();
    });
    datei->addSeparator();
    QAction* beenden = datei->addAction(tr("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuBeenden"));
    befehl(beenden, &QAction::triggered, [this] { close(); });

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&?"));
    QAction* seite = hilfe->addAction(tr("&Hilfe"));
    seite->setObjectName(QStringLiteral("mnuHilfe"));
    befehl(seite, &QAction::triggered, [] {
        const QString name = QStringLiteral("suchen.html");
        if (!Hilfe::instanz().zeigen(name))
            Dialoge::instanz().meldung(
                QCoreApplication::translate("frmMDI", "Die Hilfeseite „%1“ konnte nicht angezeigt werden.").arg(name),
                QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
    });
    hilfe->addSeparator();
    const auto rahmenbefehl = [this, hilfe](const QString& name, const QString& text, Rahmenbefehle::Befehl art) {
        QAction* a = hilfe->addAction(text);
        a->setObjectName(name);
        a->setEnabled(Rahmenbefehle::instanz().kann(art));
        befehl(a, &QAction::triggered, [art] { Rahmenbefehle::instanz().ausfuehren(art); });
    };
    rahmenbefehl(QStringLiteral("mnuAbout"), tr("&Über..."), Rahmenbefehle::Befehl::Ueber);
    rahmenbefehl(QStringLiteral("mnuInfo"), tr("&Produktinformation"), Rahmenbefehle::Befehl::Produktinformation);
}

void suche::suchteilAnlegen()
{
    auto* frame1 = new QGroupBox(tr("Aktuelle Datei"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* raster = new QGridLayout(frame1);
    m_option1 = new QRadioButton(tr("S&uchen"), frame1);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setToolTip(tr("Texte nur suchen"));
    m_option2 = new QRadioButton(tr("E&rsetzen"), frame1);
    m_option2->setObjectName(QStringLiteral("option2"));
    m_option2->setToolTip(tr("Texte suchen und ggf. ersetzen"));
    m_gk = new QCheckBox(tr("Groß-/Kleinschreibung beachten"), frame1);
    m_gk->setObjectName(QStringLiteral("g_k"));
    raster->addWidget(m_option1, 0, 0);
    raster->addWidget(m_option2, 0, 1);
    raster->addWidget(m_gk, 1, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        m_suchen[i] = new QLineEdit(frame1);
        m_suchen[i]->setObjectName(QStringLiteral("suchen%1").arg(i));
        m_suchen[i]->setFont(symbolschrift(8.25, false));
        m_suchen[i]->installEventFilter(this);
        raster->addWidget(m_suchen[i], 2 + i, 0, 1, 3);
        connect(m_suchen[i], &QLineEdit::textChanged, this, [this] { m_weitersuchen->setEnabled(true); });
    }
    m_weitersuchen = knopf(frame1, QStringLiteral("weitersuchen"), tr("weitersuchen"),
                           tr("Im geöffneten Text weitersuchen"));
    m_weitersuchen->setEnabled(false);
    m_replace = knopf(frame1, QStringLiteral("replace"), tr("ersetzen"), tr("Gefundenen und markierten Text ersetzen"));
    m_replaceAll = knopf(frame1, QStringLiteral("replace_all"), tr("alle ersetzen"),
                         tr("Alle zu findenden Texte ersetzen"));
    raster->addWidget(m_weitersuchen, 4, 0);
    raster->addWidget(m_replace, 4, 1);
    raster->addWidget(m_replaceAll, 4, 2);
    layout()->addWidget(frame1);

    connect(m_option1, &QRadioButton::clicked, this, [this] {
        m_suchen[1]->setVisible(false);
        m_replace->setEnabled(false);
        m_replaceAll->setEnabled(false);
    });
    connect(m_option2, &QRadioButton::clicked, this, [this] {
        m_suchen[1]->setVisible(true);
        m_replace->setEnabled(true);
        m_replaceAll->setEnabled(true);
    });
    befehl(m_weitersuchen, &QPushButton::clicked, [this] { weitersuchen_Click(); });
    befehl(m_replace, &QPushButton::clicked, [this] { replace_Click(); });
    befehl(m_replaceAll, &QPushButton::clicked, [this] { replace_all_Click(); });

    // The signs, without the worker's.
    struct Zeichenknopf
    {
        const char* name;
        int code;
        QString hinweis;
    };
    const Zeichenknopf zeichen[] = {
        {"Command6", 131, tr("Genuszeichen für 'männlich' in Text einfügen")},
        {"Command7", 161, tr("Genuszeichen 'weiblich' in Text einfügen")},
        {"Command1", 162, tr("Genuszeichen 'zwittrig' in Text einfügen")},
        {"Command2", 163, tr("Zeichen für 'einjährige Pflanze'")},
        {"Command4", 164, tr("Zeichen für 'zweijährige Pflanze'")},
        {"Command3", 165, tr("Zeichen für 'ausdauernde Pflanze'")},
    };
    auto* reihe = new QHBoxLayout;
    for (const Zeichenknopf& z : zeichen) {
        QPushButton* k = knopf(this, QString::fromLatin1(z.name), QString(cp1252::zeichen(z.code)), z.hinweis);
        k->setFont(symbolschrift(11.25, true));
        k->setFocusPolicy(Qt::NoFocus);
        const int code = z.code;
        connect(k, &QPushButton::clicked, this, [this, code] { Zeichen_Click(code); });
        reihe->addWidget(k);
        m_zeichen.append(k);
    }
    m_abbrechen = knopf(this, QStringLiteral("Abbrechen"), tr("A&bbrechen"));
    connect(m_abbrechen, &QPushButton::clicked, this, &suche::Abbrechen_Click);
    m_ende = knopf(this, QStringLiteral("Ende"), tr("Schlie&ßen"), tr("Suchprogramm beenden"));
    befehl(m_ende, &QPushButton::clicked, [this] { close(); });
    reihe->addWidget(m_abbrechen);
    reihe->addWidget(m_ende);
    static_cast<QVBoxLayout*>(layout())->addLayout(reihe);

    m_check1 = new QCheckBox(tr("Andere texte im Verzeichnis durchsuchen"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check2 = new QCheckBox(tr("Abkürzungen ersetzen"), this);
    m_check2->setObjectName(QStringLiteral("Check2"));
    layout()->addWidget(m_check1);
    layout()->addWidget(m_check2);
    connect(m_check1, &QCheckBox::clicked, this, &suche::Check1_Click);
    connect(m_check2, &QCheckBox::clicked, this, &suche::Check2_Click);
}

void suche::platzieren()
{
    const QScreen* schirm = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const int schirmbreite = schirm ? schirm->availableGeometry().width() : 1024;
    // The layout's minimum size holds from here on, not only once shown: the
    // place is worked out from the width the window will really have.
    layout()->activate();
    resize(Masse::twipsZuPixel(4575), Masse::twipsZuPixel(4545));
    hoeheSetzen();
    const QWidget* text = m_fenster ? m_fenster->window() : nullptr;
    int links = (schirmbreite - width()) / 2;
    if (m_fenster) {
        // Beside the key window, or at the screen's right edge when that
        // leaves no room.
        const QWidget* rahmen = m_fenster->parentWidget() ? m_fenster->parentWidget() : text;
        links = width() + rahmen->width() > schirmbreite ? schirmbreite - width() : rahmen->width() + Masse::twipsZuPixel(100);
    }
    move(links, Masse::twipsZuPixel(1785));
    // Its controls need more room than the old window's measures give, so
    // the rules above may put it partly off a small screen.
    Im_Bildschirm_halten(*this);
}

void suche::hoeheSetzen()
{
    int twips = 4545;
    if (m_check1->isChecked())
        twips = 6480;
    if (m_check2->isChecked())
        twips = 8895;
    resize(width(), std::max(Masse::twipsZuPixel(twips), sizeHint().height()));
}

void suche::befehlAusfuehren(const std::function<void()>& tun)
{
    const QPointer<suche> selbst(this);
    ++m_laufendeBefehle;
    tun();
    // Posted from inside the control's click, the deletion comes once the
    // click is done.
    if (selbst && --m_laufendeBefehle == 0 && std::exchange(m_loeschenNachBefehl, false))
        deleteLater();
}

void suche::Check1_Click()
{
    rahmenWaehlen(m_check1, m_check2);
}

void suche::Check2_Click()
{
    rahmenWaehlen(m_check2, m_check1);
}

void suche::rahmenWaehlen(QCheckBox* gewaehlt, QCheckBox* anderer)
{
    // The file list and the abbreviation frame exclude each other.
    if (gewaehlt->isChecked())
        anderer->setChecked(false);
    m_frame2->setVisible(m_check1->isChecked());
    m_frame3->setVisible(m_check2->isChecked());
    hoeheSetzen();
}

bool suche::event(QEvent* ereignis)
{
    // The switch to the raw text may ask a question.
    if (ereignis->type() == QEvent::WindowActivate)
        befehlAusfuehren([this] { Form_Activate(); });
    // Opened again before the command it was closed under had returned: it
    // stays, open as before.
    if (ereignis->type() == QEvent::Show && std::exchange(m_loeschenNachBefehl, false)) {
        setAttribute(Qt::WA_DeleteOnClose);
        m_geschlossen = false;
        Hauptfensterzustand.Suchfenster_offen = true;
    }
    return QWidget::event(ereignis);
}

bool suche::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A field typed into has the focus, whether or not its window had it.
    const QEvent::Type art = ereignis->type();
    for (int i = 0; i < 2; ++i) {
        if (objekt != m_suchen[i])
            continue;
        if (art == QEvent::FocusIn)
            m_suchen[i]->selectAll();
        if (art == QEvent::FocusIn || art == QEvent::KeyPress)
            m_suchfeld = i;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void suche::Zeichen_Click(int code)
{
    // Before either field had the focus the sign goes into the search text.
    QLineEdit* feld = m_suchen[m_suchfeld == 1 ? 1 : 0];
    feld->insert(QString(cp1252::zeichen(code)));
}

void suche::textfensterSetzen(frmBook* fenster)
{
    m_fenster = fenster;
    bedienungNachfuehren();
}

int suche::Textnummer() const
{
    return m_fenster ? Texttabelle::programm().indexVon(m_fenster) : 0;
}

void suche::bedienungNachfuehren()
{
    // A list runs over a key's raw text: none open, nothing to run it on.
    m_abkuerzungen->setEnabled(Textnummer() > 0);
}

void suche::Textfenster_geschlossen()
{
    m_weitersuchen->setEnabled(false);
    bedienungNachfuehren();
}

void suche::Form_Activate()
{
    // The switch lets events run, in which the window may be activated again.
    if (m_aktivierung)
        return;
    const QScopedValueRollback<bool> laeuft(m_aktivierung, true);
    Check1_Click();
    Check2_Click();
    auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
    if (!buch)
        return;
    textfensterSetzen(buch);
    aufRohtext(buch);
    listenoptionenBenennen();
}

void suche::aufRohtext(frmBook* fenster)
{
    if (fenster->wechselTag() != Edition::aktuell().ansichtRohtext)
        return;
    QPointer<frmBook> buch(fenster);
    buch->wechsel_Click();
    // The switch may be refused (struck-through text left in the display):
    // then there is nothing to switch back.
    if (buch && buch->wechselTag() == Edition::aktuell().ansichtFormatiert && !m_umgeschaltet.contains(buch))
        m_umgeschaltet.append(buch);
}

void suche::closeEvent(QCloseEvent* ereignis)
{
    m_geschlossen = true;
    m_abbruch = true;
    const QList<QPointer<frmBook>> umgeschaltet = std::exchange(m_umgeschaltet, {});
    for (const QPointer<frmBook>& buch : umgeschaltet) {
        if (!buch || Texttabelle::programm().indexVon(buch) < 1
            || buch->wechselTag() != Edition::aktuell().ansichtFormatiert)
            continue;
        // The display still holds the couplet of before the switch; the raw
        // text may have changed since. It is rebuilt from the raw text, never
        // carried into it: a write into the display would count as an edit.
        buch->eintrag().Fixieren_offen = false;
        buch->wechsel_Click();
    }
    Hauptfensterzustand.Suchfenster_offen = false;
    if (m_laufendeBefehle > 0 && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_loeschenNachBefehl = true;
    }
    ereignis->accept();
}
