#pragma once

// A key window for formatting runs in the benchmarks: the display over a
// hidden QTextEdit whose text is as wide as the display (anzeigebreite()),
// as the key window has it, or headless.

#include "formatter/formatierlauf.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

class Formatierfenster : public Formatierziel
{
public:
    explicit Formatierfenster(bool mitEdit)
    {
        if (mitEdit) {
            m_edit = std::make_unique<QTextEdit>();
            m_edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
            m_edit->setLineWrapColumnOrWidth(anzeigebreite());
            m_anzeige = std::make_unique<RichBox>(m_edit.get(), nullptr);
        } else {
            m_anzeige = std::make_unique<RichBox>();
        }
    }

    RichBox& anzeige() override { return *m_anzeige; }
    RichBox& arbeitspuffer() override { return m_puffer; }
    Textfenster_Eintrag& eintrag() override { return m_satz; }
    QStringList& abbildungsliste() override { return m_abba; }
    bool fliesstext() const override { return true; }
    bool namenspruefung() const override { return false; }
    int anzeigebreite() const override { return 700; }
    void anzeigeZeigen(bool) override {}
    void knoepfeFreigeben(bool) override {}
    QColor editFarbe() const override { return m_farbe; }
    void setzeEditFarbe(const QColor& farbe) override { m_farbe = farbe; }
    void fokusAufAnzeige() override {}
    void abbildungenLaden() override {}
    bool abbildungMarkieren(int) override { return false; }
    void abbildungsmarkenLoeschen() override {}

private:
    std::unique_ptr<QTextEdit> m_edit;
    std::unique_ptr<RichBox> m_anzeige;
    RichBox m_puffer;
    Textfenster_Eintrag m_satz;
    QStringList m_abba;
    QColor m_farbe;
};

// Lays the document out to its end, as showing its last line would.
inline void ganzLayouten(QTextDocument& dokument)
{
    dokument.documentLayout()->blockBoundingRect(dokument.lastBlock());
}
