// The frame's road to opening keys: "Text neu", "Text öffnen" with the
// open-key dialog, and the hand-over that start-up and the recent texts use.
#include "mainwindow/frmmdi.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmopenbook.h"
#include "platform/ereignistiefe.h"
#include "settings/mauszeiger.h"
#include "shared/hauptfensterzustand.h"
#include "shared/nach_dem_ereignis.h"
#include "textwindow/frmbook.h"

#include <QPointer>
#include <QTextEdit>

#include <utility>

class FrmMdiOeffnen : public Tabellenumgebung
{
public:
    explicit FrmMdiOeffnen(frmMDI& rahmen)
        : m_rahmen(rahmen)
    {
    }

    void ansichtUmschalten(const QString& ansicht) override { m_rahmen.Ansicht_umschalten(ansicht); }
    bool textansicht() const override { return !ansicht().htmlVorne(); }

    void seiteZeigen(const QString& pfad) override
    {
        Mauszeiger_setzen(Mauszeiger::Sanduhr);
        ansicht().navigieren(pfad);
        ansicht().htmlZeigen(true);
        Mauszeiger_setzen(Mauszeiger::Normal);
    }

    void faerben(Ladeziel& fenster, const QColor& farbe) override
    {
        auto* buch = qobject_cast<frmBook*>(fenster.fenster());
        if (!buch)
            return;
        for (QWidget* flaeche : {static_cast<QWidget*>(buch), buch->findChild<QWidget*>(QStringLiteral("r_text"))}) {
            if (!flaeche)
                continue;
            QPalette p = flaeche->palette();
            p.setColor(flaeche == buch ? QPalette::Window : QPalette::Base, farbe);
            flaeche->setPalette(p);
            flaeche->setAutoFillBackground(true);
        }
    }

    void fokus(Ladeziel& fenster) override
    {
        if (auto* w = qobject_cast<QWidget*>(fenster.fenster()))
            w->setFocus();
    }

    // With the error-page test on: a server's "not found" page is no key.
    void dateiHolen(QString& adresse, QString& name) override { ansicht().Datei_holen(adresse, name, false); }

private:
    // The HTML view and the downloads as every window reaches them.
    Verweisrahmen& ansicht() const
    {
        Verweisrahmen* rahmen = Verweisrahmen::programm();
        return rahmen ? *rahmen : m_rahmen;
    }

    frmMDI& m_rahmen;
};

Tabellenumgebung& frmMDI::oeffnungsumgebung()
{
    if (!m_oeffnen)
        m_oeffnen = new FrmMdiOeffnen(*this);
    return *m_oeffnen;
}

void frmMDI::oeffnenAbbauen()
{
    delete m_openBook.data();
    delete m_oeffnen;
    m_oeffnen = nullptr;
}

void frmMDI::uebergabeOeffnen(const QString& datei)
{
    Hauptfensterzustand.Uebergabe_Datei = datei;
    frmOpenBook dialog(oeffnungsumgebung(), this);
}

void frmMDI::wartendeOeffnen()
{
    // A hand-over reaches the frame whenever events run, inside a command's
    // waits as well: opened there, the key would count into the command's
    // bar and meet its half-done state. Every command runs in the handler of
    // the event that started it (a click, a key, a timer, a queued call), so
    // a hand-over delivered while a handler lets events run waits, whichever
    // way the command waits: its wait, a question, a transfer or a bare turn
    // of the events.
    while (!m_wartendeDateien.isEmpty()) {
        if (Ereignistiefe::imBefehl()) {
            if (!std::exchange(m_oeffnenWartet, true))
                Nach_dem_Befehl(this, [this] {
                    m_oeffnenWartet = false;
                    wartendeOeffnen();
                });
            return;
        }
        uebergabeOeffnen(m_wartendeDateien.takeFirst());
    }
}

void frmMDI::uebergeben(const QString& datei)
{
    uebergabeOeffnen(datei);
}

void frmMDI::textOeffnen()
{
    mnuTextOpen_Click();
}

void frmMDI::mnuTextNeu_Click()
{
    Ansicht_umschalten(QStringLiteral("Text"));
    Bestimmungstabelle_oeffnen(QString(), QString());
}

void frmMDI::mnuTextOpen_Click()
{
    // After a page the dialog stays as it was left, for the next showing.
    if (!m_openBook)
        m_openBook = new frmOpenBook(oeffnungsumgebung(), this);
    m_openBook->exec();
    if (m_openBook && m_openBook->fertig())
        delete m_openBook.data();
}
