// The outside name search: looking a page's taxon up, sending the service's
// search form once, and the way back.
#include "htmlview/frmhttp.h"
#include "htmlview/namensuche.h"
#include "platform/browser.h"
#include "shared/einstellungen.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

void frmHTTP::FE_Suche_Click()
{
    Browser* b = browser();
    if (!b)
        return;
    m_feZurueck = m_combo->currentText();
    // The selection of the main-text frame, the second frame of a key page.
    const QString skript = QStringLiteral(
        "[document.title, (function () { try { return window.frames.length > 1 ? "
        "String(window.frames[1].getSelection()) : ''; } catch (e) { return ''; } })()]");
    const QPointer<frmHTTP> selbst(this);
    b->skriptAuswerten(skript, [this, selbst](const QVariant& wert) {
        if (!selbst || !m_browser)
            return;
        const QVariantList teile = wert.toList();
        const QString titel = teile.value(0).toString();
        const QString auswahl = teile.value(1).toString();
        const QUrl ziel = FE_Suchadresse(Einstellungen.Namensuche, titel, auswahl);
        if (ziel.isEmpty())
            return;
        m_feAbschicken = true;
        m_browser->laden(ziel);
    });
}

void frmHTTP::FE_Verlassen_Click()
{
    if (Browser* b = browser(); b && !m_feZurueck.isEmpty())
        b->laden(QUrl::fromUserInput(m_feZurueck));
}

void frmHTTP::namensucheNachLaden(std::function<void()> weiter)
{
    m_feSuche->setEnabled(!Einstellungen.Namensuche.trimmed().isEmpty());
    const bool dienst = FE_Dienstseite(m_browser->adresse(), Einstellungen.Namensuche);
    m_feVerlassen->setEnabled(dienst);
    // Only the page a press of "FE Suche" opened is sent, once: the
    // service's answer holds a filled form again.
    if (!dienst || !m_feAbschicken) {
        weiter();
        return;
    }
    m_feAbschicken = false;
    const QPointer<frmHTTP> selbst(this);
    m_browser->skriptAuswerten(
        QStringLiteral(
            "(function () { var f = document.forms[0]; if (!f || f.name !== 'search_form') return false;"
            " var g = f.elements['genus'], s = f.elements['species'];"
            " var voll = function (e) { return e && String(e.value).trim().length > 0; };"
            " if (!voll(g) && !voll(s)) return false; f.removeAttribute('onsubmit');"
            " var k = f.elements['submit']; if (k && k.click) k.click(); else f.submit(); return true; })();"),
        [selbst, weiter = std::move(weiter)](const QVariant& abgeschickt) {
            if (selbst && !abgeschickt.toBool())
                weiter();
        });
}
