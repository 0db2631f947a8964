#pragma once

#include <QColor>
#include <QPointer>

class Formatierziel;

// Every change of a key window's display marks its edits pending, whoever
// writes it. Writes that only show the text (a lead brought into view, a text
// loaded, a view built from the raw text) are no edits: while one of these
// stands, the pending mark and the colour of "Fixieren" are put back as they
// were when it ends. Nothing is put back when the window has gone or left
// the table of open texts meanwhile.
class Fixierstand_halten
{
public:
    explicit Fixierstand_halten(Formatierziel& ziel);
    ~Fixierstand_halten();
    Fixierstand_halten(const Fixierstand_halten&) = delete;
    Fixierstand_halten& operator=(const Fixierstand_halten&) = delete;

private:
    Formatierziel& m_ziel;
    QPointer<QObject> m_fenster;
    bool m_offen = false;
    QColor m_farbe;
};
