#pragma once

#include <QString>
#include <QStringList>

#include "html/seitenauftrag.h"

#include <functional>
#include <optional>

// How far a scan of a large key came; false when the caller cancels it.
using Abbildungsfortschritt = std::function<bool(qint64 erledigt, qint64 gesamt)>;

// The figure list of a key rebuilt from its raw text (Abbildungsliste_neu):
// figure N is the N-th distinct figure named by a reference "[" name "]" before
// the first "|||" (the whole text without one), entry N-1 of the list. Names
// are stored and compared as the figure pass stores and compares them
// (Abbildungsname, Abbildungsindex), so the list numbers the figures the
// way the next formatting numbers them. A "[" that nothing closes ends the
// references, and a reference already numbered ("[Abb." N "]") names no
// figure. The folders are read into `ordner` when one is given.
QStringList Abbildungsliste_neu(const QString& rohtext, const QString& gruppenordner,
                                const QString& stammverzeichnis, Pfad::Ordnerabbild* ordner = nullptr);
// The same, telling how far into the raw text it came; nothing once
// `weiter` cancels it.
std::optional<QStringList> Abbildungsliste_neu(const QString& rohtext, const QString& gruppenordner,
                                               const QString& stammverzeichnis, Pfad::Ordnerabbild* ordner,
                                               const Abbildungsfortschritt& weiter);

// Whether a key's album still follows its figure list: picture N names the
// figure of entry N-1 (compared as the list compares names). A picture
// beyond the list's end matches any figure; in the English program it makes
// the album stale. An empty album follows every list.
bool Album_folgt_Liste(const QStringList& liste, const QList<Albumbild>& bilder, const QString& gruppenordner,
                       const QString& stammverzeichnis);
// The same, telling how many pictures it compared; nothing once `weiter`
// cancels it.
std::optional<bool> Album_folgt_Liste(const QStringList& liste, const QList<Albumbild>& bilder,
                                      const QString& gruppenordner, const QString& stammverzeichnis,
                                      const Abbildungsfortschritt& weiter);

// The figures a gathering found under another name than the key's text gives
// them (a variant ending taken for a missing file, such as the web copy of a
// source moved into "Originale" by a build whose key was not saved). For
// each entry of `gesammelt` that names another figure than the same entry of
// `ausDemText`, the entry becomes the found file's name as the list stores
// names, with the letters it has on disk, and the text's references that
// name the figure are to name it so: the renamings, in list order.
QList<Abbildungsumbenennung> Gefundene_Namen(const QStringList& ausDemText, QStringList& gesammelt,
                                            const QString& gruppenordner, const QString& stammverzeichnis);
