#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <set>

// Watches the key files of the group copy while the random driver works: a
// key file may only be as it was, or as a save the driver asked for wrote
// it, or gone when the driver asked for it to go. The driver grants each
// change from what its step asked for; `pruefen` lists every file whose state
// no grant covers.
class Schluesselaufsicht
{
public:
    explicit Schluesselaufsicht(QString kopie);

    // A save of every open key window was asked for: each window's file may
    // now hold its raw text (a formatted ".rtf" file any rich text).
    void fensterSpeichern();
    // A save question naming a key window's file was answered Yes. The save
    // it starts first carries the display edits still pending in that window
    // (typed while an earlier question's loop ran) into the raw text, as every
    // save does: until the steps running now have ended, auffrischen() takes
    // what the raw text holds then.
    void speichernZugesagt(const QString& frage);
    // The user agreed to save the open key windows as formatted text: each
    // may now have a ".rtf" beside its file.
    void alsRtf();
    // Remembers where each open key window's file is and what it holds, to
    // follow a rename or a Save As in the step that comes.
    void vorDemSchritt();
    // Key windows whose file changed its name in the step: the new file may
    // hold what the old one might; after a rename the old one may go.
    void nachDemSchritt(bool umbenannt);
    // `pfad` was chosen in a save dialog: it may hold the raw text of any key
    // window open now (the one saved), or anything when it is no plain key
    // file (a formatted ".rtf", an album, a picture). Until the steps running
    // now have ended, the window saved there may still carry pending display
    // edits into its raw text first: auffrischen() takes what it holds then.
    void speichernUnter(const QString& pfad);
    void auffrischen();
    // No step runs any more: a save chosen in a dialog has ended.
    void schritteFertig();
    // The key files named in a question the user answered to delete them.
    void dateienGenannt(const QString& frage);
    // A key file named in a question the user answered to create it: the
    // program writes a new key's head into it.
    void angelegt(const QString& frage);

    // While an export runs, key files it copies may appear anywhere; once it
    // has ended they are allowed as they are. Files that were there before
    // must stay as they were.
    void kopienErlauben();

    QStringList pruefen(bool exportLaeuft = false) const;

private:
    static bool istSchluesseldatei(const QString& pfad);
    QByteArray lesen(const QString& pfad, bool* da) const;

    QString m_kopie;
    std::map<QString, std::set<QByteArray>> m_erlaubt;
    std::set<QString> m_urspruenglich;         // the key files of the copy at the start
    std::set<QString> m_darfFehlen;
    std::set<QString> m_beliebig;
    std::set<QString> m_gespeichertUnter;      // chosen in a save dialog of the steps running
    std::map<QString, QString> m_pfadVorher;   // key window (its address) -> its file
    std::map<QString, QByteArray> m_inhaltVorher;   // key window -> its file's bytes then
};
