#pragma once

#include "albums/bildumbenennen.h"
#include "imageeditor/bildspeicherung.h"
#include "shared/bildfenstertabelle.h"

#include <QList>
#include <QObject>
#include <QPointer>

class frmIP;
class QMdiArea;

// The image-editor windows of the program, as the album store and the album
// windows reach them (Bildeditoren): made in the frame's area for child
// windows, in step with Bildfenstertabelle. Installed for its lifetime.
class Bildeditor : public QObject, public Bildeditorfenster, public Bildspeicherung, public Namensfrage
{
    Q_OBJECT

public:
    explicit Bildeditor(QMdiArea& bereich);
    ~Bildeditor() override;

    bool erzeugen(int n) override;
    QWidget* fenster(int n) override;
    Picbuf* bild(int n) override;
    void bildGeladen(int n) override;
    void zeigen(int n) override;
    void anpassen(int n) override;
    bool schliessen(int n) override;

    // Saving through the window's own commands.
    Ergebnis Speichern_als(frmIP& fenster) override;
    Ergebnis Auswahl_speichern_als(frmIP& fenster) override;

    // The rename dialog of an album picture (frmNeuName).
    Antwort fragen(const QString& titel, bool warnung, const QString& altname, const QString& vorschlag) override;

    // Window n (1 to Bildfensteranzahl); null when there is none.
    frmIP* ipFenster(int n) const;
    int Bildfensteranzahl() const { return static_cast<int>(m_fenster.size()); }

    // A window has closed: its record goes, and the later windows take their
    // new numbers (their captions keep the number they were given).
    void entladen(frmIP& fenster);

private:
    QMdiArea& m_bereich;
    QList<QPointer<frmIP>> m_fenster;
};
