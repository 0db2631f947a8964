/*
 * Shows a key window's name list and takes a picked name through Namen_suchen to its lead, keeping
 * search text and position in m_zustand so that picking the same name again moves on.
 */
#include "textwindow/frmbook.h"

#include "platform/dialoge.h"
#include "platform/richbox.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "textwindow/namensliste.h"
#include "textwindow/rohtextbefehl.h"
#include "textwindow/uebernahme.h"

#include <QListWidget>
#include <QPointer>

void frmBook::mnuListe_Click()
{
    if (Rohtextbefehl_beginnen(*this))
        Namensliste_neu();
}

void frmBook::mnuTaxliste_Click()
{
    m_taxliste->setVisible(true);
    m_taxliste->raise();
}

void frmBook::Taxliste_Click(const QString& name)
{
    m_taxliste->setVisible(false);
    const int n = Fensternummer(this);
    if (name == Namensliste_Abbrechen() || !Texttabelle::programm().gueltig(n))
        return;
    QPointer<frmBook> selbst(this);
    if (eintrag().Fixieren_offen && !fliesstext()) {
        // The window may be gone when test_edit returns, so no member is touched before `selbst`
        // is checked.
        test_edit(n);
        if (!selbst)
            return;
    }
    const Namensfund fund = Namen_suchen(zieltext().text(), name, m_zustand.Suchname, m_zustand.Suchposition);
    // Stored for a miss too, as -1, while Suchname then keeps the earlier search.
    m_zustand.Suchposition = fund.position;
    if (!fund.gefunden) {
        const QString s = QStringLiteral("...") + name;
        Dialoge::instanz().meldung(tr("%1 nicht gefunden").arg(s), tr("Namen suchen"));
        return;
    }
    m_zustand.Suchname = fund.suchname;
    zieltext().setSelStart(fund.raute);
    zieltext().setSelLength(0);
    Ziel_zeigen(fund.lead);
}
