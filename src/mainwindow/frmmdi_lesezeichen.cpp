// The frame window's bookmarks across keys and its about dialogs.
#include "mainwindow/frmmdi.h"

#include "editions/edition.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/lesezeichen.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweise.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

namespace {

// Going to a bookmark through the program's text windows.
class Rahmenwege : public Lesezeichenwege
{
public:
    // The leading :: reaches the global function; without it the method would call itself without
    // end.
    void test_edit(int index) override { ::test_edit(index); }

    explicit Rahmenwege(frmMDI& rahmen) : m_rahmen(rahmen) {}

    void textZeigen(int index) override
    {
        // Brought to the front first, then shown; an index without a text window skips the second
        // step.
        m_rahmen.textVorholen(index);
        if (auto* buch = qobject_cast<frmBook*>(Textfenster(index)))
            buch->zeigen();
    }

    void Verweis_folgen(const QString& stamm, const QString& ordner) override
    {
        // Local variables, because the global function is handed names it can write to. The text
        // is opened at "#1"; the bookmark's own place is reached through Ziel_zeigen.
        QString name = stamm;
        QString lead = QStringLiteral("#1");
        ::Verweis_folgen(name, ordner, lead, QString());
    }

    void Ziel_zeigen(const QString& lead) override
    {
        // Works on whichever text is current, so the bookmark's text has to be made current before
        // this call. Events run after showing and may close the window, hence the QPointer and the
        // second check.
        QPointer<frmBook> buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
        if (!buch)
            return;
        buch->zeigen();
        QCoreApplication::processEvents();
        if (buch)
            buch->Ziel_zeigen(lead);
    }

private:
    frmMDI& m_rahmen;
};

} // namespace

void frmMDI::lesezeichenAnlegen(QAction* vor)
{
    m_lesezeichen = new QComboBox(m_picture1);
    m_lesezeichen->setObjectName(QStringLiteral("Lesezeichen"));
    m_lesezeichen->setEditable(true);
    // Only "&Setzen" adds entries; typing chooses among them.
    m_lesezeichen->setInsertPolicy(QComboBox::NoInsert);
    m_lesezeichen->setMinimumWidth(Masse::twipsZuPixel(1695));
    m_lesezeichen->setEditText(tr("Lesezeichen"));
    m_lesezeichen->setToolTip(tr("Lesezeichen auswählen und anspringen"));
    m_picture1->insertWidget(vor, m_lesezeichen);
    // activated comes only from a choice by the user, so adding a bookmark or setting the edit
    // text from code does not jump anywhere.
    connect(m_lesezeichen, &QComboBox::activated, this, &frmMDI::Lesezeichen_Click);

    // Each button goes before the same action `vor`, so the bar reads in the order of creation:
    // the list, set, delete all.
    const auto taste = [this, vor](const QString& name, const QString& text, const QString& hinweis) {
        auto* t = new QPushButton(text, m_picture1);
        t->setObjectName(name);
        t->setToolTip(hinweis);
        m_picture1->insertWidget(vor, t);
        return t;
    };
    m_setzen = taste(QStringLiteral("setzen"), tr("&Setzen"), tr("An der Cursorposition ein Lesezeichen setzen"));
    connect(m_setzen, &QPushButton::clicked, this, &frmMDI::setzen_Click);
    m_loeschen = taste(QStringLiteral("loeschen"), tr("Alle &löschen"), tr("Alle Lesezeichen löschen"));
    connect(m_loeschen, &QPushButton::clicked, this, &frmMDI::loeschen_Click);
}

void frmMDI::setzen_Click()
{
    QPointer<frmBook> buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
    if (!buch)
        return;
    // An unnamed text has no file to come back to.
    const Textfenster_Eintrag satz = Texttabelle::programm()[Aktueller_Text()];
    if (satz.Dateiname == Edition::aktuell().ohneNamen)
        return;
    // Its activation lets events run.
    buch->zeigen();
    if (!buch)
        return;
    RichBox& anzeige = buch->r_text();
    const QString text = anzeige.text();
    // Looks for the lead that belongs to the cursor position; where there is none, no bookmark is
    // set.
    const auto stelle = Lead_an(text, anzeige.selStart());
    if (!stelle)
        return;
    // Selects the lead that was found, which shows the user what the bookmark refers to.
    anzeige.setSelStart(stelle->start);
    anzeige.setSelLength(stelle->laenge);
    // `satz` is a copy taken before the window was shown, so file name and folder still belong to
    // this text even if events have changed the table.
    const Lesezeichen_Eintrag eintrag{text.mid(stelle->start, stelle->laenge), Dateistamm(satz.Dateiname),
                                      satz.Gruppenordner};
    const QString zeile = Lesezeichen_Text(eintrag);
    // The visible line is only a label. The jump uses the three stored strings, whose order of
    // lead, stem and folder must match the one Lesezeichen_Click reads.
    m_lesezeichen->addItem(zeile, QStringList{eintrag.lead, eintrag.stamm, eintrag.ordner});
    m_lesezeichen->setEditText(zeile);
}

void frmMDI::Lesezeichen_Click(int index)
{
    const QStringList teile = m_lesezeichen->itemData(index).toStringList();
    // An entry without exactly three parts is no bookmark; an invalid index gives an empty list
    // and ends here as well.
    if (teile.size() != 3)
        return;
    // Needed only for this jump, so it lives on the stack and refers to the frame without owning
    // it.
    Rahmenwege wege(*this);
    Lesezeichen_anspringen({teile[0], teile[1], teile[2]}, Texttabelle::programm(), wege);
}

void frmMDI::loeschen_Click()
{
    m_lesezeichen->clear();
    m_lesezeichen->clearEditText();
}

// Prepares the about dialog without showing it and starts the DDE service; whether the service
// started is not passed on.
void frmMDI::aboutLaden()
{
    if (!m_about)
        m_about = new frmAbout(this);
    ddeServerStarten();
}

void frmMDI::mnuHelpAbout_Click()
{
    // The dialog is created once, here or in aboutLaden, and reused; as a child of the frame it is
    // deleted with it.
    if (!m_about)
        m_about = new frmAbout(this);
    m_about->exec();
}

void frmMDI::mnuHelpInfo_Click()
{
    frmProductInfo::zeigen(this);
}
