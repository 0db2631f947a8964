#pragma once

#include "settings/laden.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class QAction;
class QPushButton;
class QTextEdit;

// The window of one open key text, a child of the frame window. It keeps the
// key twice: as raw text (zieltext) and as the formatted display (r_text),
// with the formatter's hidden work buffer (Formtext) and the figure list
// (abba). Its index in the table of open texts is its Tag.
//
// So far it has what opening a key and formatting it need: the boxes, the
// view and mode menus, the "Speichern" and "Fixieren" buttons and their
// colours. Showing a lead and the name list are placeholders (see there).
class frmBook : public QWidget, public Ladeziel
{
    Q_OBJECT

public:
    explicit frmBook(QWidget* parent = nullptr);
    ~frmBook() override;

    // The boxes and the figure list, named as the program names them.
    RichBox& zieltext() { return *m_zieltext; }
    RichBox& r_text() { return *m_rText; }
    RichBox& Formtext() { return *m_formtext; }
    QStringList& abba() { return m_abba; }
    const QStringList& Taxliste() const { return m_taxliste; }

    // Menu items and buttons.
    QAction* mnuText() const { return m_mnuText; }
    QAction* mnuGraphik() const { return m_mnuGraphik; }
    QAction* mnuRichTextSave() const { return m_mnuRichTextSave; }
    QAction* Wechsel() const { return m_wechsel; }
    QAction* DDE() const { return m_dde; }
    QPushButton* Sichern() const { return m_sichern; }
    QPushButton* Edit() const { return m_edit; }

    // The background of "Speichern"; invalid for the button face.
    QColor sichernFarbe() const { return m_sichernFarbe; }

    // The window's record in the table of open texts (its Tag's index).
    Textfenster_Eintrag& eintrag() override;

    // ---- Formatierziel
    RichBox& anzeige() override { return r_text(); }
    RichBox& arbeitspuffer() override { return Formtext(); }
    QStringList& abbildungsliste() override { return m_abba; }
    bool fliesstext() const override;
    bool namenspruefung() const override;
    int anzeigebreite() const override;
    void anzeigeZeigen(bool sichtbar) override;
    void knoepfeFreigeben(bool frei) override;
    QColor editFarbe() const override { return m_editFarbe; }
    void setzeEditFarbe(const QColor& farbe) override;
    void fokusAufAnzeige() override;
    void abbildungenLaden() override;
    bool abbildungMarkieren(int nummer) override;
    void abbildungsmarkenLoeschen() override;

    // ---- Ladeziel
    QObject* fenster() override { return this; }
    RichBox& rohtext() override { return zieltext(); }
    QString wechselTag() const override;
    void wechselSetzen(const QString& tag, const QString& beschriftung) override;
    void fliesstextEinstellen() override;
    void rohtextZeigen(bool sichtbar) override;
    void setzeSichernFarbe(const QColor& farbe) override;
    void ueberschriftSetzen(const QString& text) override;
    void zeigen() override;

    // Shows a lead. For now it puts the whole raw text into the display,
    // unformatted; finding the lead and formatting it come with the key
    // window's navigation.
    void Ziel_zeigen(const QString& ziel) override;
    // Switches to running text: nothing when it is on already; otherwise the
    // menus are set for running text and the raw text is copied into the
    // display (formatting it comes with the formatter).
    void mnuText_Click() override;
    // Rebuilds the name list. For now the list stays empty; reading the taxon
    // names from the raw text comes with the name list.
    void Namensliste_neu() override;

signals:
    // The window closed; `index` was its place in the table of open texts.
    void geschlossen(int index);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    static void knopfFaerben(QPushButton* knopf, const QColor& farbe);

    QTextEdit* m_zieltextEdit = nullptr;
    QTextEdit* m_rTextEdit = nullptr;
    RichBox* m_zieltext = nullptr;
    RichBox* m_rText = nullptr;
    RichBox* m_formtext = nullptr;
    QStringList m_abba;
    QStringList m_taxliste;

    QAction* m_mnuText = nullptr;
    QAction* m_mnuGraphik = nullptr;
    QAction* m_mnuRichTextSave = nullptr;
    QAction* m_wechsel = nullptr;
    QAction* m_dde = nullptr;
    QPushButton* m_sichern = nullptr;
    QPushButton* m_edit = nullptr;
    QColor m_sichernFarbe;
    QColor m_editFarbe;
};
