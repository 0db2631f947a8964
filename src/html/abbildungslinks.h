#pragma once

#include "html/bildindex.h"
#include "html/seitenauftrag.h"
#include "platform/pfad.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the web-copy step did with a figure.
enum class Webkopie { Fertig, Uebersprungen };

// The figures of one page build: the figure list, the album's pictures with
// their marks and what the build changed of them. The figure links, the
// figure cells and the web copies all work on it.
struct Abbildungsstand
{
    QString gruppenordner;
    QString kurzform;
    QString stammverzeichnis;
    bool englisch = false;
    int privatModus = 0;            // figures outside the base directory: 0 never copied, 2 always, else asked
    bool mausUeber = false;         // links show the figure while the mouse is over them (always in English)
    QStringList liste;              // entry N-1 names figure N
    bool hatAlbum = false;
    QList<Albumbild> bilder;        // picture N at index N-1
    QStringList marken;             // one per picture
    QStringList nichtKopiert;       // figures outside the base directory refused in this build
    Seitenaenderungen* aenderungen = nullptr;
    // The figure folders' names, read once for the build's many look-ups,
    // and the names found, each looked up once (until a figure is renamed).
    Pfad::Ordnerabbild ordnerabbild;
    QHash<QString, QString> aufDerPlatteGefunden;

    // A figure took a new name: its list entry, the references of the raw
    // text and, when `bild` > 0, that picture's record. `datei`: the new
    // file lies in the figure's folder (see Abbildungsumbenennung).
    void umbenennen(int nummer, const QString& neuerEintrag, int bild, const Albumbild& neu,
                    const QString& datei = QString());

    // The relative `name` below `ordner` with every segment as it lies on
    // disk, joined by "/", found as the key's names are found (exact name
    // first, else letter case aside); `name` unchanged when nothing there
    // has that name. A page links a file by the name the file has.
    QString aufDerPlatte(const QString& ordner, const QString& name);

    // The link file of the figure-list entry `eintrag` (Linkdatei_lesen),
    // looked for only where the group's figure folder allows one: the links
    // and the figure cells ask for every figure, and a folder of thousands
    // of pictures is read once for the build, not once for each.
    std::optional<QString> linkdatei(const QString& eintrag);

private:
    std::optional<Linkdateinamen> m_linkdateinamen;
};

// The picture, from 1, that stands for figure `nummer`: picture `nummer`
// when its path names the same figure as the list entry (the album follows
// the list), else the last picture that does (an album that left out a
// figure of another type numbers its pictures otherwise); 0 when none does
// or the figure has no entry.
int Bild_der_Abbildung(const Abbildungsstand& s, int nummer);

// Where a page finds the figure of a figure-list entry when no link file
// names it: from the page's folder, "../bilder/" and the entry for a figure
// of the group's figure folder, "../../" and the entry for one with a
// "bilder" folder below the base directory (German program only), each with
// the names as they lie on disk and "/" between them.
QString Abbildungsadresse(Abbildungsstand& s, const QString& eintrag);

// The figure links of a page (Abbildungen_verlinken): every figure reference
// "[" name "]" of `text` becomes the numbered link "[Abb." N "]" (bold, a
// box shown while the mouse is over it with `mausUeber` and always in the
// English program, else a pop-up window), with the size of picture N. Names are numbered as
// the figure list numbers them (Abbildungsindex); a name it does not hold is
// appended. The thumbnails of the referred figures are marked "1". A figure
// named by a full path outside the base directory is first copied into the
// shared folder "diver/bilder" (never over a file there) and named by the copy
// from then on; only a picture is copied (its content decides, not its name),
// and only when `privatModus` or the author's answer publishes it, as for the
// private files a key links. The address is the content of the figure's link file (its
// name less the extension, ".txt") when there is one, else the figure's path
// relative to the page. A reference that cannot be linked becomes
// "(Abbildung nicht definiert!)"; an unclosed "[" stays text, a label
// already numbered stays as it is.
// Each figure passes `webkopie` before its link is written, so that the link
// names the web copy the build makes of it. `weiter` is asked after each
// reference whether to go on; false when it cancelled the links, which are
// then not all made (what was copied is in the stand's changes).
bool Abbildungen_verlinken(QString& text, Abbildungsstand& stand,
                           const std::function<Webkopie(int nummer)>& webkopie = {},
                           const std::function<bool()>& weiter = {});

// The stretches of `rohtext` to replace so that every reference "[" name "]"
// that names the figure `alt` (the same figure as the figure list compares
// names, any case) names `neu`, back to front; nothing else changes. Each is
// (position from 0, length, replacement). With `datei` (the figure's new
// file in its folder) each reference keeps its own form and names that file
// (Abbildungsname_fuer) instead of becoming `neu`.
struct Verweisersatz
{
    qsizetype position;
    qsizetype laenge;
    QString neu;
};
QList<Verweisersatz> Verweisstellen(const QString& rohtext, const QString& alt, const QString& neu,
                                 const QString& gruppenordner, const QString& stammverzeichnis,
                                 const QString& datei = QString());

// The content of a link file, trimmed, read as Windows-1252; no value when
// there is none. `eintrag` is a figure-list entry; the link file is named by
// it less the extension of its file name, with ".txt".
std::optional<QString> Linkdatei_lesen(const QString& eintrag, const QString& gruppenordner,
                                       const QString& stammverzeichnis);
