// The editing commands of the key window: signs, case, strike-through and
// the clipboard commands of the menu. The work is done on the box the view
// shows (bearbeitung.h); the window marks what it leaves open.
#include "textwindow/frmbook.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/richbox.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "textwindow/bearbeitung.h"
#include "textwindow/textfeld.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

bool frmBook::anzeigeSichtbar() const
{
    return wechselTag() == Edition::aktuell().ansichtRohtext;
}

void frmBook::r_text_Change()
{
    if (Texttabelle::programm().indexVon(this) < 1)
        return;
    m_aenderungen.anzeigeBearbeitet();
    if (std::exchange(m_fokusVorgemerkt, true))
        return;
    // Only the current text's display takes it: a write into another
    // window does not make that one current behind the author's back.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fokusVorgemerkt = false;
            const int n = Texttabelle::programm().indexVon(this);
            if (n > 0 && n == Aktueller_Text() && m_rTextEdit->isVisible())
                m_rTextEdit->setFocus();
        },
        Qt::QueuedConnection);
}

// The display marks its changes itself (r_text_Change); of the raw text's
// changes only the author's count, and a button's is one: closing must not
// lose it.
void frmBook::Zeichen_Click(const QString& symbolname)
{
    const bool anzeige = anzeigeSichtbar();
    if (Zeichen_setzen(anzeige ? r_text() : zieltext(), Zeichen_fuer(symbolname)) && !anzeige)
        m_aenderungen.rohtextBearbeitet();
}

void frmBook::Schreibweise_Click(bool gross)
{
    const bool anzeige = anzeigeSichtbar();
    if (Schreibweise_setzen(anzeige ? r_text() : zieltext(), gross) && !anzeige)
        m_aenderungen.rohtextBearbeitet();
}

void frmBook::Durchstreichen_Click(bool an)
{
    // A change of the formats only, which the box does not report.
    if (Durchstreichen(r_text(), an))
        r_text_Change();
}

void frmBook::mnuCopy_Click()
{
    if (anzeigeSichtbar())
        Anzeige_kopieren(r_text(), [this](QString& t) { Text_kopieren(t); });
}

void frmBook::mnuCut_Click()
{
    if (anzeigeSichtbar())
        Anzeige_ausschneiden(r_text(), [this](QString& t) { Text_kopieren(t); });
}

void frmBook::mnuPaste_Click()
{
    Anzeige_einfuegen(r_text(), eintrag().Schreibmarke);
}

void frmBook::popupOeffnen()
{
    if (Auswahl_fuer_Menue(r_text()))
        m_b.mnuPopup->popup(QCursor::pos());
}

void frmBook::nachMarke()
{
    fokussieren();
    // The couplet view carries the mark into the raw text at once; in the
    // running text it waits for "Fixieren".
    if (!m_b.mnuText->isChecked()) {
        if (const int n = Fensternummer(this); n > 0)
            Edit_Click0(n, false);
    }
    r_text().setSelStart(r_text().selStart() + r_text().selLength());
}

void frmBook::popFett_Click()
{
    Fett_umschalten(r_text());
    nachMarke();
}

void frmBook::popGoogle_Click()
{
    Websuche_markieren(r_text());
    nachMarke();
}

void frmBook::popClip_Click()
{
    // Cut and copied in stored form, as the menu's commands do: a figure's
    // number shown here would name another figure in another key.
    Anzeige_ausschneiden(r_text(), [this](QString& t) { Text_kopieren(t); });
}

void frmBook::popCopy_Click()
{
    Anzeige_kopieren(r_text(), [this](QString& t) { Text_kopieren(t); });
    r_text().setSelLength(0);
}

void frmBook::bearbeitungVerbinden()
{
    for (const auto& [knopf, symbol] : std::as_const(m_b.Zeichenknoepfe)) {
        const QString name = symbol;
        connect(knopf, &QPushButton::clicked, this, [this, name] { Zeichen_Click(name); });
    }
    connect(m_b.Command9, &QPushButton::clicked, this, [this] { Schreibweise_Click(true); });
    connect(m_b.Command10, &QPushButton::clicked, this, [this] { Schreibweise_Click(false); });
    connect(m_b.Command5, &QPushButton::clicked, this, [this] { Durchstreichen_Click(true); });
    connect(m_b.Command8, &QPushButton::clicked, this, [this] { Durchstreichen_Click(false); });
    befehl(m_b.mnuCut, &frmBook::mnuCut_Click);
    befehl(m_b.mnuCopy, &frmBook::mnuCopy_Click);
    befehl(m_b.mnuPaste, &frmBook::mnuPaste_Click);
    m_b.Edit->installEventFilter(this);
    befehl(m_b.popQuit, [this] { r_text().setSelLength(0); });
    if (m_b.popFett)
        befehl(m_b.popFett, &frmBook::popFett_Click);
    if (m_b.popGoogle)
        befehl(m_b.popGoogle, &frmBook::popGoogle_Click);
    befehl(m_b.popClip, &frmBook::popClip_Click);
    befehl(m_b.popCopy, &frmBook::popCopy_Click);
}

void frmBook::Edit_MouseUp(Qt::MouseButton knopf)
{
    const int n = Fensternummer(this);
    if (n < 1)
        return;
    if (knopf == Qt::LeftButton) {
        Edit_Click0(n, false);
        return;
    }
    // The same words in both programs.
    const auto antwort = Dialoge::instanz().meldung(QStringLiteral("Änderungen rückgängig machen"),
                                                    QStringLiteral("Korrektur"), Dialoge::Knoepfe::JaNein);
    if (antwort != Dialoge::Antwort::Ja)
        return;
    // The restore is a change of the display like any other: still pending.
    r_text().setTextAus(Formtext());
}

bool frmBook::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A button reports only left clicks; the other buttons' release is read
    // here.
    if (objekt == m_b.Edit && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton) {
            Edit_MouseUp(maus->button());
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
